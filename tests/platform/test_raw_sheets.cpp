// The embedded form of the large picture sheets: what the generator writes
// reads back to the same pixels, the uncompressed skin sheet and hand cursor
// are read from where they lie in the program, and bytes that are not a sheet
// give nothing.
// The pages of the embedded sheets can go back to the system without losing a
// pixel.

#include "platform/ui/Pictures.h"
#include "platform/ui/RawSheet.h"

#include <QResource>
#include <QtTest>

#include <cstring>

using namespace tav;

namespace {
QImage sample(QImage::Format format)
{
    QImage img(7, 5, format);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixelColor(x, y, QColor(x * 30, y * 50, (x + y) * 10, format == QImage::Format_RGB32 ? 255 : 40 * y));
    return img;
}
} // namespace

class TestRawSheets : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("opaque") << int(QImage::Format_RGB32);
        QTest::newRow("with alpha") << int(QImage::Format_ARGB32_Premultiplied);
    }
    void roundTrip()
    {
        QFETCH(int, format);
        const QImage img = sample(QImage::Format(format));
        const QByteArray bytes = encodeRawSheet(img);
        QCOMPARE(decodeRawSheet(bytes), img);
        QCOMPARE(rawSheetInPlace(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size()), img);
    }

    // Bytes that stay are painted from where they are; bytes not aligned for
    // painting are copied first.
    void inPlaceOnlyWhenAligned()
    {
        const QImage img = sample(QImage::Format_RGB32);
        const QByteArray bytes = encodeRawSheet(img);
        QByteArray buffer(bytes.size() + 8, '\0');
        const auto *aligned = reinterpret_cast<const uchar *>(buffer.constData());
        QVERIFY(reinterpret_cast<quintptr>(aligned) % 8 == 0);
        for (int shift : {0, 1, 2, 4}) {
            std::memcpy(buffer.data() + shift, bytes.constData(), size_t(bytes.size()));
            const uchar *start = aligned + shift;
            const QImage view = rawSheetInPlace(start, bytes.size());
            QCOMPARE(view, img);
            const bool inPlace = view.constBits() >= start && view.constBits() < start + bytes.size();
            QCOMPARE(inPlace, shift % 4 == 0);
        }
    }

    void notASheet_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = encodeRawSheet(sample(QImage::Format_RGB32));
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a PNG") << QByteArray("\x89PNG\r\n\x1a\n", 8) + good.mid(8);
        QTest::newRow("cut short") << good.left(good.size() - 1);
        QTest::newRow("header only") << good.left(20);
        QByteArray indexed = good;
        indexed[12] = char(QImage::Format_Indexed8);
        QTest::newRow("another pixel format") << indexed;
        QByteArray narrow = good;
        narrow[16] = char(4); // fewer bytes a line than the width needs
        QTest::newRow("lines too short") << narrow;
    }
    void notASheet()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(decodeRawSheet(bytes).isNull());
        QVERIFY(rawSheetInPlace(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size()).isNull());
    }

    // The first screen paints from the skin sheet and shows the hand cursor
    // without unpacking or decoding either: their pixels are read where they lie.
    void readFromWhereTheyLie_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("skin") << QStringLiteral("skin.png") << QSize(1280, 800);
        QTest::newRow("hand cursor") << QStringLiteral("hand_cursor.png") << QSize(32, 32);
    }
    void readFromWhereTheyLie()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage &img = pictures::picture(name);
        QCOMPARE(img.size(), size);
        const QResource res(QStringLiteral(":/pictures/") + rawSheetName(name));
        QVERIFY(res.isValid());
        QCOMPARE(res.compressionAlgorithm(), QResource::NoCompression);
        QCOMPARE(img.constBits(), rawSheetInPlace(res.data(), res.size()).constBits());
    }

    // The skin sheet's pages go when a run ends and a packed sheet's bytes go
    // once it is decoded: what is read afterwards is what was there before.
    void droppedPagesReadBackTheSame()
    {
        const QImage &skin = pictures::skinSheet();
        const QByteArray before(reinterpret_cast<const char *>(skin.constBits()), skin.sizeInBytes());
        pictures::dropSkinPages();
        QVERIFY(std::memcmp(skin.constBits(), before.constData(), size_t(before.size())) == 0);

        int packedSheets = 0;
        for (const char *name : {"cards1.png", "cards2.png", "faces.png", "previews.png"}) {
            const QString packed = QString::fromLatin1(name);
            if (QResource(QStringLiteral(":/pictures/") + rawSheetName(packed)).compressionAlgorithm()
                == QResource::NoCompression)
                continue;
            ++packedSheets;
            const QImage first = pictures::picture(packed);
            QVERIFY(!first.isNull());
            pictures::release(packed);
            QCOMPARE(pictures::picture(packed), first);
            pictures::release(packed);
        }
        QVERIFY(packedSheets > 0);
    }
};

QTEST_GUILESS_MAIN(TestRawSheets)
#include "test_raw_sheets.moc"
