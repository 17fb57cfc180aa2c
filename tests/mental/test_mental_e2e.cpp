// The three mental calculation papers from start to finish on the real main
// window, with synthesized keys and clicks, a manual clock and a seeded random
// source. Each paper is sat twice: a perfect paper finished early (the time
// bonus), then a paper with right, wrong, partly typed and empty answers that
// runs out of time. Checked: the stored answers, used_time, each question's
// verdict in the review, the square roots' digit counts and points, and the
// score shown.

#include "TestSupport.h"

#include "categories/mental/model/AdditionModel.h"
#include "categories/mental/model/MultiplicationModel.h"
#include "categories/mental/model/SquareRootModel.h"
#include "categories/mental/ui/MentalCompetitionWindow.h"
#include "categories/mental/ui/MentalPictures.h"
#include "categories/mental/ui/MentalResultsWindow.h"
#include "categories/mental/ui/frmMentalAddition_Fin.h"
#include "categories/mental/ui/frmMentalAddition_Main.h"
#include "categories/mental/ui/frmMentalMultiplication_Fin.h"
#include "categories/mental/ui/frmMentalMultiplication_Main.h"
#include "categories/mental/ui/frmMentalSquareRoot_Fin.h"
#include "categories/mental/ui/frmMentalSquareRoot_Main.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"
#include "kit/MessageBoxes.h"
#include "platform/NumberText.h"
#include "platform/ui/Pictures.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace tav;
using namespace tav::test;
using namespace tav::mental;

namespace {

// Reads one attribute of question q from the category's question document; an attribute that is
// not set comes back as an empty string, which is how the empty answers below are checked.
QString valueOf(int category, int q, const QString &name)
{
    return question(questionElement(category), q).attribute(name);
}

// Builds the text back to front, so that typing it into a right-to-left answer row puts each
// character of the correct answer in its own cell; for example "123" is typed as "321", and the 3
// lands in the rightmost cell first.
QString reversed(const QString &t)
{
    QString r;
    for (auto it = t.crbegin(); it != t.crend(); ++it)
        r.append(*it);
    return r;
}

// Both images are converted to one pixel format first, so that a picture read back from a grid
// cell and the reference picture compare by their pixels alone.
bool sameImage(const QImage &a, const QImage &b)
{
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// The keyboard as the competitor uses it: every key goes to the widget that
// has the focus, which must be the answer grid's editor.
struct Keyboard {
    // The competition window whose answer grid must own the keyboard focus for every key sent.
    MentalCompetitionWindow *w;
    // Sends each key to whatever widget has the focus, so a lost focus fails the test here instead
    // of being hidden by a key sent straight to the grid. A failed check returns before the key is
    // sent.
    void press(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // The message names the class and object name of the focused widget, or "nothing", to show
        // where the focus went.
        QWidget *target = QApplication::focusWidget();
        QVERIFY2(
            target == control<CellGrid>(w, "gSoru")->editorWidget(),
            qPrintable(QStringLiteral("the keyboard is in %1 %2, not in the answer grid")
                           .arg(target ? QString::fromLatin1(target->metaObject()->className()) : QString("nothing"),
                                target ? target->objectName() : QString())));
        QTest::keyClick(target, k, mods);
    }
    // The focus is checked again before every character, because a key can move the focus.
    // Characters are sent as Latin-1, so only plain digits and signs are meaningful here.
    void type(const QString &text)
    {
        for (QChar ch : text) {
            QWidget *target = QApplication::focusWidget();
            QVERIFY2(target == control<CellGrid>(w, "gSoru")->editorWidget(), "the keyboard is not in the answer grid");
            QTest::keyClick(target, ch.toLatin1());
        }
    }
    // One numeric-pad plus moves exactly one question forward, and it stays on question 10 at the
    // end.
    void next() { press(Qt::Key_Plus, Qt::KeypadModifier); }
};

// From the start screen through the settings (chosen on the settings screen),
// START and a five-second countdown, to the competition window.
template <class Window>
Window *startPaper(ProgramFixture &f, int category, const std::function<void(MainWindow *)> &choose)
{
    // The offscreen platform does not hand the activation back to the main
    // window when a question box closes, as a desktop does: do it here.
    f.main()->activateWindow();
    // Without an active main window the category click and START would not reach it, so the paper
    // is not started and the caller's check on the pointer fails.
    if (!QTest::qWaitForWindowActive(f.main()))
        return nullptr;
    // The category is clicked only when the program is not already on that category's settings
    // screen. After leaveResults the program is already there, so the second paper of each test
    // starts without a click.
    if (app().currentScreen != SettingsScreen || app().currentCategory != category)
        f.clickCategory(category);
    if (app().currentScreen != SettingsScreen)
        return nullptr;
    // The settings are chosen before START, so the new paper is drawn with them.
    choose(f.main());
    ProgramFixture::clickButton(control<SkinButton>(f.main(), "btnControl02")); // START
    if (app().currentScreen != CountdownScreen)
        return nullptr;
    // Four seconds into the five-second countdown the program must still be counting down; this
    // shows that the countdown does not end early.
    f.advance(4.0);
    if (app().currentScreen != CountdownScreen)
        return nullptr;
    // The extra 1.01 s takes the clock to 5.01 s, just past the countdown's end, so the
    // competition window opens; settle then lets it appear and take the focus.
    f.advance(1.01);
    ProgramFixture::settle();
    // Null when the stage window is of another type, which the caller's QVERIFY catches.
    return qobject_cast<Window *>(f.stage());
}

void setCombo(QComboBox *box, const QString &text)
{
    // When the text is not in the list, findText gives -1 and the combo box is left with no item
    // selected.
    box->setCurrentIndex(box->findText(text));
}

QString scoreShown(MentalResultsWindow *r)
{
    // Row 1, column 0 of the score grid holds the score; column 2 of the same row holds the time
    // shown.
    return control<CellGrid>(r, "gScore")->textMatrix(1, 0);
}

// The results window's FINISH: back to the settings screen.
void leaveResults(MentalResultsWindow *r)
{
    // The results window's FINISH must lead straight back to the settings screen, which is where
    // startPaper expects to begin the next paper.
    ProgramFixture::clickButton(r->btnFinish());
    QCOMPARE(app().currentScreen, int(SettingsScreen));
}

} // namespace

class TestMentalE2E : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test slot, so every paper starts with the point as the decimal
    // separator whatever an earlier test set.
    void init() { setDecimalSeparator(QStringLiteral(".")); }

