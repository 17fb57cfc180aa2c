// The digit results window on the real main window, for both categories:
// the review grid (question over answer on the colour of its verdict, row
// points, page captions), its layout, the score panel, the cursor rules and
// group labels.

#include "DigitsTestSupport.h"

#include "categories/digits/ui/DigitGrid.h"
#include "platform/NumberText.h"

#include <QLabel>

using namespace tav;
using namespace tav::test;
using namespace tav::digits;

namespace {

QColor backOf(CellGrid *g, int r, int c)
{
    return g->cell(CellGrid::CellBackColor, r, c).value<QColor>();
}

// Recall with answers written straight into the answer grid: rows 1 to 3
// right, row 4 with digit 2 wrong and digit 5 left blank, row 5 with its
// first 12 digits right; FINISH with Yes at `recallTime`.
DigitResultsWindow *results(DigitRun &run, const DigitChoices &c, double recallTime = 47.5)
{
    DigitRecallWindow *rec = run.recall(c);
    if (!rec)
        return nullptr;
    const DigitGridGeometry &geom = rec->geometry();
    const int base = run.spec().digitBase;
    const auto answer = [&](int k, int col, const QString &text) {
        control<CellGrid>(rec, "gCevap")->setTextMatrix(geom.gridRowOf(k), geom.gridColOf(col), text);
    };
    for (int k = 1; k <= 4; ++k)
        for (int col = 1; col <= run.spec().digitsPerRow; ++col)
            answer(k, col, run.soru(k, col));
    answer(4, 2, QString::number((run.soru(4, 2).toInt() + 1) % base));
    answer(4, 5, QString());
    for (int col = 1; col <= 12; ++col)
        answer(5, col, run.soru(5, col));
    run.at(recallTime);
    ProgramFixture::answerNextBox(BoxAnswer::Yes);
    ProgramFixture::clickButton(rec->btnFinish());
    ProgramFixture::settle();
    return qobject_cast<DigitResultsWindow *>(run.f.stage());
}

} // namespace

