// The portrait painter. A portrait is built in layers from the back: the
// background, hair that hangs behind the head, neck and clothes, ears, head,
// the features, facial hair, the hair over the head, glasses, hat. Every part
// is a flat shape with one shaded side away from the light (upper left), so
// the 110 people of the sheet look as if photographed in the same studio.
//
// This file holds the geometry, the colours, the head and its features.

#include "tools/faces/Portrait.h"
#include "tools/faces/PortraitParts.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace art::faces::parts {

namespace {

// Grey and white hair shows its strands in a cool tone, dark hair in a warm light.
QColor hairHighlight(const QColor &h)
{
    const int l = h.lightness();
    if (l < 60)
        return mix(h, QColor(150, 130, 120), 0.35);
    if (l > 200)
        return QColor(255, 255, 255);
    return shade(h, 1.35);
}

// --- Background --------------------------------------------------------------------------

void drawBackground(QPainter &p, const Portrait &w)
{
    QRadialGradient bg(QPointF(Cx - 12, 38), 120);
    bg.setColorAt(0.0, shade(w.background, 1.22));
    bg.setColorAt(0.55, w.background);
    bg.setColorAt(1.0, shade(w.background, 0.9));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawRect(QRectF(0, 0, PhotoWidth, PhotoHeight));
    // a soft glow behind the head, as from a studio backlight
    QRadialGradient glow(QPointF(Cx, 56), 52);
    glow.setColorAt(0.0, withAlpha(QColor(255, 255, 255), 0.35));
    glow.setColorAt(1.0, withAlpha(QColor(255, 255, 255), 0.0));
    p.setBrush(glow);
    p.drawRect(QRectF(0, 0, PhotoWidth, PhotoHeight));
}

// --- Head and features ----------------------------------------------------------------------

QPainterPath earShape(const Geo &g, int side)
{
    const double s = side, base = g.cx + s * (g.hwC - 2.5), out = g.earOut;
    QList<QPointF> pts;
    pts << QPointF(base, g.earTop + 2) << QPointF(base + s * out * 0.7, g.earTop - 0.5)
        << QPointF(base + s * (out + 2.2), g.earTop + 3.5) << QPointF(base + s * (out + 1.6), (g.earTop + g.earBottom) / 2 + 1)
        << QPointF(base + s * (out * 0.55 + 1.5), g.earBottom - 2) << QPointF(base + s * 2.5, g.earBottom + 0.5)
        << QPointF(base - s * 1.0, g.earBottom - 3);
    return smoothCurve(pts, true);
}

void drawEar(QPainter &p, const Geo &g, const Tones &t, int side)
{
    const double s = side, base = g.cx + s * (g.hwC - 2.5), out = g.earOut;
    const QPainterPath ear = earShape(g, side);
    fillPath(p, ear, side > 0 ? shade(t.skin, 0.95) : t.skin);
    fillPath(p, shadowSide(ear, -s * 1.8, 0).intersected(ear), withAlpha(t.skinShadow, 0.6));
    QPainterPath helix;
    helix.moveTo(base + s * 1.2, g.earTop + 2.3);
    helix.cubicTo(base + s * (out + 0.5), g.earTop + 1, base + s * (out + 0.8), (g.earTop + g.earBottom) / 2 + 1,
                  base + s * (out * 0.4 + 1.0), g.earBottom - 4);
    draw::line(p, helix, withAlpha(t.skinDeep, 0.55), 0.9);
    QPainterPath inner;
    inner.moveTo(base + s * 1.5, (g.earTop + g.earBottom) / 2 - 1);
    inner.quadTo(base + s * 3.2, (g.earTop + g.earBottom) / 2 + 1.5, base + s * 1.6, g.earBottom - 4.5);
    draw::line(p, inner, withAlpha(t.skinDeep, 0.45), 0.8);
}

void drawEye(QPainter &p, const Geo &g, const Portrait &w, const Tones &t, int side)
{
    const double s = side;
    const QPointF c(g.cx + s * g.spread, g.eyeY);
    const double ew = g.eyeW, eh = g.eyeH;
    const QPointF inner = c + QPointF(-s * ew * 0.5, 0.4), outer = c + QPointF(s * ew * 0.5, -g.tilt);
    QPainterPath upper;
    upper.moveTo(inner);
    upper.cubicTo(inner + QPointF(s * ew * 0.18, -eh * 1.05), outer + QPointF(-s * ew * 0.28, -eh * 1.0), outer);
    QPainterPath eye = upper;
    eye.cubicTo(outer + QPointF(-s * ew * 0.22, eh * 0.62), inner + QPointF(s * ew * 0.25, eh * 0.66), inner);
    eye.closeSubpath();

    // eye socket shade and the lid crease
    const bool hooded = w.eyeShape == 5 || w.age > 66;
    QPainterPath socket = ellipsePath(c + QPointF(s * 0.5, -1.6), ew * 0.7, eh * 1.05);
    fillPath(p, socket, withAlpha(t.skinShadow, 0.28));
    QPainterPath crease;
    crease.moveTo(inner + QPointF(s * ew * 0.12, -eh * 0.55));
    crease.cubicTo(inner + QPointF(s * ew * 0.3, -eh * (hooded ? 1.25 : 1.55)), outer + QPointF(-s * ew * 0.3, -eh * (hooded ? 1.3 : 1.45)),
                   outer + QPointF(s * 0.3, -eh * (hooded ? 0.15 : 0.35)));
    draw::line(p, crease, withAlpha(t.skinDeep, hooded ? 0.55 : 0.4), hooded ? 0.9 : 0.7);
    if (w.woman && w.age < 70) {
        // a touch of eye shadow on the lid
        QPainterPath lid = crease;
        lid.lineTo(outer);
        lid.connectPath(upper.toReversed());
        fillPath(p, lid, withAlpha(mix(t.skinShadow, QColor(150, 100, 120), 0.3), 0.35));
    }

    fillPath(p, eye, QColor(250, 248, 244));
    p.save();
    p.setClipPath(eye);
    const double ir = eh * 0.64 + 0.25;
    const QPointF ic = c + QPointF(s * 0.15, -eh * 0.05);
    fillPath(p, ellipsePath(ic, ir, ir), w.eyes);
    QRadialGradient irisShade(ic, ir);
    irisShade.setColorAt(0.55, withAlpha(shade(w.eyes, 0.5), 0.0));
    irisShade.setColorAt(1.0, withAlpha(shade(w.eyes, 0.45), 0.9));
    p.setBrush(irisShade);
    p.setPen(Qt::NoPen);
    p.drawEllipse(ic, ir, ir);
    fillPath(p, ellipsePath(ic, ir * 0.45, ir * 0.45), QColor(18, 14, 14));
    // the upper lid's shadow on the eyeball
    draw::line(p, upper, withAlpha(t.skinDeep, 0.45), 2.2);
    fillPath(p, ellipsePath(ic + QPointF(-ir * 0.35, -ir * 0.38), 0.75, 0.75), QColor(255, 255, 255, 235));
    p.restore();

    // lash line and lower lid
    const QColor lash = w.age > 70 ? mix(t.ink, t.skinDeep, 0.3) : t.ink;
    draw::line(p, upper, lash, w.woman ? 1.45 : 1.05);
    if (w.woman) {
        QPainterPath flick;
        flick.moveTo(outer + QPointF(-s * 1.2, -0.5));
        flick.quadTo(outer + QPointF(s * 0.6, -0.6), outer + QPointF(s * 1.9, -1.9));
        draw::line(p, flick, lash, 0.9);
        for (double k : {0.45, 0.7}) {
            const QPointF at = upper.pointAtPercent(k);
            draw::line(p, at, at + QPointF(s * 0.9, -1.3), withAlpha(lash, 0.7), 0.6);
        }
    }
    QPainterPath lower;
    lower.moveTo(outer);
    lower.cubicTo(outer + QPointF(-s * ew * 0.22, eh * 0.62), inner + QPointF(s * ew * 0.25, eh * 0.66), inner);
    draw::line(p, lower, withAlpha(t.skinDeep, 0.45), 0.6);

    // age: bags and crow's feet
    if (w.age >= 45) {
        const double a = clamp01((w.age - 45) / 30.0);
        QPainterPath bag;
        bag.moveTo(inner + QPointF(s * ew * 0.15, eh * 0.9));
        bag.quadTo(c + QPointF(0, eh * 1.6), outer + QPointF(-s * ew * 0.05, eh * 0.7));
        draw::line(p, bag, withAlpha(t.skinDeep, 0.2 + 0.3 * a), 0.7);
        if (w.age >= 52) {
            for (int k = -1; k <= 1; ++k) {
                const QPointF from = outer + QPointF(s * 1.8, k * 1.5);
                draw::line(p, from, from + QPointF(s * 2.8, k * 1.4 + 0.2), withAlpha(t.skinDeep, 0.25 + 0.3 * a), 0.6);
            }
        }
    }
}

void drawBrow(QPainter &p, const Geo &g, const Portrait &w, const Tones &t, int side)
{
    const double s = side;
    const double ew = g.eyeW;
    double arch = 1.2, peakAt = 0.62, th = (w.woman ? 1.7 : 2.5) * w.browWeight;
    switch (w.browShape) {
    case 0: arch = 0.5; break;
    case 1: arch = 1.4; break;
    case 2: arch = 2.3; peakAt = 0.6; break;
    case 3: arch = 1.5; peakAt = 0.68; break;
    case 4: arch = 0.9; th *= 1.35; break;
    default: break;
    }
    const double y = g.browY - g.tilt * 0.3;
    const QPointF a(g.cx + s * (g.spread - ew * 0.6), y + 0.7 - arch * 0.15);
    const QPointF b(g.cx + s * (g.spread - ew * 0.6 + ew * 1.3 * peakAt), y - arch);
    const QPointF e(g.cx + s * (g.spread + ew * 0.72), y + 2.2 - arch * 0.1);
    QPainterPath brow;
    brow.moveTo(a + QPointF(0, th * 0.5));
    brow.quadTo(a + QPointF(s * 0.2, -th * 0.6), a + QPointF(s * 1.5, -th * 0.55));
    if (w.browShape == 3)
        brow.lineTo(b + QPointF(0, -th * 0.45));
    else
        brow.quadTo((a + b) / 2 + QPointF(0, -th * 0.6 - arch * 0.25), b + QPointF(0, -th * 0.45));
    brow.quadTo((b + e) / 2 + QPointF(0, -th * 0.2 - arch * 0.15), e);
    brow.quadTo((b + e) / 2 + QPointF(0, th * 0.35 - arch * 0.1), b + QPointF(0, th * 0.5));
    if (w.browShape == 3)
        brow.lineTo(a + QPointF(s * 1.5, th * 0.5));
    else
        brow.quadTo((a + b) / 2 + QPointF(0, th * 0.45 - arch * 0.2), a + QPointF(s * 1.5, th * 0.55));
    brow.closeSubpath();
    fillPath(p, brow, withAlpha(t.brow, 0.93));
    if (w.browShape == 4 || w.age > 62) {
        // a few stray hairs
        for (int k = 0; k < 5; ++k) {
            const QPointF at = brow.pointAtPercent(0.08 + k * 0.09);
            draw::line(p, at, at + QPointF(s * 1.6, -0.9), withAlpha(t.brow, 0.7), 0.55);
        }
    }
}

void drawNose(QPainter &p, const Geo &g, const Portrait &w, const Tones &t)
{
    const double y = g.noseY, hw = g.noseHW, cx = g.cx;
    // bridge shadow on the side away from the light
    QPainterPath bridge;
    bridge.moveTo(cx + 3.0, g.eyeY + 1.5);
    if (w.noseShape == 3)
        bridge.cubicTo(cx + 4.6, g.eyeY + 5.0, cx + 3.0, y - 6.0, cx + hw * 0.6, y - 2.5);
    else
        bridge.cubicTo(cx + 2.6, g.eyeY + 6.0, cx + hw * 0.45, y - 6.0, cx + hw * 0.62, y - 2.5);
    draw::line(p, bridge, withAlpha(t.skinShadow, 0.7), 1.6);
    // soft shade under the tip
    fillPath(p, ellipsePath(QPointF(cx + 0.8, y + 1.6), hw * 0.9, 1.8), withAlpha(t.skinShadow, 0.55));
    // wings
    for (int side : {-1, 1}) {
        const double s = side;
        QPainterPath wing;
        wing.moveTo(cx + s * hw * 0.8, y - 3.2);
        wing.cubicTo(cx + s * (hw + 1.0), y - 2.0, cx + s * (hw + 0.6), y + 0.9, cx + s * hw * 0.5, y + 0.9);
        draw::line(p, wing, withAlpha(t.skinDeep, side > 0 ? 0.75 : 0.55), 0.9);
    }
    // nostrils
    const double nr = w.noseShape == 4 ? 1.35 : 1.05;
    for (int side : {-1, 1})
        fillPath(p, ellipsePath(QPointF(cx + side * hw * 0.42, y + 0.7), nr * 1.1, nr * 0.62),
                 withAlpha(shadowTone(t.skinDeep, 0.7), 0.7));
    QPainterPath col;
    col.moveTo(cx - hw * 0.45, y + 1.4);
    col.quadTo(cx, y + 2.4, cx + hw * 0.45, y + 1.4);
    draw::line(p, col, withAlpha(t.skinDeep, 0.35), 0.7);
    // light on the tip
    fillPath(p, ellipsePath(QPointF(cx - 0.9, y - 1.6), 1.6, 1.2), withAlpha(t.skinLight, 0.55));
}

void drawMouth(QPainter &p, const Geo &g, const Portrait &w, const Tones &t)
{
    const double cx = g.cx, y = g.mouthY, hw = g.mouthHW;
    double smileL = 1.1, smileR = 1.1, up = w.woman ? 2.4 : 1.8, low = w.woman ? 3.1 : 2.5;
    bool teeth = false;
    switch (w.mouthShape) {
    case 0: break;
    case 1: smileL = smileR = 1.6; teeth = true; break;
    case 2: smileL = smileR = 0.1; break;
    case 3: up *= 1.3; low *= 1.3; smileL = smileR = 0.6; break;
    case 4: smileL = 0.3; smileR = 1.7; up *= 0.85; break;
    default: break;
    }
    if (w.age > 70) {
        up *= 0.75;
        low *= 0.85;
    }
    const QPointF L(cx - hw, y - smileL), R(cx + hw, y - smileR);
    const double midY = y + (smileL + smileR) * 0.25;
    QPainterPath line;
    line.moveTo(L);
    line.cubicTo(QPointF(cx - hw * 0.45, midY + 0.1), QPointF(cx + hw * 0.45, midY + 0.1), R);

    QPainterPath upperLip;
    upperLip.moveTo(L);
    upperLip.cubicTo(QPointF(cx - hw * 0.6, y - up * 0.55), QPointF(cx - 3.4, y - up), QPointF(cx - 1.8, y - up - 0.1));
    upperLip.quadTo(QPointF(cx, y - up + 0.9), QPointF(cx + 1.8, y - up - 0.1));
    upperLip.cubicTo(QPointF(cx + 3.4, y - up), QPointF(cx + hw * 0.6, y - up * 0.55), R);
    upperLip.connectPath(line.toReversed());
    upperLip.closeSubpath();

    QPainterPath lowerLip = line;
    const double open = teeth ? 2.6 : 0;
    lowerLip.cubicTo(QPointF(cx + hw * 0.6, midY + low + open), QPointF(cx - hw * 0.6, midY + low + open), L);
    lowerLip.closeSubpath();

    // shade below the lower lip
    fillPath(p, ellipsePath(QPointF(cx + 0.8, midY + low + open + 2.4), hw * 0.5, 1.4), withAlpha(t.skinShadow, 0.5));

    fillPath(p, lowerLip, t.lips);
    fillPath(p, ellipsePath(QPointF(cx - 1.5, midY + low * 0.45 + open), hw * 0.32, low * 0.22),
             withAlpha(QColor(255, 255, 255), 0.28));
    if (teeth) {
        QPainterPath gap = line;
        QPainterPath lowerEdge;
        lowerEdge.moveTo(R);
        lowerEdge.cubicTo(QPointF(cx + hw * 0.45, midY + open + 0.8), QPointF(cx - hw * 0.45, midY + open + 0.8), L);
        gap.connectPath(lowerEdge);
        gap.closeSubpath();
        fillPath(p, gap, QColor(250, 248, 240));
        fillPath(p, shadowSide(gap, 0, -1.2).intersected(gap), withAlpha(QColor(120, 90, 90), 0.35));
        draw::line(p, gap, withAlpha(t.lipLine, 0.7), 0.6);
    }
    fillPath(p, upperLip, shade(t.lips, 0.88));
    draw::line(p, line, withAlpha(t.lipLine, 0.85), 0.85);
    // the corners of a smile
    if (smileR > 0.9) {
        for (int side : {-1, 1}) {
            if (side < 0 && smileL < 0.9)
                continue;
            const QPointF c = side < 0 ? L : R;
            QPainterPath dimple;
            dimple.moveTo(c + QPointF(side * 0.4, -0.6));
            dimple.quadTo(c + QPointF(side * 1.6, 0.2), c + QPointF(side * 1.1, 1.6));
            draw::line(p, dimple, withAlpha(t.skinDeep, 0.5), 0.6);
        }
    }
}

void drawAge(QPainter &p, const Geo &g, const Portrait &w, const Tones &t)
{
    if (w.age < 36)
        return;
    const double a = clamp01((w.age - 36) / 38.0);
    // women's faces are drawn with lighter lines at the same age
    const QColor line = withAlpha(t.skinDeep, (0.16 + 0.5 * a) * (w.woman ? 0.8 : 1.0));
    // folds from the nose to the corners of the mouth
    for (int side : {-1, 1}) {
        const double s = side;
        QPainterPath fold;
        fold.moveTo(g.cx + s * (g.noseHW + 1.4), g.noseY - 1.5);
        fold.cubicTo(g.cx + s * (g.noseHW + 4.5), g.noseY + 2, g.cx + s * (g.mouthHW + 3.0), g.mouthY - 2,
                     g.cx + s * (g.mouthHW + 2.2 + a * 1.5), g.mouthY + 1.5 + a * 3);
        draw::line(p, fold, line, 0.8);
    }
    if (w.age >= 50) {
        // forehead lines
        for (int k = 0; k < (w.age >= 65 ? 3 : 2); ++k) {
            const double y = g.browY - 6.5 - k * 3.6;
            QPainterPath l;
            l.moveTo(g.cx - 10 + k, y + 0.8);
            l.quadTo(g.cx, y - 1.2, g.cx + 10 - k, y + 0.8);
            draw::line(p, l, withAlpha(t.skinDeep, 0.15 + 0.3 * a), 0.65);
        }
        // a frown line between the brows
        draw::line(p, QPointF(g.cx - 1.6, g.browY - 1.5), QPointF(g.cx - 1.2, g.browY + 2.0), withAlpha(t.skinDeep, 0.3 * a),
                   0.6);
    }
    if (w.age >= 62) {
        // jowls and marionette lines
        for (int side : {-1, 1}) {
            const double s = side;
            QPainterPath j;
            j.moveTo(g.cx + s * (g.mouthHW + 1.0), g.mouthY + 2.5);
            j.quadTo(g.cx + s * (g.mouthHW + 2.0), g.mouthY + 6, g.cx + s * (g.mouthHW + 1.5), g.chinY - 4);
            draw::line(p, j, withAlpha(t.skinDeep, 0.35 * a), 0.7);
            QPainterPath cheek;
            cheek.moveTo(g.cx + s * (g.hwC - 5), g.eyeY + 7);
            cheek.quadTo(g.cx + s * (g.hwC - 7), g.eyeY + 11, g.cx + s * (g.hwC - 6), g.eyeY + 14);
            draw::line(p, cheek, withAlpha(t.skinDeep, 0.25 * a), 0.6);
        }
    }
}

void drawFreckles(QPainter &p, const Geo &g, const Tones &t, Dice &dice)
{
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(shadowTone(t.skin, 0.72), 0.55));
    for (int i = 0; i < 26; ++i) {
        const int side = i % 2 ? 1 : -1;
        const double x = g.cx + side * dice.range(3, 17), y = g.eyeY + dice.range(4, 11) - (std::abs(x - g.cx) < 6 ? 2 : 0);
        p.drawEllipse(QPointF(x, y), 0.55, 0.55);
    }
}

