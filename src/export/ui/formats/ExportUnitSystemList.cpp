#include "export/ui/formats/ExportUnitSystemList.h"

#include "foundation/units/TW_GUnitSystem.h"
#include "foundation/units/TW_GUnitSystem_UnitsGroups.h"
#include "schema/units/TW_UnitSystem.h"
#include "schema/units/TW_UnitSystems.h"
#include "schema/units/TW_UnitSystemsHolder.h"

#include <QComboBox>

bool FillExportUnitSystemList(QComboBox& list)
{
    list.clear();
    const TWClass_GUnitSystem* conversion = UnitConversionSystem();
    const TWClass_GUnitSystem_UnitsGroups* groups = conversion ? conversion->GetUnitGroups() : nullptr;
    if (!groups || groups->Count() == 0)
        return false;
    if (const TWClass_UnitSystemsHolder* holder = UnitSystemsHolder()) {
        const TWClass_UnitSystems* systems = holder->UnitSystems();
        for (qsizetype i = 0; systems && i < systems->UnitSystemCount(); ++i)
            list.addItem(systems->UnitSystem(i)->CurrentName(), systems->GetGUID(i));
    }
    list.setCurrentIndex(list.findData(CurrentUserUnitSystemGUID()));
    return true;
}
