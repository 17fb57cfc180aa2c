// Court figures. Each court is a half-length figure drawn once into the upper
// half of its panel and repeated upside down in the lower half; the halves
// meet on a shallow diagonal, as on printed cards. Flat colours in the classic
// court palette, outlined in dark ink.
//
// A figure is designed in a box about 106 units wide, its axis at x = 53, the
// crown at the top and the seam near y = 97; the panel scales it into place.
// Every figure holds its attribute in the hand on the viewer's right; the
// figures of diamonds and clubs are drawn mirrored, so they face the other way.

#include "tools/cards/CourtArt.h"
#include "tools/cards/Suits.h"
#include "tools/common/DrawPrimitives.h"

#include <QPainterPath>
#include <QTransform>

#include <cmath>
#include <utility>

namespace art {

namespace {

// --- Palette ---------------------------------------------------------------------

const QColor Red(206, 34, 44);
const QColor Blue(38, 76, 168);
const QColor Gold(244, 194, 56);
const QColor Black(38, 38, 46);
const QColor Flesh(254, 231, 206);
const QColor White(255, 255, 255);
const QColor Steel(226, 232, 242);
const QColor Leaf(46, 140, 70);

constexpr double Axis = 53.0;
constexpr double DesignWidth = 106.0;
constexpr double FigureScale = 1.15; // design units to panel pixels

// Which colour plays which part, so the twelve courts are not all dressed alike.
struct Dress {
    QColor mantle; // outer cloak
    QColor tunic;  // garment under the cloak
    QColor trim;   // bands, sleeves and ornaments
    QColor hair;
    bool mirrored; // faces the other way
    int suit;
};

Dress dressFor(int suit, int rank)
{
    const bool red = suit < 2;
    Dress d;
    switch ((rank - 11) * 2 + (red ? 0 : 1)) {
    case 0: d = {Red, Blue, Gold, Gold, false, suit}; break;  // jacks of hearts and diamonds
    case 1: d = {Blue, Red, Gold, Black, false, suit}; break; // jacks of spades and clubs
    case 2: d = {Blue, Red, Gold, Gold, false, suit}; break;  // queens of hearts and diamonds
    case 3: d = {Red, Black, Gold, Gold, false, suit}; break; // queens of spades and clubs
    case 4: d = {Red, Blue, Gold, Gold, false, suit}; break;  // kings of hearts and diamonds
    default: d = {Blue, Red, Gold, Black, false, suit}; break; // kings of spades and clubs
    }
    if (suit == 1 || suit == 3) {
        d.mirrored = true;
        // the second suit of each colour swaps cloak and garment
        if (d.tunic != Black)
            std::swap(d.mantle, d.tunic);
        else
            d.mantle = Blue;
    }
    return d;
}

// --- Drawing helpers ------------------------------------------------------------

using draw::band;
using draw::dot;
using draw::fill;
using draw::inkPen;
using draw::line;
using draw::Ink;

// The path reflected across the figure's axis.
QPainterPath mirrored(const QPainterPath &path) { return draw::mirrored(path, Axis); }

// Lines drawn over hair: dark on fair hair, light on black hair.
QColor strandColour(const QColor &hair) { return hair == Black ? QColor(150, 150, 165) : QColor(150, 100, 20); }

// The ermine tails sprinkled over white fur.
void ermine(QPainter &p, const QList<QPointF> &spots)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    for (const QPointF &s : spots) {
        QPainterPath t;
        t.moveTo(s.x(), s.y() - 1.4);
        t.lineTo(s.x() + 0.9, s.y() + 1.2);
        t.lineTo(s.x() - 0.9, s.y() + 1.2);
        t.closeSubpath();
        p.drawPath(t);
        p.drawEllipse(QPointF(s.x(), s.y() + 1.8), 0.45, 0.45);
    }
}

// --- Faces -------------------------------------------------------------------------

// Eyes, brows, nose and mouth of a face whose eye line is at y.
// spread: half the distance between the eyes.
void features(QPainter &p, double y, double spread, bool lips)
{
    for (int side : {-1, 1}) {
        const double ex = Axis + side * spread;
        QPainterPath eye;
        eye.moveTo(ex - 2.5, y);
        eye.quadTo(ex, y - 2.3, ex + 2.5, y);
        eye.quadTo(ex, y + 1.9, ex - 2.5, y);
        p.setPen(Qt::NoPen);
        p.setBrush(White);
        p.drawPath(eye);
        dot(p, QPointF(ex + 0.2, y - 0.1), 1.05, Ink);
        QPainterPath lid;
        lid.moveTo(ex - 2.7, y + 0.2);
        lid.quadTo(ex, y - 2.6, ex + 2.7, y + 0.1);
        line(p, lid, Ink, 0.8);
        QPainterPath brow;
        brow.moveTo(ex - side * 1.8, y - 3.0);
        brow.quadTo(ex + side * 0.6, y - 4.6, ex + side * 3.0, y - 3.0);
        line(p, brow, Ink, lips ? 0.6 : 0.85);
    }
    QPainterPath nose;
    nose.moveTo(Axis + 0.4, y - 1.5);
    nose.cubicTo(Axis + 0.6, y + 2.0, Axis - 1.0, y + 4.2, Axis - 0.8, y + 5.0);
    nose.quadTo(Axis + 0.6, y + 5.8, Axis + 1.6, y + 5.0);
    line(p, nose, Ink, 0.75);
    // a touch of colour on the cheeks
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 140, 130, lips ? 100 : 60));
    p.drawEllipse(QPointF(Axis - spread - 0.8, y + 4.6), 2.4, 1.6);
    p.drawEllipse(QPointF(Axis + spread + 0.8, y + 4.6), 2.4, 1.6);
    if (lips) {
        QPainterPath mouth;
        mouth.moveTo(Axis - 2.4, y + 8.2);
        mouth.quadTo(Axis - 1.0, y + 7.2, Axis, y + 7.7);
        mouth.quadTo(Axis + 1.0, y + 7.2, Axis + 2.4, y + 8.2);
        mouth.quadTo(Axis, y + 10.2, Axis - 2.4, y + 8.2);
        p.setPen(QPen(QColor(150, 20, 30), 0.5));
        p.setBrush(Red);
        p.drawPath(mouth);
    } else {
        QPainterPath mouth;
        mouth.moveTo(Axis - 2.2, y + 8.3);
        mouth.quadTo(Axis, y + 9.3, Axis + 2.2, y + 8.3);
        line(p, mouth, QColor(170, 40, 40), 0.9);
    }
}

