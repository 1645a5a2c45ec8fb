#include "QtMessageCapture.h"
#include "TextTestPrinters.h"

#include "commands/TBorlexProgramFlags.h"
#include "foundation/util/TW_AutomationState.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gui/TWAction.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace ProgressWindowTestDetail {

// Handles events for the time or until the condition holds.
template <class Condition> bool ProcessEventsUntil(int milliseconds, Condition condition)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

// Program flags as the tests need them, restored afterwards.
class TFlagsScope
{
public:
    TFlagsScope() : FSaved(BorlexProgramFlags()), FSavedAutomation(AutomationState()) {}
    ~TFlagsScope()
    {
        BorlexProgramFlags() = FSaved;
        AutomationState() = FSavedAutomation;
    }
    TFlagsScope(const TFlagsScope&) = delete;
    TFlagsScope& operator=(const TFlagsScope&) = delete;

private:
    TBorlexProgramFlags FSaved;
    TAutomationState FSavedAutomation;
};

} // namespace ProgressWindowTestDetail

using namespace ProgressWindowTestDetail;

TEST(ProgressWindow, RemainingTimeText)
{
    const std::pair<int, QString> cases[] = {
        {0, u"Calculation..."_s},
        {-3, u"Calculation..."_s},
        {1, u"5 Seconds"_s},
        {6, u"10 Seconds"_s},
        {60, u"60 Seconds"_s},
        {61, u"1 Minute 5 Seconds"_s},
        {119, u"1 Minute 55 Seconds"_s},
        {120, u"2 Minutes"_s},
        {299, u"4 Minutes 55 Seconds"_s},
        {300, u"5 Minutes"_s},
        {301, u"6 Minutes"_s},
        {3600, u"1 Hour"_s},
        {3661, u"1 Hour 1 Minute"_s},
        {7380, u"2 Hours 3 Minutes"_s},
        {86400, u"1 Day"_s},
        {90000, u"1 Day 1 Hour"_s},
        {180000, u"2 Days 2 Hours"_s},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TWAction::RemainingTimeText(seconds), text) << seconds;
}

TEST(ProgressWindow, RemainingTimeEstimate)
{
    EXPECT_EQ(TWAction::EstimateRemainingSeconds(100, 0, 10), 0);
    EXPECT_EQ(TWAction::EstimateRemainingSeconds(100, 10, 10), 90);
    EXPECT_EQ(TWAction::EstimateRemainingSeconds(100, 50, 10), 10);
    // Past the end the estimate stays at least one second.
    EXPECT_EQ(TWAction::EstimateRemainingSeconds(10, 20, 10), 1);
}

// An operation shorter than half a second never shows the window; a longer one shows it once
// half a second has passed.
TEST(ProgressWindow, ShowsOnlyForLongOperations)
{
    TFlagsScope flags;
    TWAction action;
    action.Start(u"Short"_s, 10);
    EXPECT_TRUE(BorlexProgramFlags().ActionInProgress);
    action.Stop();
    EXPECT_FALSE(BorlexProgramFlags().ActionInProgress);
    EXPECT_FALSE(ProcessEventsUntil(700, [&] { return action.isVisible(); }));
    EXPECT_FALSE(action.Started());

    QElapsedTimer elapsed;
    elapsed.start();
    action.Start(u"Long"_s, 10);
    EXPECT_FALSE(action.isVisible());
    ASSERT_NE(action.ShowTimer(), nullptr);
    EXPECT_TRUE(action.ShowTimer()->isActive());
    EXPECT_EQ(action.ShowTimer()->interval(), 500);
    ASSERT_TRUE(ProcessEventsUntil(10000, [&] { return action.isVisible(); }));
    EXPECT_GE(elapsed.elapsed(), 450);
    EXPECT_TRUE(action.Started());
    EXPECT_EQ(action.windowTitle(), u"Long"_s);
    EXPECT_EQ(action.FirstLine(), u"Long"_s);
    action.Stop();
    EXPECT_FALSE(action.isVisible());
    EXPECT_FALSE(action.Started());

    // Asked to show at once.
    action.Start(u"Forced"_s, 1, wdaOpt_ForceShow | wdaOpt_AllowCancel);
    EXPECT_TRUE(action.isVisible());
    EXPECT_TRUE(action.CancelVisible());
    action.Stop();
}

