/*
 * Keeps tests from hanging, in two ways. Waits on threads go through WaitBounded, which aborts the
 * whole process when time runs out, since a running thread cannot be ended. Modal windows are
 * watched by a timer in the application's event loop, which fails the test and closes the window
 * but lets the run go on.
 */
#include "TestWaits.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

void TestWaitExceeded(const std::string& what, int timeoutMs)
{
    std::fprintf(stderr, "%s did not finish within %d ms: the test run ends here\n", what.c_str(), timeoutMs);
    // abort need not flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

void WaitBounded(const std::shared_future<void>& future, const std::string& what, int timeoutMs)
{
    if (future.wait_for(std::chrono::milliseconds(timeoutMs)) != std::future_status::ready)
        TestWaitExceeded(what, timeoutMs);
}

TBoundedThread::TBoundedThread(std::string what, std::function<void()> work) : FWhat(std::move(what))
{
    // The packaged task stores an exception of the work in the future; one leaving a plain thread
    // function would terminate the program.
    std::packaged_task<void()> task(std::move(work));
    FDone = task.get_future().share();
    FThread = std::thread(std::move(task));
}

TBoundedThread::~TBoundedThread()
{
    // Not joinable after Join or after a move. An exception of the work is not raised here,
    // because the future is only waited for, not read.
    if (FThread.joinable()) {
        WaitBounded(FDone, FWhat);
        FThread.join();
    }
}

void TBoundedThread::Join(int timeoutMs)
{
    if (!FThread.joinable())
        return;
    WaitBounded(FDone, FWhat, timeoutMs);
    // Joined before the result is read: if get throws, the thread is already finished and the
    // destructor has nothing left to do.
    FThread.join();
    FDone.get();
}

void InstallModalWindowBound(int timeoutMs)
{
    struct TWatch
    {
        // Turns null when the window is destroyed, so a later window at the same address is not
        // taken for the old one.
        QPointer<QWidget> Window;
        QElapsedTimer Since;
    };
    static TWatch watch;
    auto* timer = new QTimer(QCoreApplication::instance());
    // With one look per second, both the start and the end of a wait are noticed late: a bound of
    // 120000 ms closes a window up to about two seconds after it.
    timer->setInterval(1000);
    QObject::connect(timer, &QTimer::timeout, [timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != watch.Window) {
            watch.Window = modal;
            watch.Since.start();
            return;
        }
        if (!modal || watch.Since.elapsed() < timeoutMs)
            return;
        ADD_FAILURE() << "the modal window " << modal->metaObject()->className() << " \""
                      << modal->windowTitle().toStdString() << "\" waited " << timeoutMs
                      << " ms for an answer; it is closed";
        // Forgotten before closing, so a window that refuses to close counts as new at the next
        // tick and gets the full time again.
        watch.Window = nullptr;
        modal->close();
    });
    timer->start();
}
