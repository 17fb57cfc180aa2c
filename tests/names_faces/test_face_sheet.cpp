// The embedded face sheet: its size, where a man's or a woman's photo lies on
// it, that every photo holds a portrait on its background, and that no two of
// the 110 people look alike, neither as a whole photo shrunk to a thumbnail
// nor by the face alone, with hair, headwear, clothes and background masked out.

#include "platform/SkinRegions.h"
#include "platform/ui/Pictures.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

using namespace tav;
using skin::FaceSex;

namespace {

constexpr int PhotoW = 120, PhotoH = 140;

// A photo shrunk to 12 x 14 by averaging blocks of 10 x 10 pixels: what is
// left is the overall layout of colours (hair, skin, clothes, background).
constexpr int ThumbW = 12, ThumbH = 14, Block = 10;
using Thumb = std::array<double, ThumbW * ThumbH * 3>;

Thumb thumbnail(const QImage &sheet, const QRect &cell)
{
    Thumb t{};
    for (int by = 0; by < ThumbH; ++by)
        for (int bx = 0; bx < ThumbW; ++bx) {
            double r = 0, g = 0, b = 0;
            for (int y = 0; y < Block; ++y) {
                const QRgb *line = reinterpret_cast<const QRgb *>(sheet.constScanLine(cell.top() + by * Block + y));
                for (int x = 0; x < Block; ++x) {
                    const QRgb px = line[cell.left() + bx * Block + x];
                    r += qRed(px);
                    g += qGreen(px);
                    b += qBlue(px);
                }
            }
            const int i = (by * ThumbW + bx) * 3;
            t[i] = r / (Block * Block);
            t[i + 1] = g / (Block * Block);
            t[i + 2] = b / (Block * Block);
        }
    return t;
}

// Root mean square difference of two thumbnails, in colour levels (0..255).
double distance(const Thumb &a, const Thumb &b)
{
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(sum / double(a.size()));
}

QString who(int k)
{
    return QStringLiteral("%1 %2").arg(k < skin::facesPerSex ? QStringLiteral("man") : QStringLiteral("woman"))
        .arg(k % skin::facesPerSex + 1);
}

QRect cellOf(int k)
{
    return skin::faceCell(k < skin::facesPerSex ? FaceSex::Man : FaceSex::Woman, k % skin::facesPerSex + 1);
}

const QImage &sheet()
{
    static const QImage img = pictures::picture(QStringLiteral("faces.png")).convertToFormat(QImage::Format_RGB32);
    return img;
}

// The face's own region of every photo, as the picture generator drew it
// beside the sheet: where the head's skin, features and ears show (Face),
// where hair, facial hair, glasses or a hat hide the head (Hidden), and
// everything else (Outside: background, hair beside the head, neck, clothes).
enum Region : uchar { Outside = 0, Hidden = 128, Face = 255 };

const QImage &masks()
{
    static const QImage img = QImage(QStringLiteral(TAVRELON_FACE_MASK)).convertToFormat(QImage::Format_Grayscale8);
    return img;
}

Region regionAt(const QRect &cell, int x, int y)
{
    const uchar v = masks().constScanLine(cell.top() + y)[cell.left() + x];
    return v < 64 ? Outside : v < 192 ? Hidden : Face;
}

// Where each photo's facial hair and earrings lie against its head, as the
// picture generator drew them beside the sheet: in red how much of a pixel the
// head's outline (face and jaw) covers, in green how opaque the facial hair
// there is, in blue how opaque the earrings.
const QImage &beards()
{
    static const QImage img = QImage(QStringLiteral(TAVRELON_FACE_BEARDS)).convertToFormat(QImage::Format_RGB32);
    return img;
}

// One photo reduced to its face: the colour of every pixel, with what is
// outside the face made one neutral grey, so that a different outline of the
// head counts as a difference but the background's colour does not.
struct FaceOnly {
    std::vector<float> rgb;
    std::vector<Region> region;
};

FaceOnly faceOnly(int k)
{
    const QRect c = cellOf(k);
    FaceOnly f;
    f.rgb.resize(size_t(c.width() * c.height() * 3));
    f.region.resize(size_t(c.width() * c.height()));
    for (int y = 0; y < c.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(sheet().constScanLine(c.top() + y));
        for (int x = 0; x < c.width(); ++x) {
            const size_t i = size_t(y * c.width() + x);
            const Region r = regionAt(c, x, y);
            const QRgb px = r == Outside ? qRgb(128, 128, 128) : line[c.left() + x];
            f.region[i] = r;
            f.rgb[i * 3] = float(qRed(px));
            f.rgb[i * 3 + 1] = float(qGreen(px));
            f.rgb[i * 3 + 2] = float(qBlue(px));
        }
    }
    return f;
}

// Root mean square colour difference of two faces, in colour levels, over
// blocks of 3 x 3 pixels (so a feature one pixel aside is not a whole new
// one). A pixel counts where at least one of the two shows its face and
// neither hides it: a fringe, a beard or a frame hides that part of both.
double faceDistance(const FaceOnly &a, const FaceOnly &b)
{
    constexpr int W = PhotoW, H = PhotoH, B = 3;
    double sum = 0, weight = 0;
    for (int by = 0; by + B <= H; by += B)
        for (int bx = 0; bx + B <= W; bx += B) {
            double d[3] = {0, 0, 0};
            int n = 0;
            for (int y = by; y < by + B; ++y)
                for (int x = bx; x < bx + B; ++x) {
                    const size_t i = size_t(y * W + x);
                    const Region ra = a.region[i], rb = b.region[i];
                    if (ra == Hidden || rb == Hidden || (ra == Outside && rb == Outside))
                        continue;
                    for (int ch = 0; ch < 3; ++ch)
                        d[ch] += a.rgb[i * 3 + ch] - b.rgb[i * 3 + ch];
                    ++n;
                }
            if (n == 0)
                continue;
            sum += (d[0] * d[0] + d[1] * d[1] + d[2] * d[2]) / (3.0 * n);
            weight += n;
        }
    return weight > 0 ? std::sqrt(sum / weight) : 0.0;
}

// Every pair of the 110 people by a distance, closest first.
template <typename Distance>
std::vector<std::tuple<double, int, int>> pairsByDistance(Distance distanceOf)
{
    std::vector<std::tuple<double, int, int>> pairs;
    for (int a = 0; a < 110; ++a)
        for (int b = a + 1; b < 110; ++b)
            pairs.emplace_back(distanceOf(a, b), a, b);
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

} // namespace

class TestFaceSheet : public QObject {
    Q_OBJECT

private slots:
    // Both pictures are there: the sheet the program carries and the face
    // regions the generator wrote beside it.
    void initTestCase()
    {
        QVERIFY(!sheet().isNull());
        QVERIFY2(masks().size() == sheet().size(), TAVRELON_FACE_MASK);
        QVERIFY2(beards().size() == sheet().size(), TAVRELON_FACE_BEARDS);
    }

