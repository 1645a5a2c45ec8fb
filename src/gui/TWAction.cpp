/*
 * Runs a modal progress window for nested operations and feeds it from the global progress hooks,
 * which the constructor takes over and the destructor gives back. Start and Stop must pair up:
 * they count the depth in FUsageCnt, and the depth decides which call may move the bar or write a
 * line. Steps only store the new bar value and lines; Pump, held to one pass per interval by a
 * ticker thread, copies them to the widgets and handles events. The window itself appears after a
 * delay, and an application-wide event filter stops the clock and holds the window back while a
 * modal dialog is open.
 */
#include "gui/TWAction.h"

#include "commands/TBorlexProgramFlags.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_AutomationState.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/BorlexCursors.h"
#include "gui/Ext_Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;

namespace TWActionDetail {

constexpr uint16_t TextCaption = 1657;       // "Just a moment..."
constexpr uint16_t TextCancel = 1652;        // "Cancel"
constexpr uint16_t TextRemainingTime = 4710; // "Remaining time"
constexpr uint16_t TextCalculation = 4537;   // "Calculation"
constexpr uint16_t TextSeconds = 7813;
constexpr uint16_t TextMinute = 7809;
constexpr uint16_t TextMinutes = 3401;
constexpr uint16_t TextHour = 7810;
constexpr uint16_t TextHours = 6498;
constexpr uint16_t TextDay = 4711;
constexpr uint16_t TextDays = 6425;
// An operation that ends sooner shows no window, unless wdaOpt_ForceShow is given.
constexpr int ShowDelayMs = 500;
constexpr int ProcessTimeIntervalMs = 5000;
constexpr int PumpIntervalMs = 100;
constexpr int ClockSize = 16;

// Reached at every step and cancel poll of a long loop: inlined within this file.
inline TWAction*& CurrentWindow()
{
    // Points to the window created last. Constant initialization spares the guard check that a
    // local static otherwise needs on each access.
    static constinit TWAction* window = nullptr;
    return window;
}

// x rounded up to the next multiple of 5.
int R5(int x)
{
    // Examples: 1 gives 5, 12 gives 15, 15 stays 15, and zero or less gives 0.
    return x <= 0 ? 0 : (x + 4) / 5 * 5;
}

QString Count(int n, uint16_t singular, uint16_t plural)
{
    return QString::number(n) + u' ' + LocalizedString(n == 1 ? singular : plural);
}

QPixmap Bullet()
{
    QPixmap pixmap(10, 10);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x49, 0x37, 0x04));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(1, 1, 8, 8);
    return pixmap;
}

QPixmap Clock()
{
    QPixmap pixmap(ClockSize, ClockSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(1, 1, ClockSize - 2, ClockSize - 2));
    painter.drawLine(QPointF(ClockSize / 2.0, ClockSize / 2.0), QPointF(ClockSize / 2.0, 4));
    painter.drawLine(QPointF(ClockSize / 2.0, ClockSize / 2.0), QPointF(ClockSize - 5, ClockSize / 2.0));
    return pixmap;
}

} // namespace TWActionDetail

// A thread that marks events due every interval while it runs (from the start of the outermost
// operation to its end) and sleeps otherwise. The main thread reads the mark without a lock.
class TWAction::TPumpTicker
{
public:
    TPumpTicker() : FThread([this] { Run(); }) {}
    ~TPumpTicker()
    {
        {
            // The flag changes under the mutex, so the change cannot fall between the thread's
            // test of its condition and its sleep, where the wake-up would be lost.
            const std::lock_guard lock(FMutex);
            FQuit = true;
        }
        FWake.notify_one();
        // The thread uses the mutex, the condition and the flags, so it has to end before the
        // members are destroyed.
        FThread.join();
    }
    TPumpTicker(const TPumpTicker&) = delete;
    TPumpTicker& operator=(const TPumpTicker&) = delete;

    void SetRunning(bool running)
    {
        {
            const std::lock_guard lock(FMutex);
            FRunning = running;
        }
        FWake.notify_one();
    }
    // True once an interval has passed since the last call that returned true (or at once after
    // MarkDue).
    bool TakeDue()
    {
        // The plain load answers the frequent "not yet" without writing to the shared flag; the
        // exchange then takes the mark once. Relaxed order is enough because the flag publishes no
        // other data.
        return FDue.load(std::memory_order_relaxed) && FDue.exchange(false, std::memory_order_relaxed);
    }
    void MarkDue() { FDue.store(true, std::memory_order_relaxed); }
    void ClearDue() { FDue.store(false, std::memory_order_relaxed); }

private:
    void Run()
    {
        std::unique_lock lock(FMutex);
        while (true) {
            // No timeout here: between operations the thread sleeps until SetRunning or the
            // destructor wakes it.
            FWake.wait(lock, [this] { return FQuit || FRunning; });
            if (FQuit)
                return;
            // wait_for returns the value of the condition: false means that a whole interval
            // passed while still running, and only then is a mark set. Marks do not add up, so
            // three intervals without a Pump still give one event pass.
            const bool stopped =
                FWake.wait_for(lock, std::chrono::milliseconds(TWActionDetail::PumpIntervalMs),
                               [this] { return FQuit || !FRunning; });
            if (FQuit)
                return;
            if (!stopped)
                MarkDue();
        }
    }

