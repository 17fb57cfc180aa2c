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

#include <array>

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

} // namespace

// --- Head and features ----------------------------------------------------------------------

QPainterPath earShape(const Geo &g, int side)
{
    const double s = side, base = g.cx + s * (g.hwEar - 2.5), out = g.earOut;
    QList<QPointF> pts;
    pts << QPointF(base, g.earTop + 2) << QPointF(base + s * out * 0.7, g.earTop - 0.5)
        << QPointF(base + s * (out + 2.2), g.earTop + 3.5) << QPointF(base + s * (out + 1.6), (g.earTop + g.earBottom) / 2 + 1)
        << QPointF(base + s * (out * 0.55 + 1.5), g.earBottom - 2) << QPointF(base + s * 2.5, g.earBottom + 0.5)
        << QPointF(base - s * 1.0, g.earBottom - 3);
    return smoothCurve(pts, true);
}

Lobe earLobe(const Geo &g, int side)
{
    // a row through the lobe, above its lowest point (see earShape)
    const double y = g.earBottom - 1.2;
    const QPainterPath row = rectPath(QRectF(0, y - 0.5, PhotoWidth, 1.0));
    const QRectF ear = earShape(g, side).intersected(row).boundingRect();
    const QRectF head = g.head.intersected(row).boundingRect();
    const double outer = side < 0 ? ear.left() : ear.right(), cheek = side < 0 ? head.left() : head.right();
    return {QPointF((outer + cheek) / 2, y), std::max(0.0, side * (outer - cheek))};
}

double earStandsOut(const Geo &g, int side, const QPainterPath &hairInFront)
{
    const QPainterPath shows = earShape(g, side).subtracted(g.head).subtracted(hairInFront);
    double most = 0;
    for (double y = std::floor(g.earTop) - 2; y < g.earBottom + 2; y += 1.0) {
        const QPainterPath row = shows.intersected(rectPath(QRectF(0, y, PhotoWidth, 1.0)));
        if (!row.isEmpty())
            most = std::max(most, row.boundingRect().width());
    }
    return most;
}

