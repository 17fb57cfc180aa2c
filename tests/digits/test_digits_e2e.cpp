// Numbers Marathon and Binary Digits from start to finish on the real main
// window, with synthesized keys and clicks, a manual clock and a seeded random
// source: the start screen, the settings with overflowing groups, the
// countdown, memorization with paging, recall typed digit by digit with a few
// wrong digits (the last one left in the open editor), the results and back
// to the settings.

#include "DigitsTestSupport.h"

#include "categories/digits/model/DigitScoring.h"
#include "categories/digits/ui/DigitGrid.h"
#include "categories/digits/ui/frmBinary_Fin.h"
#include "categories/digits/ui/frmBinary_Mem.h"
#include "categories/digits/ui/frmBinary_Rec.h"
#include "categories/digits/ui/frmNumberMrth_Fin.h"
#include "categories/digits/ui/frmNumberMrth_Mem.h"
#include "categories/digits/ui/frmNumberMrth_Rec.h"

#include <map>
#include <set>

using namespace tav;
using namespace tav::test;
using namespace tav::digits;

namespace {

QStringList itemsOf(QComboBox *box)
{
    QStringList l;
    for (int i = 0; i < box->count(); ++i)
        l << box->itemText(i);
    return l;
}

// Picks a list item with the keyboard, as a user would: the list has the
// focus and the arrow keys move its choice.
void pick(QComboBox *box, int index)
{
    box->setFocus();
    while (box->currentIndex() < index)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index)
        QTest::keyClick(box, Qt::Key_Up);
}

// What was typed where: (digit row, digit column) -> the digit text.
using Typed = std::map<std::pair<int, int>, QString>;

// Types `count` digits from the cursor on, each the digit the cursor's cell
// should hold, except at the typing positions in `wrong`; records them.
void typeAlong(DigitRun &run, DigitRecallWindow *rec, int count, const std::set<int> &wrong, Typed &typed)
{
    CellGrid *g = control<CellGrid>(rec, "gCevap");
    const int base = run.spec().digitBase;
    for (int i = 0; i < count; ++i) {
        const int k = rec->geometry().digitRowOf(g->row());
        const int c = g->col() - 2;
        int d = run.soru(k, c).toInt();
        if (wrong.count(i))
            d = (d + 1) % base;
        typeDigit(g, d);
        typed[{k, c}] = QString::number(d);
    }
}

// The points of a row under the row rule (the last answered row is scored
// apart): all right, one error, more.
int rowRule(const DigitRun &run, const Typed &typed, int k)
{
    int errors = 0;
    for (int c = 1; c <= run.spec().digitsPerRow; ++c) {
        const auto it = typed.find({k, c});
        if (it == typed.end() || it->second != run.soru(k, c))
            ++errors;
    }
    return errors == 0 ? run.spec().fullRowPoints : errors == 1 ? run.spec().oneErrorPoints : 0;
}

} // namespace

