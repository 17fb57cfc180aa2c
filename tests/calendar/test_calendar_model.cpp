// Mental Calendar Dates model: the weekday rule (worked examples and every day
// from 1600 to 2099 against the Gregorian calendar), leap years, the draw of a
// date, the generation of 75 distinct dates in both formats, the move to the
// next open question, and the scoring up to the second miss.

#include "categories/calendar/model/CalendarModel.h"

#include "core/AppState.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "core/Language.h"
#include "platform/NumberText.h"
#include "platform/Random.h"

#include <QDate>
#include <QSet>
#include "ModelFixture.h"

#include <QtTest>

using namespace tav;
using namespace tav::calendar;

namespace {

// Fresh documents, in a language (English by default).
struct Documents : test::Documents {
    // The language number is handed to test::Documents; 1 is English, and monthTextFormat passes 4
    // for French and 5 for Turkish, so a month written as text comes from that language's
    // abbreviations.
    explicit Documents(int language = 1) : test::Documents(language) {}
    // The CalendarDates element of the question document, whose Soru items hold each question's
    // date, right answer and given answer.
    QDomElement questions() const { return questionElement(CalendarDates); }
};

// A missing attribute reads as an empty text, as QDomElement::attribute returns its default, so a
// cleared answer compares equal to QString().
QString valueOf(const QDomElement &q, int n, const QString &name)
{
    return item(q, items::Soru, n).attribute(name);
}

// The draws that give a date: the middle of the slot of each value.
QList<double> drawsFor(int day, int month, int year)
{
    // Each value takes the middle of its slot so that floor(r × count) lands on it with no
    // rounding trouble at the slot edges: 18-05-1972 gives r1 = 372.5 / 500 = 0.745, r2 = 4.5 / 12
    // = 0.375 and r3 = 17.5 / 31 ≈ 0.565.
    const double r1 = (year - 1600 + 0.5) / 500.0;
    const double r2 = (month - 1 + 0.5) / 12.0;
    // The day slot width depends on month and year, so February 2000 is split into 29 slots and
    // February 1900 into 28.
    const double r3 = (day - 1 + 0.5) / monthLength(month, year);
    return {r1, r2, r3};
}

// A run's answers: every question right except the listed ones, which get
// the given text ("" none, "w" a wrong weekday).
void writeRun(const QDomElement &q, const QHash<int, QString> &exceptions, const QString &usedTime)
{
    // The right answers n % 7 cycle through all seven weekday digits, and each question gets its
    // own date text from 01-01-1601 to 01-01-1675; the date text is not made to match the digit.
    for (int n = 1; n <= QuestionCount; ++n) {
        QDomElement e = item(q, items::Soru, n);
        const QString right = QString::number(n % 7);
        e.setAttribute(attr::soru, QStringLiteral("01-01-%1").arg(1600 + n));
        e.setAttribute(attr::dogrucevap, right);
        QString given = right;
        if (exceptions.contains(n)) {
            given = exceptions.value(n);
            // "w" becomes (n + 3) % 7, which always differs from n % 7 because 3 is no multiple of
            // 7; for question 10 the right digit is 3 and the wrong one 6.
            if (given == "w")
                given = QString::number((n + 3) % 7);
        }
        e.setAttribute(attr::cevap, given);
    }
    // A copy of a QDomElement refers to the same node, so setting usedTime on this non-const copy
    // writes into the document behind the const parameter.
    QDomElement el = q;
    el.setAttribute(attr::usedTime, usedTime);
}

} // namespace

// Each private slot is a Qt Test function run in declared order; a slot ending in _data supplies
// the rows for the slot of the same name.
class TestCalendarModel : public QObject {
    Q_OBJECT
private slots:
    void weekdayWorkedExamples_data();
    void weekdayWorkedExamples();
    void weekdayMatchesGregorianCalendar();
    void leapYearsAndMonthLengths();
    void drawTakesYearMonthDayInOrder_data();
    void drawTakesYearMonthDayInOrder();
    void generationFillsSeventyFiveDistinctDates();
    void generationRefusesDatesStillHeld();
    void generationEmptiesEveryAnswer();
    void monthTextFormat_data();
    void monthTextFormat();
    void settingsReadAndBroughtIntoRange();
    void weekdayValueList();
    void nextOpenQuestion_data();
    void nextOpenQuestion();
    void scoring_data();
    void scoring();
    void usedTimeReadsBackWithSeparator();
};

