// The body parts the court figures are built from, in design units.

#include "tools/cards/CourtParts.h"

#include <cmath>

namespace art::court {

// Reflects about Axis (53), so a point at x 41 lands at 65.
QPainterPath mirrored(const QPainterPath &path) { return draw::mirrored(path, Axis); }

// Only an exact match with the palette's Black gets the light grey strands; every other hair
// colour, dark or fair, gets the brown.
QColor strandColour(const QColor &hair) { return hair == Black ? QColor(150, 150, 165) : QColor(150, 100, 20); }

void ermine(QPainter &p, const QList<QPointF> &spots)
{
    // Each spot is a small ink triangle from 1.4 above the point to 1.2 below it, 1.8 wide, with a
    // tail dot 1.8 below. For (36, 61) that is apex (36, 59.6), base at y 62.2 and tail at (36,
    // 62.8). The pen and brush stay set after the call.
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    for (const QPointF &s : spots) {
        p.drawPath(closedPath({s.x(), s.y() - 1.4}, {{s.x() + 0.9, s.y() + 1.2}, {s.x() - 0.9, s.y() + 1.2}}));
        p.drawEllipse(QPointF(s.x(), s.y() + 1.8), 0.45, 0.45);
    }
}

// --- Faces -------------------------------------------------------------------------

void features(QPainter &p, double y, double spread, bool lips)
{
    // Each eye is centred spread from the axis; the king's 4.6 puts them at x 48.4 and 57.6.
    for (int side : {-1, 1}) {
        const double ex = Axis + side * spread;
        p.setPen(Qt::NoPen);
        p.setBrush(White);
        p.drawPath(path({ex - 2.5, y}, {{{ex, y - 2.3}, {ex + 2.5, y}}, {{ex, y + 1.9}, {ex - 2.5, y}}}));
        dot(p, QPointF(ex + 0.2, y - 0.1), 1.05, Ink);
        // The upper lid runs 0.2 past each corner of the white, so its ends cover the white's
        // tips.
        line(p, path({ex - 2.7, y + 0.2}, {{{ex, y - 2.6}, {ex + 2.7, y + 0.1}}}), Ink, 0.8);
        // The side factor turns the brow so that it starts 1.8 on the inner side of the eye and
        // ends 3.0 on the outer side on both sides.
        const QPainterPath brow
            = path({ex - side * 1.8, y - 3.0}, {{{ex + side * 0.6, y - 4.6}, {ex + side * 3.0, y - 3.0}}});
        line(p, brow, Ink, lips ? 0.6 : 0.85);
    }
    const QPainterPath nose = path({Axis + 0.4, y - 1.5},
                                   {{{Axis + 0.6, y + 2.0}, {Axis - 1.0, y + 4.2}, {Axis - 0.8, y + 5.0}},
                                    {{Axis + 0.6, y + 5.8}, {Axis + 1.6, y + 5.0}}});
    line(p, nose, Ink, 0.75);
    // a touch of colour on the cheeks
    p.setPen(Qt::NoPen);
    // lips picks the stronger blush (alpha 100 rather than 60), thinner brows and a filled red
    // mouth instead of a single line.
    p.setBrush(QColor(240, 140, 130, lips ? 100 : 60));
    p.drawEllipse(QPointF(Axis - spread - 0.8, y + 4.6), 2.4, 1.6);
    p.drawEllipse(QPointF(Axis + spread + 0.8, y + 4.6), 2.4, 1.6);
    if (lips) {
        const QPainterPath mouth = path({Axis - 2.4, y + 8.2},
                                        {{{Axis - 1.0, y + 7.2}, {Axis, y + 7.7}},
                                         {{Axis + 1.0, y + 7.2}, {Axis + 2.4, y + 8.2}},
                                         {{Axis, y + 10.2}, {Axis - 2.4, y + 8.2}}});
        p.setPen(QPen(QColor(150, 20, 30), 0.5));
        p.setBrush(Red);
        p.drawPath(mouth);
    } else {
        line(p, path({Axis - 2.2, y + 8.3}, {{{Axis, y + 9.3}, {Axis + 2.2, y + 8.3}}}), QColor(170, 40, 40), 0.9);
    }
}

void face(QPainter &p, double top, double chin, double halfWidth)
{
    // The widest point sits 45% of the way down. The king's top 22 and chin 49 put it at 34.15,
    // where the outline bulges 0.5 past halfWidth before narrowing to 0.6 of it just above the
    // chin.
    const double cheek = top + (chin - top) * 0.45;
    fill(p,
         closedPath({Axis - halfWidth, top},
                    {{{Axis - halfWidth - 0.5, cheek}, {Axis - halfWidth * 0.6, chin - 2.5}, {Axis, chin}},
                     {{Axis + halfWidth * 0.6, chin - 2.5}, {Axis + halfWidth + 0.5, cheek}, {Axis + halfWidth, top}}}),
         Flesh);
}

// --- Bodies ------------------------------------------------------------------------

void mantle(QPainter &p, const QColor &colour, double shoulderY, const QColor &motif)
{
    const double y = shoulderY;
    // The hem stays at y 124 and the sides at x 1 and 105 whatever shoulderY is, so only the
    // shoulder line moves.
    const QPainterPath m = closedPath({1, 124},
                                      {{3, 100},
                                       {{5, 82}, {11, y + 12}, {24, y + 5}},
                                       {{33, y + 1}, {43, y}, {Axis, y}},
                                       {{63, y}, {73, y + 1}, {82, y + 5}},
                                       {{95, y + 12}, {101, 82}, {103, 100}},
                                       {DesignWidth - 1, 124}});
    fill(p, m, colour);
    if (motif.isValid()) {
        // a powdering of small four-dot rosettes, in staggered rows
        p.save();
        // The clip keeps rosettes whose dots would stray past the cloak's outline from spilling
        // over; restore() below lifts it.
        p.setClipPath(m, Qt::IntersectClip);
        int row = 0;
        for (double ry = y + 10; ry < 124; ry += 11, ++row) {
            // Rows lie 11 apart and alternate between starting at x 8 and x 2 with a step of 12,
            // which staggers them by 6.
            for (double x = (row % 2) ? 2.0 : 8.0; x < DesignWidth; x += 12) {
                // This leaves a plain strip 40 wide down the middle. Row 0 keeps x 8, 20, 32, 80,
                // 92 and 104, and row 1 keeps 2, 14, 26, 74, 86 and 98.
                if (std::abs(x - Axis) < 20)
                    continue;
                for (int k = 0; k < 4; ++k) {
                    // Four dots at quarter turns, 1.5 from the centre, then an ink centre dot.
                    const double a = M_PI / 2 * k;
                    dot(p, QPointF(x + 1.5 * std::cos(a), ry + 1.5 * std::sin(a)), 0.95, motif);
                }
                dot(p, QPointF(x, ry), 0.55, Ink);
            }
        }
        p.restore();
    }
    for (int side : {-1, 1}) {
        line(p,
             path({Axis + side * 36, y + 22},
                  {{{Axis + side * 40, y + 36}, {Axis + side * 42, y + 50}, {Axis + side * 44, 124}}}),
             Ink, 0.7);
        line(p,
             path({Axis + side * 27, y + 40},
                  {{{Axis + side * 29, y + 48}, {Axis + side * 30, 110}, {Axis + side * 31, 124}}}),
             Ink, 0.6);
    }
}

void fist(QPainter &p, double x, double y, int facing)
{
    // Every horizontal offset is multiplied by facing, so -1 reflects the hand about x.
    const double f = facing;
    fill(p,
         closedPath({x - f * 5.0, y - 3.2},
                    {{{x - f * 5.8, y + 1.5}, {x - f * 3.0, y + 4.6}, {x + f * 1.0, y + 4.4}},
                     {{x + f * 4.6, y + 4.2}, {x + f * 5.4, y + 1.0}, {x + f * 4.8, y - 3.6}},
                     {{x + f * 1.5, y - 4.6}, {x - f * 2.0, y - 4.4}, {x - f * 5.0, y - 3.2}}}),
         Flesh, 0.8);
    for (double fy : {-1.2, 1.3})
        line(p, path({x + f * 0.2, y + fy}, {{x + f * 4.9, y + fy - 0.3}}), Ink, 0.55);
    line(p, path({x - f * 4.2, y - 2.6}, {{{x - f * 1.0, y - 1.4}, {x + f * 0.4, y - 2.8}}}), Ink, 0.55);
}

void openHand(QPainter &p, double x, double y)
{
    // This part takes no facing argument, so the drawn hand always points the same way.
    fill(p,
         closedPath({x - 4.6, y - 3.0},
                    {{{x - 5.6, y + 1.5}, {x - 3.0, y + 6.2}, {x + 0.8, y + 6.0}},
                     {{x + 4.0, y + 5.8}, {x + 5.0, y + 2.5}, {x + 4.4, y - 3.2}},
                     {{x + 1.5, y - 4.2}, {x - 1.8, y - 4.0}, {x - 4.6, y - 3.0}}}),
         Flesh, 0.8);
    for (double fx : {-1.6, 1.2})
        line(p, path({x + fx, y + 1.0}, {{x + fx + 0.3, y + 5.6}}), Ink, 0.5);
}

void sleeve(QPainter &p, const QPointF &shoulder, const QPointF &wrist, double shoulderWidth, double wristWidth,
            const QColor &colour, const QColor &cuff, const QColor &stripe)
{
    const QPointF dir = wrist - shoulder;
    const double len = std::hypot(dir.x(), dir.y());
    // The wrist direction turned a quarter. For the king's right sleeve, shoulder (68, 64) and
    // wrist (78.5, 82.5) give dir (10.5, 18.5) and len about 21.27, so n is about (-0.87, 0.49).
    const QPointF n(-dir.y() / len, dir.x() / len); // normal
    const QPointF a1 = shoulder + n * (shoulderWidth / 2), a2 = shoulder - n * (shoulderWidth / 2);
    const QPointF b1 = wrist + n * (wristWidth / 2), b2 = wrist - n * (wristWidth / 2);
    const QPointF bulge = dir * 0.45;
    // Both control pairs sit 45% along and 25% back from the wrist, pushed 2.5 outward on the n
    // side and only 1.0 on the other, so the sleeve swells more on the n side.
    const QPainterPath s = closedPath(a1,
                                      {{a1 + bulge + n * 2.5, b1 - dir * 0.25 + n * 1.5, b1},
                                       b2,
                                       {b2 - dir * 0.25 - n * 1.0, a2 + bulge - n * 1.0, a2}});
    fill(p, s, colour);
    if (stripe.isValid()) {
        for (double t : {0.35, 0.6}) {
            const QPointF c = shoulder + dir * t;
            // The half-width is interpolated to where the stripe lies and widened by 0.8, so each
            // stripe overshoots both edges and the clip trims it to the sleeve.
            const double hw = (shoulderWidth + (wristWidth - shoulderWidth) * t) / 2 + 0.8;
            p.save();
            p.setClipPath(s, Qt::IntersectClip);
            band(p, path(c + n * hw, {c - n * hw}), stripe, 1.5);
            p.restore();
        }
    }
    // cuff
    const QPointF u = dir / len;
    // The cuff reaches 3 units up the arm and 0.6 past the wrist, and it is 0.6 wider than the
    // wrist on each side.
    fill(p, closedPath(b1 - u * 3.0, {b1 + n * 0.6 + u * 0.6, b2 - n * 0.6 + u * 0.6, b2 - u * 3.0}), cuff, 0.8);
    // Only an exact White cuff gets the two ermine spots, placed at 22% of the wrist width either
    // side and 1.3 back from the wrist.
    if (cuff == White)
        ermine(p, {wrist - u * 1.3 + n * (wristWidth * 0.22), wrist - u * 1.3 - n * (wristWidth * 0.22)});
}

void shoulderPuffs(QPainter &p, double y, double rx, double ry, const QColor &colour, double dx, double slashTop,
                   double slashBottom, const QColor &slashColour)
{
    for (int side : {-1, 1}) {
        // Puffs sit 18 either side of the axis, at x 35 and 71.
        const double cx = Axis + side * 18;
        QPainterPath puff;
        puff.addEllipse(QPointF(cx, y), rx, ry);
        fill(p, puff, colour, 0.8);
        // Each slash bows outward by 1.3 times its offset at the puff's centre height, while the
        // middle one stays straight. With dx 3 the outer slashes have control points at cx minus
        // 3.9 and cx plus 3.9.
        for (double d : {-dx, 0.0, dx})
            line(p, path({cx + d, slashTop}, {{{cx + d * 1.3, y}, {cx + d, slashBottom}}}), slashColour, 1.1);
    }
}

} // namespace art::court
