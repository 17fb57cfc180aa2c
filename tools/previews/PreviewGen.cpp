// tavrelon_previewgen <output folder>
// Renders the previews sheet from the program's own stage windows (see
// PreviewRender.h) and writes it with previews.qrc beside it.

#include "tools/common/PictureFiles.h"
#include "tools/previews/PreviewRender.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tavrelon_previewgen <output folder>\n");
        return 2;
    }
    const QImage sheet = tav::previews::renderPreviewSheet();
    if (sheet.isNull()) {
        std::fprintf(stderr, "a category's first stage window did not open; no previews written\n");
        return 1;
    }
    art::PictureSet set;
    set.add(QStringLiteral("previews.png"), sheet);
    return art::writePictureFiles(set, QString::fromLocal8Bit(argv[1]), QStringLiteral("previews")) ? 0 : 1;
}