// What lies in front of the face: facial hair, the hair over the head,
// glasses and hat.
void drawFront(QPainter &p, const Geo &g, const Portrait &w, const Tones &t, const HairPlan &hair, Dice &dice)
{
    const bool covered = w.hat == Hat::Headscarf;
    drawBeard(p, g, w, t, dice);

    if (!covered) {
        if (!hair.shaved.isEmpty()) {
            fillPath(p, hair.shaved, withAlpha(mix(t.hairShadow, QColor(60, 46, 40), 0.6), 0.55));
            HairPlan fuzz = hair;
            fuzz.texture = Texture::Fuzz;
            textureHair(p, hair.shaved, g, fuzz, t, dice);
        }
        paintHairShape(p, hair.cap, g, hair, t, dice);
        for (const QPainterPath &b : hair.braids) {
            fillShaded(p, b, t.hair, 0.65, 1.6, 1.0);
            draw::line(p, b, withAlpha(t.hairShadow, 0.8), 0.6);
        }
        for (const QPointF &end : hair.braidEnds) {
            QPainterPath tuft = smoothCurve({end + QPointF(-2.2, 0), end + QPointF(2.2, 0), end + QPointF(3.2, 7),
                                             end + QPointF(0, 9), end + QPointF(-3.2, 7)},
                                            true);
            fillShaded(p, tuft, t.hair, 0.65, 1.5, 0);
            fillPath(p, rectPath(QRectF(end.x() - 2.6, end.y() - 1.2, 5.2, 2.4), 1.0),
                     w.cloth2.isValid() ? w.cloth2 : shade(w.cloth, 0.8));
        }
    }
    drawGlasses(p, g, w);
    drawHat(p, g, w, dice);
}

