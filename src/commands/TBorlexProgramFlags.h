#pragma once

#include <cstdint>

// The program-wide flags of the main thread that the start-up, the automation layer, the
// progress window and the message boxes share.
struct TBorlexProgramFlags
{
    // The session bus started the process for an automation client ("-automation"): no window
    // until the client asks for one, plug-ins only when the configuration offers them to clients.
    bool AutomationStarted = false;
    // The first activation has completed; hand-overs of further starts wait for it.
    bool StartupComplete = false;
    // The user asked to cancel; cleared by the next outermost progress start, not by its stop.
    bool ActionCancelRequested = false;
    // A long operation runs (progress depth above 0); code that must not run meanwhile checks it.
    bool ActionInProgress = false;
    // Set by operations that want no progress display around their work.
    bool ActionSuppressed = false;
    // The session ends without the user (SIGTERM, a service stop): no window waits for an answer,
    // and nothing the user has not confirmed is written.
    bool SessionEnding = false;
};

// The one set of flags (main thread only).
TBorlexProgramFlags& BorlexProgramFlags();
