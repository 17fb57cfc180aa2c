// The queen: a figure in a white veil and a jewelled bodice under a crown of
// three fleurons, holding a rose, her left hand on the bodice.

#include "tools/cards/CourtParts.h"

#include <algorithm>
#include <cmath>

namespace art::court {

namespace {

// A flower held by the stem: a rose with a gold heart and two leaves.
void rose(QPainter &p, const QPointF &head, const QPointF &hand, const QColor &petals)
{
    const QPainterPath stem = path(hand, {{QPointF(hand.x() + 3, (hand.y() + head.y()) / 2), head}});
    band(p, stem, Leaf, 1.0);
    for (int side : {-1, 1}) {
        const QPointF base = stem.pointAtPercent(side < 0 ? 0.55 : 0.4);
        const QPainterPath leaf = closedPath(base,
                                             {{base + QPointF(side * 3.5, -5.5), base + QPointF(side * 7.5, -4.0)},
                                              {base + QPointF(side * 4.5, 0.5), base}});
        fill(p, leaf, Leaf, 0.7);
    }
    const double r = 6.4;
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        dot(p, head + QPointF(std::cos(a), std::sin(a)) * (r * 0.55), r * 0.58, petals, 0.7);
    }
    dot(p, head, r * 0.42, petals.lighter(125), 0.6);
    dot(p, head, r * 0.2, Gold, 0.0);
}

// A white veil from the crown to the shoulders, and the hair over it.
void veilAndHair(QPainter &p, const Dress &d)
{
    fill(p, symmetricShape(Axis, {44, 12}, {{{34, 18}, {31, 34}, {30, 46}}, {{29, 56}, {26, 62}, {23, 68}}}), White);
    for (int side : {-1, 1})
        line(p,
             path({Axis + side * 18, 26}, {{{Axis + side * 21, 38}, {Axis + side * 21, 50}, {Axis + side * 25, 64}}}),
             QColor(150, 155, 175), 0.6);
    fill(p, symmetricShape(Axis, {43, 16}, {{{36, 22}, {35, 34}, {36, 44}}, {{36.5, 50}, {35, 55}, {34, 60}}}), d.hair);
    for (int side : {-1, 1})
        line(p,
             path({Axis + side * 12.5, 24},
                  {{{Axis + side * 16.5, 34}, {Axis + side * 13.5, 44}, {Axis + side * 17, 57}}}),
             strandColour(d.hair), 0.7);
}

// Bodice with a square neckline, a jewelled front and a band round the skirt,
// between the gold borders of the cloak.
void bodice(QPainter &p, const Dress &d)
{
    fill(p,
         closedPath({36, 62},
                    {{{44, 58}, {62, 58}, {70, 62}},
                     {{70, 84}, {72, 104}, {75, 124}},
                     {31, 124},
                     {{34, 104}, {36, 84}, {36, 62}}}),
         d.tunic);
    fill(p, closedPath({45, 63}, {{61, 63}, {Axis + 2.5, 100}, {Axis - 2.5, 100}}), d.trim, 0.8);
    for (double y = 68; y < 98; y += 6.5)
        dot(p, QPointF(Axis, y), 1.25, d.mantle == Red || d.tunic == Red ? Blue : Red, 0.5);
    const QPainterPath skirtBand = path({33.5, 104}, {{{Axis, 109}, {72.5, 104}}});
    band(p, skirtBand, d.trim, 3.0);
    dotsAlong(p, skirtBand, 0.1, 0.2, 1.0, 0.9, Ink);

    const QPainterPath edgeL = path({36, 62}, {{{36, 84}, {34, 104}, {31, 124}}});
    band(p, edgeL, d.trim, 2.6);
    band(p, mirrored(edgeL), d.trim, 2.6);
}

// Neck and shoulders, with a pearl necklace and a pendant.
void neckAndPearls(QPainter &p, const Dress &d)
{
    fill(p,
         closedPath({48.5, 44},
                    {{57.5, 44},
                     {58, 52},
                     {{62, 54}, {66, 56}, {68, 59.5}},
                     {64, 64},
                     {{Axis, 67}, {42, 64}},
                     {38, 59.5},
                     {{40, 56}, {44, 54}, {48, 52}}}),
         Flesh);
    band(p, path({37.5, 59.5}, {{42, 64.2}, {{Axis, 67.2}, {64, 64.2}}, {68.5, 59.5}}), d.trim, 2.0);
    dotsAlong(p, path({47.5, 53.5}, {{{Axis, 60.5}, {58.5, 53.5}}}), 0.0, 1.0 / 9, 1.0001, 0.85, White, 0.45);
    fill(p, closedPath({Axis, 57.5}, {{Axis + 1.8, 60}, {Axis, 62.5}, {Axis - 1.8, 60}}), Red, 0.5);
}

// Hair parted over the brow, and a gold circlet with three fleurons and pearls
// over a coloured cap.
void fringeAndCrown(QPainter &p, const Dress &d)
{
    fill(p,
         closedPath({43, 27},
                    {{{43, 20}, {48, 17}, {Axis, 18}},
                     {{58, 17}, {63, 20}, {63, 27}},
                     {{60, 22}, {56, 21}, {Axis, 22.5}},
                     {{50, 21}, {46, 22}, {43, 27}}}),
         d.hair, 0.7);
    fill(p, symmetricShape(Axis, {43, 17}, {{{44, 9}, {49, 7}, {53, 7}}}), d.mantle == Red ? Blue : Red);
    // three fleurons, the middle one on the axis, over a curved rim
    QPainterPath circlet = symmetricPath(Axis, {42.5, 20.5}, {{42, 14}, {45, 11}, {48.5, 14.5}, {53, 5.5}});
    circlet.cubicTo(57, 19.2, 49, 19.2, 42.5, 20.5);
    circlet.closeSubpath();
    fill(p, circlet, Gold);
    dot(p, QPointF(53, 4.4), 1.3, White, 0.6);
    dot(p, QPointF(45, 10.0), 1.1, White, 0.6);
    dot(p, QPointF(61, 10.0), 1.1, White, 0.6);
    for (double x : {46.0, 49.5, 56.5, 60.0})
        dot(p, QPointF(x, 18.2), 0.7, White, 0.4);
    dot(p, QPointF(Axis, 17.5), 1.3, Red, 0.5);
}

} // namespace

void drawQueen(QPainter &p, const Dress &d)
{
    veilAndHair(p, d);
    mantle(p, d.mantle, 58, d.mantle == Black ? Gold : White);
    bodice(p, d);
    neckAndPearls(p, d);

    // Right hand holds a rose; the left lies on the bodice.
    const QPointF handAt(77.5, 87);
    sleeve(p, QPointF(69, 66), handAt + QPointF(-1.5, -6.5), 12, 8.5, d.tunic, d.trim, d.trim);
    rose(p, QPointF(82.5, 55), handAt + QPointF(0, -2), Red);
    fist(p, handAt.x(), handAt.y());
    sleeve(p, QPointF(37, 66), QPointF(41, 84), 12, 8.5, d.tunic, d.trim, d.trim);
    openHand(p, 42, 89.5);

    shoulderPuffs(p, 64.5, 7.5, 5.5, d.mantle, 3.0, 60.5, 68.5, d.trim);

    face(p, 19, 47, 9.8);
    features(p, 31, 4.3, true);
    fringeAndCrown(p, d);
}

} // namespace art::court
