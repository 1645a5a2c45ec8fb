#pragma once

#include <cstdint>
#include <memory>

class QObject;
class QTimer;

// A countdown of whole seconds on a one-second timer of the event loop.
//
// The process-wide done flag (TimerDone) is true while no countdown runs; several countdowns may
// run at once (a wait started from within another one), and the flag stays false until the last
// of them has ended.
class TEW_Timer
{
public:
    TEW_Timer();
    ~TEW_Timer();
    TEW_Timer(const TEW_Timer&) = delete;
    TEW_Timer& operator=(const TEW_Timer&) = delete;

    int32_t Seconds() const { return FSeconds; }
    void SetSeconds(int32_t seconds) { FSeconds = seconds; }
    // With Seconds above 0 the countdown runs; otherwise it is not started.
    void Start();
    // One tick: one second less; at 0 or below the countdown ends.
    void DoTimer();
    bool Running() const { return FRunning; }
    QTimer& ATimer() { return *FTimer; }

private:
    void Stop();

    int32_t FSeconds = 0;
    bool FRunning = false;
    std::unique_ptr<QTimer> FTimer;
};

// True while no countdown runs.
bool TimerDone();

// Waits the seconds while the program stays alive: timers, queued calls and painting go on, but
// no user input is handled (it waits until after the wait), so that the user cannot start other
// work in the middle of the caller's. Nothing happens for seconds <= 0.
// Returns false when the owner, the object the caller belongs to, was destroyed during the wait;
// the wait then ends at once and the caller must return without touching it. Without an event
// loop (no application object) the thread sleeps.
bool WaitSeconds(int32_t seconds, QObject* owner = nullptr);