    std::atomic<bool> FDue{true};
    std::mutex FMutex;
    std::condition_variable FWake;
    bool FRunning = false;
    bool FQuit = false;
    // Declared last, so that the mutex, the condition and the flags are already constructed when
    // the thread starts to use them.
    std::thread FThread;
};

// What was installed before this window, kept for the destructor to put back.
struct TWAction::THooks
{
    TProgressStartHook Start;
    TProgressStepHook Step;
    TProgressStopHook Stop;
    TProgressSetMaxHook SetMax;
    TUserAbortRequestedHook AbortRequested;
    IBorlexProgressWeb* Web = nullptr;
};

namespace TWActionDetail {

// The web panel of the current progress window, for the HTTP client.
class TWebPanel final : public IBorlexProgressWeb
{
public:
    bool Shown() const override
    {
        const TWAction* window = TWAction::Current();
        return window && window->Started();
    }
    void ShowHandCancel(bool withCancel) override
    {
        if (TWAction* window = TWAction::Current())
            window->CheckShowHandCancel(withCancel);
    }
    void SetStandAlone() override
    {
        if (TWAction* window = TWAction::Current())
            window->SetWebStandAlone();
    }
    void ResetStandAlone() override
    {
        if (TWAction* window = TWAction::Current())
            window->ResetWebStandAlone();
    }
    void SetBarMax(int value) override
    {
        if (TWAction* window = TWAction::Current())
            window->SetWebBarMax(value);
    }
    void SetBarPosition(int value) override
    {
        if (TWAction* window = TWAction::Current())
            window->SetWebBarPosition(value);
    }
    void SetLabel(const QString& text) override
    {
        if (TWAction* window = TWAction::Current())
            window->SetWebBarLabelCaption(text);
    }
    void SetSizeLine(const QString& text) override
    {
        if (TWAction* window = TWAction::Current())
            window->SetLBCCaption(text);
    }
    void SetCancelHandler(std::function<void()> handler) override
    {
        if (TWAction* window = TWAction::Current())
            window->SetWebCancelHandler(std::move(handler));
    }
};

TWebPanel& WebPanel()
{
    // One object without state serves every window: each call looks up the current window, so
    // without one the setters do nothing and Shown returns false.
    static TWebPanel panel;
    return panel;
}

} // namespace TWActionDetail

