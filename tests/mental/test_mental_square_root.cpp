// The Mental Square Roots competition window on the real main window: its
// layout, the typing around the fixed point, Backspace and the arrows, the
// stored answer and the cursor when a question is shown again, and the
// radicand markers.

#include "MentalTestSupport.h"

#include "categories/mental/model/SquareRootModel.h"
#include "categories/mental/ui/MentalPictures.h"
#include "categories/mental/ui/frmMentalSquareRoot_Main.h"
#include "kit/ImageControl.h"

using namespace tav;
using namespace tav::test;
using namespace tav::mental;

namespace {

// Null when PaperRun's window is not the square root window; each test checks it.
frmMentalSquareRoot_Main *sqrtWindow(const PaperRun &run)
{
    return qobject_cast<frmMentalSquareRoot_Main *>(run.w.data());
}

// Lists the set radicand markers as indices 0 to 5 in ascending order, so that a test compares
// them with one exact list.
QList<int> setMarkers(const frmMentalSquareRoot_Main *w)
{
    QList<int> l;
    for (int i = 0; i < 6; ++i)
        if (w->radicandMarker(i))
            l << i;
    return l;
}

} // namespace

class TestMentalSquareRoot : public QObject {
    Q_OBJECT

private slots:
    void layout()
    {
        PaperRun run(MentalSquareRoot);
        auto *w = sqrtWindow(run);
        QVERIFY(w);
        QCOMPARE(control<CellGrid>(w, "gTumSorular")->geometry(), QRect(368, 144, 544, 304));
        QCOMPARE(control<PictureBox>(w, "pSoruAlt")->geometry(), QRect(359, 508, 562, 112));
        QCOMPARE(control<CellGrid>(w, "gSoru")->geometry(), QRect(4, 50, 554, 58));
        QCOMPARE(w->btnBack()->geometry(), QRect(359, 660, 150, 50));
        QCOMPARE(w->btnFinish()->geometry(), QRect(771, 660, 150, 50));
        // Marker 0 is the rightmost, at x 223. Each next one is 34 pixels further left, leaving 2
        // pixels between 32-pixel pictures.
        const int lefts[6] = {223, 189, 155, 121, 87, 53};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(w->pIsaret[i]->geometry(), QRect(lefts[i], 10, 32, 32));
    }

    // 3, 1, 6, 2, 2, 7, 7, 7: the cursor jumps from 11 over the point to 13
    // and stays on 17.
    void typingAroundThePoint()
    {
        PaperRun run(MentalSquareRoot);
        auto *w = sqrtWindow(run);
        QVERIFY(w);
        // A fresh question already stores UnansweredRoot, and the cursor starts on column 9, the
        // first answer column.
        QCOMPARE(run.cevap(1), UnansweredRoot);
        QCOMPARE(run.cursorCol(), 9);
        // Columns 9 to 11 take the integer digits and 13 to 17 the decimals; column c is character
        // c - 9 of cevap, so column 12 is the point at index 3 and is skipped. On 17 the cursor
        // stays, so the eighth digit does not move it.
        const QList<int> cursor{10, 11, 13, 14, 15, 16, 17, 17};
        const QString digits = "31622777";
        for (int i = 0; i < digits.size(); ++i) {
            run.type(digits.mid(i, 1));
            QCOMPARE(run.cursorCol(), cursor[i]);
        }
        QCOMPARE(run.cevap(1), QString("316.22777"));
        // The overview's answer row, (2, 4), shows the same text as the stored cevap.
        QCOMPARE(control<CellGrid>(w, "gTumSorular")->textMatrix(2, 4), QString("316.22777"));
        QCOMPARE(run.cell(1, 12), QString("."));
    }

