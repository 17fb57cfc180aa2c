/*
 * Looks up the small pictures of the mental papers by file name in the shared picture store, and
 * paints a marker box image from a ground colour, an optional picture and a grey outline.
 */
#include "categories/mental/ui/MentalPictures.h"

#include "platform/ui/Pictures.h"

#include <QPainter>

namespace tav::mental {

namespace {
const QImage &named(const char *name)
{
    return pictures::picture(QString::fromLatin1(name));
}
} // namespace

const QImage &tickPicture() { return named("mental_tick20.png"); }
const QImage &markerPicture() { return named("mental_marker32.png"); }
const QImage &optionEmptyPicture() { return named("mental_option_empty20.png"); }
const QImage &optionFilledPicture() { return named("mental_option_filled20.png"); }
const QImage &rootSignPicture() { return named("mental_root_sign.png"); }
const QImage &overlinePicture() { return named("mental_overline.png"); }
const QImage &overlineMarkedPicture() { return named("mental_overline_marked.png"); }
const QImage &rootBlockPassivePicture() { return named("mental_root_block_passive.png"); }
const QImage &rootBlockActivePicture() { return named("mental_root_block_active.png"); }
const QImage &rootBlockResultPicture() { return named("mental_root_block_result.png"); }

QImage markerBoxLook(QSize size, const QColor &ground, const QImage *picture)
{
    // The ground is filled first, so any part the picture does not cover shows the box's colour.
    QImage img(size, QImage::Format_RGB32);
    img.fill(ground);
    QPainter p(&img);
    if (picture && !picture->isNull())
        p.drawImage(0, 0, *picture);
    p.setPen(QColor(100, 100, 100));
    p.setBrush(Qt::NoBrush);
    // Width - 1 and height - 1 keep the 1-pixel outline on the image's last column and row: a 32 x
    // 32 box is outlined from 0 to 31.
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return img;
}

} // namespace tav::mental
