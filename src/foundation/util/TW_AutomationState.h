#pragma once

#include <QString>

#include <cstdint>

// The one state of the automation interface, shared by every caller of the process (the last call
// wins). Main thread only.
struct TAutomationState
{
    // A data, print or object request runs: windows that would wait for a user (message boxes, the
    // error dialog, the progress window, installation offers, query dialogs) stay silent and
    // questions are answered "no", because the caller reports failures in its own way.
    bool AutomationQuietMode = false;
    // The value of the last failure (4 layout not loaded, 6 database not opened, 8 output not
    // written, 14 command not available ...), set at the failure point before the exception
    // leaves; 0 while no call failed.
    int32_t AutomationErrorValue = 0;
    // The text of the last failure, newest line first, each line ended by CR LF.
    QString AutomationErrorText;
    // The page count of the layout a picture or print request prepared, and the size of the last
    // picture produced (pixels, or metafile units).
    int32_t AutomationPageCount = 0;
    int32_t AutomationImageWidth = 0;
    int32_t AutomationImageHeight = 0;
    // False while an automation caller asked that long work shows no progress window.
    bool ProgressBarEnabled = true;

    // Forgets the last failure.
    void ClearError()
    {
        AutomationErrorValue = 0;
        AutomationErrorText.clear();
    }
};

TAutomationState& AutomationState();