// Builds three stacked panels (standard, web, remaining time), of which only the first is visible
// at the start, then sets up the timers and finally makes this window the target of the progress
// hooks.
TWAction::TWAction(QWidget* parent) : QDialog(parent)
{
    using namespace TWActionDetail;
    // CustomizeWindowHint with just the title hint leaves out the close button; closeEvent refuses
    // the close requests that still arrive.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);

    FStdPanel = new QWidget(this);
    auto* standard = new QGridLayout(FStdPanel);
    standard->setContentsMargins(0, 0, 0, 0);
    FBullet1 = new QLabel(FStdPanel);
    FBullet1->setPixmap(Bullet());
    FAL1 = new QLabel(FStdPanel);
    FAL1->setWordWrap(true);
    FBullet2 = new QLabel(FStdPanel);
    FBullet2->setPixmap(Bullet());
    FAL2 = new QLabel(FStdPanel);
    FAL2->setWordWrap(true);
    FPF1 = new QProgressBar(FStdPanel);
    FPF1->setTextVisible(false);
    // With both ends at 0 Qt draws a busy indicator. A maximum of 0 given to SetMax leads to the
    // same display.
    FPF1->setRange(0, 0);
    FBTCancel = new QPushButton(FStdPanel);
    FLBStop = new QLabel(FStdPanel);
    standard->addWidget(FBullet1, 0, 0);
    standard->addWidget(FAL1, 0, 1);
    standard->addWidget(FBullet2, 1, 0);
    standard->addWidget(FAL2, 1, 1);
    standard->addWidget(FPF1, 2, 0, 1, 2);
    auto* cancelRow = new QHBoxLayout;
    cancelRow->addStretch();
    cancelRow->addWidget(FLBStop);
    cancelRow->addWidget(FBTCancel);
    standard->addLayout(cancelRow, 3, 0, 1, 2);
    layout->addWidget(FStdPanel);

    FWebPanel = new QWidget(this);
    auto* web = new QVBoxLayout(FWebPanel);
    web->setContentsMargins(0, 5, 0, 0);
    FWebLB1 = new QLabel(FWebPanel);
    FPBar = new QProgressBar(FWebPanel);
    FPBar->setTextVisible(false);
    FLBC = new QLabel(FWebPanel);
    FBtWebCancel = new QPushButton(FWebPanel);
    web->addWidget(FWebLB1);
    web->addWidget(FPBar);
    auto* webRow = new QHBoxLayout;
    webRow->addWidget(FLBC, 1);
    webRow->addWidget(FBtWebCancel);
    web->addLayout(webRow);
    FWebPanel->hide();
    layout->addWidget(FWebPanel);

    FPNProcessTime = new QWidget(this);
    auto* time = new QHBoxLayout(FPNProcessTime);
    time->setContentsMargins(0, 0, 0, 0);
    FImageTime = new QLabel(FPNProcessTime);
    FImageTime->setPixmap(Clock());
    FLBProcessTime = new QLabel(FPNProcessTime);
    time->addWidget(FImageTime);
    time->addWidget(FLBProcessTime, 1);
    FPNProcessTime->hide();
    layout->addWidget(FPNProcessTime);

    FBullet2->hide();
    FAL2->hide();
    FBTCancel->hide();
    FLBStop->hide();

    // The click only raises a flag. The operation goes on until it polls the abort hook or reads
    // the flag itself.
    QObject::connect(FBTCancel, &QPushButton::clicked, this,
                     [] { BorlexProgramFlags().ActionCancelRequested = true; });
    QObject::connect(FBtWebCancel, &QPushButton::clicked, this, [this] {
        if (FWebCancelHandler)
            FWebCancelHandler();
    });

    FShowTimer = new QTimer(this);
    FShowTimer->setTimerType(Qt::PreciseTimer);
    FShowTimer->setInterval(ShowDelayMs);
    // The timer repeats, so ShowWindow stops it as its first step. The test leaves out a window
    // that is already up or whose operation has ended.
    QObject::connect(FShowTimer, &QTimer::timeout, this, [this] {
        if (FUsageCnt > 0 && !FStarted)
            ShowWindow();
    });
    FProcessTimer = new QTimer(this);
    FProcessTimer->setInterval(ProcessTimeIntervalMs);
    // A step that waits in an event loop of its own (a dialog, a server) shows its state too.
    FDisplayTimer = new QTimer(this);
    FDisplayTimer->setSingleShot(true);
    FDisplayTimer->setInterval(PumpIntervalMs);
    QObject::connect(FDisplayTimer, &QTimer::timeout, this, [this] { ShowPendingDisplay(); });
    QObject::connect(FProcessTimer, &QTimer::timeout, this, [this] { UpdateProcessTime(); });

    resize(399, 85);
    // The height that Stop and ResetWebStandAlone return to after the time row or the web panel
    // has changed it.
    FInitialHeight = height();
    LocalizeCaptions();
    CheckShowHandCancel(false);

    // Windows form a stack: the one before is kept here and comes back in the destructor, as do
    // the hooks. This holds together only if nested windows are destroyed in the reverse order of
    // their creation.
    FPrevious = std::exchange(CurrentWindow(), this);
    FReplacedHooks = std::make_unique<THooks>();
    // The hooks capture nothing and ask for the current window at each call, so a call made while
    // there is none is ignored.
    FReplacedHooks->Start = SetProgressStartHook([](uint16_t caption, int32_t maxSteps, bool allowCancel) {
        if (TWAction* window = Current())
            window->Start(caption, maxSteps, allowCancel ? wdaOpt_AllowCancel : 0);
    });
    FReplacedHooks->Step = SetProgressStepHook([](const QString& text) {
        if (TWAction* window = TWActionDetail::CurrentWindow())
            window->SetActionTxtInc(text);
    });
    FReplacedHooks->Stop = SetProgressStopHook([] {
        if (TWAction* window = Current())
            window->Stop();
    });
    FReplacedHooks->SetMax = SetProgressSetMaxHook([](int32_t maxSteps) {
        if (TWAction* window = Current())
            window->SetMax(maxSteps);
    });
    FReplacedHooks->AbortRequested = SetUserAbortRequestedHook([] {
        // Events first, so that a click on Cancel is seen by the operation that polls.
        if (TWAction* window = TWActionDetail::CurrentWindow())
            window->Pump();
        return BorlexProgramFlags().ActionCancelRequested;
    });
    FReplacedHooks->Web = IBorlexProgressWeb::Install(&TWActionDetail::WebPanel());
}

