#pragma once
// Rounding used everywhere the program turns a measured or computed value into
// a whole number or a two-decimal figure: positions, seconds, tick counts and
// scores. Halves always go to the even neighbour (2.5 -> 2, 3.5 -> 4), which is
// what the competition's scoring rules and the screen layouts are written for.
// Never use qRound / std::round / std::lround for these: they round halves away
// from zero.

namespace tav {

// The whole number nearest to x, a half going to the even neighbour.
double nearestEven(double x);

// x rounded to two decimals, a half going to the even neighbour. Only a value
// that really is a half counts as one: 0.125 gives 0.12, while the double
// nearest to 87.345 (87.34499...) gives 87.34.
double round2(double x);

// nearestEven as an int, for pixel positions.
int nearestInt(double x);

} // namespace tav