// The face's own region of a portrait (see drawPortrait): the head and the
// ears, less whatever the front layers paint over them opaquely and the ears
// that the hair or a headscarf hides.
QImage maskOf(const Geo &g, const Portrait &w, const Tones &t, const HairPlan &hair, Dice dice, bool earsShow)
{
    QPainterPath ears;
    for (int side : {-1, 1})
        ears = ears.united(earShape(g, side));
    QImage head(PhotoWidth, PhotoHeight, QImage::Format_ARGB32_Premultiplied);
    head.fill(Qt::transparent);
    QImage front = head;
    {
        QPainter p(&head);
        p.setRenderHint(QPainter::Antialiasing, true);
        fillPath(p, g.head.united(ears), Qt::black);
    }
    {
        QPainter p(&front);
        p.setRenderHint(QPainter::Antialiasing, true);
        if (!earsShow)
            fillPath(p, ears, Qt::black);
        drawFront(p, g, w, t, hair, dice);
    }
    QImage mask(PhotoWidth, PhotoHeight, QImage::Format_Grayscale8);
    for (int y = 0; y < PhotoHeight; ++y) {
        const QRgb *h = reinterpret_cast<const QRgb *>(head.constScanLine(y));
        const QRgb *f = reinterpret_cast<const QRgb *>(front.constScanLine(y));
        uchar *m = mask.scanLine(y);
        for (int x = 0; x < PhotoWidth; ++x)
            m[x] = qAlpha(h[x]) < 128 ? 0 : qAlpha(f[x]) < 128 ? 255 : 128;
    }
    return mask;
}

} // namespace

