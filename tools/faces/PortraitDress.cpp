// Neck, shoulders and clothes of the portraits, and what they wear besides:
// earrings, glasses and hats.

#include "tools/faces/PortraitParts.h"

#include <utility>

namespace art::faces::parts {

namespace {

// --- Neck, body, clothes ----------------------------------------------------------------

QPainterPath bodyOutline(const Geo &g, double extraTop = 0)
{
    // The points trace only the right half of the torso, from the centre line at the top of the
    // neck, out along the shoulder, down past the photo's bottom edge to PhotoHeight + 6, and back
    // to the centre line; mirrored gets cx and this half. extraTop lifts only the two neck points,
    // so bodyOutline(g, 10) reaches 10 px higher around the neck while keeping the same shoulders
    // and sides. For example, with shoulderY 100, neckHW 8 and extraTop 0, the first two points
    // sit at y 97, at x cx and cx + 10.
    const double cx = g.cx, sy = g.shoulderY, sw = g.shoulderHW;
    QList<QPointF> r;
    r << QPointF(cx, sy - 3 - extraTop) << QPointF(cx + g.neckHW + 2, sy - 3 - extraTop)
      << QPointF(cx + g.neckHW + 13, sy + 1) << QPointF(cx + sw - 10, sy + 5) << QPointF(cx + sw - 2, sy + 12)
      << QPointF(cx + sw + 1, sy + 24) << QPointF(cx + sw + 2, PhotoHeight + 6) << QPointF(cx, PhotoHeight + 6);
    return smoothCurve(mirrored(cx, r), true, 0.9);
}

// The neckline cut out of a garment.
QPainterPath crewHole(const Geo &g, double depth = 5, double widen = 2)
{
    // An ellipse centred 6 px above the shoulder line, neckHW + widen wide on each side and 6 +
    // depth tall, so its lowest point is depth px below shoulderY. With the defaults (depth 5) it
    // spans from shoulderY - 17 to shoulderY + 5. Callers subtract it from the body; the
    // difference of two holes gives a neckband ring.
    QPainterPath hole;
    hole.addEllipse(QPointF(g.cx, g.shoulderY - 6), g.neckHW + widen, 6 + depth);
    return hole;
}

// The top edge sits at shoulderY - 12, above the body's neck line, so the whole neck opening is
// cut. The sides drop to shoulderY - 2, and two quadratic curves meet at a point on the centre
// line depth px below shoulderY. The V-neck uses depth 15; its rim hole uses 17.5 with widen 3.5,
// which leaves a band 2.5 px deep at the point and 1.5 px wider on each side.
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
    // Each flap runs from the back of the neck at shoulderY - 11 out to an outer corner neckHW + 5
    // + spreadOut from the centre, then to a front tip 5.5 px from the centre when open or 1.5 px
    // when closed. drop moves the front points down in full but the back points only by 0.3 of it;
    // the sweater passes -2 to raise the collar.
    for (int side : {-1, 1}) {
        const double s = side;
        QPainterPath flap;
        flap.moveTo(g.cx + s * (g.neckHW - 1.5), g.shoulderY - 11 + drop * 0.3);
        flap.quadTo(g.cx + s * (g.neckHW + 4), g.shoulderY - 6, g.cx + s * (g.neckHW + 5 + spreadOut), g.shoulderY + 4 + drop);
        flap.lineTo(g.cx + s * (open ? 5.5 : 1.5), g.shoulderY + 6.5 + drop);
        flap.quadTo(g.cx + s * (open ? 6 : 4.0), g.shoulderY - 1, g.cx + s * (g.neckHW - 3.5), g.shoulderY - 6.5 + drop * 0.3);
        flap.closeSubpath();
        fillPath(p, flap, c);
        // The darker side is intersected with the flap so the shading never spills outside the
        // collar.
        fillPath(p, shadowSide(flap, -1.2, -1.6).intersected(flap), withAlpha(shadowTone(c, 0.8), 0.5));
        draw::line(p, flap, withAlpha(shadowTone(c, 0.6), 0.6), 0.6);
    }
}

void drawTie(QPainter &p, const Geo &g, const QColor &c, Dice &dice)
{
    // The knot is a trapezoid from top - 1.5 to top + 4.5. The blade starts at top + 4, inside the
    // knot, and runs past the photo's bottom edge. The blade and its pattern are painted first and
    // the knot last, so the knot covers the blade's top.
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
    // fillShaded's number arguments are passed as they stand; their meaning lies in fillShaded.
    fillShaded(p, blade, c, 0.78, 2.0, 0);
    // a small pattern: diagonal stripes or dots
    p.save();
    p.setClipPath(blade);
    // 0 gives diagonal stripes and 1 gives dots. Any other value draws nothing in the loop, which
    // leaves the tie plain.
    const int pattern = dice.below(3);
    // One stripe or dot every 4.5 px, from just below the knot to past the photo's bottom; the
    // clip set above keeps them on the blade.
    for (double y = top + 6; y < PhotoHeight + 4; y += 4.5) {
        if (pattern == 0)
            draw::line(p, QPointF(g.cx - 6, y), QPointF(g.cx + 6, y - 4), withAlpha(shade(c, 1.45), 0.55), 1.0);
        else if (pattern == 1) {
            p.setPen(Qt::NoPen);
            p.setBrush(withAlpha(shade(c, 1.5), 0.6));
            // The dots zig-zag about the centre line. For example, y 106 gives 106 / 4 = 26, which
            // is even, so x is cx + 1.5; y 110.5 gives 27, which is odd, so x is cx - 1.5.
            p.drawEllipse(QPointF(g.cx + ((int(y) / 4) % 2 ? -1.5 : 1.5), y), 0.7, 0.7);
        }
    }
    // The clip is dropped before the knot is painted, so the knot is not cut to the blade.
    p.restore();
    fillShaded(p, knot, shade(c, 0.95), 0.75, 1.5, 0.5);
}

void drawButtons(QPainter &p, double x, double from, double to, const QColor &c)
{
    // One button every 8.5 px from `from` while still above `to`. For example, the polo's range of
    // shoulderY + 11 to shoulderY + 22 gives exactly two buttons, at +11 and +19.5.
    for (double y = from; y < to; y += 8.5) {
        p.setPen(QPen(shadowTone(c, 0.6), 0.5));
        p.setBrush(c);
        p.drawEllipse(QPointF(x, y), 1.1, 1.1);
    }
}

} // namespace

