// The Mental Calendar Dates results window on the real main window: the score
// panel, the review of the 75 dates (tick, "-" or the weekday given), the
// layout in both window sizes.

#include "TestSupport.h"

#include "categories/calendar/model/CalendarModel.h"
#include "categories/calendar/ui/CalendarColors.h"
#include "categories/calendar/ui/frmCalendarDates_Fin.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"
#include "platform/NumberText.h"
#include "platform/ui/Pictures.h"

#include <QScrollBar>

using namespace tav;
using namespace tav::test;
using namespace tav::calendar;

namespace {

// A run written into the documents: question n is 01-01-(1700 + n) in the
// chosen format, right answers unless listed in `answers` (n -> cevap).
struct FinRun {
    ProgramFixture f;
    QPointer<frmCalendarDates_Fin> fin;

    // Builds the results window without running a competition. It starts the program at the given
    // screen size and sets the decimal separator. It opens the category, then writes the day-name
    // set and all 75 items straight into the documents. Setting currentScreen between the two
    // screen-object calls makes the program build the results screen from those documents. fin
    // stays null if the stage is not a frmCalendarDates_Fin, so every test checks it first.
    FinRun(const QHash<int, QString> &answers, const QString &usedTime, int abbrevSet = 1,
           QSize screen = QSize(1280, 800), const QString &separator = QStringLiteral("."))
    {
        f.start(screen);
        setDecimalSeparator(separator);
        f.clickCategory(CalendarDates);
        // set01 picks the day-name set the review uses: 1 gives the names checked by
        // reviewShowsTickDashOrGivenDay, and 2 gives the two-letter names checked by
        // twoLetterDays.
        settingsElement(CalendarDates).setAttribute("set01", QString::number(abbrevSet));
        QDomElement q = questionElement(CalendarDates);
        for (int n = 1; n <= QuestionCount; ++n) {
            QDomElement e = item(q, items::Soru, n);
            e.setAttribute(attr::soru, QStringLiteral("01-01-%1").arg(1700 + n));
            const QString right = QString::number(weekdayOf(1, 1, 1700 + n));
            e.setAttribute(attr::dogrucevap, right);
            // A question absent from answers gets its right answer. An empty string in answers
            // stays empty and counts as unanswered.
            e.setAttribute(attr::cevap, answers.value(n, right));
        }
        q.setAttribute(attr::usedTime, usedTime);
        f.main()->ekranObjeleriGizle();
        app().currentScreen = ResultsScreen;
        f.main()->ekranObjeleriAyarla();
        // Lets pending events run so the new stage exists before it is read below.
        ProgramFixture::settle();
        fin = qobject_cast<frmCalendarDates_Fin *>(f.stage());
    }
    // Puts the separator back to "." so the comma row does not leak into later tests in the same
    // process.
    ~FinRun() { setDecimalSeparator(QStringLiteral(".")); }

    // Raw cell text. Column 0 is the question number, 1 the date, 2 the right day and 3 the
    // answer, all offset from the block's first column.
    QString text(int n, int column) const
    {
        return control<CellGrid>(fin, "gSonuclar")
            ->textMatrix(frmCalendarDates_Fin::reviewRowOf(n), frmCalendarDates_Fin::reviewColOf(n) + column);
    }
    // Displayed text rather than the stored value; the day names are compared through this.
    QString shown(int n, int column) const
    {
        return control<CellGrid>(fin, "gSonuclar")
            ->cell(CellGrid::CellTextDisplay, frmCalendarDates_Fin::reviewRowOf(n),
                   frmCalendarDates_Fin::reviewColOf(n) + column)
            .toString();
    }
    // The tick is a picture in the answer column; a null pixmap means no tick was drawn.
    bool ticked(int n) const
    {
        const QVariant v = control<CellGrid>(fin, "gSonuclar")
                               ->cell(CellGrid::CellPicture, frmCalendarDates_Fin::reviewRowOf(n),
                                      frmCalendarDates_Fin::reviewColOf(n) + 3);
        return !v.value<QPixmap>().isNull();
    }
    QString panel(int r, int c) const { return control<CellGrid>(fin, "gScore")->textMatrix(r, c); }
};

// Answers that make the listed questions misses: "" (none) or a wrong weekday.
QHash<int, QString> misses(const QList<int> &wrong, const QList<int> &empty = {})
{
    // Adding 4 modulo 7 always gives a weekday other than the right one. Empty answers are
    // inserted after the wrong ones, so a question in both lists ends up empty.
    QHash<int, QString> a;
    for (int n : wrong)
        a.insert(n, QString::number((weekdayOf(1, 1, 1700 + n) + 4) % 7));
    for (int n : empty)
        a.insert(n, QString());
    return a;
}

} // namespace

class TestCalendarFin : public QObject {
    Q_OBJECT
private slots:
    void scorePanel_data();
    void scorePanel();
    void reviewShowsTickDashOrGivenDay();
    void reviewTitlesAndBlocks();
    void twoLetterDays();
    void layout_data();
    void layout();
};

