/*
 * Serves clock::now from a replaceable source: the installed ClockSource when one is set,
 * otherwise a process-wide SteadyClock that is built on first use and counts nanoseconds from its
 * construction.
 */
#include "platform/Clock.h"

namespace tav {

SteadyClock::SteadyClock()
{
    m_timer.start();
}

double SteadyClock::seconds() const
{
    return static_cast<double>(m_timer.nsecsElapsed()) / 1e9;
}

namespace clock {
namespace {
SteadyClock &steady()
{
    static SteadyClock c;
    return c;
}
ClockSource *g_source = nullptr;
} // namespace

double now()
{
    return source()->seconds();
}

void setSource(ClockSource *s)
{
    g_source = s;
}

ClockSource *source()
{
    return g_source ? g_source : &steady();
}

} // namespace clock
} // namespace tav
