#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

enum TWDActionOption : uint8_t
{
    wdaOpt_AllowCancel = 1,
    wdaOpt_StayOnTop = 2,
    wdaOpt_ForceShow = 4,
};
// A set of TWDActionOption values.
using TWDActionOptions = uint8_t;

// The progress window of long operations on the main thread. Operations nest: the outermost one
// owns the window's caption and first line, the one inside it writes the second line, deeper ones
// only count. The window shows only when an operation still runs after half a second (or at once
// when asked), estimates the remaining time, and offers a cancel button whose request the
// operations poll (ActionCancelRequested of the program flags). It stays silent while operations
// suppress it, while an automation request runs and while the automation start has not enabled it.
//
// Every setter lets the application handle pending events, at most about every 100 ms, so that
// the program stays responsive during single-threaded work; while the window shows it is modal,
// so that only its own buttons take input. The bar and the lines follow at the same pace: the
// window keeps what the operation set and hands it to its widgets when it handles events (and
// when it shows and when the last operation ends), so that a loop of many short steps does not
// lay out and paint a label for each of them. What the getters read is always the latest.
//
// A modal dialog that an operation opens while it runs (a login, a question) comes first: while
// it waits for the user the window does not come up over it, and the clock of the remaining time
// stands still.
//
// The window being constructed becomes the program's progress window (Current) and serves the
// progress hooks of the model; destroying it restores the hooks it replaced.
class TWAction : public QDialog
{
public:
    explicit TWAction(QWidget* parent = nullptr);
    ~TWAction() override;

    // The program's progress window; none while none exists.
    static TWAction* Current();

    void Start(const QString& formCaption, int maxValue, TWDActionOptions options = 0);
    void Start(uint16_t formCaption, int maxValue, TWDActionOptions options = 0);
    // Start, then the new level drives the main bar and its text goes to the second line.
    void StartCaptureMain(const QString& formCaption, int maxValue, TWDActionOptions options = 0);
    void StartCaptureMain(uint16_t formCaption, int maxValue, TWDActionOptions options = 0);
    void Stop();
    void StopCaptureMain();

    // The main bar; read at the main level only (0 elsewhere), written at the main level only.
    int Max() const;
    void SetMax(int value);
    int Position() const;
    void SetPosition(int value);
    void IncProgressPosition();
    // The action text: the first line at depth 1, the second at depth 2 or at the captured level.
    void SetActionTxt(const QString& text);
    void SetActionRes(uint16_t textNumber);
    void SetActionTxtInc(const QString& text);
    void SetActionResInc(uint16_t textNumber);

    // The download display of the HTTP client.
    int WebBarMax() const;
    void SetWebBarMax(int value);
    void SetWebBarPosition(int value);
    void SetWebBarLabelCaption(const QString& text);
    void SetLBCCaption(const QString& text);
    void SetWebStandAlone();
    void ResetWebStandAlone();
    // Called when the download display's cancel button is pressed.
    void SetWebCancelHandler(std::function<void()> handler) { FWebCancelHandler = std::move(handler); }

    // Runs the call from the event loop once no operation is in progress (at once, queued, when
    // none is): a window that must not close during an operation refuses and closes afterwards.
    void CallWhenIdle(std::function<void()> call);

    // Cancel button and label shown as asked; the width follows.
    void CheckShowHandCancel(bool withCancel);
    void LocalizeCaptions();

    // "2 Minutes", "1 Minute 5 Seconds", "1 Day 1 Hour" ... in the user's language; "Calculation..."
    // for 0 or less.
    static QString RemainingTimeText(int seconds);
    // The seconds still to go when position of max steps took elapsedSeconds; 0 when nothing can
    // be said yet.
    static int EstimateRemainingSeconds(int maxValue, int position, int elapsedSeconds);

    // ---- State, as forms and tests read it
    int UsageCnt() const { return FUsageCnt; }
    bool Started() const { return FStarted; }
    // The window does nothing visible now.
    static bool Silent();
    QString FirstLine() const;
    QString SecondLine() const;
    bool SecondLineVisible() const;
    bool CancelVisible() const;
    // The remaining time is shown.
    bool ProcessTimeVisible() const;
    QString ProcessTimeText() const;
    // The timer that shows the window after half a second (active from an outermost Start until
    // the window shows).
    const QTimer* ShowTimer() const { return FShowTimer; }
    // Runs the remaining-time update as its timer does every five seconds.
    void UpdateProcessTime();
    // A modal dialog of the running operation waits for the user.
    bool WaitingForDialog() const { return !FWaitingDialogs.empty(); }
    // The time the outermost operation has run, without the time dialogs waited for the user.
    qint64 ElapsedMs() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Inline, and defined in TWAction.cpp alone (they are called there only): they run at every
    // step of a long loop.
    inline bool AtMainLevel() const;
    void ShowWindow();
    inline void Pump(bool always = false);
    // The bar or a line changed: the widgets show it at the next handling of events.
    inline void DisplayChanged();
    // Hands what the operation set to the bar and the lines.
    void ShowPendingDisplay();
    void PlaceOnStartForm();
    void UpdateSecondLine();
    void DialogShown(QWidget* dialog);
    void DialogHidden(QWidget* dialog);

    int FUsageCnt = 0;
    int FMainCaptured = 0;
    bool FStarted = false;
    bool FSetCursor = false;
    TWDActionOptions FStartOptions = 0;
    QPointer<QWidget> FStartForm;
    QElapsedTimer FProcessTimerStart;
    // Tells the main thread every 100 ms while an operation runs that events are due: reading a
    // clock at every step of a long loop cost more than the steps themselves.
    class TPumpTicker;
    std::unique_ptr<TPumpTicker> FPumpTicker;
    // Outside operations the clock decides.
    QElapsedTimer FLastPump;
    // The main bar (value -1: reset) and the two lines as the operations set them; the widgets
    // take them over in ShowPendingDisplay.
    int FBarMax = 0;
    int FBarValue = -1;
    QString FLine1;
    QString FLine2;
    bool FDisplayPending = false;
    QTimer* FDisplayTimer = nullptr;
    int FInitialHeight = 0;
    bool FWebStandAlone = false;
    std::function<void()> FWebCancelHandler;
    std::vector<std::function<void()>> FIdleCalls;
    // Modal dialogs of the running operation that wait for the user; meanwhile the clock stands.
    std::vector<QPointer<QWidget>> FWaitingDialogs;
    QElapsedTimer FPausedSince;
    qint64 FPausedMs = 0;
    bool FShowWhenDialogsClosed = false;

    QWidget* FStdPanel = nullptr;
    QLabel* FAL1 = nullptr;
    QLabel* FAL2 = nullptr;
    QLabel* FBullet1 = nullptr;
    QLabel* FBullet2 = nullptr;
    QProgressBar* FPF1 = nullptr;
    QPushButton* FBTCancel = nullptr;
    QLabel* FLBStop = nullptr;
    QWidget* FWebPanel = nullptr;
    QLabel* FWebLB1 = nullptr;
    QProgressBar* FPBar = nullptr;
    QLabel* FLBC = nullptr;
    QPushButton* FBtWebCancel = nullptr;
    QWidget* FPNProcessTime = nullptr;
    QLabel* FImageTime = nullptr;
    QLabel* FLBProcessTime = nullptr;
    QTimer* FProcessTimer = nullptr;
    QTimer* FShowTimer = nullptr;

    TWAction* FPrevious = nullptr;
    struct THooks;
    std::unique_ptr<THooks> FReplacedHooks;
};