    void backspaceAndArrows()
    {
        PaperRun run(MentalSquareRoot);
        auto *w = sqrtWindow(run);
        QVERIFY(w);
        run.key(Qt::Key_Backspace); // empty column 9: nothing
        QCOMPARE(run.cursorCol(), 9);
        run.type("316");
        QCOMPARE(run.cursorCol(), 13);
        run.key(Qt::Key_Backspace); // empty 13: back to 11, nothing deleted
        QCOMPARE(run.cursorCol(), 11);
        QCOMPARE(run.cell(1, 11), QString("6"));
        // A gap is stored as "_", and the point stays fixed at index 3.
        QCOMPARE(run.cevap(1), QString("316._____"));
        run.key(Qt::Key_Backspace); // 11 holds a digit: deleted, the cursor stays
        QCOMPARE(run.cursorCol(), 11);
        QCOMPARE(run.cevap(1), QString("31_._____"));
        run.key(Qt::Key_Right); // empty 11: straight to 13
        QCOMPARE(run.cursorCol(), 13);
        run.key(Qt::Key_Left);
        QCOMPARE(run.cursorCol(), 11);
        run.key(Qt::Key_Left);
        QCOMPARE(run.cursorCol(), 10);
        run.key(Qt::Key_Right); // 10 holds a digit: the window moves it
        QCOMPARE(run.cursorCol(), 11);
        // Ten Right presses stop at 17 and twelve Left presses at 9: the cursor never leaves the
        // answer columns.
        for (int i = 0; i < 10; ++i)
            run.key(Qt::Key_Right);
        QCOMPARE(run.cursorCol(), 17);
        for (int i = 0; i < 12; ++i)
            run.key(Qt::Key_Left);
        QCOMPARE(run.cursorCol(), 9);
        // Clicks on the point, the radicand and the root sign do not move it.
        CellGrid *g = control<CellGrid>(w, "gSoru");
        for (int c : {12, 4, 1, 0}) {
            // colPos and rowPos are divided by 15 to give viewport pixels; the few added pixels
            // put the click inside the cell.
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(g->colPos(c) / 15 + 3, g->rowPos(1) / 15 + 10));
            QCOMPARE(run.cursorCol(), 9);
        }
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(g->colPos(15) / 15 + 5, g->rowPos(1) / 15 + 10));
        QCOMPARE(run.cursorCol(), 15);
        // The clicked column gets the highlight colour, and column 9 returns to answerCell.
        QCOMPARE(run.back(g, 1, 15), colors::highlight);
        QCOMPARE(run.back(g, 1, 9), colors::answerCell);
    }

    void ignoredCharacters()
    {
        PaperRun run(MentalSquareRoot);
        auto *w = sqrtWindow(run);
        QVERIFY(w);
        // A point, comma, letter, operators and space typed on the main keyboard are all ignored.
        // Only "3" is stored, the cursor moves once and the question does not change.
        run.type("3.,a+-*/ ");
        QCOMPARE(run.cevap(1), QString("3__._____"));
        QCOMPARE(run.cursorCol(), 10);
        QCOMPARE(w->currentQuestion(), 1);
        QCOMPARE(setMarkers(w), QList<int>{}); // the main keyboard's * and / mark nothing
    }

    // A digit typed and deleted leaves "___._____": unanswered.
    void typedAndDeletedIsUnanswered()
    {
        PaperRun run(MentalSquareRoot);
        auto *w = sqrtWindow(run);
        QVERIFY(w);
        // Questions 2 to 10 get a stored answer directly, so question 1 alone decides
        // allQuestionsAnswered.
        for (int q = 2; q <= 10; ++q)
            run.question(q).setAttribute(attr::cevap, "3__._____");
        run.type("5");
        QVERIFY(w->allQuestionsAnswered());
        // Left moves back onto the 5 in column 9, and Backspace on a digit deletes it.
        run.key(Qt::Key_Left);
        run.key(Qt::Key_Backspace);
        QCOMPARE(run.cevap(1), UnansweredRoot);
        QVERIFY(!w->allQuestionsAnswered());
        QCOMPARE(control<CellGrid>(w, "gTumSorular")->textMatrix(2, 4), UnansweredRoot);
    }

    void cursorWhenShownAgain_data()
    {
        // Each row types its keys on question 1, leaves with keypad + and returns with keypad -.
        // The cursor column is where the window puts the cursor when question 1 is shown again.
        QTest::addColumn<QString>("keys"); // digits, and ">" for Right
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("cursor");
        QTest::newRow("no gap") << "31622" << "316.22___" << 15;
        // ">" moves over column 10 without typing, leaving the gap at index 1.
        QTest::newRow("gap in 10") << "3>622" << "3_6.22___" << 14;
        QTest::newRow("integer part") << "316" << "316._____" << 13;
        QTest::newRow("all eight") << "31622777" << "316.22777" << 9;
        QTest::newRow("none") << "" << "___._____" << 9;
    }
    void cursorWhenShownAgain()
    {
        QFETCH(QString, keys);
        QFETCH(QString, stored);
        QFETCH(int, cursor);
        PaperRun run(MentalSquareRoot);
        QVERIFY(run.w);
        for (QChar k : keys) {
            if (k == QLatin1Char('>'))
                run.key(Qt::Key_Right);
            else
                run.type(QString(k));
        }
        QCOMPARE(run.cevap(1), stored);
        // Keypad + and - switch questions, unlike the main keyboard's + and - in
        // ignoredCharacters.
        run.keypad(Qt::Key_Plus);
        run.keypad(Qt::Key_Minus);
        QCOMPARE(run.cursorCol(), cursor);
    }

    // * * * sets markers 5, 4, 3 and / clears 3; a click toggles any one; a
    // question switch clears them; a click on the current block keeps them.
    void radicandMarkers()
    {
        PaperRun run(MentalSquareRoot);
        auto *w = sqrtWindow(run);
        QVERIFY(w);
        run.keypad(Qt::Key_Slash); // none set: nothing
        QCOMPARE(setMarkers(w), QList<int>{});
        // Each * sets the next marker from 5 downwards, and / clears the lowest set one.
        for (int i = 0; i < 3; ++i)
            run.keypad(Qt::Key_Asterisk);
        QCOMPARE(setMarkers(w), (QList<int>{3, 4, 5}));
        // Once markers are set, gSoru's cell (1, 2) shows the overline-marked picture, compared in
        // RGB32.
        QCOMPARE(control<CellGrid>(w, "gSoru")
                     ->cell(CellGrid::CellPicture, 1, 2)
                     .value<QPixmap>()
                     .toImage()
                     .convertToFormat(QImage::Format_RGB32),
                 overlineMarkedPicture().convertToFormat(QImage::Format_RGB32));
        run.keypad(Qt::Key_Slash);
        QCOMPARE(setMarkers(w), (QList<int>{4, 5}));
        // After markers 3, 2, 1 and 0 are set, the remaining presses change nothing.
        for (int i = 0; i < 8; ++i)
            run.keypad(Qt::Key_Asterisk);
        QCOMPARE(setMarkers(w), (QList<int>{0, 1, 2, 3, 4, 5}));
        QTest::mouseClick(w->pIsaret[1], Qt::LeftButton);
        QCOMPARE(setMarkers(w), (QList<int>{0, 2, 3, 4, 5}));
        run.type("4");
        QCOMPARE(run.cevap(1), QString("4__._____"));
        CellGrid *o = control<CellGrid>(w, "gTumSorular");
        // A click inside question 1's block, the current one, keeps the markers.
        QTest::mouseClick(o->viewport(), Qt::LeftButton, {}, QPoint(o->colPos(2) / 15 + 5, o->rowPos(2) / 15 + 5));
        QCOMPARE(setMarkers(w), (QList<int>{0, 2, 3, 4, 5}));
        // Going to question 2 clears the markers, and coming back does not restore them, while
        // question 1's answer stays.
        run.keypad(Qt::Key_Plus);
        QCOMPARE(w->currentQuestion(), 2);
        QCOMPARE(setMarkers(w), QList<int>{});
        run.keypad(Qt::Key_Minus);
        QCOMPARE(setMarkers(w), QList<int>{});
        QCOMPARE(run.cevap(1), QString("4__._____"));
    }

    // The overview: the current block in its own colours and root picture.
    void overviewBlocks()
    {
        PaperRun run(MentalSquareRoot);
        auto *w = sqrtWindow(run);
        QVERIFY(w);
        CellGrid *o = control<CellGrid>(w, "gTumSorular");
        // Each block shows its soru with five leading spaces: question 1 at (2, 2) and question 7
        // at (6, 8).
        QCOMPARE(o->textMatrix(2, 2), QStringLiteral("     ") + run.valueOf(1, attr::soru));
        QCOMPARE(o->textMatrix(6, 8), QStringLiteral("     ") + run.valueOf(7, attr::soru));
        // Only the current block gets activeBlock, and its answer row mirrorRowActive; another
        // block's answer row, (6, 4), has mirrorRow.
        QCOMPARE(run.back(o, 2, 2), palette::activeBlock);
        QCOMPARE(run.back(o, 2, 4), colors::mirrorRowActive);
        QCOMPARE(run.back(o, 6, 4), colors::mirrorRow);
        // The cell data at (7, 11) tags question 7's block with its number, while (4, 2) carries
        // none.
        QCOMPARE(o->cell(CellGrid::CellData, 7, 11).toString(), QString("7"));
        QCOMPARE(o->cell(CellGrid::CellData, 4, 2).toString(), QString());
        // Row 2, column 4 stays empty even though the document already stores UnansweredRoot.
        QCOMPARE(o->textMatrix(2, 4), QString()); // empty until the first keystroke
    }
};

// QTEST_MAIN supplies main(), and the moc include serves the Q_OBJECT class declared in this .cpp.
QTEST_MAIN(TestMentalSquareRoot)
#include "test_mental_square_root.moc"
