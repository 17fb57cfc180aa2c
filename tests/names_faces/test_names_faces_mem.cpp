// The Names and Faces memorization window on the real main window: the face
// grid and its blocks, the framed photos, paging by arrows and keys, the
// highlighted face, the layout in both widths, the clock, the early finish
// with its notice and the time-up (the stage contract itself:
// test_stage_contract).

#include "NamesFacesTestSupport.h"

#include "categories/names_faces/ui/NamesFacesColors.h"
#include "categories/names_faces/ui/frmNamesFaces_Mem.h"
#include "categories/names_faces/ui/frmNamesFaces_Rec.h"
#include "app/StageRegistry.h"
#include "kit/MessageBoxes.h"
#include "kit/Palette.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/SkinRegions.h"
#include "platform/ui/Pictures.h"

#include <QLabel>

using namespace tav;
using namespace tav::test;
using namespace tav::test::nf;
using namespace tav::namesfaces;

namespace {

// MemRun starts the program at the given screen size, starts memorization and then casts the
// current stage. The order matters because the cast only finds the window once memorization has
// started. A QPointer becomes null if the window is deleted later, as can happen when the stage
// moves to recall.
struct MemRun {
    ProgramFixture f;
    QPointer<frmNamesFaces_Mem> mem;

    // With timer = false, the clock setting starts hidden.
    // timerSettingOffKeepsTheClockBlankUntilAnEarlyFinish confirms this by reading setting 1 as
    // "2".
    explicit MemRun(bool timer = true, QSize screen = QSize(1280, 800))
    {
        f.start(screen);
        startMemorization(f, timer);
        // The cast gives null when the current stage is not the memorization window, so every test
        // checks run.mem before using it.
        mem = qobject_cast<frmNamesFaces_Mem *>(f.stage());
    }
    // Sets the stage's elapsed time in seconds. Negative values fall before the clock's zero:
    // clockTexts uses -0.2 for the first half second after activation.
    void at(double e) { f.stageTimeIs(e); }
};

// The colours a block has when it is not highlighted.
void verifyPlainBlock(const CellGrid *g, int face)
{
    // The block around a photo runs from row r-1 to r+4 and from column c-1 to c+1. So (r-1, c-1)
    // is its top-left corner, and r+1 and r+3 are its name and surname rows.
    const int r = photoRow(face), c = photoCol(face);
    QCOMPARE(backOf(g, r, c), palette::blockBlue);
    QCOMPARE(backOf(g, r - 1, c - 1), palette::blockBlue);
    QCOMPARE(backOf(g, r + 1, c), QColor(Qt::white));
    QCOMPARE(backOf(g, r + 3, c), QColor(Qt::white));
    QCOMPARE(foreOf(g, r + 1, c), palette::darkText);
}

// When highlighted, the photo cell and the block's bottom-right corner (r+4, c+1) take
// palette::activeBlock. The name rows take colors::activeName, with text of QColor(1, 1, 1).
void verifyActiveBlock(const CellGrid *g, int face)
{
    const int r = photoRow(face), c = photoCol(face);
    QCOMPARE(backOf(g, r, c), palette::activeBlock);
    QCOMPARE(backOf(g, r + 4, c + 1), palette::activeBlock);
    QCOMPARE(backOf(g, r + 1, c), colors::activeName);
    QCOMPARE(backOf(g, r + 3, c), colors::activeName);
    QCOMPARE(foreOf(g, r + 1, c), QColor(1, 1, 1));
}

} // namespace

