#pragma once
// The program's one source of time. Stage clocks and the concentration
// countdown measure elapsed seconds against it. It is monotonic (it never jumps
// back, not even at midnight) and can be replaced in tests by a clock that the
// test steps by hand.

#include <QElapsedTimer>

namespace tav {

class ClockSource {
public:
    virtual ~ClockSource() = default;
    // Seconds since an arbitrary fixed point; never decreases.
    virtual double seconds() const = 0;
};

class SteadyClock final : public ClockSource {
public:
    SteadyClock();
    double seconds() const override;

private:
    QElapsedTimer m_timer;
};

// A clock that only moves when told to; for tests.
class ManualClock final : public ClockSource {
public:
    explicit ManualClock(double start = 1000.0) : m_now(start) {}
    double seconds() const override { return m_now; }
    void set(double s) { m_now = s; }
    void advance(double ds) { m_now += ds; }

private:
    double m_now;
};

namespace clock {

// A stage clock starts this long after its window is first activated, so the
// competitor sees the screen before the time runs.
inline constexpr double timerStartDelay = 0.5;

// The current time of the installed clock, in seconds.
double now();

// The start time of a stage clock started right now.
inline double stageStartTime() { return now() + timerStartDelay; }

// Replaces the clock (the caller keeps ownership); nullptr restores the steady clock.
void setSource(ClockSource *source);
ClockSource *source();

} // namespace clock
} // namespace tav
