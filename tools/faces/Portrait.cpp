// The portrait painter. A portrait is built in layers from the back: the
// background, hair that hangs behind the head, neck and clothes, ears, head,
// the features, facial hair, the hair over the head, glasses, hat. Every part
// is a flat shape with one shaded side away from the light (upper left), so
// the 110 people of the sheet look as if photographed in the same studio.
//
// Coordinates are pixels of the 120 x 140 photo; the head's axis is x = 60.

#include "tools/faces/Portrait.h"
#include "tools/faces/FaceDraw.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace art::faces {

namespace {

constexpr double Cx = PhotoWidth / 2.0;
constexpr double Deg = M_PI / 180.0;

// Where the parts of one person's head and body lie.
struct Geo {
    double cx = Cx;
    double top = 27;   // crown of the skull
    double eyeY = 61;  // eye line
    double chinY = 97; // bottom of the chin
    double hwT = 22, hwC = 24, hwJ = 19, jawY = 84, hwChin = 8; // half widths: temple, cheek, jaw, chin
    double skullCy = 60, skullRx = 22, skullRy = 33;
    double neckHW = 12, shoulderY = 113, shoulderHW = 56;
    double spread = 11.5, eyeW = 10.4, eyeH = 4.8, tilt = 0;
    double browY = 53;
    double noseY = 75, noseHW = 4.8;
    double mouthY = 83, mouthHW = 7.2;
    double earTop = 56, earBottom = 75, earOut = 4.5;
    QPainterPath head;

    QPointF skull(double angleDeg, double v) const
    {
        const double a = angleDeg * Deg;
        return {cx + std::sin(a) * (skullRx + v), skullCy - std::cos(a) * (skullRy + v)};
    }
};

// Colours derived from the description.
struct Tones {
    QColor skin, skinShadow, skinDeep, skinLight, blush;
    QColor hair, hairShadow, hairLight;
    QColor brow, lips, lipLine, ink;
};

double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }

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

// --- Hair -------------------------------------------------------------------------------

enum class Texture { Straight, Wavy, Curly, Coily, Spiky, Sleek, Fuzz, Swept };

struct HairPlan {
    QPainterPath back;        // behind neck and body
    QPainterPath cap;         // over the head (and over the shoulders for long hair)
    QList<QPainterPath> buns; // drawn with the back layer, behind the cap
    QList<QPainterPath> braids; // the lobes of plaits over the shoulders, top down, drawn after the cap
    QList<QPointF> braidEnds;   // where each plait is tied
    QPainterPath shaved;        // clipped sides, drawn as a shadow of roots
    QPointF parting;          // where the strands start
    Texture texture = Texture::Straight;
    bool hidesEars = false;
    bool horseshoe = false;
    double alpha = 1.0;
};

// Where the side of the hairline runs down past the temples.
enum class Sides { Short, Sideburns, Framing, None };

// The region outside a hairline: everything above the curve through the
// points, which run from the lower left round the forehead to the lower right.
QPainterPath outsideHairline(const QList<QPointF> &pts)
{
    QPainterPath curve = smoothCurve(pts, false, 0.9);
    curve.lineTo(pts.last().x() + 90, pts.last().y());
    curve.lineTo(pts.last().x() + 90, -40);
    curve.lineTo(pts.first().x() - 90, -40);
    curve.lineTo(pts.first().x() - 90, pts.first().y());
    curve.closeSubpath();
    return curve;
}

// Points of the hairline's left side (bottom up), for the given kind of sides;
// the right side is the mirror image, reversed.
QList<QPointF> hairlineSide(const Geo &g, Sides sides, int side, double inset = 0)
{
    const double s = side;
    QList<QPointF> pts;
    auto P = [&](double dx, double y) { pts << QPointF(g.cx + s * dx, y); };
    switch (sides) {
    case Sides::Short:
        P(g.hwT + 6, g.eyeY - 2);
        P(g.hwT + 0.5, g.eyeY - 4);
        P(g.hwT - 1.5, g.eyeY - 13);
        break;
    case Sides::Sideburns:
        P(g.hwT + 6, g.eyeY + 8);
        P(g.hwT - 0.5, g.eyeY + 8);
        P(g.hwT - 2.2, g.eyeY - 2);
        P(g.hwT - 1.8, g.eyeY - 12);
        break;
    case Sides::Framing:
        P(g.neckHW - 0.5 - inset, 150);
        P(g.neckHW - 0.5 - inset, g.chinY + 5);
        P(g.hwJ + 0.5 - inset, g.jawY);
        P(g.hwC - 1.6 - inset, g.eyeY + 7);
        P(g.hwT - 2.0 - inset * 0.5, g.eyeY - 6);
        break;
    case Sides::None:
        break;
    }
    if (side > 0)
        std::reverse(pts.begin(), pts.end());
    return pts;
}

// The outline of the hair mass: volume v over the crown, sv at the sides,
// down to bottom (at the sides) and flaring by flare at the bottom.
QPainterPath hairMass(const Geo &g, double v, double sv, double bottom, double flare = 0, double lift = 0)
{
    QList<QPointF> r;
    r << QPointF(g.cx, g.top - v - lift);
    for (double a : {26.0, 52.0, 74.0})
        r << g.skull(a, v + (sv - v) * a / 90.0);
    r << g.skull(92, sv);
    if (bottom > g.skullCy + 8) {
        const double side = std::max(g.hwC, g.skullRx);
        if (bottom > g.jawY + 4) {
            r << QPointF(g.cx + side + sv + flare * 0.2, std::min(g.jawY, bottom - 6));
            r << QPointF(g.cx + side + sv + flare * 0.8, (std::min(g.jawY, bottom) + bottom) / 2 + 2);
        } else {
            r << QPointF(g.cx + side + sv * 0.9, (g.skullCy + bottom) / 2 + 2);
        }
        r << QPointF(g.cx + side + sv + flare - 1.5, bottom);
        r << QPointF(g.cx + side + sv + flare - 7, bottom + 0.8);
        r << QPointF(g.cx + g.neckHW * 0.6, bottom - 1);
        r << QPointF(g.cx, bottom - 1);
    } else {
        r << QPointF(g.cx + g.skullRx + sv - 1.5, bottom);
        r << QPointF(g.cx, bottom);
    }
    return smoothCurve(mirrored(g.cx, r), true, 0.95);
}

// Replaces a closed outline by a scalloped one: bumps of roughly the given
// size bulging outwards, as curls do.
QPainterPath scalloped(const QPainterPath &outline, double bump, double depth, double phase = 0)
{
    const double len = outline.length();
    const int n = std::max(6, int(len / bump));
    QPainterPath out;
    QPointF first;
    const QPointF centre = outline.boundingRect().center();
    for (int i = 0; i <= n; ++i) {
        const double t = std::fmod((i + phase) / n, 1.0);
        const QPointF pt = outline.pointAtPercent(t);
        if (i == 0) {
            out.moveTo(pt);
            first = pt;
            continue;
        }
        const double tm = std::fmod((i - 0.5 + phase) / n, 1.0);
        const QPointF mid = outline.pointAtPercent(tm);
        QPointF dir = mid - centre;
        const double l = std::hypot(dir.x(), dir.y());
        dir /= (l > 0 ? l : 1);
        out.quadTo(mid + dir * depth * 2.0, i == n ? first : pt);
    }
    out.closeSubpath();
    return out;
}

// Displaces a closed outline along its normal by a gentle wave.
QPainterPath waved(const QPainterPath &outline, double amplitude, double wavelength, double fromY = -1e9)
{
    const double len = outline.length();
    const int n = std::max(24, int(len / 2.5));
    QList<QPointF> pts;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / n;
        const QPointF pt = outline.pointAtPercent(t);
        const QPointF a = outline.pointAtPercent(std::fmod(t + 0.002, 1.0));
        const QPointF b = outline.pointAtPercent(std::max(0.0, t - 0.002));
        QPointF tan = a - b;
        const double l = std::hypot(tan.x(), tan.y());
        if (l <= 0) {
            pts << pt;
            continue;
        }
        const QPointF normal(tan.y() / l, -tan.x() / l);
        const double weight = clamp01((pt.y() - fromY) / 12.0);
        pts << pt + normal * amplitude * weight * std::sin(2 * M_PI * t * len / wavelength);
    }
    return smoothCurve(pts, true);
}

// The hairline across the forehead, from the left temple to the right one.
enum class Front { Plain, SidePart, CentrePart, Fringe, SweptFringe, Receding, Smooth, Spikes, Widow };

QList<QPointF> hairlineFront(const Geo &g, Front f, int part)
{
    QList<QPointF> pts;
    const double cx = g.cx, t = g.top;
    auto P = [&](double dx, double y) { pts << QPointF(cx + dx, y); };
    switch (f) {
    case Front::Plain:
        P(-12, t + 12.5); P(0, t + 11.5); P(12, t + 12.5);
        break;
    case Front::Widow:
        P(-12, t + 11); P(-4, t + 12.5); P(0, t + 14.5); P(4, t + 12.5); P(12, t + 11);
        break;
    case Front::Smooth:
        P(-13, t + 11); P(0, t + 9.5); P(13, t + 11);
        break;
    case Front::SidePart: {
        // combed over from the parting: low on the far side, a notch at the parting
        const double s = part;
        QList<QPointF> q;
        q << QPointF(cx - s * 13, t + 14.5) << QPointF(cx - s * 3, t + 13.5) << QPointF(cx + s * 6, t + 11)
          << QPointF(cx + s * 9.5, t + 7.5) << QPointF(cx + s * 13, t + 11.5);
        if (s < 0)
            std::reverse(q.begin(), q.end());
        pts = q;
        break;
    }
    case Front::CentrePart:
        P(-13, t + 17); P(-6, t + 10); P(-1, t + 6); P(1, t + 6); P(6, t + 10); P(13, t + 17);
        break;
    case Front::Fringe: {
        const double y = g.browY - 3.5;
        P(-g.hwT + 1.5, y + 2);
        for (int i = -3; i <= 3; ++i)
            P(i * 5.2 + 2.6 * (i % 2 == 0 ? 0.0 : 0.2), y + (i % 2 == 0 ? 0.6 : -0.4));
        P(g.hwT - 1.5, y + 2);
        break;
    }
    case Front::SweptFringe: {
        const double s = part;
        QList<QPointF> q;
        q << QPointF(cx - s * 14, t + 12) << QPointF(cx - s * 5, t + 15) << QPointF(cx + s * 4, g.browY - 6)
          << QPointF(cx + s * 12, g.browY - 1.5) << QPointF(cx + s * (g.hwT - 1.5), g.browY + 2);
        if (s < 0)
            std::reverse(q.begin(), q.end());
        pts = q;
        break;
    }
    case Front::Receding:
        P(-14, t + 7.5); P(-8, t + 13.5); P(0, t + 15); P(8, t + 13.5); P(14, t + 7.5);
        break;
    case Front::Spikes:
        P(-13, t + 12);
        for (int i = -2; i <= 2; ++i) {
            P(i * 5.5 - 2.2, t + 10.5);
            P(i * 5.5 + 0.4, t + 14.5);
        }
        P(13, t + 12);
        break;
    }
    return pts;
}

