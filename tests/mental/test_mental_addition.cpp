// The Mental Additions competition window on the real main window: its
// layout, the typing order and highlight of the answer row, the cursor when a
// question is shown again, the question switches by keys and clicks, the
// answer mirror, and the ways the stage ends.

#include "MentalTestSupport.h"

#include "categories/mental/ui/frmMentalAddition_Main.h"
#include "kit/CaretRest.h"

#include <QStyleHints>

using namespace tav;
using namespace tav::test;
using namespace tav::mental;

namespace {

constexpr int Row = frmMentalAddition_Main::AnswerRow;

// The answer cells 1..11 as one text, a blank for an empty cell.
QString answerRow(const PaperRun &run)
{
    QString s;
    for (int c = 1; c <= 11; ++c) {
        const QString t = run.cell(Row, c);
        s += t.isEmpty() ? QStringLiteral(" ") : t;
    }
    return s;
}

} // namespace

class TestMentalAddition : public QObject {
    Q_OBJECT

private slots:
    void layoutLarge()
    {
        PaperRun run(MentalAddition);
        QVERIFY(run.w);
        QCOMPARE(run.w->size(), QSize(1280, 775));
        QCOMPARE(control<CellGrid>(run.w, "gTumSorular")->geometry(), QRect(30, 154, 800, 527));
        QCOMPARE(control<PictureBox>(run.w, "pSoruAlt")->geometry(), QRect(875, 154, 350, 384));
        QCOMPARE(control<CellGrid>(run.w, "gSoru")->geometry(), QRect(4, 4, 342, 376));
        QCOMPARE(run.w->btnBack()->geometry(), QRect(875, 631, 130, 50));
        QCOMPARE(run.w->btnFinish()->geometry(), QRect(1095, 631, 130, 50));
        QCOMPARE(control<CellGrid>(run.w, "gTumSorular")->fontSize(), 11.0);
        QCOMPARE(control<CellGrid>(run.w, "gSoru")->fontSize(), 20.0);
        QCOMPARE(run.w->clockPanel()->geometry(), QRect(699, 0, 162, 81));
    }

    void layoutSmall()
    {
        PaperRun run(MentalAddition, {}, QSize(1024, 768));
        QVERIFY(run.w);
        QCOMPARE(run.w->size(), QSize(1024, 743));
        QVERIFY(!run.w->largeLayout());
        QCOMPARE(control<CellGrid>(run.w, "gTumSorular")->fontSize(), 10.0);
        QCOMPARE(control<CellGrid>(run.w, "gTumSorular")->colWidth(3), 1350);
        QCOMPARE(control<CellGrid>(run.w, "gSoru")->fontSize(), 18.0);
        QCOMPARE(control<CellGrid>(run.w, "gSoru")->colWidth(5), 345);
        QCOMPARE(control<CellGrid>(run.w, "gTumSorular")->geometry(), QRect(30, 138, 690, 527));
        // 740 + (1024 - 1043) / 2 = 730.5, a half to the even 730.
        QCOMPARE(control<PictureBox>(run.w, "pSoruAlt")->geometry(), QRect(730, 138, 273, 384));
    }

    // Every load draws new problems and clears the answers of the last run.
    void everyLoadResetsTheAnswers()
    {
        PaperRun run(MentalAddition);
        QVERIFY(run.w);
        run.type("12");
        QCOMPARE(run.cevap(1), QString("         21"));
        const QString firstSum = run.correct(1);
        run.w->leaveStage(SettingsScreen);
        ProgramFixture::settle();
        run.f.main()->ekranObjeleriGizle();
        app().currentScreen = RecallScreen;
        run.f.main()->ekranObjeleriAyarla();
        ProgramFixture::settle();
        for (int q = 1; q <= 10; ++q)
            QCOMPARE(run.cevap(q), QString());
        QVERIFY(run.correct(1) != firstSum);
    }

