#pragma once

#include <QString>

#include <cstdint>
#include <exception>
#include <functional>

// The progress window and the user's cancel request of long operations, as the model sees them.
// The shell installs its progress window at start-up; headless runs keep the quiet defaults (no
// display, never cancelled). Setting an empty hook restores the default; each setter returns the
// hook it replaces. The hooks are reached from the main thread only: the calls of any other thread
// are passed over (nothing shown, never cancelled).
//
// A long operation that finds the cancel request set stops and raises the cancelled error
// (RaiseUserCancelled), so its caller never takes a cut-short run for a finished one.

// Opens the progress window with a caption text number, the number of steps and whether it offers
// a cancel button, or nests one more level in a running one.
using TProgressStartHook =
    std::function<void(uint16_t captionTextNumber, int32_t maxSteps, bool allowCancel)>;
// Advances the bar by one step and shows the text as the current action.
using TProgressStepHook = std::function<void(const QString& text)>;
// Ends one level; the window goes with the last.
using TProgressStopHook = std::function<void()>;
// Changes the number of steps of the running level (an operation that learns on the way how much
// work remains).
using TProgressSetMaxHook = std::function<void(int32_t maxSteps)>;
// True while the user's cancel request stands.
using TUserAbortRequestedHook = std::function<bool()>;

TProgressStartHook SetProgressStartHook(TProgressStartHook hook);
TProgressStepHook SetProgressStepHook(TProgressStepHook hook);
TProgressStopHook SetProgressStopHook(TProgressStopHook hook);
TProgressSetMaxHook SetProgressSetMaxHook(TProgressSetMaxHook hook);
TUserAbortRequestedHook SetUserAbortRequestedHook(TUserAbortRequestedHook hook);

void ProgressAction_Start(uint16_t captionTextNumber, int32_t maxSteps, bool allowCancel);
void ProgressAction_SetActionTxtInc(const QString& text);
void ProgressAction_SetMax(int32_t maxSteps);
// Whether a progress window shows the steps (a start or step hook is installed): a loop over many
// items counts them and builds its step texts only then.
bool ProgressAction_Shown();
void ProgressAction_Stop();
bool UserAbortRequested();

// Starts one progress level and stops it when it goes out of scope, on errors too.
class TProgressActionScope
{
public:
    TProgressActionScope(uint16_t captionTextNumber, int32_t maxSteps, bool allowCancel);
    ~TProgressActionScope();
    TProgressActionScope(const TProgressActionScope&) = delete;
    TProgressActionScope& operator=(const TProgressActionScope&) = delete;
};

// While the progress silence holds, the progress window is neither shown nor updated: its start,
// step, maximum and text calls are passed over. A start still counts its level, so that the stop
// of that level is passed over too, also when the silence has ended in between. Work that runs
// inside another operation (a loader window, the rules of a record) silences it through the scope,
// which restores the state it found.
bool ProgressSilenceFlag();
class TProgressSilenceScope
{
public:
    TProgressSilenceScope();
    ~TProgressSilenceScope();
    TProgressSilenceScope(const TProgressSilenceScope&) = delete;
    TProgressSilenceScope& operator=(const TProgressSilenceScope&) = delete;

private:
    bool FPrevious;
};

// The error number of a run the user cancelled (its text says so).
constexpr uint16_t UserCancelledErrorNumber = 7812;
[[noreturn]] void RaiseUserCancelled();
bool IsUserCancelledError(const std::exception& e);

// The download display of the progress window (its web panel: a bar, a label, a size line and a
// cancel button of its own), as the HTTP client drives it. The progress window installs it while
// it exists; headless runs keep the quiet default, which shows nothing.
class IBorlexProgressWeb
{
public:
    virtual ~IBorlexProgressWeb() = default;

    // True while another operation holds the progress window open.
    virtual bool Shown() const { return false; }
    // Shows or hides the ordinary cancel button of the window.
    virtual void ShowHandCancel(bool /*withCancel*/) {}
    // The window shows the web panel alone, and back.
    virtual void SetStandAlone() {}
    virtual void ResetStandAlone() {}
    virtual void SetBarMax(int /*value*/) {}
    virtual void SetBarPosition(int /*value*/) {}
    virtual void SetLabel(const QString& /*text*/) {}
    virtual void SetSizeLine(const QString& /*text*/) {}
    // Called when the web panel's cancel button is pressed; an empty handler removes it.
    virtual void SetCancelHandler(std::function<void()> /*handler*/) {}

    static IBorlexProgressWeb& Current();
    // Returns the one it replaces; nullptr restores the quiet default.
    static IBorlexProgressWeb* Install(IBorlexProgressWeb* hook);
};