Tones tonesFor(const Portrait &w)
{
    Tones t;
    t.skin = w.skin;
    t.skinShadow = shadowTone(w.skin, 0.84);
    t.skinDeep = shadowTone(w.skin, 0.62);
    t.skinLight = shade(w.skin, 1.25);
    t.blush = mix(w.skin, QColor(226, 92, 92), w.woman ? 0.5 : 0.35);
    t.hair = w.hair;
    t.hairShadow = shadowTone(w.hair, w.hair.lightness() > 180 ? 0.78 : 0.6);
    t.hairLight = hairHighlight(w.hair);
    if (w.brows.isValid())
        t.brow = w.brows;
    else if (w.hair.lightness() > 170 && w.hair.saturation() < 60)
        t.brow = mix(w.hair, QColor(90, 88, 88), 0.45); // grey and white: brows a shade darker
    else if (w.hair.lightness() > 120)
        t.brow = shade(w.hair, 0.72);
    else
        t.brow = shade(w.hair, 0.9);
    if (w.lips.isValid())
        t.lips = w.lips;
    else
        t.lips = mix(shadowTone(w.skin, 0.86), QColor(196, 96, 96), w.woman ? 0.42 : 0.24);
    t.lipLine = shadowTone(mix(w.skin, QColor(90, 30, 30), 0.55), 0.7);
    t.ink = mix(QColor(38, 28, 26), w.skin, 0.12);
    return t;
}