void TestCalendarModel::weekdayWorkedExamples_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("weekday");
    // The rows cover both ends of the range, the leap days of 1600 and 2000, and the century years
    // 1700 and 1900 that have no 29 February, where a rule ignoring the 100-year exception would
    // be a day off.
    QTest::newRow("18-05-1972 Thursday") << 18 << 5 << 1972 << 3;
    QTest::newRow("01-01-1600 Saturday") << 1 << 1 << 1600 << 5;
    QTest::newRow("29-02-1600 Tuesday") << 29 << 2 << 1600 << 1;
    QTest::newRow("01-01-1900 Monday") << 1 << 1 << 1900 << 0;
    QTest::newRow("29-02-2000 Tuesday") << 29 << 2 << 2000 << 1;
    QTest::newRow("03-01-1901 Thursday") << 3 << 1 << 1901 << 3;
    QTest::newRow("31-12-2099 Thursday") << 31 << 12 << 2099 << 3;
    QTest::newRow("01-03-1700 Monday (no leap day)") << 1 << 3 << 1700 << 0;
    QTest::newRow("28-02-1900 Wednesday") << 28 << 2 << 1900 << 2;
}

void TestCalendarModel::weekdayWorkedExamples()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, weekday);
    // weekdayOf numbers Monday 0 to Sunday 6, as the rows show: Thursday is 3, Saturday 5.
    QCOMPARE(weekdayOf(day, month, year), weekday);
}

void TestCalendarModel::weekdayMatchesGregorianCalendar()
{
    // Every day from 1 January 1600 to 31 December 2099.
    int days = 0;
    // QDate is the reference here, and the loop includes both end days.
    for (QDate d(1600, 1, 1); d <= QDate(2099, 12, 31); d = d.addDays(1)) {
        const int expected = d.dayOfWeek() - 1; // Qt: 1 Monday .. 7 Sunday
        const int got = weekdayOf(d.day(), d.month(), d.year());
        if (got != expected)
            QFAIL(qPrintable(QStringLiteral("%1: %2, the calendar says %3").arg(d.toString(Qt::ISODate)).arg(got).arg(expected)));
        ++days;
    }
    // 500 years of 365 days plus 122 leap days (the 125 years divisible by 4, less 1700, 1800 and
    // 1900) give 182622, so the count proves no day of the range was skipped.
    QCOMPARE(days, 182622);
}

void TestCalendarModel::leapYearsAndMonthLengths()
{
    for (int y = 1600; y <= 2099; ++y) {
        // Both rules are checked against QDate over the whole range; the checks after the loop pin
        // the century cases by hand.
        QCOMPARE(isLeapYear(y), QDate::isLeapYear(y));
        for (int m = 1; m <= 12; ++m)
            QCOMPARE(monthLength(m, y), QDate(y, m, 1).daysInMonth());
    }
    QVERIFY(!isLeapYear(1700));
    QVERIFY(!isLeapYear(1800));
    QVERIFY(!isLeapYear(1900));
    QVERIFY(isLeapYear(1600));
    QVERIFY(isLeapYear(2000));
}