class TestNamesFacesMem : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs cleanup after every test function. It restores the "." separator that
    // earlyFinishStoresTheTimeAndShowsTheNotice may have changed to ",", so later tests and data
    // rows start from ".".
    void cleanup() { setDecimalSeparator(QStringLiteral(".")); }

    // ------------------------------------------------------------ the grid

    void faceGrid()
    {
        MemRun run;
        QVERIFY(run.mem);
        CellGrid *g = control<CellGrid>(run.mem, "gSoru");
        QCOMPARE(g->rows(), 15);
        QCOMPARE(g->cols(), 21);
        // The column widths below sum to 15120 and the row heights to 7860. Each total is 15 times
        // the pixel size checked here: 15120 / 15 = 1008 and 7860 / 15 = 524.
        QCOMPARE(run.mem->gridWidthPx(), 1008);
        QCOMPARE(run.mem->gridHeightPx(), 524);
        // The photo columns are 2, 6, 10, 14 and 18, each at 2100, with 90-wide gaps beside them
        // and 840-wide spacers between blocks. In the heights, photo rows 2 and 9 take 2400, name
        // and surname rows take 435 with a 60-high row between them, and row 7 (480) separates the
        // two block rows.
        const QList<int> widths = {180, 90, 2100, 90, 840, 90, 2100, 90, 840, 90, 2100,
                                   90,  840, 90, 2100, 90, 840, 90, 2100, 90, 180};
        const QList<int> heights = {180, 90, 2400, 435, 60, 435, 90, 480, 90, 2400, 435, 60, 435, 90, 180};
        for (int c = 0; c < 21; ++c)
            QCOMPARE(g->colWidth(c), widths[c]);
        for (int r = 0; r < 15; ++r)
            QCOMPARE(g->rowHeight(r), heights[r]);
        QCOMPARE(g->fontSize(), 14.0);

        // Page 1 shows Soru_1..10: names under the photos, tags over the blocks.
        const QList<int> photoCols = {2, 6, 10, 14, 18};
        // Faces 1–5 sit in photo row 2 and faces 6–10 in row 9, with the column cycling through
        // (face - 1) % 5. For example, face 8 gives r = 9 and c = photoCols[2] = 10.
        for (int face = 1; face <= 10; ++face) {
            const int r = face <= 5 ? 2 : 9;
            const int c = photoCols[(face - 1) % 5];
            QCOMPARE(photoRow(face), r);
            QCOMPARE(photoCol(face), c);
            const QDomElement e = faceN(face);
            QCOMPARE(g->textMatrix(r + 1, c), e.attribute(attr::name));
            QCOMPARE(g->textMatrix(r + 3, c), e.attribute(attr::surname));
            // Every cell of the block's 6 × 3 area carries the face number as its tag. Cells two
            // rows above the photo or two columns right of it carry an empty tag.
            for (int rr = r - 1; rr <= r + 4; ++rr)
                for (int cc = c - 1; cc <= c + 1; ++cc)
                    QCOMPARE(tagOf(g, rr, cc), QString::number(face));
            QCOMPARE(tagOf(g, r - 2, c), QString());
            QCOMPARE(tagOf(g, r, c + 2), QString());
            // 128 × 148 is the 120 × 140 photo plus a 4-pixel frame on each side, matching the (4,
            // 4) offset checked in framedPhoto.
            QCOMPARE(pictureOf(g, r, c).size(), QSize(128, 148));
            // Face 1 is skipped here because it starts highlighted and is checked as active after
            // the loop.
            if (face > 1)
                verifyPlainBlock(g, face);
        }
        verifyActiveBlock(g, 1);
        QCOMPARE(run.mem->currentFace(), 1);
    }

    // The photo sits at (4, 4) of its frame; the frame is the skin's etched
    // frame painted inside the picture's own edge.
    void framedPhoto()
    {
        // Builds the expected frame independently from the skin sheet and compares it with the one
        // facePictures() holds.
        MemRun run;
        QVERIFY(run.mem);
        CellGrid *g = control<CellGrid>(run.mem, "gSoru");
        const QDomElement e = faceN(3);
        const QImage pic = pictureOf(g, photoRow(3), photoCol(3));
        // The frame: the skin's etched frame pieces along the picture's edge.
        const QImage &skinSheet = pictures::skinSheet();
        // The 4 × 4 edge tiles cover 128 / 4 = 32 steps across and 148 / 4 = 37 steps down. The
        // bottom row is at 148 - 4 = 144 and the right column at 128 - 4 = 124. The 10 × 10
        // corners, at 118 = 128 - 10 and 138 = 148 - 10, are drawn last so they lie over the
        // edges.
        QImage frame(128, 148, QImage::Format_RGB32);
        frame.fill(Qt::white);
        {
            QPainter p(&frame);
            for (int i = 0; i < 32; ++i) {
                p.drawImage(4 * i, 0, skinSheet, 562, 282, 4, 4);
                p.drawImage(4 * i, 144, skinSheet, 562, 365, 4, 4);
            }
            for (int i = 0; i < 37; ++i) {
                p.drawImage(0, 4 * i, skinSheet, 544, 303, 4, 4);
                p.drawImage(124, 4 * i, skinSheet, 656, 303, 4, 4);
            }
            p.drawImage(0, 0, skinSheet, 544, 282, 10, 10);
            p.drawImage(118, 0, skinSheet, 650, 282, 10, 10);
            p.drawImage(0, 138, skinSheet, 544, 359, 10, 10);
            p.drawImage(118, 138, skinSheet, 650, 359, 10, 10);
        }
        // Both sides are converted to RGB32, so a different stored image format cannot fail the
        // comparison.
        QCOMPARE(run.mem->facePictures().frame().convertToFormat(QImage::Format_RGB32), frame);
        // The photo at (4, 4) of its frame.
        const QImage &faces = pictures::picture(QStringLiteral("faces.png"));
        // photoRect picks the 120 × 140 cell for the face's sex and photo number on the face
        // sheet.
        const QRect src = photoRect(e.attribute(attr::sex), e.attribute(attr::fotono).toInt());
        QImage expected = frame;
        // faces.png may be missing. In that case the expected picture stays the bare frame, and
        // the same comparison below still holds.
        if (!faces.isNull()) {
            // The sheet is 11 photos of 120 across by 10 rows of 140. Men fill the top 700 pixels
            // and women the rest, so the woman with photo 55 lies at (1200, 1260), as the
            // comparison below checks.
            QCOMPARE(faces.size(), QSize(1320, 1400));
            QPainter p(&expected);
            p.drawImage(4, 4, faces, src.x(), src.y(), 120, 140);
        }
        // Without a face sheet the frame stays alone: never a crash.
        QCOMPARE(pic, expected);
        if (!faces.isNull())
            QCOMPARE(run.mem->facePictures().compose("F", 55).copy(4, 4, 120, 140).convertToFormat(QImage::Format_RGB32),
                     faces.copy(1200, 1260, 120, 140).convertToFormat(QImage::Format_RGB32));
        // The sheet is decoded while the countdown runs and held for the run.
        QCOMPARE(stageSheets(NamesFaces), QStringList{QStringLiteral("faces.png")});
        // A face without a photo number still gets its frame.
        QCOMPARE(run.mem->facePictures().compose("M", 0), run.mem->facePictures().frame());
    }

    // ------------------------------------------------------------ layout

    void layout_data()
    {
        // One row per screen width, giving the expected geometry of each control in window
        // coordinates.
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("gridWidth");
        QTest::addColumn<QRect>("grid");
        QTest::addColumn<QPoint>("clock");
        QTest::addColumn<QPoint>("prev");
        QTest::addColumn<QPoint>("next");
        QTest::addColumn<QRect>("page");
        QTest::addColumn<QPoint>("finish");
        QTest::addColumn<QPoint>("back");
        // Grid tops of 125.5 and 109.5 round to the even 126 and 110; the
        // buttons 70 above them likewise.
        QTest::newRow("wide") << QSize(1280, 800) << 1008 << QRect(136, 126, 1008, 524) << QPoint(659, 0)
                              << QPoint(469, 697) << QPoint(751, 697) << QRect(529, 715, 222, 25)
                              << QPoint(1004, 56) << QPoint(170, 56);
        // The grid is centred: (1024 - 912) / 2 = 56 here and (1280 - 1008) / 2 = 136 in the wide
        // row. The page label starts 60 pixels right of the previous arrow (341 + 60 = 401) and
        // ends at the next arrow (401 + 222 = 623). The finish button's right edge meets the
        // grid's right edge (56 + 912 - 140 = 828).
        QTest::newRow("narrow") << QSize(1024, 768) << 912 << QRect(56, 110, 912, 524) << QPoint(531, 0)
                                << QPoint(341, 665) << QPoint(623, 665) << QRect(401, 683, 222, 25)
                                << QPoint(828, 40) << QPoint(170, 40);
    }

    void layout()
    {
        QFETCH(QSize, screen);
        QFETCH(int, gridWidth);
        QFETCH(QRect, grid);
        QFETCH(QPoint, clock);
        QFETCH(QPoint, prev);
        QFETCH(QPoint, next);
        QFETCH(QRect, page);
        QFETCH(QPoint, finish);
        QFETCH(QPoint, back);
        MemRun run(true, screen);
        QVERIFY(run.mem);
        // The stage window is the screen's width by its height less 25.
        QCOMPARE(run.mem->size(), QSize(screen.width(), screen.height() - 25));
        QCOMPARE(run.mem->gridWidthPx(), gridWidth);
        QCOMPARE(control<CellGrid>(run.mem, "gSoru")->geometry(), grid);
        QCOMPARE(run.mem->clockPanel()->geometry(), QRect(clock, QSize(162, 81)));
        QCOMPARE(control<PageArrow>(run.mem, "btnPrev")->geometry(), QRect(prev, QSize(60, 60)));
        QCOMPARE(control<PageArrow>(run.mem, "btnNext")->geometry(), QRect(next, QSize(60, 60)));
        QCOMPARE(control<QLabel>(run.mem, "lbPage")->geometry(), page);
        QCOMPARE(run.mem->btnFinish()->geometry(), QRect(finish, QSize(140, 50)));
        QCOMPARE(run.mem->btnBack()->geometry(), QRect(back, QSize(140, 50)));
        QCOMPARE(control<QLabel>(run.mem, "lbPage")->text(), QStringLiteral("Page : 1 / 11"));
        // The content fits: no scroll bars.
        QCOMPARE(control<CellGrid>(run.mem, "gSoru")->viewport()->size(), grid.size());
        // The page bar on the window, under the arrows.
        const QImage img = run.mem->persistentImage();
        const QImage &sheet = pictures::skinSheet();
        // The 79 × 76 area starting 79 pixels left of and 13 above the previous arrow must equal
        // the skin's pageTabLeft piece.
        QCOMPARE(img.copy(prev.x() - 79, prev.y() - 13, 79, 76), sheet.copy(skin::pageTabLeft));
    }

    void pageCaptionInEveryLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        // The language number is one-based, while the combo box index is that number minus one.
        QTest::newRow("English") << 1 << "Page : 1 / 11";
        QTest::newRow("German") << 2 << "Seite : 1 / 11";
        QTest::newRow("Spanish") << 3 << QStringLiteral("P\u00E1gina : 1 / 11");
        QTest::newRow("French") << 4 << "Page : 1 / 11";
        QTest::newRow("Turkish") << 5 << "Sayfa : 1 / 11";
    }

    void pageCaptionInEveryLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, caption);
        ProgramFixture f;
        f.start();
        control<QComboBox>(f.main(), "comLanguage")->setCurrentIndex(language - 1);
        // The language is applied before the stage starts, so lbPage is built with that language's
        // caption.
        f.main()->comLanguage_Click();
        startMemorization(f);
        auto *mem = qobject_cast<frmNamesFaces_Mem *>(f.stage());
        QVERIFY(mem);
        QCOMPARE(control<QLabel>(mem, "lbPage")->text(), caption);
    }

    // ------------------------------------------------------------ paging

    void pagingByArrowsAndKeys()
    {
        // Pages hold ten faces each, so 110 faces give 11 pages. Arrows, PageUp/PageDown and the
        // page caption are checked at both ends.
        MemRun run;
        QVERIFY(run.mem);
        frmNamesFaces_Mem *m = run.mem;
        run.at(1);
        // Page 1: the previous arrow is passive: no hover, a click does nothing.
        QCOMPARE(control<PageArrow>(m, "btnPrev")->tag(), QStringLiteral("1"));
        QCOMPARE(control<PageArrow>(m, "btnPrev")->persistentLook(), QStringLiteral("Pas"));
        QCOMPARE(control<PageArrow>(m, "btnNext")->tag(), QString());
        QCOMPARE(control<PageArrow>(m, "btnNext")->persistentLook(), QStringLiteral("N"));
        ProgramFixture::click(control<PageArrow>(m, "btnPrev"));
        QVERIFY(!control<PageArrow>(m, "btnPrev")->hoverFlag());
        QCOMPARE(m->currentPage(), 1);
        QTest::keyClick(m, Qt::Key_PageUp);
        QCOMPARE(m->currentPage(), 1);

        // Every page change marks face 1.
        m->setActiveFace(7);
        // setActiveFace(7) before the click shows that a page change resets the highlight to face
        // 1 instead of keeping face 7.
        ProgramFixture::click(control<PageArrow>(m, "btnNext"));
        QCOMPARE(m->currentPage(), 2);
        QCOMPARE(m->currentFace(), 1);
        verifyActiveBlock(control<CellGrid>(m, "gSoru"), 1);
        verifyPlainBlock(control<CellGrid>(m, "gSoru"), 7);
        QCOMPARE(control<PageArrow>(m, "btnPrev")->tag(), QString());
        QCOMPARE(control<PageArrow>(m, "btnPrev")->persistentLook(), QStringLiteral("N"));
        QCOMPARE(control<QLabel>(m, "lbPage")->text(), QStringLiteral("Page : 2 / 11"));
        // Page 2 shows faces 11–20. Face 11's name is in row 3, column 2 (the first block). Face
        // 20's surname is in row 9 + 3 = 12 of the last photo column, 18.
        QCOMPARE(control<CellGrid>(m, "gSoru")->textMatrix(3, 2), faceN(11).attribute(attr::name));
        QCOMPARE(control<CellGrid>(m, "gSoru")->textMatrix(12, 18), faceN(20).attribute(attr::surname));

        // Eight PageDown presses from page 2 reach page 10, which shows that the key pages forward
        // like the arrow.
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(m, Qt::Key_PageDown);
        QCOMPARE(m->currentPage(), 10);
        m->setActiveFace(4);
        ProgramFixture::click(control<PageArrow>(m, "btnNext"));
        QCOMPARE(m->currentPage(), 11);
        QCOMPARE(m->currentFace(), 1);
        QCOMPARE(control<PageArrow>(m, "btnNext")->tag(), QStringLiteral("1"));
        QCOMPARE(control<PageArrow>(m, "btnNext")->persistentLook(), QStringLiteral("Pas"));
        // Page 11 shows faces 101–110, so face 110's name is in the last block's name row: 9 + 1 =
        // 10, column 18.
        QCOMPARE(control<CellGrid>(m, "gSoru")->textMatrix(10, 18), faceN(110).attribute(attr::name));
        // Page Down and the passive arrow on page 11 change nothing.
        QTest::keyClick(m, Qt::Key_PageDown);
        ProgramFixture::click(control<PageArrow>(m, "btnNext"));
        QCOMPARE(m->currentPage(), 11);
        QCOMPARE(control<QLabel>(m, "lbPage")->text(), QStringLiteral("Page : 11 / 11"));
        QTest::keyClick(m, Qt::Key_PageUp);
        QCOMPARE(m->currentPage(), 10);
        // Leaving page 11 clears the next arrow's tag, making it active again.
        QCOMPARE(control<PageArrow>(m, "btnNext")->tag(), QString());
    }

    void activeFaceByKeysAndMouse()
    {
        MemRun run;
        QVERIFY(run.mem);
        frmNamesFaces_Mem *m = run.mem;
        CellGrid *g = control<CellGrid>(m, "gSoru");
        run.at(1);
        // The arrow keys move the highlight only within the current page. Twelve Right presses
        // from face 2 stop at face 10 after eight moves, and the page stays at 1.
        QTest::keyClick(m, Qt::Key_Left); // Left on face 1: nothing
        QCOMPARE(m->currentFace(), 1);
        QTest::keyClick(m, Qt::Key_Right);
        QCOMPARE(m->currentFace(), 2);
        verifyPlainBlock(g, 1);
        verifyActiveBlock(g, 2);
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(m, Qt::Key_Right); // Right on face 10: nothing
        QCOMPARE(m->currentFace(), 10);
        QCOMPARE(m->currentPage(), 1);

        // A click anywhere in another block (its gap row too) picks that face.
        clickCell(g, photoRow(8), photoCol(8));
        // A click on a block's photo cell highlights that face and returns the previously
        // highlighted face to its plain colours.
        QCOMPARE(m->currentFace(), 8);
        verifyPlainBlock(g, 10);
        // Row r + 2 is the 60-high row between a block's name and surname rows. A right-button
        // click there, one column to the side, still selects face 3.
        clickCell(g, photoRow(3) + 2, photoCol(3) + 1, Qt::RightButton);
        QCOMPARE(m->currentFace(), 3);
        // Between the blocks and on the border: nothing.
        clickCell(g, 7, 10);
        clickCell(g, 3, 4);
        clickCell(g, 0, 0);
        QCOMPARE(m->currentFace(), 3);
        // Outside every cell (the grid is exactly its cells): nothing.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(g->width() - 1, g->height() - 1));
        QCOMPARE(m->currentFace(), 3);
        // After these clicks only face 3 is highlighted, and every other face on the page keeps
        // its plain colours.
        for (int f = 1; f <= 10; ++f)
            if (f != 3)
                verifyPlainBlock(g, f);
    }

    // ------------------------------------------------------------ clock

    void clockTexts()
    {
        MemRun run;
        QVERIFY(run.mem);
        // The clock shows 00:00 before any time has passed and through the half second before its
        // zero.
        QVERIFY(clockShows(run.mem, QStringLiteral("00:00")));
        run.at(0.3 - 0.5); // the first half second after activation
        QVERIFY(clockShows(run.mem, QStringLiteral("00:00")));
        // Half seconds round to the even second: 58.5 shows 00:58, 59.5 shows 01:00, and 899.4
        // shows 14:59.
        run.at(58.5);
        QVERIFY(clockShows(run.mem, QStringLiteral("00:58")));
        run.at(59.5);
        QVERIFY(clockShows(run.mem, QStringLiteral("01:00")));
        run.at(899.4);
        QVERIFY(clockShows(run.mem, QStringLiteral("14:59")));
        QVERIFY(run.mem->clockRunning());
        QPointer<frmNamesFaces_Mem> mem = run.mem;
        // At the 900-second limit, the stage ends, stores "900" as the time, and opens exactly one
        // recall window. The memorization window may already be deleted, hence the QPointer test.
        run.at(900);
        QVERIFY(!mem || mem->stageEnded());
        QCOMPARE(memTime(), QStringLiteral("900"));
        QCOMPARE(app().currentScreen, int(RecallScreen));
        QVERIFY(qobject_cast<frmNamesFaces_Rec *>(run.f.stage()));
        QCOMPARE(run.f.openStageWindows<frmNamesFaces_Rec>(), 1);
    }

    void timerSettingOffKeepsTheClockBlankUntilAnEarlyFinish()
    {
        MemRun run(false);
        QVERIFY(run.mem);
        // Setting 1 read as "2" is the hidden-timer value, as timerSetting in the model tests also
        // checks.
        QCOMPARE(setting(NamesFaces, 1), QStringLiteral("2"));
        run.at(30);
        QVERIFY(clockShows(run.mem, QString()));
        // The confirmation's answer is queued before the click, so the box the finish button
        // raises is answered Yes.
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        ProgramFixture::clickButton(run.mem->btnFinish());
        // The time is stored even though the clock shows nothing. After the early finish the clock
        // becomes visible: 41 shows 00:41, and 899.9 rounds to 15:00.
        QCOMPARE(memTime(), QStringLiteral("30"));
        QVERIFY(clockShows(run.mem, QString()));
        run.at(41);
        QVERIFY(clockShows(run.mem, QStringLiteral("00:41")));
        run.at(899.9);
        QVERIFY(clockShows(run.mem, QStringLiteral("15:00")));
    }

    // ------------------------------------------------------------ finishing

    void earlyFinishStoresTheTimeAndShowsTheNotice_data()
    {
        // The stored time uses the decimal separator in force at the moment of finishing.
        QTest::addColumn<QString>("separator");
        QTest::addColumn<double>("at");
        QTest::addColumn<QString>("stored");
        // 83.467 seconds is stored to two decimals as "83.47", or "83,47" under a comma separator.
        QTest::newRow("point") << "." << 83.467 << "83.47";
        QTest::newRow("comma") << "," << 83.467 << "83,47";
        // 120.5 is stored as "120.5", with no trailing zero.
        QTest::newRow("half past") << "." << 120.5 << "120.5";
        // Yes in the half second before the clock's zero stores 0, never a
        // negative time.
        QTest::newRow("before zero") << "." << -0.3 << "0";
    }

    void earlyFinishStoresTheTimeAndShowsTheNotice()
    {
        QFETCH(QString, separator);
        QFETCH(double, at);
        QFETCH(QString, stored);
        MemRun run;
        QVERIFY(run.mem);
        // The separator is changed after the stage has started, and before the finish reads it.
        setDecimalSeparator(separator);
        frmNamesFaces_Mem *m = run.mem;
        run.at(at);
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        ProgramFixture::clickButton(m->btnFinish());
        QCOMPARE(memTime(), stored);
        QVERIFY(m->finishedEarly());
        // After the early finish, the grid, both arrows, the page label and both buttons are
        // hidden. The notice grid gAciklama and btnCevabaGec are shown in their place.
        for (QWidget *w : std::initializer_list<QWidget *>{
                 control<CellGrid>(m, "gSoru"), m->btnBack(), m->btnFinish(), control<PageArrow>(m, "btnPrev"),
                 control<PageArrow>(m, "btnNext"), control<QLabel>(m, "lbPage")})
            QVERIFY(w->isHidden());
        QVERIFY(!control<CellGrid>(m, "gAciklama")->isHidden());
        QVERIFY(!m->btnCevabaGec()->isHidden());
        // The notice is centred at x = (1280 - 700) / 2 = 290. Its top is half of what remains of
        // the 775-pixel window after the notice and 160 pixels, rounded, plus 30. The button sits
        // 50 pixels below the notice, at x = (1280 - 500) / 2 = 390.
        QCOMPARE(control<CellGrid>(m, "gAciklama")->geometry(),
                 QRect(290, nearestInt((775 - (m->noticeHeight() + 160)) / 2.0) + 30, 700, m->noticeHeight()));
        QCOMPARE(m->btnCevabaGec()->geometry(),
                 QRect(390, control<CellGrid>(m, "gAciklama")->geometry().bottom() + 1 + 50, 500, 50));
        // The page bar went with the faces.
        const QImage img = m->persistentImage();
        // The pixel at the window's centre, 50 pixels above its bottom edge, must show the
        // background colour now that the page bar is gone.
        QCOMPARE(QColor(img.pixel(640, 775 - 50)), m->backColor());
        // The clock runs on; the stage goes to recall at the limit and the
        // stored time stays.
        QVERIFY(m->clockRunning());
        run.at(130);
        QVERIFY(clockShows(m, QStringLiteral("02:10")));
        QPointer<frmNamesFaces_Mem> mem = m;
        run.at(900);
        QVERIFY(!mem || mem->stageEnded());
        QCOMPARE(app().currentScreen, int(RecallScreen));
        QCOMPARE(memTime(), stored);
    }

    // Every load draws a new set and empties the answers of the last run.
    void everyLoadDrawsANewSet()
    {
        // The new set is shown by comparing each face's name and recall position before and after
        // a reload. "Left over" answers must be emptied by the second load.
        MemRun run;
        QVERIFY(run.mem);
        QStringList first;
        for (int n = 1; n <= FaceCount; ++n) {
            first << faceN(n).attribute(attr::name) + faceN(n).attribute(attr::cevappos);
            faceN(n).setAttribute(attr::cevapname, "Left over");
        }
        // Answering Yes to the back button's box leaves the stage. btnControl02 on the main window
        // then starts the category again.
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        ProgramFixture::clickButton(run.mem->btnBack());
        ProgramFixture::clickButton(control<SkinButton>(run.f.main(), "btnControl02"));
        // Advancing 5.01 seconds brings the memorization stage back, as the next check requires.
        run.f.advance(5.01);
        QVERIFY(qobject_cast<frmNamesFaces_Mem *>(run.f.stage()));
        QStringList second;
        for (int n = 1; n <= FaceCount; ++n) {
            second << faceN(n).attribute(attr::name) + faceN(n).attribute(attr::cevappos);
            QCOMPARE(faceN(n).attribute(attr::cevapname), QString());
        }
        QVERIFY(second != first);
    }
};

QTEST_MAIN(TestNamesFacesMem)
#include "test_names_faces_mem.moc"
