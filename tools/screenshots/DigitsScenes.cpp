// Screenshot scenes of the Numbers Marathon and Binary Digits stages:
// memorization at the start, mid-way with visited groups and after an early
// finish (the notice), recall partly typed (and with a continuation group
// marked), and the results with right, wrong and blank cells; at the standard
// size and on the narrow 1024 x 768 screen.

#include "TestSupport.h"

#include "categories/digits/ui/DigitMemorizationWindow.h"
#include "categories/digits/ui/DigitRecallWindow.h"
#include "categories/digits/ui/DigitResultsWindow.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"
#include "kit/MessageBoxes.h"
#include "platform/NumberText.h"

#include <QComboBox>

#include <functional>

namespace tav::screens {

using test::ProgramFixture;
using SceneDrive = std::function<void(ProgramFixture &)>;

namespace {

using namespace digits;

// The group settings of a scene: set01, set02, set03, set04, set05 and the timer.
struct Groups {
    // cols is the only field without a default, so Groups{2} sets cols alone and leaves every
    // other list at its first entry. Each value is one-based: enterMemorization writes value − 1
    // as the combo index.
    int cols;
    int set02 = 1;
    int rows = 1;
    int set04 = 1;
    int set05 = 1;
    // true selects index 0 of settings list 6 and false selects index 1.
    bool timer = true;
};

// Settings screen -> START -> countdown -> memorization.
DigitMemorizationWindow *enterMemorization(ProgramFixture &f, int category, const Groups &g)
{
    // Every list is set by index after the category is opened, so each Groups value must be at
    // least 1 and within its list. For example, Groups{2} selects index 1 in list 1 and index 0 in
    // lists 2 to 5.
    f.clickCategory(category);
    MainWindow *m = f.main();
    m->settingsList(1)->setCurrentIndex(g.cols - 1);
    m->settingsList(2)->setCurrentIndex(g.set02 - 1);
    m->settingsList(3)->setCurrentIndex(g.rows - 1);
    m->settingsList(4)->setCurrentIndex(g.set04 - 1);
    m->settingsList(5)->setCurrentIndex(g.set05 - 1);
    m->settingsList(6)->setCurrentIndex(g.timer ? 0 : 1);
    // This list is fixed for every scene. The 300-second advance in enterRecall matches it.
    m->settingsList(7)->setCurrentIndex(1); // five minutes
    // The entry is found by its text rather than its position. findText gives -1 if no entry reads
    // 5.
    m->settingsList(8)->setCurrentIndex(m->settingsList(8)->findText(QStringLiteral("5")));
    ProgramFixture::clickButton(m->commandButton(2)); // START
    // The wait is just over five seconds, so the countdown begun by START has passed. qobject_cast
    // gives null if the stage is not a memorization window.
    f.advance(5.01);
    return qobject_cast<DigitMemorizationWindow *>(f.stage());
}

// Memorization runs out of time; the recall window opens.
DigitRecallWindow *enterRecall(ProgramFixture &f, int category, const Groups &g)
{
    // The wait is split: one second, then the full five minutes, then pending events are
    // processed, then one more second before the stage is read.
    enterMemorization(f, category, g);
    f.advance(1);
    f.advance(300);
    ProgramFixture::settle();
    f.advance(1);
    return qobject_cast<DigitRecallWindow *>(f.stage());
}

// Reads attr::soru of item c inside row item k of the category's question element. typeDigits
// treats this as the expected digit of a cell.
QString soru(int category, int k, int c)
{
    return item(item(questionElement(category), items::Satir, k), items::Soru, c)
        .attribute(attr::soru);
}

// Types `count` digits from the cursor on: right ones, with a wrong digit now and then.
void typeDigits(DigitRecallWindow *rec, int category, int count, int wrongEvery)
{
    // Row and column are read from the grid on every pass, so each digit follows the cursor to
    // wherever the previous key left it.
    CellGrid *g = rec->answerGrid();
    const int base = digitSpec(category).digitBase;
    for (int i = 0; i < count; ++i) {
        const int k = rec->geometry().digitRowOf(g->row());
        // Grid column 3 reads question item 1, because the answer cells start two columns in.
        const int c = g->col() - 2;
        // If the attribute is empty or not a number, toInt gives 0.
        int d = soru(category, k, c).toInt();
        // With wrongEvery 23, the digits at i = 22, 45, 68 and so on are changed. With wrongEvery
        // 1 every digit is changed, and with 0 none is. Adding 1 modulo the base always gives a
        // different digit: in base 2, 0 and 1 swap; in base 10, 9 becomes 0.
        if (wrongEvery > 0 && i % wrongEvery == wrongEvery - 1)
            d = (d + 1) % base;
        // '0' + d is the key of digit d for any d below 10.
        QTest::keyClick(g, char('0' + d));
    }
}

// Each of the two categories gets six scenes, named with a numbers_ or binary_ prefix, and three
// narrow scenes follow. Every lambda captures its category and Groups by value, so it still holds
// them when it runs later.
QList<QPair<QString, SceneDrive>> build()
{
    QList<QPair<QString, SceneDrive>> list;
    for (int cat : {int(NumbersMarathon), int(BinaryDigits)}) {
        const QString n = cat == NumbersMarathon ? QStringLiteral("numbers") : QStringLiteral("binary");
        // Only cols is set: 2 for Numbers Marathon and 3 for Binary Digits.
        const Groups defaults{cat == NumbersMarathon ? 2 : 3};
        // Both sets set the rows field to 2. overflowing also sets set02 and set04 to 2.
        const Groups big{cat == NumbersMarathon ? 3 : 4, 1, 2, 1, 1};
        const Groups overflowing{cat == NumbersMarathon ? 3 : 4, 2, 2, 2, 1};
        list << qMakePair(n + QStringLiteral("_mem_start"), SceneDrive([cat, defaults](ProgramFixture &f) {
                              enterMemorization(f, cat, defaults);
                              f.advance(0.2);
                          }));
        list << qMakePair(n + QStringLiteral("_mem_midway"), SceneDrive([cat, big](ProgramFixture &f) {
                              DigitMemorizationWindow *mem = enterMemorization(f, cat, big);
                              f.advance(1);
                              // After 47 steps forward and 3 back, the window stands 44 groups in,
                              // with three groups ahead of it already visited.
                              for (int i = 0; i < 47; ++i)
                                  mem->nextGroup();
                              for (int i = 0; i < 3; ++i)
                                  mem->previousGroup();
                              // The advance fixes how much time has passed when the shot is taken.
                              f.advance(83.2);
                          }));
        list << qMakePair(n + QStringLiteral("_mem_notice"), SceneDrive([cat, defaults](ProgramFixture &f) {
                              DigitMemorizationWindow *mem = enterMemorization(f, cat, defaults);
                              f.advance(87.456);
                              // The Yes answer is set up before the click, because the box that
                              // asks to finish opens during clickButton.
                              ProgramFixture::answerNextBox(BoxAnswer::Yes);
                              ProgramFixture::clickButton(mem->btnFinish());
                              f.advance(3);
                          }));
        list << qMakePair(n + QStringLiteral("_rec_partly"), SceneDrive([cat, big](ProgramFixture &f) {
                              DigitRecallWindow *rec = enterRecall(f, cat, big);
                              // 150 digits with every 23rd wrong gives 6 wrong digits, at i = 22,
                              // 45, 68, 91, 114 and 137.
                              typeDigits(rec, cat, 150, 23);
                              f.advance(65.4);
                          }));
        list << qMakePair(n + QStringLiteral("_rec_continuation"), SceneDrive([cat, overflowing](ProgramFixture &f) {
                              DigitRecallWindow *rec = enterRecall(f, cat, overflowing);
                              // On to the first group that continues in the next band.
                              const GroupLayout &l = rec->groups();
                              // The search starts at group 1 and stops at the first group with alt
                              // set. If no group has alt set, n ends at count.
                              int n = 1;
                              while (n < l.count() && !l.group(n)->alt)
                                  ++n;
                              // With n = 4 and 6 cells per group, this types 19 digits: 18 that
                              // fill three groups' cells, and one in the marked group.
                              typeDigits(rec, cat, (n - 1) * l.cellsPerGroup + 1, 0);
                              f.advance(21.7);
                          }));
        list << qMakePair(n + QStringLiteral("_results"), SceneDrive([cat, defaults](ProgramFixture &f) {
                              DigitRecallWindow *rec = enterRecall(f, cat, defaults);
                              const int perRow = digitSpec(cat).digitsPerRow;
                              // Taking perRow as 40 for example: 127 right digits, then one wrong
                              // digit (wrongEvery 1 changes it), a skipped cell, 31 digits with i
                              // = 12 and 25 wrong, then 11 right. If perRow were 9 or less, the
                              // third call would type nothing.
                              typeDigits(rec, cat, perRow * 3 + 7, 0);
                              // A blank and two wrong digits further on.
                              typeDigits(rec, cat, 1, 1);
                              // The Right key moves on without typing, which leaves the blank
                              // cell.
                              QTest::keyClick(rec->answerGrid(), Qt::Key_Right);
                              typeDigits(rec, cat, perRow - 9, 13);
                              typeDigits(rec, cat, 11, 0);
                              f.advance(70.2);
                              ProgramFixture::answerNextBox(BoxAnswer::Yes);
                              ProgramFixture::clickButton(rec->btnFinish());
                              // Pending events are processed so the results window is on screen
                              // before the shot.
                              ProgramFixture::settle();
                          }));
    }
    // The smallest screen the program runs on: 1024 x 768.
    const auto narrow = [](ProgramFixture &f) {
        // The resize comes first, so every later window opens at the narrow size.
        f.main()->resize(1024, 768);
        ProgramFixture::settle();
    };
    list << qMakePair(QStringLiteral("numbers_narrow_mem"), SceneDrive([narrow](ProgramFixture &f) {
                          narrow(f);
                          // The lists chosen are cols 2, set02 1, rows 3 and set04 2.
                          DigitMemorizationWindow *mem = enterMemorization(f, NumbersMarathon, Groups{2, 1, 3, 2});
                          f.advance(1);
                          for (int i = 0; i < 30; ++i)
                              mem->nextGroup();
                          f.advance(30);
                      }));
    list << qMakePair(QStringLiteral("binary_narrow_rec"), SceneDrive([narrow](ProgramFixture &f) {
                          narrow(f);
                          // 70 digits with every 9th wrong gives 7 wrong, at i = 8, 17, 26, 35,
                          // 44, 53 and 62.
                          typeDigits(enterRecall(f, BinaryDigits, Groups{3, 1, 2}), BinaryDigits, 70, 9);
                          f.advance(41.3);
                      }));
    list << qMakePair(QStringLiteral("numbers_narrow_results"), SceneDrive([narrow](ProgramFixture &f) {
                          narrow(f);
                          DigitRecallWindow *rec = enterRecall(f, NumbersMarathon, Groups{4, 1, 2});
                          // 100 digits with every 17th wrong gives 5 wrong, at i = 16, 33, 50, 67
                          // and 84.
                          typeDigits(rec, NumbersMarathon, 100, 17);
                          f.advance(20);
                          ProgramFixture::answerNextBox(BoxAnswer::Yes);
                          ProgramFixture::clickButton(rec->btnFinish());
                          ProgramFixture::settle();
                      }));
    return list;
}

} // namespace

// Scenes.cpp declares this function with the same signature.
QList<QPair<QString, SceneDrive>> digitsScenes()
{
    return build();
}

} // namespace tav::screens