TWAction::~TWAction()
{
    // Qt keeps override cursors on a stack. If the window is destroyed in the middle of an
    // operation, the entry pushed by Start has to be popped here.
    if (FSetCursor)
        QGuiApplication::restoreOverrideCursor();
    if (FStartForm)
        FStartForm->setEnabled(true);
    SetProgressStartHook(FReplacedHooks->Start);
    SetProgressStepHook(FReplacedHooks->Step);
    SetProgressStopHook(FReplacedHooks->Stop);
    SetProgressSetMaxHook(FReplacedHooks->SetMax);
    SetUserAbortRequestedHook(FReplacedHooks->AbortRequested);
    IBorlexProgressWeb::Install(FReplacedHooks->Web);
    if (TWActionDetail::CurrentWindow() == this)
        TWActionDetail::CurrentWindow() = FPrevious;
}

TWAction* TWAction::Current()
{
    return TWActionDetail::CurrentWindow();
}

// Silence concerns the display, not the bookkeeping: Start and Stop still count levels, and
// setters such as SetMax and SetPosition still pump events.
bool TWAction::Silent()
{
    const TAutomationState& automation = AutomationState();
    return BorlexProgramFlags().ActionSuppressed || automation.AutomationQuietMode ||
           !automation.ProgressBarEnabled;
}

// The bar belongs to the outermost level and to the level captured by StartCaptureMain. With a
// capture at depth 3, a further Start goes to depth 4 and its steps leave the bar alone; after its
// Stop the depth is 3 again and steps count.
bool TWAction::AtMainLevel() const
{
    return FUsageCnt == 1 || (FMainCaptured != 0 && FMainCaptured == FUsageCnt);
}

void TWAction::Pump(bool always)
{
    // Handling events and painting cost more than most steps of a long loop: at most every 100 ms.
    if (!always) {
        // During an operation the ticker's mark decides, so a step that is not due costs one
        // atomic read. Outside an operation the ticker sleeps and the clock is asked instead.
        if (FUsageCnt > 0) {
            if (!FPumpTicker->TakeDue())
                return;
        } else if (FLastPump.isValid() && FLastPump.elapsed() < TWActionDetail::PumpIntervalMs) {
            return;
        }
    }
    FLastPump.start();
    // The widgets take the stored state first, so that the event pass that follows can paint it.
    ShowPendingDisplay();
    AppProcessMessages();
}

void TWAction::DisplayChanged()
{
    // Only the first change after a display starts the timer. If later ones restarted it, a quick
    // series of changes would keep pushing the display back.
    if (FDisplayPending)
        return;
    FDisplayPending = true;
    FDisplayTimer->start();
}

void TWAction::ShowPendingDisplay()
{
    if (!FDisplayPending)
        return;
    FDisplayPending = false;
    FDisplayTimer->stop();
    // The range goes first because QProgressBar ignores a value outside its present range. A
    // negative FBarValue stands for a bar without a position.
    FPF1->setRange(0, FBarMax);
    if (FBarValue < 0)
        FPF1->reset();
    else
        FPF1->setValue(FBarValue);
    FAL1->setText(FLine1);
    FAL2->setText(FLine2);
}

void TWAction::UpdateSecondLine()
{
    const bool nested = FUsageCnt >= 2;
    FBullet2->setVisible(nested);
    FAL2->setVisible(nested);
}