// The right half of the neck runs from 8 px above the jaw line, straight down past chin level,
// then flares out below the shoulder line and ends past the photo's bottom. It is closed and
// mirrored like the body, and is only returned here, not painted.
QPainterPath neckShape(const Geo &g)
{
    const double cx = g.cx;
    QList<QPointF> r;
    r << QPointF(cx, g.jawY - 8) << QPointF(cx + g.neckHW, g.jawY - 6) << QPointF(cx + g.neckHW - 0.3, g.chinY + 4)
      << QPointF(cx + g.neckHW + 1.5, g.shoulderY - 4) << QPointF(cx + g.neckHW + 10, g.shoulderY + 2)
      << QPointF(cx + g.neckHW + 14, PhotoHeight + 6) << QPointF(cx, PhotoHeight + 6);
    return smoothCurve(mirrored(cx, r), true, 0.8);
}

void drawClothes(QPainter &p, const Geo &g, const Portrait &w, Dice &dice)
{
    // When cloth2 is invalid, the under-layer (shirt, top, cords) falls back to an off-white.
    const QColor c = w.cloth, c2 = w.cloth2.isValid() ? w.cloth2 : QColor(245, 245, 242);
    const QColor seam = withAlpha(shadowTone(c, 0.62), 0.7);
    QPainterPath body = bodyOutline(g);
    // Every garment piece gets the same treatment: a flat fill, a darker side clipped to the
    // piece, then a vertical gradient with no pen that darkens from nothing at the shoulder line
    // to 10% black at the photo's bottom.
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
        // Each arm line starts 12 px in from the shoulder's outer edge just below the shoulder
        // line and curves slightly inward down to the bottom of the photo.
        for (int side : {-1, 1}) {
            QPainterPath arm;
            arm.moveTo(g.cx + side * (g.shoulderHW - 12), g.shoulderY + 7);
            arm.quadTo(g.cx + side * (g.shoulderHW - 15), g.shoulderY + 17, g.cx + side * (g.shoulderHW - 14), PhotoHeight);
            draw::line(p, arm, withAlpha(shadowTone(col, 0.6), 0.35), 0.8);
        }
    };

    // Every Clothes value has a case. Each case paints any under-layer first, then the main
    // garment with its neckline cut out of the body, then details over it; collars come last so
    // they lie on top.
    switch (w.clothes) {
    case Clothes::TShirt: {
        QPainterPath shape = body.subtracted(crewHole(g, 4.5));
        garment(shape, c);
        // The neckband is the ring between the neckline and a smaller, shallower hole, intersected
        // with the body so it stops at the body's own top edge; the inner hole still shows the
        // neck.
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
        // A shallower opening for the polo (9) than for the shirt (12), widened by only 1 px so
        // the collar flaps cover its edges.
        QPainterPath hole = vHole(g, w.clothes == Clothes::Polo ? 9 : 12, 1);
        garment(body.subtracted(hole), c);
        armLines(c);
        drawButtons(p, g.cx + 0.5, g.shoulderY + (w.clothes == Clothes::Polo ? 11 : 14), w.clothes == Clothes::Polo ? g.shoulderY + 22 : PhotoHeight,
                    shade(c, 1.2));
        // The polo's placket line stops at the last button (shoulderY + 22), while the shirt's
        // front edge runs right to the bottom of the photo.
        if (w.clothes == Clothes::Polo)
            draw::line(p, QPointF(g.cx - 2, g.shoulderY + 9), QPointF(g.cx - 2, g.shoulderY + 22), seam, 0.7);
        else
            draw::line(p, QPointF(g.cx + 2.5, g.shoulderY + 12), QPointF(g.cx + 2.5, PhotoHeight), seam, 0.6);
        // The open collar is drawn last, slightly lighter than the shirt, so it overlaps the
        // neckline's edges.
        drawCollar(p, g, shade(c, 1.06), 2, true);
        break;
    }
    case Clothes::ShirtTie: {
        // Here the shirt is the under-colour c2 and the tie takes the main cloth colour. The tie
        // comes before the collar so the flaps cover the knot's top.
        garment(body.subtracted(crewHole(g, 3.0, 0.5)), c2);
        draw::line(p, QPointF(g.cx + 4.5, g.shoulderY + 8), QPointF(g.cx + 4.5, PhotoHeight),
                   withAlpha(shadowTone(c2, 0.7), 0.5), 0.6);
        armLines(c2);
        drawTie(p, g, c, dice);
        drawCollar(p, g, c2, 1, false);
        break;
    }
    case Clothes::Suit:
    case Clothes::Blazer: {
        // Only a man's suit has a tie. A man gets a shirt with a shallow neck; a woman gets a top
        // with a deeper, wider neckline (depth 6, widen 1).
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
        // For each side, the cut covers everything from the lapel line across to 80 px past the
        // centre. Taking it from the body leaves only that side's panel. The panels' inner edges
        // end 3 px from the centre, so a 6 px strip of the shirt shows from the bottom of the V
        // down.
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
            // The right-hand lapel is darker and the left one lighter, giving the two sides of the
            // jacket different light.
            fillPath(p, lapel, shade(c, side > 0 ? 0.86 : 1.06));
            draw::line(p, lapel, withAlpha(shadowTone(c, 0.5), 0.6), 0.6);
        }
        // The collar is drawn for men only: closed over a tie, open without one.
        if (!w.woman || tie)
            drawCollar(p, g, c2, 0.5, !tie);
        armLines(c);
        break;
    }
    case Clothes::Sweater: {
        garment(body.subtracted(crewHole(g, 4.0)), c);
        // The knit lines run every 1.6 px across a 60 px span, but the clip keeps them on the
        // neckband ring only.
        QPainterPath rib = crewHole(g, 4.0).subtracted(crewHole(g, 1.5, 0.5)).intersected(body);
        fillPath(p, rib, shade(c, 0.85));
        // knit ribs
        p.save();
        p.setClipPath(rib);
        for (double x = g.cx - 30; x < g.cx + 30; x += 1.6)
            draw::line(p, QPointF(x, g.shoulderY - 14), QPointF(x, g.shoulderY + 10), withAlpha(shadowTone(c, 0.7), 0.35), 0.5);
        p.restore();
        // The shirt collar under the sweater uses c2 and a drop of -2, so its points sit higher
        // and it peeks out above the neckband.
        drawCollar(p, g, c2, 1.5, true, -2);
        armLines(c);
        break;
    }
    case Clothes::Turtleneck: {
        // No neckline is cut. The tube from just below the chin to the shoulder line covers the
        // neck, and its fold lines, every 3.4 px, are clipped to it.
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
            draw::line(p, fold, withAlpha(shadowTone(c, 0.65), 0.45), 0.7);
        }
        p.restore();
        armLines(c);
        break;
    }
    case Clothes::Hoodie: {
        garment(body.subtracted(crewHole(g, 3.0, 1.0)), c);
        // the hood lying round the neck
        QPainterPath hood;
        // The hood is an ellipse round the neck, minus the neck hole, limited to a body outline
        // raised 10 px, so it can lie above the shoulder line but not beyond the body's sides.
        hood.addEllipse(QPointF(g.cx, g.shoulderY - 1), g.neckHW + 12, 10);
        hood = hood.subtracted(crewHole(g, 3.0, 1.0)).intersected(bodyOutline(g, 10));
        fillPath(p, hood, shade(c, 0.9));
        fillPath(p, shadowSide(hood, 0, -2.5).intersected(hood), withAlpha(shadowTone(c, 0.75), 0.5));
        for (int side : {-1, 1}) {
            QPainterPath cord;
            cord.moveTo(g.cx + side * 5, g.shoulderY + 6);
            cord.quadTo(g.cx + side * 6, g.shoulderY + 14, g.cx + side * 5.5, g.shoulderY + 22);
            // The cords and their tips use c2, so without cloth2 they are off-white.
            draw::line(p, cord, shade(c2, 1.0), 1.3);
            p.setPen(Qt::NoPen);
            p.setBrush(shade(c2, 0.85));
            p.drawEllipse(QPointF(g.cx + side * 5.5, g.shoulderY + 23), 1.1, 1.5);
        }
        armLines(c);
        break;
    }
    case Clothes::Blouse: {
        // Each rounded collar flap runs from just beside the centre below the neckline out to a
        // point beside the neck above the shoulder line. The flaps are filled in the under-colour
        // c2.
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
            draw::line(p, flap, withAlpha(shadowTone(c2, 0.6), 0.6), 0.6);
        }
        drawButtons(p, g.cx, g.shoulderY + 12, PhotoHeight, shade(c, 1.25));
        armLines(c);
        break;
    }
    case Clothes::Scoop: {
        QPainterPath hole;
        // The hem is the same ellipse as the hole, stroked with the clip set to the body, so only
        // the part lying on the garment shows.
        hole.addEllipse(QPointF(g.cx, g.shoulderY - 5), g.neckHW + 9, 15);
        garment(body.subtracted(hole), c);
        QPainterPath hem;
        hem.addEllipse(QPointF(g.cx, g.shoulderY - 5), g.neckHW + 9, 15);
        p.save();
        p.setClipPath(body);
        draw::line(p, hem, shade(c, 0.82), 1.6);
        p.restore();
        armLines(c);
        break;
    }
    case Clothes::Boatneck: {
        QPainterPath hole;
        // A wide, shallow ellipse 8 px above the shoulder line. Its outline is drawn clipped to
        // the body, the same way as the scoop's hem.
        hole.addEllipse(QPointF(g.cx, g.shoulderY - 8), g.neckHW + 18, 11);
        garment(body.subtracted(hole), c);
        p.save();
        p.setClipPath(body);
        draw::line(p, hole, shade(c, 0.85), 1.4);
        p.restore();
        // stripes, as on a breton top
        if (c2.lightness() < 160) {
            p.save();
            p.setClipPath(body.subtracted(hole));
            for (double y = g.shoulderY + 6; y < PhotoHeight + 2; y += 5.5)
                draw::line(p, QPointF(0, y), QPointF(PhotoWidth, y + 1), c2, 2.0);
            p.restore();
        }
        armLines(c);
        break;
    }
    case Clothes::Cardigan: {
        // The top underneath is drawn in full first. The two open panels are cut like the
        // jacket's, but they meet at ±9 px at the bottom, which leaves an 18 px strip of the top
        // showing.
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
            // The 3.4 px edge is centred on the opening, and the clip keeps only its outer half,
            // on the knit.
            p.setClipPath(cardi);
            draw::line(p, edge, shade(c, 0.85), 3.4);
            p.restore();
        }
        // At cx + 10.5 the buttons lie on the right-hand panel, just outside its edge at cx + 9.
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
        // The tail is painted before the wrap, so the wrap covers where the tail leaves it; the
        // stripes are then clipped to both.
        fillShaded(p, tail, shade(c, 0.92), 0.8, 2, 0);
        fillShaded(p, wrap, c, 0.8, 0, -3);
        p.save();
        p.setClipPath(wrap.united(tail));
        for (double y = g.chinY; y < PhotoHeight; y += 5)
            draw::line(p, QPointF(g.cx - 40, y), QPointF(g.cx + 40, y + 2), withAlpha(shade(c, 1.4), 0.45), 1.2);
        p.restore();
        break;
    }
    case Clothes::Overalls: {
        garment(body.subtracted(crewHole(g, 3.5, 1.0)), c2);
        // A deep, wide V (depth 30, widen 6) opens the jacket to show the top underneath.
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
            draw::line(p, coll, seam, 0.6);
        }
        // The zip lines run from each collar's foot down to 5 px either side of the centre at the
        // bottom.
        for (int side : {-1, 1})
            draw::line(p, QPointF(g.cx + side * (g.neckHW + 4), g.shoulderY + 4), QPointF(g.cx + side * 5, PhotoHeight),
                       withAlpha(QColor(200, 200, 205), 0.8), 0.9);
        armLines(c);
        break;
    }
    }
}