void TestCalendarFin::scorePanel_data()
{
    QTest::addColumn<QList<int>>("wrong");
    QTest::addColumn<QList<int>>("empty");
    QTest::addColumn<QString>("usedTime");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("timeText");
    QTest::addColumn<QString>("correct");
    QList<int> all;
    for (int n = 1; n <= QuestionCount; ++n)
        all << n;
    // With misses at 10 and 20, 73 of the 75 are right. The score is 18, the 9 right before 10
    // plus the 9 from 11 to 19, all ahead of the second miss at 20.
    QTest::newRow("misses at 10 and 20") << QList<int>{10} << QList<int>{20} << "43.27" << "." << "18" << "43.27" << "73";
    QTest::newRow("nothing answered, time up") << QList<int>{} << all << "60" << "." << "0" << "60.00" << "0";
    // The stored "37,5" comes back with two decimals and the comma kept, as "37,50".
    QTest::newRow("all right, comma") << QList<int>{} << QList<int>{} << "37,5" << "," << "75" << "37,50" << "75";
    // With misses at 1 and 2, no question comes before the second miss, so the score is 0 while
    // the correct count is still 73.
    QTest::newRow("1 and 2 wrong") << QList<int>{1, 2} << QList<int>{} << "59.99" << "." << "0" << "59.99" << "73";
}

// The panel shows the title in rows 0 and 1 and the score in rows 2 and 3 of column 0. The time
// sits in row 1 and the correct count in row 2 of column 2, each after its caption and " : " in
// column 1.
void TestCalendarFin::scorePanel()
{
    QFETCH(QList<int>, wrong);
    QFETCH(QList<int>, empty);
    QFETCH(QString, usedTime);
    QFETCH(QString, separator);
    QFETCH(QString, score);
    QFETCH(QString, timeText);
    QFETCH(QString, correct);
    FinRun run(misses(wrong, empty), usedTime, 1, QSize(1280, 800), separator);
    QVERIFY(run.fin);
    QCOMPARE(run.panel(0, 0), getLanguageText("ResultTitle0"));
    QCOMPARE(run.panel(1, 0), getLanguageText("ResultTitle0"));
    QCOMPARE(run.panel(2, 0), score);
    QCOMPARE(run.panel(3, 0), score);
    QCOMPARE(run.panel(1, 1), getLanguageText("ResultTitle4") + " : ");
    QCOMPARE(run.panel(1, 2), timeText);
    QCOMPARE(run.panel(2, 1), getLanguageText("ResultTitle3") + " : ");
    QCOMPARE(run.panel(2, 2), correct);
    QCOMPARE(run.panel(0, 1), QString());
    QCOMPARE(run.panel(3, 2), QString());
    QCOMPARE(control<CellGrid>(run.fin, "gScore")->fontSize(), 15.75);
    QCOMPARE(control<CellGrid>(run.fin, "gScore")->cell(CellGrid::CellForeColor, 2, 0).value<QColor>(),
             palette::red);
}

// With a miss at 5 and an empty answer at 6, the score is 4: only questions 1 to 4 come before the
// second miss.
void TestCalendarFin::reviewShowsTickDashOrGivenDay()
{
    // Question 5 answered with a wrong weekday, 6 skipped or unanswered.
    QHash<int, QString> a;
    const int right5 = weekdayOf(1, 1, 1705);
    a.insert(5, QString::number((right5 + 4) % 7));
    a.insert(6, QString());
    FinRun run(a, "60");
    QVERIFY(run.fin);
    QCOMPARE(run.text(5, 1), QStringLiteral("01-01-1705"));
    QCOMPARE(run.shown(5, 2), dayText(right5, 1));
    QCOMPARE(run.shown(5, 3), dayText((right5 + 4) % 7, 1));
    QVERIFY(!run.ticked(5));
    QCOMPARE(run.text(6, 3), QStringLiteral("-"));
    QVERIFY(!run.ticked(6));
    for (int n : {1, 26, 50, 75}) {
        QVERIFY(run.ticked(n));
        QCOMPARE(run.text(n, 3), QString());
        QCOMPARE(control<CellGrid>(run.fin, "gSonuclar")
                     ->cell(CellGrid::CellPictureAlignment, frmCalendarDates_Fin::reviewRowOf(n),
                            frmCalendarDates_Fin::reviewColOf(n) + 3)
                     .toInt(),
                 int(CellGrid::Alignment::CenterCenter));
    }
    // Row 1, column 3 is the answer cell of question 1 in the first block.
    const QImage tick =
        control<CellGrid>(run.fin, "gSonuclar")->cell(CellGrid::CellPicture, 1, 3).value<QPixmap>().toImage();
    QCOMPARE(tick.size(), QSize(26, 26));
    QCOMPARE(run.fin->score().correctCount, 73);
    QCOMPARE(run.fin->score().score, 4.0f); // 1..4 before the second miss
}

