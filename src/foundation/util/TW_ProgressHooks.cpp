#include "foundation/util/TW_ProgressHooks.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/hooks/TBorlexHook.h"

#include <QCoreApplication>
#include <QThread>

#include <vector>

namespace TWProgressHooksDetail {

constinit TBorlexFunctionHook<TProgressStartHook> StartHook(u"ProgressAction_Start");
const TBorlexHookRegistration StartHookRegistered(StartHook);
constinit TBorlexFunctionHook<TProgressStepHook> StepHook(u"ProgressAction_SetActionTxtInc");
const TBorlexHookRegistration StepHookRegistered(StepHook);
constinit TBorlexFunctionHook<TProgressStopHook> StopHook(u"ProgressAction_Stop");
const TBorlexHookRegistration StopHookRegistered(StopHook);
constinit TBorlexFunctionHook<TProgressSetMaxHook> SetMaxHook(u"ProgressAction_SetMax");
const TBorlexHookRegistration SetMaxHookRegistered(SetMaxHook);
constinit TBorlexFunctionHook<TUserAbortRequestedHook> AbortRequestedHook(u"UserAbortRequested");
const TBorlexHookRegistration AbortRequestedHookRegistered(AbortRequestedHook);

struct Silence
{
    bool Flag = false;
    // One entry per started level: whether its start reached the window.
    std::vector<bool> Levels;
};

// Of this file alone, so that the steps and cancel polls of long loops have them inlined.
namespace {

// The progress window is a widget of the main thread: work on another thread (a loader, a download
// of its own) runs without it, never cancelled by it, and leaves the levels of the main thread
// alone. Finding the current thread cost more than the rest of a step: each thread learns its
// answer once per application (whose thread stays the same for its life).
bool OffMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    struct TAnswer
    {
        const QCoreApplication* App = nullptr;
        bool Off = false;
    };
    thread_local TAnswer answer;
    if (answer.App != app) {
        answer.Off = QThread::currentThread() != app->thread();
        answer.App = app;
    }
    return answer.Off;
}

Silence& CurrentSilence()
{
    static Silence silence;
    return silence;
}

} // namespace

} // namespace TWProgressHooksDetail

TProgressStartHook SetProgressStartHook(TProgressStartHook hook)
{
    return TWProgressHooksDetail::StartHook.Install(std::move(hook));
}

TProgressStepHook SetProgressStepHook(TProgressStepHook hook)
{
    return TWProgressHooksDetail::StepHook.Install(std::move(hook));
}

TProgressStopHook SetProgressStopHook(TProgressStopHook hook)
{
    return TWProgressHooksDetail::StopHook.Install(std::move(hook));
}

TProgressSetMaxHook SetProgressSetMaxHook(TProgressSetMaxHook hook)
{
    return TWProgressHooksDetail::SetMaxHook.Install(std::move(hook));
}

TUserAbortRequestedHook SetUserAbortRequestedHook(TUserAbortRequestedHook hook)
{
    return TWProgressHooksDetail::AbortRequestedHook.Install(std::move(hook));
}

void ProgressAction_Start(uint16_t captionTextNumber, int32_t maxSteps, bool allowCancel)
{
    if (TWProgressHooksDetail::OffMainThread())
        return;
    TWProgressHooksDetail::Silence& silence = TWProgressHooksDetail::CurrentSilence();
    silence.Levels.push_back(!silence.Flag);
    const TProgressStartHook& hook = TWProgressHooksDetail::StartHook.Current();
    if (hook && !silence.Flag)
        hook(captionTextNumber, maxSteps, allowCancel);
}

void ProgressAction_SetActionTxtInc(const QString& text)
{
    if (TWProgressHooksDetail::OffMainThread())
        return;
    const TProgressStepHook& hook = TWProgressHooksDetail::StepHook.Current();
    if (hook && !TWProgressHooksDetail::CurrentSilence().Flag)
        hook(text);
}

void ProgressAction_SetMax(int32_t maxSteps)
{
    if (TWProgressHooksDetail::OffMainThread())
        return;
    const TProgressSetMaxHook& hook = TWProgressHooksDetail::SetMaxHook.Current();
    if (hook && !ProgressSilenceFlag())
        hook(maxSteps);
}

bool ProgressAction_Shown()
{
    return !TWProgressHooksDetail::OffMainThread() && !ProgressSilenceFlag() &&
           (TWProgressHooksDetail::StartHook.IsInstalled() || TWProgressHooksDetail::StepHook.IsInstalled());
}

void ProgressAction_Stop()
{
    if (TWProgressHooksDetail::OffMainThread())
        return;
    TWProgressHooksDetail::Silence& silence = TWProgressHooksDetail::CurrentSilence();
    // A stop without a counted start still reaches the window, as it always did.
    bool shown = true;
    if (!silence.Levels.empty()) {
        shown = silence.Levels.back();
        silence.Levels.pop_back();
    }
    const TProgressStopHook& hook = TWProgressHooksDetail::StopHook.Current();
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
    if (TWProgressHooksDetail::OffMainThread())
        return false;
    const TUserAbortRequestedHook& hook = TWProgressHooksDetail::AbortRequestedHook.Current();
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

namespace TWProgressHooksDetail {
constinit TBorlexHook<IBorlexProgressWeb> WebHook(u"IBorlexProgressWeb");
const TBorlexHookRegistration WebHookRegistered(WebHook);
} // namespace TWProgressHooksDetail

IBorlexProgressWeb& IBorlexProgressWeb::Current()
{
    return TWProgressHooksDetail::WebHook.Current();
}

IBorlexProgressWeb* IBorlexProgressWeb::Install(IBorlexProgressWeb* hook)
{
    return TWProgressHooksDetail::WebHook.Install(hook);
}
