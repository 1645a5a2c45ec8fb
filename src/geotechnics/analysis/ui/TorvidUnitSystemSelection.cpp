/*
 * Fills a combo box from a list of valid unit systems and selects the entry whose stored pointer
 * equals the current system.
 */
#include "geotechnics/analysis/ui/TorvidUnitSystemSelection.h"

#include "foundation/text/TBorlexStringList.h"
#include "geotechnics/analysis/TW_Torvid_UnitConfig.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QVariant>

void TorvidSetupUnitSystemSelection(const TWClass_Torvid_UnitSystems& systems, QComboBox& comboBox,
                                    const QString& currentUnitSystemGUID, uint8_t purpose)
{
    TBorlexStringList list;
    systems.GetValidUnitSystems(list, purpose);
    // Keeps the filling and selecting below from reaching slots as if the user had chosen.
    const QSignalBlocker blocker(comboBox);
    for (int i = 0; i < list.Count(); ++i)
        comboBox.addItem(list.Strings(i), QVariant::fromValue(static_cast<void*>(list.Objects(i))));
    const TWClass_Torvid_UnitSystem* current = systems.FindUnitSystem(currentUnitSystemGUID);
    int shown = -1;
    for (int i = 0; current && i < comboBox.count(); ++i) {
        if (comboBox.itemData(i).value<void*>() == current) {
            shown = i;
            break;
        }
    }
    comboBox.setCurrentIndex(shown);
    // An editable box can still name a current system that is not valid for the purpose and so has
    // no entry.
    if (comboBox.isEditable())
        comboBox.setEditText(current ? current->GetUserClassName() : QString());
}
