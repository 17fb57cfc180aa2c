/*
 * Composes the Speed Cards pictures off screen. Each template is a new picture framed by
 * nine-slicing skin pieces with paintSkinFrame, and each finished picture copies a template and
 * draws its texts and suit symbol through a Composer. Ranks that would not fit their piece are
 * placed by placeRank: it keeps the designed column when the widest rank fits there, and otherwise
 * rankPointsFor lowers the size and the column is centred in the room. Two function-local caches,
 * fonts by size and fitted sizes by question, are shared by every caller for the life of the
 * program.
 */
#include "categories/speed_cards/ui/CardPictures.h"

#include "categories/speed_cards/model/SpeedCardsModel.h"
#include "kit/Palette.h"
#include "platform/Rounding.h"
#include "platform/SkinRegions.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Pictures.h"

#include <QFontMetricsF>
#include <QHash>

namespace tav::speedcards {

QFont boldTahoma(double points)
{
    // Fonts are asked for on every composition; keep them.
    static QHash<int, QFont> cache;
    // The key is hundredths of a point, truncated: 13 gives 1300 and 12.25 gives 1225, so the
    // quarter-point steps of rankPointsFor each get their own font.
    const int key = int(points * 100);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, tav::font(QStringLiteral("Tahoma"), points, true));
    return *it;
}

// -------------------------------------------------------- memorization strip

QImage tileTemplate(QSize size, bool current)
{
    QImage img = newPicture(size, QColor::fromRgb(current ? skin::tileCurrentRgb : skin::tileNormalRgb));
    // The current look takes, for each normal tile piece, the piece skin::tileCurrent maps it to.
    auto piece = [current](const QRect &normal) { return current ? skin::tileCurrent(normal) : normal; };
    QPainter p(&img);
    paintSkinFrame(p, img.rect(),
                   {piece(skin::tileNormalTopEdge), piece(skin::tileNormalBottomEdge),
                    piece(skin::tileNormalLeftEdge), piece(skin::tileNormalRightEdge),
                    piece(skin::tileNormalTopLeft), piece(skin::tileNormalTopRight),
                    piece(skin::tileNormalBottomLeft), piece(skin::tileNormalBottomRight)});
    return img;
}

QImage composeTile(const QImage &templ, int position, TileLook look, int code, int symbolSystem)
{
    // The template is copied so it can be reused for every tile.
    QImage img = templ.copy();
    const double W = img.width();
    const double H = img.height();
    Composer c(img);
    c.setFont(boldTahoma(13));
    c.setColor(look == TileLook::Current ? palette::red : QColor(Qt::black));
    const QString number = QString::number(position);
    // The number is centred in the 31 x 31 box at the top-left; a text 14 wide starts at x = (31 -
    // 14) / 2 = 8.5.
    c.printAt((31 - c.textWidth(number)) / 2, (31 - c.textHeight(number)) / 2, number);
    // An unopened tile, or a code outside 1..52, shows only its number.
    if (look == TileLook::Unopened || !isCardCode(code))
        return img;
    const int suit = suitOf(code);
    // The suit sits 6 from the left, centred in the height below the number box: on a 96-high tile
    // at y = (96 - 72) / 2 + 31 = 43.
    c.skin(6, nearestInt((H - 72) / 2 + 31), look == TileLook::Current ? skin::suitOnYellow(suit)
                                                                       : skin::suitOnLight(suit));
    c.setFont(boldTahoma(24));
    c.setColor(Qt::black);
    const QString rank = rankText(code, symbolSystem);
    // The rank is centred between the number box and 6 pixels from the right edge: a rank 20 wide
    // on a 94-wide tile starts at (94 - 37 - 20) / 2 + 31 = 49.5.
    c.printAt((W - 31 - 6 - c.textWidth(rank)) / 2 + 31, 3, rank);
    return img;
}

void prepareStripTiles()
{
    const QSize tile(94, 96);
    const QImage normal = tileTemplate(tile, false);
    const QImage current = tileTemplate(tile, true);
    // Between them the three calls use both font sizes of a tile, 13 and 24, and both symbol
    // systems.
    composeTile(normal, 52, TileLook::Unopened, 0, 1);
    composeTile(current, 10, TileLook::Current, 10, 1);
    composeTile(normal, 13, TileLook::Seen, 13, 2);
}

// ------------------------------------------------------------- recall board

