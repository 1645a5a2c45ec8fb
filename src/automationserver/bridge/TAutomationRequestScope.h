#pragma once

#include "foundation/util/TW_AutomationState.h"

#include <QString>

#include <exception>

// One automation call: the error state is cleared when it begins; a quiet call switches the
// program into quiet mode, and a picture or print call forgets the kept page count and picture
// size. The quiet flag gets its former value back on every way out, exceptions included.
class TAutomationRequestScope
{
public:
    enum TKind : uint8_t
    {
        ars_Command, // a command of the object manager: it runs as a user's command
        ars_Quiet,   // a data or object request
        ars_Picture, // a picture or print request, quiet as well
    };

    explicit TAutomationRequestScope(TKind kind);
    ~TAutomationRequestScope();
    TAutomationRequestScope(const TAutomationRequestScope&) = delete;
    TAutomationRequestScope& operator=(const TAutomationRequestScope&) = delete;

    // Keeps the failure for ExceptionMsg and ExceptionValue: its lines newest first, each ended by
    // CR LF, passwords masked; the value 1 unless a failure point set another.
    static void KeepFailure(const std::exception& e);
    // The text with the value of every "Password" or "PWD" item (an INI line, a connection-string
    // item) replaced by "***", up to the end of its line or item.
    static QString MaskSecrets(const QString& text);

private:
    bool FQuietBefore = false;
};
