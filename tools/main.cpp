// tavrelon_artgen <output folder>
// Draws every picture of the program and writes pictures.qrc and
// pictures_raw.qrc beside them.
// Files whose content did not change are left untouched, so a rebuild does not
// recompile the resources for nothing.

#include "tools/Art.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/RawSheet.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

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

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tavrelon_artgen <output folder>\n");
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outDir);
    tav::registerFonts();

    art::PictureSet set;
    art::drawSkinPictures(set);
    art::drawCardPictures(set);
    art::drawFacePictures(set);
    art::drawMentalPictures(set);

    QStringList embedded, stored;
    for (const art::Picture &p : set.pictures()) {
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        if (!p.image.save(&buf, "PNG")) {
            std::fprintf(stderr, "cannot encode %s\n", qPrintable(p.name));
            return 1;
        }
        // Every picture is written as PNG, for people to look at. A large sheet
        // is embedded as its decoded pixels instead (compressed by the resource
        // compiler), so the program copies it rather than decoding a PNG.
        QString name = p.name;
        QByteArray bytes = png;
        if (p.image.width() * p.image.height() >= art::rawSheetMinPixels && name.endsWith(QLatin1String(".png"))) {
            if (!writeIfChanged(outDir + QLatin1Char('/') + name, png)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
                return 1;
            }
            name = tav::rawSheetName(name);
            bytes = tav::encodeRawSheet(tav::programPixels(QImage::fromData(png, "PNG")));
        }
        if (!writeIfChanged(outDir + QLatin1Char('/') + name, bytes)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return 1;
        }
        // The skin sheet, which every screen paints from from the first one on,
        // is stored uncompressed in a resource of its own: the program paints
        // from its pixels where they lie, with nothing to unpack, and the
        // resource's own alignment keeps them aligned for painting.
        (art::storedUncompressed(p.name) ? stored : embedded) << name;
    }

    // The resource lists are always rewritten so that their time stamps tell
    // the build that the pictures are up to date.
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
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(qrc) == qrc.size();
    };
    if (!writeQrc(QStringLiteral("pictures.qrc"), embedded, "")
        || !writeQrc(QStringLiteral("pictures_raw.qrc"), stored, " compression-algorithm=\"none\""))
        return 1;
    return 0;
}