QList<QPointF> fullHairline(const Geo &g, Sides sides, Front front, int part, double inset = 0)
{
    QList<QPointF> pts = hairlineSide(g, sides, -1, inset);
    pts << hairlineFront(g, front, part);
    pts << hairlineSide(g, sides, 1, inset);
    return pts;
}

// A plait from a to b: lobes leaning left and right by turns, narrowing
// towards the tie.
QList<QPainterPath> braid(const QPointF &a, const QPointF &b, double width)
{
    QList<QPainterPath> lobes;
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    const double angle = std::atan2(d.x(), d.y()) / Deg;
    const int n = std::max(3, int(len / (width * 0.7)));
    const double seg = len / n;
    for (int i = 0; i < n; ++i) {
        const double t = (i + 0.5) / n;
        const QPointF c = a + d * t;
        const double wdt = width * (1.0 - 0.3 * t);
        const int lean = i % 2 ? 1 : -1;
        QPainterPath lobe;
        lobe.addEllipse(QPointF(0, 0), wdt * 0.42, seg * 0.85);
        QTransform tr;
        tr.translate(c.x() + lean * wdt * 0.18, c.y());
        tr.rotate(-angle + lean * 28);
        lobes << tr.map(lobe);
    }
    return lobes;
}

// Replaces the upper part of a closed outline (above maxY) by pointed locks.
QPainterPath spiked(const QPainterPath &outline, int count, double height, double maxY, double lean)
{
    const QPointF centre = outline.boundingRect().center() + QPointF(0, 8);
    const int n = count * 2 * 3;
    QPainterPath out;
    for (int i = 0; i < n; ++i) {
        const QPointF pt = outline.pointAtPercent(double(i) / n);
        QPointF q = pt;
        if (pt.y() < maxY && i % 2 == 1) {
            QPointF dir = pt - centre;
            const double l = std::hypot(dir.x(), dir.y());
            dir /= (l > 0 ? l : 1);
            q = pt + dir * height * (0.7 + 0.3 * std::sin(i * 1.7)) + QPointF(lean, 0);
        }
        if (i == 0)
            out.moveTo(q);
        else
            out.lineTo(q);
    }
    out.closeSubpath();
    return out;
}

HairPlan planHair(const Geo &g, const Portrait &w)
{
    HairPlan h;
    const int s = w.partSide >= 0 ? 1 : -1;
    h.parting = QPointF(g.cx + s * 9, g.top - 2);
    auto capOf = [&](const QPainterPath &mass, Sides sides, Front front, double inset = 0) {
        return mass.intersected(outsideHairline(fullHairline(g, sides, front, s, inset)));
    };
    const double longEnd = g.shoulderY + 20;
    switch (w.hairStyle) {
    case HairStyle::Bald:
        break;
    case HairStyle::Horseshoe: {
        QPainterPath mass = hairMass(g, 2.5, 3.2, g.eyeY + 1);
        QPainterPath band;
        band.addRect(QRectF(0, g.eyeY - 17, PhotoWidth, 40));
        h.cap = capOf(mass, Sides::Short, Front::Plain).intersected(band);
        h.horseshoe = true;
        h.texture = Texture::Fuzz;
        break;
    }
    case HairStyle::Buzz:
        h.cap = capOf(hairMass(g, 1.2, 1.0, g.eyeY - 1), Sides::Sideburns, Front::Plain);
        h.texture = Texture::Fuzz;
        h.alpha = 0.72;
        break;
    case HairStyle::Crop:
        h.cap = capOf(hairMass(g, 4.5, 2.6, g.eyeY - 1), Sides::Sideburns, Front::Plain);
        h.texture = Texture::Straight;
        break;
    case HairStyle::SidePart:
        h.cap = capOf(hairMass(g, 5.5, 3.0, g.eyeY - 1, 0, 1.5), Sides::Sideburns, Front::SidePart);
        h.texture = Texture::Straight;
        break;
    case HairStyle::Quiff: {
        // short sides and a full front rolled up and over to one side
        QPainterPath mass = hairMass(g, 5.0, 2.0, g.eyeY - 1);
        QPainterPath roll = smoothCurve({QPointF(g.cx - 19, g.top + 9), QPointF(g.cx - 15, g.top - 4),
                                         QPointF(g.cx - 2, g.top - 9), QPointF(g.cx + 12, g.top - 8),
                                         QPointF(g.cx + 19, g.top + 2), QPointF(g.cx + 17, g.top + 11),
                                         QPointF(g.cx, g.top + 10)},
                                        true);
        if (s < 0)
            roll = mirroredPath(roll, g.cx);
        h.cap = capOf(mass.united(roll), Sides::Sideburns, Front::Smooth);
        h.parting = QPointF(g.cx - s * 2, g.top + 12);
        h.texture = Texture::Sleek;
        break;
    }
    case HairStyle::SlickBack:
        h.cap = capOf(hairMass(g, 3.5, 2.4, g.eyeY - 1), Sides::Sideburns, Front::Widow);
        h.parting = QPointF(g.cx, g.top + 14);
        h.texture = Texture::Sleek;
        break;
    case HairStyle::Receding:
        h.cap = capOf(hairMass(g, 2.8, 2.6, g.eyeY - 1), Sides::Sideburns, Front::Receding);
        h.texture = Texture::Straight;
        break;
    case HairStyle::CurlyTop:
        h.cap = capOf(scalloped(hairMass(g, 7.0, 3.2, g.eyeY - 2), 5.5, 1.3), Sides::Sideburns, Front::Plain);
        h.texture = Texture::Curly;
        break;
    case HairStyle::Afro:
        h.cap = capOf(scalloped(hairMass(g, 15.0, 12.0, g.eyeY + 6), 7.0, 1.4), Sides::Sideburns, Front::Plain);
        h.texture = Texture::Coily;
        h.hidesEars = false;
        break;
    case HairStyle::Spiky: {
        QPainterPath base = hairMass(g, 5.0, 2.5, g.eyeY - 1);
        h.cap = capOf(spiked(base, 8, 4.5, g.skullCy - 10, 1.2 * s), Sides::Sideburns, Front::Spikes);
        h.texture = Texture::Spiky;
        break;
    }
    case HairStyle::Wavy: {
        QPainterPath mass = waved(hairMass(g, 6.0, 5.0, g.earBottom - 2, 1.5), 1.0, 9, g.eyeY - 10);
        h.cap = capOf(mass, Sides::Framing, Front::SidePart);
        h.texture = Texture::Wavy;
        h.hidesEars = true;
        break;
    }
    case HairStyle::Shoulder: {
        QPainterPath mass = hairMass(g, 4.5, 5.5, g.shoulderY + 6, 4);
        h.cap = capOf(mass, Sides::Framing, Front::CentrePart);
        h.back = mass;
        h.parting = QPointF(g.cx, g.top - 3);
        h.texture = Texture::Straight;
        h.hidesEars = true;
        break;
    }
    case HairStyle::ManBun: {
        h.cap = capOf(hairMass(g, 2.2, 1.8, g.eyeY - 1), Sides::Sideburns, Front::Smooth);
        h.buns << ellipsePath(QPointF(g.cx + 1, g.top - 7), 8.5, 7.0);
        h.parting = QPointF(g.cx, g.top + 14);
        h.texture = Texture::Sleek;
        break;
    }
    case HairStyle::Fringe:
        h.cap = capOf(hairMass(g, 4.0, 2.8, g.eyeY - 1), Sides::Sideburns, Front::Fringe);
        h.parting = QPointF(g.cx, g.top - 2);
        h.texture = Texture::Straight;
        break;
    case HairStyle::Flattop: {
        // high and flat on top, tapering into short sides
        QPainterPath mass = hairMass(g, 11.0, 1.6, g.eyeY - 1);
        QPainterPath flat = rectPath(QRectF(0, g.top - 6, PhotoWidth, 60));
        h.cap = capOf(mass.intersected(flat), Sides::Sideburns, Front::Plain);
        h.texture = Texture::Fuzz;
        break;
    }
    case HairStyle::Pixie: {
        QPainterPath mass = hairMass(g, 5.5, 3.0, g.eyeY + 2);
        h.cap = capOf(mass, Sides::Sideburns, Front::SweptFringe);
        h.parting = QPointF(g.cx - s * 8, g.top - 2);
        h.texture = Texture::Straight;
        break;
    }
    case HairStyle::Bob:
    case HairStyle::BobFringe: {
        QPainterPath mass = hairMass(g, 6.0, 6.5, g.jawY + 4, 2.5);
        h.back = mass;
        h.cap = capOf(mass, Sides::Framing,
                      w.hairStyle == HairStyle::Bob ? Front::SidePart : Front::Fringe, 1.0);
        h.texture = Texture::Straight;
        h.hidesEars = true;
        break;
    }
    case HairStyle::LongStraight:
    case HairStyle::LongFringe: {
        QPainterPath mass = hairMass(g, 5.0, 5.0, longEnd, 6);
        h.back = mass;
        h.cap = capOf(mass, Sides::Framing,
                      w.hairStyle == HairStyle::LongFringe ? Front::Fringe : Front::CentrePart, 0.5);
        h.parting = QPointF(g.cx + (w.hairStyle == HairStyle::LongFringe ? 0 : 0), g.top - 3);
        h.texture = Texture::Straight;
        h.hidesEars = true;
        break;
    }
    case HairStyle::LongWavy:
    case HairStyle::CurlyLong: {
        const bool curly = w.hairStyle == HairStyle::CurlyLong;
        QPainterPath mass = hairMass(g, curly ? 8 : 6, curly ? 9 : 7, longEnd - 2, curly ? 10 : 8);
        mass = curly ? scalloped(mass, 6.5, 1.4) : waved(mass, 1.8, 13, g.eyeY);
        h.back = mass;
        h.cap = capOf(mass, Sides::Framing, curly ? Front::CentrePart : Front::SidePart, 0.5);
        h.texture = curly ? Texture::Curly : Texture::Wavy;
        h.hidesEars = true;
        break;
    }
    case HairStyle::MidLength: {
        QPainterPath mass = hairMass(g, 5.5, 6.0, g.shoulderY + 1, 9);
        h.back = mass;
        h.cap = capOf(mass, Sides::Framing, Front::SidePart, 0.5);
        h.texture = Texture::Straight;
        h.hidesEars = true;
        break;
    }
    case HairStyle::Ponytail: {
        h.cap = capOf(hairMass(g, 3.5, 2.8, g.eyeY), Sides::Short, Front::CentrePart);
        QPainterPath tail = smoothCurve({QPointF(g.cx + s * 10, g.top + 2), QPointF(g.cx + s * 26, g.top + 4),
                                         QPointF(g.cx + s * 33, g.eyeY + 6), QPointF(g.cx + s * 31, g.chinY + 12),
                                         QPointF(g.cx + s * 25, g.shoulderY + 2), QPointF(g.cx + s * 24, g.chinY),
                                         QPointF(g.cx + s * 22, g.eyeY), QPointF(g.cx + s * 12, g.top + 12)},
                                        true);
        h.buns << tail;
        h.parting = QPointF(g.cx, g.top - 1);
        h.texture = Texture::Sleek;
        break;
    }
    case HairStyle::TopBun: {
        h.cap = capOf(hairMass(g, 3.0, 3.0, g.eyeY), Sides::Short, Front::Smooth);
        h.buns << ellipsePath(QPointF(g.cx, g.top - 8), 11, 9);
        h.parting = QPointF(g.cx, g.top - 2);
        h.texture = Texture::Sleek;
        break;
    }
    case HairStyle::TwoBraids:
    case HairStyle::SideBraid: {
        h.cap = capOf(hairMass(g, 3.5, 4.5, g.earBottom + 2), Sides::Framing, Front::CentrePart, 0.5);
        h.back = hairMass(g, 3.5, 4.5, g.chinY);
        const double by = g.earBottom + 2;
        if (w.hairStyle == HairStyle::TwoBraids) {
            for (int side : {-1, 1}) {
                const QPointF end(g.cx + side * (g.hwC + 4), PhotoHeight - 8);
                h.braids << braid(QPointF(g.cx + side * (g.hwC + 2.5), by - 3), end, 8.5);
                h.braidEnds << end;
            }
        } else {
            const QPointF end(g.cx + s * (g.neckHW + 12), PhotoHeight - 6);
            h.braids << braid(QPointF(g.cx + s * (g.hwC + 2), g.jawY - 2), end, 10.0);
            h.braidEnds << end;
        }
        h.parting = QPointF(g.cx, g.top - 2);
        h.texture = Texture::Sleek;
        h.hidesEars = true;
        break;
    }
    case HairStyle::BigCurls: {
        QPainterPath mass = scalloped(hairMass(g, 16, 17, g.chinY + 4, 6), 7.5, 1.6);
        h.back = mass;
        h.cap = capOf(mass, Sides::Framing, Front::CentrePart, 1.0);
        h.texture = Texture::Coily;
        h.hidesEars = true;
        break;
    }
    case HairStyle::ShortCurls:
        h.cap = capOf(scalloped(hairMass(g, 7, 6.0, g.earBottom - 4, 2), 5.0, 1.3), Sides::Framing, Front::Plain, 1);
        h.texture = Texture::Curly;
        h.hidesEars = false;
        break;
    case HairStyle::Undercut: {
        // clipped sides; a long top combed from a side parting over to the other side
        h.shaved = capOf(hairMass(g, 1.0, 0.8, g.eyeY - 1), Sides::Sideburns, Front::Plain);
        QPainterPath flop = smoothCurve({QPointF(g.cx - s * 13, g.top + 4), QPointF(g.cx - s * 8, g.top - 5),
                                         QPointF(g.cx + s * 6, g.top - 7.5), QPointF(g.cx + s * 19, g.top - 2),
                                         QPointF(g.cx + s * 25, g.top + 13), QPointF(g.cx + s * 24, g.browY + 3),
                                         QPointF(g.cx + s * 17, g.top + 19), QPointF(g.cx + s * 4, g.top + 12),
                                         QPointF(g.cx - s * 9, g.top + 11)},
                                        true);
        h.cap = flop;
        h.parting = QPointF(g.cx - s * 11, g.top + 6);
        h.texture = Texture::Swept;
        break;
    }
    case HairStyle::AfroPuffs: {
        h.cap = capOf(hairMass(g, 3.0, 2.5, g.eyeY), Sides::Short, Front::CentrePart);
        for (int side : {-1, 1})
            h.buns << scalloped(ellipsePath(QPointF(g.cx + side * 19, g.top - 2), 12, 11), 6, 1.3);
        h.texture = Texture::Coily;
        break;
    }
    }
    return h;
}

