#pragma once
// Mental Calendar Dates: 75 dates between 1 January 1600 and 31 December 2099,
// the weekday rule that names their weekdays, the draw that fills the question
// document, and the scoring of a run.
//
// A weekday is a digit: 0 Monday, 1 Tuesday, ... 6 Sunday. The same digit is
// the correct answer (`dogrucevap`), the given answer (`cevap`), the index of
// the competition window's weekday buttons and, plus one, the place of the
// weekday in a group of seven day texts (DateAbbrev1..7 "MON".."SUN",
// DateAbbrev8..14 "MO".."SU"). A skip is -1 inside the competition window only;
// it never reaches the question document, where an unanswered or skipped
// question keeps `cevap` "".

#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

namespace tav::calendar {

inline constexpr int QuestionCount = 75;
inline constexpr int StageTimeLimit = 60; // seconds
inline constexpr int FirstYear = 1600;
inline constexpr int YearCount = 500;     // 1600 .. 2099
inline constexpr int FirstMonth = 1;
inline constexpr int MonthCount = 12;
// The answer-grid mark of a skipped question.
inline constexpr int SkipAnswer = -1;

// --- the calendar ------------------------------------------------------------

// Gregorian leap year: a century year when divisible by 400, any other year
// when divisible by 4.
bool isLeapYear(int year);

// Days of a month (1..12) of a year.
int monthLength(int month, int year);

// The weekday digit of a date from 1600 to 2099 by the century-key and
// month-term rule (0 Monday .. 6 Sunday).
int weekdayOf(int day, int month, int year);

struct Date {
    int day = 0;
    int month = 0;
    int year = 0;
    bool operator==(const Date &) const = default;
};

// One attempt of the draw: three values of the program's random source, in the
// order year, month, day.
Date drawDate();
// The same from three given values in [0, 1).
Date dateFromDraws(double r1, double r2, double r3);

// "07-03-1815", or with monthAsText "07-Mar-1815" (the month's text in the
// loaded language, MonthAbbrev1..12).
QString dateText(const Date &d, bool monthAsText);

// --- settings ------------------------------------------------------------------

// The rows of the settings screen, top to bottom (row n is stored as setNN).
namespace rows {
enum Row : int {
    DayAbbreviations = 1,  // 1 "MON".."SUN", 2 "MO".."SU"
    LeftmostDay = 2,       // a weekday, Monday first
    KeyZeroDay = 3,        // a weekday, Monday first
    HighlightWholeRow = 4, // Yes/No
    QuestionFormat = 5,    // 1 the month as a number, 2 as its text
    Timer = 6,
    Concentration = 7,
};
} // namespace rows

struct Settings {
    int dayAbbrevSet = 1;          // 1 "MON".."SUN", 2 "MO".."SU"
    int leftmostDay = 0;           // weekday of the leftmost button (0 Monday)
    int keyZeroDay = 0;            // weekday the key 0 gives (0 Monday)
    bool highlightWholeRow = true; // the whole row of the current question
    bool monthAsAbbrev = false;    // dates with the month's text
    bool timerShown = true;        // the clock face shows the time
};

// Reads the Calendar Dates element of the settings document. Only the
// settings screen writes it, from fixed lists; a value out of range still
// gives a usable window (it is brought into range).
Settings readSettings();

// The text of weekday w (0..6) in a day-text set (1 or 2) of the loaded language.
QString dayText(int weekday, int dayAbbrevSet);

// The value list of the weekday columns: "#-1; " then "|#k;<day text>" for
// k = 0..6, so a skipped cell shows a blank and a digit its day's text.
QString weekdayValueList(int dayAbbrevSet);

// --- generation --------------------------------------------------------------

// Draws 75 new dates into the Calendar Dates element: reseeds the random
// source, then for n = 1..75 draws dates until the text differs from the
// `soru` of every child (this run's dates before n, the previous run's from n
// on), and writes `soru`, `dogrucevap` and an empty `cevap` on Soru_n.
void generateQuestions(QDomElement questions, bool monthAsAbbrev);

// --- answering -----------------------------------------------------------------

// The question the competition window moves to after an answer: the
// lowest-numbered one whose answer is empty, else the lowest-numbered skipped
// one ("-1"), else 0 (every question holds a weekday). answers[q - 1] is the
// answer cell of question q.
int nextOpenQuestion(const QStringList &answers);

// --- scoring -----------------------------------------------------------------

struct Score {
    float usedTime = 0;   // used_time as read back
    int correctCount = 0; // correct answers among all 75
    float score = 0;      // correct answers before the second miss
};

// Scores lists of given and correct answers in question order: an answer is
// right when it is a weekday equal to the correct one as text; anything else
// (a wrong weekday, "") is a miss. Only the right answers before the second
// miss count for the score.
Score scoreAnswers(const QStringList &given, const QStringList &correct);

// Scores the run held in the Calendar Dates element.
Score computeScore(const QDomElement &questions);

} // namespace tav::calendar
