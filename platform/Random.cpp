/*
 * Draws uniform doubles from whichever RandomSource rnd::setSource installed, falling back to one
 * clock-seeded generator created on first use. Every rnd function goes through source(), so
 * installing a source redirects all draws and reseeds.
 */
#include "platform/Random.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <cmath>

namespace tav {

namespace {
// 9007199254740992 is 2^53, so the largest result is just below 1 and 0 is reachable.
double unit(std::mt19937_64 &e)
{
    // 53 random bits -> [0, 1)
    return static_cast<double>(e() >> 11) * (1.0 / 9007199254740992.0);
}
} // namespace

ClockSeededRandom::ClockSeededRandom()
{
    reseedForNewMaterial();
}

double ClockSeededRandom::next()
{
    return unit(m_engine);
}

void ClockSeededRandom::reseedForNewMaterial()
{
    // Mix the wall clock with system entropy so two runs started in the same
    // instant still differ.
    const auto t = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
    m_engine.seed(t ^ QRandomGenerator::system()->generate64());
}

double SeededRandom::next()
{
    return unit(m_engine);
}

double ScriptedRandom::next()
{
    if (m_values.isEmpty())
        return 0.0;
    const double v = m_values.at(m_pos);
    // The index wraps to 0 after the last value: with three values, the fourth call returns the
    // first again.
    m_pos = (m_pos + 1) % m_values.size();
    return v;
}

namespace rnd {
namespace {
RandomSource *g_source = nullptr;
ClockSeededRandom &fallback()
{
    static ClockSeededRandom r;
    return r;
}
} // namespace

double next()
{
    return source()->next();
}

int below(int n)
{
    if (n <= 0)
        return 0;
    const int v = static_cast<int>(std::floor(next() * n));
    // The clamp keeps the result in [0, n) even when a scripted source returns values outside [0,
    // 1): with n = 4, a value of 1.0 gives 4, which becomes 3.
    return v < 0 ? 0 : (v >= n ? n - 1 : v);
}

void reseedForNewMaterial()
{
    source()->reseedForNewMaterial();
}

void setSource(RandomSource *s)
{
    g_source = s;
}

RandomSource *source()
{
    return g_source ? g_source : &fallback();
}
} // namespace rnd

} // namespace tav