void drawEarring(QPainter &p, const Geo &g, const Portrait &w, int side, const QPainterPath &hairInFront)
{
    if (w.earrings == Earrings::None)
        return;
    const Lobe lobe = earLobe(g, side);
    const QPointF at = lobe.at;
    const QColor gold(226, 184, 86), silver(214, 218, 226);
    // The metal is silver when the clothes are clearly blue (blue exceeds red by more than 20),
    // and gold otherwise. For example, a cloth of (40, 60, 120) gives silver.
    const QColor metal = (w.cloth.blue() > w.cloth.red() + 20) ? silver : gold;
    // the parts, back to front, each with its colour
    QList<std::pair<QPainterPath, QColor>> parts;
    // The stroke turns a thin outline into a filled band with round ends, so the hoop and hook
    // become areas that can be united and tested like the other parts.
    auto stroke = [](const QPainterPath &path, double width) {
        QPainterPathStroker s;
        s.setWidth(width);
        s.setCapStyle(Qt::RoundCap);
        s.setJoinStyle(Qt::RoundJoin);
        return s.createStroke(path);
    };
    switch (w.earrings) {
    case Earrings::None: break;
    case Earrings::Studs:
        // A metal dot with a small white highlight offset up and to the left.
        parts << std::pair(ellipsePath(at, 1.4, 1.4), metal)
              << std::pair(ellipsePath(at + QPointF(-0.4, -0.4), 0.5, 0.5), QColor(255, 255, 255, 200));
        break;
    case Earrings::Pearls: {
        const QPainterPath pearl = ellipsePath(at + QPointF(0, 0.6), 1.9, 1.9);
        // The shade is a crescent: a circle shifted down and right, minus one shifted up and left,
        // kept inside the pearl.
        parts << std::pair(pearl, QColor(244, 240, 232))
              << std::pair(ellipsePath(at + QPointF(0.5, 1.1), 1.9, 1.9)
                               .subtracted(ellipsePath(at + QPointF(-0.3, 0.1), 1.9, 1.9))
                               .intersected(pearl),
                           QColor(200, 194, 190));
        break;
    }
    case Earrings::Hoops: {
        QPainterPath ring;
        // The ring is centred 4.2 px below the lobe, equal to its vertical radius, so its top
        // touches the lobe; it also sits 0.5 px outward on that side.
        ring.addEllipse(at + QPointF(side * 0.5, 4.2), 3.4, 4.2);
        parts << std::pair(stroke(ring, 1.1), metal);
        break;
    }
    case Earrings::Drops: {
        QPainterPath hook;
        hook.moveTo(at);
        hook.lineTo(at + QPointF(0, 3));
        QPainterPath drop;
        drop.moveTo(at + QPointF(0, 2.5));
        drop.cubicTo(at + QPointF(2.6, 5.5), at + QPointF(2.2, 8.5), at + QPointF(0, 8.5));
        drop.cubicTo(at + QPointF(-2.2, 8.5), at + QPointF(-2.6, 5.5), at + QPointF(0, 2.5));
        // The drop takes cloth2 when it is set and saturated (above 80); otherwise it falls back
        // to a teal.
        parts << std::pair(stroke(hook, 0.8), metal)
              << std::pair(drop, w.cloth2.isValid() && w.cloth2.saturation() > 80 ? w.cloth2 : QColor(60, 140, 150))
              << std::pair(ellipsePath(at + QPointF(-0.6, 5.4), 0.6, 0.9), QColor(255, 255, 255, 190));
        break;
    }
    }
    // An earring hangs from an ear that shows, whole: from the lobe, clear of
    // the cheek and jaw in front of the ear and of any hair over it. An ear
    // that stands out less than a few pixels beside the head reads as the
    // face's own edge, and an earring under it as hung from the face; where
    // the ear or its lobe is that small, the earring is left out.
    constexpr double EarShows = 4.0;
    QPainterPath whole;
    for (const auto &[shape, colour] : parts)
        whole = whole.united(shape);
    // The test is all or nothing: a hoop that only grazes the jaw or a lock of hair drops the
    // whole earring rather than being clipped.
    if (lobe.shows <= 0 || whole.intersects(g.head) || whole.intersects(hairInFront)
        || earStandsOut(g, side, hairInFront) < EarShows)
        return;
    for (const auto &[shape, colour] : parts)
        fillPath(p, shape, colour);
}