void TWAction::Start(const QString& formCaption, int maxValue, TWDActionOptions options)
{
    using namespace TWActionDetail;
    // Counting and the ticker come before the test for silence: Pump uses FPumpTicker without a
    // null check as soon as FUsageCnt is above 0, and silent operations pump too.
    ++FUsageCnt;
    if (FUsageCnt == 1) {
        // The ticker's thread is started with the first operation, not with the window.
        if (!FPumpTicker)
            FPumpTicker = std::make_unique<TPumpTicker>();
        // Events are due at once when the last handling was an interval ago, then every interval.
        if (!FLastPump.isValid() || FLastPump.elapsed() >= PumpIntervalMs)
            FPumpTicker->MarkDue();
        else
            FPumpTicker->ClearDue();
        FPumpTicker->SetRunning(true);
    }
    TBorlexProgramFlags& flags = BorlexProgramFlags();
    flags.ActionInProgress = true;
    if (Silent())
        return;
    if (FUsageCnt == 1) {
        FStarted = false;
        FProcessTimerStart.start();
        FPausedMs = 0;
        FWaitingDialogs.clear();
        FShowWhenDialogsClosed = false;
        // Dialogs the operation opens are seen as they show and close.
        qApp->installEventFilter(this);
        FLBProcessTime->setText(LocalizedStringColon(TextRemainingTime) + u"  "_s +
                                LocalizedStringEllipsis(TextCalculation));
        FProcessTimer->start();
        FShowTimer->start();
    }
    UpdateSecondLine();
    Pump();
    // The maximum goes before the position, which is clamped to it. At a nested level that is not
    // captured both calls only pump, so the outer operation's bar stays as it is.
    SetMax(maxValue);
    SetPosition(0);
    // The caption at depth 2 goes to the second line; from depth 3 on a caption is not shown
    // unless StartCaptureMain writes it.
    if (FUsageCnt == 2) {
        FLine2 = formCaption;
        DisplayChanged();
    }
    if (FUsageCnt != 1)
        return;
    // Kept because ShowWindow usually runs later, from the timer, and needs the stay-on-top option
    // then.
    FStartOptions = options;
    setWindowTitle(formCaption);
    FLine1 = formCaption;
    FLine2.clear();
    DisplayChanged();
    // Cleared after the pumps above, so that a request raised during them does not cancel the new
    // operation. Nested starts have returned by now and leave a pending request in force.
    flags.ActionCancelRequested = false;
    // Looked up before the window is shown, since ActiveModalForm may name this window afterwards.
    // Stop activates this form again.
    FStartForm = ActiveModalForm() ? ActiveModalForm() : MainForm();
    // Goes before the placing, because it sets the width from which the position is worked out.
    CheckShowHandCancel((options & wdaOpt_AllowCancel) != 0);
    PlaceOnStartForm();
    const QCursor* cursor = QGuiApplication::overrideCursor();
    // A busy cursor set by someone else is left alone; FSetCursor records that this window pushed
    // one, so that Stop pops no foreign entry.
    if (!cursor || cursor->shape() != BorlexCursor(BorlexBusyCursorId).shape()) {
        QGuiApplication::setOverrideCursor(BorlexCursor(BorlexBusyCursorId));
        FSetCursor = true;
    }
    if (options & wdaOpt_ForceShow)
        ShowWindow();
}

void TWAction::Start(uint16_t formCaption, int maxValue, TWDActionOptions options)
{
    Start(LocalizedString(formCaption), maxValue, options);
}

void TWAction::StartCaptureMain(const QString& formCaption, int maxValue, TWDActionOptions options)
{
    Start(formCaption, maxValue, options);
    // Before this assignment a nested level is not the main one, so the maximum and position
    // passed through Start had no effect on the bar. They are set again once the capture holds.
    FMainCaptured = FUsageCnt;
    SetMax(maxValue);
    SetPosition(0);
    // Start writes captions at depths 1 and 2 only; this puts the caption of a deeper captured
    // level on the second line.
    SetActionTxt(formCaption);
}

void TWAction::StartCaptureMain(uint16_t formCaption, int maxValue, TWDActionOptions options)
{
    StartCaptureMain(LocalizedString(formCaption), maxValue, options);
}

void TWAction::PlaceOnStartForm()
{
    // Without a visible start form the window is centred on the primary screen, and without a
    // screen it stays where it is.
    const QWidget* form = FStartForm;
    QPoint centre;
    if (form && form->isVisible())
        centre = form->frameGeometry().center();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        centre = screen->availableGeometry().center();
    else
        return;
    QPoint pos;
    if (FitWindowToScreen(centre, 2, width(), height(), pos))
        move(pos);
}

void TWAction::ShowWindow()
{
    FShowTimer->stop();
    // Not over a dialog that waits for the user: the window comes when the dialog has closed.
    if (WaitingForDialog()) {
        FShowWhenDialogsClosed = true;
        return;
    }
    // Showing is a courtesy: a failure must not break the operation. The window is modal, which
    // keeps input from the start form; the form is not disabled, since that would disable the
    // dialogs the operation opens over it too.
    try {
        // Set while the window is still hidden, because Qt hides a visible window when its flags
        // change.
        if (FStartOptions & wdaOpt_StayOnTop)
            setWindowFlag(Qt::WindowStaysOnTopHint, true);
        ShowPendingDisplay();
        show();
        // Passes over the interval, so that the new window is painted at once even if events were
        // handled just before.
        Pump(true);
    } catch (...) {
    }
    // Set after a failure as well, so that the timer's handler does not try again and Stop still
    // takes the steps that hide the window.
    FStarted = true;
    // A dialog that became modal in the meantime is brought back in front of this window.
    QWidget* modal = ActiveModalForm();
    if (modal && modal != FStartForm && modal != this)
        modal->raise();
}

