#pragma once
// The small pictures of the Speed Cards screens, composed off screen from
// skin-sheet pieces and rank texts: the memorization strip's tiles in their
// three looks, and the recall board's slot, cursor and list-card templates
// with the pictures built on them. Every skin piece is a 1:1 copy; texts are
// placed by their top-left corner, as the screens are designed.

#include "platform/ui/Composer.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace tav::speedcards {

// Fonts of the board texts (Tahoma bold).
QFont boldTahoma(double points);

// --- memorization strip --------------------------------------------------------

enum class TileLook { Unopened, Current, Seen };

// The tile templates: nine-slices of the skin's 97 x 97 tile samples on the
// normal (light green) or current (yellow) tile colour.
QImage tileTemplate(QSize size, bool current);

// One strip tile: the position number in its 31 x 31 box (red in the current
// look), and for an opened position the card's suit symbol and rank.
QImage composeTile(const QImage &templ, int position, TileLook look, int code, int symbolSystem);

// Composes a tile in each look once, off screen, so the strip's fonts are
// ready when the memorization window lays its 52 tiles out.
void prepareStripTiles();

// --- recall board --------------------------------------------------------------

// Width of a slot's number part: 53, or the slot width less 80 on narrow slots.
int numberPartWidthFor(int slotWidth);

// The empty-slot template: the salmon number part at the left, the blue card
// part to its right.
QImage slotTemplate(QSize slotSize, int numberPartWidth);
// The cursor's green number part (numberPartWidth x slot height).
QImage cursorTemplate(int numberPartWidth, int slotHeight);
// The taupe list-card template.
QImage listCardTemplate(QSize tileSize);

// The slot number printed centred in the number part (Tahoma bold 15 pt).
void printSlotNumber(Composer &c, int numberPartWidth, int slotHeight, int position);

// Room kept around the rank: from the suit's 36-pixel box and from the
// piece's right edge. A slot's card part ends in a rounded edge, and the suit
// symbols keep some air inside their boxes; a list card has a thin frame.
inline constexpr double SlotRankGap = 2;
inline constexpr double SlotRankEdge = 6;
inline constexpr double ListRankGap = 4;
inline constexpr double ListRankEdge = 4;
// The suit's box keeps this far from a list card's left edge.
inline constexpr int SuitEdge = 3;
// Ranks are never set smaller than this to make them fit.
inline constexpr double MinRankPoints = 12;

// The width of the widest rank text of a symbol system (Tahoma bold).
double widestRankWidth(double points, int symbolSystem);
// The designed point size, lowered a quarter point at a time while the widest
// rank is wider than `room` (never below MinRankPoints).
double rankPointsFor(double designed, double room, int symbolSystem);

// Where the ranks of a piece go: a column as wide as the widest rank.
struct RankPlace {
    double left = 0;
    double width = 0;
    double points = 0;
};
// The designed column when the widest rank fits between roomLeft and
// roomRight there at the designed size; otherwise the ranks are fitted into
// that room and centred in it.
RankPlace placeRank(double designedLeft, double designedPoints, double roomLeft, double roomRight,
                    int symbolSystem);

// An empty slot: the template with its position number.
QImage emptySlotPicture(const QImage &slotTemplate, int numberPartWidth, int position);

// A filled slot: the template, the card's suit symbol and rank (or a "?"),
// and the position number. `wide` is a recall window at least 1280 wide.
QImage filledSlotPicture(const QImage &slotTemplate, int numberPartWidth, int position,
                         int code, bool questionMark, int symbolSystem, bool wide);

// A list card: the suit on the left half, the rank on the right half.
QImage listCardPicture(const QImage &listTemplate, int listIndex, int symbolSystem);
// The "?" tile: the list-card template with a centred "?".
QImage questionTilePicture(const QImage &listTemplate);

} // namespace tav::speedcards