// An oval face from the brow line top down to the chin.
void face(QPainter &p, double top, double chin, double halfWidth)
{
    QPainterPath f;
    f.moveTo(Axis - halfWidth, top);
    f.cubicTo(Axis - halfWidth - 0.5, top + (chin - top) * 0.45, Axis - halfWidth * 0.6, chin - 2.5, Axis, chin);
    f.cubicTo(Axis + halfWidth * 0.6, chin - 2.5, Axis + halfWidth + 0.5, top + (chin - top) * 0.45, Axis + halfWidth,
              top);
    f.closeSubpath();
    fill(p, f, Flesh);
}

// --- Bodies ------------------------------------------------------------------------

// The cloak over both shoulders, widening to the panel's edges at the seam.
void mantle(QPainter &p, const QColor &colour, double shoulderY, const QColor &motif = QColor())
{
    QPainterPath m;
    m.moveTo(1, 124);
    m.lineTo(3, 100);
    m.cubicTo(5, 82, 11, shoulderY + 12, 24, shoulderY + 5);
    m.cubicTo(33, shoulderY + 1, 43, shoulderY, Axis, shoulderY);
    m.cubicTo(63, shoulderY, 73, shoulderY + 1, 82, shoulderY + 5);
    m.cubicTo(95, shoulderY + 12, 101, 82, 103, 100);
    m.lineTo(DesignWidth - 1, 124);
    m.closeSubpath();
    fill(p, m, colour);
    if (motif.isValid()) {
        // a powdering of small four-dot rosettes, in staggered rows
        p.save();
        p.setClipPath(m, Qt::IntersectClip);
        int row = 0;
        for (double y = shoulderY + 10; y < 124; y += 11, ++row) {
            for (double x = (row % 2) ? 2.0 : 8.0; x < DesignWidth; x += 12) {
                if (std::abs(x - Axis) < 20)
                    continue;
                for (int k = 0; k < 4; ++k) {
                    const double a = M_PI / 2 * k;
                    dot(p, QPointF(x + 1.5 * std::cos(a), y + 1.5 * std::sin(a)), 0.95, motif);
                }
                dot(p, QPointF(x, y), 0.55, Ink);
            }
        }
        p.restore();
    }
    for (int side : {-1, 1}) {
        QPainterPath fold;
        fold.moveTo(Axis + side * 36, shoulderY + 22);
        fold.cubicTo(Axis + side * 40, shoulderY + 36, Axis + side * 42, shoulderY + 50, Axis + side * 44, 124);
        line(p, fold, Ink, 0.7);
        QPainterPath fold2;
        fold2.moveTo(Axis + side * 27, shoulderY + 40);
        fold2.cubicTo(Axis + side * 29, shoulderY + 48, Axis + side * 30, 110, Axis + side * 31, 124);
        line(p, fold2, Ink, 0.6);
    }
}

// A closed hand seen from the back, its knuckles towards the viewer's right
// (or left when facing is -1), holding something upright at x.
void fist(QPainter &p, double x, double y, int facing = 1)
{
    QPainterPath h;
    h.moveTo(x - facing * 5.0, y - 3.2);
    h.cubicTo(x - facing * 5.8, y + 1.5, x - facing * 3.0, y + 4.6, x + facing * 1.0, y + 4.4);
    h.cubicTo(x + facing * 4.6, y + 4.2, x + facing * 5.4, y + 1.0, x + facing * 4.8, y - 3.6);
    h.cubicTo(x + facing * 1.5, y - 4.6, x - facing * 2.0, y - 4.4, x - facing * 5.0, y - 3.2);
    h.closeSubpath();
    fill(p, h, Flesh, 0.8);
    for (double fy : {-1.2, 1.3}) {
        QPainterPath finger;
        finger.moveTo(x + facing * 0.2, y + fy);
        finger.lineTo(x + facing * 4.9, y + fy - 0.3);
        line(p, finger, Ink, 0.55);
    }
    QPainterPath thumb;
    thumb.moveTo(x - facing * 4.2, y - 2.6);
    thumb.quadTo(x - facing * 1.0, y - 1.4, x + facing * 0.4, y - 2.8);
    line(p, thumb, Ink, 0.55);
}