    void additionsPaper()
    {
        // A fixed seed makes the drawn problems, and so the expected scores below, the same on
        // every run.
        ProgramFixture f(2024);
        f.start();
        // --- a perfect paper, one column from the right, finished early by Enter
        auto chooseDefaults = [](MainWindow *m) {
            control<QComboBox>(m, "comSet01")->setCurrentIndex(0); // right to left
            setCombo(control<QComboBox>(m, "comSet02"), "1");
            setCombo(control<QComboBox>(m, "comSet04"), "5");
        };
        // A guarded pointer, because the competition window can be deleted once its stage ends;
        // after that the pointer reads as null.
        QPointer<frmMentalAddition_Main> w = startPaper<frmMentalAddition_Main>(f, MentalAddition, chooseDefaults);
        QVERIFY(w);
        Keyboard kb{w};
        // Return moves on after each of the first nine answers. The tenth Return comes only after
        // the clock is set, so it asks the FINISH question.
        for (int q = 1; q <= 10; ++q) {
            QCOMPARE(w->currentQuestion(), q);
            kb.type(reversed(valueOf(MentalAddition, q, attr::dogrucevap)));
            if (q < 10)
                kb.press(Qt::Key_Return);
        }
        // The stage time is set before the final Enter, so this exact value is stored as
        // used_time.
        f.stageTimeIs(w, 123.45);
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        kb.press(Qt::Key_Return);
        // Either the window is already gone or it has ended its stage; both mean the paper is
        // over.
        QVERIFY(w.isNull() || w->stageEnded());
        QCOMPARE(questionElement(MentalAddition).attribute(attr::usedTime), QString("123.45"));
        QPointer<frmMentalAddition_Fin> fin = qobject_cast<frmMentalAddition_Fin *>(f.stage());
        QVERIFY(fin);
        QCOMPARE(scoreShown(fin), QString("48.603"));
        for (int q = 1; q <= 10; ++q) {
            QCOMPARE(valueOf(MentalAddition, q, attr::cevap), valueOf(MentalAddition, q, attr::dogrucevap));
            // The review shows five blocks per row, with 17 grid rows per row of blocks and 5
            // columns per block. For q = 7: r0 = 17 * 1 = 17 and c0 = 5 * 1 = 5, so its tick is
            // looked for at row 32, column 7.
            const int r0 = 17 * ((q - 1) / 5), c0 = 5 * ((q - 1) % 5);
            QVERIFY(sameImage(control<CellGrid>(fin, "gTumSorular")
                                  ->cell(CellGrid::CellPicture, r0 + 15, c0 + 2)
                                  .value<QPixmap>()
                                  .toImage(),
                              tickPicture()));
        }
        leaveResults(fin);

        // --- two columns from the right: right, wrong, partly typed, erased, empty; the time runs out
        auto chooseTwoColumns = [](MainWindow *m) { setCombo(control<QComboBox>(m, "comSet02"), "2"); };
        // Only the number of columns changes; the other choices carry over from the first paper on
        // the settings screen.
        w = startPaper<frmMentalAddition_Main>(f, MentalAddition, chooseTwoColumns);
        QVERIFY(w);
        // A new paper starts with every stored answer empty.
        for (int q = 1; q <= 10; ++q)
            QCOMPARE(valueOf(MentalAddition, q, attr::cevap), QString());
        kb = Keyboard{w};
        // Uses the model's own cursor functions to list the cells in typing order, then takes the
        // digit of the sum that belongs to each cell (cell c holds sum index c - 1). This needs
        // the stored sum to be 11 characters, one per cell.
        auto pairOrder = [](const QString &sum) {
            QString typed;
            // The first cell for an empty answer under two columns; after each digit
            // additionCursorColumn's partner gives the next cell in the same order as the window.
            int c = additionCursorColumn(QString(), 2, true);
            for (int i = 0; i < 11; ++i) {
                typed.append(sum.at(c - 1));
                c = additionNextColumn(c, 2, true);
            }
            return typed;
        };
        const QString right = valueOf(MentalAddition, 1, attr::dogrucevap);
        kb.type(pairOrder(right));
        kb.next();
        QString wrong = valueOf(MentalAddition, 2, attr::dogrucevap);
        // The first character of the sum becomes '9', or '8' if it already was '9', so the answer
        // is sure to differ from the correct one.
        wrong[0] = wrong[0] == QLatin1Char('9') ? QLatin1Char('8') : QLatin1Char('9');
        kb.type(pairOrder(wrong));
        kb.next();
        // Only the first five typed characters are sent, so the answer stays partly filled.
        const QString partial = pairOrder(valueOf(MentalAddition, 3, attr::dogrucevap)).left(5);
        kb.type(partial);
        kb.next();
        kb.type("4"); // into 10; the cursor goes on to 11
        // Left goes back to cell 10, and Backspace empties it, which leaves the row as eleven
        // blanks.
        kb.press(Qt::Key_Left);
        kb.press(Qt::Key_Backspace);
        QCOMPARE(valueOf(MentalAddition, 4, attr::cevap), QString(11, QLatin1Char(' ')));
        // A click on block 6 shows it; nothing typed there.
        CellGrid *o = control<CellGrid>(w, "gTumSorular");
        // A click inside block 6 of the answer overview makes question 6 the current question
        // without typing anything.
        QTest::mouseClick(o->viewport(), Qt::LeftButton, {}, QPoint(o->colPos(3) / 15 + 4, o->rowPos(20) / 15 + 4));
        QCOMPARE(w->currentQuestion(), 6);
        // Halfway through, the stage must still be running; at 600.02 s the time limit has passed.
        f.stageTimeIs(w, 300);
        QVERIFY(!w->stageEnded());
        f.stageTimeIs(w, 600.02);
        QVERIFY(w.isNull() || w->stageEnded());
        // The stored time is the bare limit, not the clock's 600.02.
        QCOMPARE(questionElement(MentalAddition).attribute(attr::usedTime), QString("600"));
        fin = qobject_cast<frmMentalAddition_Fin *>(f.stage());
        QVERIFY(fin);
        QCOMPARE(scoreShown(fin), QString("1"));
        QCOMPARE(control<CellGrid>(fin, "gScore")->textMatrix(1, 2), QString("600.00"));
        QCOMPARE(valueOf(MentalAddition, 1, attr::cevap), right);
        QCOMPARE(valueOf(MentalAddition, 2, attr::cevap), wrong);
        QCOMPARE(valueOf(MentalAddition, 3, attr::cevap).size(), 5);
        for (int q = 4; q <= 10; ++q)
            QCOMPARE(valueOf(MentalAddition, q, attr::cevap), QString());
        CellGrid *g = control<CellGrid>(fin, "gTumSorular");
        // In the review the answer text of block q is at row 15, column 5 * (q - 1) + 3. The right
        // answer of block 1 shows a blank, the wrong one in block 2 is in red, block 3 holds the
        // partial answer, and block 4 is empty.
        QCOMPARE(g->textMatrix(15, 3), QString(" "));
        QCOMPARE(g->textMatrix(15, 8), wrong);
        QCOMPARE(g->cell(CellGrid::CellForeColor, 15, 8).value<QColor>(), palette::red);
        QCOMPARE(g->textMatrix(15, 13), valueOf(MentalAddition, 3, attr::cevap));
        QCOMPARE(g->textMatrix(15, 18), QString());
        leaveResults(fin);
    }

