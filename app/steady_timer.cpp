#include "app/steady_timer.h"

#include <wx/app.h>

#include <algorithm>

using namespace std::chrono_literals;

SteadyTimer::SteadyTimer() {
    wxTheApp->Bind(wxEVT_IDLE, &SteadyTimer::OnIdle, this);
}

bool SteadyTimer::Start(int milliseconds, bool oneShot) {
    interval = milliseconds * 1ms;
    due = Clock::now() + interval;
    return wxTimer::Start(milliseconds, oneShot);
}

void SteadyTimer::Notify() {
    // Holding back has a limit, since dragging a heavy figure keeps the loop busy with no ticks.
    constexpr auto longestBusySpell = 100ms;
    constexpr int mostTicksHeld = 3;

    const auto now = Clock::now();
    scheduleNextTick(now);
    if (!busySince || ticksHeld == mostTicksHeld) {
        busySince = now;
        ticksHeld = 0;
    }
    if (now - *busySince < longestBusySpell)
        wxTimer::Notify();
    else
        ++ticksHeld;
}

// A tick that is a whole interval late starts the schedule afresh rather than set off a burst.
void SteadyTimer::scheduleNextTick(Clock::time_point now) {
    due = (now < due + interval ? due : now) + interval;
    const auto wait = std::min(std::chrono::ceil<std::chrono::milliseconds>(due - now), interval);
    wxTimer::Start(static_cast<int>(wait.count()), wxTIMER_CONTINUOUS);
}

void SteadyTimer::OnIdle(wxIdleEvent& event) {
    busySince.reset();
    event.Skip();
}
