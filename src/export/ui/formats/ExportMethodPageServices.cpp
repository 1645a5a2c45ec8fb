#include "export/ui/formats/ExportMethodPageServices.h"

#include "export/publications/TW_PublicationMethod.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"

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

void InstallExportProgress(TWClass_PublicationMethod& method, uint16_t captionText, uint16_t firstStepText)
{
    method.OnExportProgressBegin = [captionText, firstStepText](int32_t maxCount) {
        ProgressAction_Start(captionText, maxCount, true);
        if (firstStepText != 0)
            ProgressAction_SetActionTxtInc(LocalizedString(firstStepText));
    };
    TWClass_PublicationMethod* sender = &method;
    method.OnExportProgress = [sender](int32_t, int32_t, const QString& text) {
        ProgressAction_SetActionTxtInc(text);
        sender->Cancel = UserAbortRequested();
    };
    method.OnExportProgressEnd = [](TWClass_PublicationMethod&) { ProgressAction_Stop(); };
}