void TestCalendarModel::drawTakesYearMonthDayInOrder_data()
{
    QTest::addColumn<double>("r1");
    QTest::addColumn<double>("r2");
    QTest::addColumn<double>("r3");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    // With this value every floor(r × count) gives count − 1, the last slot: year 2099, December
    // and the last day of the month.
    const double almostOne = 0.99999999999999989; // the largest double below 1
    // Zero gives the first slot of each value, 01-01-1600.
    QTest::newRow("all zero") << 0.0 << 0.0 << 0.0 << 1 << 1 << 1600;
    QTest::newRow("all almost one") << almostOne << almostOne << almostOne << 31 << 12 << 2099;
    // 0.8 × 500 = 400 gives 2000, 1.5 / 12 gives month slot 1, February, and almostOne × 29 floors
    // to 28, so the day is 29, the leap day.
    QTest::newRow("February of a leap year") << 0.8 << (1.5 / 12) << almostOne << 29 << 2 << 2000;
    // 0.6 × 500 = 300 gives 1900, whose February has only 28 slots, so the last slot is the 28th.
    QTest::newRow("February of 1900") << 0.6 << (1.5 / 12) << almostOne << 28 << 2 << 1900;
    QTest::newRow("April has 30 days") << 0.0 << (3.5 / 12) << almostOne << 30 << 4 << 1600;
    // 0.5 gives year 1600 + 250 = 1850, month slot 6 (July) and day floor(0.5 × 31) + 1 = 16.
    QTest::newRow("middle") << 0.5 << 0.5 << 0.5 << 16 << 7 << 1850;
}

void TestCalendarModel::drawTakesYearMonthDayInOrder()
{
    QFETCH(double, r1);
    QFETCH(double, r2);
    QFETCH(double, r3);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    // The scripted source hands out r1, r2 and r3 in that order, so matching year, month and day
    // below proves drawDate takes the year first, then the month, then the day.
    ScriptedRandom source({r1, r2, r3});
    rnd::setSource(&source);
    const Date d = drawDate();
    // The source is a local object, so it is unset before the function returns and rnd never
    // points at it afterwards.
    rnd::setSource(nullptr);
    QCOMPARE(d.year, year);
    QCOMPARE(d.month, month);
    QCOMPARE(d.day, day);
    // dateFromDraws must give the same date as drawDate for the same three numbers.
    QCOMPARE(dateFromDraws(r1, r2, r3), d);
}

void TestCalendarModel::generationFillsSeventyFiveDistinctDates()
{
    Documents docs;
    // A fixed seed makes the 40 runs draw the same dates every time the test is run.
    SeededRandom source(2024);
    rnd::setSource(&source);
    bool sawLeapDay = false;
    // Forty runs of 75 dates are drawn so that at least one 29 February turns up, which the check
    // after the loop requires.
    for (int run = 0; run < 40; ++run) {
        generateQuestions(docs.questions(), false);
        QSet<QString> seen;
        for (int n = 1; n <= QuestionCount; ++n) {
            const QString soru = valueOf(docs.questions(), n, attr::soru);
            // dd-MM-yyyy is ten characters long, which also rules out the month-text format when
            // false is passed.
            QCOMPARE(soru.size(), 10);
            // Dates are compared as texts and only within one run, since seen is rebuilt for each
            // run.
            QVERIFY2(!seen.contains(soru), qPrintable(soru));
            seen.insert(soru);
            const QDate d = QDate::fromString(soru, "dd-MM-yyyy");
            QVERIFY2(d.isValid(), qPrintable(soru));
            QVERIFY(d.year() >= 1600 && d.year() <= 2099);
            if (d.month() == 2 && d.day() == 29) {
                sawLeapDay = true;
                // A leap day may only fall in a leap year, so a century year must be divisible by
                // 400.
                QVERIFY(d.year() % 100 != 0 || d.year() % 400 == 0);
            }
            // The stored right answer is the weekday digit with Monday as 0, as QDate reckons it.
            QCOMPARE(valueOf(docs.questions(), n, attr::dogrucevap), QString::number(d.dayOfWeek() - 1));
        }
    }
    QVERIFY(sawLeapDay);
}