// A hand laid flat, fingers pointing down-inwards.
void openHand(QPainter &p, double x, double y)
{
    QPainterPath h;
    h.moveTo(x - 4.6, y - 3.0);
    h.cubicTo(x - 5.6, y + 1.5, x - 3.0, y + 6.2, x + 0.8, y + 6.0);
    h.cubicTo(x + 4.0, y + 5.8, x + 5.0, y + 2.5, x + 4.4, y - 3.2);
    h.cubicTo(x + 1.5, y - 4.2, x - 1.8, y - 4.0, x - 4.6, y - 3.0);
    h.closeSubpath();
    fill(p, h, Flesh, 0.8);
    for (double fx : {-1.6, 1.2}) {
        QPainterPath finger;
        finger.moveTo(x + fx, y + 1.0);
        finger.lineTo(x + fx + 0.3, y + 5.6);
        line(p, finger, Ink, 0.5);
    }
}

// A sleeve running from the shoulder (a) to the wrist (b), width w at the wrist,
// ending in a cuff of the given colour; returns the wrist centre.
void sleeve(QPainter &p, const QPointF &shoulder, const QPointF &wrist, double shoulderWidth, double wristWidth,
            const QColor &colour, const QColor &cuff, const QColor &stripe)
{
    const QPointF dir = wrist - shoulder;
    const double len = std::hypot(dir.x(), dir.y());
    const QPointF n(-dir.y() / len, dir.x() / len); // normal
    const QPointF a1 = shoulder + n * (shoulderWidth / 2), a2 = shoulder - n * (shoulderWidth / 2);
    const QPointF b1 = wrist + n * (wristWidth / 2), b2 = wrist - n * (wristWidth / 2);
    const QPointF bulge = dir * 0.45;
    QPainterPath s;
    s.moveTo(a1);
    s.cubicTo(a1 + bulge + n * 2.5, b1 - dir * 0.25 + n * 1.5, b1);
    s.lineTo(b2);
    s.cubicTo(b2 - dir * 0.25 - n * 1.0, a2 + bulge - n * 1.0, a2);
    s.closeSubpath();
    fill(p, s, colour);
    if (stripe.isValid()) {
        for (double t : {0.35, 0.6}) {
            const QPointF c = shoulder + dir * t;
            const double hw = (shoulderWidth + (wristWidth - shoulderWidth) * t) / 2 + 0.8;
            QPainterPath st;
            st.moveTo(c + n * hw);
            st.lineTo(c - n * hw);
            p.save();
            p.setClipPath(s, Qt::IntersectClip);
            band(p, st, stripe, 1.5);
            p.restore();
        }
    }
    // cuff
    const QPointF u = dir / len;
    QPainterPath c;
    c.moveTo(b1 - u * 3.0);
    c.lineTo(b1 + n * 0.6 + u * 0.6);
    c.lineTo(b2 - n * 0.6 + u * 0.6);
    c.lineTo(b2 - u * 3.0);
    c.closeSubpath();
    fill(p, c, cuff, 0.8);
    if (cuff == White)
        ermine(p, {wrist - u * 1.3 + n * (wristWidth * 0.22), wrist - u * 1.3 - n * (wristWidth * 0.22)});
}

// --- Attributes ----------------------------------------------------------------------

// The king's sceptre: a gold rod topped by an orb and a fleuron.
void sceptre(QPainter &p, double x, double top, const QColor &gold)
{
    QPainterPath rod;
    rod.moveTo(x, top + 14);
    rod.lineTo(x, 124);
    band(p, rod, gold, 2.0);
    dot(p, QPointF(x, top + 11.5), 3.6, gold, 0.9);
    QPainterPath fleur;
    fleur.moveTo(x, top - 0.5);
    fleur.cubicTo(x + 2.6, top + 2.5, x + 2.2, top + 5.5, x, top + 8);
    fleur.cubicTo(x - 2.2, top + 5.5, x - 2.6, top + 2.5, x, top - 0.5);
    fleur.closeSubpath();
    QPainterPath petal;
    petal.moveTo(x - 0.5, top + 7.8);
    petal.cubicTo(x - 3.5, top + 7.5, x - 5.8, top + 4.5, x - 4.6, top + 2.5);
    petal.cubicTo(x - 3.4, top + 4.5, x - 2.0, top + 5.8, x - 0.5, top + 7.8);
    petal.closeSubpath();
    QTransform flip;
    flip.translate(2 * x, 0);
    flip.scale(-1, 1);
    fill(p, fleur, gold, 0.8);
    fill(p, petal, gold, 0.8);
    fill(p, flip.map(petal), gold, 0.8);
    line(p, QPointF(x - 3.6, top + 11.5), QPointF(x + 3.6, top + 11.5), Ink, 0.7);
    dot(p, QPointF(x, top + 11.5), 1.1, Red);
}

// An upright sword: blade from top down to the guard at guardY; the hand holds
// the grip just below the guard.
void sword(QPainter &p, double x, double top, double guardY, const QColor &gold)
{
    QPainterPath blade;
    blade.moveTo(x, top);
    blade.lineTo(x + 2.4, top + 5);
    blade.lineTo(x + 2.4, guardY);
    blade.lineTo(x - 2.4, guardY);
    blade.lineTo(x - 2.4, top + 5);
    blade.closeSubpath();
    fill(p, blade, Steel, 0.8);
    line(p, QPointF(x, top + 6), QPointF(x, guardY - 2), QColor(150, 158, 175), 0.7);
    QPainterPath guard;
    guard.moveTo(x - 8, guardY - 1.6);
    guard.quadTo(x, guardY - 0.6, x + 8, guardY - 1.6);
    guard.lineTo(x + 8, guardY + 1.4);
    guard.quadTo(x, guardY + 2.4, x - 8, guardY + 1.4);
    guard.closeSubpath();
    fill(p, guard, gold, 0.8);
    dot(p, QPointF(x - 8.4, guardY), 1.4, gold, 0.7);
    dot(p, QPointF(x + 8.4, guardY), 1.4, gold, 0.7);
    QPainterPath grip;
    grip.moveTo(x, guardY + 2);
    grip.lineTo(x, guardY + 14);
    band(p, grip, QColor(120, 70, 30), 2.2);
    dot(p, QPointF(x, guardY + 15), 2.3, gold, 0.8);
}

