// The digit recall window on the real main window, for both categories: its
// layout, the one-character editor and its key filter, the cursor that walks
// each group (continuations and page ends included) and the rules that keep
// it off page rows and labels, the page snap, the "h:mm:ss" clock, and what
// FINISH and the time-up store.

#include "DigitsTestSupport.h"
#include "ShownPixels.h"

#include "categories/digits/ui/DigitGrid.h"
#include "platform/NumberText.h"

#include <QAbstractButton>

using namespace tav;
using namespace tav::test;
using namespace tav::digits;

namespace {

// Gives the grid's current cell as a QPoint whose x is the row and y the column, so every expected
// position below reads (row, column) and can be passed back as showCell(p.x(), p.y()).
QPoint cursorOf(CellGrid *g)
{
    return QPoint(g->row(), g->col());
}

} // namespace

// Each slot opens the recall window through a DigitRun, reaches its answer grid by the object name
// "gCevap" and drives it with keys and clicks; expected positions are grid rows and columns, fixed
// rows included.
class TestDigitsRec : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function: finishStores switches the decimal separator to a comma for
    // one row, and without this reset the functions after it would see that comma.
    void cleanup() { setDecimalSeparator(QStringLiteral(".")); }

    // Expected sizes per category and screen: the height of row 4, the width of column 5, the
    // table's rectangle and the clock panel's left edge. A set02 of 1 gives a header row, 2 none.
    void layout_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QList<int>>("set"); // set01, set02, set03
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<int>("digitWidth");
        QTest::addColumn<QRect>("table");
        QTest::addColumn<int>("clockLeft");
        const QSize wide(1280, 800), narrow(1024, 768);
        QTest::newRow("N no header") << int(NumbersMarathon) << wide << QList<int>{3, 2, 1} << 380 << 417
                                     << QRect(26, 90, 1229, 659) << 634;
        QTest::newRow("B no header") << int(BinaryDigits) << wide << QList<int>{4, 2, 1} << 380 << 556
                                     << QRect(26, 90, 1229, 659) << 634;
        QTest::newRow("N header, band labels") << int(NumbersMarathon) << wide << QList<int>{2, 1, 2} << 366 << 402
                                               << QRect(26, 90, 1229, 659) << 634;
        QTest::newRow("B header, band labels") << int(BinaryDigits) << wide << QList<int>{3, 1, 2} << 366 << 541
                                               << QRect(20, 90, 1239, 659) << 634;
        QTest::newRow("N narrow") << int(NumbersMarathon) << narrow << QList<int>{3, 2, 1} << 347 << 321
                                  << QRect(26, 103, 973, 601) << 506;
    }
    void layout()
    {
        QFETCH(int, category);
        QFETCH(QSize, screen);
        QFETCH(QList<int>, set);
        QFETCH(QRect, table);
        QFETCH(int, clockLeft);
        DigitRun run(category, 3, screen);
        QPointer<DigitRecallWindow> rec = run.recall({set[0], set[1], set[2]});
        QVERIFY(rec);
        CellGrid *g = control<CellGrid>(rec, "gCevap");
        // QTEST takes the expected value from the data column of the same name, the row and
        // digit-column sizes the layout rounds to in whole pixels.
        QTEST(g->rowHeight(4), "rowHeight");
        QTEST(g->colWidth(5), "digitWidth");
        QCOMPARE(g->geometry(), table);
        // The clock is 212 by 81 at the top, and FINISH is 140 by 50, right-aligned with the table
        // and 60 pixels above it; for the wide rows right() is 26 + 1229 - 1 = 1254, so the
        // button's left is 1255 - 140 = 1115 and its top is 90 - 60 = 30.
        QCOMPARE(rec->clockPanel()->geometry(), QRect(clockLeft, 0, 212, 81));
        QCOMPARE(rec->btnFinish()->geometry(), QRect(table.right() + 1 - 140, table.top() - 60, 140, 50));
        // The recall grid is the memorization grid without its digits.
        QCOMPARE(g->rows(), run.spec().gridRowCount() + g->fixedRows());
        // The first row below the fixed rows is a page row, with its label in column 2.
        QCOMPARE(g->textMatrix(g->fixedRows(), 2), QStringLiteral("Page 1"));
        // Samples every seventh row and every fifth column from column 3; on a page row the inner
        // condition fails at once, so only digit cells are checked to be blank.
        for (int r = g->fixedRows() + 1; r < g->rows(); r += 7)
            for (int c = 3; c < g->cols() && !rec->geometry().isPageRow(r); c += 5)
                QCOMPARE(g->textMatrix(r, c), QString());
        // A digit cell's CellData holds the number of its group, and the first cell belongs to
        // group 1.
        QCOMPARE(g->cell(CellGrid::CellData, g->fixedRows() + 1, 3).toInt(), 1);
        // Group 1 is marked; the cursor is on its first cell.
        QCOMPARE(rec->currentGroup(), 1);
        QCOMPARE(cursorOf(g), QPoint(g->fixedRows() + 1, 3));
        // Marked cells take colors::activeBack; entryOrder checks that a cell left behind goes
        // back to white.
        QCOMPARE(g->cell(CellGrid::CellBackColor, g->fixedRows() + 1, 3).value<QColor>(),
                 colors::activeBack);
        QVERIFY(clockShows(rec, "0:00:00"));
    }

    // ------------------------------------------------------------ the editor
    void keyFilter_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("taken"); // the digits that went in, in order
        // Only digits of the category's base are taken, each into its own one-digit group: "a7
        // x-9" sends A, 7, Space, X, Minus and 9 and leaves "79".
        QTest::newRow("N letters and signs ignored") << int(NumbersMarathon) << "a7 x-9" << "79";
        QTest::newRow("N every digit") << int(NumbersMarathon) << "0123456789" << "0123456789";
        // Binary Digits takes only 0 and 1: of "0213456789q1" the 0, the first 1 and the last 1 go
        // in, giving "011".
        QTest::newRow("B only 0 and 1") << int(BinaryDigits) << "0213456789q1" << "011";
    }
    void keyFilter()
    {
        QFETCH(int, category);
        QFETCH(QString, keys);
        QFETCH(QString, taken);
        DigitRun run(category);
        QPointer<DigitRecallWindow> rec = run.recall({1, 1, 1});
        QVERIFY(rec);
        CellGrid *g = control<CellGrid>(rec, "gCevap");
        for (QChar ch : keys) {
            // Builds the key code from the character: letters count from Key_A, digits from Key_0,
            // a space is Key_Space and anything else Key_Minus; the character itself goes along as
            // the key's text.
            const int k = ch.isLetter() ? Qt::Key_A + (ch.toUpper().unicode() - 'A')
                          : ch.isDigit() ? Qt::Key_0 + (ch.unicode() - '0')
                          : ch == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_Minus;
            typeKey(g, Qt::Key(k), QString(ch));
        }
        // One group per digit: the digits taken fill row 1 from its first cell on.
        for (int i = 0; i < taken.size(); ++i)
            QCOMPARE(g->textMatrix(2, 3 + i), QString(taken[i]));
        // The cell after the last digit taken is blank and holds the cursor, one group further on:
        // for "011" that is column 6 and group 4.
        QCOMPARE(g->textMatrix(2, 3 + int(taken.size())), QString());
        QCOMPARE(cursorOf(g), QPoint(2, 3 + int(taken.size())));
        QCOMPARE(rec->currentGroup(), 1 + int(taken.size()));
    }

    // With the default choices the first digit cell is (2, 3): the 4 and the 2 fill (2, 3) and (2,
    // 4), and the cursor moves on to (2, 5).
    void backspaceAndEnterStay()
    {
        DigitRun run(NumbersMarathon);
        QPointer<DigitRecallWindow> rec = run.recall({});
        QVERIFY(rec);
        CellGrid *g = control<CellGrid>(rec, "gCevap");
        typeDigit(g, 4);
        typeDigit(g, 2);
        QCOMPARE(cursorOf(g), QPoint(2, 5));
        // Back to the cell of the 2: Backspace empties it and the cursor stays.
        typeKey(g, Qt::Key_Left);
        QCOMPARE(cursorOf(g), QPoint(2, 4));
        // Backspace clears the cell in place and Return leaves the cursor where it is, so the
        // digit typed next lands in that same cell.
        typeKey(g, Qt::Key_Backspace, QStringLiteral("\b"));
        QCOMPARE(g->textMatrix(2, 4), QString());
        QCOMPARE(cursorOf(g), QPoint(2, 4));
        typeKey(g, Qt::Key_Return, QStringLiteral("\r"));
        QCOMPARE(cursorOf(g), QPoint(2, 4));
        typeDigit(g, 8);
        QCOMPARE(g->textMatrix(2, 4), QStringLiteral("8"));
        QCOMPARE(cursorOf(g), QPoint(2, 5));
        // Typing a cell's digit over itself is an entry too: the cursor moves on.
        typeKey(g, Qt::Key_Left);
        typeDigit(g, 8);
        QCOMPARE(g->textMatrix(2, 4), QStringLiteral("8"));
        QCOMPARE(cursorOf(g), QPoint(2, 5));
    }

    // -------------------------------------------------------- entry order
    void entryOrder_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QList<int>>("set");  // set01 .. set04
        QTest::addColumn<QPoint>("start");    // the cell clicked first
        QTest::addColumn<QList<int>>("cells"); // pairs: row, column, in typing order
        QTest::addColumn<QPoint>("then");     // where the cursor is after them
        // Groups three digits wide and two rows deep under a header row: group 1 fills (2, 3..5),
        // then (3, 3..5), and the cursor goes on to group 2 at (2, 6).
        QTest::newRow("N 3x2 group 1") << int(NumbersMarathon) << QList<int>{3, 1, 2, 1} << QPoint(2, 3)
                                       << QList<int>{2, 3, 2, 4, 2, 5, 3, 3, 3, 4, 3, 5} << QPoint(2, 6);
        // Without a header row, a group starting in column 42 has one cell there; its first row
        // continues at (3, 3) and (3, 4), its second row starts at (2, 42) and continues at (4, 3)
        // and (4, 4), leaving the cursor on (3, 5).
        QTest::newRow("N 3x2 overflowing, group 14")
            << int(NumbersMarathon) << QList<int>{3, 2, 2, 1} << QPoint(1, 42)
            << QList<int>{1, 42, 3, 3, 3, 4, 2, 42, 4, 3, 4, 4} << QPoint(3, 5);
        // With a header row, row 27 is a page row, so the group's second row is row 28 and the
        // cursor ends on the next group at (26, 7).
        QTest::newRow("N 4x2 over a page end") << int(NumbersMarathon) << QList<int>{4, 1, 2, 2} << QPoint(26, 3)
                                               << QList<int>{26, 3, 26, 4, 26, 5, 26, 6, 28, 3, 28, 4, 28, 5, 28, 6}
                                               << QPoint(26, 7);
        // A twelve-digit row starting in column 27 takes columns 27 to 32 and continues on row 5,
        // columns 3 to 8; the cursor then moves to (2, 27).
        QTest::newRow("B 12x4 overflowing, group 3")
            << int(BinaryDigits) << QList<int>{12, 2, 4, 2} << QPoint(1, 27)
            << QList<int>{1, 27, 1, 28, 1, 29, 1, 30, 1, 31, 1, 32, 5, 3, 5, 4, 5, 5, 5, 6, 5, 7, 5, 8} << QPoint(2, 27);
    }
    void entryOrder()
    {
        QFETCH(int, category);
        QFETCH(QList<int>, set);
        QFETCH(QPoint, start);
        QFETCH(QList<int>, cells);
        QFETCH(QPoint, then);
        DigitRun run(category);
        QPointer<DigitRecallWindow> rec = run.recall({set[0], set[1], set[2], set[3]});
        QVERIFY(rec);
        CellGrid *g = control<CellGrid>(rec, "gCevap");
        // Clicks only when the cursor is not already on start; showCell scrolls the cell into view
        // first, so the click lands on a shown cell.
        if (cursorOf(g) != start) {
            g->showCell(start.x(), start.y());
            clickCell(g, start.x(), start.y());
        }
        QCOMPARE(cursorOf(g), start);
        const int group = rec->currentGroup();
        // The clicked cell's CellData is the group the typing starts in.
        QCOMPARE(g->cell(CellGrid::CellData, start.x(), start.y()).toInt(), group);
        const int base = run.spec().digitBase;
        // Each pair in cells is the position expected before the next digit, and the group stays
        // marked until its last cell has been typed.
        for (int i = 0; i < cells.size() / 2; ++i) {
            QCOMPARE(cursorOf(g), QPoint(cells[2 * i], cells[2 * i + 1]));
            // Marked as the cursor moves: the group stays until its last cell.
            QCOMPARE(rec->currentGroup(), group);
            // Digits run 1 to 9, then 0 in base 10, and 1, 0, 1, 0 in base 2, so every typed value
            // is one the filter takes.
            typeDigit(g, (i + 1) % base);
        }
        for (int i = 0; i < cells.size() / 2; ++i)
            QCOMPARE(g->textMatrix(cells[2 * i], cells[2 * i + 1]), QString::number((i + 1) % base));
        QCOMPARE(cursorOf(g), then);
        // After the last cell, the group under the cursor is the marked one; when that is a new
        // group, the first typed cell must be back to white.
        QCOMPARE(rec->currentGroup(), g->cell(CellGrid::CellData, then.x(), then.y()).toInt());
        if (rec->currentGroup() != group)
            QCOMPARE(g->cell(CellGrid::CellBackColor, cells[0], cells[1]).value<QColor>(), QColor(Qt::white));
        QCOMPARE(g->cell(CellGrid::CellBackColor, then.x(), then.y()).value<QColor>(), colors::activeBack);
    }

    // Each typed digit repaints only what it changed, and nothing it changed
    // is left unpainted: after every digit the screen shows what painting
    // the grid afresh gives (cells typed, groups marked and unmarked, labels
    // lit and put back, the view scrolled at a page end).
    void typedDigitsLeaveNothingStale_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QList<int>>("set");  // set01 .. set04
        QTest::addColumn<QPoint>("start");    // the cell clicked first
        QTest::addColumn<int>("digits");
        // Each start lies near the end of page 1, so the digits typed cross a page end and scroll
        // the view.
        QTest::newRow("N 3x2, header and band labels, on into page 2")
            << int(NumbersMarathon) << QList<int>{3, 1, 2, 1} << QPoint(26, 30) << 24;
        QTest::newRow("N 3 overflowing, no header, a continuation on page 2")
            << int(NumbersMarathon) << QList<int>{3, 2, 1, 1} << QPoint(25, 36) << 16;
        QTest::newRow("B 4x2 across a page end") << int(BinaryDigits) << QList<int>{4, 1, 2, 2} << QPoint(26, 27)
                                                 << 20;
        QTest::newRow("B one-digit groups") << int(BinaryDigits) << QList<int>{1, 1, 1, 1} << QPoint(26, 28) << 10;
    }
    void typedDigitsLeaveNothingStale()
    {
        QFETCH(int, category);
        QFETCH(QList<int>, set);
        QFETCH(QPoint, start);
        QFETCH(int, digits);
        DigitRun run(category);
        QPointer<DigitRecallWindow> rec = run.recall({set[0], set[1], set[2], set[3]});
        QVERIFY(rec);
        CellGrid *g = control<CellGrid>(rec, "gCevap");
        g->showCell(start.x(), start.y());
        clickCell(g, start.x(), start.y());
        // settle lets pending paints finish before the grab; comparing once before typing means
        // any later difference comes from a digit.
        ProgramFixture::settle();
        QCOMPARE(cursorOf(g), start);
        const QImage shown = shownOnScreen(g);
        QCOMPARE(shown, repaintedOnScreen(g));
        const int top = g->topRow();
        for (int i = 0; i < digits; ++i) {
            // Steps of three through the base: 1, 4, 7, 0, 3 and so on in base 10, and 1, 0, 1, 0
            // in base 2.
            typeDigit(g, (i * 3 + 1) % run.spec().digitBase);
            ProgramFixture::settle();
            const QImage shown = shownOnScreen(g);
            QVERIFY2(shown == repaintedOnScreen(g), qPrintable(QStringLiteral("after digit %1").arg(i + 1)));
        }
        // Proves the typing crossed a page end, so scrolled repaints were among those compared.
        QVERIFY(g->topRow() > top); // the typing went on into the next page
    }

    // ------------------------------------------------------ cursor rules
    void cursorRules_data()
    {
        QTest::addColumn<int>("set02"); // set01 3: 1 header row, 2 none
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<QPoint>("rests");
        // A click on a label column or on the page number column puts the cursor on column 3 of
        // that row, its first digit cell.
        QTest::newRow("a label column, header") << 1 << QPoint(2, 3) << QPoint(5, 1) << QPoint(5, 3);
        QTest::newRow("the page number, no header") << 2 << QPoint(1, 3) << QPoint(9, 0) << QPoint(9, 3);
        // A click on a page row moves one row on in the direction of travel: from row 2 down to 28
        // past page row 27, from row 40 up to 26; the first page row, row 0 without a header,
        // gives row 1.
        QTest::newRow("a page row below, header") << 1 << QPoint(2, 3) << QPoint(27, 10) << QPoint(28, 10);
        QTest::newRow("a page row below, no header") << 2 << QPoint(1, 3) << QPoint(26, 10) << QPoint(27, 10);
        QTest::newRow("a page row above, header") << 1 << QPoint(40, 3) << QPoint(27, 10) << QPoint(26, 10);
        QTest::newRow("the first page row, no header") << 2 << QPoint(9, 3) << QPoint(0, 10) << QPoint(1, 10);
    }
    void cursorRules()
    {
        QFETCH(int, set02);
        QFETCH(QPoint, from);
        QFETCH(QPoint, click);
        QFETCH(QPoint, rests);
        DigitRun run(NumbersMarathon);
        QPointer<DigitRecallWindow> rec = run.recall({3, set02, 1});
        QVERIFY(rec);
        CellGrid *g = control<CellGrid>(rec, "gCevap");
        // select places the cursor without a click, so from decides which way the click's move
        // goes.
        g->select(from.x(), from.y());
        QCOMPARE(cursorOf(g), from);
        g->showCell(click.x(), click.y());
        clickCell(g, click.x(), click.y());
        QCOMPARE(cursorOf(g), rests);
        // The marked group is the one under the cursor.
        QCOMPARE(rec->currentGroup(), g->cell(CellGrid::CellData, rests.x(), rests.y()).toInt());
    }

    // Row 1 is a page row above the first digit row, so Up from (2, 3) stays put; Down from 26
    // skips page row 27 to 28, Up comes back to 26, and the group of that cell is the marked one.
    void arrowsStepOverPageRows()
    {
        DigitRun run(BinaryDigits);
        QPointer<DigitRecallWindow> rec = run.recall({});
        QVERIFY(rec);
        CellGrid *g = control<CellGrid>(rec, "gCevap");
        typeKey(g, Qt::Key_Up);
        QCOMPARE(cursorOf(g), QPoint(2, 3));
        g->select(26, 4);
        typeKey(g, Qt::Key_Down);
        QCOMPARE(cursorOf(g), QPoint(28, 4));
        typeKey(g, Qt::Key_Up);
        QCOMPARE(cursorOf(g), QPoint(26, 4));
        QCOMPARE(rec->currentGroup(), g->cell(CellGrid::CellData, 26, 4).toInt());
    }

    // Page rows are 0 and 26 without a header row, 1 and 27 with one: a move down to 25 ends on
    // 26, and moves up to row 2 or 1 end on the first page row.
    void pageSnap_data()
    {
        QTest::addColumn<int>("set02");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("endsOn");
        QTest::newRow("0 to 25, no header") << 2 << 0 << 25 << 26;
        QTest::newRow("26 to 1, no header") << 2 << 26 << 1 << 0;
        QTest::newRow("25 to 0, no header") << 2 << 25 << 0 << 0;
        QTest::newRow("27 to 2, header") << 1 << 27 << 2 << 1;
        QTest::newRow("26 to 1, header") << 1 << 26 << 1 << 1;
    }
    void pageSnap()
    {
        QFETCH(int, set02);
        QFETCH(int, from);
        QFETCH(int, to);
        DigitRun run(BinaryDigits);
        QPointer<DigitRecallWindow> rec = run.recall({4, set02, 1});
        QVERIFY(rec);
        CellGrid *g = control<CellGrid>(rec, "gCevap");
        // The first call puts the view 40 rows below from, so the second is a move up, and it must
        // keep from exactly.
        g->setTopRow(from + 40);
        g->setTopRow(from);
        QCOMPARE(g->topRow(), from);
        g->setTopRow(to);
        QTEST(g->topRow(), "endsOn");
    }

    // ---------------------------------------------------------------- clock
    void clock()
    {
        DigitRun run(NumbersMarathon);
        // These choices give the 120-second limit checked next.
        QPointer<DigitRecallWindow> rec = run.recall({2, 1, 1, 1, 1, true, 1});
        QVERIFY(rec);
        QCOMPARE(rec->timeLimit(), 120);
        QVERIFY(clockShows(rec, "0:00:00"));
        // Seconds round to the nearest, halves to even: 0.5 shows 0:00:00, 1.5 and 2.5 both show
        // 0:00:02 and 59.5 shows 0:01:00, while a time before the start shows zero.
        const QList<QPair<double, QString>> times = {
            {-0.3, "0:00:00"}, {0.5, "0:00:00"}, {0.51, "0:00:01"}, {1.5, "0:00:02"},
            {2.5, "0:00:02"},  {59.5, "0:01:00"}, {119.4, "0:01:59"}};
        for (const auto &t : times) {
            run.at(t.first);
            QVERIFY2(clockShows(rec, t.second), qPrintable(t.second));
        }
        // The same rounding carries into the hour: 3599.5 becomes 3600 seconds.
        QCOMPARE(formatHourClockText(3599.5), QStringLiteral("1:00:00"));
        // The limit: shown, and the answers and time stored in the same tick.
        run.at(120.3);
        // The window may already be deleted, so a null QPointer counts as ended.
        QVERIFY(!rec || rec->stageEnded());
        QCOMPARE(run.questions().attribute(attr::recTime), QStringLiteral("120"));
        QCOMPARE(app().currentScreen, int(ResultsScreen));
        QVERIFY(qobject_cast<DigitResultsWindow *>(run.f.stage()));
    }

    // ------------------------------------------------------------ the end
    void finishStores_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("set02"); // set01 3: 1 header row, 2 none
        QTest::addColumn<QString>("separator");
        QTest::addColumn<double>("at");
        QTest::addColumn<QString>("recTime");
        // Times keep two decimals with the current separator; under a second, or before the clock
        // runs, "1" is stored.
        QTest::newRow("N header, 83.27 s") << int(NumbersMarathon) << 1 << "." << 83.27 << "83.27";
        QTest::newRow("N no header, comma") << int(NumbersMarathon) << 2 << "," << 83.27 << "83,27";
        QTest::newRow("B header, 0.3 s") << int(BinaryDigits) << 1 << "." << 0.3 << "1";
        QTest::newRow("B no header, before the clock runs") << int(BinaryDigits) << 2 << "." << -0.4 << "1";
    }
    void finishStores()
    {
        QFETCH(int, category);
        QFETCH(int, set02);
        QFETCH(QString, separator);
        QFETCH(double, at);
        QFETCH(QString, recTime);
        // Groups are four digits wide for Binary Digits and three otherwise.
        const int cols = category == BinaryDigits ? 4 : 3;
        DigitRun run(category);
        setDecimalSeparator(separator);
        QPointer<DigitRecallWindow> rec = run.recall({cols, set02, 1});
        QVERIFY(rec);
        CellGrid *g = control<CellGrid>(rec, "gCevap");
        const int FR = g->fixedRows();
        QCOMPARE(FR, set02 == 1 ? 1 : 0);
        // Digits typed into the first, a middle and the last row of the grid.
        typeDigit(g, 1);
        typeDigit(g, 0);
        // Digit rows 1 to 25 are grid rows FR + 1 to FR + 25 and FR + 26 is the next page row, so
        // FR + 27 is digit row 26.
        const int mid = FR + 27; // digit row 26
        const int last = g->rows() - 1;
        // Digit column n is grid column n + 2, so grid column 5 is read back below as cevap(26,
        // 3).
        g->select(mid, 5);
        typeDigit(g, 1);
        g->select(last, 3);
        typeDigit(g, 1);
        run.at(at);
        // The answer is queued before the click that opens the confirmation box.
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        ProgramFixture::clickButton(rec->btnFinish());
        ProgramFixture::settle();
        QVERIFY(!rec || rec->stageEnded());
        QCOMPARE(run.questions().attribute(attr::recTime), recTime);
        // cevap takes digit row and digit column: the 1 and 0 typed at grid (FR + 1, 3) and (FR +
        // 1, 4) are (1, 1) and (1, 2).
        QCOMPARE(run.cevap(1, 1), QStringLiteral("1"));
        QCOMPARE(run.cevap(1, 2), QStringLiteral("0"));
        QCOMPARE(run.cevap(1, 3), QString());
        QCOMPARE(run.cevap(26, 3), QStringLiteral("1"));
        QCOMPARE(run.cevap(run.spec().digitRows, 1), QStringLiteral("1"));
        // Every cell is written, blank or not.
        QVERIFY(run.cellOf(100, 7).hasAttribute(attr::cevap));
        QCOMPARE(run.cevap(100, 7), QString());
        QCOMPARE(app().currentScreen, int(ResultsScreen));
        // Exactly one results window means the stage ended once.
        QCOMPARE(run.f.main()->findChildren<DigitResultsWindow *>().size(), 1);
    }

    // The last cell of the last group: the typed digit stays in the open
    // editor (there is no next cell), and it is an answer however the stage ends.
    void digitInTheOpenEditorCounts_data()
    {
        QTest::addColumn<bool>("byFinish");
        QTest::newRow("FINISH") << true;
        QTest::newRow("time-up") << false;
    }
    void digitInTheOpenEditorCounts()
    {
        QFETCH(bool, byFinish);
        DigitRun run(BinaryDigits);
        QPointer<DigitRecallWindow> rec = run.recall({});
        QVERIFY(rec);
        CellGrid *g = control<CellGrid>(rec, "gCevap");
        // Under the default choices (182, 32) is the last cell: the fixed row and the seven page
        // rows 1, 27, ... 157 above it make it digit row 182 - 8 + 1 = 175, and column 32 is digit
        // column 30.
        g->select(182, 32);
        QCOMPARE(rec->currentGroup(), 1750);
        typeDigit(g, 1);
        // With no next cell the cursor stays and the editor stays open, and its one character is
        // not replaced by the next digit.
        QCOMPARE(cursorOf(g), QPoint(182, 32));
        QVERIFY(g->isEditing());
        // A further digit is not taken.
        typeDigit(g, 0);
        QCOMPARE(g->editText(), QStringLiteral("1"));
        if (byFinish) {
            run.at(90);
            ProgramFixture::answerNextBox(BoxAnswer::Yes);
            ProgramFixture::clickButton(rec->btnFinish());
        } else {
            // Reaching 600 seconds ends the stage by time-up, and 600 is stored.
            run.at(600);
        }
        ProgramFixture::settle();
        // Either way, the digit still in the open editor is written as the answer of digit row
        // 175, column 30.
        QCOMPARE(run.cevap(175, 30), QStringLiteral("1"));
        QCOMPARE(run.questions().attribute(attr::recTime), byFinish ? QStringLiteral("90") : QStringLiteral("600"));
    }

    // A No answer leaves the stage running: the clock goes on, no recTime is stored, and the
    // keyboard still goes to the grid, whose first digit cell takes the 6.
    void finishAnsweredNoGoesOn()
    {
        DigitRun run(NumbersMarathon);
        QPointer<DigitRecallWindow> rec = run.recall({});
        QVERIFY(rec);
        run.at(50);
        ProgramFixture::answerNextBox(BoxAnswer::No);
        ProgramFixture::clickButton(rec->btnFinish());
        QVERIFY(!rec->stageEnded());
        QVERIFY(rec->clockRunning());
        QVERIFY(!run.questions().hasAttribute(attr::recTime));
        // The keyboard is still the grid's.
        typeDigit(control<CellGrid>(rec, "gCevap"), 6);
        QCOMPARE(control<CellGrid>(rec, "gCevap")->textMatrix(2, 3), QStringLiteral("6"));
    }

    // The limit reached while the FINISH question is open: the stage ends
    // once, when the question returns, with the limit stored.
    void questionOpenWhenTheTimeRunsOut_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("answered Yes") << true;
        QTest::newRow("left to answer itself") << false;
    }
    void questionOpenWhenTheTimeRunsOut()
    {
        QFETCH(bool, yes);
        DigitRun run(BinaryDigits);
        // The 120-second limit, as in clock; a digit is typed first so that there is an answer to
        // store.
        QPointer<DigitRecallWindow> rec = run.recall({3, 1, 1, 1, 1, true, 1});
        QVERIFY(rec);
        typeDigit(control<CellGrid>(rec, "gCevap"), 1);
        run.at(117);
        bool heldAtTheLimit = false;
        // Runs while the FINISH box is open: time passes the limit, and the stage must hold (clock
        // stopped at 0:02:00, not yet ended) until the box returns; the Yes button is found by its
        // text with the mnemonic ampersand removed.
        ProgramFixture::whenBoxOpens([&](QMessageBox *box) {
            run.at(121);
            heldAtTheLimit = rec && !rec->stageEnded() && !rec->clockRunning() && clockShows(rec, "0:02:00");
            if (yes)
                for (QAbstractButton *b : box->buttons())
                    if (b->text().remove(QLatin1Char('&')) == QLatin1String("Yes"))
                        b->click();
        });
        ProgramFixture::clickButton(rec->btnFinish());
        // Waits until the box has closed, by the Yes click or by itself.
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        ProgramFixture::settle();
        QVERIFY(heldAtTheLimit);
        QVERIFY(!rec || rec->stageEnded());
        QCOMPARE(run.questions().attribute(attr::recTime), QStringLiteral("120"));
        QCOMPARE(run.cevap(1, 1), QStringLiteral("1"));
        QCOMPARE(run.f.main()->findChildren<DigitResultsWindow *>().size(), 1);
        // One more second must neither end the stage again nor open a second results window.
        run.f.advance(1);
        QCOMPARE(run.f.main()->findChildren<DigitResultsWindow *>().size(), 1);
    }
};

QTEST_MAIN(TestDigitsRec)
#include "test_digits_rec.moc"