// The review has 26 rows, a title row plus 25, and 12 columns in three blocks of four. Question n
// sits in block (n-1)/25: 26 opens the middle block at column 4, and 75 closes the right block at
// column 8.
void TestCalendarFin::reviewTitlesAndBlocks()
{
    FinRun run({}, "12.5");
    QVERIFY(run.fin);
    CellGrid *g = control<CellGrid>(run.fin, "gSonuclar");
    QCOMPARE(g->rows(), 26);
    QCOMPARE(g->cols(), 12);
    QCOMPARE(g->fontSize(), 11.0);
    const QString question = getLanguageText("SettingsCaption4");
    const QString answer = getLanguageText("SettingsCaption5");
    // The question title covers the number, date and right-day columns of each block; the answer
    // title covers only the last one.
    for (int c : {0, 1, 2, 4, 5, 6, 8, 9, 10})
        QCOMPARE(g->textMatrix(0, c), question);
    for (int c : {3, 7, 11})
        QCOMPARE(g->textMatrix(0, c), answer);
    QCOMPARE(g->cell(CellGrid::CellBackColor, 0, 5).value<QColor>(), colors::questionTitle);
    QCOMPARE(g->cell(CellGrid::CellBackColor, 0, 7).value<QColor>(), colors::numberCell);
    // Question 26 in row 1 of the middle block, 75 in row 25 of the right one.
    QCOMPARE(g->textMatrix(1, 4), QStringLiteral("26"));
    QCOMPARE(g->textMatrix(25, 8), QStringLiteral("75"));
    QCOMPARE(g->cell(CellGrid::CellBackColor, 25, 8).value<QColor>(), colors::numberCell);
    QCOMPARE(g->cell(CellGrid::CellBackColor, 25, 9).value<QColor>(), colors::dateCell);
    QCOMPARE(g->cell(CellGrid::CellBackColor, 25, 11).value<QColor>(), palette::reviewCell);
    int width = 0;
    for (int c = 0; c < 12; ++c)
        width += g->colWidth(c);
    // Column widths are in twips: 954 * 15 twips is the 954-pixel grid width that layout checks.
    QCOMPARE(width, 954 * 15);
}

void TestCalendarFin::twoLetterDays()
{
    QHash<int, QString> a;
    const int right5 = weekdayOf(1, 1, 1705);
    a.insert(5, QString::number((right5 + 4) % 7));
    FinRun run(a, "60", 2);
    QVERIFY(run.fin);
    QCOMPARE(run.shown(5, 2).size(), 2);
    QCOMPARE(run.shown(5, 2), dayText(right5, 2));
    QCOMPARE(run.shown(5, 3), dayText((right5 + 4) % 7, 2));
}

// Each row name gives the height left below the title bar. Row heights are in twips: 26 * 307 =
// 7982 twips, and at 15 per pixel that is 532.1333 px, just as 26 * 289 / 15 = 500.9333.
void TestCalendarFin::layout_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("rowTwips");
    QTest::addColumn<double>("gridHeight");
    QTest::addColumn<QRect>("score");
    QTest::addColumn<QRect>("finish");
    QTest::addColumn<QPoint>("review");
    // The review is centred: (1280 - 954) / 2 = 163. The score panel's right edge meets the
    // review's: 163 + 954 - 700 = 417. The finish button shares the review's left edge.
    QTest::newRow("1280 x 775") << QSize(1280, 800) << 307 << 532.1333 << QRect(417, 48, 700, 136)
                                << QRect(163, 134, 150, 50) << QPoint(163, 204);
    QTest::newRow("1024 x 743") << QSize(1024, 768) << 289 << 500.9333 << QRect(289, 48, 700, 136)
                                << QRect(35, 134, 150, 50) << QPoint(35, 204);
}

void TestCalendarFin::layout()
{
    QFETCH(QSize, screen);
    QFETCH(int, rowTwips);
    QFETCH(double, gridHeight);
    QFETCH(QRect, score);
    QFETCH(QRect, finish);
    QFETCH(QPoint, review);
    FinRun run({}, "60", 1, screen);
    QVERIFY(run.fin);
    QCOMPARE(control<CellGrid>(run.fin, "gSonuclar")->rowHeight(0), rowTwips);
    QCOMPARE(control<CellGrid>(run.fin, "gSonuclar")->rowHeight(25), rowTwips);
    // The review height is fractional, so it is compared within 0.001 instead of exactly.
    QVERIFY(qAbs(run.fin->reviewRect().height() - gridHeight) < 0.001);
    QCOMPARE(control<CellGrid>(run.fin, "gScore")->geometry(), score);
    QCOMPARE(run.fin->btnFinish()->geometry(), finish);
    QCOMPARE(control<CellGrid>(run.fin, "gSonuclar")->pos(), review);
    QCOMPARE(control<CellGrid>(run.fin, "gSonuclar")->width(), 954);
    // The grid is as large as its rows: no scroll bar.
    QVERIFY(control<CellGrid>(run.fin, "gSonuclar")->verticalScrollBar()->isHidden()
            || control<CellGrid>(run.fin, "gSonuclar")->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff);
    // The last row, 25, being the bottom visible row confirms the whole review fits without
    // scrolling.
    QCOMPARE(control<CellGrid>(run.fin, "gSonuclar")->bottomRow(), 25);
}

QTEST_MAIN(TestCalendarFin)
#include "test_calendar_fin.moc"
