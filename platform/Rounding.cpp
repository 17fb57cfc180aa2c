#include "platform/Rounding.h"

#include <cmath>

namespace tav {

namespace {
long double halfToEven(long double v)
{
    const long double fl = std::floor(v);
    const long double diff = v - fl;
    if (diff < 0.5L)
        return fl;
    if (diff > 0.5L)
        return fl + 1.0L;
    return std::fmod(fl, 2.0L) == 0.0L ? fl : fl + 1.0L;
}
} // namespace

double nearestEven(double x)
{
    if (!std::isfinite(x))
        return x;
    return static_cast<double>(halfToEven(static_cast<long double>(x)));
}

double round2(double x)
{
    if (!std::isfinite(x))
        return x;
    // x * 100 is exact in long double (53 + 7 significant bits fit in 64), so a
    // half is recognised only when the value really is one: 87.345 as a double
    // (87.344999...) gives 87.34, 0.125 gives 0.12, 0.375 gives 0.38.
    const long double scaled = static_cast<long double>(x) * 100.0L;
    return static_cast<double>(halfToEven(scaled) / 100.0L);
}

int nearestInt(double x)
{
    return static_cast<int>(nearestEven(x));
}

} // namespace tav
