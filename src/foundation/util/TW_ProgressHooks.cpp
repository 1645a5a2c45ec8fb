#include "foundation/util/TW_ProgressHooks.h"

#include "foundation/errors/EBorlexError.h"

#include <utility>
#include <vector>

namespace TWProgressHooksDetail {

struct Hooks
{
    TProgressStartHook Start;
    TProgressStepHook Step;
    TProgressStopHook Stop;
    TProgressSetMaxHook SetMax;
    TUserAbortRequestedHook AbortRequested;
};

Hooks& InstalledHooks()
{
    static Hooks hooks;
    return hooks;
}

struct Silence
{
    bool Flag = false;
    // One entry per started level: whether its start reached the window.
    std::vector<bool> Levels;
};

Silence& CurrentSilence()
{
    static Silence silence;
    return silence;
}

template <class H> H Replace(H& slot, H hook)
{
    return std::exchange(slot, std::move(hook));
}

} // namespace TWProgressHooksDetail

TProgressStartHook SetProgressStartHook(TProgressStartHook hook)
{
    return TWProgressHooksDetail::Replace(TWProgressHooksDetail::InstalledHooks().Start, std::move(hook));
}

TProgressStepHook SetProgressStepHook(TProgressStepHook hook)
{
    return TWProgressHooksDetail::Replace(TWProgressHooksDetail::InstalledHooks().Step, std::move(hook));
}

TProgressStopHook SetProgressStopHook(TProgressStopHook hook)
{
    return TWProgressHooksDetail::Replace(TWProgressHooksDetail::InstalledHooks().Stop, std::move(hook));
}

TProgressSetMaxHook SetProgressSetMaxHook(TProgressSetMaxHook hook)
{
    return TWProgressHooksDetail::Replace(TWProgressHooksDetail::InstalledHooks().SetMax, std::move(hook));
}

TUserAbortRequestedHook SetUserAbortRequestedHook(TUserAbortRequestedHook hook)
{
    return TWProgressHooksDetail::Replace(TWProgressHooksDetail::InstalledHooks().AbortRequested,
                                          std::move(hook));
}

void ProgressAction_Start(uint16_t captionTextNumber, int32_t maxSteps, bool allowCancel)
{
    TWProgressHooksDetail::Silence& silence = TWProgressHooksDetail::CurrentSilence();
    silence.Levels.push_back(!silence.Flag);
    const TProgressStartHook& hook = TWProgressHooksDetail::InstalledHooks().Start;
    if (hook && !silence.Flag)
        hook(captionTextNumber, maxSteps, allowCancel);
}

void ProgressAction_SetActionTxtInc(const QString& text)
{
    const TProgressStepHook& hook = TWProgressHooksDetail::InstalledHooks().Step;
    if (hook && !ProgressSilenceFlag())
        hook(text);
}

void ProgressAction_SetMax(int32_t maxSteps)
{
    const TProgressSetMaxHook& hook = TWProgressHooksDetail::InstalledHooks().SetMax;
    if (hook && !ProgressSilenceFlag())
        hook(maxSteps);
}

bool ProgressAction_Shown()
{
    const TWProgressHooksDetail::Hooks& hooks = TWProgressHooksDetail::InstalledHooks();
    return !ProgressSilenceFlag() && (static_cast<bool>(hooks.Start) || static_cast<bool>(hooks.Step));
}

void ProgressAction_Stop()
{
    TWProgressHooksDetail::Silence& silence = TWProgressHooksDetail::CurrentSilence();
    // A stop without a counted start still reaches the window, as it always did.
    bool shown = true;
    if (!silence.Levels.empty()) {
        shown = silence.Levels.back();
        silence.Levels.pop_back();
    }
    const TProgressStopHook& hook = TWProgressHooksDetail::InstalledHooks().Stop;
    if (hook && shown)
        hook();
}

bool ProgressSilenceFlag()
{
    return TWProgressHooksDetail::CurrentSilence().Flag;
}

TProgressSilenceScope::TProgressSilenceScope()
    : FPrevious(TWProgressHooksDetail::CurrentSilence().Flag)
{
    TWProgressHooksDetail::CurrentSilence().Flag = true;
}

TProgressSilenceScope::~TProgressSilenceScope()
{
    TWProgressHooksDetail::CurrentSilence().Flag = FPrevious;
}

bool UserAbortRequested()
{
    const TUserAbortRequestedHook& hook = TWProgressHooksDetail::InstalledHooks().AbortRequested;
    return hook && hook();
}

TProgressActionScope::TProgressActionScope(uint16_t captionTextNumber, int32_t maxSteps, bool allowCancel)
{
    ProgressAction_Start(captionTextNumber, maxSteps, allowCancel);
}

TProgressActionScope::~TProgressActionScope()
{
    // A failing progress window must not turn an error already on its way into a termination.
    try {
        ProgressAction_Stop();
    } catch (...) {
    }
}

void RaiseUserCancelled()
{
    throw EBorlexError::CreateRes(UserCancelledErrorNumber);
}

bool IsUserCancelledError(const std::exception& e)
{
    const auto* borlex = dynamic_cast<const EBorlexError*>(&e);
    return borlex && borlex->WDError() == UserCancelledErrorNumber;
}
