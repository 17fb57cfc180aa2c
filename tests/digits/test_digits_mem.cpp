// The digit memorization window on the real main window, for both
// categories: the grid as built, its layout, group steps by keys and clicks,
// the colours of active, visited and unreached groups, the page snap, the
// clock, the early finish with its notice and the time-up (the stage
// contract itself: test_stage_contract).

#include "DigitsTestSupport.h"

#include "categories/digits/ui/DigitGrid.h"
#include "platform/NumberText.h"
#include "platform/SkinRegions.h"
#include "platform/ui/Pictures.h"

#include <QAbstractButton>

using namespace tav;
using namespace tav::test;
using namespace tav::digits;

namespace {

QColor backOf(CellGrid *g, int r, int c)
{
    return g->cell(CellGrid::CellBackColor, r, c).value<QColor>();
}

int tagOf(CellGrid *g, int r, int c)
{
    return g->cell(CellGrid::CellData, r, c).toInt();
}

} // namespace

class TestDigitsMem : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { setDecimalSeparator(QStringLiteral(".")); }

    // ------------------------------------------------------------ the grid
    void defaultGrid_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("groups");
        QTest::addColumn<int>("headerNumbers");
        QTest::addColumn<int>("lastGroupRow");
        QTest::addColumn<int>("lastGroupCol"); // its first column
        QTest::newRow("Numbers Marathon") << int(NumbersMarathon) << 2500 << 20 << 130 << 41;
        QTest::newRow("Binary Digits") << int(BinaryDigits) << 1750 << 10 << 182 << 30;
    }
    void defaultGrid()
    {
        QFETCH(int, category);
        DigitRun run(category);
        QPointer<DigitMemorizationWindow> mem = run.memorization({});
        QVERIFY(mem);
        CellGrid *g = control<CellGrid>(mem, "gSoru");
        const DigitCategorySpec &spec = run.spec();
        QCOMPARE(g->rows(), spec.gridRowCount() + 1);
        QCOMPARE(g->cols(), spec.gridCols());
        QCOMPARE(g->fixedRows(), 1);
        QTEST(mem->groups().count(), "groups");

        // The header row: the column-group numbers over their columns.
        QFETCH(int, headerNumbers);
        const int span = spec.digitsPerRow / headerNumbers;
        for (int n = 1; n <= headerNumbers; ++n)
            for (int c = 0; c < span; ++c)
                QCOMPARE(g->textMatrix(0, 3 + (n - 1) * span + c), QString::number(n));
        // Page rows, page numbers, row labels 1 to 25 on every page, the digits.
        for (int p = 1; p <= spec.pageCount; ++p) {
            const int pageRow = 1 + 26 * (p - 1);
            QCOMPARE(g->textMatrix(pageRow, 2), QStringLiteral("Page %1").arg(p));
            QCOMPARE(g->textMatrix(pageRow, g->cols() - 1), QStringLiteral("Page %1").arg(p));
            QCOMPARE(g->textMatrix(pageRow, 0), QString());
            QVERIFY(g->mergeRow(pageRow));
            QCOMPARE(backOf(g, pageRow, 2), colors::pageRowBack);
            for (int i = 1; i <= 25; ++i) {
                const int r = pageRow + i;
                QCOMPARE(g->textMatrix(r, 0), QString::number(p));
                QCOMPARE(g->textMatrix(r, 2), QString::number(i));
                QVERIFY(!g->mergeRow(r));
            }
        }
        for (int k : {1, 25, 26, spec.digitRows})
            for (int c : {1, 2, spec.digitsPerRow})
                QCOMPARE(g->textMatrix(mem->geometry().gridRowOf(k), c + 2), run.soru(k, c));
        // Merged only along the header row, the page rows and the label
        // columns 0 and 1: two equal digits side by side never join.
        QVERIFY(g->mergeRow(0));
        for (int c = 0; c < g->cols(); ++c)
            QCOMPARE(g->mergeCol(c), c <= 1);
        QCOMPARE(g->mergeCells(), CellGrid::MergeCells::Free);
        // Group 1 and the last group carry their numbers in their cells.
        QCOMPARE(tagOf(g, 2, 3), 1);
        QCOMPARE(tagOf(g, 2, 2), 0);
        QFETCH(int, lastGroupRow);
        QFETCH(int, lastGroupCol);
        QCOMPARE(tagOf(g, lastGroupRow, lastGroupCol), mem->groups().count());
        QCOMPARE(tagOf(g, lastGroupRow, g->cols() - 1), mem->groups().count());
        // The band-label column is hidden with groups one row high.
        QVERIFY(g->colHidden(1));
        QCOMPARE(g->colWidth(1), 0);
    }

    // ---------------------------------------------------------- the layout
    void layout_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("set02");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("rowHeight");  // twips
        QTest::addColumn<int>("digitWidth"); // twips
        QTest::addColumn<QRect>("table");
        QTest::addColumn<int>("clockLeft");
        const QSize wide(1280, 800), narrow(1024, 768);
        QTest::newRow("N defaults") << int(NumbersMarathon) << wide << 2 << 1 << 1 << 366 << 417
                                    << QRect(26, 90, 1229, 659) << 659;
        QTest::newRow("N 2x2, band labels") << int(NumbersMarathon) << wide << 2 << 1 << 2 << 366 << 402
                                            << QRect(26, 90, 1229, 659) << 659;
        QTest::newRow("N no header row") << int(NumbersMarathon) << wide << 3 << 2 << 1 << 380 << 417
                                         << QRect(26, 90, 1229, 659) << 659;
        QTest::newRow("B defaults") << int(BinaryDigits) << wide << 3 << 1 << 1 << 366 << 556
                                    << QRect(26, 90, 1229, 659) << 659;
        QTest::newRow("B 2x2, band labels") << int(BinaryDigits) << wide << 2 << 1 << 2 << 366 << 541
                                            << QRect(20, 90, 1239, 659) << 659;
        QTest::newRow("N narrow, no header row") << int(NumbersMarathon) << narrow << 3 << 2 << 1 << 347 << 321
                                                 << QRect(26, 103, 973, 601) << 531;
    }
    void layout()
    {
        QFETCH(int, category);
        QFETCH(QSize, screen);
        QFETCH(int, cols);
        QFETCH(int, set02);
        QFETCH(int, rows);
        QFETCH(QRect, table);
        QFETCH(int, clockLeft);
        DigitRun run(category, 1, screen);
        QPointer<DigitMemorizationWindow> mem = run.memorization({cols, set02, rows});
        QVERIFY(mem);
        QCOMPARE(mem->size(), QSize(screen.width(), screen.height() - 25));
        CellGrid *g = control<CellGrid>(mem, "gSoru");
        QTEST(g->rowHeight(5), "rowHeight");
        QTEST(g->colWidth(3), "digitWidth");
        QTEST(g->colWidth(g->cols() - 1), "digitWidth");
        QCOMPARE(g->colWidth(0), 750);
        QCOMPARE(g->colWidth(2), 750);
        QCOMPARE(g->colWidth(1), rows > 1 && g->fixedRows() > 0 ? 600 : 0);
        QCOMPARE(g->colHidden(1), g->colWidth(1) == 0);
        QCOMPARE(g->geometry(), table);
        QCOMPARE(mem->clockPanel()->geometry(), QRect(clockLeft, 0, 162, 81));
        // FINISH on the table's right edge, BACK at x 170, both 10 px above it.
        QCOMPARE(mem->btnFinish()->geometry(), QRect(table.right() + 1 - 140, table.top() - 60, 140, 50));
        QCOMPARE(mem->btnBack()->geometry(), QRect(170, table.top() - 60, 140, 50));
        // One page of rows fills the view: the page row and 25 digit rows below it.
        QCOMPARE(g->topRow(), g->fixedRows());
        QCOMPARE(g->bottomRow(), g->fixedRows() + 25);
        // The table's frame: the skin's corner piece 4 px up and left of it.
        const QImage corner = pictures::skinSheet().copy(skin::panelFrameTopLeft);
        QCOMPARE(mem->persistentImage().copy(table.x() - 4, table.y() - 4, 10, 10), corner);
        // The notice and START RECALL STAGE have their places already.
        QCOMPARE(control<CellGrid>(mem, "gAciklama")->geometry().x(), (screen.width() - 700) / 2);
        QCOMPARE(mem->btnCevabaGec()->x(), (screen.width() - 500) / 2);
    }

    // --------------------------------------------------- keys and clicks
    void keysStepThroughTheGroups()
    {
        DigitRun run(NumbersMarathon);
        QPointer<DigitMemorizationWindow> mem = run.memorization({6, 1, 4});
        QVERIFY(mem);
        CellGrid *g = control<CellGrid>(mem, "gSoru");
        QCOMPARE(mem->currentGroup(), 1);
        // Group 1 is digits 1-6 of rows 1-4: its last cell is the cursor cell.
        QCOMPARE(QPoint(g->row(), g->col()), QPoint(5, 8));
        // Left on group 1: no group change, the grid still moves its cursor.
        typeKey(g, Qt::Key_Left);
        QCOMPARE(mem->currentGroup(), 1);
        QCOMPARE(QPoint(g->row(), g->col()), QPoint(5, 7));
        // Right and Enter step on and never reach the grid.
        typeKey(g, Qt::Key_Right);
        QCOMPARE(mem->currentGroup(), 2);
        QCOMPARE(QPoint(g->row(), g->col()), QPoint(5, 14));
        typeKey(g, Qt::Key_Return);
        typeKey(g, Qt::Key_Enter);
        QCOMPARE(mem->currentGroup(), 4);
        QCOMPARE(mem->maxGroupReached(), 4);
        // Left goes back (and the grid moves one column left of the group's end).
        typeKey(g, Qt::Key_Left);
        QCOMPARE(mem->currentGroup(), 3);
        QCOMPARE(mem->maxGroupReached(), 4);
        QCOMPARE(QPoint(g->row(), g->col()), QPoint(5, 19));
        // On to the last group; Right there does nothing at all.
        const int last = mem->groups().count();
        while (mem->currentGroup() < last)
            typeKey(g, Qt::Key_Right);
        const DigitGroup *lg = mem->groups().group(last);
        QCOMPARE(QPoint(g->row(), g->col()), QPoint(lg->main.rowEnd, lg->main.colEnd));
        typeKey(g, Qt::Key_Right);
        typeKey(g, Qt::Key_Return);
        QCOMPARE(mem->currentGroup(), last);
        QCOMPARE(QPoint(g->row(), g->col()), QPoint(lg->main.rowEnd, lg->main.colEnd));
        QVERIFY(!mem->stageEnded());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void clicksUpToTheFurthestGroup()
    {
        DigitRun run(NumbersMarathon);
        QPointer<DigitMemorizationWindow> mem = run.memorization({});
        QVERIFY(mem);
        CellGrid *g = control<CellGrid>(mem, "gSoru");
        for (int i = 0; i < 5; ++i)
            mem->nextGroup();
        QCOMPARE(mem->currentGroup(), 6);
        // Group 3 (row 2, columns 7-8): reached, so a click selects it.
        clickCell(g, 2, 8);
        QCOMPARE(mem->currentGroup(), 3);
        // Group 7 lies beyond the furthest group reached: nothing happens.
        clickCell(g, 2, 15);
        QCOMPARE(mem->currentGroup(), 3);
        QCOMPARE(mem->maxGroupReached(), 6);
        // A row label: the cursor goes to column 3 of that row, group 1.
        clickCell(g, 2, 2);
        QCOMPARE(mem->currentGroup(), 1);
        QCOMPARE(g->col(), 4); // the marking made group 1's last cell current
        // A press on a row not reached (group 21) does nothing.
        clickCell(g, 3, 3);
        QCOMPARE(mem->currentGroup(), 1);
    }

    // Colours: the active group, visited groups white, the rest as built;
    // header and labels lit with the active group.
    void groupColours()
    {
        DigitRun run(NumbersMarathon);
        QPointer<DigitMemorizationWindow> mem = run.memorization({2, 1, 2});
        QVERIFY(mem);
        CellGrid *g = control<CellGrid>(mem, "gSoru");
        const QColor active = colors::activeBack, lit = colors::activeLabelBack;
        QCOMPARE(backOf(g, 2, 3), active);
        QCOMPARE(g->cell(CellGrid::CellForeColor, 3, 4).value<QColor>(), colors::activeFore);
        QCOMPARE(backOf(g, 0, 3), lit);
        QCOMPARE(backOf(g, 0, 4), lit);
        QCOMPARE(backOf(g, 0, 5), g->backColorFixed());
        QCOMPARE(backOf(g, 2, 2), lit);
        QCOMPARE(backOf(g, 3, 2), lit);
        QCOMPARE(backOf(g, 2, 1), lit);
        QCOMPARE(backOf(g, 4, 2), colors::rowLabelBack);
        mem->nextGroup();
        mem->nextGroup();
        // Groups 1 and 2 visited: white, default text; group 3 active; 4 never reached.
        QCOMPARE(backOf(g, 2, 3), QColor(Qt::white));
        QCOMPARE(backOf(g, 3, 6), QColor(Qt::white));
        QCOMPARE(g->cell(CellGrid::CellForeColor, 2, 3).value<QColor>(), g->foreColor());
        QCOMPARE(backOf(g, 2, 7), active);
        QCOMPARE(backOf(g, 2, 9), g->backColor());
        QCOMPARE(backOf(g, 0, 3), g->backColorFixed());
        QCOMPARE(backOf(g, 0, 7), lit);
        // Back to group 1: it is painted again, group 3 turns white.
        clickCell(g, 3, 3);
        QCOMPARE(mem->currentGroup(), 1);
        QCOMPARE(backOf(g, 2, 3), active);
        QCOMPARE(backOf(g, 2, 7), QColor(Qt::white));
    }

    // A group whose band runs over a page end: its labels are lit on both
    // pages, the page caption between them keeps its colour.
    void groupAcrossAPageEnd()
    {
        DigitRun run(NumbersMarathon);
        QPointer<DigitMemorizationWindow> mem = run.memorization({2, 1, 3, 2});
        QVERIFY(mem);
        CellGrid *g = control<CellGrid>(mem, "gSoru");
        while (mem->currentGroup() < 161)
            mem->nextGroup();
        QCOMPARE(mem->groups().group(161)->main, (GroupRect{26, 29, 3, 4}));
        const QColor lit = colors::activeLabelBack;
        for (int r : {26, 28, 29}) {
            QCOMPARE(backOf(g, r, 2), lit);
            QCOMPARE(backOf(g, r, 1), lit);
            QCOMPARE(backOf(g, r, 3), colors::activeBack);
        }
        QCOMPARE(backOf(g, 27, 2), colors::pageRowBack);
        QCOMPARE(g->textMatrix(26, 1), QStringLiteral("9"));
        QCOMPARE(g->textMatrix(30, 1), QStringLiteral("1"));
        // On to the next band (digit rows 28-30): the labels go back.
        while (mem->currentGroup() < 181)
            mem->nextGroup();
        QCOMPARE(backOf(g, 28, 2), colors::rowLabelBack);
        QCOMPARE(backOf(g, 28, 1), g->backColorFixed());
        QCOMPARE(backOf(g, 27, 2), colors::pageRowBack);
    }

    // A group that continues in the next band: both rectangles painted; no
    // header row, so no label lights.
    void continuationGroup()
    {
        DigitRun run(NumbersMarathon);
        QPointer<DigitMemorizationWindow> mem = run.memorization({3, 2, 1});
        QVERIFY(mem);
        CellGrid *g = control<CellGrid>(mem, "gSoru");
        QCOMPARE(g->fixedRows(), 0);
        while (mem->currentGroup() < 14)
            mem->nextGroup();
        const QColor active = colors::activeBack;
        QCOMPARE(backOf(g, 1, 42), active);
        QCOMPARE(backOf(g, 2, 3), active);
        QCOMPARE(backOf(g, 2, 4), active);
        QCOMPARE(backOf(g, 2, 5), g->backColor());
        QCOMPARE(backOf(g, 1, 2), colors::rowLabelBack);
        // The cursor ends on the continuation's last cell.
        QCOMPARE(QPoint(g->row(), g->col()), QPoint(2, 4));
    }

    // ------------------------------------------------------------ page snap
    void pageSnap_data()
    {
        QTest::addColumn<int>("set02"); // with set01 3: 1 header row, 2 none
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("endsOn");
        QTest::newRow("down 25, no header") << 2 << 0 << 25 << 26;
        QTest::newRow("up 25, no header") << 2 << 26 << 1 << 0;
        QTest::newRow("up 25 to the top, no header") << 2 << 25 << 0 << 0;
        QTest::newRow("down 26, no header") << 2 << 0 << 26 << 26;
        QTest::newRow("down 1, no header") << 2 << 3 << 4 << 4;
        QTest::newRow("down 25, header") << 1 << 1 << 26 << 27;
        QTest::newRow("up 25, header") << 1 << 27 << 2 << 1;
        QTest::newRow("up 25 to the first row, header") << 1 << 26 << 1 << 1;
    }
    void pageSnap()
    {
        QFETCH(int, set02);
        QFETCH(int, from);
        QFETCH(int, to);
        DigitRun run(NumbersMarathon);
        QPointer<DigitMemorizationWindow> mem = run.memorization({3, set02, 1});
        QVERIFY(mem);
        CellGrid *g = control<CellGrid>(mem, "gSoru");
        // Reach the first row by a step the snap leaves alone.
        g->setTopRow(from + 40);
        g->setTopRow(from);
        QCOMPARE(g->topRow(), from);
        g->setTopRow(to);
        QTEST(g->topRow(), "endsOn");
    }

    // ---------------------------------------------------------------- clock
    void clock()
    {
        DigitRun run(BinaryDigits);
        QPointer<DigitMemorizationWindow> mem = run.memorization({3, 1, 1, 1, 1, true, 1});
        QVERIFY(mem);
        QCOMPARE(mem->timeLimit(), 60);
        QVERIFY(clockShows(mem, "00:00"));
        run.at(-0.3);
        QVERIFY(clockShows(mem, "00:00"));
        run.at(58.5);
        QVERIFY(clockShows(mem, "00:58"));
        run.at(59.5);
        QVERIFY(clockShows(mem, "01:00"));
        QVERIFY(!mem->stageEnded());
        // The limit: the clock shows it and the recall stage opens.
        run.at(60);
        QVERIFY(!mem || mem->stageEnded());
        QCOMPARE(run.questions().attribute(attr::memTime), QStringLiteral("60"));
        QCOMPARE(app().currentScreen, int(RecallScreen));
        QVERIFY(qobject_cast<DigitRecallWindow *>(run.f.stage()));
    }

    // ----------------------------------------------------------- early finish
    void earlyFinish_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("timer");
        QTest::addColumn<double>("at");
        QTest::addColumn<QString>("stored");
        QTest::newRow("83.467 s") << "." << true << 83.467 << "83.47";
        QTest::newRow("comma, timer off") << "," << false << 83.467 << "83,47";
        // Before the clock has started (the first half second): never negative.
        QTest::newRow("in the first half second") << "." << true << -0.2 << "0";
    }
    void earlyFinish()
    {
        QFETCH(QString, separator);
        QFETCH(bool, timer);
        QFETCH(double, at);
        QFETCH(QString, stored);
        DigitRun run(NumbersMarathon);
        setDecimalSeparator(separator);
        QPointer<DigitMemorizationWindow> mem = run.memorization({2, 1, 1, 1, 1, timer, 5});
        QVERIFY(mem);
        QVERIFY(clockShows(mem, timer ? "00:00" : ""));
        run.at(30);
        QVERIFY(clockShows(mem, timer ? "00:30" : ""));
        run.at(at);
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        ProgramFixture::clickButton(mem->btnFinish());
        QCOMPARE(run.questions().attribute(attr::memTime), stored);
        QVERIFY(mem->finishedEarly());
        QVERIFY(!mem->stageEnded());
        QVERIFY(mem->clockRunning());
        QVERIFY(control<CellGrid>(mem, "gSoru")->isHidden());
        QVERIFY(mem->btnBack()->isHidden());
        QVERIFY(mem->btnFinish()->isHidden());
        QVERIFY(!control<CellGrid>(mem, "gAciklama")->isHidden());
        QVERIFY(!mem->btnCevabaGec()->isHidden());
        QCOMPARE(control<CellGrid>(mem, "gAciklama")->textMatrix(1, 1), getLanguageText("Aciklama12"));
        QCOMPARE(control<CellGrid>(mem, "gAciklama")->textMatrix(6, 1), getLanguageText("Aciklama17"));
        const QRect notice = control<CellGrid>(mem, "gAciklama")->geometry();
        QCOMPARE(notice.size(), QSize(700, mem->noticeHeight()));
        QCOMPARE(mem->btnCevabaGec()->geometry(), QRect(390, notice.bottom() + 51, 500, 50));
        const QImage corner = pictures::skinSheet().copy(skin::panelFrameTopLeft);
        QCOMPARE(mem->persistentImage().copy(notice.x() - 4, notice.y() - 4, 10, 10), corner);
        // The clock runs on and shows, timer setting or not.
        run.at(120.2);
        QVERIFY(clockShows(mem, "02:00"));
        // At the limit the recall stage opens with the early time kept.
        run.at(300);
        QVERIFY(!mem || mem->stageEnded());
        QCOMPARE(run.questions().attribute(attr::memTime), stored);
        QVERIFY(qobject_cast<DigitRecallWindow *>(run.f.stage()));
    }

    // A new window draws a new matrix and clears the answers of the last run.
    void newRunNewMatrix()
    {
        DigitRun run(BinaryDigits);
        QPointer<DigitMemorizationWindow> mem = run.memorization({});
        QVERIFY(mem);
        QString first;
        for (int c = 1; c <= 30; ++c)
            first += run.soru(1, c) + run.soru(100, c);
        run.cellOf(3, 3).setAttribute(attr::cevap, "1");
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        ProgramFixture::clickButton(mem->btnBack());
        ProgramFixture::clickButton(control<SkinButton>(run.f.main(), "btnControl02"));
        run.f.advance(5.01);
        QVERIFY(qobject_cast<DigitMemorizationWindow *>(run.f.stage()));
        QString second;
        for (int c = 1; c <= 30; ++c)
            second += run.soru(1, c) + run.soru(100, c);
        QVERIFY(first != second);
        QCOMPARE(run.cevap(3, 3), QString());
    }
};

QTEST_MAIN(TestDigitsMem)
#include "test_digits_mem.moc"
