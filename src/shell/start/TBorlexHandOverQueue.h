#pragma once

#include "commands/TW_BorlexMessages.h"
#include "shell/start/TBorlexSingleInstance.h"

#include <vector>

// Hand-overs of further starts on their way to the main window: a hand-over that arrives before
// the start-up has completed waits here (nothing polls or waits for it) and is posted when the
// start-up completes; after a failed start-up the waiting ones are dropped.
class TBorlexHandOverQueue
{
public:
    // The main window's message for a hand-over: front 23, open file 17, execute 60, each with
    // the handed-over text.
    static TBorlexMessage MessageOf(const TBorlexSingleInstance::THandOver& handOver);

    // Posts the hand-over's message at once when the start-up has completed, else keeps it.
    void Receive(const TBorlexSingleInstance::THandOver& handOver);
    // Sets StartupComplete and posts the kept hand-overs in the order they arrived.
    void StartupCompleted();
    // Drops the kept hand-overs; later ones are dropped too.
    // Returns how many were dropped.
    qsizetype StartupFailed();
    qsizetype PendingCount() const { return static_cast<qsizetype>(FPending.size()); }

private:
    std::vector<TBorlexSingleInstance::THandOver> FPending;
    bool FFailed = false;
};
