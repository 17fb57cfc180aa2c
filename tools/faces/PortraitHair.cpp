// Hair and beards of the portraits: the hair mass of each cut, limited by its
// hairline, with strands, curls or gloss on top; facial hair around the mouth
// and along the jaw.

#include "tools/faces/PortraitParts.h"

#include <QLinearGradient>
#include <QTransform>

namespace art::faces::parts {

namespace {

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

// Locks down both sides of the head: from fromY at the temples, over the top
// of the ears, narrowing to a point in front of each ear at tipY; width is how
// far in from the temple they reach at the top. Lower down they keep outside
// clear (a distance from the axis), running down the head's edge where that
// lies further out.
QPainterPath sideLocks(const Geo &g, double fromY, double tipY, double width, double clear = 0)
{
    QPainterPath both;
    for (int side : {-1, 1}) {
        const double s = side;
        auto P = [&](double dx, double y) { return QPointF(g.cx + s * dx, y); };
        const double mid = (fromY + tipY) / 2;
        const double tipX = std::max(g.hwT - 1.4, clear), midX = std::max(g.hwT - width * 0.45, clear);
        QList<QPointF> pts{P(g.skullRx + 1.2, fromY), P(std::max(g.skullRx + 1.8, midX + 2.5), mid - 1),
                           P(std::max(g.hwT + 0.6, tipX + 2.0), tipY - 4), P(tipX, tipY), P(midX, mid + 1),
                           P(g.hwT - width, fromY)};
        both = both.united(smoothCurve(pts, true, 0.9));
    }
    return both;
}

// The hair left round a bald crown, as the front view shows it: a tuft on
// each side of the head, lying along the skull's outline from above the
// temple down to endY, fuller below, rounded at both ends.
QPainterPath horseshoeTufts(const Geo &g, double endY)
{
    // the angle from the crown at which the skull's outline reaches endY
    const double last = std::acos(std::clamp((g.skullCy - endY) / g.skullRy, -1.0, 1.0)) / Deg, first = 50;
    QPainterPath both;
    for (int side : {-1, 1}) {
        QList<QPointF> pts;
        pts << g.skull(side * (first - 3), 0.4);
        for (int k = 0; k <= 3; ++k)
            pts << g.skull(side * (first + (last - first) * k / 3.0), 1.3 + 1.5 * k / 3.0);
        pts << g.skull(side * (last + 2.5), 0.2);
        for (int k = 3; k >= 1; --k)
            pts << g.skull(side * (first + (last - first) * k / 3.0), -0.6 - 1.4 * k / 3.0);
        both = both.united(smoothCurve(pts, true, 0.9));
    }
    return both;
}

} // namespace

QPainterPath scalloped(const QPainterPath &outline, double bump, double depth, double phase)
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
        // with glasses the hair ends above the lenses, clear of the frame
        const double end = w.glasses == Glasses::None ? g.earTop + 2.5 : g.eyeY - 9.5;
        h.cap = horseshoeTufts(g, end);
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
            roll = draw::mirrored(roll, g.cx);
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
        // cropped above the ears, with a wisp in front of each; the wisps
        // keep a clear gap beside the eyes and their lashes, so that beside
        // wide-set eyes a wisp runs down the head's edge instead of reading
        // as a line drawn out from the corner of an eye
        QPainterPath mass = hairMass(g, 5.5, 3.0, g.eyeY - 3);
        const double lashReach = !w.woman ? 0.0 : w.face.lashes == Lashes::Lined ? 2.6 : 1.9;
        const double clearOfEyes = g.spread + g.eyeW * 0.5 + lashReach + 3.0;
        h.cap = capOf(mass, Sides::Sideburns, Front::SweptFringe)
                    .united(sideLocks(g, g.eyeY - 9, g.eyeY + 6, 4.5, clearOfEyes));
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
        h.parting = QPointF(g.cx, g.top - 3);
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
        const QPainterPath mass = hairMass(g, 3.5, 4.5, g.earBottom + 2);
        h.back = hairMass(g, 3.5, 4.5, g.chinY);
        const double by = g.earBottom + 2;
        if (w.hairStyle == HairStyle::TwoBraids) {
            h.cap = capOf(mass, Sides::Framing, Front::CentrePart, 0.5);
            for (int side : {-1, 1}) {
                const QPointF end(g.cx + side * (g.hwC + 4), PhotoHeight - 8);
                h.braids << braid(QPointF(g.cx + side * (g.hwC + 2.5), by - 3), end, 8.5);
                h.braidEnds << end;
            }
        } else {
            // all of the hair goes into the one plait: on the other side it
            // is combed back over the ear, which shows, instead of hanging
            // down to the jaw
            QList<QPointF> line = hairlineSide(g, s < 0 ? Sides::Framing : Sides::Short, -1, 0.5);
            line << hairlineFront(g, Front::CentrePart, s);
            line << hairlineSide(g, s > 0 ? Sides::Framing : Sides::Short, 1, 0.5);
            h.cap = mass.intersected(outsideHairline(line));
            h.back = h.back.intersected(rectPath(QRectF(s > 0 ? g.cx : 0, 0, PhotoWidth / 2.0, PhotoHeight)));
            h.earFree = -s;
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
    // Under headwear that covers the crown, short hair shows only at the
    // sides, below the hat's edge: locks over the ears, in the hair's colour
    // and texture, not the sides of the whole cut ending in a straight line.
    const double edge = hatBandY(g, w.hat);
    if (!std::isnan(edge) && !h.cap.isEmpty() && h.back.isEmpty() && h.cap.boundingRect().bottom() < g.eyeY + 4) {
        const bool curls = h.texture == Texture::Curly || h.texture == Texture::Coily;
        const QPainterPath locks = sideLocks(g, edge - 1.5, g.eyeY + 5, 6.5);
        h.cap = curls ? scalloped(locks, 4.0, 1.0) : locks;
        if (!curls && h.texture != Texture::Fuzz)
            h.texture = Texture::Locks;
        h.shaved = QPainterPath();
    }
    return h;
}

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
            draw::line(p, strand, withAlpha(t.hairShadow, 0.45), dice.range(0.6, 0.9));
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
                    draw::line(p, strand, withAlpha(t.hairShadow, 0.4), 0.7);
                }
            }
        }
        // gloss: a light band over the crown on the lit side
        QPainterPath gloss;
        gloss.moveTo(g.skull(-62, 2.5));
        gloss.cubicTo(g.skull(-45, 4.0), g.skull(-25, 4.0), g.skull(-8, 3.0));
        draw::line(p, gloss, withAlpha(t.hairLight, h.texture == Texture::Sleek ? 0.55 : 0.38),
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
                draw::line(p, arc, lit ? withAlpha(t.hairLight, 0.5) : withAlpha(t.hairShadow, 0.55), 0.7);
            }
        }
        break;
    }
    case Texture::Swept: {
        // long strands combed from the parting over the crown to the far side
        const double s = h.parting.x() < g.cx ? 1 : -1;
        for (int k = 0; k < 5; ++k) {
            QPainterPath strand;
            strand.moveTo(h.parting + QPointF(0, -6 + k * 3.4));
            strand.cubicTo(QPointF(g.cx, g.top - 6 + k * 4.0), QPointF(g.cx + s * 20, g.top - 1 + k * 4.2),
                           QPointF(g.cx + s * (23 - k * 1.4), g.browY + 2 - k * 5.0));
            draw::line(p, strand, withAlpha(t.hairShadow, 0.38), 0.7);
        }
        QPainterPath gloss;
        gloss.moveTo(h.parting + QPointF(s * 2, -6));
        gloss.cubicTo(QPointF(g.cx, g.top - 6), QPointF(g.cx + s * 12, g.top - 4), QPointF(g.cx + s * 18, g.top + 2));
        draw::line(p, gloss, withAlpha(t.hairLight, 0.45), 2.2);
        break;
    }
    case Texture::Spiky: {
        for (int i = 0; i < 9; ++i) {
            const double a = -80 + i * 20;
            draw::line(p, g.skull(a * 0.6, -6), g.skull(a + 3, 6), withAlpha(t.hairShadow, 0.5), 0.8);
        }
        QPainterPath gloss;
        gloss.moveTo(g.skull(-55, 1));
        gloss.quadTo(g.skull(-35, 3), g.skull(-15, 2));
        draw::line(p, gloss, withAlpha(t.hairLight, 0.4), 2.0);
        break;
    }
    case Texture::Locks: {
        // a few strands down each lock to its point, catching the light on
        // the lit side
        for (int side : {-1, 1}) {
            const double s = side;
            const QPointF tip(g.cx + s * (g.hwT - 1.2), box.bottom() - 0.8);
            for (int k = 0; k < 3; ++k) {
                const double x = g.cx + s * (g.skullRx + 0.5 - k * 2.0);
                QPainterPath strand;
                strand.moveTo(x, box.top());
                strand.quadTo(x + s * 0.8, (box.top() + tip.y()) / 2, tip.x() + s * (1.2 - k * 0.6), tip.y() - 1.5 + k);
                const bool lit = side < 0 && k == 1;
                draw::line(p, strand, lit ? withAlpha(t.hairLight, 0.45) : withAlpha(t.hairShadow, 0.5), 0.6);
            }
        }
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

void paintHairShape(QPainter &p, const QPainterPath &shape, const Geo &g, const HairPlan &h, const Tones &t, Dice &dice)
{
    if (shape.isEmpty())
        return;
    fillPath(p, shape, withAlpha(t.hair, h.alpha));
    fillPath(p, shadowSide(shape, 3.5, 3.0), withAlpha(t.hairShadow, 0.55 * h.alpha));
    textureHair(p, shape, g, h, t, dice);
}

// --- Facial hair -----------------------------------------------------------------------------

namespace {

// The facial hair, drawn freely over the lower face; drawBeard keeps it to the
// head's outline.
void paintFacialHair(QPainter &p, const Geo &g, const Portrait &w, const Tones &t, Dice &dice)
{
    const bool shaved = w.beard == Beard::None;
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

    if (shaved) {
        // the shadow of a beard shaved this morning: the head below a line
        // from the ears down to the wings of the nose and over the upper lip,
        // fading out up the cheeks
        QPainterPath below;
        below.moveTo(cx - 40, g.earBottom - 3);
        below.lineTo(cx - g.hwC - 1, g.earBottom - 3);
        below.cubicTo(cx - g.hwC + 4, g.noseY, cx - g.mouthHW - 4, g.noseY, cx - g.noseHW - 1, g.noseY + 2.2);
        below.quadTo(cx, g.noseY + 3.2, cx + g.noseHW + 1, g.noseY + 2.2);
        below.cubicTo(cx + g.mouthHW + 4, g.noseY, cx + g.hwC - 4, g.noseY, cx + g.hwC + 1, g.earBottom - 3);
        below.lineTo(cx + 40, g.earBottom - 3);
        below.lineTo(cx + 40, g.chinY + 10);
        below.lineTo(cx - 40, g.chinY + 10);
        below.closeSubpath();
        const QPainterPath shadow = g.head.intersected(below).subtracted(lips);
        const QColor tone = withAlpha(mix(t.hairShadow, t.skinDeep, 0.5), 0.06 + 0.14 * w.face.stubble);
        QLinearGradient fade(0, g.noseY - 1, 0, g.mouthY + 3);
        fade.setColorAt(0.0, withAlpha(tone, 0.0));
        fade.setColorAt(1.0, tone);
        p.setPen(Qt::NoPen);
        p.setBrush(fade);
        p.drawPath(shadow);
        return;
    }
    QPainterPath shape;
    switch (w.beard) {
    case Beard::Stubble: shape = fullShape(0.5, 0).united(moustache); break;
    case Beard::Full: shape = scalloped(fullShape(5.5, 1.5), 4.5, 0.6).united(moustache).subtracted(lips); break;
    case Beard::Short: shape = fullShape(1.8, 0).united(moustache).subtracted(lips); break;
    case Beard::Goatee: {
        // a tuft from the corners of the mouth down the chin, narrowing to a
        // rounded end; where it reaches the chin it follows the chin's own
        // curve a little inside it, so that it ends on the chin and never
        // reads as a block hung below the jaw
        const double hw = g.mouthHW, bottom = g.chinY - 1.8;
        const double low = std::min(hw * 0.62, g.hwChin * 0.75 + 0.5);
        QPainterPath tuft = smoothCurve({QPointF(cx - hw - 1.2, g.mouthY - 0.3), QPointF(cx - hw + 0.3, g.mouthY + 4.5),
                                         QPointF(cx - low, bottom - 3.2), QPointF(cx - low * 0.45, bottom + 0.4),
                                         QPointF(cx + low * 0.45, bottom + 0.4), QPointF(cx + low, bottom - 3.2),
                                         QPointF(cx + hw - 0.3, g.mouthY + 4.5), QPointF(cx + hw + 1.2, g.mouthY - 0.3),
                                         QPointF(cx, g.mouthY + 2)},
                                        true);
        QTransform inside;
        inside.translate(cx, g.mouthY);
        inside.scale(0.9, (bottom - g.mouthY) / (g.chinY - g.mouthY));
        inside.translate(-cx, -g.mouthY);
        shape = tuft.intersected(inside.map(g.head)).united(moustache).subtracted(lips);
        break;
    }
    case Beard::Moustache:
    case Beard::Handlebar:
    case Beard::Walrus: shape = moustache; break;
    case Beard::ChinStrap: {
        // a band along the jaw: the short beard minus a slightly smaller face
        QPainterPath outer = fullShape(1.2, 0);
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
        p.setClipPath(shape, Qt::IntersectClip);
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
    p.setClipPath(shape, Qt::IntersectClip);
    const QRectF box = shape.boundingRect();
    for (int i = 0; i < int(box.width() * box.height() / 9); ++i) {
        const QPointF at(dice.range(box.left(), box.right()), dice.range(box.top(), box.bottom()));
        const double dir = at.x() < cx ? -1 : 1;
        draw::line(p, at, at + QPointF(dir * 0.6, 1.6), withAlpha(dice.chance(0.5) ? t.hairShadow : t.hairLight, 0.45), 0.5);
    }
    p.restore();
}

} // namespace

void drawBeard(QPainter &p, const Geo &g, const Portrait &w, const Tones &t, Dice &dice)
{
    if (w.beard == Beard::None && (w.woman || w.face.stubble <= 0))
        return;
    // Beards and stubble grow on the face: whatever the shapes below reach
    // past the jaw and chin is cut away along the head's own outline, so
    // that a translucent stubble never leaves a second jaw beside the first.
    p.save();
    p.setClipPath(g.head, Qt::IntersectClip);
    paintFacialHair(p, g, w, t, dice);
    p.restore();
}

} // namespace art::faces::parts