    void multiplicationsPaper()
    {
        ProgramFixture f(77);
        f.start();
        // --- a perfect paper, factors one above the other, from the right; FINISH at 300.50 s
        auto chooseFormat1 = [](MainWindow *m) {
            control<QComboBox>(m, "comSet01")->setCurrentIndex(0);
            // This radio button gives question format 1, which the next check confirms.
            QTest::mouseClick(control<QRadioButton>(m, "optSet01"), Qt::LeftButton);
            setCombo(control<QComboBox>(m, "comSet03"), "5");
        };
        QPointer<frmMentalMultiplication_Main> w =
            startPaper<frmMentalMultiplication_Main>(f, MentalMultiplication, chooseFormat1);
        QVERIFY(w);
        QCOMPARE(w->questionFormat(), 1);
        Keyboard kb{w};
        for (int q = 1; q <= 10; ++q) {
            kb.press(Qt::Key_Asterisk, Qt::KeypadModifier); // a marker, which changes nothing stored
            kb.type(reversed(valueOf(MentalMultiplication, q, attr::dogrucevap)));
            // After the tenth answer the plus key does not wrap, which is why the current question
            // is still 10.
            kb.next();
        }
        QCOMPARE(w->currentQuestion(), 10);
        f.stageTimeIs(w, 300.50);
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        ProgramFixture::clickButton(w->btnFinish());
        // The time is stored without a trailing zero: 300.50 becomes "300.5".
        QCOMPARE(questionElement(MentalMultiplication).attribute(attr::usedTime), QString("300.5"));
        QPointer<frmMentalMultiplication_Fin> fin = qobject_cast<frmMentalMultiplication_Fin *>(f.stage());
        QVERIFY(fin);
        QCOMPARE(scoreShown(fin), QString("29.95"));
        for (int q = 1; q <= 10; ++q) {
            QCOMPARE(valueOf(MentalMultiplication, q, attr::cevap), valueOf(MentalMultiplication, q, attr::dogrucevap));
            // Multiplication blocks take 9 grid rows per row of blocks, so the tick of question q
            // is at row r0 + 7, column c0 + 2.
            const int r0 = 9 * ((q - 1) / 5), c0 = 5 * ((q - 1) % 5);
            QVERIFY(sameImage(control<CellGrid>(fin, "gTumSorular")
                                  ->cell(CellGrid::CellPicture, r0 + 7, c0 + 2)
                                  .value<QPixmap>()
                                  .toImage(),
                              tickPicture()));
        }
        leaveResults(fin);

        // --- factors on one line, from the left: right with a leading zero, wrong, partly typed, empty
        auto chooseFormat2 = [](MainWindow *m) {
            control<QComboBox>(m, "comSet01")->setCurrentIndex(1);
            QTest::mouseClick(control<QRadioButton>(m, "optSet02"), Qt::LeftButton);
        };
        w = startPaper<frmMentalMultiplication_Main>(f, MentalMultiplication, chooseFormat2);
        QVERIFY(w);
        QCOMPARE(w->questionFormat(), 2);
        kb = Keyboard{w};
        const QString p1 = valueOf(MentalMultiplication, 1, attr::dogrucevap);
        // The product is padded with leading zeros to 16 characters. It is still stored as the
        // plain product and marked right, as the checks after time-up show.
        kb.type(QString(16 - p1.size(), QLatin1Char('0')) + p1);
        kb.next();
        QString wrong = valueOf(MentalMultiplication, 2, attr::dogrucevap);
        // The fourth character is swapped between '1' and '2' to make a wrong product.
        wrong[3] = wrong[3] == QLatin1Char('1') ? QLatin1Char('2') : QLatin1Char('1');
        kb.type(wrong);
        kb.next();
        kb.type(valueOf(MentalMultiplication, 3, attr::dogrucevap).left(6));
        // Two numeric-pad minus presses go from question 3 back to question 1.
        kb.press(Qt::Key_Minus, Qt::KeypadModifier);
        kb.press(Qt::Key_Minus, Qt::KeypadModifier);
        QCOMPARE(w->currentQuestion(), 1);
        // Exactly 900 s is already enough to end the stage.
        f.stageTimeIs(w, 900.0);
        QVERIFY(w.isNull() || w->stageEnded());
        QCOMPARE(questionElement(MentalMultiplication).attribute(attr::usedTime), QString("900"));
        fin = qobject_cast<frmMentalMultiplication_Fin *>(f.stage());
        QVERIFY(fin);
        QCOMPARE(scoreShown(fin), QString("1"));
        QCOMPARE(valueOf(MentalMultiplication, 1, attr::cevap), p1);
        QCOMPARE(valueOf(MentalMultiplication, 2, attr::cevap), wrong);
        QCOMPARE(valueOf(MentalMultiplication, 3, attr::cevap), valueOf(MentalMultiplication, 3, attr::dogrucevap).left(6));
        for (int q = 4; q <= 10; ++q)
            QCOMPARE(valueOf(MentalMultiplication, q, attr::cevap), QString());
        CellGrid *g = control<CellGrid>(fin, "gTumSorular");
        QVERIFY(sameImage(g->cell(CellGrid::CellPicture, 7, 2).value<QPixmap>().toImage(), tickPicture()));
        QCOMPARE(g->textMatrix(7, 8), wrong);
        QCOMPARE(g->textMatrix(7, 13), valueOf(MentalMultiplication, 3, attr::cevap));
        // Row 7, column 5 * (q - 1) + 3 holds each block's answer text; the empty fourth answer
        // shows a single blank here.
        QCOMPARE(g->textMatrix(7, 18), QString(" "));
        leaveResults(fin);
    }

