// The skin sheet: one 1280 x 800 picture laid out like a window (its border on
// the sheet's own edges, the start screen's top across the first 97 rows), with
// the header column, the clock tab and every sample the screens cut pieces from.
// Every coordinate comes from the shared region table.

#include "tools/Art.h"
#include "tools/skin/SkinParts.h"
#include "tools/skin/SkinStyle.h"

#include "platform/SkinRegions.h"

#include <QPainter>

namespace art {

namespace {

namespace sk = tav::skin;

QImage drawSkinSheet()
{
    QImage sheet(sk::SheetWidth, sk::SheetHeight, QImage::Format_RGB32);
    sheet.fill(look::panel);

    // The sheet as a start-screen window: border on its edges, top band.
    look::drawWindowTop(sheet, QPoint(0, 0), sk::SheetWidth, false);
    look::drawBorder(sheet, QPoint(0, 0), sk::SheetWidth, sk::SheetHeight, look::headerHeight);

    // The header column of the category screens, as the top of a narrow window
    // whose left end is headerLeft and whose right end is headerRight.
    const QRect column(sk::headerLeft.left(), sk::headerLeft.top(),
                       sk::headerRight.right() - sk::headerLeft.left() + 1, sk::headerLeft.height());
    look::drawWindowTop(sheet, column.topLeft(), column.width(), true);

    parts::drawClockTab(sheet);
    parts::drawWindowGlyphs(sheet);
    parts::drawButtonFaces(sheet);
    parts::drawOptionPictures(sheet);
    parts::drawControlFrameSample(sheet);
    parts::drawPageBar(sheet);
    parts::drawTiles(sheet);
    parts::drawSuitSquares(sheet);
    parts::drawRecallSamples(sheet);
    parts::drawMainLogo(sheet, sk::mainLogo);
    return sheet;
}

} // namespace

void drawSkinPictures(PictureSet &out)
{
    const QImage skin = drawSkinSheet();
    out.add(QStringLiteral("skin.png"), skin);
    out.add(QStringLiteral("hand_cursor.png"), parts::drawHandCursor());
    for (int size : {16, 24, 32, 48, 64})
        out.add(QStringLiteral("icon_%1.png").arg(size), parts::drawIcon(size));
}

} // namespace art