// Strands, curls and gloss over a hair shape, clipped to it.
void textureHair(QPainter &p, const QPainterPath &shape, const Geo &g, const HairPlan &h, const Tones &t, Dice &dice)
{
    if (shape.isEmpty())
        return;
    p.save();
    p.setClipPath(shape, Qt::IntersectClip);
    const QRectF box = shape.boundingRect();
    switch (h.texture) {
    case Texture::Straight:
    case Texture::Sleek:
    case Texture::Wavy: {
        // strands from the parting outwards and down
        const int n = h.texture == Texture::Sleek ? 9 : 13;
        for (int i = 0; i < n; ++i) {
            const double a = -100 + 200.0 * (i + 0.5) / n + dice.range(-5, 5);
            const QPointF end = g.skull(a, 4) + QPointF(0, std::abs(a) > 70 ? 30 : 8);
            QPainterPath strand;
            strand.moveTo(h.parting + QPointF(dice.range(-2, 2), 0));
            const QPointF mid = g.skull(a * 0.75, 6);
            if (h.texture == Texture::Wavy)
                strand.cubicTo(mid + QPointF(2, 0), mid + QPointF(-2, 10), end);
            else
                strand.quadTo(mid, end);
            strokePath(p, strand, withAlpha(t.hairShadow, 0.45), dice.range(0.6, 0.9));
        }
        // long strands down the locks
        if (box.bottom() > g.chinY) {
            for (int side : {-1, 1}) {
                for (int k = 0; k < 4; ++k) {
                    const double x = g.cx + side * (g.hwC + 1 + k * 2.6);
                    QPainterPath strand;
                    strand.moveTo(x - side * 2, g.eyeY - 4);
                    if (h.texture == Texture::Wavy)
                        strand.cubicTo(x + side * 3, g.chinY - 8, x - side * 3, g.chinY + 8, x + side * (2 + k), box.bottom());
                    else
                        strand.cubicTo(x + side * 1, g.chinY - 4, x + side * 1.5, g.chinY + 10, x + side * (1 + k * 0.8),
                                       box.bottom());
                    strokePath(p, strand, withAlpha(t.hairShadow, 0.4), 0.7);
                }
            }
        }
        // gloss: a light band over the crown on the lit side
        QPainterPath gloss;
        gloss.moveTo(g.skull(-62, 2.5));
        gloss.cubicTo(g.skull(-45, 4.0), g.skull(-25, 4.0), g.skull(-8, 3.0));
        strokePath(p, gloss, withAlpha(t.hairLight, h.texture == Texture::Sleek ? 0.55 : 0.38),
                   h.texture == Texture::Sleek ? 3.0 : 2.2);
        break;
    }
    case Texture::Curly:
    case Texture::Coily: {
        const double step = h.texture == Texture::Coily ? 4.2 : 4.8;
        for (double y = box.top() + 2; y < box.bottom(); y += step * 0.8) {
            for (double x = box.left() + dice.range(0, step); x < box.right(); x += step) {
                const QPointF c(x + dice.range(-1, 1), y + dice.range(-1, 1));
                if (!shape.contains(c))
                    continue;
                QPainterPath arc;
                const double r = h.texture == Texture::Coily ? 1.5 : 2.0;
                const double a0 = dice.range(0, 360);
                arc.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), a0);
                arc.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), a0, 220);
                // more light catches the curls towards the upper left
                const bool lit = dice.chance(clamp01(0.55 - (c.x() - g.cx) / 40.0 - (c.y() - g.top) / 70.0));
                strokePath(p, arc, lit ? withAlpha(t.hairLight, 0.5) : withAlpha(t.hairShadow, 0.55), 0.7);
            }
        }
        break;
    }
    case Texture::Swept: {
        // long strands combed from the parting over the crown to the far side
        const double s = h.parting.x() < g.cx ? 1 : -1;
        for (int k = 0; k < 9; ++k) {
            QPainterPath strand;
            strand.moveTo(h.parting + QPointF(0, -8 + k * 2.0));
            strand.cubicTo(QPointF(g.cx, g.top - 8 + k * 2.4), QPointF(g.cx + s * 20, g.top - 3 + k * 2.6),
                           QPointF(g.cx + s * (23 - k * 0.9), g.browY + 3 - k * 3.2));
            strokePath(p, strand, withAlpha(t.hairShadow, 0.5), 0.7);
        }
        QPainterPath gloss;
        gloss.moveTo(h.parting + QPointF(s * 2, -6));
        gloss.cubicTo(QPointF(g.cx, g.top - 6), QPointF(g.cx + s * 12, g.top - 4), QPointF(g.cx + s * 18, g.top + 2));
        strokePath(p, gloss, withAlpha(t.hairLight, 0.45), 2.2);
        break;
    }
    case Texture::Spiky: {
        for (int i = 0; i < 9; ++i) {
            const double a = -80 + i * 20;
            strokeLine(p, g.skull(a * 0.6, -6), g.skull(a + 3, 6), withAlpha(t.hairShadow, 0.5), 0.8);
        }
        QPainterPath gloss;
        gloss.moveTo(g.skull(-55, 1));
        gloss.quadTo(g.skull(-35, 3), g.skull(-15, 2));
        strokePath(p, gloss, withAlpha(t.hairLight, 0.4), 2.0);
        break;
    }
    case Texture::Fuzz: {
        for (double y = box.top(); y < box.bottom(); y += 1.6)
            for (double x = box.left() + dice.range(0, 1.6); x < box.right(); x += 1.8) {
                const QPointF c(x, y + dice.range(-0.4, 0.4));
                p.setPen(Qt::NoPen);
                p.setBrush(withAlpha(dice.chance(0.5) ? t.hairShadow : t.hairLight, 0.22));
                p.drawEllipse(c, 0.45, 0.45);
            }
        break;
    }
    }
    p.restore();
}

void paintHairShape(QPainter &p, const QPainterPath &shape, const Geo &g, const HairPlan &h, const Tones &t,
                    Dice &dice, double depth = 0.72)
{
    if (shape.isEmpty())
        return;
    QColor base = withAlpha(t.hair, h.alpha);
    fillPath(p, shape, base);
    fillPath(p, shadowSide(shape, 3.5, 3.0), withAlpha(t.hairShadow, 0.55 * h.alpha));
    textureHair(p, shape, g, h, t, dice);
    Q_UNUSED(depth);
}

// --- Neck, body, clothes ----------------------------------------------------------------

QPainterPath bodyOutline(const Geo &g, double extraTop = 0)
{
    const double cx = g.cx, sy = g.shoulderY, sw = g.shoulderHW;
    QList<QPointF> r;
    r << QPointF(cx, sy - 3 - extraTop) << QPointF(cx + g.neckHW + 2, sy - 3 - extraTop)
      << QPointF(cx + g.neckHW + 13, sy + 1) << QPointF(cx + sw - 10, sy + 5) << QPointF(cx + sw - 2, sy + 12)
      << QPointF(cx + sw + 1, sy + 24) << QPointF(cx + sw + 2, PhotoHeight + 6) << QPointF(cx, PhotoHeight + 6);
    return smoothCurve(mirrored(cx, r), true, 0.9);
}

QPainterPath neckShape(const Geo &g)
{
    const double cx = g.cx;
    QList<QPointF> r;
    r << QPointF(cx, g.jawY - 8) << QPointF(cx + g.neckHW, g.jawY - 6) << QPointF(cx + g.neckHW - 0.3, g.chinY + 4)
      << QPointF(cx + g.neckHW + 1.5, g.shoulderY - 4) << QPointF(cx + g.neckHW + 10, g.shoulderY + 2)
      << QPointF(cx + g.neckHW + 14, PhotoHeight + 6) << QPointF(cx, PhotoHeight + 6);
    return smoothCurve(mirrored(cx, r), true, 0.8);
}