void TestCalendarModel::generationRefusesDatesStillHeld()
{
    Documents docs;
    // The previous run held 18-05-1972 at question 3: a first draw of it at
    // question 1, 2 or 3 is refused and drawn again; at question 4 it is free.
    QDomElement q = docs.questions();
    // Only question 3 holds a date; the other questions hold empty texts.
    for (int n = 1; n <= QuestionCount; ++n)
        item(q, items::Soru, n).setAttribute(attr::soru, n == 3 ? "18-05-1972" : "");
    const QList<double> held = drawsFor(18, 5, 1972);
    // The script holds exactly the draws the expected sequence uses up; if generation refused one
    // date too many or too few, every later question would read shifted numbers and the checks
    // below would fail.
    QList<double> script = held + drawsFor(1, 1, 1601) // question 1: refused, then 01-01-1601
                           + drawsFor(1, 1, 1601) + drawsFor(2, 1, 1601) // question 2: own run's date, then 02-01
                           + held + drawsFor(3, 1, 1601)                  // question 3: still held at 3
                           + held;                                        // question 4: free now
    // Questions 5 to 75 take 01-02 of the years 1705 to 1775, each distinct and none held, so
    // question 75 reads 01-02-1775.
    for (int n = 5; n <= QuestionCount; ++n)
        script += drawsFor(1, 2, 1700 + n);
    ScriptedRandom source(script);
    rnd::setSource(&source);
    generateQuestions(q, false);
    QCOMPARE(valueOf(q, 1, attr::soru), QStringLiteral("01-01-1601"));
    QCOMPARE(valueOf(q, 2, attr::soru), QStringLiteral("02-01-1601"));
    QCOMPARE(valueOf(q, 3, attr::soru), QStringLiteral("03-01-1601"));
    // By question 4 the old text at question 3 has already been overwritten, so the date is no
    // longer held and is taken at its first draw.
    QCOMPARE(valueOf(q, 4, attr::soru), QStringLiteral("18-05-1972"));
    // 18-05-1972 was a Thursday, digit 3.
    QCOMPARE(valueOf(q, 4, attr::dogrucevap), QStringLiteral("3"));
    QCOMPARE(valueOf(q, 75, attr::soru), QStringLiteral("01-02-1775"));

    // The same date in the other format is a different text.
    for (int n = 1; n <= QuestionCount; ++n)
        item(q, items::Soru, n).setAttribute(attr::soru, n == 1 ? "18-May-1972" : "");
    // The held draws come first, so the date is drawn at question 1 while that question still
    // holds 18-May-1972.
    QList<double> again = held;
    for (int n = 2; n <= QuestionCount; ++n)
        again += drawsFor(1, 3, 1700 + n);
    ScriptedRandom second(again);
    rnd::setSource(&second);
    generateQuestions(q, false);
    // It is taken at the first draw: the duplicate check compares texts, and the numeric text
    // differs from the month-text one.
    QCOMPARE(valueOf(q, 1, attr::soru), QStringLiteral("18-05-1972"));
}

void TestCalendarModel::generationEmptiesEveryAnswer()
{
    Documents docs;
    SeededRandom source(7);
    rnd::setSource(&source);
    QDomElement q = docs.questions();
    for (int run = 0; run < 3; ++run) {
        // Every answer is filled before each run, so an empty cevap afterwards can only come from
        // generateQuestions.
        for (int n = 1; n <= QuestionCount; ++n)
            item(q, items::Soru, n).setAttribute(attr::cevap, QString::number(n % 7));
        // run == 1 passes true, so both formats are covered across the three runs: numeric, month
        // text, numeric.
        generateQuestions(q, run == 1);
        for (int n = 1; n <= QuestionCount; ++n)
            QCOMPARE(valueOf(q, n, attr::cevap), QString());
    }
}

void TestCalendarModel::monthTextFormat_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("text");
    // The month text comes from the given language, as in 29-Févr-2000 for French and 01-Ağu-1600
    // for Turkish.
    QTest::newRow("English March") << 1 << 7 << 3 << 1815 << "07-Mar-1815";
    QTest::newRow("English May") << 1 << 18 << 5 << 1972 << "18-May-1972";
    QTest::newRow("French February") << 4 << 29 << 2 << 2000 << "29-Févr-2000";
    QTest::newRow("Turkish August") << 5 << 1 << 8 << 1600 << "01-Ağu-1600";
}