    void squareRootsPaper()
    {
        ProgramFixture f(31337);
        f.start();
        // --- a perfect paper, FINISH at 450 s
        auto chooseTimer = [](MainWindow *m) {
            control<QComboBox>(m, "comSet01")->setCurrentIndex(0);
            setCombo(control<QComboBox>(m, "comSet02"), "5");
        };
        QPointer<frmMentalSquareRoot_Main> w = startPaper<frmMentalSquareRoot_Main>(f, MentalSquareRoot, chooseTimer);
        QVERIFY(w);
        Keyboard kb{w};
        for (int q = 1; q <= 10; ++q) {
            // A new square-root paper stores UnansweredRoot rather than an empty string.
            QCOMPARE(valueOf(MentalSquareRoot, q, attr::cevap), UnansweredRoot);
            // The decimal point is not typed, yet the stored answer matches the correct one with
            // its point, as the checks after FINISH show.
            kb.type(QString(valueOf(MentalSquareRoot, q, attr::dogrucevap)).remove(QLatin1Char('.')));
            kb.press(Qt::Key_Return);
        }
        // Enter on the tenth answer asked the question; it answered No by itself.
        QVERIFY(!w->stageEnded());
        f.stageTimeIs(w, 450);
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        ProgramFixture::clickButton(w->btnFinish());
        QCOMPARE(questionElement(MentalSquareRoot).attribute(attr::usedTime), QString("450"));
        QPointer<frmMentalSquareRoot_Fin> fin = qobject_cast<frmMentalSquareRoot_Fin *>(f.stage());
        QVERIFY(fin);
        QCOMPARE(scoreShown(fin), QString("720"));
        for (int q = 1; q <= 10; ++q) {
            QCOMPARE(valueOf(MentalSquareRoot, q, attr::cevap), valueOf(MentalSquareRoot, q, attr::dogrucevap));
            QCOMPARE(valueOf(MentalSquareRoot, q, attr::hanesayisi), QString("8"));
            QCOMPARE(valueOf(MentalSquareRoot, q, attr::puan), QString("36"));
        }
        leaveResults(fin);

        // --- a digit off, truncated, a gap, digits deleted, empty; the time runs out
        w = startPaper<frmMentalSquareRoot_Main>(f, MentalSquareRoot, [](MainWindow *) {});
        QVERIFY(w);
        kb = Keyboard{w};
        auto digits = [](int q) { return QString(valueOf(MentalSquareRoot, q, attr::dogrucevap)).remove(QLatin1Char('.')); };
        QString off = digits(1);
        // The eighth digit is swapped between '0' and '5', so only the digits before it match.
        off[7] = off[7] == QLatin1Char('0') ? QLatin1Char('5') : QLatin1Char('0');
        kb.type(off);
        kb.next();
        // Five digits fill the stored answer up to and past its point. The cells not typed are
        // stored as underscores, as the check on question 2 below shows.
        kb.type(digits(2).left(5));
        kb.next();
        kb.type(digits(3).left(4));
        // Right skips one cell, so digit index 4 is never typed and the answer has a gap.
        kb.press(Qt::Key_Right);
        kb.type(digits(3).mid(5, 3));
        kb.next();
        kb.type("12");
        kb.press(Qt::Key_Backspace);  // empty 11: back to 10
        kb.press(Qt::Key_Backspace);  // 10's digit deleted
        kb.press(Qt::Key_Left);
        kb.press(Qt::Key_Backspace);
        // Erasing every digit returns the answer to the unanswered marker, not to an empty string.
        QCOMPARE(valueOf(MentalSquareRoot, 4, attr::cevap), UnansweredRoot);
        f.stageTimeIs(w, 900.5);
        QVERIFY(w.isNull() || w->stageEnded());
        QCOMPARE(questionElement(MentalSquareRoot).attribute(attr::usedTime), QString("900"));
        fin = qobject_cast<frmMentalSquareRoot_Fin *>(f.stage());
        QVERIFY(fin);
        int total = 0;
        for (int q = 1; q <= 10; ++q) {
            // The digit count and points are recomputed with the model's own function from the
            // question and the stored answer, so the stored verdict must agree with the model.
            const DigitCredit c = creditSquareRoot(valueOf(MentalSquareRoot, q, attr::soru).toInt(),
                                                   valueOf(MentalSquareRoot, q, attr::cevap));
            QCOMPARE(valueOf(MentalSquareRoot, q, attr::hanesayisi), QString::number(c.digits));
            QCOMPARE(valueOf(MentalSquareRoot, q, attr::puan), QString::number(c.points));
            total += c.points;
        }
        QCOMPARE(valueOf(MentalSquareRoot, 1, attr::cevap).size(), 9);
        // The wrong eighth digit still leaves at least six credited digits.
        QVERIFY(valueOf(MentalSquareRoot, 1, attr::hanesayisi).toInt() >= 6);
        QCOMPARE(valueOf(MentalSquareRoot, 2, attr::cevap), valueOf(MentalSquareRoot, 2, attr::dogrucevap).left(6) + "___");
        // The gap in column 14: only the four digits before it count.
        QCOMPARE(valueOf(MentalSquareRoot, 3, attr::cevap).at(5), QLatin1Char('_'));
        QVERIFY(valueOf(MentalSquareRoot, 3, attr::hanesayisi).toInt() <= 4);
        for (int q = 4; q <= 10; ++q)
            QCOMPARE(valueOf(MentalSquareRoot, q, attr::puan), QString("0"));
        // The score shown must be the sum of the points of all ten questions.
        QCOMPARE(scoreShown(fin), QString::number(total));
        // Question 1's points are shown at row 4, column 10 of the review grid.
        QCOMPARE(control<CellGrid>(fin, "gTumSorular")->textMatrix(4, 10), valueOf(MentalSquareRoot, 1, attr::puan));
        QCOMPARE(control<CellGrid>(fin, "gTumSorular")->textMatrix(16, 6), UnansweredRoot);
        leaveResults(fin);
    }
};

// Creates the application object and runs every private slot, with init before each.
QTEST_MAIN(TestMentalE2E)
#include "test_mental_e2e.moc"
