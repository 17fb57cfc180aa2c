// The preview above each settings screen is a miniature of the screen the user
// gets on START: the category's first stage window in its start-up settings,
// reached by the clicks a user makes, at both screen sizes the program runs on.

#include "TestSupport.h"

#include "kit/Palette.h"
#include "platform/Rounding.h"
#include "platform/SkinRegions.h"
#include "platform/ui/Pictures.h"
#include "tools/previews/PreviewRender.h"

#include <QPainter>

using namespace tav;
using namespace tav::test;

namespace {

const QSize cellSize(skin::previewWidth, skin::previewHeight);

// The main window on the category's first stage, at the preview's moment.
QImage firstStageScreen(int category)
{
    ProgramFixture f(previews::materialSeed);
    f.start();
    f.enterFirstStage(category);
    if (!f.stage())
        return {};
    f.stageTimeIs(previews::stageMoment);
    return grab(f.main());
}

// What the settings screen of the category paints where its preview goes.
QImage previewOnSettingsScreen(int category, QSize screen)
{
    ProgramFixture f;
    f.start(screen);
    f.clickCategory(category);
    if (category == NamesFaces)
        ProgramFixture::clickButton(control<SkinButton>(f.main(), "btnControl01")); // CONTINUE
    const int x = nearestInt((f.main()->width() - skin::previewWidth) / 2.0);
    return f.main()->persistentImage().copy(QRect(QPoint(x, 100), cellSize)).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestPreviews : public QObject {
    Q_OBJECT
private slots:
    void settingsScreenShowsTheFirstStage_data()
    {
        QTest::addColumn<int>("category");
        const char *names[] = {"speed cards", "numbers marathon", "binary digits", "names and faces",
                               "mental additions", "mental multiplications", "mental square roots",
                               "calendar dates"};
        for (int c = SpeedCards; c <= CalendarDates; ++c)
            QTest::newRow(names[c - 1]) << c;
    }
    void settingsScreenShowsTheFirstStage()
    {
        QFETCH(int, category);
        const QImage stage = firstStageScreen(category);
        QCOMPARE(stage.size(), QSize(1280, 800));
        const QImage expected = previews::miniature(stage);
        // The embedded sheet holds it in the category's cell ...
        const QImage &sheet = pictures::previewSheet();
        QCOMPARE(sheet.size(), QSize(1200, 900));
        QCOMPARE(sheet.copy(QRect(skin::previewCell(category), cellSize)).convertToFormat(QImage::Format_RGB32),
                 expected);
        // ... and the settings screen shows it on the large and the small screen.
        for (const QSize screen : {QSize(1280, 800), QSize(1024, 768)})
            QCOMPARE(previewOnSettingsScreen(category, screen), expected);
    }

    void miniatureKeepsTheProportions()
    {
        // A dark square in the middle of a white 1280 x 800 screen stays a
        // square, and the whole screen stays inside the cell, centred on the
        // settings screen's background.
        QImage screen(1280, 800, QImage::Format_RGB32);
        screen.fill(Qt::white);
        QPainter(&screen).fillRect(QRect(440, 200, 400, 400), Qt::black);
        const QImage cell = previews::miniature(screen);
        QCOMPARE(cell.size(), cellSize);
        QRect dark;
        QRect light;
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x) {
                const int v = qGray(cell.pixel(x, y));
                if (v < 100)
                    dark |= QRect(x, y, 1, 1);
                else if (v > 250)
                    light |= QRect(x, y, 1, 1);
            }
        // 400 pixels at 400 / 1280 are 125.
        QVERIFY2(qAbs(dark.width() - 125) <= 1 && qAbs(dark.height() - 125) <= 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(dark.width()).arg(dark.height())));
        QVERIFY(qAbs(dark.center().x() - 200) <= 1 && qAbs(dark.center().y() - 150) <= 1);
        QCOMPARE(light, QRect(0, 25, 400, 250));
        QCOMPARE(QColor(cell.pixel(0, 0)), palette::stageBack);
        QCOMPARE(QColor(cell.pixel(399, 299)), palette::stageBack);
    }
};

QTEST_MAIN(TestPreviews)
#include "test_previews.moc"
