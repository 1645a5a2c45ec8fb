#pragma once

#include <QApplication>

// The program's application object. Its event dispatch is the last place an error of an event
// handler can reach: an EBorlexError or any other exception that leaves a handler goes to the
// application's exception handler (the error dialog, which shows its message lines) and the
// program goes on, as it did before the event. Without this, Qt ends the program.
class TBorlexGuiApplication : public QApplication
{
public:
    TBorlexGuiApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The errors that reached the event dispatch since the start.
    int CaughtErrors() const { return FCaughtErrors; }

private:
    int FCaughtErrors = 0;
};