// --- Glasses -----------------------------------------------------------------------------------

void drawGlasses(QPainter &p, const Geo &g, const Portrait &w)
{
    if (w.glasses == Glasses::None)
        return;
    // Without glassesColour the frame is a near-black.
    const QColor frame = w.glassesColour.isValid() ? w.glassesColour : QColor(40, 36, 38);
    // Each style sets the same width on both passes, so after the loop width belongs to the chosen
    // style.
    double width = 1.3;
    QList<QPainterPath> lenses;
    for (int side : {-1, 1}) {
        const double s = side;
        // The lenses are centred on the eyes' spread, 0.5 px below eyeY; lenses[0] is the left
        // lens (side -1) and lenses[1] the right.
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
            // s flips x, so on both sides the top-most point (s * 9.5, -6.2) is the outer corner,
            // lifted into the cat-eye's wing.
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
        // Each temple runs from the lens's outer edge out to hwT + 1.5 from the centre. Its width
        // is 0.8 of the frame's, but at least 1: for example, Thick (2.3) gives 1.84, while Round
        // (1.1) gives 0.88 and is raised to 1.
        const QRectF b = lenses[side < 0 ? 0 : 1].boundingRect();
        const double ex = side < 0 ? b.left() : b.right();
        draw::line(p, QPointF(ex, g.eyeY - 2.2), QPointF(g.cx + s * (g.hwT + 1.5), g.eyeY - 2.2), frame, std::max(1.0, width * 0.8));
    }
    const QRectF l = lenses[0].boundingRect(), r = lenses[1].boundingRect();
    QPainterPath bridge;
    // The bridge joins the lenses' inner edges and arches up to 3.6 px above eyeY at the centre.
    bridge.moveTo(l.right() - 0.4, g.eyeY - 1.2);
    bridge.quadTo(g.cx, g.eyeY - 3.6, r.left() + 0.4, g.eyeY - 1.2);
    draw::line(p, bridge, frame, std::max(1.0, width * 0.8));
    if (w.glasses == Glasses::Aviator) {
        QPainterPath bar;
        // The aviator's brow bar joins the tops of the two lenses at their centres.
        bar.moveTo(l.center().x(), l.top() + 0.2);
        bar.quadTo(g.cx, l.top() - 1.2, r.center().x(), r.top() + 0.2);
        draw::line(p, bar, frame, 0.8);
    }
    for (const QPainterPath &lens : lenses) {
        // The tint is a very faint pale blue. The glare is a diagonal white line from lower left
        // to upper right, clipped to the lens.
        fillPath(p, lens, withAlpha(QColor(220, 235, 245), 0.16));
        // glare
        p.save();
        p.setClipPath(lens);
        const QRectF b = lens.boundingRect();
        draw::line(p, QPointF(b.left() + 2, b.bottom() - 1), QPointF(b.left() + 8, b.top() - 1), withAlpha(QColor(255, 255, 255), 0.32), 2.2);
        p.restore();
        // A browline or half-rim frame gets a faint full outline, then a heavy stroke clipped to
        // the lens's upper part. For a browline lens 10 px tall, the clip ends 0.42 × 10 + 2 − 2 =
        // 4.2 px below the lens top.
        if (w.glasses == Glasses::Browline || w.glasses == Glasses::HalfRim) {
            draw::line(p, lens, withAlpha(frame, 0.6), 0.7);
            p.save();
            p.setClipRect(QRectF(b.left() - 2, b.top() - 2, b.width() + 4, b.height() * (w.glasses == Glasses::Browline ? 0.42 : 0.3) + 2));
            draw::line(p, lens, frame, w.glasses == Glasses::Browline ? 2.6 : 1.8);
            p.restore();
        } else {
            draw::line(p, lens, frame, width);
            // Only the heavier frames, Thick (2.3) and CatEye (1.8), get the faint highlight
            // offset up and to the left.
            if (width > 1.5)
                draw::line(p, lens.translated(-0.4, -0.5), withAlpha(shade(frame, 1.6), 0.35), 0.5);
        }
    }
}

