// Screenshot scenes of the mental calculation papers: each competition window
// in the middle of a paper (Additions with one and two highlighted columns,
// Multiplications in both question formats with markers and options showing,
// Square Roots with radicand markers), each results window with right, wrong
// and partly typed answers, and the narrow 1024 x 768 layouts.

#include "TestSupport.h"

#include "categories/mental/model/AdditionModel.h"
#include "categories/mental/ui/MentalCompetitionWindow.h"
#include "categories/mental/ui/frmMentalMultiplication_Main.h"
#include "categories/mental/ui/frmMentalSquareRoot_Main.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"
#include "kit/MessageBoxes.h"

#include <functional>

namespace tav::screens {

using test::ProgramFixture;
using SceneDrive = std::function<void(ProgramFixture &)>;

namespace {

using namespace mental;

// Settings written before the settings screen shows them (START keeps them),
// a five-second concentration, then the competition window.
MentalCompetitionWindow *enterPaper(ProgramFixture &f, int category, const QStringList &settings)
{
    // Setting i + 1 receives settings[i]. For example, {"1", "2", "1"} writes settings 1 to 3, and
    // the settings screen then shows those values.
    QDomElement s = settingsElement(category);
    for (int i = 0; i < settings.size(); ++i)
        s.setAttribute(settingName(i + 1), settings[i]);
    // This is written after the loop, so it overrides any value the list gave the last setting.
    s.setAttribute(settingName(settingsCount(category)), QStringLiteral("5"));
    f.enterFirstStage(category);
    f.advance(0.6);
    // qobject_cast gives null if the stage is not a competition window.
    return qobject_cast<MentalCompetitionWindow *>(f.stage());
}

QString correct(int category, int q)
{
    // Reads attr::dogrucevap of question q. The helpers below type it, or a changed copy of it.
    return question(questionElement(category), q).attribute(attr::dogrucevap);
}

void key(MentalCompetitionWindow *w, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // The modifiers default to none. Answer steps pass KeypadModifier to send the keypad version
    // of a key.
    QTest::keyClick(w->questionGrid(), k, mods);
}

void typeText(MentalCompetitionWindow *w, const QString &digits)
{
    // Each character is sent as Key_0 plus its digit value, so callers pass only digits. The
    // square-root answers have their '.' removed first for this reason.
    for (QChar ch : digits)
        QTest::keyClick(w->questionGrid(), Qt::Key(Qt::Key_0 + ch.digitValue()));
}

// The digits of an 11-digit sum in the order the answer row takes them.
QString typingOrder(const QString &answer, bool rightToLeft, int columns)
{
    QString r;
    // The walk starts at the column the cursor takes on an empty answer and steps with
    // additionNextColumn. answer.at(c - 1) shows that columns count from 1, so every visited
    // column must be within the answer.
    int c = additionCursorColumn(QString(), columns, rightToLeft);
    for (int i = 0; i < AdditionAnswerCells; ++i) {
        r.append(answer.at(c - 1));
        c = additionNextColumn(c, columns, rightToLeft);
    }
    return r;
}

void finishPaper(ProgramFixture &f, MentalCompetitionWindow *w, double at)
{
    // The clock is set to the paper's start plus at, so the finish time does not depend on how
    // long typing took.
    f.clock.set(w->startTime() + at);
    ProgramFixture::answerNextBox(BoxAnswer::Yes);
    ProgramFixture::clickButton(w->btnFinish());
    ProgramFixture::settle();
}

// Additions: three right answers, a wrong one, a partly typed one; the
// current question with a few digits typed.
void additionsMidPaper(MentalCompetitionWindow *w, bool rtl, int columns, int typed)
{
    // A keypad plus follows each complete answer to move to the next question.
    for (int q = 1; q <= 3; ++q) {
        typeText(w, typingOrder(correct(MentalAddition, q), rtl, columns));
        key(w, Qt::Key_Plus, Qt::KeypadModifier);
    }
    QString wrong = correct(MentalAddition, 4);
    // The sixth character swaps: 7 becomes 3 and anything else becomes 7, so it always differs
    // from the right one.
    wrong[5] = wrong[5] == QLatin1Char('7') ? QLatin1Char('3') : QLatin1Char('7');
    typeText(w, typingOrder(wrong, rtl, columns));
    key(w, Qt::Key_Plus, Qt::KeypadModifier);
    // left(typed) keeps the first typed digits in typing order, not in reading order.
    typeText(w, typingOrder(correct(MentalAddition, 5), rtl, columns).left(typed));
}

// Builds the text from the last character back. An empty text gives an empty result.
QString reversed(const QString &t)
{
    QString r;
    for (auto it = t.crbegin(); it != t.crend(); ++it)
        r.append(*it);
    return r;
}

// Multiplications: two right products, one wrong, the fourth half typed,
// with digit markers set over the factors (and two options filled in the
// one-line format).
frmMentalMultiplication_Main *multiplicationsMidPaper(ProgramFixture &f, int format)
{
    // The second setting carries the format, 1 or 2. The other two are fixed at 1.
    auto *w = qobject_cast<frmMentalMultiplication_Main *>(
        enterPaper(f, MentalMultiplication, {"1", QString::number(format), "1"}));
    for (int q = 1; q <= 2; ++q) {
        // Products are typed last character first.
        typeText(w, reversed(correct(MentalMultiplication, q)));
        key(w, Qt::Key_Plus, Qt::KeypadModifier);
    }
    QString wrong = correct(MentalMultiplication, 3);
    // The fifth character swaps between 5 and 6, so it always changes.
    wrong[4] = wrong[4] == QLatin1Char('5') ? QLatin1Char('6') : QLatin1Char('5');
    typeText(w, reversed(wrong));
    key(w, Qt::Key_Plus, Qt::KeypadModifier);
    // Typing the first five characters of the reversed text enters the product's last five digits.
    typeText(w, reversed(correct(MentalMultiplication, 4)).left(5));
    // Three presses are made while the fourth question is current.
    for (int i = 0; i < 3; ++i)
        key(w, Qt::Key_Asterisk, Qt::KeypadModifier);
    // Only format 2 gets the two keypad slashes. The function comment places the options in the
    // one-line format, which is therefore format 2.
    if (format == 2) {
        key(w, Qt::Key_Slash, Qt::KeypadModifier);
        key(w, Qt::Key_Slash, Qt::KeypadModifier);
    }
    return w;
}

// Square roots: three complete answers (one a digit off), one with a gap,
// the current one half typed with three radicand markers set.
MentalCompetitionWindow *squareRootsMidPaper(ProgramFixture &f)
{
    auto *w = enterPaper(f, MentalSquareRoot, {"1"});
    // The answer is copied before remove, because remove changes the string in place and answer is
    // a const reference. For example, "12.34" becomes "1234".
    auto digitsOf = [](const QString &answer) { return QString(answer).remove(QLatin1Char('.')); };
    for (int q = 1; q <= 2; ++q) {
        typeText(w, digitsOf(correct(MentalSquareRoot, q)));
        key(w, Qt::Key_Plus, Qt::KeypadModifier);
    }
    QString off = digitsOf(correct(MentalSquareRoot, 3));
    // The eighth digit swaps between 1 and 2.
    off[7] = off[7] == QLatin1Char('1') ? QLatin1Char('2') : QLatin1Char('1');
    typeText(w, off);
    key(w, Qt::Key_Plus, Qt::KeypadModifier);
    const QString gap = digitsOf(correct(MentalSquareRoot, 4));
    // For gap "123456789", this types 12345, skips 6 with Right, then types 78, which leaves one
    // empty cell.
    typeText(w, gap.left(5));
    key(w, Qt::Key_Right);
    typeText(w, gap.mid(6, 2));
    key(w, Qt::Key_Plus, Qt::KeypadModifier);
    // The fifth question gets its first four digits and then the markers.
    typeText(w, digitsOf(correct(MentalSquareRoot, 5)).left(4));
    for (int i = 0; i < 3; ++i)
        key(w, Qt::Key_Asterisk, Qt::KeypadModifier);
    return w;
}

QList<QPair<QString, SceneDrive>> build()
{
    QList<QPair<QString, SceneDrive>> list;
    list << qMakePair(QStringLiteral("mental_add_mid"), SceneDrive([](ProgramFixture &f) {
                          // In these scenes, setting 1 "1" goes with rtl true and "2" with false,
                          // and setting 2 equals columns. typingOrder rebuilds the typing order
                          // from those two values.
                          auto *w = enterPaper(f, MentalAddition, {"1", "1", "1"});
                          additionsMidPaper(w, true, 1, 4);
                          f.advance(143.27);
                      }));
    list << qMakePair(QStringLiteral("mental_add_two_columns"), SceneDrive([](ProgramFixture &f) {
                          auto *w = enterPaper(f, MentalAddition, {"1", "2", "1"});
                          additionsMidPaper(w, true, 2, 5);
                          f.advance(211.5);
                      }));
    list << qMakePair(QStringLiteral("mental_add_results"), SceneDrive([](ProgramFixture &f) {
                          auto *w = enterPaper(f, MentalAddition, {"1", "1", "1"});
                          additionsMidPaper(w, true, 1, 6);
                          // The paper is finished 321.45 seconds after it started.
                          finishPaper(f, w, 321.45);
                      }));
    for (int format = 1; format <= 2; ++format) {
        // Each lambda captures its own format, so the two scenes differ only in the format they
        // pass.
        list << qMakePair(QStringLiteral("mental_mul_format%1").arg(format), SceneDrive([format](ProgramFixture &f) {
                              multiplicationsMidPaper(f, format);
                              f.advance(284.07);
                          }));
    }
    list << qMakePair(QStringLiteral("mental_mul_results"), SceneDrive([](ProgramFixture &f) {
                          // The window returned by multiplicationsMidPaper is passed straight to
                          // finishPaper.
                          finishPaper(f, multiplicationsMidPaper(f, 1), 412.37);
                      }));
    list << qMakePair(QStringLiteral("mental_sqrt_mid"), SceneDrive([](ProgramFixture &f) {
                          squareRootsMidPaper(f);
                          f.advance(377.3);
                      }));
    list << qMakePair(QStringLiteral("mental_sqrt_results"), SceneDrive([](ProgramFixture &f) {
                          finishPaper(f, squareRootsMidPaper(f), 517.82);
                      }));
    // The smallest screen the program runs on: 1024 x 768.
    const auto narrow = [](ProgramFixture &f) { f.main()->resize(1024, 768); ProgramFixture::settle(); };
    list << qMakePair(QStringLiteral("mental_narrow_add"), SceneDrive([narrow](ProgramFixture &f) {
                          // The resize comes before enterPaper, so the competition window opens at
                          // the narrow size.
                          narrow(f);
                          auto *w = enterPaper(f, MentalAddition, {"2", "2", "1"});
                          additionsMidPaper(w, false, 2, 3);
                          f.advance(99.99);
                      }));
    list << qMakePair(QStringLiteral("mental_narrow_add_results"), SceneDrive([narrow](ProgramFixture &f) {
                          narrow(f);
                          // These are the same settings, digits and finish time as
                          // mental_add_results, so the two shots differ only in size.
                          auto *w = enterPaper(f, MentalAddition, {"1", "1", "1"});
                          additionsMidPaper(w, true, 1, 6);
                          finishPaper(f, w, 321.45);
                      }));
    list << qMakePair(QStringLiteral("mental_narrow_mul2"), SceneDrive([narrow](ProgramFixture &f) {
                          narrow(f);
                          multiplicationsMidPaper(f, 2);
                          f.advance(61.5);
                      }));
    list << qMakePair(QStringLiteral("mental_narrow_mul_results"), SceneDrive([narrow](ProgramFixture &f) {
                          narrow(f);
                          finishPaper(f, multiplicationsMidPaper(f, 2), 412.37);
                      }));
    list << qMakePair(QStringLiteral("mental_narrow_sqrt"), SceneDrive([narrow](ProgramFixture &f) {
                          narrow(f);
                          squareRootsMidPaper(f);
                          f.advance(377.3);
                      }));
    list << qMakePair(QStringLiteral("mental_narrow_sqrt_results"), SceneDrive([narrow](ProgramFixture &f) {
                          narrow(f);
                          finishPaper(f, squareRootsMidPaper(f), 517.82);
                      }));
    return list;
}

} // namespace

// Scenes.cpp declares this function with the same signature.
QList<QPair<QString, SceneDrive>> mentalScenes()
{
    return build();
}

} // namespace tav::screens
