#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QProcess;

// The outside program of a command-line plug-in: started with an argument list (never through a
// shell), the database password only in its environment. Without waiting the program runs on by
// itself; with waiting, OnFinished runs when it ends. The object frees itself after that, so a
// caller that stops waiting just clears OnFinished: the program keeps running and no end notice
// reaches the caller.
class TPluginProcess : public QObject
{
public:
    // The environment variable that carries the database password to the plug-in.
    static constexpr const char* PasswordVariable = "BORLEX_PLUGIN_PASSWORD";

    TPluginProcess(const QString& program, const QStringList& arguments, const QString& password,
                   bool waitFlag);
    ~TPluginProcess() override;

    // Starts the program. A program that is missing, a folder or not executable, or that does not
    // start, raises an EBorlexError with the command line, a line feed and the reason; the object
    // is then freed by its caller. Without waiting the object frees itself at once (later).
    void Start();
    // The command line as it would be typed (arguments with blanks in double quotes), for messages.
    QString CommandLine() const;
    bool WaitFlag() const { return FWaitFlag; }
    bool Running() const;

    // Runs in the main thread when the waited-for program has ended; the object frees itself
    // afterwards.
    std::function<void()> OnFinished;

private:
    [[noreturn]] void RaiseStartFailure(const QString& reason) const;

    QString FProgram;
    QStringList FArguments;
    QString FPassword;
    bool FWaitFlag = false;
    QProcess* FProcess = nullptr;
};
