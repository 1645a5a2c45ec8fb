#pragma once

#include <QString>

#include <memory>

class TBorlexDBusApplication;

// The automation service of the running program on the user's session bus: the name
// "org.borlex.Borlex" with the object "/BorlexApplication". "[Automation] DBus=0" of the main INI
// file turns it off. A bus that cannot be reached or a name another process owns is logged, and the
// program runs without the service. The service ends with the object.
class TBorlexDBusService
{
public:
    TBorlexDBusService();
    ~TBorlexDBusService();
    TBorlexDBusService(const TBorlexDBusService&) = delete;
    TBorlexDBusService& operator=(const TBorlexDBusService&) = delete;

    // True when the service runs afterwards; else Failure() says why (empty when switched off).
    bool Start();
    bool Running() const { return FRunning; }
    const QString& Failure() const { return FFailure; }
    // The main INI file's switch (on without one).
    static bool SwitchedOn();

private:
    std::unique_ptr<TBorlexDBusApplication> FApplication;
    bool FRunning = false;
    QString FFailure;
};
