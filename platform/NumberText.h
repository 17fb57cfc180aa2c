#pragma once
// Numbers as the program writes and reads them as text: never with group
// separators, with the user's decimal separator, and so that a text the program
// wrote reads back to the same value.

#include <QString>
#include <optional>

namespace tav {

// The user's decimal separator, read once at start-up ("." when unknown).
QString decimalSeparator();
// Reads it from the system locale; called once by start-up.
void initDecimalSeparator();
// For tests: pretend the user's separator is s.
void setDecimalSeparator(const QString &s);

// The shortest text of v in plain decimal notation with the user's decimal
// separator: 87.46 -> "87.46" (or "87,46"), 300 -> "300", 0.5 -> "0.5".
QString numberText(double v);

// A stage time as stored: v rounded to two decimals (halves to even), as text.
QString secondsText(double v);

// A time as the results show it ("###0.00"): rounded to two decimals (halves
// to even), at least one digit before the user's separator and exactly two
// after it, never "-0.00"; 47.5 -> "47.50", 300 -> "300.00". A value that is
// not a number shows as "0.00".
QString twoDecimalText(double v);

// Reads a number the program wrote: the user's separator or a "." both count as
// the decimal point. Returns nothing for an empty or malformed text.
std::optional<double> parseNumber(const QString &text);

// parseNumber, or fallback when the text is not a number.
double numberOr(const QString &text, double fallback);

// "0" in front, then the last two characters: 5 -> "05", 60 -> "60".
QString twoDigits(int v);

} // namespace tav
