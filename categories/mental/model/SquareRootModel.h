#pragma once
// Mental Square Roots: the roots of ten six-digit numbers to five decimals,
// answered in 900 seconds and scored by correct digits.
//
// Document (MentalSquareRoot of questionDoc): Soru_1 .. Soru_10 with soru (the
// radicand, 100000 .. 999999), dogrucevap (the root to five decimals, always
// written "ddd.ddddd" with a "."), cevap (the nine answer cells, "_" for an
// empty one and "." in the fourth place: "___._____" before anything is
// typed), hanesayisi (the digits credited, 0..8) and puan (the points).
//
// Digit credit. The reference is the double-precision root rounded to 9
// decimals (halves to even). Everything after that is exact integer work in
// units of 1e-9: the error between the reference and the typed digits (read
// up to the first empty cell, padded with zeros) and its comparison with the
// thresholds 5 * 10^(2 - k) of k correct digits. Roots of 950 and more also
// credit a run of leading nines. n digits earn n(n + 1) / 2 points.

#include "categories/mental/model/AdditionModel.h"

#include <QDomElement>
#include <QString>

#include <cstdint>

namespace tav::mental {

inline constexpr int MinRadicand = 100000;
inline constexpr int MaxRadicand = 999999;
inline constexpr int RootDigits = 8;
inline constexpr int RootPoints = 36;
inline const QString UnansweredRoot = QStringLiteral("___._____");

// The rows of the settings screen, top to bottom (row n is stored as setNN).
namespace squareRootRows {
enum Row : int {
    Timer = 1,
    Concentration = 2,
};
} // namespace squareRootRows

struct SquareRootSettings {
    bool timerShown = true;
};
SquareRootSettings readSquareRootSettings();

// The double-precision root of n rounded exactly to `decimals` places (halves
// to even), as a whole number of 10^-decimals units.
std::int64_t roundedRoot(int n, int decimals);

// The correct answer: the root to five decimals as "ddd.ddddd".
QString squareRootAnswer(int n);

void generateSquareRoots(const QDomElement &paper);

struct DigitCredit {
    int typed = 0;  // digits before the first empty cell
    int digits = 0; // digits credited
    int points = 0;
};
DigitCredit creditSquareRoot(int radicand, const QString &cevap);

// Writes hanesayisi and puan of every question, sums the points and gives a
// perfect paper (360 points) its time bonus (900 / usedTime * 360).
PaperResult scoreSquareRoots(const QDomElement &paper);

// The cursor column of the answer grid (9..11, 13..17) for a stored answer:
// by the number of digits it holds, the point skipped.
int squareRootCursorColumn(const QString &cevap);

} // namespace tav::mental