    void sheetSize()
    {
        QVERIFY(!sheet().isNull());
        QCOMPARE(sheet().size(), QSize(1320, 1400));
        QCOMPARE(sheet().size(), QSize(skin::faceSheetWidth, skin::faceSheetHeight));
    }

    void addressRule_data()
    {
        QTest::addColumn<bool>("woman");
        QTest::addColumn<int>("fotono");
        QTest::addColumn<QPoint>("corner");
        QTest::newRow("man 1") << false << 1 << QPoint(0, 0);
        QTest::newRow("man 11, end of the first row") << false << 11 << QPoint(1200, 0);
        QTest::newRow("man 12, next row") << false << 12 << QPoint(0, 140);
        QTest::newRow("man 30") << false << 30 << QPoint(840, 280);
        QTest::newRow("man 55, last of the upper half") << false << 55 << QPoint(1200, 560);
        QTest::newRow("woman 1, first of the lower half") << true << 1 << QPoint(0, 700);
        QTest::newRow("woman 12") << true << 12 << QPoint(0, 840);
        QTest::newRow("woman 35") << true << 35 << QPoint(120, 1120);
        QTest::newRow("woman 55, last photo") << true << 55 << QPoint(1200, 1260);
    }

    void addressRule()
    {
        QFETCH(bool, woman);
        QFETCH(int, fotono);
        QFETCH(QPoint, corner);
        QCOMPARE(skin::faceCell(woman ? FaceSex::Woman : FaceSex::Man, fotono), QRect(corner, QSize(120, 140)));
    }