// A nested operation writes the second line; its bar values leave the main bar alone.
TEST(ProgressWindow, NestedOperationsUseTheSecondLine)
{
    TFlagsScope flags;
    TWAction action;
    action.Start(u"Outer"_s, 10);
    action.SetPosition(3);
    EXPECT_FALSE(action.SecondLineVisible());
    action.Start(u"Inner"_s, 100);
    EXPECT_EQ(action.UsageCnt(), 2);
    EXPECT_TRUE(action.SecondLineVisible());
    EXPECT_EQ(action.FirstLine(), u"Outer"_s);
    EXPECT_EQ(action.SecondLine(), u"Inner"_s);
    action.SetPosition(50);
    EXPECT_EQ(action.Position(), 0) << "read at the main level only";
    action.SetActionTxt(u"inner step"_s);
    EXPECT_EQ(action.SecondLine(), u"inner step"_s);
    action.Stop();
    EXPECT_FALSE(action.SecondLineVisible());
    EXPECT_EQ(action.Position(), 3);
    EXPECT_EQ(action.Max(), 10);
    action.SetActionTxtInc(u"outer step"_s);
    EXPECT_EQ(action.Position(), 4);
    EXPECT_EQ(action.FirstLine(), u"outer step"_s);

    // A captured inner level drives the main bar and writes its text into the second line.
    action.StartCaptureMain(u"Captured"_s, 20);
    EXPECT_EQ(action.Max(), 20);
    action.SetPosition(7);
    EXPECT_EQ(action.Position(), 7);
    EXPECT_EQ(action.SecondLine(), u"Captured"_s);
    action.StopCaptureMain();
    action.Stop();
    // Unbalanced stops stay at depth 0.
    action.Stop();
    EXPECT_EQ(action.UsageCnt(), 0);
    EXPECT_FALSE(BorlexProgramFlags().ActionInProgress);
}

// A loop of many short steps hands its state to the window's bar and line when events are handled
// (not at every step); the getters read the latest at once, and the widgets end with the last
// state set, when events come and when the last operation ends.
TEST(ProgressWindow, StepsReachTheWidgetsWhenEventsAreHandled)
{
    TFlagsScope flags;
    TWAction action;
    const QList<QLabel*> labels = action.findChildren<QLabel*>();
    const auto shows = [&labels](const QString& text) {
        return std::any_of(labels.begin(), labels.end(),
                           [&text](const QLabel* label) { return label->text() == text; });
    };
    const QList<QProgressBar*> bars = action.findChildren<QProgressBar*>();
    const auto barAt = [&bars](int value) {
        return std::any_of(bars.begin(), bars.end(),
                           [value](const QProgressBar* bar) { return bar->value() == value; });
    };
    action.Start(u"Work"_s, 1000, wdaOpt_ForceShow | wdaOpt_AllowCancel);
    ASSERT_TRUE(action.isVisible());
    EXPECT_TRUE(shows(u"Work"_s)) << "the window shows with the state it starts with";
    for (int i = 1; i <= 1000; ++i)
        action.SetActionTxtInc(u"step %1"_s.arg(i));
    EXPECT_EQ(action.Position(), 1000);
    EXPECT_EQ(action.FirstLine(), u"step 1000"_s);
    EXPECT_TRUE(ProcessEventsUntil(5000, [&] { return shows(u"step 1000"_s) && barAt(1000); }));

    // A nested level's text reaches the second line; the end of the last level shows the state
    // the operations left, without waiting for events.
    action.Start(u"Inner"_s, 10);
    action.SetActionTxt(u"inner text"_s);
    action.Stop();
    action.SetPosition(400);
    action.SetActionTxt(u"last"_s);
    action.Stop();
    EXPECT_TRUE(shows(u"inner text"_s));
    EXPECT_TRUE(shows(u"last"_s));
    EXPECT_TRUE(barAt(400));
    EXPECT_EQ(action.UsageCnt(), 0);
}

// The cancel request outlives the Stop of its operation and is cleared by the next outermost Start.
TEST(ProgressWindow, CancelSurvivesStopUntilTheNextStart)
{
    TFlagsScope flags;
    TWAction action;
    action.Start(u"Work"_s, 10, wdaOpt_AllowCancel | wdaOpt_ForceShow);
    EXPECT_FALSE(UserAbortRequested());
    QPushButton* cancel = nullptr;
    for (QPushButton* button : action.findChildren<QPushButton*>()) {
        if (button->isVisibleTo(&action))
            cancel = button;
    }
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    EXPECT_TRUE(UserAbortRequested());
    action.Start(u"Inner"_s, 1);
    EXPECT_TRUE(BorlexProgramFlags().ActionCancelRequested) << "an inner start keeps it";
    action.Stop();
    action.Stop();
    EXPECT_TRUE(BorlexProgramFlags().ActionCancelRequested);
    action.Start(u"Next"_s, 1);
    EXPECT_FALSE(BorlexProgramFlags().ActionCancelRequested);
    action.Stop();
}