// The jack's halberd: a staff with an axe blade and a spike.
void halberd(QPainter &p, double x, double top, const QColor &shaft)
{
    QPainterPath staff;
    staff.moveTo(x, top + 6);
    staff.lineTo(x, 124);
    band(p, staff, shaft, 1.8);
    QPainterPath spike;
    spike.moveTo(x, top - 6);
    spike.lineTo(x + 1.9, top + 6);
    spike.lineTo(x - 1.9, top + 6);
    spike.closeSubpath();
    fill(p, spike, Steel, 0.8);
    QPainterPath axe;
    axe.moveTo(x + 1, top + 4);
    axe.cubicTo(x + 6, top + 3, x + 10, top + 1, x + 11.5, top - 1.5);
    axe.cubicTo(x + 13.5, top + 5, x + 13.5, top + 12, x + 11.5, top + 17);
    axe.cubicTo(x + 9.5, top + 14, x + 6, top + 13, x + 1, top + 13);
    axe.closeSubpath();
    fill(p, axe, Steel, 0.8);
    QPainterPath hook;
    hook.moveTo(x - 1, top + 6);
    hook.quadTo(x - 5, top + 7, x - 7.5, top + 3);
    hook.quadTo(x - 5, top + 9.5, x - 1, top + 10.5);
    hook.closeSubpath();
    fill(p, hook, Steel, 0.8);
    QPainterPath collar;
    collar.addRect(QRectF(x - 2.2, top + 13.5, 4.4, 2.6));
    fill(p, collar, Gold, 0.7);
}

