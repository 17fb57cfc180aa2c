// The Mental Multiplications competition window on the real main window: the
// layouts of both question formats, typing in both directions, the stored
// answer and the cursor when a question is shown again, and the marker aids.

#include "MentalTestSupport.h"

#include "categories/mental/model/MultiplicationModel.h"
#include "categories/mental/ui/MentalPictures.h"
#include "categories/mental/ui/frmMentalMultiplication_Main.h"
#include "kit/ImageControl.h"

using namespace tav;
using namespace tav::test;
using namespace tav::mental;

namespace {

// Returns null when the run's window is not a multiplication window, so every test follows the
// call with QVERIFY(w) before using it.
frmMentalMultiplication_Main *mul(const PaperRun &run)
{
    return qobject_cast<frmMentalMultiplication_Main *>(run.w.data());
}

// Collects the indexes of the eight markers whose digit flag is set, in ascending order, so a
// result can be compared with a literal such as {0, 3}.
QList<int> setMarkers(const frmMentalMultiplication_Main *w)
{
    QList<int> l;
    for (int k = 0; k < 8; ++k)
        if (w->markers().digit[std::size_t(k)])
            l << k;
    return l;
}

// Lists the option pictures that are not hidden. In format 2 there are 16 of them; in format 1
// there is one and it stays hidden.
QList<int> visibleOptions(const frmMentalMultiplication_Main *w)
{
    QList<int> l;
    for (int j = 0; j < w->pOpt.size(); ++j)
        if (!w->pOpt[j]->isHidden())
            l << j;
    return l;
}

// Reverses the characters so that a product can be typed from the units digit up, as right-to-left
// entry needs. For example, "391" becomes "193".
QString reversed(const QString &t)
{
    QString r;
    for (auto it = t.crbegin(); it != t.crend(); ++it)
        r.append(*it);
    return r;
}

} // namespace

