#pragma once

#include <cstdint>

class QComboBox;
class TWClass_PublicationMethod;

// What the pages of the export methods share.

// Fills the list with the unit systems (their GUIDs as item data) and selects the user's current
// one, when unit groups are defined; else empties it. True when there are unit groups.
bool FillExportUnitSystemList(QComboBox& list);

// Routes the method's progress events to the progress window: a level with the caption (cancel
// allowed, firstStepText shown first when not 0), each step's text, and the window's cancel flag
// copied into the method's Cancel.
void InstallExportProgress(TWClass_PublicationMethod& method, uint16_t captionText,
                           uint16_t firstStepText = 0);