void TWAction::Stop()
{
    using namespace TWActionDetail;
    // A surplus Stop leaves the count at 0, so the next Start is again an outermost one.
    FUsageCnt = std::max(FUsageCnt - 1, 0);
    // The capture ends with its level: captured at 3, it is dropped when the count falls to 2.
    if (FMainCaptured > FUsageCnt)
        FMainCaptured = 0;
    if (FUsageCnt == 0) {
        if (FPumpTicker)
            FPumpTicker->SetRunning(false);
        FProcessTimer->stop();
        FShowTimer->stop();
        FPNProcessTime->hide();
        qApp->removeEventFilter(this);
        FWaitingDialogs.clear();
        FShowWhenDialogsClosed = false;
    }
    if (!Silent()) {
        UpdateSecondLine();
        Pump();
    }
    if (FUsageCnt > 0)
        return;
    // The widgets end with the last state the operations set.
    ShowPendingDisplay();
    // Takes back the growth made for the time row. A stand-alone web panel keeps the size it was
    // given.
    if (!FWebStandAlone && height() != FInitialHeight)
        resize(width(), FInitialHeight);
    BorlexProgramFlags().ActionInProgress = false;
    std::vector<std::function<void()>> idleCalls;
    // The list is emptied first and its calls are queued, not run, so none of them runs inside
    // Stop and a call may register new ones. With this window as context, calls still queued when
    // it is destroyed are dropped.
    idleCalls.swap(FIdleCalls);
    for (std::function<void()>& call : idleCalls)
        QTimer::singleShot(0, this, std::move(call));
    if (FSetCursor) {
        QGuiApplication::restoreOverrideCursor();
        FSetCursor = false;
    }
    if (FStarted) {
        if (FStartForm && FStartForm->isVisible())
            FStartForm->activateWindow();
        // Removed so that the next operation stays on top only if its own options ask for it.
        setWindowFlag(Qt::WindowStaysOnTopHint, false);
        hide();
        FStarted = false;
    }
}

// An empty function is ignored. Even when idle the call is queued to the event loop, so it does
// not run before this method returns.
void TWAction::CallWhenIdle(std::function<void()> call)
{
    if (!call)
        return;
    if (FUsageCnt == 0)
        QTimer::singleShot(0, this, std::move(call));
    else
        FIdleCalls.push_back(std::move(call));
}

void TWAction::StopCaptureMain()
{
    Stop();
    // Also covers a level left open inside the capture: captured at 2 with a count of 3, Stop goes
    // to 2 and would keep the capture.
    FMainCaptured = 0;
}

int TWAction::Max() const
{
    return AtMainLevel() ? FBarMax : 0;
}

void TWAction::SetMax(int value)
{
    if (!Silent() && AtMainLevel()) {
        // As the bar does: a value beyond the new end resets it.
        FBarMax = std::max(value, 0);
        // Example: lowering the maximum from 10 to 5 at position 8 stores -1. Position then reads
        // 0 and the next step moves the bar to 1.
        if (FBarValue > FBarMax)
            FBarValue = -1;
        DisplayChanged();
    }
    // Pumps even when nothing was stored, so that nested and silent loops keep handling events.
    Pump();
}

int TWAction::Position() const
{
    return AtMainLevel() ? std::max(FBarValue, 0) : 0;
}

void TWAction::SetPosition(int value)
{
    if (!Silent() && AtMainLevel()) {
        // SetMax stores no negative maximum, which std::clamp relies on here.
        FBarValue = std::clamp(value, 0, FBarMax);
        DisplayChanged();
    }
    Pump();
}

void TWAction::IncProgressPosition()
{
    if (!Silent() && AtMainLevel()) {
        // Surplus steps stop at the maximum; with a maximum of 0 the value stays 0 and the bar
        // stays a busy indicator.
        FBarValue = std::min(std::max(FBarValue, 0) + 1, FBarMax);
        DisplayChanged();
    }
    Pump();
}

void TWAction::SetActionTxt(const QString& text)
{
    if (!Silent()) {
        // Depth 1 writes the first line, depth 2 or the captured level the second. Texts from
        // other levels are dropped, but events are still handled.
        if (FUsageCnt == 1) {
            FLine1 = text;
            DisplayChanged();
        } else if (FUsageCnt == 2 || (FMainCaptured != 0 && FMainCaptured == FUsageCnt)) {
            FLine2 = text;
            DisplayChanged();
        }
    }
    Pump();
}

void TWAction::SetActionRes(uint16_t textNumber)
{
    SetActionTxt(LocalizedString(textNumber));
}

void TWAction::SetActionTxtInc(const QString& text)
{
    // The step of a long loop: the bar and the line at once, then events when they are due.
    if (!Silent()) {
        if (AtMainLevel())
            FBarValue = std::min(std::max(FBarValue, 0) + 1, FBarMax);
        if (FUsageCnt == 1)
            FLine1 = text;
        else if (FUsageCnt == 2 || (FMainCaptured != 0 && FMainCaptured == FUsageCnt))
            FLine2 = text;
        DisplayChanged();
    }
    Pump();
}

