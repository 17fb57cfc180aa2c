#pragma once
// Common ground of the picture generator: every drawing module adds its
// finished pictures to a PictureSet, which main() writes out as PNG files and
// lists in the resource file the program embeds (tools/common/PictureFiles.h).

#include <QImage>
#include <QList>
#include <QString>

namespace art {

// Pictures of at least this many pixels are embedded as raw sheets.
inline constexpr int rawSheetMinPixels = 200000;
// The pictures embedded as raw sheets, uncompressed, whatever their size: the
// skin and the hand cursor, which the first screen needs.
inline bool storedUncompressed(const QString &name)
{
    return name == QLatin1String("skin.png") || name == QLatin1String("hand_cursor.png");
}

struct Picture {
    QString name; // file name, e.g. "skin.png"; the program reads ":/pictures/<name>"
    QImage image;
    bool embedded = true; // false: only written beside the others, for the tests
};

class PictureSet {
public:
    void add(const QString &name, const QImage &image) { m_pictures.append({name, image, true}); }
    // A picture the program does not carry (what a test measures the pictures by).
    void addAside(const QString &name, const QImage &image) { m_pictures.append({name, image, false}); }
    const QList<Picture> &pictures() const { return m_pictures; }

private:
    QList<Picture> m_pictures;
};

// skin.png (1280 x 800), hand_cursor.png (32 x 32), icon_16.png .. icon_64.png
void drawSkinPictures(PictureSet &out);

// cards1.png and cards2.png (2197 x 1068), tick26.png, suit28_0..3.png
void drawCardPictures(PictureSet &out);

// faces.png (1320 x 1400): the 110 portraits of the names-and-faces material;
// beside it faces_mask.png, the face's own region of each portrait, and
// faces_beards.png, where each portrait's facial hair and earrings lie
// against its head
void drawFacePictures(PictureSet &out);
// The mental calculation papers: mental_tick20.png, mental_marker32.png,
// mental_option_empty20.png, mental_option_filled20.png, mental_root_sign.png
// (42 x 44), mental_overline.png and mental_overline_marked.png (34 x 44),
// mental_root_block_passive.png and mental_root_block_active.png (90 x 28),
// mental_root_block_result.png (76 x 28)
void drawMentalPictures(PictureSet &out);

} // namespace art
