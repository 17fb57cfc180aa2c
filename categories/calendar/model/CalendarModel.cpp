/*
 * Draws random dates, names their weekdays and scores a run's answers. generateQuestions combines
 * drawDate, dateText and weekdayOf to give each numbered question element its date text, its
 * correct weekday and an empty answer. computeScore reads those attributes back through
 * scoreAnswers. readSettings turns stored list positions into the zero-based weekday and format
 * choices that dayText and weekdayValueList use.
 */
#include "categories/calendar/model/CalendarModel.h"

#include "core/AppState.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "core/StoredSettings.h"
#include "platform/NumberText.h"
#include "platform/Random.h"

#include <QtGlobal>

#include <cmath>
#include <vector>

namespace tav::calendar {

namespace {

// The century key of the weekday rule, by the year's first two digits.
int centuryKey(int century)
{
    // Century 20 gives 20 % 4 == 0 and key 8; century 19 gives 3 and key 2.
    switch (century % 4) {
    case 0: return 8;
    case 1: return 6;
    case 2: return 4;
    default: return 2;
    }
}

// The month term of the weekday rule.
int monthTerm(int month, bool leap)
{
    switch (month) {
    case 1: return leap ? 32 : 31;
    case 2: return leap ? 29 : 28;
    case 3: return 7;
    case 4: return 4;
    case 5: return 9;
    case 6: return 6;
    case 7: return 11;
    case 8: return 8;
    case 9: return 5;
    case 10: return 10;
    case 11: return 7;
    default: return 12;
    }
}

// Int(x) of a draw, kept inside [lo, hi]: a value just below 1 can round the
// sum up to the next whole number (1600 + 500 * 0.99999999999999989 is 2100
// in doubles).
int drawIn(double x, int lo, int hi)
{
    return qBound(lo, static_cast<int>(std::floor(x)), hi);
}

} // namespace

bool isLeapYear(int year)
{
    if (year % 100 == 0)
        return year % 400 == 0;
    return year % 4 == 0;
}

int monthLength(int month, int year)
{
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    case 2: return isLeapYear(year) ? 29 : 28;
    default: return 31;
    }
}

int weekdayOf(int day, int month, int year)
{
    // Weekdays come out as 0 for Monday to 6 for Sunday. For 1 January 2000, c is 20 and key is (8
    // + 0 + 0) % 7 = 1. The leap-year January term is 32, so d is (1 - 32) % 7 = -3, and 1 - 3 =
    // -2 becomes 5, a Saturday.
    const int c = year / 100;
    // The key table names the centuries 16 to 31; the dates asked lie in 16 to 20.
    const int k0 = (c >= 16 && c <= 31) ? centuryKey(c) : 0;
    const int yy = year % 100;
    const int key = (k0 + yy + yy / 4) % 7;
    const int t = monthTerm(month, isLeapYear(year));
    const int d = (day - t) % 7; // the sign of the dividend: -31 % 7 == -3
    int w = key + d;
    // key lies in 0..6 and d in -6..6, so one addition of 7 makes any negative sum non-negative
    // before the last % 7.
    if (w < 0)
        w += 7;
    return w % 7;
}

Date dateFromDraws(double r1, double r2, double r3)
{
    Date d;
    // Year and month are drawn first so that the day's range follows the month's real length. For
    // example, r3 of 0.5 in a 29-day February gives floor(15.5) = 15.
    d.year = drawIn(FirstYear + YearCount * r1, FirstYear, FirstYear + YearCount - 1);
    d.month = drawIn(FirstMonth + MonthCount * r2, FirstMonth, FirstMonth + MonthCount - 1);
    const int length = monthLength(d.month, d.year);
    d.day = drawIn(r3 * length + 1, 1, length);
    return d;
}

Date drawDate()
{
    // Separate statements fix the order of the three draws, which argument evaluation within a
    // single call would leave unspecified.
    const double r1 = rnd::next();
    const double r2 = rnd::next();
    const double r3 = rnd::next();
    return dateFromDraws(r1, r2, r3);
}

QString dateText(const Date &d, bool monthAsText)
{
    const QString month = monthAsText ? getLanguageText(QStringLiteral("MonthAbbrev") + QString::number(d.month))
                                      : twoDigits(d.month);
    return twoDigits(d.day) + QLatin1Char('-') + month + QLatin1Char('-')
           + QStringLiteral("%1").arg(d.year, 4, 10, QLatin1Char('0'));
}

Settings readSettings()
{
    const StoredSettings stored(CalendarDates);
    Settings s;
    // Only position 2 selects the second abbreviation set. The weekday rows are clamped to 1..7,
    // so a stored 9 still yields 6, Sunday.
    s.dayAbbrevSet = stored.position(rows::DayAbbreviations) == 2 ? 2 : 1;
    s.leftmostDay = qBound(1, stored.position(rows::LeftmostDay), 7) - 1;
    s.keyZeroDay = qBound(1, stored.position(rows::KeyZeroDay), 7) - 1;
    s.highlightWholeRow = stored.yes(rows::HighlightWholeRow);
    s.monthAsAbbrev = stored.position(rows::QuestionFormat) == 2;
    s.timerShown = stored.yes(rows::Timer);
    return s;
}