    // The 110 cells tile the sheet exactly: men in rows 0 to 4, women in 5 to 9.
    void cellsTileTheSheet()
    {
        QList<int> hits(11 * 10, 0);
        for (int k = 0; k < 110; ++k) {
            const QRect c = cellOf(k);
            QVERIFY(QRect(0, 0, skin::faceSheetWidth, skin::faceSheetHeight).contains(c));
            QCOMPARE(c.left() % 120, 0);
            QCOMPARE(c.top() % 140, 0);
            const int row = c.top() / 140;
            QVERIFY2(k < 55 ? row < 5 : row >= 5, qPrintable(who(k)));
            ++hits[row * 11 + c.left() / 120];
        }
        QCOMPARE(hits.count(1), 110);
    }

    // Every photo shows a person in front of a plain background: most of the
    // middle (the face) clearly differs from the corner's colour, and the
    // photo is not a flat patch.
    void everyPhotoHoldsAPortrait()
    {
        for (int k = 0; k < 110; ++k) {
            const QRect c = cellOf(k);
            const QRgb corner = sheet().pixel(c.topLeft() + QPoint(2, 2));
            int differing = 0, all = 0;
            for (int y = 45; y < 100; ++y)
                for (int x = 40; x < 80; ++x, ++all) {
                    const QRgb px = sheet().pixel(c.topLeft() + QPoint(x, y));
                    const int d = std::abs(qRed(px) - qRed(corner)) + std::abs(qGreen(px) - qGreen(corner))
                        + std::abs(qBlue(px) - qBlue(corner));
                    differing += d > 30 ? 1 : 0;
                }
            QVERIFY2(differing > all * 0.6, qPrintable(who(k) + QStringLiteral(": no face in the middle")));
            const Thumb t = thumbnail(sheet(), c);
            double mean = 0, var = 0;
            for (double v : t)
                mean += v;
            mean /= double(t.size());
            for (double v : t)
                var += (v - mean) * (v - mean);
            QVERIFY2(std::sqrt(var / double(t.size())) > 20, qPrintable(who(k) + QStringLiteral(": flat photo")));
        }
    }

    // Each portrait stays inside its photo: nothing of the head, hair or hat
    // reaches the top edge or the sides above the shoulders, which show the
    // background only (a soft gradient, so a small tolerance).
    void portraitsStayInsideTheirPhotos()
    {
        for (int k = 0; k < 110; ++k) {
            const QRect c = cellOf(k);
            const QRgb corner = sheet().pixel(c.topLeft());
            auto background = [&](int x, int y) {
                const QRgb px = sheet().pixel(c.topLeft() + QPoint(x, y));
                return std::abs(qRed(px) - qRed(corner)) + std::abs(qGreen(px) - qGreen(corner))
                    + std::abs(qBlue(px) - qBlue(corner)) < 40;
            };
            for (int x = 0; x < c.width(); ++x)
                QVERIFY2(background(x, 0), qPrintable(who(k) + QStringLiteral(": cut at the top, x %1").arg(x)));
            for (int y = 0; y < 96; ++y) {
                QVERIFY2(background(0, y), qPrintable(who(k) + QStringLiteral(": cut on the left, y %1").arg(y)));
                QVERIFY2(background(c.width() - 1, y), qPrintable(who(k) + QStringLiteral(": cut on the right, y %1").arg(y)));
            }
        }
    }