class TestDigitsFin : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { setDecimalSeparator(QStringLiteral(".")); }

    void review_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("score");
        QTest::newRow("Numbers Marathon") << int(NumbersMarathon) << 3 * 40 + 12;
        QTest::newRow("Binary Digits") << int(BinaryDigits) << 3 * 30 + 12;
    }
    void review()
    {
        QFETCH(int, category);
        DigitRun run(category);
        QPointer<DigitResultsWindow> fin = results(run, {});
        QVERIFY(fin);
        const DigitCategorySpec &spec = run.spec();
        CellGrid *g = control<CellGrid>(fin, "gSonuclar");
        QCOMPARE(g->rows(), spec.resultsGridRowCount());
        QCOMPARE(g->cols(), spec.gridCols());
        QCOMPARE(g->fixedRows(), 1);
        QCOMPARE(g->fixedCols(), 1);
        QTEST(fin->totalPoints(), "score");
        const int points = g->cols() - 1;
        // Cells: the question digit over the answer, coloured by the verdict.
        QCOMPARE(g->textMatrix(2, 2), run.soru(1, 1) + "\r\n" + run.soru(1, 1));
        QCOMPARE(backOf(g, 2, 2), colors::correctCell);
        QCOMPARE(g->textMatrix(5, 3), run.soru(4, 2) + "\r\n" + run.cevap(4, 2));
        QVERIFY(run.cevap(4, 2) != run.soru(4, 2));
        QCOMPARE(backOf(g, 5, 3), colors::wrongCell);
        QCOMPARE(g->textMatrix(5, 6), run.soru(4, 5) + "\r\n");
        QCOMPARE(backOf(g, 5, 6), colors::blankCell);
        QCOMPARE(backOf(g, 6, 14), colors::blankCell);
        QCOMPARE(backOf(g, 6, 13), colors::correctCell);
        // Row points: full rows, the row with two errors, the partial last row.
        QCOMPARE(g->textMatrix(2, points), QString::number(spec.fullRowPoints));
        QCOMPARE(g->textMatrix(5, points), QStringLiteral("0"));
        QCOMPARE(g->textMatrix(6, points), QStringLiteral("12"));
        QCOMPARE(g->textMatrix(7, points), QStringLiteral("0"));
        QCOMPARE(backOf(g, 7, points), colors::pointsBack);
        // Row labels and page rows: the caption stops short of the points
        // column on Numbers Marathon and covers it on Binary Digits.
        QCOMPARE(g->textMatrix(2, 1), QStringLiteral("1"));
        QCOMPARE(backOf(g, 3, 1), colors::resultsRowLabelBack);
        QCOMPARE(g->cell(CellGrid::CellForeColor, 3, 1).value<QColor>(), colors::resultsRowLabelFore);
        for (int p = 1; p <= spec.pageCount; ++p) {
            const int r = 1 + 26 * (p - 1);
            QCOMPARE(g->textMatrix(r, 1), QStringLiteral("Page %1").arg(p));
            QCOMPARE(g->textMatrix(r, points - 1), QStringLiteral("Page %1").arg(p));
            QCOMPARE(g->textMatrix(r, points), spec.resultsPageCaptionOverPoints ? QStringLiteral("Page %1").arg(p)
                                                                                 : QString());
            QCOMPARE(g->cell(CellGrid::CellForeColor, r, 1).value<QColor>(), bgr(spec.resultsPageRowFore));
            QVERIFY(g->mergeRow(r));
        }
        QCOMPARE(backOf(g, 27, 2), colors::resultsPageRowBack);
        // Groups one row high and aligned: the band-label column is hidden,
        // the header row is not (its height is 0).
        QVERIFY(g->colHidden(0));
        QVERIFY(!g->rowHidden(0));
        QCOMPARE(g->rowHeight(0), 0);
        QCOMPARE(g->cell(CellGrid::CellData, 2, 2).toInt(), 1);
        QCOMPARE(g->cell(CellGrid::CellData, 2, points).toString(), QString());
        // Every digit cell is filled; never two digits merged.
        for (int c = 0; c < g->cols(); ++c)
            QCOMPARE(g->mergeCol(c), c == 0);
        QVERIFY(!g->mergeRow(2));
        QCOMPARE(control<QLabel>(fin, "lbAciklama")->text(), getLanguageText("Aciklama2"));
        // The first activation: group 1 marked, the grid has the keyboard.
        QCOMPARE(fin->currentGroup(), 1);
        QCOMPARE(QPoint(g->row(), g->col()), QPoint(2, 2));
        QCOMPARE(backOf(g, 2, 1), colors::activeLabelBack);
    }

    void scorePanel_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<double>("recallTime");
        QTest::addColumn<QString>("recShown");
        QTest::newRow("47.5 s") << "." << 47.5 << "47.50";
        QTest::newRow("comma") << "," << 83.27 << "83,27";
    }
    void scorePanel()
    {
        QFETCH(QString, separator);
        QFETCH(double, recallTime);
        QFETCH(QString, recShown);
        DigitRun run(NumbersMarathon);
        setDecimalSeparator(separator);
        QPointer<DigitResultsWindow> fin = results(run, {}, recallTime);
        QVERIFY(fin);
        CellGrid *s = control<CellGrid>(fin, "gScore");
        QCOMPARE(s->rows(), 4);
        QCOMPARE(s->textMatrix(0, 0), getLanguageText("ResultTitle0"));
        QCOMPARE(s->textMatrix(2, 0), QStringLiteral("132"));
        QCOMPARE(s->textMatrix(3, 0), QStringLiteral("132"));
        QCOMPARE(s->textMatrix(0, 1), getLanguageText("ResultTitle1") + " : ");
        // The memorization time ran out: stored as 300, shown with two decimals.
        QCOMPARE(run.questions().attribute(attr::memTime), QStringLiteral("300"));
        QCOMPARE(s->textMatrix(0, 2), separator == "." ? QStringLiteral("300.00") : QStringLiteral("300,00"));
        QCOMPARE(s->textMatrix(1, 2), s->textMatrix(0, 2));
        QCOMPARE(s->textMatrix(2, 1), getLanguageText("ResultTitle2") + " : ");
        QCOMPARE(s->textMatrix(2, 2), recShown);
        QCOMPARE(s->cell(CellGrid::CellForeColor, 2, 0).value<QColor>(), QColor(Qt::red));
        QCOMPARE(s->cell(CellGrid::CellFontSize, 2, 0).toDouble(), 42.0);
    }

    void layout_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QList<int>>("set"); // set01, set02, set03
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<int>("headerHeight");
        QTest::addColumn<int>("digitWidth");
        QTest::addColumn<int>("heightTwips");
        QTest::addColumn<QRect>("grid");
        const QSize wide(1280, 800), narrow(1024, 768);
        QTest::newRow("N not aligned") << int(NumbersMarathon) << wide << QList<int>{3, 2, 1} << 676 << 0 << 395
                                       << 7150 << QRect(55, 243, 1170, 477);
        QTest::newRow("B not aligned") << int(BinaryDigits) << wide << QList<int>{4, 2, 1} << 676 << 0 << 531
                                       << 7150 << QRect(50, 243, 1179, 477);
        QTest::newRow("N aligned, two rows") << int(NumbersMarathon) << wide << QList<int>{2, 1, 2} << 623 << 390
                                             << 395 << 7010 << QRect(35, 253, 1210, 467);
        QTest::newRow("N aligned, one row") << int(NumbersMarathon) << wide << QList<int>{2, 1, 1} << 676 << 0 << 395
                                            << 7150 << QRect(55, 243, 1170, 477);
        QTest::newRow("N narrow") << int(NumbersMarathon) << narrow << QList<int>{3, 2, 1} << 628 << 0 << 299
                                  << 6670 << QRect(55, 243, 914, 445);
    }
    void layout()
    {
        QFETCH(int, category);
        QFETCH(QSize, screen);
        QFETCH(QList<int>, set);
        QFETCH(int, headerHeight);
        QFETCH(int, heightTwips);
        QFETCH(QRect, grid);
        DigitRun run(category, 5, screen);
        QPointer<DigitResultsWindow> fin = results(run, {set[0], set[1], set[2]});
        QVERIFY(fin);
        CellGrid *g = control<CellGrid>(fin, "gSonuclar");
        const int H = screen.height() - 25;
        QTEST(g->rowHeight(2), "rowHeight");
        QTEST(g->colWidth(2), "digitWidth");
        QCOMPARE(g->rowHeight(0), headerHeight);
        QCOMPARE(g->colWidth(0), headerHeight ? 600 : 0);
        QCOMPARE(g->colWidth(1), 750);
        QCOMPARE(g->colWidth(g->cols() - 1), 750);
        for (int r = 1; r < g->rows(); r += 26)
            QCOMPARE(g->rowHeight(r), 390);
        QCOMPARE(10 * g->rowHeight(2) + 390 + headerHeight, heightTwips);
        QCOMPARE(g->geometry(), grid);
        QCOMPARE(H - (grid.bottom() + 1), 55);
        // The score panel and FINISH above the grid, the notice below it.
        QCOMPARE(control<CellGrid>(fin, "gScore")->geometry(), QRect(grid.x(), grid.y() - 156, 700, 136));
        QCOMPARE(fin->btnFinish()->geometry(), QRect(grid.right() + 1 - 150, grid.y() - 70, 150, 50));
        const QRect label = control<QLabel>(fin, "lbAciklama")->geometry();
        QCOMPARE(label.y(), grid.bottom() + 11);
        QVERIFY(qAbs(label.center().x() - screen.width() / 2) <= 1);
        // Ten digit rows and the page row show below the header.
        QCOMPARE(g->topRow(), 1);
        QCOMPARE(g->bottomRow(), 11);
    }

    // The cursor never rests on a page row or a label column; the group
    // under it is marked, the row points column leaves the group as it is.
    void cursorRules()
    {
        DigitRun run(BinaryDigits);
        QPointer<DigitResultsWindow> fin = results(run, {3, 1, 2});
        QVERIFY(fin);
        CellGrid *g = control<CellGrid>(fin, "gSonuclar");
        const QColor lit = colors::activeLabelBack;
        QVERIFY(!g->colHidden(0));
        QCOMPARE(backOf(g, 2, 0), lit);
        QCOMPARE(backOf(g, 3, 1), lit);
        QCOMPARE(backOf(g, 0, 2), lit);
        QCOMPARE(backOf(g, 0, 5), g->backColorFixed());
        // Up from digit row 1 stays there.
        typeKey(g, Qt::Key_Up);
        QCOMPARE(QPoint(g->row(), g->col()), QPoint(2, 2));
        // A row label: column 2 of that row.
        clickCell(g, 5, 1);
        QCOMPARE(QPoint(g->row(), g->col()), QPoint(5, 2));
        QCOMPARE(fin->currentGroup(), 11);
        QCOMPARE(backOf(g, 2, 1), colors::resultsRowLabelBack);
        QCOMPARE(backOf(g, 2, 0), g->backColorFixed());
        QCOMPARE(backOf(g, 4, 1), lit);
        QCOMPARE(backOf(g, 5, 1), lit);
        // The points column: the cursor may stand there, the group stays.
        clickCell(g, 5, g->cols() - 1);
        QCOMPARE(QPoint(g->row(), g->col()), QPoint(5, g->cols() - 1));
        QCOMPARE(fin->currentGroup(), 11);
        // Down over a page row: the first digit row of the next page.
        g->select(26, 7);
        typeKey(g, Qt::Key_Down);
        QCOMPARE(QPoint(g->row(), g->col()), QPoint(28, 7));
        typeKey(g, Qt::Key_Up);
        QCOMPARE(QPoint(g->row(), g->col()), QPoint(26, 7));
        // The digit cells keep their verdict colours through the marking.
        QCOMPARE(backOf(g, 2, 2), colors::correctCell);
    }

};

QTEST_MAIN(TestDigitsFin)
#include "test_digits_fin.moc"
