#pragma once
// What the court figures share: the court palette, the dress that says which
// colour plays which part, and the body parts every figure is built from
// (face, cloak, sleeves, hands, shoulder puffs, ermine).
//
// A figure is designed in a box about 106 units wide, its axis at x = 53, the
// crown at the top and the seam near y = 97; the panel scales it into place.
// Every figure holds its attribute in the hand on the viewer's right; the
// figures of diamonds and clubs are drawn mirrored, so they face the other way.

#include "tools/common/DrawPrimitives.h"

#include <QColor>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

namespace art::court {

// The figures are drawn with the shared primitives (fill, line, band, dot,
// path, ...).
using namespace art::draw;

// --- Palette -----------------------------------------------------------------------

inline const QColor Red(206, 34, 44);
inline const QColor Blue(38, 76, 168);
inline const QColor Gold(244, 194, 56);
inline const QColor Black(38, 38, 46);
inline const QColor Flesh(254, 231, 206);
inline const QColor White(255, 255, 255);
inline const QColor Steel(226, 232, 242);
inline const QColor Leaf(46, 140, 70);

constexpr double Axis = 53.0;
constexpr double DesignWidth = 106.0;

// Which colour plays which part, so the twelve courts are not all dressed alike.
struct Dress {
    QColor mantle; // outer cloak
    QColor tunic;  // garment under the cloak
    QColor trim;   // bands, sleeves and ornaments
    QColor hair;
    bool mirrored; // faces the other way
    int suit;
};

// The three figures, each drawn in design units into the upper half.
void drawKing(QPainter &p, const Dress &d);
void drawQueen(QPainter &p, const Dress &d);
void drawJack(QPainter &p, const Dress &d);

// --- Body parts ---------------------------------------------------------------------

// The path reflected across the figure's axis.
QPainterPath mirrored(const QPainterPath &path);

// Lines drawn over hair: dark on fair hair, light on black hair.
QColor strandColour(const QColor &hair);

// The ermine tails sprinkled over white fur.
void ermine(QPainter &p, const QList<QPointF> &spots);

// Eyes, brows, nose and mouth of a face whose eye line is at y; spread is
// half the distance between the eyes; lips paints a red mouth.
void features(QPainter &p, double y, double spread, bool lips);

// An oval face from the brow line top down to the chin.
void face(QPainter &p, double top, double chin, double halfWidth);

// The cloak over both shoulders, widening to the panel's edges at the seam,
// powdered with small rosettes when a motif colour is given.
void mantle(QPainter &p, const QColor &colour, double shoulderY, const QColor &motif = QColor());

// A closed hand seen from the back, its knuckles towards the viewer's right
// (or left when facing is -1), holding something upright at x.
void fist(QPainter &p, double x, double y, int facing = 1);

// A hand laid flat, fingers pointing down-inwards.
void openHand(QPainter &p, double x, double y);

// A sleeve from the shoulder to the wrist, with an optional pair of stripes
// and a cuff (ermine-spotted when white).
void sleeve(QPainter &p, const QPointF &shoulder, const QPointF &wrist, double shoulderWidth, double wristWidth,
            const QColor &colour, const QColor &cuff, const QColor &stripe);

// A pair of puffed shoulders, 18 units either side of the axis at height y,
// each slashed three times (dx apart) from slashTop to slashBottom.
void shoulderPuffs(QPainter &p, double y, double rx, double ry, const QColor &colour, double dx, double slashTop,
                   double slashBottom, const QColor &slashColour);

} // namespace art::court
