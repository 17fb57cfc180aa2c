#pragma once
// What the three mental calculation papers (Additions, Multiplications,
// Square Roots) share: ten questions per paper, the time limits, the used time
// as it is stored and read back, the time bonus of a perfect paper and the
// texts the results windows show for a score and a time.
//
// Scores are single-precision values, as the papers have always been scored:
// a perfect paper's bonus is worked out in double precision, narrowed to single
// precision and then rounded to 3 decimals (halves to even). A score is shown
// as the shortest text of the single-precision value actually stored ("48.603",
// never "48.60300064").

#include <QDomElement>
#include <QString>

namespace tav::mental {

inline constexpr int QuestionCount = 10;

inline constexpr int AdditionTimeLimit = 600;
inline constexpr int MultiplicationTimeLimit = 900;
inline constexpr int SquareRootTimeLimit = 900;

// The question element Soru_<q> (q = 1..10) of a paper's element.
QDomElement question(const QDomElement &paper, int q);

// A single-precision value rounded to 3 decimals, halves to even, held in
// single precision again. (A float times 1000 is exact in a double, so a half
// is recognised only when the value really is one: 0.0625 gives 0.062.)
float round3(float v);

// The score of a perfect paper: limit / usedTime * factor in double precision,
// narrowed to single precision, then round3. A used time of 0 or less (which a
// real stage never stores) counts as 0.01 s, so the score stays finite.
float perfectPaperScore(double limit, double factor, float usedTime);

// used_time of a paper's element as the results read it: the stored text as a
// single-precision number (0 when it is missing or not a number; never negative).
float readUsedTime(const QDomElement &paper);

// The shortest decimal text of a single-precision value with the user's
// decimal separator, no exponent, no trailing zeros: 20, 48.603, 72.904, 7.
QString singleText(float v);

// A used time as the score panel shows it: two decimals, at least one digit
// before the separator, no grouping, the user's separator: 123.45, 600.00, 0.50.
QString usedTimeText(float seconds);

// A new text of `length` random digits, the first one 1 to 9: Int(r * 9) + 1
// for the first digit and Int(r * 10) for each other, one draw per digit.
QString randomDigits(int length);

} // namespace tav::mental