Geo geometryFor(const Portrait &w)
{
    Geo g;
    struct ShapeRow { double hwT, hwC, hwJ, jawUp, hwChin, chinAdd; };
    static const ShapeRow shapes[] = {
        {22.0, 24.0, 19.0, 13.0, 8.0, 0.0},  // oval
        {23.0, 25.5, 21.5, 12.0, 10.5, -3.0}, // round
        {23.0, 24.5, 22.0, 10.0, 11.0, -1.0}, // square
        {21.0, 22.5, 18.5, 14.0, 8.5, 4.0},  // long
        {23.5, 24.2, 17.5, 13.0, 6.5, 0.0},  // heart
        {20.5, 25.0, 18.5, 13.0, 7.5, 1.0},  // diamond
    };
    const ShapeRow &s = shapes[int(w.face)];
    const double fw = w.faceWidth * (w.woman ? 0.95 : 1.0);
    g.hwT = s.hwT * fw;
    g.hwC = s.hwC * fw;
    g.hwJ = (s.hwJ + (w.woman ? (w.face == FaceShape::Square ? -2.6 : -1.2) : 1.0)) * fw;
    g.hwChin = (s.hwChin + (w.woman ? -1.0 : 0.8)) * fw;
    g.chinY = 96 + s.chinAdd + w.faceLength + (w.woman ? -1 : 0);
    g.jawY = g.chinY - s.jawUp;
    g.top = 27;
    g.eyeY = 60.5 + (g.chinY - 97) * 0.25;
    g.skullCy = g.eyeY - 1;
    g.skullRx = g.hwT + 0.4;
    g.skullRy = g.skullCy - g.top;

    g.neckHW = (w.woman ? 10.2 : 12.6) * w.neckWidth;
    g.shoulderY = g.chinY + (w.woman ? 16.5 : 15.5);
    g.shoulderHW = w.woman ? 49 : 57;

    g.eyeW = 10.2 * w.eyeSize;
    g.eyeH = 4.7 * w.eyeSize;
    switch (w.eyeShape) {
    case 1: g.eyeH *= 1.18; g.eyeW *= 0.96; break; // round
    case 2: g.eyeH *= 0.76; g.eyeW *= 1.04; break; // narrow
    case 3: g.tilt = 1.3; break;                   // upturned
    case 4: g.tilt = -1.0; break;                  // downturned
    case 5: g.eyeH *= 0.86; break;                 // hooded
    default: break;
    }
    g.spread = 11.3 * fw + w.eyeSpread;
    g.browY = g.eyeY - 7.6 - w.browLift;
    g.noseY = g.eyeY + 14.0 + w.noseLength + (g.chinY - 97) * 0.3;
    g.noseHW = (w.woman ? 4.3 : 4.9) * w.noseWidth;
    switch (w.noseShape) {
    case 1: g.noseHW *= 0.88; g.noseY -= 1.8; break;
    case 2: g.noseHW *= 1.25; break;
    case 4: g.noseY -= 1.0; break;
    case 5: g.noseY += 2.0; break;
    default: break;
    }
    g.mouthY = g.noseY + std::max(7.0, (g.chinY - g.noseY) * 0.36);
    g.mouthHW = (w.woman ? 6.8 : 7.3) * w.mouthWidth;
    g.earTop = g.eyeY - 5;
    g.earBottom = g.noseY + 1 + (w.earSize - 1) * 6;
    g.earOut = 4.6 * w.earSize;

    QList<QPointF> right;
    right << QPointF(g.cx, g.top) << g.skull(32, 0) << g.skull(62, 0) << g.skull(88, 0)
          << QPointF(g.cx + g.hwC, g.eyeY + 9) << QPointF(g.cx + g.hwJ, g.jawY)
          << QPointF(g.cx + g.hwChin, g.chinY - 1.6) << QPointF(g.cx, g.chinY);
    g.head = smoothCurve(mirrored(g.cx, right), true);
    return g;
}

} // namespace art::faces::parts

