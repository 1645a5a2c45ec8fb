#pragma once

#include "foundation/errors/TW_ApplicationException.h"

#include <memory>

class TBorlexOM;
class TBorlexOM_Automation;
class TWAction;
struct BORLEX_StartInfo;

// Start-up of the widget layer: installs the UI implementations of the hooks that the core
// declares (message dialogs and the message boxes of the system helpers) as they are built.
// Headless runs never call it and keep the quiet defaults. The progress window serves its hooks
// from its creation (TWAction).
void BorlexUi_InstallHooks();
// Puts back what BorlexUi_InstallHooks replaced (the program does so at its end, tests after a
// window test).
void BorlexUi_RemoveHooks();
// The user language changed: the controls' own texts follow (the translator of the text table is
// replaced).
void BorlexUi_LanguageChanged();

// The windows of the desktop program, made in the program's order: the UI hooks, the progress
// window, the main window for the start record and the error dialog over it. The main window
// goes first when they are freed. The program and the tests that drive its window start it the
// same way.
//
// After each error the dialog has shown, the main window closes the databases whose server has
// ended the connection: the step that failed was the use that noticed it.
class TBorlexProgramWindows
{
public:
    explicit TBorlexProgramWindows(const BORLEX_StartInfo& startInfo);
    ~TBorlexProgramWindows();
    TBorlexProgramWindows(const TBorlexProgramWindows&) = delete;
    TBorlexProgramWindows& operator=(const TBorlexProgramWindows&) = delete;

    TBorlexOM& MainWindow() const { return *FMainWindow; }
    TWAction& ProgressWindow() const { return *FProgressWindow; }

private:
    std::unique_ptr<TWAction> FProgressWindow;
    TApplicationExceptionHook FErrorDialogHook;
    // While the databases whose server went away are closed.
    bool FClosingLostDatabases = false;
    std::unique_ptr<TBorlexOM> FMainWindow;
    // What automation clients ask of the main window.
    std::unique_ptr<TBorlexOM_Automation> FAutomation;
};
