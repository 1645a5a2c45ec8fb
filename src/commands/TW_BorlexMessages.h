#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// The main window's private messages: numbered codes with an argument, queued to the main window
// so that work that must not run inside the current call runs after it has returned. The main
// window installs the handler; until then (and in headless runs) the quiet default drops them.
// Main thread only.

// Codes this layer itself sends; the main window's dispatcher knows them all.
enum TBorlexMessageCode : uint16_t
{
    bmc_CloseMethod = 1,      // close the command window (the ident) for good
    bmc_StartMethod = 2,      // start the command (the ident); an open one comes to the front
    bmc_FocusTree = 3,        // focus the active tree (0 always, 1 databases page, 2 system page)
    bmc_ObjDataChanged = 4,   // a command window (the ident) changed object data; tell the others
    bmc_EditNewObject = 8,    // open the object editor on the selected (just created) object node
    bmc_LoadGraphicFile = 16, // load the graphic file named in the text
    bmc_HandOverFile = 17,    // a further start handed over a graphic file (the text)
    bmc_BringToFront = 23,    // bring the application to the front
    bmc_NextStartupMethod = 33,
    bmc_ToggleHelpWindow = 42,       // show or hide the help window
    bmc_StartMesEditorWithText = 43, // start the measurement editor on the start text (the text)
    bmc_MesAutoImport = 45,          // run the automatic measurement import on the job text (the text,
                                     // else the text the automation stored)
    bmc_RefreshActiveMethods = 47,   // refresh the bar of open commands
    bmc_TryCloseMethod = 48,         // try to close the command window (the ident); it may refuse
    bmc_HighlightMethod = 49,        // highlight the command (the ident) in the bar of open commands
    bmc_ExecuteURLMethod = 58,   // run the command (its public number) of a link with the text as parameters
    bmc_ObjectEditorPage = 59,   // the open object data editor shows the page of the number
    bmc_HandOverCommand = 60,    // a further start handed over a command text (the text)
    bmc_DictionariesChanged = 66, // refresh the system tree's dictionary node
    bmc_SaveObjectEditor = 67,   // the open object data editor saves its changes
    bmc_FinishOnlineUpdate = 68, // open the online update to continue an incomplete installation
    bmc_SystemTypesChanged = 70, // refresh the system tree's dictionary, data-type and object-type nodes
};

struct TBorlexMessage
{
    uint16_t Code = 0;
    int64_t Param = 0;
    // What the sender hands over in place of the per-user settings values ("OpenFileName",
    // "ExecuteMethod"): it never leaves the process memory.
    QString Text;
};

using TBorlexMessageHook = std::function<void(const TBorlexMessage& message)>;

// Default: the message is dropped. Returns the hook it replaces; an empty hook restores the default.
TBorlexMessageHook SetBorlexMessageHook(TBorlexMessageHook hook);
// Queues the message; the handler runs from the event loop after the current call has returned,
// in the order posted. Without an event loop running nothing is handled until one runs.
void PostBorlexMessage(const TBorlexMessage& message);
// Runs the handler at once (for senders that rely on the effect before they go on).
void SendBorlexMessage(const TBorlexMessage& message);
// The automation's request to import measured values: the job text goes to the main window, which
// runs the import before this returns.
void RunMesAutoImportRequest(const QString& jobText);