    // No two people look alike: even shrunk to 12 x 14 every pair of photos
    // differs clearly. Calibration: a copy of a portrait that differs only in
    // its finer features (eyes, nose, mouth shapes) lies near 4 from it; one
    // that keeps the hair, clothes and background but changes skin tone, face
    // shape and eye colour and drops the glasses near 15. Distinct people of
    // the sheet lie above 21.
    void portraitsAreDistinct()
    {
        std::vector<Thumb> thumbs;
        for (int k = 0; k < 110; ++k)
            thumbs.push_back(thumbnail(sheet(), cellOf(k)));
        const auto pairs = pairsByDistance([&](int a, int b) { return distance(thumbs[a], thumbs[b]); });
        reportClosest("photo", pairs);
        const auto &[least, a, b] = pairs.front();
        QVERIFY2(least > MinDistance,
                 qPrintable(QStringLiteral("%1 and %2 look alike (distance %3)").arg(who(a), who(b)).arg(least, 0, 'f', 1)));
    }

    // The face region the generator gives for each photo is that photo's
    // face: a head-sized area round the middle of the photo, clear of its
    // edges and of the clothes below, as wide on the left as on the right.
    void faceRegionsMatchThePhotos()
    {
        for (int k = 0; k < 110; ++k) {
            const QRect c = cellOf(k);
            int face = 0, lowest = 0, left = c.width(), right = 0;
            for (int y = 0; y < c.height(); ++y)
                for (int x = 0; x < c.width(); ++x) {
                    if (regionAt(c, x, y) == Outside)
                        continue;
                    QVERIFY2(x > 4 && y > 4 && x < c.width() - 5 && y < c.height() - 5,
                             qPrintable(who(k) + QStringLiteral(": face region at the edge, %1 %2").arg(x).arg(y)));
                    lowest = std::max(lowest, y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                    face += regionAt(c, x, y) == Face ? 1 : 0;
                }
            QVERIFY2(face > 1000 && face < 4000, qPrintable(who(k) + QStringLiteral(": face region of %1 pixels").arg(face)));
            QVERIFY2(regionAt(c, 60, 68) == Face, qPrintable(who(k) + QStringLiteral(": no face in the middle")));
            QVERIFY2(lowest < 112, qPrintable(who(k) + QStringLiteral(": face region reaches down to %1").arg(lowest)));
            QVERIFY2(std::abs((c.width() - 1 - right) - left) <= 2,
                     qPrintable(who(k) + QStringLiteral(": face region from %1 to %2, off the middle").arg(left).arg(right)));
        }
    }

    // Beards, moustaches and stubble grow on the face: no pixel of facial
    // hair, however faint, lies where the head's outline does not reach (a
    // translucent stubble drawn wider than the jaw shows as a second, boxy
    // jaw beside it). Many of the men have facial hair, so the check has
    // something to hold to.
    void facialHairStaysOnTheFace()
    {
        int withFacialHair = 0;
        for (int k = 0; k < 110; ++k) {
            const QRect c = cellOf(k);
            int hair = 0;
            for (int y = 0; y < c.height(); ++y) {
                const QRgb *line = reinterpret_cast<const QRgb *>(beards().constScanLine(c.top() + y));
                for (int x = 0; x < c.width(); ++x) {
                    const QRgb px = line[c.left() + x];
                    if (qGreen(px) == 0)
                        continue;
                    ++hair;
                    QVERIFY2(qRed(px) > 0,
                             qPrintable(who(k) + QStringLiteral(": facial hair outside the face at %1 %2").arg(x).arg(y)));
                }
            }
            withFacialHair += hair > 0 ? 1 : 0;
        }
        QVERIFY2(withFacialHair > skin::facesPerSex / 3,
                 qPrintable(QStringLiteral("facial hair on %1 photos only").arg(withFacialHair)));
    }

    // Earrings hang from ears that show: no earring lies on the head's
    // outline (one hung from the face's edge lies partly on the cheek or the
    // jaw, its other half over the background), and each touches an ear
    // where the photo shows it, not hidden by the head or the hair. Several
    // of the women wear earrings that show, so the check has something to
    // hold to.
    void earringsHangFromEars()
    {
        auto visibleEar = [](const QRect &c, int x, int y) {
            if (x < 0 || y < 0 || x >= c.width() || y >= c.height() || regionAt(c, x, y) != Face)
                return false;
            return qRed(beards().pixel(c.left() + x, c.top() + y)) == 0;
        };
        int withEarrings = 0;
        for (int k = 0; k < 110; ++k) {
            const QRect c = cellOf(k);
            bool earring[2] = {false, false}, onEar[2] = {false, false}; // left and right half
            for (int y = 0; y < c.height(); ++y) {
                const QRgb *line = reinterpret_cast<const QRgb *>(beards().constScanLine(c.top() + y));
                for (int x = 0; x < c.width(); ++x) {
                    const QRgb px = line[c.left() + x];
                    if (qBlue(px) < 128)
                        continue;
                    QVERIFY2(qRed(px) < 128,
                             qPrintable(who(k) + QStringLiteral(": earring on the face at %1 %2").arg(x).arg(y)));
                    const int half = x < c.width() / 2 ? 0 : 1;
                    earring[half] = true;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            onEar[half] = onEar[half] || visibleEar(c, x + dx, y + dy);
                }
            }
            for (int half : {0, 1})
                QVERIFY2(!earring[half] || onEar[half],
                         qPrintable(who(k) + QStringLiteral(": an earring with no ear on the %1")
                                                 .arg(half ? QStringLiteral("right") : QStringLiteral("left"))));
            withEarrings += earring[0] || earring[1] ? 1 : 0;
        }
        QVERIFY2(withEarrings >= 4, qPrintable(QStringLiteral("earrings on %1 photos only").arg(withEarrings)));
    }

    // No two people look alike by the face alone: with hair, facial hair,
    // glasses, headwear, clothes and background masked out, every pair of
    // faces differs clearly. Calibration: the same face with all of its
    // measures moved by a tenth of their ranges lies 6 to 14 from itself;
    // faces drawn at random for one sex, skin tone and haircut lie above 16.5
    // in 19 pairs of 20. Distinct people of the sheet lie above 17.
    void facesAreDistinct()
    {
        std::vector<FaceOnly> faces;
        for (int k = 0; k < 110; ++k)
            faces.push_back(faceOnly(k));
        const auto pairs = pairsByDistance([&](int a, int b) { return faceDistance(faces[a], faces[b]); });
        reportClosest("face", pairs);
        const auto &[least, a, b] = pairs.front();
        QVERIFY2(least > MinFaceDistance, qPrintable(QStringLiteral("%1 and %2 have alike faces (distance %3)")
                                                         .arg(who(a), who(b)).arg(least, 0, 'f', 1)));
    }

private:
    // The closest pairs, for whoever recasts a portrait.
    static void reportClosest(const char *measure, const std::vector<std::tuple<double, int, int>> &pairs)
    {
        for (size_t i = 0; i < 5; ++i) {
            const auto &[d, a, b] = pairs[i];
            qInfo("close %s pair: %s and %s, distance %.1f", measure, qPrintable(who(a)), qPrintable(who(b)), d);
        }
    }

    static constexpr double MinDistance = 17.0;
    static constexpr double MinFaceDistance = 16.5;
};

QTEST_MAIN(TestFaceSheet)
#include "test_face_sheet.moc"