class TestDigitsE2E : public QObject {
    Q_OBJECT
private slots:
    // Numbers Marathon: groups of 3 columns x 2 rows overflowing into the
    // next band, an early finish, recall finished with a digit in the editor.
    void numbersMarathon()
    {
        DigitRun run(NumbersMarathon, 2024);
        QVERIFY(run.f.main());
        MainWindow *m = run.f.main();

        // --- the settings screen of the category, its lists, our choices.
        run.f.clickCategory(NumbersMarathon);
        QCOMPARE(app().currentScreen, int(SettingsScreen));
        QCOMPARE(itemsOf(control<QComboBox>(m, "comSet01")), (QStringList{"1", "2", "3", "4", "5", "6"}));
        QCOMPARE(itemsOf(control<QComboBox>(m, "comSet07")), (QStringList{"1", "5", "10", "30", "60"}));
        QCOMPARE(control<QComboBox>(m, "comSet07")->currentText(), QStringLiteral("60"));
        QCOMPARE(control<QComboBox>(m, "comSet01")->currentText(), QStringLiteral("2"));
        QVERIFY(!control<QComboBox>(m, "comSet02")->isEnabled());
        pick(control<QComboBox>(m, "comSet01"), 2); // 3 columns: 40 does not divide, set02 offered
        QVERIFY(control<QComboBox>(m, "comSet02")->isEnabled());
        pick(control<QComboBox>(m, "comSet02"), 1); // overflows to the next rows
        pick(control<QComboBox>(m, "comSet03"), 1); // 2 rows: 25 does not divide, set04 offered
        QVERIFY(control<QComboBox>(m, "comSet04")->isEnabled());
        pick(control<QComboBox>(m, "comSet07"), 1); // 5 minutes
        pick(control<QComboBox>(m, "comSet08"), 0); // 5 seconds of concentration
        ProgramFixture::clickButton(control<SkinButton>(m, "btnControl02"));
        QCOMPARE(app().currentScreen, int(CountdownScreen));
        QCOMPARE(setting(NumbersMarathon, 1), QStringLiteral("3"));
        QCOMPARE(setting(NumbersMarathon, 2), QStringLiteral("2"));
        QCOMPARE(setting(NumbersMarathon, 3), QStringLiteral("2"));
        QCOMPARE(setting(NumbersMarathon, 7), QStringLiteral("5"));
        run.f.advance(4.0);
        QCOMPARE(app().currentScreen, int(CountdownScreen));
        run.f.advance(1.01);

        // --- memorization.
        QPointer<frmNumberMrth_Mem> mem = qobject_cast<frmNumberMrth_Mem *>(run.f.stage());
        QVERIFY(mem);
        QCOMPARE(app().currentScreen, int(MemorizationScreen));
        CellGrid *gs = control<CellGrid>(mem, "gSoru");
        QCOMPARE(gs->fixedRows(), 0);
        QCOMPARE(gs->rows(), 130);
        QCOMPARE(mem->groups().count(), 840);
        QCOMPARE(mem->groups().group(14)->alt->colEnd, 4);
        for (int k = 1; k <= 125; k += 31)
            for (int c = 1; c <= 40; c += 13)
                QCOMPARE(gs->textMatrix(mem->geometry().gridRowOf(k), c + 2), run.soru(k, c));
        run.at(10);
        // Through the first band by Right and Enter, into the continuation.
        for (int i = 0; i < 13; ++i)
            typeKey(gs, i % 2 ? Qt::Key_Return : Qt::Key_Right);
        QCOMPARE(mem->currentGroup(), 14);
        QCOMPARE(gs->cell(CellGrid::CellBackColor, 3, 4).value<QColor>(), colors::activeBack);
        for (int i = 0; i < 20; ++i)
            typeKey(gs, Qt::Key_Right);
        QCOMPARE(mem->currentGroup(), 34);
        // The next page by Page Down, then back to an earlier group by a click.
        typeKey(gs, Qt::Key_PageDown);
        QCOMPARE(gs->topRow(), 26);
        gs->setTopRow(0);
        clickCell(gs, 2, 9);
        QCOMPARE(mem->currentGroup(), gs->cell(CellGrid::CellData, 2, 9).toInt());
        QCOMPARE(gs->cell(CellGrid::CellBackColor, 1, 3).value<QColor>(), QColor(Qt::white));
        typeKey(gs, Qt::Key_Left);
        // FINISH with Yes at 83.467 s: the notice, then START RECALL STAGE.
        run.at(83.467);
        QVERIFY(clockShows(mem, "01:23"));
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        ProgramFixture::clickButton(mem->btnFinish());
        QCOMPARE(run.questions().attribute(attr::memTime), QStringLiteral("83.47"));
        QVERIFY(!control<CellGrid>(mem, "gAciklama")->isHidden());
        run.at(91);
        ProgramFixture::clickButton(mem->btnCevabaGec());
        ProgramFixture::settle();

        // --- recall.
        QPointer<frmNumberMrth_Rec> rec = qobject_cast<frmNumberMrth_Rec *>(run.f.stage());
        QVERIFY(rec);
        QCOMPARE(app().currentScreen, int(RecallScreen));
        QCOMPARE(run.f.main()->findChildren<DigitMemorizationWindow *>().size(), 0);
        CellGrid *g = control<CellGrid>(rec, "gCevap");
        QCOMPARE(rec->timeLimit(), 600);
        QCOMPARE(QPoint(g->row(), g->col()), QPoint(1, 3));
        Typed typed;
        // 170 digits in the cursor's order, two of them wrong; a letter on the way.
        typeAlong(run, rec, 90, {17}, typed);
        typeKey(g, Qt::Key_X, QStringLiteral("x"));
        typeAlong(run, rec, 80, {44}, typed);
        QVERIFY(typed.count({3, 1}) && typed.count({3, 2})); // the continuation of group 14
        // A digit taken back with Backspace, then typed again.
        typeKey(g, Qt::Key_Left);
        typeKey(g, Qt::Key_Backspace, QStringLiteral("\b"));
        const int bk = rec->geometry().digitRowOf(g->row()), bc = g->col() - 2;
        QCOMPARE(g->textMatrix(g->row(), g->col()), QString());
        typed.erase({bk, bc});
        typeDigit(g, run.soru(bk, bc).toInt());
        typed[{bk, bc}] = run.soru(bk, bc);
        // The last cell of the matrix: its digit stays in the open editor.
        g->showCell(129, 42);
        clickCell(g, 129, 42);
        QCOMPARE(rec->currentGroup(), 840);
        typeDigit(g, run.soru(125, 40).toInt());
        typed[{125, 40}] = run.soru(125, 40);
        QVERIFY(g->isEditing());
        // FINISH with Yes at 187.344 s.
        run.at(187.344);
        QVERIFY(clockShows(rec, "0:03:07"));
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        ProgramFixture::clickButton(rec->btnFinish());
        ProgramFixture::settle();
        QCOMPARE(run.questions().attribute(attr::recTime), QStringLiteral("187.34"));
        for (int k = 1; k <= 125; ++k)
            for (int c = 1; c <= 40; ++c) {
                const auto it = typed.find({k, c});
                QCOMPARE(run.cevap(k, c), it == typed.end() ? QString() : it->second);
            }

        // --- results: row points, the score, the colours.
        QPointer<frmNumberMrth_Fin> fin = qobject_cast<frmNumberMrth_Fin *>(run.f.stage());
        QVERIFY(fin);
        QCOMPARE(app().currentScreen, int(ResultsScreen));
        int total = 0;
        for (int k = 1; k <= 125; ++k) {
            // Row 125 is the last answered row: one digit typed at its end,
            // so its attempted part is the whole row, 39 blanks: 0.
            const int want = k == 125 ? 0 : rowRule(run, typed, k);
            QCOMPARE(item(run.questions(), items::Satir, k).attribute(attr::puan), QString::number(want));
            total += want;
        }
        QVERIFY(total >= 40);
        QCOMPARE(fin->totalPoints(), total);
        QCOMPARE(control<CellGrid>(fin, "gScore")->textMatrix(2, 0), QString::number(total));
        QCOMPARE(control<CellGrid>(fin, "gScore")->textMatrix(0, 2), QStringLiteral("83.47"));
        QCOMPARE(control<CellGrid>(fin, "gScore")->textMatrix(2, 2), QStringLiteral("187.34"));
        CellGrid *r = control<CellGrid>(fin, "gSonuclar");
        const DigitGridGeometry &geom = fin->geometry();
        int right = 0, wrongCells = 0, blank = 0;
        for (int k = 1; k <= 125; ++k)
            for (int c = 1; c <= 40; ++c) {
                const QColor back = r->cell(CellGrid::CellBackColor, geom.gridRowOf(k), c + 1).value<QColor>();
                const auto it = typed.find({k, c});
                if (it == typed.end()) {
                    QCOMPARE(back, colors::blankCell);
                    ++blank;
                } else if (it->second == run.soru(k, c)) {
                    QCOMPARE(back, colors::correctCell);
                    ++right;
                } else {
                    QCOMPARE(back, colors::wrongCell);
                    ++wrongCells;
                }
            }
        QCOMPARE(wrongCells, 2);
        QCOMPARE(right, int(typed.size()) - 2);
        QCOMPARE(blank, 5000 - int(typed.size()));
        QCOMPARE(r->textMatrix(geom.gridRowOf(125), 41), run.soru(125, 40) + "\r\n" + run.soru(125, 40));
        // Back to the settings of the category.
        ProgramFixture::clickButton(fin->btnFinish());
        ProgramFixture::settle();
        QCOMPARE(app().currentScreen, int(SettingsScreen));
        QCOMPARE(app().currentCategory, int(NumbersMarathon));
        QCOMPARE(run.f.stage(), nullptr);
    }

