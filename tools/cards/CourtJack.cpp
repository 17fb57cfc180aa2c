// The jack: a young figure in a striped doublet and a white collar, hair cut
// at the jaw, under a flat cap with a long plume, holding a halberd, his left
// hand at the belt.

#include "tools/cards/CourtParts.h"

namespace art::court {

namespace {

// The jack's halberd: a staff with an axe blade and a spike.
void halberd(QPainter &p, double x, double top, const QColor &shaft)
{
    band(p, path({x, top + 6}, {{x, 124}}), shaft, 1.8);
    fill(p, closedPath({x, top - 6}, {{x + 1.9, top + 6}, {x - 1.9, top + 6}}), Steel, 0.8);
    const QPainterPath axe = closedPath({x + 1, top + 4},
                                        {{{x + 6, top + 3}, {x + 10, top + 1}, {x + 11.5, top - 1.5}},
                                         {{x + 13.5, top + 5}, {x + 13.5, top + 12}, {x + 11.5, top + 17}},
                                         {{x + 9.5, top + 14}, {x + 6, top + 13}, {x + 1, top + 13}}});
    fill(p, axe, Steel, 0.8);
    const QPainterPath hook = closedPath(
        {x - 1, top + 6}, {{{x - 5, top + 7}, {x - 7.5, top + 3}}, {{x - 5, top + 9.5}, {x - 1, top + 10.5}}});
    fill(p, hook, Steel, 0.8);
    QPainterPath collar;
    collar.addRect(QRectF(x - 2.2, top + 13.5, 4.4, 2.6));
    fill(p, collar, Gold, 0.7);
}

// Doublet with a buttoned front, gold stripes and a belt.
void doublet(QPainter &p, const Dress &d)
{
    const QPainterPath body = closedPath(
        {38, 60},
        {{{46, 56}, {60, 56}, {68, 60}}, {{69, 82}, {71, 104}, {74, 124}}, {32, 124}, {{35, 104}, {37, 82}, {38, 60}}});
    fill(p, body, d.tunic);
    p.save();
    p.setClipPath(body, Qt::IntersectClip);
    for (double x : {43.5, 62.5})
        band(p, path({x, 56}, {{x + (x < Axis ? -3 : 3), 124}}), d.trim, 2.2);
    p.restore();
    line(p, QPointF(Axis, 60), QPointF(Axis, 124), Ink, 0.7);
    for (double y = 65; y < 100; y += 6)
        dot(p, QPointF(Axis + 2.2, y), 1.0, d.trim, 0.5);
    band(p, path({36, 98}, {{{Axis, 102}, {70, 98}}}), Black == d.tunic ? Red : Black, 2.2);
    QPainterPath buckle;
    buckle.addRect(QRectF(Axis - 2.8, 97.3, 5.6, 4.2));
    fill(p, buckle, d.trim, 0.7);
}

// Neck and the white collar with its lace.
void neckAndCollar(QPainter &p)
{
    QPainterPath neck;
    neck.addRect(QRectF(48.5, 42, 9, 12));
    fill(p, neck, Flesh, 0.8);
    fill(p, closedPath({46, 50.5}, {{{Axis, 54}, {60, 50.5}}, {67, 57.5}, {{Axis, 64}, {39, 57.5}}}), White);
    line(p, QPointF(Axis, 53.3), QPointF(Axis, 61.2), Ink, 0.6);
    for (int side : {-1, 1})
        line(p, path({Axis + side * 13.5, 57.2}, {{{Axis + side * 7, 60.5}, {Axis + side * 0.6, 60.8}}}),
             QColor(120, 120, 135), 0.5);
}

// Hair cut straight at the jaw, curled under.
void hair(QPainter &p, const Dress &d)
{
    const QPainterPath outline
        = symmetricShape(Axis, {42, 16}, {{{36, 22}, {36, 34}, {37, 44}}, {{37.5, 49}, {43, 50}, {45, 46.5}}});
    fill(p, outline, d.hair);
    for (int side : {-1, 1}) {
        line(p, path({Axis + side * 15.5, 44.5}, {{{Axis + side * 12.5, 47.5}, {Axis + side * 10, 45.8}}}),
             strandColour(d.hair), 0.7);
        line(p,
             path({Axis + side * 11.5, 24},
                  {{{Axis + side * 15, 30}, {Axis + side * 13.5, 38}, {Axis + side * 14.5, 43}}}),
             strandColour(d.hair), 0.6);
    }
}

// Flat cap with a gold band and a long plume sweeping back.
void capAndPlume(QPainter &p, const Dress &d)
{
    // the plume: a string of soft lobes along a curved quill
    const QPainterPath quill = path({64, 15}, {{{70, 5.5}, {84, 4.5}, {93, 17}}});
    QPainterPath plume;
    const int lobes = 9;
    for (int i = 0; i < lobes; ++i) {
        const double t = 0.08 + 0.9 * i / (lobes - 1);
        const QPointF c = quill.pointAtPercent(t);
        const double r = 6.0 - 3.2 * t;
        QPainterPath lobe;
        lobe.addEllipse(c + QPointF(0, -0.6), r, r * 0.9);
        plume = plume.united(lobe);
    }
    const QColor plumeColour = d.mantle == Red ? Blue : Red;
    fill(p, plume, plumeColour, 0.8);
    for (int i = 1; i < lobes; ++i) {
        const double t = 0.08 + 0.9 * (i - 0.5) / (lobes - 1);
        const QPointF c = quill.pointAtPercent(t);
        const double r = 6.0 - 3.2 * t;
        line(p, c, c + QPointF(-0.6, -r * 0.8), QColor(255, 255, 255, 150), 0.6);
    }
    line(p, quill, d.trim, 0.9);
    fill(p, closedPath({38, 17}, {{{36, 8}, {46, 4}, {54, 4.5}}, {{63, 5}, {71, 9}, {69, 17}}}),
         d.tunic == Black ? Red : Black);
    const QPainterPath brim = closedPath(
        {36, 16.5}, {{{45, 13.5}, {61, 13.5}, {71, 16}}, {70.5, 20.5}, {{61, 18.5}, {46, 18.5}, {36.5, 21}}});
    fill(p, brim, d.trim, 0.8);
    for (double x : {42.0, 48.0, 54.0, 60.0, 66.0})
        dot(p, QPointF(x, 17.9), 0.8, d.mantle == Red ? Blue : Red, 0.4);
    dot(p, QPointF(65, 15.5), 2.0, d.trim, 0.7);
}

} // namespace

void drawJack(QPainter &p, const Dress &d)
{
    mantle(p, d.mantle, 56);
    doublet(p, d);

    // Halberd in the right hand; the left hand at the belt.
    const double ax = 82.0, handY = 86.0;
    halberd(p, ax, 26, QColor(150, 90, 40));
    sleeve(p, QPointF(68, 63), QPointF(ax - 1.5, handY - 6.5), 12, 8.5, d.tunic, d.trim, d.trim);
    fist(p, ax, handY);
    sleeve(p, QPointF(37, 63), QPointF(39, 88), 12, 8.5, d.tunic, d.trim, d.trim);
    openHand(p, 40, 93.5);

    shoulderPuffs(p, 61.5, 8.0, 5.8, d.trim, 3.5, 57.2, 65.8, d.tunic == Gold ? Red : d.tunic);

    neckAndCollar(p);
    hair(p, d);
    face(p, 20, 46, 10.0);
    features(p, 30.5, 4.5, false);
    capAndPlume(p, d);
}

} // namespace art::court