// A flower held by the stem: a red rose with a gold heart and two leaves.
void rose(QPainter &p, const QPointF &head, const QPointF &hand, const QColor &petals)
{
    QPainterPath stem;
    stem.moveTo(hand);
    stem.quadTo(QPointF(hand.x() + 3, (hand.y() + head.y()) / 2), head);
    band(p, stem, Leaf, 1.0);
    for (int side : {-1, 1}) {
        const QPointF base = stem.pointAtPercent(side < 0 ? 0.55 : 0.4);
        QPainterPath leaf;
        leaf.moveTo(base);
        leaf.quadTo(base + QPointF(side * 3.5, -5.5), base + QPointF(side * 7.5, -4.0));
        leaf.quadTo(base + QPointF(side * 4.5, 0.5), base);
        leaf.closeSubpath();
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

// --- The king ------------------------------------------------------------------------

void drawKing(QPainter &p, const Dress &d)
{
    mantle(p, d.mantle, 54, d.trim);

    // Garment in the opening of the cloak, with an ornamented centre band.
    QPainterPath tunic;
    tunic.moveTo(41, 60);
    tunic.lineTo(65, 60);
    tunic.cubicTo(67, 80, 70, 100, 73, 124);
    tunic.lineTo(33, 124);
    tunic.cubicTo(36, 100, 39, 80, 41, 60);
    tunic.closeSubpath();
    fill(p, tunic, d.tunic);
    QPainterPath centreBand;
    centreBand.addRect(QRectF(Axis - 4, 60, 8, 66));
    fill(p, centreBand, d.trim, 0.8);
    const QColor jewel = d.tunic == Red || d.mantle == Red ? Black : Red;
    for (double y = 72; y < 124; y += 9) {
        QPainterPath lozenge;
        lozenge.moveTo(Axis, y - 3.2);
        lozenge.lineTo(Axis + 2.6, y);
        lozenge.lineTo(Axis, y + 3.2);
        lozenge.lineTo(Axis - 2.6, y);
        lozenge.closeSubpath();
        fill(p, lozenge, jewel, 0.0);
        dot(p, QPointF(Axis, y + 4.5), 0.7, Ink);
    }
    // pleats
    for (int side : {-1, 1}) {
        QPainterPath pleat;
        pleat.moveTo(Axis + side * 8, 66);
        pleat.cubicTo(Axis + side * 9, 86, Axis + side * 11, 106, Axis + side * 12.5, 124);
        line(p, pleat, Ink, 0.55);
    }
    QPainterPath belt;
    belt.moveTo(37, 95);
    belt.quadTo(Axis, 99, 69, 95);
    band(p, belt, d.trim, 2.6);
    dot(p, QPointF(Axis, 97.1), 2.4, d.trim, 0.8);
    dot(p, QPointF(Axis, 97.1), 1.0, jewel);

    // Gold edges of the cloak's opening.
    QPainterPath edgeL, edgeR;
    edgeL.moveTo(41, 60);
    edgeL.cubicTo(39, 80, 36, 100, 33, 124);
    edgeR = mirrored(edgeL);
    band(p, edgeL, d.trim, 3.2);
    band(p, edgeR, d.trim, 3.2);
    for (double t = 0.06; t < 1.0; t += 0.13) {
        dot(p, edgeL.pointAtPercent(t), 0.7, Ink);
        dot(p, edgeR.pointAtPercent(t), 0.7, Ink);
    }

    // The attribute in his right hand: a sceptre for hearts and diamonds, a sword
    // for spades and clubs.
    const double ax = 80.0, handY = 89.0;
    const bool sceptreKing = d.suit < 2;
    if (sceptreKing)
        sceptre(p, ax, 25, d.trim);
    else
        sword(p, ax, 20, handY - 6, d.trim);
    sleeve(p, QPointF(68, 64), QPointF(ax - 1.5, handY - 6.5), 12, 9, d.tunic, White, d.trim);
    fist(p, ax, handY);

    // His left hand rests at the belt.
    sleeve(p, QPointF(36, 64), QPointF(37.5, 86.5), 12, 9, d.tunic, White, d.trim);
    openHand(p, 38.5, 92.5);

    // Ermine cape round the shoulders and the chain of office.
    QPainterPath cape;
    cape.moveTo(23, 68);
    cape.cubicTo(29, 57, 41, 52, 53, 52);
    cape.cubicTo(65, 52, 77, 57, 83, 68);
    cape.cubicTo(75, 73, 62, 72, 53, 69);
    cape.cubicTo(44, 72, 31, 73, 23, 68);
    cape.closeSubpath();
    fill(p, cape, White);
    ermine(p, {{29.5, 64.5}, {36, 61}, {42.5, 65}, {63.5, 65}, {70, 61}, {76.5, 64.5}, {47.5, 59.5}, {58.5, 59.5}});
    QPainterPath chain;
    chain.moveTo(37, 60);
    chain.cubicTo(42, 72, 64, 72, 69, 60);
    for (double t = 0.0; t <= 1.0; t += 0.1)
        dot(p, chain.pointAtPercent(t), 1.05, d.trim, 0.5);

    // Hair falling behind the face.
    QPainterPath hair;
    hair.moveTo(41, 22);
    hair.cubicTo(35, 28, 35, 40, 37, 50);
    hair.cubicTo(38, 55, 42, 56, 44, 54);
    hair.lineTo(62, 54);
    hair.cubicTo(64, 56, 68, 55, 69, 50);
    hair.cubicTo(71, 40, 71, 28, 65, 22);
    hair.closeSubpath();
    fill(p, hair, d.hair);
    for (int side : {-1, 1}) {
        for (double y : {31.0, 38.0, 45.0}) {
            QPainterPath curl;
            curl.moveTo(Axis + side * 15.5, y);
            curl.quadTo(Axis + side * 13, y + 2.5, Axis + side * 15.5, y + 4.5);
            line(p, curl, strandColour(d.hair), 0.7);
        }
    }

    face(p, 22, 49, 10.5);
    features(p, 32.5, 4.6, false);

    // Beard and moustache.
    QPainterPath beard;
    beard.moveTo(42.8, 36);
    beard.cubicTo(43, 48, 47, 57, 53, 61);
    beard.cubicTo(59, 57, 63, 48, 63.2, 36);
    beard.cubicTo(61, 42, 58, 44.5, 56, 44.5);
    beard.quadTo(53, 42.6, 50, 44.5);
    beard.cubicTo(48, 44.5, 45, 42, 42.8, 36);
    beard.closeSubpath();
    fill(p, beard, d.hair);
    for (double x : {47.0, 50.0, 53.0, 56.0, 59.0}) {
        QPainterPath strand;
        strand.moveTo(x, 47.5);
        strand.quadTo(x + (Axis - x) * 0.3, 53, x + (Axis - x) * 0.45, 57.5 - std::abs(x - Axis) * 0.4);
        line(p, strand, strandColour(d.hair), 0.6);
    }
    QPainterPath lip;
    lip.moveTo(51, 44.2);
    lip.quadTo(Axis, 46.2, 55, 44.2);
    lip.closeSubpath();
    fill(p, lip, Red, 0.5);
    QPainterPath moustache;
    moustache.moveTo(Axis, 40.6);
    moustache.cubicTo(50, 39.8, 47, 41.5, 45.5, 45);
    moustache.cubicTo(48, 43.8, 51, 43.0, Axis, 43.2);
    moustache.cubicTo(55, 43.0, 58, 43.8, 60.5, 45);
    moustache.cubicTo(59, 41.5, 56, 39.8, Axis, 40.6);
    moustache.closeSubpath();
    fill(p, moustache, d.hair, 0.7);

    // Crown: a red cap inside a gold circlet of five points.
    QPainterPath cap;
    cap.moveTo(41, 20);
    cap.cubicTo(41, 10, 47, 6, 53, 6);
    cap.cubicTo(59, 6, 65, 10, 65, 20);
    cap.closeSubpath();
    fill(p, cap, d.mantle == Red ? Blue : Red);
    QPainterPath crown;
    crown.moveTo(40, 25);
    crown.lineTo(39, 17);
    crown.lineTo(37.5, 9);
    crown.lineTo(44, 14.5);
    crown.lineTo(46.5, 5.5);
    crown.lineTo(50.5, 13.5);
    crown.lineTo(53, 3.5);
    crown.lineTo(55.5, 13.5);
    crown.lineTo(59.5, 5.5);
    crown.lineTo(62, 14.5);
    crown.lineTo(68.5, 9);
    crown.lineTo(67, 17);
    crown.lineTo(66, 25);
    crown.cubicTo(60, 23.5, 46, 23.5, 40, 25);
    crown.closeSubpath();
    fill(p, crown, Gold);
    QPainterPath rim;
    rim.moveTo(39.2, 18.5);
    rim.cubicTo(46, 17, 60, 17, 66.8, 18.5);
    line(p, rim, Ink, 0.8);
    for (double x : {37.5, 46.5, 59.5, 68.5})
        dot(p, QPointF(x, x == 37.5 || x == 68.5 ? 8.6 : 5.0), 1.4, Gold, 0.7);
    dot(p, QPointF(53, 2.6), 1.5, Gold, 0.7);
    dot(p, QPointF(Axis, 21.2), 1.6, Red, 0.6);
    dot(p, QPointF(45.5, 21.5), 1.2, Blue, 0.6);
    dot(p, QPointF(60.5, 21.5), 1.2, Blue, 0.6);
}

// --- The queen ------------------------------------------------------------------------

void drawQueen(QPainter &p, const Dress &d)
{
    // A white veil from the crown to the shoulders, and the hair over it.
    QPainterPath veil;
    veil.moveTo(44, 12);
    veil.cubicTo(34, 18, 31, 34, 30, 46);
    veil.cubicTo(29, 56, 26, 62, 23, 68);
    veil.lineTo(83, 68);
    veil.cubicTo(80, 62, 77, 56, 76, 46);
    veil.cubicTo(75, 34, 72, 18, 62, 12);
    veil.closeSubpath();
    fill(p, veil, White);
    for (int side : {-1, 1}) {
        QPainterPath fold;
        fold.moveTo(Axis + side * 18, 26);
        fold.cubicTo(Axis + side * 21, 38, Axis + side * 21, 50, Axis + side * 25, 64);
        line(p, fold, QColor(150, 155, 175), 0.6);
    }
    QPainterPath hair;
    hair.moveTo(43, 16);
    hair.cubicTo(36, 22, 35, 34, 36, 44);
    hair.cubicTo(36.5, 50, 35, 55, 34, 60);
    hair.lineTo(72, 60);
    hair.cubicTo(71, 55, 69.5, 50, 70, 44);
    hair.cubicTo(71, 34, 70, 22, 63, 16);
    hair.closeSubpath();
    fill(p, hair, d.hair);
    for (int side : {-1, 1}) {
        QPainterPath wave;
        wave.moveTo(Axis + side * 12.5, 24);
        wave.cubicTo(Axis + side * 16.5, 34, Axis + side * 13.5, 44, Axis + side * 17, 57);
        line(p, wave, strandColour(d.hair), 0.7);
    }

    mantle(p, d.mantle, 58, d.mantle == Black ? Gold : White);

    // Bodice, with a square neckline and a jewelled front.
    QPainterPath bodice;
    bodice.moveTo(36, 62);
    bodice.cubicTo(44, 58, 62, 58, 70, 62);
    bodice.cubicTo(70, 84, 72, 104, 75, 124);
    bodice.lineTo(31, 124);
    bodice.cubicTo(34, 104, 36, 84, 36, 62);
    bodice.closeSubpath();
    fill(p, bodice, d.tunic);
    QPainterPath stomacher;
    stomacher.moveTo(45, 63);
    stomacher.lineTo(61, 63);
    stomacher.lineTo(Axis + 2.5, 100);
    stomacher.lineTo(Axis - 2.5, 100);
    stomacher.closeSubpath();
    fill(p, stomacher, d.trim, 0.8);
    for (double y = 68; y < 98; y += 6.5)
        dot(p, QPointF(Axis, y), 1.25, d.mantle == Red || d.tunic == Red ? Blue : Red, 0.5);
    QPainterPath skirtBand;
    skirtBand.moveTo(33.5, 104);
    skirtBand.quadTo(Axis, 109, 72.5, 104);
    band(p, skirtBand, d.trim, 3.0);
    for (double t = 0.1; t < 1.0; t += 0.2)
        dot(p, skirtBand.pointAtPercent(t), 0.9, Ink);

    // Gold borders of the cloak.
    QPainterPath edgeL;
    edgeL.moveTo(36, 62);
    edgeL.cubicTo(36, 84, 34, 104, 31, 124);
    band(p, edgeL, d.trim, 2.6);
    band(p, mirrored(edgeL), d.trim, 2.6);

    // Neck and shoulders, with a pearl necklace and a pendant.
    QPainterPath neck;
    neck.moveTo(48.5, 44);
    neck.lineTo(57.5, 44);
    neck.lineTo(58, 52);
    neck.cubicTo(62, 54, 66, 56, 68, 59.5);
    neck.lineTo(64, 64);
    neck.quadTo(Axis, 67, 42, 64);
    neck.lineTo(38, 59.5);
    neck.cubicTo(40, 56, 44, 54, 48, 52);
    neck.closeSubpath();
    fill(p, neck, Flesh);
    QPainterPath neckline;
    neckline.moveTo(37.5, 59.5);
    neckline.lineTo(42, 64.2);
    neckline.quadTo(Axis, 67.2, 64, 64.2);
    neckline.lineTo(68.5, 59.5);
    band(p, neckline, d.trim, 2.0);
    QPainterPath necklace;
    necklace.moveTo(47.5, 53.5);
    necklace.quadTo(Axis, 60.5, 58.5, 53.5);
    for (double t = 0.0; t <= 1.0001; t += 1.0 / 9)
        dot(p, necklace.pointAtPercent(std::min(t, 1.0)), 0.85, White, 0.45);
    QPainterPath pendant;
    pendant.moveTo(Axis, 57.5);
    pendant.lineTo(Axis + 1.8, 60);
    pendant.lineTo(Axis, 62.5);
    pendant.lineTo(Axis - 1.8, 60);
    pendant.closeSubpath();
    fill(p, pendant, Red, 0.5);

    // Right hand holds a rose; the left lies on the bodice.
    const QPointF handAt(77.5, 87);
    sleeve(p, QPointF(69, 66), handAt + QPointF(-1.5, -6.5), 12, 8.5, d.tunic, d.trim, d.trim);
    rose(p, QPointF(82.5, 55), handAt + QPointF(0, -2), Red);
    fist(p, handAt.x(), handAt.y());
    sleeve(p, QPointF(37, 66), QPointF(41, 84), 12, 8.5, d.tunic, d.trim, d.trim);
    openHand(p, 42, 89.5);

    // Puffed shoulders.
    for (int side : {-1, 1}) {
        QPainterPath puff;
        puff.addEllipse(QPointF(Axis + side * 18, 64.5), 7.5, 5.5);
        fill(p, puff, d.mantle, 0.8);
        for (double dx : {-3.0, 0.0, 3.0}) {
            QPainterPath slash;
            slash.moveTo(Axis + side * 18 + dx, 60.5);
            slash.quadTo(Axis + side * 18 + dx * 1.3, 64.5, Axis + side * 18 + dx, 68.5);
            line(p, slash, d.trim, 1.1);
        }
    }

    face(p, 19, 47, 9.8);
    features(p, 31, 4.3, true);

    // Hair parted over the brow.
    QPainterPath fringe;
    fringe.moveTo(43, 27);
    fringe.cubicTo(43, 20, 48, 17, Axis, 18);
    fringe.cubicTo(58, 17, 63, 20, 63, 27);
    fringe.cubicTo(60, 22, 56, 21, Axis, 22.5);
    fringe.cubicTo(50, 21, 46, 22, 43, 27);
    fringe.closeSubpath();
    fill(p, fringe, d.hair, 0.7);

    // Crown: a gold circlet with three fleurons and pearls, over a coloured cap.
    QPainterPath cap;
    cap.moveTo(43, 17);
    cap.cubicTo(44, 9, 49, 7, 53, 7);
    cap.cubicTo(57, 7, 62, 9, 63, 17);
    cap.closeSubpath();
    fill(p, cap, d.mantle == Red ? Blue : Red);
    QPainterPath crown;
    crown.moveTo(42.5, 20.5);
    crown.lineTo(42, 14);
    crown.lineTo(45, 11);
    crown.lineTo(48.5, 14.5);
    crown.lineTo(53, 5.5);
    crown.lineTo(57.5, 14.5);
    crown.lineTo(61, 11);
    crown.lineTo(64, 14);
    crown.lineTo(63.5, 20.5);
    crown.cubicTo(57, 19.2, 49, 19.2, 42.5, 20.5);
    crown.closeSubpath();
    fill(p, crown, Gold);
    dot(p, QPointF(53, 4.4), 1.3, White, 0.6);
    dot(p, QPointF(45, 10.0), 1.1, White, 0.6);
    dot(p, QPointF(61, 10.0), 1.1, White, 0.6);
    for (double x : {46.0, 49.5, 56.5, 60.0})
        dot(p, QPointF(x, 18.2), 0.7, White, 0.4);
    dot(p, QPointF(Axis, 17.5), 1.3, Red, 0.5);
}

// --- The jack ------------------------------------------------------------------------

void drawJack(QPainter &p, const Dress &d)
{
    mantle(p, d.mantle, 56);

    // Doublet with a buttoned front and gold stripes.
    QPainterPath doublet;
    doublet.moveTo(38, 60);
    doublet.cubicTo(46, 56, 60, 56, 68, 60);
    doublet.cubicTo(69, 82, 71, 104, 74, 124);
    doublet.lineTo(32, 124);
    doublet.cubicTo(35, 104, 37, 82, 38, 60);
    doublet.closeSubpath();
    fill(p, doublet, d.tunic);
    p.save();
    p.setClipPath(doublet, Qt::IntersectClip);
    for (double x : {43.5, 62.5}) {
        QPainterPath stripe;
        stripe.moveTo(x, 56);
        stripe.lineTo(x + (x < Axis ? -3 : 3), 124);
        band(p, stripe, d.trim, 2.2);
    }
    p.restore();
    line(p, QPointF(Axis, 60), QPointF(Axis, 124), Ink, 0.7);
    for (double y = 65; y < 100; y += 6)
        dot(p, QPointF(Axis + 2.2, y), 1.0, d.trim, 0.5);
    QPainterPath belt;
    belt.moveTo(36, 98);
    belt.quadTo(Axis, 102, 70, 98);
    band(p, belt, Black == d.tunic ? Red : Black, 2.2);
    QPainterPath buckle;
    buckle.addRect(QRectF(Axis - 2.8, 97.3, 5.6, 4.2));
    fill(p, buckle, d.trim, 0.7);

    // Halberd in the right hand; the left hand at the belt.
    const double ax = 82.0, handY = 86.0;
    halberd(p, ax, 26, QColor(150, 90, 40));
    sleeve(p, QPointF(68, 63), QPointF(ax - 1.5, handY - 6.5), 12, 8.5, d.tunic, d.trim, d.trim);
    fist(p, ax, handY);
    sleeve(p, QPointF(37, 63), QPointF(39, 88), 12, 8.5, d.tunic, d.trim, d.trim);
    openHand(p, 40, 93.5);

    // Slashed shoulder puffs.
    for (int side : {-1, 1}) {
        QPainterPath puff;
        puff.addEllipse(QPointF(Axis + side * 18, 61.5), 8.0, 5.8);
        fill(p, puff, d.trim, 0.8);
        for (double dx : {-3.5, 0.0, 3.5}) {
            QPainterPath slash;
            slash.moveTo(Axis + side * 18 + dx, 57.2);
            slash.quadTo(Axis + side * 18 + dx * 1.3, 61.5, Axis + side * 18 + dx, 65.8);
            line(p, slash, d.tunic == Gold ? Red : d.tunic, 1.1);
        }
    }

    // Neck and the white collar.
    QPainterPath neck;
    neck.addRect(QRectF(48.5, 42, 9, 12));
    fill(p, neck, Flesh, 0.8);
    QPainterPath collar;
    collar.moveTo(46, 50.5);
    collar.quadTo(Axis, 54, 60, 50.5);
    collar.lineTo(67, 57.5);
    collar.quadTo(Axis, 64, 39, 57.5);
    collar.closeSubpath();
    fill(p, collar, White);
    line(p, QPointF(Axis, 53.3), QPointF(Axis, 61.2), Ink, 0.6);
    for (int side : {-1, 1}) {
        QPainterPath lace;
        lace.moveTo(Axis + side * 13.5, 57.2);
        lace.quadTo(Axis + side * 7, 60.5, Axis + side * 0.6, 60.8);
        line(p, lace, QColor(120, 120, 135), 0.5);
    }

    // Hair cut straight at the jaw, curled under.
    QPainterPath hair;
    hair.moveTo(42, 16);
    hair.cubicTo(36, 22, 36, 34, 37, 44);
    hair.cubicTo(37.5, 49, 43, 50, 45, 46.5);
    hair.lineTo(61, 46.5);
    hair.cubicTo(63, 50, 68.5, 49, 69, 44);
    hair.cubicTo(70, 34, 70, 22, 64, 16);
    hair.closeSubpath();
    fill(p, hair, d.hair);
    for (int side : {-1, 1}) {
        QPainterPath curl;
        curl.moveTo(Axis + side * 15.5, 44.5);
        curl.quadTo(Axis + side * 12.5, 47.5, Axis + side * 10, 45.8);
        line(p, curl, strandColour(d.hair), 0.7);
        QPainterPath strand;
        strand.moveTo(Axis + side * 11.5, 24);
        strand.cubicTo(Axis + side * 15, 30, Axis + side * 13.5, 38, Axis + side * 14.5, 43);
        line(p, strand, strandColour(d.hair), 0.6);
    }

    face(p, 20, 46, 10.0);
    features(p, 30.5, 4.5, false);

    // Flat cap with a gold band and a long plume sweeping back.
    // the plume: a string of soft lobes along a curved quill
    QPainterPath quill;
    quill.moveTo(64, 15);
    quill.cubicTo(70, 5.5, 84, 4.5, 93, 17);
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
    QPainterPath crownOfCap;
    crownOfCap.moveTo(38, 17);
    crownOfCap.cubicTo(36, 8, 46, 4, 54, 4.5);
    crownOfCap.cubicTo(63, 5, 71, 9, 69, 17);
    crownOfCap.closeSubpath();
    fill(p, crownOfCap, d.tunic == Black ? Red : Black);
    QPainterPath brim;
    brim.moveTo(36, 16.5);
    brim.cubicTo(45, 13.5, 61, 13.5, 71, 16);
    brim.lineTo(70.5, 20.5);
    brim.cubicTo(61, 18.5, 46, 18.5, 36.5, 21);
    brim.closeSubpath();
    fill(p, brim, d.trim, 0.8);
    for (double x : {42.0, 48.0, 54.0, 60.0, 66.0})
        dot(p, QPointF(x, 17.9), 0.8, d.mantle == Red ? Blue : Red, 0.4);
    dot(p, QPointF(65, 15.5), 2.0, d.trim, 0.7);
}

// --- Panel ----------------------------------------------------------------------

// The region of the upper half: everything above the shallow diagonal through
// the panel's centre (lower on the left, higher on the right).
QPainterPath upperHalf(double w, double h, double tilt)
{
    QPainterPath r;
    r.moveTo(0, 0);
    r.lineTo(w, 0);
    r.lineTo(w, h / 2 - tilt);
    r.lineTo(0, h / 2 + tilt);
    r.closeSubpath();
    return r;
}

} // namespace

void drawCourtPanel(QPainter &p, const QRectF &panel, int suit, int rank)
{
    const Dress dress = dressFor(suit, rank);
    const double w = panel.width(), h = panel.height();
    const double tilt = 7.0;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(panel.topLeft());

    p.setPen(Qt::NoPen);
    p.setBrush(White);
    p.drawRect(QRectF(0, 0, w, h));

    for (int half = 0; half < 2; ++half) {
        p.save();
        if (half == 1) {
            p.translate(w, h);
            p.rotate(180);
        }
        p.setClipPath(upperHalf(w, h, tilt), Qt::IntersectClip);
        p.save();
        p.translate(w / 2, 0);
        p.scale(FigureScale * (dress.mirrored ? -1 : 1), FigureScale);
        p.translate(-Axis, 0);
        switch (rank) {
        case 11: drawJack(p, dress); break;
        case 12: drawQueen(p, dress); break;
        default: drawKing(p, dress); break;
        }
        p.restore();
        const double pip = 15.0;
        drawSuit(p, suit, QRectF(dress.mirrored ? w - 4 - pip : 4, 4, pip, pip));
        p.restore();
    }

    // The seam between the halves and the frame round the panel.
    p.setPen(inkPen(0.9));
    p.drawLine(QPointF(0, h / 2 + tilt), QPointF(w, h / 2 - tilt));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ink, 1.0));
    p.drawRect(QRectF(0, 0, w, h));
    p.restore();
}

} // namespace art
