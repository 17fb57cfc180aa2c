#pragma once
// Mental Multiplications: ten products of two 8-digit numbers, answered in 900
// seconds.
//
// Document (MentalMultiplication of questionDoc): Soru_1 .. Soru_10 with sayi_1
// and sayi_2 (8 digits, first 1..9), dogrucevap (the exact product, 15 or 16
// digits: worked out in 64-bit integers, as a double would lose the last
// digits) and cevap: the 16 answer cells joined, an empty cell as a blank,
// leading and trailing blanks removed; scoring closes the gaps and drops
// leading zeros.
//
// The marker aids of the competition window (digit markers over the factors,
// option markers under them) are pure state here, so that their stepping rules
// can be tested without a window.

#include "categories/mental/model/AdditionModel.h"

#include <QDomElement>
#include <QString>

#include <array>

namespace tav::mental {

inline constexpr int FactorDigits = 8;
inline constexpr int ProductCells = 16;

// The rows of the settings screen, top to bottom (row n is stored as setNN).
namespace multiplicationRows {
enum Row : int {
    Direction = 1, // 1 answers typed from right to left, 2 from left to right
    QuestionFormat = 2,
    Timer = 3,
    Concentration = 4,
};
} // namespace multiplicationRows

struct MultiplicationSettings {
    bool typeRightToLeft = true;
    int questionFormat = 1; // 1 factors one above the other, 2 on one line
    bool timerShown = true;
};
MultiplicationSettings readMultiplicationSettings();

// The exact product of two numbers written in decimal digits (each at most 9 digits).
QString exactProduct(const QString &a, const QString &b);

void generateMultiplications(const QDomElement &paper);

// The answer cell that the cursor stands on when a question with this stored
// answer is shown: first..last are the answer columns of the format (1..16 or
// 19..34); a full left-to-right answer of format 1 goes to the second cell.
int multiplicationCursorColumn(const QString &cevap, bool rightToLeft, int questionFormat);

// The stored answer as scoring cleans it: no blanks, no leading zeros.
QString cleanProduct(QString answer);

// Cleans every cevap (written back), counts the right products and gives a
// perfect paper its time bonus (900 / usedTime * 10).
PaperResult scoreMultiplications(const QDomElement &paper);

// --- marker aids ---------------------------------------------------------------

// Digit marker k (0..7) stands for the factor digit at position k from the
// right. Option markers 0..7 lie under the digits of the first factor (left to
// right), 8..15 under those of the second; position k has the options 7 - k
// and 15 - k, visible while its digit marker is set.
struct MarkerState {
    std::array<bool, 8> digit{};
    std::array<bool, 16> optionFilled{};

    bool optionVisible(int j) const { return j >= 0 && j < 16 && digit[std::size_t(j < 8 ? 7 - j : 15 - j)]; }

    // idx 0..7 toggles that marker; a negative idx steps: while marker 7 is set
    // the lowest set marker is cleared, else the lowest clear one is set.
    // Every change empties the filled options.
    void toggleDigit(int idx);
    // idx 0..15 fills that (visible) option and its partner; a negative idx
    // moves the filled option of the first factor one visible marker to the
    // right, wrapping. Returns the option filled, -1 when nothing changed.
    int selectOption(int idx);
    void clear() { digit.fill(false); optionFilled.fill(false); }
};

} // namespace tav::mental
