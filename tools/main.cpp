// tavrelon_artgen <output folder>
// Draws every picture of the program but the previews sheet (which is rendered
// from the finished stage windows, see tools/previews) and writes pictures.qrc
// and pictures_raw.qrc beside them.

#include "tools/Art.h"
#include "tools/common/PictureFiles.h"
#include "platform/ui/Fonts.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tavrelon_artgen <output folder>\n");
        return 2;
    }
    tav::registerFonts();

    art::PictureSet set;
    art::drawSkinPictures(set);
    art::drawCardPictures(set);
    art::drawFacePictures(set);
    art::drawMentalPictures(set);
    return art::writePictureFiles(set, QString::fromLocal8Bit(argv[1]), QStringLiteral("pictures")) ? 0 : 1;
}