// --- Hats -----------------------------------------------------------------------------------------

double hatBandY(const Geo &g, Hat hat)
{
    // Returns the y of the hat's lower edge on the brow. Hats without a brow band return NaN, so
    // only Cap, FlatCap, Beanie, Fedora and SunHat may use it. For example, with browY 50 a
    // fedora's brim sits at 42.
    switch (hat) {
    case Hat::Cap:
    case Hat::FlatCap: return g.browY - 6.5;
    case Hat::Beanie: return g.browY - 2.5;
    case Hat::Fedora: return g.browY - 8.0;
    case Hat::SunHat: return g.browY - 9.5;
    case Hat::None:
    case Hat::Headscarf:
    case Hat::Beret:
    case Hat::Headband: break;
    }
    return std::nan("");
}

void drawHatBack(QPainter &p, const Geo &g, const Portrait &w)
{
    // Only a headscarf has a back part: a drape from above the skull past the cheeks, the neck and
    // the shoulders to below the photo. The front wrap with the face opening is drawn in drawHat.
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

// Every Hat value has a case. dice is used only for the beanie's pompom.
void drawHat(QPainter &p, const Geo &g, const Portrait &w, Dice &dice)
{
    const QColor c = w.hatColour;
    const double cx = g.cx;
    switch (w.hat) {
    case Hat::None: break;
    case Hat::Cap: {
        const double band = hatBandY(g, w.hat);
        QList<QPointF> r;
        // The crown runs from 6 px above g.top through two skull points down to the band, a little
        // wider than the skull there.
        r << QPointF(cx, g.top - 6) << g.skull(35, 5.5) << g.skull(70, 3.8) << QPointF(cx + g.skullRx + 3, band + 1)
          << QPointF(cx, band);
        QPainterPath crown = smoothCurve(mirrored(cx, r), true, 0.9);
        fillShaded(p, crown, c, 0.75, 4, 3);
        for (double k : {-0.45, 0.45}) {
            QPainterPath seamLine;
            seamLine.moveTo(cx, g.top - 5.5);
            seamLine.quadTo(cx + k * 22, g.top, cx + k * 30, band);
            draw::line(p, seamLine, withAlpha(shadowTone(c, 0.6), 0.5), 0.6);
        }
        fillPath(p, ellipsePath(QPointF(cx, g.top - 5.6), 2.0, 1.2), shade(c, 0.8));
        // the peak, seen from the front
        // the shadow of the peak on the brow, then the peak seen from the front
        QPainterPath shadow;
        // The peak's shadow is intersected with g.head so it darkens only the forehead, and it is
        // painted before the peak covers its top.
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
        // The cuff is 6.5 px tall and ends 2.5 px above the brows; the dome sits on its top.
        const double cuffBottom = hatBandY(g, w.hat), cuffTop = cuffBottom - 6.5;
        QList<QPointF> r;
        r << QPointF(cx, g.top - 9) << g.skull(35, 7) << g.skull(70, 5) << QPointF(cx + g.skullRx + 4, cuffTop + 2)
          << QPointF(cx, cuffTop);
        QPainterPath dome = smoothCurve(mirrored(cx, r), true, 0.9);
        fillShaded(p, dome, c, 0.75, 4, 3);
        p.save();
        p.setClipPath(dome);
        // The dome's ribs fan from the cuff and converge toward the crown: each one ends at 0.3 of
        // its starting offset from the centre.
        for (double x = cx - 30; x < cx + 30; x += 3.2) {
            QPainterPath rib;
            rib.moveTo(x, cuffTop + 2);
            rib.quadTo(cx + (x - cx) * 0.7, g.top, cx + (x - cx) * 0.3, g.top - 8);
            draw::line(p, rib, withAlpha(shadowTone(c, 0.7), 0.4), 0.6);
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
            draw::line(p, QPointF(x, cuffTop - 4), QPointF(x, cuffBottom + 3), withAlpha(shadowTone(c, 0.65), 0.45), 0.6);
        p.restore();
        // dice.chance is called before w.woman is tested, so it runs for every beanie. A woman's
        // beanie always has the pompom; a man's has it by chance.
        if (dice.chance(0.5) || w.woman) {
            QPainterPath pom = scalloped(ellipsePath(QPointF(cx, g.top - 12), 6, 5.5), 3, 0.8);
            fillShaded(p, pom, w.cloth2.isValid() ? w.cloth2 : shade(c, 1.3), 0.75, 2, 2);
        }
        break;
    }
    case Hat::Fedora:
    case Hat::SunHat: {
        const bool sun = w.hat == Hat::SunHat;
        const double brimY = hatBandY(g, w.hat);
        // The sun hat's brim is much wider (skullRx + 22 against + 13) and deeper (7 against 4.8).
        // The brim is filled before the crown, so the crown covers its back half.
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
            draw::line(p, dent, withAlpha(shadowTone(c, 0.6), 0.6), 0.8);
        }
        QPainterPath ribbon;
        ribbon.moveTo(cx - g.skullRx + 0.8, brimY - 4.5);
        ribbon.quadTo(cx, brimY - 2, cx + g.skullRx - 0.8, brimY - 4.5);
        ribbon.lineTo(cx + g.skullRx - 1, brimY);
        ribbon.quadTo(cx, brimY + 2.5, cx - g.skullRx + 1, brimY);
        ribbon.closeSubpath();
        // The ribbon takes cloth2 only on a sun hat; a fedora's is always near-black.
        fillPath(p, ribbon, w.cloth2.isValid() && sun ? w.cloth2 : QColor(40, 34, 34));
        break;
    }
    case Hat::FlatCap: {
        const double band = hatBandY(g, w.hat);
        QList<QPointF> r;
        // The flat cap's crown starts 2 px left of the centre and reaches out past the skull. Its
        // peak is narrower than the crown, inside the temples at hwT - 1.
        r << QPointF(cx - 2, g.top - 2.5) << QPointF(cx + 12, g.top - 2) << QPointF(cx + g.skullRx + 5, g.top + 8)
          << QPointF(cx + g.skullRx + 3, band) << QPointF(cx, band - 1);
        QPainterPath crown = smoothCurve(mirrored(cx, r), true, 0.9);
        fillShaded(p, crown, c, 0.75, 4, 3);
        p.save();
        p.setClipPath(crown);
        for (double y = g.top - 6; y < band; y += 2.4)
            draw::line(p, QPointF(cx - 40, y), QPointF(cx + 40, y + 3), withAlpha(shade(c, 1.3), 0.25), 0.6);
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
        // The beret is shifted 5 px away from the parting side: partSide +1 moves it left. A
        // smaller ellipse below is added so the band covers the head. The stalk sits at the
        // shifted centre.
        QPainterPath beret = ellipsePath(QPointF(cx - 5 * w.partSide, g.top - 2), g.skullRx + 7, 10);
        beret = beret.united(ellipsePath(QPointF(cx, g.top + 5), g.skullRx + 1, 6));
        fillShaded(p, beret, c, 0.72, 4, 3);
        draw::line(p, QPointF(cx - 5 * w.partSide, g.top - 12), QPointF(cx - 5 * w.partSide + 1, g.top - 15), shade(c, 0.7), 1.4);
        break;
    }
    case Hat::Headband: {
        QPainterPath band;
        // The band arches up toward the centre, with its ends lower at y + 9 to y + 13.5, so it
        // lies across the crown.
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
        // The wrap covers the head down to the shoulders. The face opening is built from the brow,
        // cheek, jaw and chin measures and is taken out of it.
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
            draw::line(p, fold, withAlpha(shadowTone(c, 0.6), 0.45), 0.9);
        }
        QPainterPath edge = face;
        // The light rim is stroked along the face opening inside the scarf's clip, so only the
        // half of its 1.6 px width that lies on the scarf shows.
        draw::line(p, edge, withAlpha(shade(c, 1.25), 0.6), 1.6);
        p.restore();
        break;
    }
    }
}

} // namespace art::faces::parts
