#pragma once
// The embedded form of the large picture sheets: their pixels as the program
// uses them, after a small header, so that loading one is a copy rather than
// a PNG decode. The picture generator writes it; the program reads it.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace tav {

// "skin.png" -> "skin.sheet"
QString rawSheetName(const QString &pngName);

// A picture in the pixel format the program paints with: RGB32 when it has no
// alpha channel, else premultiplied ARGB32.
QImage programPixels(const QImage &image);

// The header ("TAVS", width, height, format, bytes per line, little-endian
// 32-bit numbers) and the rows.
QByteArray encodeRawSheet(const QImage &image);
// A null image when the bytes are not a raw sheet.
QImage decodeRawSheet(QByteArray bytes);
// The pixels of a raw sheet where they lie, without a copy, for bytes that
// stay as long as the program (an uncompressed resource): a read-only image
// whose pages are only read in when painted from. A copy when the pixels are
// not aligned for painting; null when the bytes are not a raw sheet.
QImage rawSheetInPlace(const uchar *bytes, qsizetype size);

} // namespace tav
