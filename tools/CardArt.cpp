// Placeholder: replaced by the real card drawing.
#include "tools/Art.h"
namespace art {
void drawCardPictures(PictureSet &out)
{
    for (int n : {1, 2}) {
        QImage c(2197, 1068, QImage::Format_RGB32);
        c.fill(QColor(200, 220, 250));
        out.add(QStringLiteral("cards%1.png").arg(n), c);
    }
}
}