    void typingOrder_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("one, right to left") << "1" << "1" << 11
                                            << QList<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
        QTest::newRow("two, right to left") << "1" << "2" << 10
                                            << QList<int>{10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 1};
        QTest::newRow("two, left to right") << "2" << "2" << 1
                                            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    }
    // Each digit lands in the cell that had the cursor; the cursor moves on in
    // the typing order and stays on the last cell.
    void typingOrder()
    {
        QFETCH(QString, direction);
        QFETCH(QString, columns);
        QFETCH(int, start);
        QFETCH(QList<int>, order);
        PaperRun run(MentalAddition, {direction, columns});
        QVERIFY(run.w);
        QCOMPARE(run.cursorCol(), start);
        for (int i = 0; i < order.size(); ++i) {
            QCOMPARE(run.cursorCol(), order[i]);
            run.type(QString::number(i % 10));
            QCOMPARE(run.cell(Row, order[i]), QString::number(i % 10));
        }
        QCOMPARE(run.cursorCol(), order.last());
        QCOMPARE(run.cevap(1).size(), 11);
        QVERIFY(!run.cevap(1).contains(QLatin1Char(' ')));
    }

    void highlight_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QList<int>>("highlighted");
        QTest::newRow("one column") << "1" << "1" << 3 << QList<int>{8};
        QTest::newRow("two, rtl, pair 10-11") << "1" << "2" << 1 << QList<int>{10, 11};
        QTest::newRow("two, rtl, column 1 and the margin") << "1" << "2" << 10 << QList<int>{0, 1};
        QTest::newRow("two, ltr, 11 alone") << "2" << "2" << 10 << QList<int>{11};
    }
    // The cursor's column (or pair) is highlighted over the numbers and the
    // answer cell; the other answer cells keep their own colour.
    void highlight()
    {
        QFETCH(QString, direction);
        QFETCH(QString, columns);
        QFETCH(int, digits);
        QFETCH(QList<int>, highlighted);
        PaperRun run(MentalAddition, {direction, columns});
        QVERIFY(run.w);
        run.type(QString(digits, QLatin1Char('5')));
        CellGrid *g = control<CellGrid>(run.w, "gSoru");
        for (int c = 0; c <= 12; ++c) {
            const bool lit = highlighted.contains(c);
            QCOMPARE(run.back(g, 3, c) == colors::highlight, lit);
            if (c >= 1 && c <= 11)
                QCOMPARE(run.back(g, Row, c), lit ? colors::highlight : colors::answerCell);
        }
    }

    void lettersNeverEnterACell()
    {
        PaperRun run(MentalAddition);
        QVERIFY(run.w);
        run.type("a");
        run.type(" .,*/x");
        QCOMPARE(run.cell(Row, 11), QString());
        QCOMPARE(run.cevap(1), QString());
        QCOMPARE(run.cursorCol(), 11);
        run.type("7");
        QCOMPARE(run.cell(Row, 11), QString("7"));
        QCOMPARE(run.cevap(1), QString("          7"));
    }

    // Two columns right to left: cells 10, 11 and 8 typed; back on the
    // question the cursor stands on column 6 (next to the leftmost digit).
    void cursorWhenShownAgain()
    {
        PaperRun run(MentalAddition, {"1", "2"});
        QVERIFY(run.w);
        run.type("123");
        QCOMPARE(run.cevap(1), QString("       3 12"));
        run.keypad(Qt::Key_Plus);
        QCOMPARE(run.w->currentQuestion(), 2);
        QCOMPARE(answerRow(run), QString(11, QLatin1Char(' ')));
        run.keypad(Qt::Key_Minus);
        QCOMPARE(run.w->currentQuestion(), 1);
        QCOMPARE(answerRow(run), QString("       3 12"));
        QCOMPARE(run.cursorCol(), 6);
    }

    // One press of numeric-pad + or - moves exactly one question; the main
    // keyboard's + and - move too; no wrap at the ends.
    void questionSwitchKeys()
    {
        PaperRun run(MentalAddition);
        QVERIFY(run.w);
        run.keypad(Qt::Key_Minus);
        QCOMPARE(run.w->currentQuestion(), 1);
        run.keypad(Qt::Key_Plus);
        QCOMPARE(run.w->currentQuestion(), 2);
        run.type("+");
        QCOMPARE(run.w->currentQuestion(), 3);
        run.type("-");
        QCOMPARE(run.w->currentQuestion(), 2);
        for (int i = 0; i < 12; ++i)
            run.keypad(Qt::Key_Plus);
        QCOMPARE(run.w->currentQuestion(), 10);
        run.type("+");
        QCOMPARE(run.w->currentQuestion(), 10);
        for (int q = 1; q <= 10; ++q)
            QCOMPARE(run.cevap(q), QString());
    }

    // Enter on question 10 with a question unanswered elsewhere shows question 1.
    void enterMovesOnAndWraps()
    {
        PaperRun run(MentalAddition);
        QVERIFY(run.w);
        run.type("1");
        run.key(Qt::Key_Return);
        QCOMPARE(run.w->currentQuestion(), 2);
        for (int i = 0; i < 8; ++i)
            run.keypad(Qt::Key_Plus);
        QCOMPARE(run.w->currentQuestion(), 10);
        run.key(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(run.w->currentQuestion(), 1);
        QVERIFY(!run.w->stageEnded());
    }

    // Enter once every question is answered asks the FINISH question; No
    // leaves the question where it was, Yes ends the stage.
    void enterWhenAllAnsweredAsks()
    {
        PaperRun run(MentalAddition);
        QVERIFY(run.w);
        for (int q = 1; q <= 10; ++q) {
            run.type("9");
            if (q < 10)
                run.keypad(Qt::Key_Plus);
        }
        run.at(44.44);
        // The pointer rests on FINISH, which lights up, while Enter asks.
        SkinButton *finish = run.w->btnFinish();
        const QPoint rest = finish->rect().center();
        QTest::mouseMove(finish, rest);
        QMouseEvent move(QEvent::MouseMove, QPointF(rest), finish->mapToGlobal(QPointF(rest)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(finish, &move);
        QVERIFY(finish->hoverFlag());
        int asked = 0;
        bool litUnderTheBox = false;
        auto answerNo = [&](QMessageBox *box) {
            ++asked;
            ProgramFixture::answerBox(box, BoxAnswer::No);
        };
        ProgramFixture::whenBoxOpens([&](QMessageBox *box) {
            litUnderTheBox = finish->hoverFlag();
            answerNo(box);
        });
        run.key(Qt::Key_Return);
        ProgramFixture::settle();
        QCOMPARE(asked, 1);
        QCOMPARE(run.w->currentQuestion(), 10);
        QVERIFY(!run.w->stageEnded());
        QVERIFY(control<CellGrid>(run.w, "gSoru")->isEditing());
        // FINISH stayed lit under the box and still is: a click on it without
        // a move asks again.
        QVERIFY(litUnderTheBox);
        QVERIFY(finish->hoverFlag());
        ProgramFixture::whenBoxOpens(answerNo);
        QTest::mouseClick(finish, Qt::LeftButton, Qt::NoModifier, rest);
        ProgramFixture::settle();
        QCOMPARE(asked, 2);
        QVERIFY(!run.w->stageEnded());
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        run.key(Qt::Key_Return);
        QCOMPARE(run.usedTime(), QString("44.44"));
        QCOMPARE(run.openResults(), 1);
    }

    // A digit typed and erased leaves 11 blanks: answered (for Enter).
    void erasedAnswerCountsAsAnswered()
    {
        PaperRun run(MentalAddition, {"2", "1"});
        QVERIFY(run.w);
        run.type("4");
        run.key(Qt::Key_Left);
        QCOMPARE(run.cursorCol(), 1);
        run.key(Qt::Key_Backspace);
        QCOMPARE(run.cevap(1), QString(11, QLatin1Char(' ')));
        QCOMPARE(run.cursorCol(), 1);
        QVERIFY(!run.w->allQuestionsAnswered());
        for (int q = 2; q <= 10; ++q)
            run.question(q).setAttribute(attr::cevap, "1          ");
        QVERIFY(run.w->allQuestionsAnswered());
    }

    // Left and Right move one answer cell and never leave the answer row.
    void arrowsStayOnTheAnswerRow()
    {
        PaperRun run(MentalAddition);
        QVERIFY(run.w);
        run.key(Qt::Key_Right);
        QCOMPARE(run.cursorCol(), 11);
        run.key(Qt::Key_Left);
        QCOMPARE(run.cursorCol(), 10);
        run.key(Qt::Key_Up);
        run.key(Qt::Key_Down);
        QCOMPARE(control<CellGrid>(run.w, "gSoru")->row(), int(Row));
        QCOMPARE(run.cursorCol(), 10);
        for (int i = 0; i < 15; ++i)
            run.key(Qt::Key_Left);
        QCOMPARE(run.cursorCol(), 1);
        // A click on a number cell does not move the cursor.
        CellGrid *g = control<CellGrid>(run.w, "gSoru");
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(g->colPos(4) / 15 + 5, g->rowPos(3) / 15 + 5));
        QCOMPARE(run.cursorCol(), 1);
        QCOMPARE(g->row(), int(Row));
        QVERIFY(g->isEditing());
    }

    // The answer mirror repeats the answer; a click on a block selects it, a
    // click on the current block or a gap does nothing.
    void overviewMirrorAndClicks()
    {
        PaperRun run(MentalAddition);
        QVERIFY(run.w);
        run.type("321");
        CellGrid *o = control<CellGrid>(run.w, "gTumSorular");
        QCOMPARE(o->textMatrix(13, 2), QString("        123"));
        QCOMPARE(o->textMatrix(13, 3), QString("        123"));
        QCOMPARE(run.back(o, 13, 2), colors::mirrorRowActive);
        auto clickCell = [o](int r, int c) {
            QTest::mouseClick(o->viewport(), Qt::LeftButton, {},
                              QPoint(o->colPos(c) / 15 + 3, o->rowPos(r) / 15 + 3));
        };
        clickCell(5, 8); // block 2
        QCOMPARE(run.w->currentQuestion(), 2);
        QCOMPARE(run.back(o, 13, 2), colors::mirrorRow);
        QCOMPARE(run.back(o, 5, 8), palette::activeBlock);
        clickCell(15, 8); // the gap between the rows of blocks
        QCOMPARE(run.w->currentQuestion(), 2);
        clickCell(20, 23); // block 10
        QCOMPARE(run.w->currentQuestion(), 10);
        QCOMPARE(run.cevap(1), QString("        123"));
        QCOMPARE(run.cevap(2), QString());
    }

    // The keyboard stays in the answer grid: a click elsewhere hands it back.
    void keyboardStaysInTheAnswerGrid()
    {
        PaperRun run(MentalAddition);
        QVERIFY(run.w);
        QWidget *editor = control<CellGrid>(run.w, "gSoru")->editorWidget();
        QVERIFY(editor);
        QCOMPARE(QApplication::focusWidget(), editor);
        QTest::mouseClick(run.w, Qt::LeftButton, {}, QPoint(600, 740));
        QTest::mouseClick(control<CellGrid>(run.w, "gTumSorular")->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(QApplication::focusWidget(), editor);
    }

    // While nothing is typed the answer caret stops blinking (it stays
    // shown); the next digit sets it blinking again, and the program's blink
    // rate is back once the paper has ended.
    void answerCaretRestsWhileNothingIsTyped()
    {
        QStyleHints *hints = QGuiApplication::styleHints();
        const int rate = hints->cursorFlashTime();
        QVERIFY(rate > 0);
        CaretRest::setRestAfterMs(50);
        PaperRun run(MentalAddition);
        QVERIFY(run.w);
        QVERIFY(control<CellGrid>(run.w, "gSoru")->isEditing());
        QTRY_COMPARE(hints->cursorFlashTime(), 0);
        run.type("7");
        QCOMPARE(hints->cursorFlashTime(), rate);
        QTRY_COMPARE(hints->cursorFlashTime(), 0);
        run.finish(BoxAnswer::Yes);
        QCOMPARE(app().currentScreen, int(ResultsScreen));
        QVERIFY(!run.w);
        QCOMPARE(hints->cursorFlashTime(), rate);
        CaretRest::setRestAfterMs(10000);
    }

    // A time-up while the FINISH question is open ends the stage when the box
    // closes, also on No, with the bare limit stored.
    void timeUpWhileTheFinishQuestionIsOpen()
    {
        PaperRun run(MentalAddition);
        QVERIFY(run.w);
        run.type("5");
        run.at(597.0);
        bool heldOpen = false;
        ProgramFixture::whenBoxOpens([&](QMessageBox *box) {
            run.at(600.3);
            heldOpen = !run.w->stageEnded() && !run.w->clockRunning();
            box->done(QMessageBox::No);
        });
        ProgramFixture::clickButton(run.w->btnFinish());
        ProgramFixture::settle();
        QVERIFY(heldOpen);
        QCOMPARE(run.usedTime(), QString("600"));
        QCOMPARE(run.openResults(), 1);
        QCOMPARE(run.results()->result().usedTime, 600.0f);
    }

    void finishTimes_data()
    {
        QTest::addColumn<double>("at");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("412.37") << 412.37 << "." << "412.37" << "412.37";
        QTest::newRow("comma locale") << 412.37 << "," << "412,37" << "412,37";
        QTest::newRow("before the clock started") << -0.3 << "." << "0" << "0.00";
    }
    void finishTimes()
    {
        QFETCH(double, at);
        QFETCH(QString, separator);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        PaperRun run(MentalAddition);
        QVERIFY(run.w);
        setDecimalSeparator(separator);
        run.at(at);
        run.finish(BoxAnswer::Yes);
        QCOMPARE(run.usedTime(), stored);
        QVERIFY(run.results());
        QCOMPARE(control<CellGrid>(run.results(), "gScore")->textMatrix(1, 2), shown);
    }

};

QTEST_MAIN(TestMentalAddition)
#include "test_mental_addition.moc"