int numberPartWidthFor(int slotWidth)
{
    // The two cases meet at 133, where 133 - 80 = 53; a slot 120 wide gets a number part of 40.
    return slotWidth < 133 ? slotWidth - 80 : 53;
}

QImage slotTemplate(QSize slotSize, int nw)
{
    QImage img = newPicture(slotSize);
    QPainter p(&img);
    // The number part, salmon, curved at the left.
    paintSkinFrame(p, QRect(0, 0, nw, slotSize.height()),
                   {skin::answerSlotNumberTopEdge, skin::answerSlotNumberBottomEdge,
                    skin::answerSlotNumberLeftEdge, skin::answerSlotNumberRightEdge,
                    skin::answerSlotNumberTopLeft, skin::answerSlotNumberTopRight,
                    skin::answerSlotNumberBottomLeft, skin::answerSlotNumberBottomRight});
    // The card part, blue, curved at the right, joining the number part.
    paintSkinFrame(p, QRect(nw, 0, slotSize.width() - nw, slotSize.height()),
                   {skin::answerSlotCardTopEdge, skin::answerSlotCardBottomEdge, QRect(),
                    skin::answerSlotCardRightEdge, QRect(), skin::answerSlotCardTopRight, QRect(),
                    skin::answerSlotCardBottomRight});
    return img;
}

QImage cursorTemplate(int nw, int SH)
{
    QImage img = newPicture(QSize(nw, SH));
    QPainter p(&img);
    paintSkinFrame(p, img.rect(),
                   {skin::answerSlotCursorTopEdge, skin::answerSlotCursorBottomEdge,
                    skin::answerSlotCursorLeftEdge, skin::answerSlotCursorRightEdge,
                    skin::answerSlotCursorTopLeft, skin::answerSlotCursorTopRight,
                    skin::answerSlotCursorBottomLeft, skin::answerSlotCursorBottomRight});
    return img;
}

QImage listCardTemplate(QSize size)
{
    QImage img = newPicture(size);
    QPainter p(&img);
    paintSkinFrame(p, img.rect(),
                   {skin::listCardTopEdge, skin::listCardBottomEdge, skin::listCardLeftEdge,
                    skin::listCardRightEdge, skin::listCardTopLeft, skin::listCardTopRight,
                    skin::listCardBottomLeft, skin::listCardBottomRight});
    return img;
}

void printSlotNumber(Composer &c, int nw, int slotHeight, int position)
{
    c.setFont(boldTahoma(15));
    c.setColor(Qt::black);
    const QString t = QString::number(position);
    c.printAt((nw - c.textWidth(t)) / 2, (slotHeight - c.textHeight(t)) / 2, t);
}

QImage emptySlotPicture(const QImage &slotTemplate, int nw, int position)
{
    QImage img = slotTemplate.copy();
    Composer c(img);
    printSlotNumber(c, nw, img.height(), position);
    return img;
}

double widestRankWidth(double points, int symbolSystem)
{
    const QFontMetricsF fm(boldTahoma(points));
    double widest = 0;
    // Codes 1 to 13 are the hearts from ace to king; rankText looks only at the rank, so this
    // covers every rank text of the system.
    for (int rank = 1; rank <= 13; ++rank)
        widest = qMax(widest, fm.horizontalAdvance(rankText(rank, symbolSystem)));
    return widest;
}

double rankPointsFor(double designed, double room, int symbolSystem)
{
    // A board asks the same question for each of its 104 pieces.
    static QHash<QString, double> known;
    // The room is in the key because it decides where the lowering stops; the width itself depends
    // only on size and system.
    const QString key = QStringLiteral("%1/%2/%3").arg(designed).arg(room).arg(symbolSystem);
    if (const auto it = known.constFind(key); it != known.constEnd())
        return *it;
    double pt = designed;
    // With a designed 24 pt and a widest rank too wide for the room, the size goes 23.75, 23.5 and
    // so on until the rank fits or 12 is reached.
    while (pt > MinRankPoints && widestRankWidth(pt, symbolSystem) > room)
        pt -= 0.25;
    known.insert(key, pt);
    return pt;
}

RankPlace placeRank(double designedLeft, double designedPoints, double roomLeft, double roomRight,
                    int symbolSystem)
{
    const double widest = widestRankWidth(designedPoints, symbolSystem);
    // The designed column is kept when the widest rank fits inside the room at its designed place
    // and size.
    if (designedLeft >= roomLeft && designedLeft + widest <= roomRight)
        return {designedLeft, widest, designedPoints};
    const double room = roomRight - roomLeft;
    const double pt = rankPointsFor(designedPoints, room, symbolSystem);
    const double w = widestRankWidth(pt, symbolSystem);
    // A room from 80 to 110 with a fitted width of 28 puts the column at 80 + (30 - 28) / 2 = 81.
    return {roomLeft + (room - w) / 2, w, pt};
}