// The neckline cut out of a garment.
QPainterPath crewHole(const Geo &g, double depth = 5, double widen = 2)
{
    QPainterPath hole;
    hole.addEllipse(QPointF(g.cx, g.shoulderY - 6), g.neckHW + widen, 6 + depth);
    return hole;
}

QPainterPath vHole(const Geo &g, double depth, double widen = 2)
{
    QPainterPath v;
    v.moveTo(g.cx - g.neckHW - widen, g.shoulderY - 12);
    v.lineTo(g.cx + g.neckHW + widen, g.shoulderY - 12);
    v.lineTo(g.cx + g.neckHW + widen - 0.5, g.shoulderY - 2);
    v.quadTo(g.cx + 4, g.shoulderY + depth * 0.55, g.cx, g.shoulderY + depth);
    v.quadTo(g.cx - 4, g.shoulderY + depth * 0.55, g.cx - g.neckHW - widen + 0.5, g.shoulderY - 2);
    v.closeSubpath();
    return v;
}

// Shirt collar: two flaps from the back of the neck to points at the front.
void drawCollar(QPainter &p, const Geo &g, const QColor &c, double spreadOut, bool open, double drop = 0)
{
    for (int side : {-1, 1}) {
        const double s = side;
        QPainterPath flap;
        flap.moveTo(g.cx + s * (g.neckHW - 1.5), g.shoulderY - 11 + drop * 0.3);
        flap.quadTo(g.cx + s * (g.neckHW + 4), g.shoulderY - 6, g.cx + s * (g.neckHW + 5 + spreadOut), g.shoulderY + 4 + drop);
        flap.lineTo(g.cx + s * (open ? 5.5 : 1.5), g.shoulderY + 6.5 + drop);
        flap.quadTo(g.cx + s * (open ? 6 : 4.0), g.shoulderY - 1, g.cx + s * (g.neckHW - 3.5), g.shoulderY - 6.5 + drop * 0.3);
        flap.closeSubpath();
        fillPath(p, flap, c);
        fillPath(p, shadowSide(flap, -1.2, -1.6).intersected(flap), withAlpha(shadowTone(c, 0.8), 0.5));
        strokePath(p, flap, withAlpha(shadowTone(c, 0.6), 0.6), 0.6);
    }
}

void drawTie(QPainter &p, const Geo &g, const QColor &c, Dice &dice)
{
    const double top = g.shoulderY + 3.5;
    QPainterPath knot;
    knot.moveTo(g.cx - 3.6, top - 1.5);
    knot.lineTo(g.cx + 3.6, top - 1.5);
    knot.lineTo(g.cx + 2.4, top + 4.5);
    knot.lineTo(g.cx - 2.4, top + 4.5);
    knot.closeSubpath();
    QPainterPath blade;
    blade.moveTo(g.cx - 2.3, top + 4.0);
    blade.lineTo(g.cx + 2.3, top + 4.0);
    blade.lineTo(g.cx + 5.0, PhotoHeight + 2);
    blade.lineTo(g.cx - 5.0, PhotoHeight + 2);
    blade.closeSubpath();
    fillShaded(p, blade, c, 0.78, 2.0, 0);
    // a small pattern: diagonal stripes or dots
    p.save();
    p.setClipPath(blade);
    const int pattern = dice.below(3);
    for (double y = top + 6; y < PhotoHeight + 4; y += 4.5) {
        if (pattern == 0)
            strokeLine(p, QPointF(g.cx - 6, y), QPointF(g.cx + 6, y - 4), withAlpha(shade(c, 1.45), 0.55), 1.0);
        else if (pattern == 1) {
            p.setPen(Qt::NoPen);
            p.setBrush(withAlpha(shade(c, 1.5), 0.6));
            p.drawEllipse(QPointF(g.cx + ((int(y) / 4) % 2 ? -1.5 : 1.5), y), 0.7, 0.7);
        }
    }
    p.restore();
    fillShaded(p, knot, shade(c, 0.95), 0.75, 1.5, 0.5);
}

void drawButtons(QPainter &p, double x, double from, double to, const QColor &c)
{
    for (double y = from; y < to; y += 8.5) {
        p.setPen(QPen(shadowTone(c, 0.6), 0.5));
        p.setBrush(c);
        p.drawEllipse(QPointF(x, y), 1.1, 1.1);
    }
}