namespace art::faces {

using namespace parts;

void drawPortrait(QPainter &p, const Portrait &w, QImage *faceMask)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setClipRect(QRectF(0, 0, PhotoWidth, PhotoHeight));
    const Geo g = geometryFor(w);
    const Tones t = tonesFor(w);
    Dice dice(0x5EEDF00Du ^ (std::uint64_t(w.age) << 8) ^ (std::uint64_t(int(w.hairStyle)) << 16)
              ^ (std::uint64_t(w.skin.rgb()) << 24) ^ std::uint64_t(w.cloth.rgb()));
    const bool covered = w.hat == Hat::Headscarf;
    HairPlan hair = covered ? HairPlan() : planHair(g, w);

    drawBackground(p, w);
    drawHatBack(p, g, w);
    if (!covered) {
        if (!hair.back.isEmpty()) {
            fillPath(p, hair.back, t.hairShadow);
            fillPath(p, hair.back, withAlpha(t.hair, 0.55));
        }
        for (const QPainterPath &bun : hair.buns) {
            paintHairShape(p, bun, g, hair, t, dice);
            if (w.hairStyle == HairStyle::TopBun || w.hairStyle == HairStyle::ManBun) {
                const QRectF b = bun.boundingRect();
                QPainterPath wrap;
                wrap.moveTo(b.left() + 3, b.center().y() + 1);
                wrap.quadTo(b.center().x(), b.top() + 1, b.right() - 3, b.center().y() - 1);
                draw::line(p, wrap, withAlpha(t.hairShadow, 0.6), 0.9);
            }
        }
    }

