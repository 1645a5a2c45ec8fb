#pragma once

#include <cstdint>
#include <deque>

// The program's queue of deferred start-up commands: each entry is a main-window message code with
// its argument. The first activation fills it, databases opened automatically and modal command
// windows append to it; the main window works it off one entry at a time (code 33 moves on).
// Main thread only.
struct TW3_StartupMethod
{
    uint16_t MethodIdent = 0;
    int64_t MethodParam = 0;
};

std::deque<TW3_StartupMethod>& StartupMethods();
// Appends an entry.
void AddStartupMethod(uint16_t code, int64_t param);
// Puts an entry at the head of the queue.
void InsertStartupMethod(uint16_t code, int64_t param);
// Posts the first entry to the main window and removes it; false when the queue is empty.
bool PostNextStartupMethod();