void drawClothes(QPainter &p, const Geo &g, const Portrait &w, const Tones &t, Dice &dice)
{
    const QColor c = w.cloth, c2 = w.cloth2.isValid() ? w.cloth2 : QColor(245, 245, 242);
    const QColor seam = withAlpha(shadowTone(c, 0.62), 0.7);
    QPainterPath body = bodyOutline(g);
    auto garment = [&](const QPainterPath &shape, const QColor &col) {
        fillPath(p, shape, col);
        // shoulders and the side away from the light a little darker
        fillPath(p, shadowSide(shape, 5.0, 0.0).intersected(shape), withAlpha(shadowTone(col, 0.82), 0.55));
        QLinearGradient fall(0, g.shoulderY, 0, PhotoHeight);
        fall.setColorAt(0, withAlpha(QColor(0, 0, 0), 0.0));
        fall.setColorAt(1, withAlpha(QColor(0, 0, 0), 0.10));
        p.setPen(Qt::NoPen);
        p.setBrush(fall);
        p.drawPath(shape);
    };
    // the line where the arm meets the chest
    auto armLines = [&](const QColor &col) {
        for (int side : {-1, 1}) {
            QPainterPath arm;
            arm.moveTo(g.cx + side * (g.shoulderHW - 12), g.shoulderY + 7);
            arm.quadTo(g.cx + side * (g.shoulderHW - 15), g.shoulderY + 17, g.cx + side * (g.shoulderHW - 14), PhotoHeight);
            strokePath(p, arm, withAlpha(shadowTone(col, 0.6), 0.35), 0.8);
        }
    };

    switch (w.clothes) {
    case Clothes::TShirt: {
        QPainterPath shape = body.subtracted(crewHole(g, 4.5));
        garment(shape, c);
        QPainterPath rib = crewHole(g, 4.5).subtracted(crewHole(g, 2.5, 0.5)).intersected(body);
        fillPath(p, rib, shade(c, 0.86));
        armLines(c);
        break;
    }
    case Clothes::VNeck: {
        QPainterPath hole = vHole(g, 15);
        garment(body.subtracted(hole), c);
        QPainterPath rim = vHole(g, 17.5, 3.5).subtracted(hole).intersected(body);
        fillPath(p, rim, shade(c, 0.84));
        armLines(c);
        break;
    }
    case Clothes::Shirt:
    case Clothes::Polo: {
        QPainterPath hole = vHole(g, w.clothes == Clothes::Polo ? 9 : 12, 1);
        garment(body.subtracted(hole), c);
        armLines(c);
        drawButtons(p, g.cx + 0.5, g.shoulderY + (w.clothes == Clothes::Polo ? 11 : 14), w.clothes == Clothes::Polo ? g.shoulderY + 22 : PhotoHeight,
                    shade(c, 1.2));
        if (w.clothes == Clothes::Polo)
            strokeLine(p, QPointF(g.cx - 2, g.shoulderY + 9), QPointF(g.cx - 2, g.shoulderY + 22), seam, 0.7);
        else
            strokeLine(p, QPointF(g.cx + 2.5, g.shoulderY + 12), QPointF(g.cx + 2.5, PhotoHeight), seam, 0.6);
        drawCollar(p, g, shade(c, 1.06), 2, true);
        break;
    }
    case Clothes::ShirtTie: {
        garment(body.subtracted(crewHole(g, 3.0, 0.5)), c2);
        strokeLine(p, QPointF(g.cx + 4.5, g.shoulderY + 8), QPointF(g.cx + 4.5, PhotoHeight),
                   withAlpha(shadowTone(c2, 0.7), 0.5), 0.6);
        armLines(c2);
        drawTie(p, g, c, dice);
        drawCollar(p, g, c2, 1, false);
        break;
    }
    case Clothes::Suit:
    case Clothes::Blazer: {
        const bool tie = w.clothes == Clothes::Suit && !w.woman;
        // shirt or top underneath
        if (tie || !w.woman) {
            garment(body.subtracted(crewHole(g, 3.0, 0.5)), c2);
            if (tie)
                drawTie(p, g, w.woman ? shade(c, 0.8) : (w.cloth2 == QColor(245, 245, 242) ? QColor(150, 40, 50) : shade(c, 0.7)), dice);
        } else {
            garment(body.subtracted(crewHole(g, 6.0, 1.0)), c2);
        }
        // jacket with lapels
        QPainterPath jacket;
        for (int side : {-1, 1}) {
            QPainterPath half = body;
            QPainterPath cut;
            cut.moveTo(g.cx + side * (g.neckHW + 1), g.shoulderY - 20);
            cut.lineTo(g.cx + side * (g.neckHW + 2.5), g.shoulderY - 2);
            cut.lineTo(g.cx + side * 3.0, PhotoHeight - 6);
            cut.lineTo(g.cx + side * 3.0, PhotoHeight + 10);
            cut.lineTo(g.cx - side * 80, PhotoHeight + 10);
            cut.lineTo(g.cx - side * 80, g.shoulderY - 20);
            cut.closeSubpath();
            jacket = jacket.united(half.subtracted(cut));
        }
        garment(jacket, c);
        for (int side : {-1, 1}) {
            const double s = side;
            QPainterPath lapel;
            lapel.moveTo(g.cx + s * (g.neckHW + 2.5), g.shoulderY - 2);
            lapel.lineTo(g.cx + s * (g.neckHW + 7.5), g.shoulderY + 9);
            lapel.lineTo(g.cx + s * (g.neckHW + 4.5), g.shoulderY + 11.5);
            lapel.lineTo(g.cx + s * (g.neckHW + 8.0), g.shoulderY + 13);
            lapel.lineTo(g.cx + s * 3.5, PhotoHeight - 5.5);
            lapel.lineTo(g.cx + s * 3.0, PhotoHeight - 6);
            lapel.closeSubpath();
            fillPath(p, lapel, shade(c, side > 0 ? 0.86 : 1.06));
            strokePath(p, lapel, withAlpha(shadowTone(c, 0.5), 0.6), 0.6);
        }
        if (!w.woman || tie)
            drawCollar(p, g, c2, 0.5, !tie);
        armLines(c);
        break;
    }
    case Clothes::Sweater: {
        garment(body.subtracted(crewHole(g, 4.0)), c);
        QPainterPath rib = crewHole(g, 4.0).subtracted(crewHole(g, 1.5, 0.5)).intersected(body);
        fillPath(p, rib, shade(c, 0.85));
        // knit ribs
        p.save();
        p.setClipPath(rib);
        for (double x = g.cx - 30; x < g.cx + 30; x += 1.6)
            strokeLine(p, QPointF(x, g.shoulderY - 14), QPointF(x, g.shoulderY + 10), withAlpha(shadowTone(c, 0.7), 0.35), 0.5);
        p.restore();
        drawCollar(p, g, c2, 1.5, true, -2);
        armLines(c);
        break;
    }
    case Clothes::Turtleneck: {
        garment(body, c);
        QPainterPath tube;
        tube.moveTo(g.cx - g.neckHW - 1.5, g.chinY + 2);
        tube.quadTo(g.cx, g.chinY + 5, g.cx + g.neckHW + 1.5, g.chinY + 2);
        tube.lineTo(g.cx + g.neckHW + 3.5, g.shoulderY + 1);
        tube.quadTo(g.cx, g.shoulderY + 6, g.cx - g.neckHW - 3.5, g.shoulderY + 1);
        tube.closeSubpath();
        fillPath(p, tube, shade(c, 0.96));
        fillPath(p, shadowSide(tube, 3, 0).intersected(tube), withAlpha(shadowTone(c, 0.8), 0.5));
        p.save();
        p.setClipPath(tube);
        for (double y = g.chinY + 6; y < g.shoulderY + 6; y += 3.4) {
            QPainterPath fold;
            fold.moveTo(g.cx - g.neckHW - 4, y);
            fold.quadTo(g.cx, y + 3, g.cx + g.neckHW + 4, y);
            strokePath(p, fold, withAlpha(shadowTone(c, 0.65), 0.45), 0.7);
        }
        p.restore();
        armLines(c);
        break;
    }
    case Clothes::Hoodie: {
        garment(body.subtracted(crewHole(g, 3.0, 1.0)), c);
        // the hood lying round the neck
        QPainterPath hood;
        hood.addEllipse(QPointF(g.cx, g.shoulderY - 1), g.neckHW + 12, 10);
        hood = hood.subtracted(crewHole(g, 3.0, 1.0)).intersected(bodyOutline(g, 10));
        fillPath(p, hood, shade(c, 0.9));
        fillPath(p, shadowSide(hood, 0, -2.5).intersected(hood), withAlpha(shadowTone(c, 0.75), 0.5));
        for (int side : {-1, 1}) {
            QPainterPath cord;
            cord.moveTo(g.cx + side * 5, g.shoulderY + 6);
            cord.quadTo(g.cx + side * 6, g.shoulderY + 14, g.cx + side * 5.5, g.shoulderY + 22);
            strokePath(p, cord, shade(c2, 1.0), 1.3);
            p.setPen(Qt::NoPen);
            p.setBrush(shade(c2, 0.85));
            p.drawEllipse(QPointF(g.cx + side * 5.5, g.shoulderY + 23), 1.1, 1.5);
        }
        armLines(c);
        break;
    }
    case Clothes::Blouse: {
        QPainterPath hole = crewHole(g, 5.5, 1.5);
        garment(body.subtracted(hole), c);
        // a rounded collar
        for (int side : {-1, 1}) {
            QPainterPath flap;
            const double s = side;
            flap.moveTo(g.cx + s * 0.5, g.shoulderY + 4.5);
            flap.cubicTo(g.cx + s * 6, g.shoulderY + 11, g.cx + s * (g.neckHW + 8), g.shoulderY + 6,
                         g.cx + s * (g.neckHW + 4.5), g.shoulderY - 4);
            flap.quadTo(g.cx + s * (g.neckHW + 1), g.shoulderY + 3.5, g.cx + s * 0.5, g.shoulderY + 4.5);
            flap.closeSubpath();
            fillPath(p, flap, c2);
            strokePath(p, flap, withAlpha(shadowTone(c2, 0.6), 0.6), 0.6);
        }
        drawButtons(p, g.cx, g.shoulderY + 12, PhotoHeight, shade(c, 1.25));
        armLines(c);
        break;
    }
    case Clothes::Scoop: {
        QPainterPath hole;
        hole.addEllipse(QPointF(g.cx, g.shoulderY - 5), g.neckHW + 9, 15);
        garment(body.subtracted(hole), c);
        QPainterPath hem;
        hem.addEllipse(QPointF(g.cx, g.shoulderY - 5), g.neckHW + 9, 15);
        p.save();
        p.setClipPath(body);
        strokePath(p, hem, shade(c, 0.82), 1.6);
        p.restore();
        armLines(c);
        break;
    }
    case Clothes::Boatneck: {
        QPainterPath hole;
        hole.addEllipse(QPointF(g.cx, g.shoulderY - 8), g.neckHW + 18, 11);
        garment(body.subtracted(hole), c);
        p.save();
        p.setClipPath(body);
        strokePath(p, hole, shade(c, 0.85), 1.4);
        p.restore();
        // stripes, as on a breton top
        if (c2.lightness() < 160) {
            p.save();
            p.setClipPath(body.subtracted(hole));
            for (double y = g.shoulderY + 6; y < PhotoHeight + 2; y += 5.5)
                strokeLine(p, QPointF(0, y), QPointF(PhotoWidth, y + 1), c2, 2.0);
            p.restore();
        }
        armLines(c);
        break;
    }
    case Clothes::Cardigan: {
        garment(body.subtracted(crewHole(g, 6.0, 1.0)), c2);
        QPainterPath cardi;
        for (int side : {-1, 1}) {
            QPainterPath cut;
            cut.moveTo(g.cx + side * (g.neckHW + 3), g.shoulderY - 20);
            cut.lineTo(g.cx + side * (g.neckHW + 4.5), g.shoulderY - 2);
            cut.lineTo(g.cx + side * 9, PhotoHeight + 10);
            cut.lineTo(g.cx - side * 80, PhotoHeight + 10);
            cut.lineTo(g.cx - side * 80, g.shoulderY - 20);
            cut.closeSubpath();
            cardi = cardi.united(body.subtracted(cut));
        }
        garment(cardi, c);
        for (int side : {-1, 1}) {
            QPainterPath edge;
            edge.moveTo(g.cx + side * (g.neckHW + 4.5), g.shoulderY - 2);
            edge.lineTo(g.cx + side * 9, PhotoHeight + 2);
            p.save();
            p.setClipPath(cardi);
            strokePath(p, edge, shade(c, 0.85), 3.4);
            p.restore();
        }
        drawButtons(p, g.cx + 10.5, g.shoulderY + 16, PhotoHeight, shade(c, 0.7));
        armLines(c);
        break;
    }
    case Clothes::Scarf: {
        garment(body.subtracted(crewHole(g, 4.0)), c2);
        armLines(c2);
        QPainterPath wrap;
        wrap.moveTo(g.cx - g.neckHW - 5, g.chinY + 6);
        wrap.quadTo(g.cx, g.chinY + 12, g.cx + g.neckHW + 5, g.chinY + 6);
        wrap.lineTo(g.cx + g.neckHW + 10, g.shoulderY + 4);
        wrap.quadTo(g.cx, g.shoulderY + 13, g.cx - g.neckHW - 10, g.shoulderY + 4);
        wrap.closeSubpath();
        QPainterPath tail;
        tail.moveTo(g.cx + 2, g.shoulderY + 4);
        tail.lineTo(g.cx + 13, g.shoulderY + 3);
        tail.lineTo(g.cx + 15, PhotoHeight + 2);
        tail.lineTo(g.cx + 3, PhotoHeight + 2);
        tail.closeSubpath();
        fillShaded(p, tail, shade(c, 0.92), 0.8, 2, 0);
        fillShaded(p, wrap, c, 0.8, 0, -3);
        p.save();
        p.setClipPath(wrap.united(tail));
        for (double y = g.chinY; y < PhotoHeight; y += 5)
            strokeLine(p, QPointF(g.cx - 40, y), QPointF(g.cx + 40, y + 2), withAlpha(shade(c, 1.4), 0.45), 1.2);
        p.restore();
        break;
    }
    case Clothes::Overalls: {
        garment(body.subtracted(crewHole(g, 3.5, 1.0)), c2);
        QPainterPath jacket = body.subtracted(vHole(g, 30, 6));
        garment(jacket, c);
        // stand-up collar and zip
        for (int side : {-1, 1}) {
            QPainterPath coll;
            coll.moveTo(g.cx + side * (g.neckHW + 1), g.shoulderY - 9);
            coll.lineTo(g.cx + side * (g.neckHW + 8.5), g.shoulderY - 2);
            coll.lineTo(g.cx + side * (g.neckHW + 6), g.shoulderY + 6);
            coll.lineTo(g.cx + side * (g.neckHW - 1), g.shoulderY - 1);
            coll.closeSubpath();
            fillPath(p, coll, shade(c, 0.9));
            strokePath(p, coll, seam, 0.6);
        }
        for (int side : {-1, 1})
            strokeLine(p, QPointF(g.cx + side * (g.neckHW + 4), g.shoulderY + 4), QPointF(g.cx + side * 5, PhotoHeight),
                       withAlpha(QColor(200, 200, 205), 0.8), 0.9);
        armLines(c);
        break;
    }
    }
    Q_UNUSED(t);
}

// --- Head and features ----------------------------------------------------------------------

void drawEar(QPainter &p, const Geo &g, const Tones &t, int side)
{
    const double s = side, base = g.cx + s * (g.hwC - 2.5), out = g.earOut;
    QList<QPointF> pts;
    pts << QPointF(base, g.earTop + 2) << QPointF(base + s * out * 0.7, g.earTop - 0.5)
        << QPointF(base + s * (out + 2.2), g.earTop + 3.5) << QPointF(base + s * (out + 1.6), (g.earTop + g.earBottom) / 2 + 1)
        << QPointF(base + s * (out * 0.55 + 1.5), g.earBottom - 2) << QPointF(base + s * 2.5, g.earBottom + 0.5)
        << QPointF(base - s * 1.0, g.earBottom - 3);
    QPainterPath ear = smoothCurve(pts, true);
    fillPath(p, ear, side > 0 ? shade(t.skin, 0.95) : t.skin);
    fillPath(p, shadowSide(ear, -s * 1.8, 0).intersected(ear), withAlpha(t.skinShadow, 0.6));
    QPainterPath helix;
    helix.moveTo(base + s * 1.2, g.earTop + 2.3);
    helix.cubicTo(base + s * (out + 0.5), g.earTop + 1, base + s * (out + 0.8), (g.earTop + g.earBottom) / 2 + 1,
                  base + s * (out * 0.4 + 1.0), g.earBottom - 4);
    strokePath(p, helix, withAlpha(t.skinDeep, 0.55), 0.9);
    QPainterPath inner;
    inner.moveTo(base + s * 1.5, (g.earTop + g.earBottom) / 2 - 1);
    inner.quadTo(base + s * 3.2, (g.earTop + g.earBottom) / 2 + 1.5, base + s * 1.6, g.earBottom - 4.5);
    strokePath(p, inner, withAlpha(t.skinDeep, 0.45), 0.8);
}

