#include "platform/ui/RawSheet.h"

#include <QtEndian>

#include <cstring>

namespace tav {

namespace {
constexpr char kMagic[4] = {'T', 'A', 'V', 'S'};
constexpr int kHeaderSize = 20;
} // namespace

QString rawSheetName(const QString &pngName)
{
    QString base = pngName;
    if (base.endsWith(QLatin1String(".png")))
        base.chop(4);
    return base + QStringLiteral(".sheet");
}

QImage programPixels(const QImage &image)
{
    if (image.isNull() || image.format() == QImage::Format_ARGB32_Premultiplied
        || image.format() == QImage::Format_RGB32)
        return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

QByteArray encodeRawSheet(const QImage &image)
{
    const qsizetype bpl = image.bytesPerLine();
    QByteArray out(kHeaderSize + bpl * image.height(), Qt::Uninitialized);
    char *d = out.data();
    std::memcpy(d, kMagic, 4);
    qToLittleEndian<quint32>(quint32(image.width()), d + 4);
    qToLittleEndian<quint32>(quint32(image.height()), d + 8);
    qToLittleEndian<quint32>(quint32(image.format()), d + 12);
    qToLittleEndian<quint32>(quint32(bpl), d + 16);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(d + kHeaderSize + y * bpl, image.constScanLine(y), bpl);
    return out;
}

QImage decodeRawSheet(QByteArray bytes)
{
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.constData(), kMagic, 4) != 0)
        return {};
    const char *d = bytes.constData();
    const int w = int(qFromLittleEndian<quint32>(d + 4));
    const int h = int(qFromLittleEndian<quint32>(d + 8));
    const auto format = QImage::Format(qFromLittleEndian<quint32>(d + 12));
    const qsizetype bpl = qsizetype(qFromLittleEndian<quint32>(d + 16));
    if (w <= 0 || h <= 0 || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        || bpl < qsizetype(w) * 4 || bytes.size() < kHeaderSize + bpl * h)
        return {};
    // The image uses the bytes where they are (no copy) and keeps them alive.
    auto *keep = new QByteArray(std::move(bytes));
    uchar *pixels = reinterpret_cast<uchar *>(keep->data()) + kHeaderSize;
    return QImage(pixels, w, h, bpl, format, [](void *p) { delete static_cast<QByteArray *>(p); }, keep);
}

} // namespace tav