void TestCalendarModel::monthTextFormat()
{
    QFETCH(int, language);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, text);
    Documents docs(language);
    QCOMPARE(dateText({day, month, year}, true), text);
    // The numeric format pads day and month to two digits: 7 March 1815 gives 07-03-1815.
    QCOMPARE(dateText({day, month, year}, false),
             QStringLiteral("%1-%2-%3").arg(day, 2, 10, QChar('0')).arg(month, 2, 10, QChar('0')).arg(year));

    // Generated with the month's text, the date gets the same weekday digit as
    // with the month's number.
    QList<double> script = drawsFor(day, month, year);
    for (int n = 2; n <= QuestionCount; ++n)
        script += drawsFor(1 + n % 28, 1 + n % 12, 1600 + 6 * n);
    for (const bool asText : {true, false}) {
        // A new source for each format makes both runs read the same draws, so question 1 holds
        // the same date in both.
        ScriptedRandom source(script);
        rnd::setSource(&source);
        generateQuestions(docs.questions(), asText);
        QCOMPARE(valueOf(docs.questions(), 1, attr::soru), asText ? text : dateText({day, month, year}, false));
        // The weekday digit is checked against QDate, so it must not depend on how the month is
        // written.
        QCOMPARE(valueOf(docs.questions(), 1, attr::dogrucevap), QString::number(QDate(year, month, day).dayOfWeek() - 1));
    }
}

void TestCalendarModel::settingsReadAndBroughtIntoRange()
{
    Documents docs;
    Settings s = readSettings();
    QCOMPARE(s.dayAbbrevSet, 1);
    QCOMPARE(s.leftmostDay, 0);
    QCOMPARE(s.keyZeroDay, 0);
    QVERIFY(s.highlightWholeRow);
    QVERIFY(!s.monthAsAbbrev);
    QVERIFY(s.timerShown);

    QDomElement e = settingsElement(CalendarDates);
    // Rows set01 to set06 in order: day abbreviation set, leftmost day, key-zero day, row
    // highlight, month format, timer.
    const QStringList values = {"2", "7", "6", "2", "2", "2"};
    for (int i = 0; i < 6; ++i)
        e.setAttribute(settingName(i + 1), values[i]);
    s = readSettings();
    QCOMPARE(s.dayAbbrevSet, 2);
    // The day rows read one lower than stored: 7 gives 6 (Sunday) and 6 gives 5 (Saturday).
    QCOMPARE(s.leftmostDay, 6);
    QCOMPARE(s.keyZeroDay, 5);
    QVERIFY(!s.highlightWholeRow);
    // For highlight and timer a stored 2 reads as false, but for set05 it turns the month
    // abbreviation on.
    QVERIFY(s.monthAsAbbrev);
    QVERIFY(!s.timerShown);

    // Out of range and empty rows: the test expects 9 to read as 6 and an empty row as 0, Monday.
    e.setAttribute("set02", "9");
    e.setAttribute("set03", "");
    s = readSettings();
    QCOMPARE(s.leftmostDay, 6);
    QCOMPARE(s.keyZeroDay, 0);
}

void TestCalendarModel::weekdayValueList()
{
    Documents docs;
    // Each entry is "#value;text" joined by '|', with -1 for a blank entry before Monday 0; set 1
    // uses the three-letter texts and set 2 the two-letter ones.
    QCOMPARE(calendar::weekdayValueList(1), QStringLiteral("#-1; |#0;MON|#1;TUE|#2;WED|#3;THU|#4;FRI|#5;SAT|#6;SUN"));
    QCOMPARE(calendar::weekdayValueList(2), QStringLiteral("#-1; |#0;MO|#1;TU|#2;WE|#3;TH|#4;FR|#5;SA|#6;SU"));
    // dayText takes the weekday digit first and the set second, so digit 6 in set 1 is SUN.
    QCOMPARE(dayText(6, 1), QStringLiteral("SUN"));
}