QString dayText(int weekday, int dayAbbrevSet)
{
    // Set 2 with weekday 3 reads DateAbbrev11; each set takes seven consecutive numbers, with set
    // 1 using 1 to 7.
    return getLanguageText(QStringLiteral("DateAbbrev") + QString::number((dayAbbrevSet - 1) * 7 + weekday + 1));
}

QString weekdayValueList(int dayAbbrevSet)
{
    // Opens with an entry of value -1 and a blank text, then adds one entry for each weekday from
    // 0 to 6.
    QString list = QStringLiteral("#-1; ");
    for (int k = 0; k < 7; ++k)
        list += QStringLiteral("|#") + QString::number(k) + QLatin1Char(';') + dayText(k, dayAbbrevSet);
    return list;
}

void generateQuestions(QDomElement questions, bool monthAsAbbrev)
{
    rnd::reseedForNewMaterial();
    // Both vectors are indexed by question number, so slot 0 stays unused.
    std::vector<QDomElement> soru(QuestionCount + 1);
    // What every Soru_ holds now: this run's dates before n, the previous
    // run's from n on.
    std::vector<QString> held(QuestionCount + 1);
    for (int n = 1; n <= QuestionCount; ++n) {
        soru[std::size_t(n)] = item(questions, items::Soru, n);
        held[std::size_t(n)] = soru[std::size_t(n)].attribute(attr::soru);
    }
    // The formatted text is compared, so a repeat is checked against this run's earlier dates and
    // the previous run's dates not yet overwritten.
    const auto taken = [&held](const QString &text) {
        for (int m = 1; m <= QuestionCount; ++m)
            if (held[std::size_t(m)] == text)
                return true;
        return false;
    };
    // A random source that repeats itself could refuse forever; after this
    // many attempts a repeated date is let through rather than hang.
    constexpr int MaxAttempts = 1000000;
    for (int n = 1; n <= QuestionCount; ++n) {
        Date d;
        QString text;
        int attempts = 0;
        do {
            d = drawDate();
            text = dateText(d, monthAsAbbrev);
        } while (taken(text) && ++attempts < MaxAttempts);
        const int w = weekdayOf(d.day, d.month, d.year);
        QDomElement e = soru[std::size_t(n)];
        if (e.isNull()) {
            e = questions.ownerDocument().createElement(items::Soru + QString::number(n));
            questions.appendChild(e);
            soru[std::size_t(n)] = e;
        }
        e.setAttribute(attr::soru, text);
        e.setAttribute(attr::dogrucevap, QString::number(w));
        // Clearing the answer keeps the previous run's answer from being scored against the new
        // date.
        e.setAttribute(attr::cevap, QString());
        held[std::size_t(n)] = text;
    }
}

int nextOpenQuestion(const QStringList &answers)
{
    const int n = int(answers.size());
    // Empty answers come first, then skipped ones, each in question order. For example, {"3", "",
    // "5"} gives 2, and 0 means no answer is empty or skipped.
    for (int q = 1; q <= n; ++q)
        if (answers[q - 1].isEmpty())
            return q;
    const QString skip = QString::number(SkipAnswer);
    for (int q = 1; q <= n; ++q)
        if (answers[q - 1] == skip)
            return q;
    return 0;
}

Score scoreAnswers(const QStringList &given, const QStringList &correct)
{
    Score s;
    int misses = 0;
    const qsizetype n = std::min(given.size(), correct.size());
    for (qsizetype i = 0; i < n; ++i) {
        // An empty answer is a miss even where the correct answer is missing too.
        const bool right = !given[i].isEmpty() && given[i] == correct[i];
        if (right) {
            ++s.correctCount;
            // score counts right answers only until the second miss, while correctCount counts
            // them all. The sequence right, wrong, right, wrong, right gives correctCount 3 and
            // score 2.
            if (misses < 2)
                s.score += 1;
        } else {
            ++misses;
        }
    }
    return s;
}

Score computeScore(const QDomElement &questions)
{
    QStringList given, correct;
    given.reserve(QuestionCount);
    correct.reserve(QuestionCount);
    for (int n = 1; n <= QuestionCount; ++n) {
        const QDomElement e = item(questions, items::Soru, n);
        given << e.attribute(attr::cevap);
        correct << e.attribute(attr::dogrucevap);
    }
    Score s = scoreAnswers(given, correct);
    s.usedTime = static_cast<float>(numberOr(questions.attribute(attr::usedTime), 0));
    return s;
}

} // namespace tav::calendar