    // neck and shoulders
    QPainterPath neck = neckShape(g);
    fillPath(p, neck, shade(t.skin, 0.96));
    fillPath(p, g.head.translated(1.5, 5.0).intersected(neck), withAlpha(t.skinShadow, 0.75));
    fillPath(p, shadowSide(neck, 3.5, 0).intersected(neck), withAlpha(t.skinShadow, 0.5));
    if (!w.woman)
        draw::line(p, QPointF(g.cx - 0.5, g.chinY + 8), QPointF(g.cx, g.chinY + 10.5), withAlpha(t.skinDeep, 0.3), 1.0);
    if (w.age >= 60) {
        for (int side : {-1, 1})
            draw::line(p, QPointF(g.cx + side * 4, g.chinY + 3), QPointF(g.cx + side * 5.5, g.shoulderY - 4),
                       withAlpha(t.skinDeep, 0.35), 0.7);
    }
    if (w.necklace && w.clothes != Clothes::Turtleneck) {
        QPainterPath chain;
        chain.moveTo(g.cx - g.neckHW + 0.5, g.shoulderY - 8);
        chain.quadTo(g.cx, g.shoulderY + 6, g.cx + g.neckHW - 0.5, g.shoulderY - 8);
        draw::line(p, chain, QColor(222, 186, 92), 0.7);
        fillPath(p, ellipsePath(chain.pointAtPercent(0.5) + QPointF(0, 1.5), 1.5, 1.8), QColor(222, 186, 92));
    }
    drawClothes(p, g, w, dice);