QImage filledSlotPicture(const QImage &slotTemplate, int nw, int position, int code, bool questionMark,
                         int symbolSystem, bool wide)
{
    QImage img = slotTemplate.copy();
    const int SW = img.width();
    const int SH = img.height();
    const int cw = SW - nw;
    Composer c(img);
    c.setColor(Qt::black);
    if (questionMark) {
        c.setFont(boldTahoma(24));
        const QString q = QStringLiteral("?");
        // The "?" is centred in the card part less 15 pixels, which sets it 7.5 pixels left of the
        // card part's centre.
        c.printAt(nw + (cw - c.textWidth(q) - 15) / 2, (SH - c.textHeight(q)) / 2, q);
    } else {
        // The margin on each side of the suit box is 6 on a wide window and 3 otherwise.
        const int m = wide ? 6 : 3;
        // The suit box is 36 pixels high and centred in the slot's height.
        c.skin(nw + m, nearestInt((SH - 36) / 2.0), skin::suitOnBlue(suitOf(code)));
        // The ranks share one column after the suit, as wide as the widest
        // rank; where that column would crowd the suit or the slot's edge the
        // ranks are set smaller, centred between them.
        const RankPlace place = placeRank(nw + m + 36 + m, wide ? 24 : 22, nw + m + 36 + SlotRankGap,
                                          SW - SlotRankEdge, symbolSystem);
        // With a number part of 53 on a wide slot, the designed column starts at 53 + 6 + 36 + 6 =
        // 101. The room runs from 97 to 6 short of the slot's right edge.
        c.setFont(boldTahoma(place.points));
        const QString t = rankText(code, symbolSystem);
        // Each rank is centred in the column of the widest rank, so ranks of any width share one
        // centre line.
        c.printAt(place.left + (place.width - c.textWidth(t)) / 2, (SH - c.textHeight(t)) / 2, t);
    }
    printSlotNumber(c, nw, SH, position);
    return img;
}

QImage listCardPicture(const QImage &listTemplate, int listIndex, int symbolSystem)
{
    QImage img = listTemplate.copy();
    const double W = img.width();
    const double H = img.height();
    // The list index is turned into a card code through the spades, hearts, diamonds, clubs column
    // order.
    const int code = listCardCode(listIndex);
    const double half = (W - 2) / 2;
    Composer c(img);
    // The suit centred in the left half, the rank in the right half; on a
    // narrow card the suit keeps off the edge and the rank takes the room
    // between it and the right edge, set smaller where the widest rank needs it.
    const int suitX = qMax(SuitEdge, nearestInt((half - 36) / 2));
    // On a card 110 wide, half is 54 and the suit starts at (54 - 36) / 2 = 9. On a card 40 wide
    // the centred place would be negative, so the suit is held at SuitEdge.
    c.skin(suitX, nearestInt((H - 36) / 2), skin::suitOnBeige(suitOf(code)));
    const double designedWidest = widestRankWidth(24, symbolSystem);
    // The designed column centres the widest 24 pt rank in the right half. The room starts at the
    // middle or 4 past the suit box, whichever is further right; on the 110-wide card that is
    // max(55, 49) = 55, and the room ends at 106.
    const RankPlace place = placeRank((half - designedWidest) / 2 + W / 2, 24,
                                      qMax(W / 2, suitX + 36.0 + ListRankGap), W - ListRankEdge, symbolSystem);
    c.setFont(boldTahoma(place.points));
    c.setColor(Qt::black);
    const QString t = rankText(code, symbolSystem);
    c.printAt(place.left + (place.width - c.textWidth(t)) / 2, (H - c.textHeight(t)) / 2, t);
    return img;
}

QImage questionTilePicture(const QImage &listTemplate)
{
    QImage img = listTemplate.copy();
    Composer c(img);
    c.setFont(boldTahoma(24));
    c.setColor(Qt::black);
    const QString q = QStringLiteral("?");
    // The "?" is centred on the whole tile, not on either half.
    c.printAt((img.width() - c.textWidth(q)) / 2, (img.height() - c.textHeight(q)) / 2, q);
    return img;
}

} // namespace tav::speedcards
