// The embedded face sheet: its size, where a man's or a woman's photo lies on
// it, that every photo holds a portrait on its background, and that no two of
// the 110 people look alike even when shrunk to a thumbnail.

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

} // namespace

class TestFaceSheet : public QObject {
    Q_OBJECT

private slots:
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
    // the sheet lie above 22.
    void portraitsAreDistinct()
    {
        std::vector<Thumb> thumbs;
        for (int k = 0; k < 110; ++k)
            thumbs.push_back(thumbnail(sheet(), cellOf(k)));
        std::vector<std::tuple<double, int, int>> pairs;
        for (int a = 0; a < 110; ++a)
            for (int b = a + 1; b < 110; ++b)
                pairs.emplace_back(distance(thumbs[a], thumbs[b]), a, b);
        std::sort(pairs.begin(), pairs.end());
        // the closest pairs, for whoever recasts a portrait
        for (size_t i = 0; i < 3; ++i) {
            const auto &[d, a, b] = pairs[i];
            qInfo("close pair: %s and %s, distance %.1f", qPrintable(who(a)), qPrintable(who(b)), d);
        }
        const auto &[least, a, b] = pairs.front();
        QVERIFY2(least > MinDistance,
                 qPrintable(QStringLiteral("%1 and %2 look alike (distance %3)").arg(who(a), who(b)).arg(least, 0, 'f', 1)));
    }

private:
    static constexpr double MinDistance = 17.0;
};

QTEST_MAIN(TestFaceSheet)
#include "test_face_sheet.moc"
