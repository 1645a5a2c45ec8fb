#pragma once

#include "foundation/util/TW_SystemUtils.h"

#include <cstdint>

// The program's online help as the rest of the program reaches it. This build has no help
// viewer and no help files, so every request shows the notice that the help is not installed.

class TW_BorlexHelper;

// The help system object (topic tree, history, language package) from InitHelpHelper to
// DoneHelpHelper; none outside.
TW_BorlexHelper* GlobalHelpHelper();
// Creates the help system object and installs the help behind ShowHelpTopic (called once when the
// main window is made).
void InitHelpHelper();
// Restores the quiet behaviour that was installed before InitHelpHelper.
void DoneHelpHelper();
// Whether the help files are installed.
bool HelpInstalled();
// Opens the help at the topic; without installed help, the information box saying so.
void ShowHelpWindow(int32_t helpClassId);
// Shows or hides the help window (the general topic when it opens).
void ToggleHelpWindow();
