#pragma once

// Threads and waits of tests with a bound. A thread cannot be stopped from outside and a test must
// not hang: a wait that runs past its time ends the test run at once, naming what it waited for.

#include <functional>
#include <future>
#include <string>
#include <thread>

// What a test waits for at most, unless it says otherwise.
constexpr int DefaultTestWaitMs = 120000;

// Ends the run: "<what> did not finish within <ms> ms".
[[noreturn]] void TestWaitExceeded(const std::string& what, int timeoutMs);

// Waits for the future; past the time the run ends (TestWaitExceeded).
void WaitBounded(const std::shared_future<void>& future, const std::string& what,
                 int timeoutMs = DefaultTestWaitMs);

// From the start of the tests on: a modal window that waits longer than the bound for its answer
// fails the running test, naming the window, and is closed, so that its event loop returns.
void InstallModalWindowBound(int timeoutMs = DefaultTestWaitMs);

// Work on a thread of its own that the test joins with a bound. An exception of the work is raised
// again by Join.
class TBoundedThread
{
public:
    TBoundedThread(std::string what, std::function<void()> work);
    // Joins (with the default bound) when the test has not.
    ~TBoundedThread();
    TBoundedThread(TBoundedThread&& other) noexcept = default;
    TBoundedThread& operator=(TBoundedThread&&) = delete;
    TBoundedThread(const TBoundedThread&) = delete;
    TBoundedThread& operator=(const TBoundedThread&) = delete;

    void Join(int timeoutMs = DefaultTestWaitMs);

private:
    std::string FWhat;
    std::shared_future<void> FDone;
    std::thread FThread;
};