namespace {

void drawEar(QPainter &p, const Geo &g, const Tones &t, int side)
{
    const double s = side, base = g.cx + s * (g.hwEar - 2.5), out = g.earOut;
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

// The age at which lines are drawn: the years, and more for a face that
// shows its expressions.
double lineAge(const Portrait &w)
{
    return w.age + w.face.lines * 9.0;
}

void drawEye(QPainter &p, const Geo &g, const Portrait &w, const Tones &t, int side)
{
    const Face &f = w.face;
    const double s = side;
    const QPointF c(g.cx + s * g.spread, g.eyeY);
    const double ew = g.eyeW, eh = g.eyeH;
    const QPointF inner = c + QPointF(-s * ew * 0.5, 0.4 + g.tilt * 0.25), outer = c + QPointF(s * ew * 0.5, -g.tilt * 0.75);
    // the upper lid peaks nearer the nose on almond eyes, in the middle on
    // round ones, and runs flatter on narrow eyes and single lids
    double peakIn = 0.18, peakOut = 0.28, rise = 1.05;
    switch (f.eyes) {
    case EyeShape::Round: peakIn = 0.24; peakOut = 0.24; rise = 1.12; break;
    case EyeShape::Narrow: rise = 0.95; break;
    case EyeShape::Monolid: peakIn = 0.3; peakOut = 0.2; rise = 0.9; break;
    default: break;
    }
    QPainterPath upper;
    upper.moveTo(inner);
    upper.cubicTo(inner + QPointF(s * ew * peakIn, -eh * rise), outer + QPointF(-s * ew * peakOut, -eh * rise * 0.95), outer);
    QPainterPath eye = upper;
    eye.cubicTo(outer + QPointF(-s * ew * 0.22, eh * 0.62), inner + QPointF(s * ew * 0.25, eh * 0.66), inner);
    eye.closeSubpath();

    // eye socket shade, deep under a heavy brow for deep-set eyes
    const bool deep = f.eyes == EyeShape::DeepSet;
    QPainterPath socket = ellipsePath(c + QPointF(s * 0.5, deep ? -2.2 : -1.6), ew * (deep ? 0.78 : 0.7), eh * (deep ? 1.3 : 1.05));
    fillPath(p, socket, withAlpha(t.skinShadow, deep ? 0.5 : 0.28));
    // the lid crease: high and clear, close to the lashes on hooded eyes, none on single lids
    const bool hooded = f.eyes == EyeShape::Hooded || (w.age > 66 && f.eyes != EyeShape::Monolid);
    QPainterPath crease;
    if (f.eyes == EyeShape::Monolid) {
        // a single lid: soft shade over it and a small fold at the inner corner
        QPainterPath lid = upper;
        lid.cubicTo(outer + QPointF(-s * ew * 0.3, -eh * 1.1), inner + QPointF(s * ew * 0.3, -eh * 1.2), inner);
        fillPath(p, lid, withAlpha(t.skinShadow, 0.3));
        QPainterPath fold;
        fold.moveTo(inner + QPointF(-s * 0.3, 0.6));
        fold.quadTo(inner + QPointF(s * 0.6, -eh * 0.55), inner + QPointF(s * ew * 0.3, -eh * 0.85));
        draw::line(p, fold, withAlpha(t.skinDeep, 0.4), 0.6);
    } else {
        const double h = hooded ? 1.05 + 0.15 * f.lids : deep ? 1.2 : 1.3 + 0.45 * f.lids;
        crease.moveTo(inner + QPointF(s * ew * 0.12, -eh * 0.55));
        crease.cubicTo(inner + QPointF(s * ew * 0.3, -eh * h), outer + QPointF(-s * ew * 0.3, -eh * (h - 0.05)),
                       outer + QPointF(s * 0.3, -eh * (hooded ? 0.1 : 0.35)));
        draw::line(p, crease, withAlpha(t.skinDeep, hooded ? 0.55 : deep ? 0.5 : 0.3 + 0.2 * f.lids), hooded ? 0.95 : 0.7);
    }
    if (w.woman && w.age < 70) {
        // a touch of eye shadow on the lid
        QPainterPath lid = upper;
        if (crease.isEmpty())
            lid.cubicTo(outer + QPointF(-s * ew * 0.3, -eh * 1.0), inner + QPointF(s * ew * 0.3, -eh * 1.05), inner);
        else {
            lid = crease;
            lid.lineTo(outer);
            lid.connectPath(upper.toReversed());
        }
        fillPath(p, lid, withAlpha(mix(t.skinShadow, QColor(150, 100, 120), 0.3), 0.35));
    }

    fillPath(p, eye, QColor(250, 248, 244));
    p.save();
    p.setClipPath(eye);
    // the iris keeps its size whatever the opening, so narrow eyes show less of it
    const double ir = ew * 0.3 + 0.1;
    const QPointF ic = c + QPointF(s * 0.15, -eh * 0.08);
    fillPath(p, ellipsePath(ic, ir, ir), w.eyes);
    QRadialGradient irisShade(ic, ir);
    irisShade.setColorAt(0.55, withAlpha(shade(w.eyes, 0.5), 0.0));
    irisShade.setColorAt(1.0, withAlpha(shade(w.eyes, 0.45), 0.9));
    p.setBrush(irisShade);
    p.setPen(Qt::NoPen);
    p.drawEllipse(ic, ir, ir);
    fillPath(p, ellipsePath(ic, ir * 0.45, ir * 0.45), QColor(18, 14, 14));
    // the upper lid's shadow on the eyeball
    draw::line(p, upper, withAlpha(t.skinDeep, deep ? 0.6 : 0.45), deep ? 2.8 : 2.2);
    fillPath(p, ellipsePath(ic + QPointF(-ir * 0.35, -ir * 0.38), 0.75, 0.75), QColor(255, 255, 255, 235));
    p.restore();

    // lash line and lower lid
    const QColor lash = w.age > 70 ? mix(t.ink, t.skinDeep, 0.3) : t.ink;
    const Lashes lashes = w.woman ? f.lashes : Lashes::Winged;
    draw::line(p, upper, lash, !w.woman ? 1.05 : lashes == Lashes::Lined ? 1.8 : 1.45);
    if (w.woman && lashes == Lashes::Fringed) {
        // separate lashes along the outer two thirds, longer outwards
        for (double k : {0.4, 0.58, 0.75, 0.9}) {
            const QPointF at = upper.pointAtPercent(k);
            const double len = 0.9 + k;
            draw::line(p, at, at + QPointF(s * 0.6 * len, -1.1 * len), withAlpha(lash, 0.8), 0.6);
        }
    } else if (w.woman) {
        const bool lined = lashes == Lashes::Lined;
        QPainterPath flick;
        flick.moveTo(outer + QPointF(-s * (lined ? 1.8 : 1.2), -0.5));
        flick.quadTo(outer + QPointF(s * (lined ? 1.0 : 0.6), -0.6), outer + QPointF(s * (lined ? 2.6 : 1.9), lined ? -2.4 : -1.9));
        draw::line(p, flick, lash, lined ? 1.2 : 0.9);
        if (lined) {
            QPainterPath under;
            under.moveTo(outer + QPointF(s * 0.3, 0.1));
            under.quadTo(outer + QPointF(-s * ew * 0.18, eh * 0.55), c + QPointF(s * ew * 0.05, eh * 0.6));
            draw::line(p, under, withAlpha(lash, 0.6), 0.75);
        } else {
            for (double k : {0.45, 0.7}) {
                const QPointF at = upper.pointAtPercent(k);
                draw::line(p, at, at + QPointF(s * 0.9, -1.3), withAlpha(lash, 0.7), 0.6);
            }
        }
    }
    if (hooded) {
        // the fold of skin over the outer half of the lid
        QPainterPath hood;
        hood.moveTo(c + QPointF(-s * ew * 0.05, -eh * 1.0));
        hood.quadTo(c + QPointF(s * ew * 0.35, -eh * 0.95), outer + QPointF(s * 0.8, 0.2));
        draw::line(p, hood, withAlpha(t.skinDeep, 0.45), 1.1);
    }
    QPainterPath lower;
    lower.moveTo(outer);
    lower.cubicTo(outer + QPointF(-s * ew * 0.22, eh * 0.62), inner + QPointF(s * ew * 0.25, eh * 0.66), inner);
    draw::line(p, lower, withAlpha(t.skinDeep, 0.45), 0.6);

    // age: bags and crow's feet
    const double age = lineAge(w);
    if (age >= 45) {
        const double a = clamp01((age - 45) / 30.0);
        QPainterPath bag;
        bag.moveTo(inner + QPointF(s * ew * 0.15, eh * 0.9));
        bag.quadTo(c + QPointF(0, eh * 1.6), outer + QPointF(-s * ew * 0.05, eh * 0.7));
        draw::line(p, bag, withAlpha(t.skinDeep, 0.2 + 0.3 * a), 0.7);
        if (age >= 52) {
            for (int k = -1; k <= 1; ++k) {
                const QPointF from = outer + QPointF(s * 1.8, k * 1.5);
                draw::line(p, from, from + QPointF(s * 2.8, k * 1.4 + 0.2), withAlpha(t.skinDeep, 0.25 + 0.3 * a), 0.6);
            }
        }
    }
}

void drawBrow(QPainter &p, const Geo &g, const Portrait &w, const Tones &t, int side)
{
    const Face &f = w.face;
    const double s = side;
    const double ew = g.eyeW;
    const double th = (w.woman ? 1.85 : 2.35) * f.browThickness;
    const double arch = f.browArch, peakAt = arch > 2.0 ? 0.66 : 0.6;
    const bool angular = arch > 2.0;
    const double y = g.browY - g.tilt * 0.3;
    const double start = g.spread - ew * 0.6, reach = ew * 1.32 * f.browLength;
    const QPointF a(g.cx + s * start, y + 0.7 - arch * 0.15 + f.browAngle);
    const QPointF b(g.cx + s * (start + reach * peakAt), y - arch);
    const QPointF e(g.cx + s * (start + reach), y + 2.2 - arch * 0.1 - f.browAngle * 0.2);
    QPainterPath brow;
    brow.moveTo(a + QPointF(0, th * 0.5));
    brow.quadTo(a + QPointF(s * 0.2, -th * 0.6), a + QPointF(s * 1.5, -th * 0.55));
    if (angular)
        brow.lineTo(b + QPointF(0, -th * 0.45));
    else
        brow.quadTo((a + b) / 2 + QPointF(0, -th * 0.6 - arch * 0.25), b + QPointF(0, -th * 0.45));
    brow.quadTo((b + e) / 2 + QPointF(0, -th * 0.2 - arch * 0.15), e);
    brow.quadTo((b + e) / 2 + QPointF(0, th * 0.35 - arch * 0.1), b + QPointF(0, th * 0.5));
    if (angular)
        brow.lineTo(a + QPointF(s * 1.5, th * 0.5));
    else
        brow.quadTo((a + b) / 2 + QPointF(0, th * 0.45 - arch * 0.2), a + QPointF(s * 1.5, th * 0.55));
    brow.closeSubpath();
    fillPath(p, brow, withAlpha(t.brow, 0.93));
    if (f.browThickness > 1.35 || w.age > 62) {
        // a few stray hairs
        for (int k = 0; k < 5; ++k) {
            const QPointF at = brow.pointAtPercent(0.08 + k * 0.09);
            draw::line(p, at, at + QPointF(s * 1.6, -0.9), withAlpha(t.brow, 0.7), 0.55);
        }
    }
}

void drawNose(QPainter &p, const Geo &g, const Portrait &w, const Tones &t)
{
    const Face &f = w.face;
    const double y = g.noseY, hw = g.noseHW, cx = g.cx;
    // the bridge: its shadow on the side away from the light
    QPainterPath bridge;
    // (a button nose shows little of its bridge)
    bridge.moveTo(cx + 3.0, g.eyeY + (f.tip == NoseTip::Button ? 4.0 : 1.5));
    switch (f.bridge) {
    case NoseBridge::Straight:
        bridge.cubicTo(cx + 2.6, g.eyeY + 6.0, cx + hw * 0.45, y - 6.0, cx + hw * 0.62, y - 2.5);
        break;
    case NoseBridge::Convex:
        // a bump halfway down, caught by the light on the other side
        bridge.cubicTo(cx + 4.8, g.eyeY + 5.0, cx + 3.4, y - 6.5, cx + hw * 0.6, y - 2.5);
        draw::line(p, QPointF(cx - 1.3, g.eyeY + 6.0), QPointF(cx - 0.9, (g.eyeY + y) / 2 + 1.5), withAlpha(t.skinLight, 0.6), 1.2);
        break;
    case NoseBridge::Concave:
        // a scooped line that swings out again to the tip
        bridge.cubicTo(cx + 1.8, g.eyeY + 7.0, cx + hw * 0.2, y - 4.5, cx + hw * 0.72, y - 2.8);
        break;
    case NoseBridge::Broad:
        bridge.cubicTo(cx + 4.2, g.eyeY + 6.0, cx + hw * 0.75, y - 6.0, cx + hw * 0.8, y - 2.5);
        QPainterPath other;
        other.moveTo(cx - 3.4, g.eyeY + 2.5);
        other.cubicTo(cx - 3.6, g.eyeY + 6.5, cx - hw * 0.7, y - 6.0, cx - hw * 0.75, y - 3.0);
        draw::line(p, other, withAlpha(t.skinShadow, 0.45), 1.2);
        break;
    }
    draw::line(p, bridge, withAlpha(t.skinShadow, f.tip == NoseTip::Button ? 0.5 : 0.7), 1.6);
    // how each tip shapes the lower nose: the shade under it (its width, by
    // the nose's, and depth), the wings, the nostrils (size, place across
    // and down, height against width) and the dip of the column between them
    struct TipLook { double under, underY, wing, nr, nx, ny, nh, col; };
    static const TipLook looks[] = { // in the order of NoseTip
        {0.9, 1.6, 1.0, 1.05, 0.42, 0.7, 0.62, 2.4},  // round
        {0.7, 1.6, 0.4, 0.9, 0.42, 0.7, 0.62, 2.9},   // pointed
        {0.9, 1.6, 1.5, 1.05, 0.42, 0.7, 0.62, 2.4},  // bulbous
        {1.05, 1.6, 1.0, 1.4, 0.42, 0.4, 0.8, 2.4},   // upturned: round, open nostrils
        {0.8, 2.6, 0.8, 0.8, 0.4, 1.2, 0.62, 3.6},    // hooked: the tip hangs over small nostrils
        {1.2, 1.7, 2.4, 1.3, 0.52, 0.8, 0.66, 2.2},   // flared: broad wings, wide nostrils
        {0.75, 1.3, 0.6, 0.85, 0.4, 0.5, 0.75, 2.1},  // button: small and round
    };
    const TipLook &k = looks[int(f.tip)];
    fillPath(p, ellipsePath(QPointF(cx + 0.8, y + k.underY), hw * k.under, 1.8), withAlpha(t.skinShadow, 0.55));
    for (int side : {-1, 1}) {
        const double s = side;
        QPainterPath path;
        path.moveTo(cx + s * hw * 0.8, y - 3.2);
        path.cubicTo(cx + s * (hw + k.wing), y - 2.0, cx + s * (hw + k.wing * 0.6), y + 0.9, cx + s * hw * 0.5, y + 0.9);
        draw::line(p, path, withAlpha(t.skinDeep, side > 0 ? 0.75 : 0.55), 0.9);
    }
    for (int side : {-1, 1})
        fillPath(p, ellipsePath(QPointF(cx + side * hw * k.nx, y + k.ny), k.nr * 1.1, k.nr * k.nh),
                 withAlpha(shadowTone(t.skinDeep, 0.7), 0.7));
    QPainterPath col;
    col.moveTo(cx - hw * 0.45, y + 1.4);
    col.quadTo(cx, y + k.col, cx + hw * 0.45, y + 1.4);
    draw::line(p, col, withAlpha(t.skinDeep, 0.35), 0.7);
    // the tip: a ball of light, larger on a bulbous nose, small and high on an upturned one
    switch (f.tip) {
    case NoseTip::Round:
        fillPath(p, ellipsePath(QPointF(cx - 0.9, y - 1.6), 1.6, 1.2), withAlpha(t.skinLight, 0.55));
        break;
    case NoseTip::Pointed:
        fillPath(p, ellipsePath(QPointF(cx - 0.6, y - 1.2), 1.0, 1.3), withAlpha(t.skinLight, 0.6));
        break;
    case NoseTip::Bulbous:
    case NoseTip::Button: {
        // a round ball, shaded on its far side
        const bool bulb = f.tip == NoseTip::Bulbous;
        QPainterPath ball;
        ball.moveTo(cx + (bulb ? 1.5 : 1.2), y - (bulb ? 3.8 : 2.8));
        ball.quadTo(cx + (bulb ? 3.6 : 2.7), y - (bulb ? 1.8 : 1.2), cx + (bulb ? 2.4 : 1.4), y + (bulb ? 0.6 : 0.3));
        draw::line(p, ball, withAlpha(t.skinShadow, 0.7), bulb ? 0.9 : 0.8);
        fillPath(p, ellipsePath(QPointF(cx - (bulb ? 0.9 : 0.6), y - 1.5), bulb ? 2.3 : 1.5, bulb ? 1.8 : 1.5),
                 withAlpha(t.skinLight, bulb ? 0.5 : 0.65));
        break;
    }
    case NoseTip::Upturned:
        fillPath(p, ellipsePath(QPointF(cx - 0.8, y - 2.2), 1.4, 1.1), withAlpha(t.skinLight, 0.6));
        break;
    case NoseTip::Hooked: {
        // the line of the bridge runs on down and curls under the tip
        QPainterPath hook;
        hook.moveTo(cx + hw * 0.62, y - 2.8);
        hook.quadTo(cx + hw * 0.6, y + 1.8, cx - 0.4, y + 2.6);
        draw::line(p, hook, withAlpha(t.skinShadow, 0.75), 1.1);
        fillPath(p, ellipsePath(QPointF(cx - 0.8, y - 0.6), 1.3, 1.6), withAlpha(t.skinLight, 0.55));
        break;
    }
    case NoseTip::Flared:
        fillPath(p, ellipsePath(QPointF(cx - 0.9, y - 1.4), 2.4, 1.3), withAlpha(t.skinLight, 0.5));
        break;
    }
}

// How far the corners of the mouth rise (falling when negative), the one on
// the viewer's left and the one on the right.
struct MouthCorners {
    double left, right;
};

MouthCorners mouthCorners(const Portrait &w)
{
    const Face &f = w.face;
    const double lift = f.smile * 1.7;
    switch (f.mouth) {
    case MouthShape::Wide: return {lift + 0.6, lift + 0.6};
    case MouthShape::Downturned: return {-0.5, -0.5};
    case MouthShape::Crooked: {
        // a lopsided smile, up on the side of the parting
        const double up = std::max(lift, 1.0) + 0.9, level = std::min(lift, 0.6) * 0.3;
        return w.partSide > 0 ? MouthCorners{level, up} : MouthCorners{up, level};
    }
    default: return {lift, lift};
    }
}

void drawMouth(QPainter &p, const Geo &g, const Portrait &w, const Tones &t)
{
    const Face &f = w.face;
    const double cx = g.cx, y = g.mouthY, hw = g.mouthHW;
    double up = (w.woman ? 2.3 : 1.9) * f.upperLip, low = (w.woman ? 3.0 : 2.6) * f.lowerLip;
    // the cupid's bow: where its peaks lie, how far out the lip runs at their
    // height, and how deep the dip between them is
    double bow = 1.8 * hw / 7.0, bowOut = 3.4 * hw / 7.0, dip = 0.5 + 0.35 * f.upperLip;
    switch (f.mouth) {
    case MouthShape::Full: up *= 1.3; low *= 1.4; break;
    case MouthShape::Thin: up *= 0.5; low *= 0.55; dip *= 0.5; break;
    case MouthShape::Bow: up *= 1.2; bow *= 0.8; bowOut *= 0.75; dip += 1.0; break;
    case MouthShape::Wide: low *= 0.85; break;
    case MouthShape::Small: up *= 1.15; low *= 1.3; break;
    case MouthShape::Downturned: low *= 0.9; break;
    case MouthShape::Even:
    case MouthShape::Crooked: break;
    }
    const MouthCorners lift = mouthCorners(w);
    // a smile, not a thin-lipped one, may show the teeth
    const bool teeth = f.teeth && (lift.left + lift.right) / 2 > 0.935 && f.mouth != MouthShape::Thin;
    if (w.age > 70) {
        up *= 0.75;
        low *= 0.85;
    }
    const QPointF L(cx - hw, y - lift.left), R(cx + hw, y - lift.right);
    const double midY = y + (lift.left + lift.right) * 0.25;
    QPainterPath line;
    line.moveTo(L);
    line.cubicTo(QPointF(cx - hw * 0.45, midY + 0.1), QPointF(cx + hw * 0.45, midY + 0.1), R);

    QPainterPath upperLip;
    upperLip.moveTo(L);
    upperLip.cubicTo(QPointF(cx - hw * 0.6, y - up * 0.55), QPointF(cx - bowOut, y - up), QPointF(cx - bow, y - up - 0.1));
    upperLip.quadTo(QPointF(cx, y - up + dip), QPointF(cx + bow, y - up - 0.1));
    upperLip.cubicTo(QPointF(cx + bowOut, y - up), QPointF(cx + hw * 0.6, y - up * 0.55), R);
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
    // the corners of a smile, or of a mouth turned down
    for (int side : {-1, 1}) {
        const QPointF c = side < 0 ? L : R;
        const double rise = side < 0 ? lift.left : lift.right;
        QPainterPath corner;
        if (rise > 0.85) {
            corner.moveTo(c + QPointF(side * 0.4, -0.6));
            corner.quadTo(c + QPointF(side * 1.6, 0.2), c + QPointF(side * 1.1, 1.6));
        } else if (rise < -0.17) {
            corner.moveTo(c + QPointF(-side * 0.2, 0.2));
            corner.quadTo(c + QPointF(side * 1.2, 0.6), c + QPointF(side * 1.5, 2.0));
        } else {
            continue;
        }
        draw::line(p, corner, withAlpha(t.skinDeep, 0.5), 0.6);
    }
    if (f.dimples) {
        for (int side : {-1, 1}) {
            const double rise = side < 0 ? lift.left : lift.right;
            if (rise <= 0.51)
                continue;
            const QPointF c(cx + side * (hw + 3.6), y - rise - 0.5);
            QPainterPath dimple;
            dimple.moveTo(c + QPointF(0, -1.6));
            dimple.quadTo(c + QPointF(side * 0.9, 0), c + QPointF(0, 1.6));
            draw::line(p, dimple, withAlpha(t.skinDeep, 0.45), 0.7);
        }
    }
}

void drawAge(QPainter &p, const Geo &g, const Portrait &w, const Tones &t)
{
    const double age = lineAge(w);
    if (age < 36)
        return;
    const double a = clamp01((age - 36) / 38.0);
    // women's faces are drawn with lighter lines at the same age
    const QColor line = withAlpha(t.skinDeep, (0.1 + 0.56 * a) * (w.woman ? 0.8 : 1.0));
    // folds from the nose to the corners of the mouth
    const MouthCorners corners = mouthCorners(w);
    for (int side : {-1, 1}) {
        const double s = side, lift = side < 0 ? corners.left : corners.right;
        QPainterPath fold;
        fold.moveTo(g.cx + s * (g.noseHW + 1.4), g.noseY - 1.5);
        fold.cubicTo(g.cx + s * (g.noseHW + 4.5), g.noseY + 2, g.cx + s * (g.mouthHW + 3.0), g.mouthY - 2 - lift * 0.5,
                     g.cx + s * (g.mouthHW + 2.2 + a * 1.5), g.mouthY + 1.5 + a * 3 - lift * 0.6);
        draw::line(p, fold, line, 0.8);
    }
    if (age >= 50) {
        // forehead lines
        for (int k = 0; k < (age >= 65 ? 3 : 2); ++k) {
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

// High cheekbones catch the light.
void drawCheekbones(QPainter &p, const Geo &g, const Portrait &w, const Tones &t)
{
    if (w.face.cheekbones <= 0.5)
        return;
    const QPointF at(g.cx - g.spread - 3, g.eyeY + 5.5);
    QRadialGradient light(at, 4.5);
    light.setColorAt(0, withAlpha(t.skinLight, 0.9 * (w.face.cheekbones - 0.5)));
    light.setColorAt(1, withAlpha(t.skinLight, 0.0));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(at, 4.5, 4.5);
}

void drawFreckles(QPainter &p, const Geo &g, const Portrait &w, const Tones &t, Dice &dice)
{
    const int n = int(w.face.freckles * 34);
    if (n == 0)
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(shadowTone(t.skin, 0.72), 0.55));
    for (int i = 0; i < n; ++i) {
        const int side = i % 2 ? 1 : -1;
        const double x = g.cx + side * dice.range(3, 17), y = g.eyeY + dice.range(4, 11) - (std::abs(x - g.cx) < 6 ? 2 : 0);
        p.drawEllipse(QPointF(x, y), 0.55, 0.55);
    }
}

// A mole, a cleft in the chin.
void drawMarks(QPainter &p, const Geo &g, const Portrait &w, const Tones &t)
{
    const Face &f = w.face;
    const double s = w.partSide;
    QPointF at;
    switch (f.mole) {
    case MolePlace::None: break;
    case MolePlace::Cheek: at = QPointF(g.cx + s * (g.spread + 2.5), g.eyeY + 10); break;
    case MolePlace::UpperLip: at = QPointF(g.cx + s * (g.mouthHW * 0.7), g.mouthY - 4.5); break;
    case MolePlace::Chin: at = QPointF(g.cx + s * 3.5, g.chinY - 4.5); break;
    case MolePlace::Jaw: at = QPointF(g.cx + s * (g.hwJ - 4), g.jawY - 1); break;
    case MolePlace::Temple: at = QPointF(g.cx + s * (g.hwT - 5), g.eyeY - 3); break;
    }
    if (f.mole != MolePlace::None)
        fillPath(p, ellipsePath(at, 1.0, 1.0), withAlpha(shadowTone(t.skinDeep, 0.7), 0.9));
    if (f.cleftChin) {
        QPainterPath cleft;
        cleft.moveTo(g.cx - 0.3, g.chinY - 4.5);
        cleft.quadTo(g.cx + 0.4, g.chinY - 2.8, g.cx, g.chinY - 1.2);
        draw::line(p, cleft, withAlpha(t.skinDeep, 0.45), 0.8);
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
// that the hair or a headscarf hides (hiddenEars).
QImage maskOf(const Geo &g, const Portrait &w, const Tones &t, const HairPlan &hair, Dice dice,
              const QPainterPath &hiddenEars)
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
        fillPath(p, hiddenEars, Qt::black);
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

// Where the facial hair and the earrings lie against the head (see
// drawPortrait): the head's outline, the facial hair and the earrings on the
// ears that show, each painted alone the way the portrait paints it.
QImage facialHairAndEarringsOf(const Geo &g, const Portrait &w, const Tones &t, const HairPlan &hairPlan,
                               const std::array<bool, 2> &earShows, Dice dice)
{
    QImage head(PhotoWidth, PhotoHeight, QImage::Format_ARGB32_Premultiplied);
    head.fill(Qt::transparent);
    QImage hair = head, earrings = head;
    {
        QPainter p(&head);
        p.setRenderHint(QPainter::Antialiasing, true);
        fillPath(p, g.head, Qt::black);
    }
    {
        QPainter p(&hair);
        p.setRenderHint(QPainter::Antialiasing, true);
        drawBeard(p, g, w, t, dice);
    }
    {
        QPainter p(&earrings);
        p.setRenderHint(QPainter::Antialiasing, true);
        for (int side : {-1, 1}) {
            if (earShows[side > 0])
                drawEarring(p, g, w, side, hairPlan.cap);
        }
    }
    QImage all(PhotoWidth, PhotoHeight, QImage::Format_RGB32);
    for (int y = 0; y < PhotoHeight; ++y) {
        const QRgb *h = reinterpret_cast<const QRgb *>(head.constScanLine(y));
        const QRgb *b = reinterpret_cast<const QRgb *>(hair.constScanLine(y));
        const QRgb *e = reinterpret_cast<const QRgb *>(earrings.constScanLine(y));
        QRgb *out = reinterpret_cast<QRgb *>(all.scanLine(y));
        for (int x = 0; x < PhotoWidth; ++x)
            out[x] = qRgb(qAlpha(h[x]), qAlpha(b[x]), qAlpha(e[x]));
    }
    return all;
}

} // namespace

Tones tonesFor(const Portrait &w)
{
    Tones t;
    // darker skin takes deeper creases and brighter lights, so that its
    // features read as clearly as on lighter skin
    const double dark = clamp01((170 - w.skin.lightness()) / 100.0);
    t.skin = w.skin;
    t.skinShadow = shadowTone(w.skin, 0.84);
    t.skinDeep = shadowTone(w.skin, 0.62 - 0.2 * dark);
    t.skinLight = shade(w.skin, 1.25 + 0.1 * dark);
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
    else {
        // on darker skin the lips are a deeper, browner rose than the skin
        t.lips = mix(shadowTone(w.skin, 0.86 - 0.14 * dark), mix(QColor(196, 96, 96), QColor(140, 62, 74), dark),
                     w.woman ? 0.42 : 0.24 + 0.1 * dark);
    }
    t.lipLine = shadowTone(mix(w.skin, QColor(90, 30, 30), 0.55), 0.7);
    t.ink = mix(QColor(38, 28, 26), w.skin, 0.12);
    return t;
}

Geo geometryFor(const Portrait &w)
{
    Geo g;
    const Face &f = w.face;
    // half widths at the temples, cheeks, jaw and chin; how far the jaw's
    // corner lies above the chin, the chin's depth and how far below the
    // eyes the cheeks are widest
    struct ShapeRow { double hwT, hwC, hwJ, jawUp, hwChin, chinAdd, cheekY; };
    static const ShapeRow shapes[] = {
        {22.0, 24.0, 19.0, 13.0, 8.0, 0.0, 9.0},   // oval
        {23.0, 25.5, 21.5, 12.0, 10.5, -3.0, 9.0}, // round
        {23.0, 24.5, 22.0, 10.0, 11.0, -1.0, 9.5}, // square
        {21.0, 22.5, 18.5, 14.0, 8.5, 4.0, 9.0},   // long
        {23.5, 24.2, 17.5, 13.0, 6.5, 0.0, 7.0},   // heart
        {20.5, 24.6, 18.5, 13.0, 7.5, 1.0, 5.5},   // diamond
    };
    const ShapeRow &s = shapes[int(f.shape)];
    // a heavier build fills the cheeks and softens the jaw
    const double full = std::clamp(f.fullness + w.build * 0.5, -1.0, 1.3);
    const double fw = f.width * (w.woman ? 0.96 : 1.0);
    g.hwT = s.hwT * fw;
    g.hwC = (s.hwC + full * 0.9) * fw;
    g.hwJ = (s.hwJ + f.jaw * 2.0 + full * 1.0 + (w.woman ? (f.shape == FaceShape::Square ? -2.0 : -0.8) : 0.8)) * fw;
    // (a broad jaw goes with a broader chin)
    g.hwChin = (s.hwChin + f.chin * 1.6 + f.jaw * 1.0 + (w.woman ? -0.8 : 0.6)) * fw;
    // the jaw never juts out beyond the cheeks, nor the chin beyond the jaw
    g.hwJ = std::min(g.hwJ, g.hwC - 1.5);
    g.hwChin = std::clamp(g.hwChin, g.hwJ - 11.0, g.hwJ - 5.0);
    g.chinY = std::max(93.0, 96 + s.chinAdd + f.length + (w.woman ? -0.8 : 0));
    g.jawY = g.chinY - s.jawUp + std::max(0.0, f.jaw) * 1.0;
    g.top = 27;
    g.eyeY = 60.5 + (g.chinY - 97) * 0.25 + f.forehead * 1.6;
    g.skullCy = g.eyeY - 1;
    g.skullRx = g.hwT + 0.4;
    g.skullRy = g.skullCy - g.top;

    g.neckHW = (w.woman ? 10.2 : 12.6) * (1.0 + 0.1 * w.build);
    g.shoulderY = g.chinY + (w.woman ? 16.5 : 15.5);
    g.shoulderHW = (w.woman ? 49 : 57) + 3.5 * w.build;

    g.eyeW = 10.2 * f.eyeSize;
    g.eyeH = 4.7 * f.eyeSize;
    switch (f.eyes) {
    case EyeShape::Round: g.eyeH *= 1.15; g.eyeW *= 0.95; break;
    case EyeShape::Narrow: g.eyeH *= 0.76; g.eyeW *= 1.05; break;
    case EyeShape::Hooded: g.eyeH *= 0.88; break;
    case EyeShape::Monolid: g.eyeH *= 0.78; g.eyeW *= 1.04; break;
    case EyeShape::DeepSet: g.eyeH *= 0.92; break;
    case EyeShape::Almond: break;
    }
    g.tilt = f.eyeTilt;
    g.spread = 11.3 * fw + f.eyeSpacing;
    g.browY = g.eyeY - 7.6 - f.browHeight + (f.eyes == EyeShape::DeepSet ? 0.8 : 0);
    // by tip, in the order of NoseTip: an upturned or button nose is a little
    // shorter, a hooked one longer; flared wings widen the nose, a button
    // narrows it
    const double tipDown[] = {0, 0, 0, -0.6, 0.8, 0, -1.2}, tipWide[] = {1, 1, 1, 1, 1, 1.12, 0.88};
    g.noseY = g.eyeY + 14.0 + f.noseLength + (g.chinY - 97) * 0.3 + tipDown[int(f.tip)];
    g.noseHW = (w.woman ? 4.4 : 4.8) * f.noseWidth * tipWide[int(f.tip)];
    g.mouthY = g.noseY + std::max(7.0, (g.chinY - g.noseY) * 0.36);
    // by mouth, in the order of MouthShape
    const double mouthWide[] = {1, 1, 1.04, 0.92, 1.2, 0.8, 1, 1};
    g.mouthHW = (w.woman ? 6.9 : 7.2) * f.mouthWidth * mouthWide[int(f.mouth)];
    g.earTop = g.eyeY - 5 - (f.earSize - 1) * 5;
    g.earBottom = g.noseY + 1 + (f.earSize - 1) * 6;
    g.earOut = 4.6 * f.earOut * (0.6 + 0.4 * f.earSize);

    // the widest point of the cheeks rises with the cheekbones
    const double cb = f.cheekbones;
    g.hwEar = g.hwC + cb * 0.6;
    const double chinCorner = f.chin > 0 ? 1.6 + f.chin * 0.6 : 1.6 - f.chin * 1.8;
    QList<QPointF> right;
    right << QPointF(g.cx, g.top) << g.skull(32, 0) << g.skull(62, 0) << g.skull(88, 0)
          << QPointF(g.cx + g.hwC + cb * 0.6, g.eyeY + s.cheekY - cb * 1.5 + std::max(0.0, full) * 1.2)
          << QPointF(g.cx + g.hwJ, g.jawY) << QPointF(g.cx + g.hwChin, g.chinY - chinCorner);
    if (f.chin > 0.3)
        right << QPointF(g.cx + g.hwChin * 0.5, g.chinY - 0.2);
    right << QPointF(g.cx, g.chinY);
    g.head = smoothCurve(mirrored(g.cx, right), true);
    return g;
}

} // namespace art::faces::parts

namespace art::faces {

using namespace parts;

void drawPortrait(QPainter &p, const Portrait &w, QImage *faceMask, QImage *facialHairAndEarrings)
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
    {
        // the head's shadow on the neck, fading downwards, so that under a
        // broad chin it does not end in a hard band across the neck
        QLinearGradient fall(0, g.chinY + 1.5, 0, g.chinY + 5.5);
        fall.setColorAt(0, withAlpha(t.skinShadow, 0.75));
        fall.setColorAt(1, withAlpha(t.skinShadow, 0.0));
        p.setPen(Qt::NoPen);
        p.setBrush(fall);
        p.drawPath(g.head.translated(1.5, 5.0).intersected(neck));
    }
    fillPath(p, shadowSide(neck, 3.5, 0).intersected(neck), withAlpha(t.skinShadow, 0.5));
    if (!w.woman)
        draw::line(p, QPointF(g.cx - 0.5, g.chinY + 8), QPointF(g.cx, g.chinY + 10.5), withAlpha(t.skinDeep, 0.3), 1.0);
    if (std::max(w.face.fullness, w.build) > 0.55 && w.age > 30) {
        // the soft fold of a full chin, a curve within the neck: under a
        // broad chin one as wide as the chin would cross the neck as a band
        const double hw = std::min(g.hwChin + 1, g.neckHW * 0.75);
        QPainterPath fold;
        fold.moveTo(g.cx - hw, g.chinY + 2);
        fold.quadTo(g.cx, g.chinY + 5.5, g.cx + hw, g.chinY + 2);
        draw::line(p, fold, withAlpha(t.skinDeep, 0.35), 0.8);
    }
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
    std::array<bool, 2> earShows{}; // left, right
    QPainterPath hiddenEars;
    for (int side : {-1, 1}) {
        earShows[side > 0] = !covered && (!hair.hidesEars || side == hair.earFree);
        if (!earShows[side > 0]) {
            hiddenEars.addPath(earShape(g, side));
            continue;
        }
        drawEar(p, g, t, side);
        drawEarring(p, g, w, side, hair.cap);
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
    
    drawCheekbones(p, g, w, t);
    
    drawFreckles(p, g, w, t, dice);
    
    drawAge(p, g, w, t);
    for (int side : {-1, 1}) {
        drawEye(p, g, w, t, side);
        drawBrow(p, g, w, t, side);
    }
    
    drawNose(p, g, w, t);
    
    drawMouth(p, g, w, t);
    
    drawMarks(p, g, w, t);
    Dice frontDice = dice;
    
    drawFront(p, g, w, t, hair, dice);
    if (faceMask)
        *faceMask = maskOf(g, w, t, hair, frontDice, hiddenEars);
    if (facialHairAndEarrings)
        *facialHairAndEarrings = facialHairAndEarringsOf(g, w, t, hair, earShows, frontDice);
    p.restore();
}

} // namespace art::faces
