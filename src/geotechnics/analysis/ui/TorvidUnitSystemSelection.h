#pragma once

#include <QString>

#include <cstdint>

class QComboBox;
class TWClass_Torvid_UnitSystems;

// Fills the drop-down list with the unit systems valid for the purpose (appended to what is
// there, each item carrying its system) and shows the display name of the system with the
// current GUID; the shown text is empty when no system has it.
void TorvidSetupUnitSystemSelection(const TWClass_Torvid_UnitSystems& systems, QComboBox& comboBox,
                                    const QString& currentUnitSystemGUID, uint8_t purpose);
