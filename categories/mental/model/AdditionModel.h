#pragma once
// Mental Additions: ten sums of ten 10-digit numbers, answered in 600 seconds.
//
// Document (MentalAddition of questionDoc): Soru_1 .. Soru_10 with sayi_1 ..
// sayi_10 (10 digits, first 1..9), dogrucevap (the exact 11-digit sum) and
// cevap (the given answer). While the stage runs cevap is "" until the first
// keystroke on that question and then always the 11 answer cells, a blank for
// an empty one; scoring removes the blanks.
//
// The typing rules of the answer row live here too, as pure functions of the
// cursor column: which cell comes next after a digit, which columns are
// highlighted, and where the cursor stands when a question is shown again.

#include "categories/mental/model/MentalCommon.h"

#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

namespace tav::mental {

inline constexpr int AdditionNumbers = 10;
inline constexpr int AdditionDigits = 10;
inline constexpr int AdditionAnswerCells = 11;

// The rows of the settings screen, top to bottom (row n is stored as setNN).
namespace additionRows {
enum Row : int {
    Direction = 1, // 1 answers typed from right to left, 2 from left to right
    HighlightedColumns = 2,
    Timer = 3,
    Concentration = 4,
};
} // namespace additionRows

struct AdditionSettings {
    bool typeRightToLeft = true;
    int highlightColumns = 1; // 1 or 2
    bool timerShown = true;
};
AdditionSettings readAdditionSettings();

// The exact sum of numbers written in decimal digits (each at most 18 digits).
QString exactSum(const QStringList &numbers);

// Draws ten new problems into the paper's element (reseeding the random
// source first) and empties every cevap.
void generateAdditions(const QDomElement &paper);

// --- typing --------------------------------------------------------------------

// The answer cell after a digit typed in column c (1..11); c itself when the
// cursor stays. Any other highlightColumns moves nothing.
int additionNextColumn(int c, int highlightColumns, bool rightToLeft);

// The columns highlighted while the cursor stands on column c (column 0 is the
// narrow margin left of cell 1).
QList<int> additionHighlightColumns(int c, int highlightColumns, bool rightToLeft);

// Where the cursor stands when a question with this stored answer is shown.
int additionCursorColumn(const QString &cevap, int highlightColumns, bool rightToLeft);

// --- scoring -------------------------------------------------------------------

struct PaperResult {
    float usedTime = 0;
    float score = 0;
    int correct = 0;
};

// Reads used_time, removes the blanks of every cevap (written back), counts the
// right sums and gives a perfect paper its time bonus (600 / usedTime * 10).
PaperResult scoreAdditions(const QDomElement &paper);

} // namespace tav::mental
