// The king: a bearded figure in an ermine cape and a chain of office, under a
// crown of five points, holding a sceptre (hearts and diamonds) or a sword
// (spades and clubs) with his left hand at the belt.

#include "tools/cards/CourtParts.h"

#include <cmath>

namespace art::court {

namespace {

// The king's sceptre: a gold rod topped by an orb and a fleuron.
void sceptre(QPainter &p, double x, double top, const QColor &gold)
{
    band(p, path({x, top + 14}, {{x, 124}}), gold, 2.0);
    dot(p, QPointF(x, top + 11.5), 3.6, gold, 0.9);
    const QPainterPath fleur = closedPath({x, top - 0.5},
                                          {{{x + 2.6, top + 2.5}, {x + 2.2, top + 5.5}, {x, top + 8}},
                                           {{x - 2.2, top + 5.5}, {x - 2.6, top + 2.5}, {x, top - 0.5}}});
    const QPainterPath petal = closedPath({x - 0.5, top + 7.8},
                                          {{{x - 3.5, top + 7.5}, {x - 5.8, top + 4.5}, {x - 4.6, top + 2.5}},
                                           {{x - 3.4, top + 4.5}, {x - 2.0, top + 5.8}, {x - 0.5, top + 7.8}}});
    fill(p, fleur, gold, 0.8);
    fill(p, petal, gold, 0.8);
    fill(p, draw::mirrored(petal, x), gold, 0.8);
    line(p, QPointF(x - 3.6, top + 11.5), QPointF(x + 3.6, top + 11.5), Ink, 0.7);
    dot(p, QPointF(x, top + 11.5), 1.1, Red);
}

// An upright sword: blade from top down to the guard at guardY; the hand holds
// the grip just below the guard.
void sword(QPainter &p, double x, double top, double guardY, const QColor &gold)
{
    fill(p, closedPath({x, top}, {{x + 2.4, top + 5}, {x + 2.4, guardY}, {x - 2.4, guardY}, {x - 2.4, top + 5}}), Steel,
         0.8);
    line(p, QPointF(x, top + 6), QPointF(x, guardY - 2), QColor(150, 158, 175), 0.7);
    const QPainterPath guard = closedPath({x - 8, guardY - 1.6},
                                          {{{x, guardY - 0.6}, {x + 8, guardY - 1.6}},
                                           {x + 8, guardY + 1.4},
                                           {{x, guardY + 2.4}, {x - 8, guardY + 1.4}}});
    fill(p, guard, gold, 0.8);
    dot(p, QPointF(x - 8.4, guardY), 1.4, gold, 0.7);
    dot(p, QPointF(x + 8.4, guardY), 1.4, gold, 0.7);
    band(p, path({x, guardY + 2}, {{x, guardY + 14}}), QColor(120, 70, 30), 2.2);
    dot(p, QPointF(x, guardY + 15), 2.3, gold, 0.8);
}

// Garment in the opening of the cloak, with an ornamented centre band, pleats,
// a belt and the cloak's gold edges.
void robe(QPainter &p, const Dress &d, const QColor &jewel)
{
    fill(p,
         closedPath({41, 60}, {{65, 60}, {{67, 80}, {70, 100}, {73, 124}}, {33, 124}, {{36, 100}, {39, 80}, {41, 60}}}),
         d.tunic);
    QPainterPath centreBand;
    centreBand.addRect(QRectF(Axis - 4, 60, 8, 66));
    fill(p, centreBand, d.trim, 0.8);
    for (double y = 72; y < 124; y += 9) {
        fill(p, closedPath({Axis, y - 3.2}, {{Axis + 2.6, y}, {Axis, y + 3.2}, {Axis - 2.6, y}}), jewel, 0.0);
        dot(p, QPointF(Axis, y + 4.5), 0.7, Ink);
    }
    for (int side : {-1, 1})
        line(p,
             path({Axis + side * 8, 66}, {{{Axis + side * 9, 86}, {Axis + side * 11, 106}, {Axis + side * 12.5, 124}}}),
             Ink, 0.55);
    band(p, path({37, 95}, {{{Axis, 99}, {69, 95}}}), d.trim, 2.6);
    dot(p, QPointF(Axis, 97.1), 2.4, d.trim, 0.8);
    dot(p, QPointF(Axis, 97.1), 1.0, jewel);

    const QPainterPath edgeL = path({41, 60}, {{{39, 80}, {36, 100}, {33, 124}}});
    const QPainterPath edgeR = mirrored(edgeL);
    band(p, edgeL, d.trim, 3.2);
    band(p, edgeR, d.trim, 3.2);
    dotsAlong(p, edgeL, 0.06, 0.13, 1.0, 0.7, Ink);
    dotsAlong(p, edgeR, 0.06, 0.13, 1.0, 0.7, Ink);
}

// Hair falling behind the face, the beard and the moustache.
void hairAndBeard(QPainter &p, const Dress &d)
{
    fill(p, symmetricShape(Axis, {41, 22}, {{{35, 28}, {35, 40}, {37, 50}}, {{38, 55}, {42, 56}, {44, 54}}}), d.hair);
    for (int side : {-1, 1})
        for (double y : {31.0, 38.0, 45.0})
            line(p, path({Axis + side * 15.5, y}, {{{Axis + side * 13, y + 2.5}, {Axis + side * 15.5, y + 4.5}}}),
                 strandColour(d.hair), 0.7);

    face(p, 22, 49, 10.5);
    features(p, 32.5, 4.6, false);

    fill(p,
         closedPath({42.8, 36},
                    {{{43, 48}, {47, 57}, {53, 61}},
                     {{59, 57}, {63, 48}, {63.2, 36}},
                     {{61, 42}, {58, 44.5}, {56, 44.5}},
                     {{53, 42.6}, {50, 44.5}},
                     {{48, 44.5}, {45, 42}, {42.8, 36}}}),
         d.hair);
    for (double x : {47.0, 50.0, 53.0, 56.0, 59.0}) {
        const QPainterPath strand
            = path({x, 47.5}, {{{x + (Axis - x) * 0.3, 53}, {x + (Axis - x) * 0.45, 57.5 - std::abs(x - Axis) * 0.4}}});
        line(p, strand, strandColour(d.hair), 0.6);
    }
    fill(p, closedPath({51, 44.2}, {{{Axis, 46.2}, {55, 44.2}}}), Red, 0.5);
    const QPainterPath moustache = closedPath({Axis, 40.6},
                                              {{{50, 39.8}, {47, 41.5}, {45.5, 45}},
                                               {{48, 43.8}, {51, 43.0}, {Axis, 43.2}},
                                               {{55, 43.0}, {58, 43.8}, {60.5, 45}},
                                               {{59, 41.5}, {56, 39.8}, {Axis, 40.6}}});
    fill(p, moustache, d.hair, 0.7);
}

// A red cap inside a gold circlet of five points, set with jewels.
void crown(QPainter &p, const Dress &d)
{
    fill(p, symmetricShape(Axis, {41, 20}, {{{41, 10}, {47, 6}, {53, 6}}}), d.mantle == Red ? Blue : Red);
    // five points, the middle one on the axis, over a curved rim
    QPainterPath circlet
        = symmetricPath(Axis, {40, 25}, {{39, 17}, {37.5, 9}, {44, 14.5}, {46.5, 5.5}, {50.5, 13.5}, {53, 3.5}});
    circlet.cubicTo(60, 23.5, 46, 23.5, 40, 25);
    circlet.closeSubpath();
    fill(p, circlet, Gold);
    line(p, path({39.2, 18.5}, {{{46, 17}, {60, 17}, {66.8, 18.5}}}), Ink, 0.8);
    for (double x : {37.5, 46.5, 59.5, 68.5})
        dot(p, QPointF(x, x == 37.5 || x == 68.5 ? 8.6 : 5.0), 1.4, Gold, 0.7);
    dot(p, QPointF(53, 2.6), 1.5, Gold, 0.7);
    dot(p, QPointF(Axis, 21.2), 1.6, Red, 0.6);
    dot(p, QPointF(45.5, 21.5), 1.2, Blue, 0.6);
    dot(p, QPointF(60.5, 21.5), 1.2, Blue, 0.6);
}

} // namespace

void drawKing(QPainter &p, const Dress &d)
{
    mantle(p, d.mantle, 54, d.trim);
    robe(p, d, d.tunic == Red || d.mantle == Red ? Black : Red);

    // The attribute in his right hand: a sceptre for hearts and diamonds, a sword
    // for spades and clubs.
    const double ax = 80.0, handY = 89.0;
    if (d.suit < 2)
        sceptre(p, ax, 25, d.trim);
    else
        sword(p, ax, 20, handY - 6, d.trim);
    sleeve(p, QPointF(68, 64), QPointF(ax - 1.5, handY - 6.5), 12, 9, d.tunic, White, d.trim);
    fist(p, ax, handY);

    // His left hand rests at the belt.
    sleeve(p, QPointF(36, 64), QPointF(37.5, 86.5), 12, 9, d.tunic, White, d.trim);
    openHand(p, 38.5, 92.5);

    // Ermine cape round the shoulders and the chain of office.
    const QPainterPath cape = closedPath({23, 68},
                                         {{{29, 57}, {41, 52}, {53, 52}},
                                          {{65, 52}, {77, 57}, {83, 68}},
                                          {{75, 73}, {62, 72}, {53, 69}},
                                          {{44, 72}, {31, 73}, {23, 68}}});
    fill(p, cape, White);
    ermine(p, {{29.5, 64.5}, {36, 61}, {42.5, 65}, {63.5, 65}, {70, 61}, {76.5, 64.5}, {47.5, 59.5}, {58.5, 59.5}});
    dotsAlong(p, path({37, 60}, {{{42, 72}, {64, 72}, {69, 60}}}), 0.0, 0.1, 1.0, 1.05, d.trim, 0.5);

    hairAndBeard(p, d);
    crown(p, d);
}

} // namespace art::court