// While an automation request runs the window only counts.
TEST(ProgressWindow, SilentDuringAutomation)
{
    TFlagsScope flags;
    TWAction action;
    AutomationState().AutomationQuietMode = true;
    action.Start(u"Request"_s, 10, wdaOpt_ForceShow);
    EXPECT_EQ(action.UsageCnt(), 1);
    EXPECT_FALSE(action.isVisible());
    EXPECT_NE(action.FirstLine(), u"Request"_s);
    action.Stop();
    EXPECT_EQ(action.UsageCnt(), 0);
}

// The model's progress hooks reach the program's progress window while it exists.
TEST(ProgressWindow, ServesTheProgressHooks)
{
    TFlagsScope flags;
    {
        TWAction action;
        EXPECT_EQ(TWAction::Current(), &action);
        ProgressAction_Start(1657, 5, true);
        EXPECT_EQ(action.UsageCnt(), 1);
        EXPECT_TRUE(action.CancelVisible());
        ProgressAction_SetActionTxtInc(u"one"_s);
        EXPECT_EQ(action.Position(), 1);
        EXPECT_EQ(action.FirstLine(), u"one"_s);
        ProgressAction_Stop();
        EXPECT_EQ(action.UsageCnt(), 0);
    }
    EXPECT_EQ(TWAction::Current(), nullptr);
    ProgressAction_Start(1657, 5, true); // the quiet default again
    ProgressAction_Stop();
    EXPECT_FALSE(UserAbortRequested());
}

// The window is a widget of the main thread: the progress of work on another thread (a quick-view
// loader reading a layout) never reaches it, leaves the level the main thread holds open as it is
// and is never cancelled by its button.
TEST(ProgressWindow, OtherThreadsPassTheWindowBy)
{
    TFlagsScope flags;
    TWAction action;
    TQtMessageCapture log;
    ProgressAction_Start(1657, 5, true);
    ProgressAction_SetActionTxtInc(u"main"_s);
    ASSERT_EQ(action.UsageCnt(), 1);
    BorlexProgramFlags().ActionCancelRequested = true;
    ASSERT_TRUE(UserAbortRequested());
    bool workerShown = true;
    bool workerCancelled = true;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        TProgressActionScope outer(1657, 3, false);
        workerShown = ProgressAction_Shown();
        ProgressAction_SetMax(7);
        ProgressAction_SetActionTxtInc(u"worker"_s);
        {
            TProgressActionScope inner(1657, 2, false);
            ProgressAction_SetActionTxtInc(u"worker inner"_s);
        }
        workerCancelled = UserAbortRequested();
    }));
    worker->start();
    ASSERT_TRUE(worker->wait(QDeadlineTimer(30000)));
    QCoreApplication::processEvents();
    EXPECT_FALSE(workerShown);
    EXPECT_FALSE(workerCancelled);
    EXPECT_EQ(action.UsageCnt(), 1);
    EXPECT_EQ(action.Position(), 1);
    EXPECT_EQ(action.FirstLine(), u"main"_s);
    EXPECT_TRUE(UserAbortRequested()) << "the main thread's request stands";
    BorlexProgramFlags().ActionCancelRequested = false;
    ProgressAction_Stop();
    EXPECT_EQ(action.UsageCnt(), 0);
    const QStringList threadWarnings = TQtMessageCapture::ThreadWarnings();
    EXPECT_TRUE(threadWarnings.isEmpty()) << threadWarnings.join(u'\n').toStdString();
}

// What must wait for the end of the operations (closing the main window) runs after the last Stop.
TEST(ProgressWindow, CallsWaitUntilNoOperationRuns)
{
    TFlagsScope flags;
    TWAction action;
    int calls = 0;
    action.Start(u"Outer"_s, 1);
    action.Start(u"Inner"_s, 1);
    action.CallWhenIdle([&calls] { ++calls; });
    action.Stop();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
    action.Stop();
    EXPECT_EQ(calls, 0) << "queued, not run inside Stop";
    EXPECT_TRUE(ProcessEventsUntil(5000, [&] { return calls == 1; }));
    action.CallWhenIdle([&calls] { ++calls; });
    EXPECT_TRUE(ProcessEventsUntil(5000, [&] { return calls == 2; }));
}
