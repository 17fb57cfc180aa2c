#include "platform/ui/Pictures.h"

#include <QHash>
#include <QMutex>
#include <QPixmap>

#include <future>

#include <cmath>

static void initPictureResources()
{
    // The pictures are compiled into the UI library by hand (rcc), so they
    // must be registered explicitly.
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(pictures);
        done = true;
    }
}

namespace tav {

namespace pictures {

namespace {

QImage decode(const QString &name)
{
    QImage img(QStringLiteral(":/pictures/") + name);
    if (!img.isNull() && img.format() != QImage::Format_ARGB32_Premultiplied
        && img.format() != QImage::Format_RGB32)
        img = img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                        : QImage::Format_RGB32);
    return img;
}

QHash<QString, std::shared_future<QImage>> &pending()
{
    static QHash<QString, std::shared_future<QImage>> map;
    return map;
}

} // namespace

void preload(const QStringList &names)
{
    initPictureResources();
    for (const QString &n : names)
        if (!pending().contains(n))
            pending().insert(n, std::async(std::launch::async, decode, n).share());
}

const QImage &picture(const QString &name)
{
    initPictureResources();
    static QHash<QString, QImage> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        const auto p = pending().constFind(name);
        it = cache.insert(name, p != pending().constEnd() ? p->get() : decode(name));
    }
    return *it;
}

const QImage &skinSheet()
{
    return picture(QStringLiteral("skin.png"));
}

const QImage &previewSheet()
{
    return picture(QStringLiteral("previews.png"));
}

QIcon programIcon()
{
    QIcon icon;
    for (int s : {16, 24, 32, 48, 64}) {
        const QImage &img = picture(QStringLiteral("icon_%1.png").arg(s));
        if (!img.isNull())
            icon.addPixmap(QPixmap::fromImage(img));
    }
    return icon;
}

} // namespace pictures

QCursor handCursor()
{
    static QCursor cursor = [] {
        const QImage &img = pictures::picture(QStringLiteral("hand_cursor.png"));
        if (img.isNull())
            return QCursor(Qt::PointingHandCursor);
        return QCursor(QPixmap::fromImage(img), 10, 10);
    }();
    return cursor;
}

void blit(QPainter &p, QPoint dst, const QImage &sheet, const QRect &src)
{
    const QPainter::CompositionMode old = p.compositionMode();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(dst, sheet, src);
    p.setCompositionMode(old);
}

void blitSkin(QPainter &p, int x, int y, const QRect &src)
{
    blit(p, QPoint(x, y), pictures::skinSheet(), src);
}

int bandCount(double extent, double step)
{
    if (step <= 0 || extent <= 0)
        return 0;
    return static_cast<int>(std::ceil(extent / step));
}

} // namespace tav
