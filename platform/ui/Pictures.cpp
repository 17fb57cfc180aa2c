#include "platform/ui/Pictures.h"

#include "platform/Memory.h"
#include "platform/SkinRegions.h"
#include "platform/ui/RawSheet.h"

#include <QHash>
#include <QMutex>
#include <QPixmap>
#include <QResource>

#include <future>
#include <map>

#include <cmath>

static void initPictureResources()
{
    // The pictures are compiled into the UI library by hand (rcc), so they
    // must be registered explicitly.
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(pictures);
        Q_INIT_RESOURCE(pictures_raw);
        done = true;
    }
}

namespace tav {

namespace pictures {

namespace {

QImage decode(const QString &name)
{
    // A large sheet is embedded as its pixels: a copy, no PNG decode. The
    // skin sheet is stored uncompressed and painted from where it lies.
    const QResource raw(QStringLiteral(":/pictures/") + rawSheetName(name));
    if (raw.isValid()) {
        if (raw.compressionAlgorithm() == QResource::NoCompression) {
            const QImage img = rawSheetInPlace(raw.data(), raw.size());
            if (!img.isNull())
                return img;
        } else {
            const QImage img = decodeRawSheet(raw.uncompressedData());
            // The packed bytes are not read again until the sheet is decoded
            // again: their pages need not stay with the program.
            dropReadPages(raw.data(), raw.size());
            if (!img.isNull())
                return img;
        }
    }
    return programPixels(QImage(QStringLiteral(":/pictures/") + name));
}

QHash<QString, std::shared_future<QImage>> &pending()
{
    static QHash<QString, std::shared_future<QImage>> map;
    return map;
}

// Decoded pictures. A node-based map: a reference handed out stays valid while
// other pictures are added.
std::map<QString, QImage> &cache()
{
    static std::map<QString, QImage> map;
    return map;
}

} // namespace

void preload(const QStringList &names)
{
    initPictureResources();
    for (const QString &n : names)
        if (!pending().contains(n) && cache().count(n) == 0)
            pending().insert(n, std::async(std::launch::async, decode, n).share());
}

const QImage &picture(const QString &name)
{
    initPictureResources();
    auto it = cache().find(name);
    if (it == cache().end()) {
        const auto p = pending().constFind(name);
        it = cache().emplace(name, p != pending().constEnd() ? p->get() : decode(name)).first;
        pending().remove(name);
    }
    return it->second;
}

void release(const QString &name)
{
    // Copies of the picture that windows still hold keep their pixels.
    cache().erase(name);
    pending().remove(name);
}

const QImage &skinSheet()
{
    return picture(QStringLiteral("skin.png"));
}

void dropSkinPages()
{
    const QImage &sheet = skinSheet();
    // Only pages of the program file may go: a sheet decoded onto the heap
    // (no raw sheet embedded) would lose its pixels.
    const QResource raw(QStringLiteral(":/pictures/") + rawSheetName(QStringLiteral("skin.png")));
    const auto *from = raw.data();
    const auto *bits = sheet.constBits();
    if (raw.isValid() && raw.compressionAlgorithm() == QResource::NoCompression && from && bits >= from
        && bits + sheet.sizeInBytes() <= from + raw.size())
        dropReadPages(bits, sheet.sizeInBytes());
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

void paintSkinFrame(QPainter &p, const QRect &area, const SkinFrame &f)
{
    const QImage &sheet = pictures::skinSheet();
    const int x0 = area.left(), y0 = area.top(), W = area.width(), H = area.height();
    if (!f.top.isNull())
        for (int i = 0, n = bandCount(W, f.top.width()); i < n; ++i)
            blit(p, x0 + f.top.width() * i, y0, sheet, f.top);
    if (!f.bottom.isNull())
        for (int i = 0, n = bandCount(W, f.bottom.width()); i < n; ++i)
            blit(p, x0 + f.bottom.width() * i, y0 + H - f.bottom.height(), sheet, f.bottom);
    if (!f.left.isNull())
        for (int i = 0, n = bandCount(H, f.left.height()); i < n; ++i)
            blit(p, x0, y0 + f.left.height() * i, sheet, f.left);
    if (!f.right.isNull())
        for (int i = 0, n = bandCount(H, f.right.height()); i < n; ++i)
            blit(p, x0 + W - f.right.width(), y0 + f.right.height() * i, sheet, f.right);
    if (!f.topLeft.isNull())
        blit(p, x0, y0, sheet, f.topLeft);
    if (!f.topRight.isNull())
        blit(p, x0 + W - f.topRight.width(), y0, sheet, f.topRight);
    if (!f.bottomLeft.isNull())
        blit(p, x0, y0 + H - f.bottomLeft.height(), sheet, f.bottomLeft);
    if (!f.bottomRight.isNull())
        blit(p, x0 + W - f.bottomRight.width(), y0 + H - f.bottomRight.height(), sheet, f.bottomRight);
}

void paintWindowBorder(QPainter &p, int W, int H)
{
    paintSkinFrame(p, QRect(0, 0, W, H),
                   {QRect(), skin::windowBottomBandTile, skin::windowLeftBandTile, skin::windowRightBandTile,
                    QRect(), QRect(), skin::windowBottomLeftCorner, skin::windowBottomRightCorner});
}

int bandCount(double extent, double step)
{
    if (step <= 0 || extent <= 0)
        return 0;
    return static_cast<int>(std::ceil(extent / step));
}

} // namespace tav
