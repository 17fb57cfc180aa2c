// tavrelon_screenshots <output folder> [language index ...]
//
// Renders every screen that can be reached offscreen and saves each as a PNG,
// so that anyone can look at what the program shows. Run by hand:
//   QT_QPA_PLATFORM=offscreen build/tools/screenshots/tavrelon_screenshots /tmp/screens 1 2

#include "Scenes.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tavrelon_screenshots <output folder> [language index ...]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QList<int> languages;
    for (int i = 2; i < argc; ++i)
        languages << QString::fromLocal8Bit(argv[i]).toInt();
    if (languages.isEmpty())
        languages = {1, 2};
    int saved = 0;
    for (int lang : languages)
        saved += tav::screens::renderAll(out, lang);
    std::printf("%d screens written to %s\n", saved, qPrintable(out));
    return saved > 0 ? 0 : 1;
}