void TWAction::SetActionResInc(uint16_t textNumber)
{
    IncProgressPosition();
    SetActionRes(textNumber);
}

int TWAction::WebBarMax() const
{
    return FPBar->maximum();
}

void TWAction::SetWebBarMax(int value)
{
    // The web setters write straight to their widgets and do not go through the stored display
    // state.
    FPBar->setRange(0, std::max(value, 0));
    Pump();
}

void TWAction::SetWebBarPosition(int value)
{
    // Qt would ignore a value outside the range. Clamped, 120 of 100 shows a full bar instead of
    // the old position.
    FPBar->setValue(std::clamp(value, 0, std::max(FPBar->maximum(), 0)));
    Pump();
}

void TWAction::SetWebBarLabelCaption(const QString& text)
{
    FWebLB1->setText(text);
    Pump();
}

void TWAction::SetLBCCaption(const QString& text)
{
    FLBC->setText(text);
}

void TWAction::SetWebStandAlone()
{
    // Also tells Stop to leave the height alone.
    FWebStandAlone = true;
    FStdPanel->hide();
    FWebPanel->show();
    adjustSize();
}

void TWAction::ResetWebStandAlone()
{
    FWebStandAlone = false;
    FStdPanel->show();
    FWebPanel->show();
    resize(width(), FInitialHeight);
}

void TWAction::CheckShowHandCancel(bool withCancel)
{
    FBTCancel->setVisible(withCancel);
    FLBStop->setVisible(withCancel);
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    // Widths are given for 96 dpi and scaled: at 144 dpi they become 525 without and 615 with the
    // cancel button. The width is fixed, so later resizing changes the height only.
    setFixedWidth(static_cast<int>(std::lround(dpi * (withCancel ? 410 : 350) / 96.0)));
}

void TWAction::LocalizeCaptions()
{
    using namespace TWActionDetail;
    setWindowTitle(LocalizedString(TextCaption));
    FLBStop->setText(LocalizedString(TextCancel));
    FBTCancel->setText(LocalizedString(TextCancel));
    FBtWebCancel->setText(LocalizedString(TextCancel));
    FLBProcessTime->setText(LocalizedStringColon(TextRemainingTime) + u"  "_s +
                            LocalizedStringEllipsis(TextCalculation));
}

// The longer the time, the coarser the text: steps of five seconds up to a minute, then minutes
// with seconds, whole minutes from 5 minutes, hours with minutes, and days with hours.
QString TWAction::RemainingTimeText(int seconds)
{
    using namespace TWActionDetail;
    if (seconds <= 0)
        return LocalizedStringEllipsis(TextCalculation);
    if (seconds <= 60)
        return QString::number(R5(seconds)) + u' ' + LocalizedString(TextSeconds);
    if (seconds < 300) {
        QString text = Count(seconds / 60, TextMinute, TextMinutes);
        // The cap avoids "60 seconds" beside a minute: 118 seconds leave 58, which rounds up to 60
        // and is shown as 1 minute 55 seconds.
        const int rest = std::min(R5(seconds % 60), 55);
        if (rest > 0)
            text += u' ' + QString::number(rest) + u' ' + LocalizedString(TextSeconds);
        return text;
    }
    // Rounds up to whole minutes: 300 gives 5, 301 gives 6 and 3599 gives 60.
    if (seconds < 3600)
        return QString::number((seconds - 1) / 60 + 1) + u' ' + LocalizedString(TextMinutes);
    if (seconds < 86400) {
        const int hours = seconds / 3600;
        QString text = Count(hours, TextHour, TextHours);
        const int minutes = std::min(seconds / 60 - 60 * hours, 59);
        if (minutes > 0)
            text += u' ' + Count(minutes, TextMinute, TextMinutes);
        return text;
    }
    QString text = Count(seconds / 86400, TextDay, TextDays);
    // Minutes are dropped here: 90000 seconds give 1 day 1 hour, and so do 93000.
    const int hours = (seconds % 86400) / 3600;
    if (hours > 0)
        text += u' ' + Count(hours, TextHour, TextHours);
    return text;
}

// Projects the average time per step onto all steps: 50 of 200 steps in 30 seconds make 600 ms per
// step, 120 seconds in total and 90 remaining. A result of 0 tells UpdateProcessTime to keep its
// present text.
int TWAction::EstimateRemainingSeconds(int maxValue, int position, int elapsedSeconds)
{
    if (position <= 0)
        return 0;
    const double perStep = std::round(elapsedSeconds * 1000.0 / position);
    const double total = std::round(maxValue * perStep / 1000.0);
    // Tested before the cast, since converting a double beyond the range of int is undefined.
    if (!std::isfinite(total) || std::abs(total) > 1e9)
        return 0;
    const int remaining = static_cast<int>(total) - elapsedSeconds;
    // Rounding can push the total below the elapsed time: 3000 steps in 1 second round to 0 ms
    // each, the difference is -1 and 1 is returned.
    return remaining < 0 ? 1 : remaining;
}