    // ears, head
    const bool earsShow = covered ? false : !hair.hidesEars;
    if (earsShow) {
        for (int side : {-1, 1}) {
            drawEar(p, g, t, side);
            drawEarring(p, g, w, side);
        }
    }
    fillPath(p, g.head, t.skin);
    // soft shade on the side away from the light, and along the jaw
    fillPath(p, shadowSide(g.head, 5.0, 3.5), withAlpha(t.skinShadow, 0.6));
    // cheeks
    for (int side : {-1, 1}) {
        QRadialGradient blush(QPointF(g.cx + side * (g.spread + 2), g.eyeY + 9), 6.5);
        blush.setColorAt(0, withAlpha(t.blush, w.woman ? 0.35 : 0.18));
        blush.setColorAt(1, withAlpha(t.blush, 0.0));
        p.setPen(Qt::NoPen);
        p.setBrush(blush);
        p.drawEllipse(QPointF(g.cx + side * (g.spread + 2), g.eyeY + 9), 6.5, 6.5);
    }
    // the hair's shadow on the forehead
    if (!hair.cap.isEmpty() && !hair.horseshoe)
        fillPath(p, hair.cap.translated(1.0, 2.2).intersected(g.head).subtracted(hair.cap),
                 withAlpha(t.skinShadow, 0.7 * hair.alpha));
    if (w.hairStyle == HairStyle::Bald || hair.horseshoe) {
        QRadialGradient shine(QPointF(g.cx - 8, g.top + 9), 9);
        shine.setColorAt(0, withAlpha(QColor(255, 255, 255), 0.42));
        shine.setColorAt(1, withAlpha(QColor(255, 255, 255), 0.0));
        p.setPen(Qt::NoPen);
        p.setBrush(shine);
        p.drawEllipse(QPointF(g.cx - 8, g.top + 9), 9, 7);
    }
    if (w.freckles)
        drawFreckles(p, g, t, dice);
    drawAge(p, g, w, t);
    for (int side : {-1, 1}) {
        drawEye(p, g, w, t, side);
        drawBrow(p, g, w, t, side);
    }
    drawNose(p, g, w, t);
    drawMouth(p, g, w, t);
    if (w.mole)
        fillPath(p, ellipsePath(QPointF(g.cx + w.partSide * 9, g.mouthY - 4), 0.9, 0.9), withAlpha(t.skinDeep, 0.9));
    Dice frontDice = dice;
    drawFront(p, g, w, t, hair, dice);
    if (faceMask)
        *faceMask = maskOf(g, w, t, hair, frontDice, earsShow);
    p.restore();
}

} // namespace art::faces
