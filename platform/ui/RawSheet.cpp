/*
 * Reads and writes the raw sheet form: a 20-byte little-endian header of magic, width, height,
 * format and bytes per line, then the rows at that stride. encodeRawSheet writes it and readHeader
 * checks it. decodeRawSheet and rawSheetInPlace wrap the stored pixels in a QImage without
 * decoding them pixel by pixel, and programPixels brings any other picture to the same two
 * formats.
 */
#include "platform/ui/RawSheet.h"

#include <QtEndian>

#include <cstring>

namespace tav {

namespace {
constexpr char kMagic[4] = {'T', 'A', 'V', 'S'};
// Four magic bytes and four 32-bit fields: 4 + 4 * 4 = 20.
constexpr int kHeaderSize = 20;
} // namespace

QString rawSheetName(const QString &pngName)
{
    QString base = pngName;
    // "skin.png" loses its last four characters and becomes "skin.sheet"; a name without ".png",
    // such as "x.jpg", just gains the suffix and becomes "x.jpg.sheet".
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
    // Rows are copied at the image's own stride, padding included, so a reader can use the stored
    // bytes per line as it is.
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

namespace {

struct SheetHeader {
    int width = 0;
    int height = 0;
    QImage::Format format = QImage::Format_Invalid;
    qsizetype bytesPerLine = 0;
};

// The header of a raw sheet of `size` bytes; false when they are not one.
bool readHeader(const char *d, qsizetype size, SheetHeader &h)
{
    if (size < kHeaderSize || std::memcmp(d, kMagic, 4) != 0)
        return false;
    h.width = int(qFromLittleEndian<quint32>(d + 4));
    h.height = int(qFromLittleEndian<quint32>(d + 8));
    h.format = QImage::Format(qFromLittleEndian<quint32>(d + 12));
    h.bytesPerLine = qsizetype(qFromLittleEndian<quint32>(d + 16));
    // Every row must lie inside the bytes: a 1280 x 800 RGB32 sheet with a stride of 5120 needs at
    // least 20 + 5120 * 800 = 4096020 bytes.
    return h.width > 0 && h.height > 0
        && (h.format == QImage::Format_RGB32 || h.format == QImage::Format_ARGB32_Premultiplied)
        && h.bytesPerLine >= qsizetype(h.width) * 4 && size >= kHeaderSize + h.bytesPerLine * h.height;
}

} // namespace

QImage decodeRawSheet(QByteArray bytes)
{
    SheetHeader h;
    if (!readHeader(bytes.constData(), bytes.size(), h))
        return {};
    // The image uses the bytes where they are (no copy) and keeps them alive.
    auto *keep = new QByteArray(std::move(bytes));
    uchar *pixels = reinterpret_cast<uchar *>(keep->data()) + kHeaderSize;
    return QImage(pixels, h.width, h.height, h.bytesPerLine, h.format,
                  [](void *p) { delete static_cast<QByteArray *>(p); }, keep);
}

QImage rawSheetInPlace(const uchar *bytes, qsizetype size)
{
    SheetHeader h;
    if (!bytes || !readHeader(reinterpret_cast<const char *>(bytes), size, h))
        return {};
    const uchar *pixels = bytes + kHeaderSize;
    // With no cleanup function, the image does not own the bytes and is valid only as long as they
    // stay.
    const QImage view(pixels, h.width, h.height, h.bytesPerLine, h.format);
    // Painting reads the pixels a word at a time.
    if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) != 0)
        return view.copy();
    return view;
}

} // namespace tav
