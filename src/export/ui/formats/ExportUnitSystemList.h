#pragma once

class QComboBox;

// Fills the list with the unit systems (their GUIDs as item data) and selects the user's current
// one, when unit groups are defined; else empties it. True when there are unit groups.
bool FillExportUnitSystemList(QComboBox& list);
