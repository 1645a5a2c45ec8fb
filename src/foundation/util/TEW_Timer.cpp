/*
 * Counts seconds down on a QTimer and keeps one process-wide number of running countdowns, which
 * TimerDone reads. WaitSeconds runs such a countdown inside a local event loop until it ends or
 * the owner is destroyed.
 */
#include "foundation/util/TEW_Timer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QTimer>

namespace TEWTimerDetail {

int& RunningCountdowns()
{
    static int count = 0;
    return count;
}

} // namespace TEWTimerDetail

TEW_Timer::TEW_Timer() : FTimer(std::make_unique<QTimer>())
{
    FTimer->setInterval(1000);
    QObject::connect(FTimer.get(), &QTimer::timeout, FTimer.get(), [this] { DoTimer(); });
}

TEW_Timer::~TEW_Timer()
{
    Stop();
}

void TEW_Timer::Start()
{
    // A second Start while running would raise the shared number twice, but Stop lowers it once,
    // and TimerDone would stay false.
    if (FSeconds <= 0 || FRunning)
        return;
    FRunning = true;
    ++TEWTimerDetail::RunningCountdowns();
    FTimer->start();
}

void TEW_Timer::DoTimer()
{
    --FSeconds;
    if (FSeconds <= 0)
        Stop();
}

void TEW_Timer::Stop()
{
    FTimer->stop();
    // The destructor also calls Stop, so an ended countdown must not be subtracted again.
    if (!FRunning)
        return;
    FRunning = false;
    --TEWTimerDetail::RunningCountdowns();
}

bool TimerDone()
{
    return TEWTimerDetail::RunningCountdowns() == 0;
}

bool WaitSeconds(int32_t seconds, QObject* owner)
{
    if (seconds <= 0)
        return true;
    if (!QCoreApplication::instance()) {
        QThread::sleep(static_cast<unsigned long>(seconds));
        return true;
    }
    const QPointer<QObject> guard(owner);
    TEW_Timer timer;
    timer.SetSeconds(seconds);
    QEventLoop loop;
    // The timer's constructor connected DoTimer first, and slots run in connection order, so
    // Running is already up to date here.
    QObject::connect(&timer.ATimer(), &QTimer::timeout, &loop, [&loop, &timer] {
        if (!timer.Running())
            loop.quit();
    });
    if (owner)
        QObject::connect(owner, &QObject::destroyed, &loop, [&loop] { loop.quit(); });
    timer.Start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return !owner || !guard.isNull();
}
