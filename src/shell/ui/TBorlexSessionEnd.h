#pragma once

#include <QObject>

#include <functional>

// How the desktop program ends when the session or a service stop ends it (SIGTERM, SIGINT,
// SIGHUP): promptly, without waiting for any window and without writing what the user did not
// confirm. The open windows give way as if the user had cancelled them, every message box that
// would still come answers "none" at once, unsaved edits stay unsaved, the command windows close,
// and then `quit` ends the event loop (so that the instance lock is given back).
//
// The program installs it once after its windows exist; window tests install it in a process of
// their own. Signals are turned into events through a socket pair: the handler only writes a byte.
class TBorlexSessionEnd : public QObject
{
public:
    // Installs the handlers of the three signals for the life of the returned object (owned by
    // the caller; one at a time).
    explicit TBorlexSessionEnd(std::function<void()> quit);
    ~TBorlexSessionEnd() override;
    TBorlexSessionEnd(const TBorlexSessionEnd&) = delete;
    TBorlexSessionEnd& operator=(const TBorlexSessionEnd&) = delete;

    // What a signal starts; also for an end the program asks for itself.
    void EndSession();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FinishSession();

    std::function<void()> FQuit;
    bool FFinishing = false;
};
