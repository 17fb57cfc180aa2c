#include "tools/common/PictureFiles.h"

#include "platform/ui/RawSheet.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace art {

namespace {

bool writeIfChanged(const QString &path, const QByteArray &bytes)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return true;
    existing.close();
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

} // namespace

bool writePictureFiles(const PictureSet &set, const QString &outDir, const QString &resourceName)
{
    QDir().mkpath(outDir);
    QStringList embedded, stored;
    for (const Picture &p : set.pictures()) {
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        if (!p.image.save(&buf, "PNG")) {
            std::fprintf(stderr, "cannot encode %s\n", qPrintable(p.name));
            return false;
        }
        // Every picture is written as PNG, for people to look at. A large sheet
        // is embedded as its decoded pixels instead (compressed by the resource
        // compiler), so the program copies it rather than decoding a PNG.
        QString name = p.name;
        QByteArray bytes = png;
        if (!p.embedded) {
            if (!writeIfChanged(outDir + QLatin1Char('/') + name, png)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
                return false;
            }
            continue;
        }
        if ((p.image.width() * p.image.height() >= rawSheetMinPixels || storedUncompressed(p.name))
            && name.endsWith(QLatin1String(".png"))) {
            if (!writeIfChanged(outDir + QLatin1Char('/') + name, png)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
                return false;
            }
            name = tav::rawSheetName(name);
            bytes = tav::encodeRawSheet(tav::programPixels(QImage::fromData(png, "PNG")));
        }
        if (!writeIfChanged(outDir + QLatin1Char('/') + name, bytes)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return false;
        }
        // The skin sheet, which every screen paints from from the first one on,
        // and the hand cursor, which the first screen shows, are stored
        // uncompressed in a resource of their own: the program reads their
        // pixels where they lie, with nothing to unpack or decode, and the
        // resource's own alignment keeps them aligned for painting.
        (storedUncompressed(p.name) ? stored : embedded) << name;
    }

    auto writeQrc = [&outDir](const QString &file, const QStringList &names, const char *fileAttributes) {
        QByteArray qrc;
        {
            QTextStream ts(&qrc);
            ts << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/pictures\">\n";
            for (const QString &name : names)
                ts << "  <file" << fileAttributes << ">" << name << "</file>\n";
            ts << "</qresource>\n</RCC>\n";
        }
        QFile f(outDir + QLatin1Char('/') + file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(qrc) != qrc.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return false;
        }
        return true;
    };
    // A generator without such a sheet writes no second list.
    return writeQrc(resourceName + QStringLiteral(".qrc"), embedded, "")
        && (stored.isEmpty()
            || writeQrc(resourceName + QStringLiteral("_raw.qrc"), stored, " compression-algorithm=\"none\""));
}

} // namespace art