void TWAction::UpdateProcessTime()
{
    using namespace TWActionDetail;
    // isVisible is false for as long as the whole window is hidden; isVisibleTo tells whether the
    // row itself has been shown. Together they make the row appear, and the window grow by 32
    // pixels, once per operation.
    if (!FPNProcessTime->isVisible() && !FPNProcessTime->isVisibleTo(this)) {
        FPNProcessTime->show();
        resize(width(), 2 * ClockSize + FInitialHeight);
    }
    const int elapsed = static_cast<int>(ElapsedMs() / 1000);
    const int remaining = EstimateRemainingSeconds(FBarMax, std::max(FBarValue, 0), elapsed);
    if (remaining != 0)
        FLBProcessTime->setText(LocalizedStringColon(TextRemainingTime) + u"  "_s +
                                RemainingTimeText(remaining));
    Pump();
}

QString TWAction::FirstLine() const
{
    return FLine1;
}

QString TWAction::SecondLine() const
{
    return FLine2;
}

bool TWAction::SecondLineVisible() const
{
    // Asked relative to this window, so the answer also holds before the window is on screen.
    return FAL2->isVisibleTo(this);
}

bool TWAction::CancelVisible() const
{
    return FBTCancel->isVisibleTo(this);
}

bool TWAction::ProcessTimeVisible() const
{
    return FPNProcessTime->isVisibleTo(this);
}

QString TWAction::ProcessTimeText() const
{
    return FLBProcessTime->text();
}

qint64 TWAction::ElapsedMs() const
{
    if (!FProcessTimerStart.isValid())
        return 0;
    // Time spent in dialogs does not count: 20000 ms since the start, less 5000 in closed dialogs
    // and 3000 in the one still open, give 12000. Otherwise the wait for the user would inflate
    // the time per step.
    const qint64 paused =
        FPausedMs + (WaitingForDialog() && FPausedSince.isValid() ? FPausedSince.elapsed() : 0);
    return std::max<qint64>(FProcessTimerStart.elapsed() - paused, 0);
}

bool TWAction::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Installed on the application, the filter sees the events of all its objects, so it picks out
    // widgets before the cast and leaves out this window, which is modal itself and would
    // otherwise pause its own operation.
    if ((type == QEvent::Show || type == QEvent::Hide) && watched != this && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && FUsageCnt > 0) {
            if (type == QEvent::Show && widget->isModal())
                DialogShown(widget);
            else if (type == QEvent::Hide)
                DialogHidden(widget);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TWAction::DialogShown(QWidget* dialog)
{
    // A dialog that is shown twice is listed once.
    for (const QPointer<QWidget>& waiting : FWaitingDialogs) {
        if (waiting == dialog)
            return;
    }
    // Only the first open dialog starts the pause; one opened on top of it must not restart
    // FPausedSince, or the time before it would count as work.
    if (!WaitingForDialog()) {
        FPausedSince.start();
        FProcessTimer->stop();
        if (FShowTimer->isActive()) {
            FShowTimer->stop();
            FShowWhenDialogsClosed = true;
        }
    }
    FWaitingDialogs.emplace_back(dialog);
    // Over the progress window and with the keyboard, once the window system has shown it.
    QTimer::singleShot(0, dialog, [dialog] {
        dialog->raise();
        dialog->activateWindow();
    });
}

void TWAction::DialogHidden(QWidget* dialog)
{
    // An empty list means that no pause is running, so the hiding of an unrelated window must not
    // add to FPausedMs.
    const auto before = FWaitingDialogs.size();
    std::erase_if(FWaitingDialogs,
                  [dialog](const QPointer<QWidget>& waiting) { return !waiting || waiting == dialog; });
    if (before == 0 || WaitingForDialog())
        return;
    // Adds the whole span from the first dialog shown to the last one closed, however many
    // overlapped.
    FPausedMs += FPausedSince.elapsed();
    FProcessTimer->start();
    if (FShowWhenDialogsClosed) {
        FShowWhenDialogsClosed = false;
        // The show delay starts afresh, so an operation that ends soon after the dialog still
        // shows no window.
        if (!FStarted)
            FShowTimer->start();
    }
}

void TWAction::closeEvent(QCloseEvent* event)
{
    // The window goes with the operation, never by the user's hand.
    event->ignore();
}