    // Binary Digits: groups of 4 columns x 1 row overflowing, the timer
    // hidden, memorization and recall both left to run out of time, the
    // recall's last digit still in the editor when the time is up.
    void binaryDigits()
    {
        DigitRun run(BinaryDigits, 77);
        QVERIFY(run.f.main());
        MainWindow *m = run.f.main();
        run.f.clickCategory(BinaryDigits);
        QCOMPARE(itemsOf(control<QComboBox>(m, "comSet01")).size(), 12);
        QCOMPARE(itemsOf(control<QComboBox>(m, "comSet07")), (QStringList{"1", "5", "10", "30"}));
        QCOMPARE(control<QComboBox>(m, "comSet07")->currentText(), QStringLiteral("30"));
        QCOMPARE(control<QComboBox>(m, "comSet01")->currentText(), QStringLiteral("3"));
        pick(control<QComboBox>(m, "comSet01"), 3); // 4 columns
        pick(control<QComboBox>(m, "comSet02"), 1); // overflowing
        pick(control<QComboBox>(m, "comSet06"), 1); // the timer hidden
        pick(control<QComboBox>(m, "comSet07"), 0); // 1 minute
        pick(control<QComboBox>(m, "comSet08"), 0);
        ProgramFixture::clickButton(control<SkinButton>(m, "btnControl02"));
        run.f.advance(5.01);

        // --- memorization: the clock stays blank, Enter pages, time-up.
        QPointer<frmBinary_Mem> mem = qobject_cast<frmBinary_Mem *>(run.f.stage());
        QVERIFY(mem);
        CellGrid *gs = control<CellGrid>(mem, "gSoru");
        QCOMPARE(mem->groups().count(), 1313);
        QCOMPARE(mem->groups().group(8)->main, (GroupRect{1, 1, 31, 32}));
        for (int k = 1; k <= 175; k += 29)
            for (int c = 1; c <= 30; c += 7) {
                const QString d = run.soru(k, c);
                QVERIFY(d == QLatin1String("0") || d == QLatin1String("1"));
            }
        run.at(20);
        QVERIFY(clockShows(mem, ""));
        for (int i = 0; i < 60; ++i)
            typeKey(gs, Qt::Key_Return);
        QCOMPARE(mem->currentGroup(), 61);
        const int row = mem->groups().group(61)->main.rowStart;
        clickCell(gs, row, 3);
        QCOMPARE(mem->currentGroup(), gs->cell(CellGrid::CellData, row, 3).toInt());
        run.at(59.9);
        QVERIFY(clockShows(mem, ""));
        run.at(60);
        ProgramFixture::settle();
        QCOMPARE(run.questions().attribute(attr::memTime), QStringLiteral("60"));

        // --- recall: two rows and a bit, wrong digits, a Binary "2" refused.
        QPointer<frmBinary_Rec> rec = qobject_cast<frmBinary_Rec *>(run.f.stage());
        QVERIFY(rec);
        CellGrid *g = control<CellGrid>(rec, "gCevap");
        QCOMPARE(rec->timeLimit(), 120);
        Typed typed;
        typeAlong(run, rec, 31, {}, typed);
        typeKey(g, Qt::Key_2, QStringLiteral("2"));
        typeAlong(run, rec, 33, {5, 20}, typed);
        // Group 8 is entered as row 1 columns 31-32, then row 2 columns 3-4.
        QVERIFY(typed.count({2, 1}) && typed.count({2, 2}));
        // The last cell of the matrix, typed and left in the editor.
        g->showCell(181, 32);
        clickCell(g, 181, 32);
        QCOMPARE(rec->currentGroup(), 1313);
        typeDigit(g, run.soru(175, 30).toInt());
        typed[{175, 30}] = run.soru(175, 30);
        QVERIFY(g->isEditing());
        run.at(100);
        QVERIFY(clockShows(rec, "0:01:40"));
        run.at(120);
        ProgramFixture::settle();
        QCOMPARE(run.questions().attribute(attr::recTime), QStringLiteral("120"));
        for (int k = 1; k <= 175; ++k)
            for (int c = 1; c <= 30; ++c) {
                const auto it = typed.find({k, c});
                QCOMPARE(run.cevap(k, c), it == typed.end() ? QString() : it->second);
            }

        // --- results.
        QPointer<frmBinary_Fin> fin = qobject_cast<frmBinary_Fin *>(run.f.stage());
        QVERIFY(fin);
        // Rows 1 and 2 with all digits: row 1 right (30), row 2 with its
        // two wrong digits (0); row 3 partly typed (0, not the last answered
        // row); row 175 last answered with one digit at its end: 0.
        QCOMPARE(rowRule(run, typed, 1), 30);
        QCOMPARE(item(run.questions(), items::Satir, 1).attribute(attr::puan), QStringLiteral("30"));
        QCOMPARE(item(run.questions(), items::Satir, 2).attribute(attr::puan), QString::number(rowRule(run, typed, 2)));
        QCOMPARE(item(run.questions(), items::Satir, 3).attribute(attr::puan), QStringLiteral("0"));
        QCOMPARE(item(run.questions(), items::Satir, 175).attribute(attr::puan), QStringLiteral("0"));
        const int total = 30 + rowRule(run, typed, 2);
        QCOMPARE(fin->totalPoints(), total);
        QCOMPARE(run.questions().attribute(attr::toplampuan), QString::number(total));
        QCOMPARE(run.questions().attribute(attr::toplamdogru),
                 QString::number(std::count_if(typed.begin(), typed.end(), [&](const auto &t) {
                     return t.second == run.soru(t.first.first, t.first.second);
                 })));
        QCOMPARE(control<CellGrid>(fin, "gScore")->textMatrix(0, 2), QStringLiteral("60.00"));
        QCOMPARE(control<CellGrid>(fin, "gScore")->textMatrix(2, 2), QStringLiteral("120.00"));
        CellGrid *r = control<CellGrid>(fin, "gSonuclar");
        QCOMPARE(r->textMatrix(1, 1), QStringLiteral("Page 1"));
        QCOMPARE(r->textMatrix(1, 32), QStringLiteral("Page 1"));
        QCOMPARE(r->cell(CellGrid::CellForeColor, 1, 1).value<QColor>(), bgr(0x800000));
        QCOMPARE(r->cell(CellGrid::CellBackColor, 2, 2).value<QColor>(), colors::correctCell);
        QCOMPARE(r->cell(CellGrid::CellBackColor, 183 - 1, 31).value<QColor>(), colors::correctCell);
        QCOMPARE(r->cell(CellGrid::CellBackColor, 183 - 1, 30).value<QColor>(), colors::blankCell);
        QVERIFY(r->rowHidden(0));
        QVERIFY(r->colHidden(0));
        ProgramFixture::clickButton(fin->btnFinish());
        ProgramFixture::settle();
        QCOMPARE(app().currentScreen, int(SettingsScreen));
        QCOMPARE(run.f.stage(), nullptr);
    }
};

QTEST_MAIN(TestDigitsE2E)
#include "test_digits_e2e.moc"