void drawEarring(QPainter &p, const Geo &g, const Portrait &w, int side)
{
    const QPointF lobe(g.cx + side * (g.hwC - 0.2), g.earBottom - 0.8);
    const QColor gold(226, 184, 86), silver(214, 218, 226);
    const QColor metal = (w.cloth.blue() > w.cloth.red() + 20) ? silver : gold;
    p.save();
    switch (w.earrings) {
    case Earrings::None: break;
    case Earrings::Studs:
        fillPath(p, ellipsePath(lobe, 1.4, 1.4), metal);
        fillPath(p, ellipsePath(lobe + QPointF(-0.4, -0.4), 0.5, 0.5), QColor(255, 255, 255, 200));
        break;
    case Earrings::Pearls:
        fillPath(p, ellipsePath(lobe + QPointF(0, 0.6), 1.9, 1.9), QColor(244, 240, 232));
        fillPath(p, ellipsePath(lobe + QPointF(0.5, 1.1), 1.9, 1.9).subtracted(ellipsePath(lobe + QPointF(-0.3, 0.1), 1.9, 1.9))
                         .intersected(ellipsePath(lobe + QPointF(0, 0.6), 1.9, 1.9)),
                 QColor(200, 194, 190));
        break;
    case Earrings::Hoops: {
        QPainterPath ring;
        ring.addEllipse(lobe + QPointF(side * 0.5, 4.2), 3.4, 4.2);
        strokePath(p, ring, metal, 1.1);
        break;
    }
    case Earrings::Drops: {
        strokeLine(p, lobe, lobe + QPointF(0, 3), metal, 0.8);
        QPainterPath drop;
        drop.moveTo(lobe + QPointF(0, 2.5));
        drop.cubicTo(lobe + QPointF(2.6, 5.5), lobe + QPointF(2.2, 8.5), lobe + QPointF(0, 8.5));
        drop.cubicTo(lobe + QPointF(-2.2, 8.5), lobe + QPointF(-2.6, 5.5), lobe + QPointF(0, 2.5));
        fillPath(p, drop, w.cloth2.isValid() && w.cloth2.saturation() > 80 ? w.cloth2 : QColor(60, 140, 150));
        fillPath(p, ellipsePath(lobe + QPointF(-0.6, 5.4), 0.6, 0.9), QColor(255, 255, 255, 190));
        break;
    }
    }
    p.restore();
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
    strokePath(p, crease, withAlpha(t.skinDeep, hooded ? 0.55 : 0.4), hooded ? 0.9 : 0.7);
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
    strokePath(p, upper, withAlpha(t.skinDeep, 0.45), 2.2);
    fillPath(p, ellipsePath(ic + QPointF(-ir * 0.35, -ir * 0.38), 0.75, 0.75), QColor(255, 255, 255, 235));
    p.restore();

    // lash line and lower lid
    const QColor lash = w.age > 70 ? mix(t.ink, t.skinDeep, 0.3) : t.ink;
    strokePath(p, upper, lash, w.woman ? 1.45 : 1.05);
    if (w.woman) {
        QPainterPath flick;
        flick.moveTo(outer + QPointF(-s * 1.2, -0.5));
        flick.quadTo(outer + QPointF(s * 0.6, -0.6), outer + QPointF(s * 1.9, -1.9));
        strokePath(p, flick, lash, 0.9);
        for (double k : {0.45, 0.7}) {
            const QPointF at = upper.pointAtPercent(k);
            strokeLine(p, at, at + QPointF(s * 0.9, -1.3), withAlpha(lash, 0.7), 0.6);
        }
    }
    QPainterPath lower;
    lower.moveTo(outer);
    lower.cubicTo(outer + QPointF(-s * ew * 0.22, eh * 0.62), inner + QPointF(s * ew * 0.25, eh * 0.66), inner);
    strokePath(p, lower, withAlpha(t.skinDeep, 0.45), 0.6);

    // age: bags and crow's feet
    if (w.age >= 45) {
        const double a = clamp01((w.age - 45) / 30.0);
        QPainterPath bag;
        bag.moveTo(inner + QPointF(s * ew * 0.15, eh * 0.9));
        bag.quadTo(c + QPointF(0, eh * 1.6), outer + QPointF(-s * ew * 0.05, eh * 0.7));
        strokePath(p, bag, withAlpha(t.skinDeep, 0.2 + 0.3 * a), 0.7);
        if (w.age >= 52) {
            for (int k = -1; k <= 1; ++k) {
                const QPointF from = outer + QPointF(s * 1.8, k * 1.5);
                strokeLine(p, from, from + QPointF(s * 2.8, k * 1.4 + 0.2), withAlpha(t.skinDeep, 0.25 + 0.3 * a), 0.6);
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
            strokeLine(p, at, at + QPointF(s * 1.6, -0.9), withAlpha(t.brow, 0.7), 0.55);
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
    strokePath(p, bridge, withAlpha(t.skinShadow, 0.7), 1.6);
    // soft shade under the tip
    fillPath(p, ellipsePath(QPointF(cx + 0.8, y + 1.6), hw * 0.9, 1.8), withAlpha(t.skinShadow, 0.55));
    // wings
    for (int side : {-1, 1}) {
        const double s = side;
        QPainterPath wing;
        wing.moveTo(cx + s * hw * 0.8, y - 3.2);
        wing.cubicTo(cx + s * (hw + 1.0), y - 2.0, cx + s * (hw + 0.6), y + 0.9, cx + s * hw * 0.5, y + 0.9);
        strokePath(p, wing, withAlpha(t.skinDeep, side > 0 ? 0.75 : 0.55), 0.9);
    }
    // nostrils
    const double nr = w.noseShape == 4 ? 1.35 : 1.05;
    for (int side : {-1, 1})
        fillPath(p, ellipsePath(QPointF(cx + side * hw * 0.42, y + 0.7), nr * 1.1, nr * 0.62),
                 withAlpha(shadowTone(t.skinDeep, 0.7), 0.7));
    QPainterPath col;
    col.moveTo(cx - hw * 0.45, y + 1.4);
    col.quadTo(cx, y + 2.4, cx + hw * 0.45, y + 1.4);
    strokePath(p, col, withAlpha(t.skinDeep, 0.35), 0.7);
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
        strokePath(p, gap, withAlpha(t.lipLine, 0.7), 0.6);
    }
    fillPath(p, upperLip, shade(t.lips, 0.88));
    strokePath(p, line, withAlpha(t.lipLine, 0.85), 0.85);
    // the corners of a smile
    if (smileR > 0.9) {
        for (int side : {-1, 1}) {
            if (side < 0 && smileL < 0.9)
                continue;
            const QPointF c = side < 0 ? L : R;
            QPainterPath dimple;
            dimple.moveTo(c + QPointF(side * 0.4, -0.6));
            dimple.quadTo(c + QPointF(side * 1.6, 0.2), c + QPointF(side * 1.1, 1.6));
            strokePath(p, dimple, withAlpha(t.skinDeep, 0.5), 0.6);
        }
    }
}

void drawAge(QPainter &p, const Geo &g, const Portrait &w, const Tones &t)
{
    const double a = clamp01((w.age - 34) / 40.0);
    if (w.age < 34)
        return;
    const QColor line = withAlpha(t.skinDeep, 0.2 + 0.45 * a);
    // folds from the nose to the corners of the mouth
    for (int side : {-1, 1}) {
        const double s = side;
        QPainterPath fold;
        fold.moveTo(g.cx + s * (g.noseHW + 1.4), g.noseY - 1.5);
        fold.cubicTo(g.cx + s * (g.noseHW + 4.5), g.noseY + 2, g.cx + s * (g.mouthHW + 3.0), g.mouthY - 2,
                     g.cx + s * (g.mouthHW + 2.2 + a * 1.5), g.mouthY + 1.5 + a * 3);
        strokePath(p, fold, line, 0.8);
    }
    if (w.age >= 50) {
        // forehead lines
        for (int k = 0; k < (w.age >= 65 ? 3 : 2); ++k) {
            const double y = g.browY - 6.5 - k * 3.6;
            QPainterPath l;
            l.moveTo(g.cx - 10 + k, y + 0.8);
            l.quadTo(g.cx, y - 1.2, g.cx + 10 - k, y + 0.8);
            strokePath(p, l, withAlpha(t.skinDeep, 0.15 + 0.3 * a), 0.65);
        }
        // a frown line between the brows
        strokeLine(p, QPointF(g.cx - 1.6, g.browY - 1.5), QPointF(g.cx - 1.2, g.browY + 2.0), withAlpha(t.skinDeep, 0.3 * a),
                   0.6);
    }
    if (w.age >= 62) {
        // jowls and marionette lines
        for (int side : {-1, 1}) {
            const double s = side;
            QPainterPath j;
            j.moveTo(g.cx + s * (g.mouthHW + 1.0), g.mouthY + 2.5);
            j.quadTo(g.cx + s * (g.mouthHW + 2.0), g.mouthY + 6, g.cx + s * (g.mouthHW + 1.5), g.chinY - 4);
            strokePath(p, j, withAlpha(t.skinDeep, 0.35 * a), 0.7);
            QPainterPath cheek;
            cheek.moveTo(g.cx + s * (g.hwC - 5), g.eyeY + 7);
            cheek.quadTo(g.cx + s * (g.hwC - 7), g.eyeY + 11, g.cx + s * (g.hwC - 6), g.eyeY + 14);
            strokePath(p, cheek, withAlpha(t.skinDeep, 0.25 * a), 0.6);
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

// --- Facial hair -----------------------------------------------------------------------------

void drawBeard(QPainter &p, const Geo &g, const Portrait &w, const Tones &t, Dice &dice)
{
    if (w.beard == Beard::None)
        return;
    const double cx = g.cx;
    const QColor col = w.beard == Beard::Stubble ? withAlpha(mix(t.hair, t.hairShadow, 0.4), 0.24) : t.hair;
    // the lips, kept clear of hair
    QPainterPath lips = ellipsePath(QPointF(cx, g.mouthY + 0.6), g.mouthHW + 0.6, 3.4);

    QPainterPath moustache;
    {
        const double y = g.mouthY, hw = g.mouthHW;
        QList<QPointF> m;
        switch (w.beard) {
        case Beard::Handlebar:
            m << QPointF(cx, g.noseY + 2.2) << QPointF(cx + 5, g.noseY + 2.4) << QPointF(cx + hw + 2, y - 2.5)
              << QPointF(cx + hw + 6, y - 5.5) << QPointF(cx + hw + 4.5, y - 2.2) << QPointF(cx + 4, y - 1.3)
              << QPointF(cx, y - 1.8);
            break;
        case Beard::Walrus:
            m << QPointF(cx, g.noseY + 1.8) << QPointF(cx + 6, g.noseY + 2.0) << QPointF(cx + hw + 2.5, y)
              << QPointF(cx + hw + 2, y + 3.5) << QPointF(cx + 4, y + 0.8) << QPointF(cx, y + 0.6);
            break;
        default:
            m << QPointF(cx, g.noseY + 2.2) << QPointF(cx + 5, g.noseY + 2.3) << QPointF(cx + hw + 1.2, y - 0.8)
              << QPointF(cx + hw + 1.0, y + 1.2) << QPointF(cx + 4, y - 1.1) << QPointF(cx, y - 1.5);
            break;
        }
        moustache = smoothCurve(mirrored(cx, m), true, 0.9);
    }

    auto fullShape = [&](double volume, double cheekHigh) {
        QList<QPointF> r;
        r << QPointF(cx, g.mouthY + 3.5) << QPointF(cx + g.mouthHW + 1.8, g.mouthY - 1)
          << QPointF(cx + g.mouthHW + 4, g.noseY + 2) << QPointF(cx + g.hwC - 5, g.eyeY + 8 - cheekHigh)
          << QPointF(cx + g.hwT - 2.5, g.eyeY - 1) << QPointF(cx + g.hwT + 0.8, g.eyeY - 1)
          << QPointF(cx + g.hwC + 0.8, g.eyeY + 9) << QPointF(cx + g.hwJ + 1.2 + volume * 0.3, g.jawY + volume * 0.3)
          << QPointF(cx + g.hwChin + 2 + volume * 0.4, g.chinY + volume * 0.6) << QPointF(cx, g.chinY + volume);
        QList<QPointF> all = r;
        for (int i = int(r.size()) - 2; i >= 1; --i)
            all.append(QPointF(2 * cx - r[i].x(), r[i].y()));
        return smoothCurve(all, true, 0.85).subtracted(lips);
    };

    QPainterPath shape;
    switch (w.beard) {
    case Beard::Stubble: shape = fullShape(0.5, 0).united(moustache); break;
    case Beard::Full: shape = scalloped(fullShape(5.5, 1.5), 4.5, 0.6).united(moustache).subtracted(lips); break;
    case Beard::Short: shape = fullShape(1.8, 0).united(moustache).subtracted(lips); break;
    case Beard::Goatee: {
        QPainterPath chin = smoothCurve({QPointF(cx - g.mouthHW - 1.5, g.mouthY - 0.5), QPointF(cx - g.mouthHW + 0.5, g.mouthY + 5),
                                         QPointF(cx - 4, g.chinY + 1.5), QPointF(cx + 4, g.chinY + 1.5),
                                         QPointF(cx + g.mouthHW - 0.5, g.mouthY + 5), QPointF(cx + g.mouthHW + 1.5, g.mouthY - 0.5),
                                         QPointF(cx, g.mouthY + 2)},
                                        true);
        shape = chin.united(moustache).subtracted(lips);
        break;
    }
    case Beard::Moustache:
    case Beard::Handlebar:
    case Beard::Walrus: shape = moustache; break;
    case Beard::ChinStrap: {
        QPainterPath outer = fullShape(1.2, 0);
        QPainterPath inner = g.head.translated(0, -3.2);
        QPainterPath innerScaled;
        QTransform tr;
        tr.translate(cx, g.eyeY);
        tr.scale(0.86, 0.93);
        tr.translate(-cx, -g.eyeY);
        shape = outer.subtracted(tr.map(g.head));
        break;
    }
    case Beard::Soul:
        shape = ellipsePath(QPointF(cx, g.mouthY + 5.6), 2.2, 1.8).united(moustache);
        break;
    case Beard::None: break;
    }
    fillPath(p, shape, col);
    if (w.beard == Beard::Stubble) {
        p.save();
        p.setClipPath(shape);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(t.hairShadow, 0.25));
        const QRectF box = shape.boundingRect();
        for (double y = box.top(); y < box.bottom(); y += 1.5)
            for (double x = box.left() + dice.range(0, 1.5); x < box.right(); x += 1.7)
                p.drawEllipse(QPointF(x, y + dice.range(-0.3, 0.3)), 0.35, 0.35);
        p.restore();
        return;
    }
    fillPath(p, shadowSide(shape, 2.5, 2.0).intersected(shape), withAlpha(t.hairShadow, 0.55));
    p.save();
    p.setClipPath(shape);
    const QRectF box = shape.boundingRect();
    for (int i = 0; i < int(box.width() * box.height() / 9); ++i) {
        const QPointF at(dice.range(box.left(), box.right()), dice.range(box.top(), box.bottom()));
        const double dir = at.x() < cx ? -1 : 1;
        strokeLine(p, at, at + QPointF(dir * 0.6, 1.6), withAlpha(dice.chance(0.5) ? t.hairShadow : t.hairLight, 0.45), 0.5);
    }
    p.restore();
}

// --- Glasses -----------------------------------------------------------------------------------

void drawGlasses(QPainter &p, const Geo &g, const Portrait &w)
{
    if (w.glasses == Glasses::None)
        return;
    const QColor frame = w.glassesColour.isValid() ? w.glassesColour : QColor(40, 36, 38);
    double width = 1.3;
    QList<QPainterPath> lenses;
    for (int side : {-1, 1}) {
        const double s = side;
        const QPointF c(g.cx + s * g.spread, g.eyeY + 0.5);
        QPainterPath lens;
        switch (w.glasses) {
        case Glasses::Round:
            lens.addEllipse(c, 6.6, 6.6);
            width = 1.1;
            break;
        case Glasses::Rect:
            lens.addRoundedRect(QRectF(c.x() - 8, c.y() - 4.6, 16, 9.8), 2.2, 2.2);
            width = 1.3;
            break;
        case Glasses::Thick:
            lens.addRoundedRect(QRectF(c.x() - 8.3, c.y() - 5.6, 16.6, 11.5), 3.5, 3.5);
            width = 2.3;
            break;
        case Glasses::Browline:
        case Glasses::HalfRim:
            lens.addRoundedRect(QRectF(c.x() - 8, c.y() - 4.8, 16, 10), 3.5, 3.5);
            width = 0.8;
            break;
        case Glasses::Oval:
            lens.addEllipse(c, 7.8, 5.4);
            width = 0.9;
            break;
        case Glasses::CatEye: {
            QList<QPointF> pts;
            pts << c + QPointF(-s * 7, -3.8) << c + QPointF(s * 2, -5.2) << c + QPointF(s * 9.5, -6.2)
                << c + QPointF(s * 7.5, 1.5) << c + QPointF(s * 1, 4.6) << c + QPointF(-s * 6.5, 2.5);
            lens = smoothCurve(pts, true, 0.9);
            width = 1.8;
            break;
        }
        case Glasses::Aviator: {
            QList<QPointF> pts;
            pts << c + QPointF(-s * 7.2, -4.6) << c + QPointF(s * 0, -5.4) << c + QPointF(s * 8.2, -4.4)
                << c + QPointF(s * 6.5, 3.8) << c + QPointF(s * 0.5, 6.2) << c + QPointF(-s * 6.2, 3.2);
            lens = smoothCurve(pts, true, 0.9);
            width = 0.9;
            break;
        }
        case Glasses::None: break;
        }
        lenses << lens;
    }
    // temples and bridge
    for (int side : {-1, 1}) {
        const double s = side;
        const QRectF b = lenses[side < 0 ? 0 : 1].boundingRect();
        const double ex = side < 0 ? b.left() : b.right();
        strokeLine(p, QPointF(ex, g.eyeY - 2.2), QPointF(g.cx + s * (g.hwT + 1.5), g.eyeY - 2.2), frame, std::max(1.0, width * 0.8));
    }
    const QRectF l = lenses[0].boundingRect(), r = lenses[1].boundingRect();
    QPainterPath bridge;
    bridge.moveTo(l.right() - 0.4, g.eyeY - 1.2);
    bridge.quadTo(g.cx, g.eyeY - 3.6, r.left() + 0.4, g.eyeY - 1.2);
    strokePath(p, bridge, frame, std::max(1.0, width * 0.8));
    if (w.glasses == Glasses::Aviator) {
        QPainterPath bar;
        bar.moveTo(l.center().x(), l.top() + 0.2);
        bar.quadTo(g.cx, l.top() - 1.2, r.center().x(), r.top() + 0.2);
        strokePath(p, bar, frame, 0.8);
    }
    for (const QPainterPath &lens : lenses) {
        fillPath(p, lens, withAlpha(QColor(220, 235, 245), 0.16));
        // glare
        p.save();
        p.setClipPath(lens);
        const QRectF b = lens.boundingRect();
        strokeLine(p, QPointF(b.left() + 2, b.bottom() - 1), QPointF(b.left() + 8, b.top() - 1), withAlpha(QColor(255, 255, 255), 0.32), 2.2);
        p.restore();
        if (w.glasses == Glasses::Browline || w.glasses == Glasses::HalfRim) {
            strokePath(p, lens, withAlpha(frame, 0.6), 0.7);
            p.save();
            p.setClipRect(QRectF(b.left() - 2, b.top() - 2, b.width() + 4, b.height() * (w.glasses == Glasses::Browline ? 0.42 : 0.3) + 2));
            strokePath(p, lens, frame, w.glasses == Glasses::Browline ? 2.6 : 1.8);
            p.restore();
        } else {
            strokePath(p, lens, frame, width);
            if (width > 1.5)
                strokePath(p, lens.translated(-0.4, -0.5), withAlpha(shade(frame, 1.6), 0.35), 0.5);
        }
    }
}

// --- Hats -----------------------------------------------------------------------------------------

void drawHatBack(QPainter &p, const Geo &g, const Portrait &w)
{
    if (w.hat == Hat::Headscarf) {
        const QColor c = w.hatColour;
        QList<QPointF> r;
        r << QPointF(g.cx, g.top - 6) << g.skull(40, 7) << g.skull(80, 8) << QPointF(g.cx + g.hwC + 8, g.chinY)
          << QPointF(g.cx + g.hwC + 18, g.shoulderY + 4) << QPointF(g.cx + g.shoulderHW - 4, PhotoHeight + 4)
          << QPointF(g.cx, PhotoHeight + 4);
        QPainterPath drape = smoothCurve(mirrored(g.cx, r), true, 0.9);
        fillShaded(p, drape, shade(c, 0.9), 0.75, 4, 0);
    }
}

void drawHat(QPainter &p, const Geo &g, const Portrait &w, Dice &dice)
{
    const QColor c = w.hatColour;
    const double cx = g.cx;
    switch (w.hat) {
    case Hat::None: break;
    case Hat::Cap: {
        const double band = g.browY - 6.5;
        QList<QPointF> r;
        r << QPointF(cx, g.top - 6) << g.skull(35, 5.5) << g.skull(70, 3.8) << QPointF(cx + g.skullRx + 3, band + 1)
          << QPointF(cx, band);
        QPainterPath crown = smoothCurve(mirrored(cx, r), true, 0.9);
        fillShaded(p, crown, c, 0.75, 4, 3);
        for (double k : {-0.45, 0.45}) {
            QPainterPath seamLine;
            seamLine.moveTo(cx, g.top - 5.5);
            seamLine.quadTo(cx + k * 22, g.top, cx + k * 30, band);
            strokePath(p, seamLine, withAlpha(shadowTone(c, 0.6), 0.5), 0.6);
        }
        fillPath(p, ellipsePath(QPointF(cx, g.top - 5.6), 2.0, 1.2), shade(c, 0.8));
        // the peak, seen from the front
        // the shadow of the peak on the brow, then the peak seen from the front
        QPainterPath shadow;
        shadow.moveTo(cx - g.hwT, band);
        shadow.cubicTo(cx - g.hwT + 4, band + 11, cx + g.hwT - 4, band + 11, cx + g.hwT, band);
        shadow.closeSubpath();
        fillPath(p, shadow.intersected(g.head), withAlpha(QColor(40, 30, 30), 0.18));
        QPainterPath peak;
        peak.moveTo(cx - g.hwT - 3, band + 0.5);
        peak.cubicTo(cx - g.hwT + 2, band + 9.5, cx + g.hwT - 2, band + 9.5, cx + g.hwT + 3, band + 0.5);
        peak.cubicTo(cx + g.hwT - 4, band + 3.0, cx - g.hwT + 4, band + 3.0, cx - g.hwT - 3, band + 0.5);
        peak.closeSubpath();
        fillPath(p, peak, shade(c, 0.86));
        fillPath(p, shadowSide(peak, 0, -1.6).intersected(peak), withAlpha(shadowTone(c, 0.6), 0.6));
        // a small badge
        fillPath(p, ellipsePath(QPointF(cx, band - 7), 3.2, 3.2), w.cloth2.isValid() ? w.cloth2 : QColor(250, 250, 250));
        break;
    }
    case Hat::Beanie: {
        const double cuffTop = g.browY - 9, cuffBottom = g.browY - 2.5;
        QList<QPointF> r;
        r << QPointF(cx, g.top - 9) << g.skull(35, 7) << g.skull(70, 5) << QPointF(cx + g.skullRx + 4, cuffTop + 2)
          << QPointF(cx, cuffTop);
        QPainterPath dome = smoothCurve(mirrored(cx, r), true, 0.9);
        fillShaded(p, dome, c, 0.75, 4, 3);
        p.save();
        p.setClipPath(dome);
        for (double x = cx - 30; x < cx + 30; x += 3.2) {
            QPainterPath rib;
            rib.moveTo(x, cuffTop + 2);
            rib.quadTo(cx + (x - cx) * 0.7, g.top, cx + (x - cx) * 0.3, g.top - 8);
            strokePath(p, rib, withAlpha(shadowTone(c, 0.7), 0.4), 0.6);
        }
        p.restore();
        QPainterPath cuff;
        cuff.moveTo(cx - g.skullRx - 4.5, cuffTop + 1);
        cuff.quadTo(cx, cuffTop - 4, cx + g.skullRx + 4.5, cuffTop + 1);
        cuff.lineTo(cx + g.skullRx + 4, cuffBottom + 2);
        cuff.quadTo(cx, cuffBottom - 2.5, cx - g.skullRx - 4, cuffBottom + 2);
        cuff.closeSubpath();
        fillShaded(p, cuff, shade(c, 0.92), 0.75, 3, 0);
        p.save();
        p.setClipPath(cuff);
        for (double x = cx - 30; x < cx + 30; x += 2.2)
            strokeLine(p, QPointF(x, cuffTop - 4), QPointF(x, cuffBottom + 3), withAlpha(shadowTone(c, 0.65), 0.45), 0.6);
        p.restore();
        if (dice.chance(0.5) || w.woman) {
            QPainterPath pom = scalloped(ellipsePath(QPointF(cx, g.top - 12), 6, 5.5), 3, 0.8);
            fillShaded(p, pom, w.cloth2.isValid() ? w.cloth2 : shade(c, 1.3), 0.75, 2, 2);
        }
        break;
    }
    case Hat::Fedora:
    case Hat::SunHat: {
        const bool sun = w.hat == Hat::SunHat;
        const double brimY = g.browY - (sun ? 9.5 : 8.0);
        QPainterPath brim = ellipsePath(QPointF(cx, brimY), g.skullRx + (sun ? 22 : 13), sun ? 7 : 4.8);
        QPainterPath crown;
        crown.moveTo(cx - g.skullRx + 1, brimY);
        crown.cubicTo(cx - g.skullRx + 0.5, g.top - 6, cx - 10, g.top - 12, cx, g.top - 10);
        crown.cubicTo(cx + 10, g.top - 12, cx + g.skullRx - 0.5, g.top - 6, cx + g.skullRx - 1, brimY);
        crown.quadTo(cx, brimY + 2.5, cx - g.skullRx + 1, brimY);
        crown.closeSubpath();
        fillShaded(p, brim, shade(c, 0.92), 0.75, 6, 2);
        fillShaded(p, crown, c, 0.75, 4, 0);
        if (!sun) {
            QPainterPath dent;
            dent.moveTo(cx - 6, g.top - 9);
            dent.quadTo(cx, g.top - 4, cx + 6, g.top - 9);
            strokePath(p, dent, withAlpha(shadowTone(c, 0.6), 0.6), 0.8);
        }
        QPainterPath ribbon;
        ribbon.moveTo(cx - g.skullRx + 0.8, brimY - 4.5);
        ribbon.quadTo(cx, brimY - 2, cx + g.skullRx - 0.8, brimY - 4.5);
        ribbon.lineTo(cx + g.skullRx - 1, brimY);
        ribbon.quadTo(cx, brimY + 2.5, cx - g.skullRx + 1, brimY);
        ribbon.closeSubpath();
        fillPath(p, ribbon, w.cloth2.isValid() && sun ? w.cloth2 : QColor(40, 34, 34));
        break;
    }
    case Hat::FlatCap: {
        const double band = g.browY - 6.5;
        QList<QPointF> r;
        r << QPointF(cx - 2, g.top - 2.5) << QPointF(cx + 12, g.top - 2) << QPointF(cx + g.skullRx + 5, g.top + 8)
          << QPointF(cx + g.skullRx + 3, band) << QPointF(cx, band - 1);
        QPainterPath crown = smoothCurve(mirrored(cx, r), true, 0.9);
        fillShaded(p, crown, c, 0.75, 4, 3);
        p.save();
        p.setClipPath(crown);
        for (double y = g.top - 6; y < band; y += 2.4)
            strokeLine(p, QPointF(cx - 40, y), QPointF(cx + 40, y + 3), withAlpha(shade(c, 1.3), 0.25), 0.6);
        p.restore();
        QPainterPath peak;
        peak.moveTo(cx - g.hwT + 1, band - 0.5);
        peak.cubicTo(cx - g.hwT + 4, band + 4.5, cx + g.hwT - 4, band + 4.5, cx + g.hwT - 1, band - 0.5);
        peak.quadTo(cx, band - 2, cx - g.hwT + 1, band - 0.5);
        fillPath(p, peak, shade(c, 0.8));
        fillPath(p, ellipsePath(QPointF(cx - 1, g.top - 1.5), 1.8, 1.1), shade(c, 0.75));
        break;
    }
    case Hat::Beret: {
        QPainterPath beret = ellipsePath(QPointF(cx - 5 * w.partSide, g.top - 2), g.skullRx + 7, 10);
        beret = beret.united(ellipsePath(QPointF(cx, g.top + 5), g.skullRx + 1, 6));
        fillShaded(p, beret, c, 0.72, 4, 3);
        strokeLine(p, QPointF(cx - 5 * w.partSide, g.top - 12), QPointF(cx - 5 * w.partSide + 1, g.top - 15), shade(c, 0.7), 1.4);
        break;
    }
    case Hat::Headband: {
        QPainterPath band;
        const double y = g.top + 9;
        band.moveTo(cx - g.skullRx - 1.5, y + 9);
        band.quadTo(cx, y - 7, cx + g.skullRx + 1.5, y + 9);
        band.lineTo(cx + g.skullRx + 1.5, y + 13.5);
        band.quadTo(cx, y - 2, cx - g.skullRx - 1.5, y + 13.5);
        band.closeSubpath();
        fillShaded(p, band, c, 0.75, 2, 2);
        break;
    }
    case Hat::Headscarf: {
        // the wrap round the face
        QList<QPointF> r;
        r << QPointF(g.cx, g.top - 6) << g.skull(40, 7) << g.skull(80, 8) << QPointF(g.cx + g.hwC + 7, g.chinY - 2)
          << QPointF(g.cx + g.neckHW + 10, g.shoulderY + 2) << QPointF(g.cx, g.shoulderY + 8);
        QPainterPath wrap = smoothCurve(mirrored(g.cx, r), true, 0.9);
        QList<QPointF> f;
        f << QPointF(g.cx, g.browY - 9) << QPointF(g.cx + g.hwT - 4, g.browY - 6.5) << QPointF(g.cx + g.hwC - 2, g.eyeY + 8)
          << QPointF(g.cx + g.hwJ - 1, g.jawY) << QPointF(g.cx + g.hwChin, g.chinY - 0.5) << QPointF(g.cx, g.chinY + 1.5);
        QPainterPath face = smoothCurve(mirrored(g.cx, f), true, 0.95);
        QPainterPath scarf = wrap.subtracted(face);
        fillShaded(p, scarf, c, 0.74, 4, 2);
        p.save();
        p.setClipPath(scarf);
        for (int side : {-1, 1}) {
            QPainterPath fold;
            fold.moveTo(g.cx + side * (g.hwT + 2), g.top + 4);
            fold.quadTo(g.cx + side * (g.hwC + 5), g.eyeY + 10, g.cx + side * (g.neckHW + 4), g.shoulderY + 4);
            strokePath(p, fold, withAlpha(shadowTone(c, 0.6), 0.45), 0.9);
        }
        QPainterPath edge = face;
        strokePath(p, edge, withAlpha(shade(c, 1.25), 0.6), 1.6);
        p.restore();
        break;
    }
    }
}

} // namespace

void drawPortrait(QPainter &p, const Portrait &w)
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
                strokePath(p, wrap, withAlpha(t.hairShadow, 0.6), 0.9);
            }
        }
    }

    // neck and shoulders
    QPainterPath neck = neckShape(g);
    fillPath(p, neck, shade(t.skin, 0.96));
    fillPath(p, g.head.translated(1.5, 5.0).intersected(neck), withAlpha(t.skinShadow, 0.75));
    fillPath(p, shadowSide(neck, 3.5, 0).intersected(neck), withAlpha(t.skinShadow, 0.5));
    if (!w.woman)
        strokeLine(p, QPointF(g.cx - 0.5, g.chinY + 8), QPointF(g.cx, g.chinY + 10.5), withAlpha(t.skinDeep, 0.3), 1.0);
    if (w.age >= 60) {
        for (int side : {-1, 1})
            strokeLine(p, QPointF(g.cx + side * 4, g.chinY + 3), QPointF(g.cx + side * 5.5, g.shoulderY - 4),
                       withAlpha(t.skinDeep, 0.35), 0.7);
    }
    if (w.necklace && w.clothes != Clothes::Turtleneck) {
        QPainterPath chain;
        chain.moveTo(g.cx - g.neckHW + 0.5, g.shoulderY - 8);
        chain.quadTo(g.cx, g.shoulderY + 6, g.cx + g.neckHW - 0.5, g.shoulderY - 8);
        strokePath(p, chain, QColor(222, 186, 92), 0.7);
        fillPath(p, ellipsePath(chain.pointAtPercent(0.5) + QPointF(0, 1.5), 1.5, 1.8), QColor(222, 186, 92));
    }
    drawClothes(p, g, w, t, dice);
    if (w.hat == Hat::Headscarf) {
        // the scarf falls over the shoulders
    }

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
    drawBeard(p, g, w, t, dice);

    if (!covered) {
        if (!hair.shaved.isEmpty()) {
            fillPath(p, hair.shaved, withAlpha(mix(t.hairShadow, QColor(40, 34, 34), 0.5), 0.45));
            HairPlan fuzz = hair;
            fuzz.texture = Texture::Fuzz;
            textureHair(p, hair.shaved, g, fuzz, t, dice);
        }
        paintHairShape(p, hair.cap, g, hair, t, dice);
        for (const QPainterPath &b : hair.braids) {
            fillShaded(p, b, t.hair, 0.65, 1.6, 1.0);
            strokePath(p, b, withAlpha(t.hairShadow, 0.8), 0.6);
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
    p.restore();
}

} // namespace art::faces