void TestCalendarModel::nextOpenQuestion_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("next");
    // Every answer starts as "2", a weekday digit; "" marks an empty question and "-1" a skipped
    // one, and the list index is the question number less one, so s[9] is question 10.
    QStringList all(QuestionCount, "2");
    QStringList s;

    s = all;
    for (int q = 3; q <= 39; ++q)
        s[q - 1] = "";
    // The lowest empty question, 3, is next even though later questions, 40 on, are answered.
    QTest::newRow("question 40 answered, 3..39 empty") << s << 3;

    s = all;
    s[9] = "-1";
    s[19] = "";
    // An empty question, 20, comes before a skipped one even when the skipped one, 10, is earlier.
    QTest::newRow("empty before skipped") << s << 20;

    s = all;
    s[9] = "-1";
    s[4] = "-1";
    // With nothing empty, the lowest skipped question, 5, is next.
    QTest::newRow("lowest skipped when none is empty") << s << 5;

    // 0 means no question is open.
    QTest::newRow("every question holds a weekday") << all << 0;

    s = QStringList(QuestionCount, "");
    s[0] = "4";
    QTest::newRow("after the first answer") << s << 2;
}

void TestCalendarModel::nextOpenQuestion()
{
    QFETCH(QStringList, answers);
    QFETCH(int, next);
    QCOMPARE(calendar::nextOpenQuestion(answers), next);
}

void TestCalendarModel::scoring_data()
{
    QTest::addColumn<QStringList>("exceptions"); // "n=text": question n gets text ("" none, "w" wrong)
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("score");
    // Misses at 10 (wrong) and 20 (empty) leave 73 right, but only the right answers before the
    // second miss count: questions 1 to 19 less question 10, which gives 18.
    QTest::newRow("misses at 10 and 20") << QStringList{"10=w", "20="} << 73 << 18;
    // The second miss comes at question 2 with nothing right before it, so the score is 0 though
    // 73 answers are right.
    QTest::newRow("questions 1 and 2 wrong") << QStringList{"1=w", "2=w"} << 73 << 0;
    // A single miss never ends the count, so the score equals the 74 right answers.
    QTest::newRow("only question 1 wrong") << QStringList{"1=w"} << 74 << 74;
    QStringList none;
    for (int n = 1; n <= QuestionCount; ++n)
        none << QStringLiteral("%1=").arg(n);
    QTest::newRow("all skipped or unanswered") << none << 0 << 0;
    QTest::newRow("all right") << QStringList{} << 75 << 75;
    QStringList after30;
    for (int n = 31; n <= QuestionCount; ++n)
        after30 << QStringLiteral("%1=").arg(n);
    // Questions 31 and 32 are the first two misses, so all 30 right answers before them count.
    QTest::newRow("1..30 right, the rest unanswered") << after30 << 30 << 30;
    QTest::newRow("one miss at 75") << QStringList{"75=w"} << 74 << 74;
}

void TestCalendarModel::scoring()
{
    QFETCH(QStringList, exceptions);
    QFETCH(int, correct);
    QFETCH(int, score);
    QHash<int, QString> ex;
    for (const QString &e : exceptions)
        ex.insert(e.section('=', 0, 0).toInt(), e.section('=', 1));
    // Each row runs with two used times, one with a fraction, so the counts must not depend on the
    // time and the time must read back as written.
    for (const QString &used : {QStringLiteral("12.5"), QStringLiteral("60")}) {
        Documents docs;
        writeRun(docs.questions(), ex, used);
        const Score s = computeScore(docs.questions());
        QCOMPARE(s.correctCount, correct);
        QCOMPARE(s.score, float(score));
        QCOMPARE(s.usedTime, used.toFloat());
    }
}

void TestCalendarModel::usedTimeReadsBackWithSeparator()
{
    Documents docs;
    // With "," as the separator, "43,27" must read back as 43.27.
    setDecimalSeparator(",");
    writeRun(docs.questions(), {}, "43,27");
    QCOMPARE(computeScore(docs.questions()).usedTime, 43.27f);
    // A question whose correct answer is missing is not "right" by an empty answer.
    QDomElement q = docs.questions();
    item(q, items::Soru, 1).setAttribute(attr::dogrucevap, "");
    item(q, items::Soru, 1).setAttribute(attr::cevap, "");
    // 74 counts every question but the first.
    QCOMPARE(computeScore(q).correctCount, 74);
}

// QTEST_GUILESS_MAIN creates only a QCoreApplication; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestCalendarModel)
#include "test_calendar_model.moc"
