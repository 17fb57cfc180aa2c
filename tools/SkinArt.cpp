// Placeholder: replaced by the real skin drawing.
#include "tools/Art.h"
#include <QPainter>
namespace art {
void drawSkinPictures(PictureSet &out)
{
    // 1280 x 800 is 1,024,000 pixels, over rawSheetMinPixels, and skin.png is also named by
    // storedUncompressed.
    QImage skin(1280, 800, QImage::Format_RGB32);
    skin.fill(QColor(197, 214, 237));
    out.add("skin.png", skin);
    // 1200 x 900 is 1,080,000 pixels, so it too reaches rawSheetMinPixels.
    QImage prev(1200, 900, QImage::Format_RGB32);
    prev.fill(Qt::white);
    out.add("previews.png", prev);
    // ARGB32 filled transparent keeps an alpha channel.
    QImage hand(32, 32, QImage::Format_ARGB32);
    hand.fill(Qt::transparent);
    out.add("hand_cursor.png", hand);
    for (int s : {16, 24, 32, 48, 64}) {
        QImage i(s, s, QImage::Format_ARGB32);
        i.fill(Qt::darkBlue);
        out.add(QStringLiteral("icon_%1.png").arg(s), i);
    }
}
}
