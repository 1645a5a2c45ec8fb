#pragma once

// The required-entry switch: while it is set, the field check does not insist on an entry in
// required fields. The input-mask editor sets it while it changes pages and while default values
// are edited. Process-wide, normally false.
bool RequiredEntrySuspended();
// Returns the previous state.
bool SetRequiredEntrySuspended(bool suspended);

// Sets the switch for its lifetime and restores the previous state after, also after a failure.
class TRequiredEntrySuspendedScope
{
public:
    TRequiredEntrySuspendedScope();
    ~TRequiredEntrySuspendedScope();
    TRequiredEntrySuspendedScope(const TRequiredEntrySuspendedScope&) = delete;
    TRequiredEntrySuspendedScope& operator=(const TRequiredEntrySuspendedScope&) = delete;

private:
    bool FPrevious;
};