class TestMentalMultiplication : public QObject {
    Q_OBJECT

private slots:
    // The marker x positions run backwards: marker 0 sits at 522 and marker 7 at 284. That gives
    // 238 / 7 = 34 pixels from one 32-pixel marker to the next, with marker 0 on the right. Format
    // 2 keeps the same 34-pixel step, from 555 down to 317.
    void layout_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QRect>("overview");
        QTest::addColumn<QRect>("panel");
        QTest::addColumn<QRect>("back");
        QTest::addColumn<QRect>("finish");
        QTest::addColumn<QRect>("grid");
        QTest::addColumn<QPoint>("marker0");
        QTest::addColumn<QPoint>("marker7");
        QTest::newRow("format 1") << "1" << QRect(155, 151, 970, 191) << QRect(357, 442, 566, 182)
                                  << QRect(177, 574, 150, 50) << QRect(953, 574, 150, 50)
                                  << QRect(4, 50, 558, 128) << QPoint(522, 10) << QPoint(284, 10);
        QTest::newRow("format 2") << "2" << QRect(155, 174, 970, 191) << QRect(51, 435, 1178, 137)
                                  << QRect(51, 602, 150, 50) << QRect(1079, 602, 150, 50)
                                  << QRect(4, 50, 1170, 48) << QPoint(555, 10) << QPoint(317, 10);
    }
    void layout()
    {
        QFETCH(QString, format);
        QFETCH(QRect, overview);
        QFETCH(QRect, panel);
        QFETCH(QRect, back);
        QFETCH(QRect, finish);
        QFETCH(QRect, grid);
        QFETCH(QPoint, marker0);
        QFETCH(QPoint, marker7);
        // The first setting picks the typing direction, since the right-to-left tests pass "1" and
        // the left-to-right tests pass "2". The second setting picks the format.
        PaperRun run(MentalMultiplication, {"1", format});
        auto *w = mul(run);
        QVERIFY(w);
        QCOMPARE(control<CellGrid>(w, "gTumSorular")->geometry(), overview);
        QCOMPARE(control<PictureBox>(w, "pSoruAlt")->geometry(), panel);
        QCOMPARE(w->btnBack()->geometry(), back);
        QCOMPARE(w->btnFinish()->geometry(), finish);
        QCOMPARE(control<CellGrid>(w, "gSoru")->geometry(), grid);
        QCOMPARE(w->pIsaret[0]->geometry(), QRect(marker0, QSize(32, 32)));
        QCOMPARE(w->pIsaret[7]->geometry(), QRect(marker7, QSize(32, 32)));
        // Format 2 has two groups of eight options, one under each factor. Inside a group they are
        // 34 pixels apart (17 to 255), and the groups are 68 pixels apart (255 to 323).
        if (format == "2") {
            QCOMPARE(w->pOpt.size(), 16);
            QCOMPARE(w->pOpt[0]->geometry(), QRect(17, 109, 20, 20));
            QCOMPARE(w->pOpt[7]->geometry(), QRect(255, 109, 20, 20));
            QCOMPARE(w->pOpt[8]->geometry(), QRect(323, 109, 20, 20));
            QCOMPARE(w->pOpt[15]->geometry(), QRect(561, 109, 20, 20));
        } else {
            QCOMPARE(w->pOpt.size(), 1);
            QVERIFY(w->pOpt[0]->isHidden());
        }
    }

    void layoutNarrowFormat2()
    {
        // The window is shown at 1024x768 instead of the default size.
        PaperRun run(MentalMultiplication, {"1", "2"}, QSize(1024, 768));
        auto *w = mul(run);
        QVERIFY(w);
        QCOMPARE(control<CellGrid>(w, "gSoru")->colWidth(20), 330);
        QCOMPARE(control<CellGrid>(w, "gSoru")->colWidth(9), 330);
        QCOMPARE(control<CellGrid>(w, "gSoru")->colWidth(18), 330);
        QCOMPARE(control<CellGrid>(w, "gSoru")->colWidth(5), 510);
        QCOMPARE(w->answerGridWidth(), 954);
        // The overview keeps the same 970 width it has at the default size in the layout rows.
        QCOMPARE(control<CellGrid>(w, "gTumSorular")->width(), 970);
    }

    // Right to left: the empty answer opens on the last cell; each digit moves
    // one cell left; the answer comes back against the last cell.
    void typingRightToLeft_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("format 1") << "1";
        QTest::newRow("format 2") << "2";
    }
    void typingRightToLeft()
    {
        QFETCH(QString, format);
        PaperRun run(MentalMultiplication, {"1", format});
        auto *w = mul(run);
        QVERIFY(w);
        // The answer row and the first and last answer columns come from the window, so the same
        // checks hold for both formats.
        const int row = w->answerRow(), first = w->firstAnswerColumn(), last = w->lastAnswerColumn();
        QCOMPARE(run.cursorCol(), last);
        const QString product = run.correct(1);
        // Typing the reversed product fills cells from the last one leftwards, so the stored
        // answer reads as the product. For "391", the digits 1, 9 and 3 land in last, last-1 and
        // last-2.
        run.type(reversed(product));
        QCOMPARE(run.cevap(1), product);
        for (int i = 0; i < product.size(); ++i)
            QCOMPARE(run.cell(row, last - i), QString(product.at(product.size() - 1 - i)));
        // After n digits the cursor stands on last-n. With 16 digits it cannot move past the
        // leftmost cell, so it stays there (last-15) instead of going one further.
        QCOMPARE(run.cursorCol(), last - product.size() + (product.size() == 16 ? 1 : 0));
        run.type("7");
        // The extra digit fills the cell under the cursor, and the test expects the cursor to end
        // on the first answer column.
        QCOMPARE(run.cursorCol(), first);
        // Moving to the next question and back shows question 1 again from its stored answer.
        run.keypad(Qt::Key_Plus);
        run.keypad(Qt::Key_Minus);
        const QString stored = run.cevap(1);
        // Shown again, the cursor stands just left of the stored answer, on last minus its length,
        // or on last when all 16 cells are filled. A 15-character answer puts it on last-15.
        QCOMPARE(run.cursorCol(), stored.size() >= 16 ? last : last - int(stored.size()));
        // The units digit is still against the last cell, so the stored answer is shown
        // right-aligned.
        QCOMPARE(run.cell(row, last), QString(product.back()));
    }

    // Left to right, 16 digits: the cursor stays on cell 16; shown again it
    // stands on the second cell (format 1) or the first (format 2).
    void typingLeftToRight_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("back");
        QTest::newRow("format 1") << "1" << 2;
        QTest::newRow("format 2") << "2" << 19;
    }
    void typingLeftToRight()
    {
        QFETCH(QString, format);
        QFETCH(int, back);
        PaperRun run(MentalMultiplication, {"2", format});
        auto *w = mul(run);
        QVERIFY(w);
        // Left-to-right entry opens on the first answer column instead of the last.
        QCOMPARE(run.cursorCol(), w->firstAnswerColumn());
        run.type("1234567890123456");
        QCOMPARE(run.cevap(1), QString("1234567890123456"));
        // After the sixteenth digit the cursor does not move past the last cell.
        QCOMPARE(run.cursorCol(), w->lastAnswerColumn());
        run.keypad(Qt::Key_Plus);
        run.keypad(Qt::Key_Minus);
        QCOMPARE(run.cursorCol(), back);
        // Shown again, the leading digit is still in the first answer column, so the answer is
        // laid out from the left.
        QCOMPARE(run.cell(w->answerRow(), w->firstAnswerColumn()), QString("1"));
    }

    // A gap between typed digits stays in the stored answer; leading and
    // trailing empty cells are trimmed, so shown again it starts in cell 1.
    void gapIsKeptAndAnswerTrimmed()
    {
        PaperRun run(MentalMultiplication, {"2", "1"});
        auto *w = mul(run);
        QVERIFY(w);
        // Left-to-right starts on column 1, so two Right presses give column 3.
        run.key(Qt::Key_Right);
        run.key(Qt::Key_Right);
        QCOMPARE(run.cursorCol(), 3);
        run.type("4");
        run.key(Qt::Key_Right);
        // Column 4 was stepped over with Right and stays empty between the 4 (column 3) and the 6
        // (column 5).
        run.type("6");
        // Columns 1 and 2 are trimmed away and the gap in column 4 becomes a space.
        QCOMPARE(run.cevap(1), QString("4 6"));
        // The overview cell of question 1 holds all 16 cells as text: two blanks, "4 6", then
        // eleven trailing blanks.
        QCOMPARE(control<CellGrid>(w, "gTumSorular")->textMatrix(5, 2), QString("  4 6           "));
        run.keypad(Qt::Key_Plus);
        run.keypad(Qt::Key_Minus);
        QCOMPARE(run.cell(5, 1), QString("4"));
        QCOMPARE(run.cell(5, 2), QString());
        QCOMPARE(run.cell(5, 3), QString("6"));
        // Shown again, the trimmed answer starts in column 1, and the cursor stands after its last
        // character, on column 4.
        QCOMPARE(run.cursorCol(), 4);
    }

    // Anything but a digit is ignored, "+" and "-" too; Backspace empties the
    // cell without moving and is stored at once.
    void charactersAndBackspace()
    {
        PaperRun run(MentalMultiplication, {"1", "1"});
        auto *w = mul(run);
        QVERIFY(w);
        run.type("a +-.*/");
        // None of these characters moves to another question or changes the answer or cursor.
        QCOMPARE(w->currentQuestion(), 1);
        QCOMPARE(run.cevap(1), QString());
        QCOMPARE(run.cursorCol(), 16);
        run.type("5");
        // Right to left, the 5 lands in cell 16 and the cursor steps left to 15.
        QCOMPARE(run.cursorCol(), 15);
        run.key(Qt::Key_Right);
        QCOMPARE(run.cursorCol(), 16);
        run.key(Qt::Key_Backspace);
        QCOMPARE(run.cell(5, 16), QString());
        QCOMPARE(run.cursorCol(), 16);
        // The cleared cell is stored without leaving the question.
        QCOMPARE(run.cevap(1), QString());
    }

    // The cursor cell is highlighted once the cursor has moved.
    void cursorHighlight()
    {
        PaperRun run(MentalMultiplication, {"1", "1"});
        auto *w = mul(run);
        QVERIFY(w);
        // Right to left, 1 and 2 fill cells 16 and 15, which leaves the cursor on 14.
        run.type("12");
        QCOMPARE(run.back(control<CellGrid>(w, "gSoru"), 5, 14), colors::highlight);
        QCOMPARE(run.back(control<CellGrid>(w, "gSoru"), 5, 15), colors::answerCell);
        QCOMPARE(run.back(control<CellGrid>(w, "gSoru"), 5, 16), colors::answerCell);
    }

    // Sixteen presses of numeric-pad * run the markers {0}, {0,1} .. {0..7},
    // {1..7} .. {7}, {}; the factor columns under them are highlighted.
    void markerStepsAndHighlights()
    {
        PaperRun run(MentalMultiplication, {"1", "1"});
        auto *w = mul(run);
        QVERIFY(w);
        QList<QList<int>> seen;
        for (int i = 0; i < 16; ++i) {
            run.keypad(Qt::Key_Asterisk);
            seen << setMarkers(w);
            // On the third press the markers are {0, 1, 2}. Marker k lights column 16-k in both
            // factor rows, so only columns 14 to 16 are lit.
            if (i == 2) {
                for (int c = 9; c <= 16; ++c) {
                    const bool lit = c >= 14;
                    QCOMPARE(run.back(control<CellGrid>(w, "gSoru"), 1, c) == colors::highlight, lit);
                    QCOMPARE(run.back(control<CellGrid>(w, "gSoru"), 2, c) == colors::highlight, lit);
                }
            }
        }
        QCOMPARE(seen.first(), QList<int>{0});
        QCOMPARE(seen[7], (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(seen[8], (QList<int>{1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(seen[14], QList<int>{7});
        QCOMPARE(seen[15], QList<int>{});
        // The marker presses leave the answer and the cursor untouched.
        QCOMPARE(run.cevap(1), QString());
        QCOMPARE(run.cursorCol(), 16);
    }

    // Clicking markers sets any pattern; numeric-pad / does nothing in format 1.
    void markerClicksFormat1()
    {
        PaperRun run(MentalMultiplication, {"1", "1"});
        auto *w = mul(run);
        QVERIFY(w);
        QTest::mouseClick(w->pIsaret[0], Qt::LeftButton);
        QTest::mouseClick(w->pIsaret[3], Qt::LeftButton);
        QCOMPARE(setMarkers(w), (QList<int>{0, 3}));
        int lit = 0;
        for (int r = 1; r <= 2; ++r)
            for (int c = 9; c <= 16; ++c)
                if (run.back(control<CellGrid>(w, "gSoru"), r, c) == colors::highlight)
                    ++lit;
        // Markers 0 and 3 light columns 16 and 13 in both factor rows: 2 columns times 2 rows
        // gives 4 cells.
        QCOMPARE(lit, 4);
        QCOMPARE(run.back(control<CellGrid>(w, "gSoru"), 1, 13), colors::highlight);
        run.keypad(Qt::Key_Slash);
        QCOMPARE(setMarkers(w), (QList<int>{0, 3}));
        // A second click on a marker turns it off again.
        QTest::mouseClick(w->pIsaret[3], Qt::LeftButton);
        QCOMPARE(setMarkers(w), QList<int>{0});
        // The keyboard is still in the answer grid.
        run.type("8");
        QCOMPARE(run.cell(5, 16), QString("8"));
    }

    // Format 2: the options of the marked positions show under both factors;
    // numeric-pad / fills them pairwise crosswise; changing a marker empties them.
    void optionsFormat2()
    {
        PaperRun run(MentalMultiplication, {"1", "2"});
        auto *w = mul(run);
        QVERIFY(w);
        run.keypad(Qt::Key_Slash); // no marker: nothing
        QCOMPARE(visibleOptions(w), QList<int>{});
        QTest::mouseClick(w->pIsaret[2], Qt::LeftButton);
        // Marker k shows options 7-k and 15-k, one under each factor, so marker 2 shows 5 and 13.
        // It also lights column 6 of the first factor and column 15 of the second.
        QCOMPARE(visibleOptions(w), (QList<int>{5, 13}));
        QCOMPARE(run.back(control<CellGrid>(w, "gSoru"), 1, 6), colors::highlight);
        QCOMPARE(run.back(control<CellGrid>(w, "gSoru"), 1, 15), colors::highlight);
        run.keypad(Qt::Key_Slash);
        QVERIFY(w->markers().optionFilled[5] && w->markers().optionFilled[13]);
        QCOMPARE(w->pOpt[5]->picture(), optionFilledPicture());
        run.keypad(Qt::Key_Asterisk); // marker 0 joins: the options empty
        // Marker 0 adds options 7 and 15. The marker change leaves all four options empty again.
        QCOMPARE(visibleOptions(w), (QList<int>{5, 7, 13, 15}));
        QVERIFY(!w->markers().optionFilled[5]);
        QTest::mouseClick(w->pOpt[13], Qt::LeftButton);
        // Clicking option 13 (marker 2, second factor) also fills option 7, its crosswise partner
        // from marker 0 under the first factor.
        QVERIFY(w->markers().optionFilled[13] && w->markers().optionFilled[7]);
        // Another question and back: no marker, no option.
        run.keypad(Qt::Key_Plus);
        QCOMPARE(setMarkers(w), QList<int>{});
        QCOMPARE(visibleOptions(w), QList<int>{});
        QCOMPARE(run.back(control<CellGrid>(w, "gSoru"), 1, 6), palette::gridBlue);
    }

    // A click on the current block keeps the markers; a switch clears them.
    void markersBelongToTheQuestionOnScreen()
    {
        PaperRun run(MentalMultiplication, {"1", "1"});
        auto *w = mul(run);
        QVERIFY(w);
        run.keypad(Qt::Key_Asterisk);
        CellGrid *o = control<CellGrid>(w, "gTumSorular");
        // The grid positions are divided by 15 and moved 5 pixels inward, so the click lands
        // inside the cell of column 3, which belongs to question 1's block.
        QTest::mouseClick(o->viewport(), Qt::LeftButton, {}, QPoint(o->colPos(3) / 15 + 5, o->rowPos(2) / 15 + 5));
        QCOMPARE(w->currentQuestion(), 1);
        QCOMPARE(setMarkers(w), QList<int>{0});
        // Column 8 lies in question 2's block, so the click switches question and clears the
        // marker.
        QTest::mouseClick(o->viewport(), Qt::LeftButton, {}, QPoint(o->colPos(8) / 15 + 5, o->rowPos(2) / 15 + 5));
        QCOMPARE(w->currentQuestion(), 2);
        QCOMPARE(setMarkers(w), QList<int>{});
    }

    // A leading "0" and an empty first cell are still right in the results.
    void leadingZeroStillRight()
    {
        PaperRun run(MentalMultiplication, {"2", "1"});
        auto *w = mul(run);
        QVERIFY(w);
        const QString p1 = run.correct(1);
        const QString p2 = run.correct(2);
        // Question 1 is padded with zeros on the left to fill all 16 cells. A 15-digit product
        // gets one leading "0".
        run.type(QString(16 - p1.size(), QLatin1Char('0')) + p1);
        run.keypad(Qt::Key_Plus);
        // For a 15-digit second product the first cell is stepped over, so it is typed into cells
        // 2 to 16 and cell 1 stays empty.
        if (p2.size() == 15)
            run.key(Qt::Key_Right);
        run.type(p2);
        // The clock is moved to 300.5 seconds before FINISH is confirmed with Yes.
        run.at(300.5);
        run.finish(BoxAnswer::Yes);
        QVERIFY(run.results());
        // The stored answers equal the products, so neither the padding zero nor the skipped cell
        // remains, and both count as correct.
        QCOMPARE(run.cevap(1), p1);
        QCOMPARE(run.cevap(2), p2);
        QCOMPARE(run.results()->result().correct, 2);
    }
};

QTEST_MAIN(TestMentalMultiplication)
#include "test_mental_multiplication.moc"
