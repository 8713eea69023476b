#pragma once

#include <wx/event.h>
#include <wx/timer.h>

#include <chrono>
#include <optional>

// A repeating timer without two habits of GTK's own. That one counts each interval from the late
// arrival of the tick before, which slows a fast motion by a tenth; this one keeps to a schedule.
// And that one is served before any painting, so ticks that outlast their interval freeze every
// window; this one holds its ticks back now and then until the event loop has caught up.
class SteadyTimer : public wxTimer {
public:
    SteadyTimer();

    bool Start(int milliseconds, bool oneShot) override;
    void Notify() override;

private:
    using Clock = std::chrono::steady_clock;

    void scheduleNextTick(Clock::time_point now);
    void OnIdle(wxIdleEvent& event);

    std::chrono::milliseconds interval{};
    Clock::time_point due;

    // The time of the first tick since the event loop was last idle.
    std::optional<Clock::time_point> busySince;
    int ticksHeld = 0;
};
