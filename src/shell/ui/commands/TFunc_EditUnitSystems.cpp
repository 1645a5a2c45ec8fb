/*
 * Edits a copy of the unit systems, assigns it to the shared holder on OK and writes that holder
 * to the system library. AcceptWOMClass requires the system node and an existing holder, while
 * ExecuteModalOK also needs the configuration for the target folder.
 */
#include "shell/ui/commands/TFunc_EditUnitSystems.h"

#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "schema/units/TW_UnitSystemsHolder.h"
#include "shell/objectmanager/TWOMSY_System.h"

#include <memory>

namespace TFuncEditUnitSystemsDetail {

constexpr uint16_t TextUnitSystems = 8385;

} // namespace TFuncEditUnitSystemsDetail

bool TFunc_EditUnitSystems::AcceptWOMClass()
{
    return dynamic_cast<TWOMSY_System*>(WOMClass()) != nullptr && UnitSystemsHolder() != nullptr;
}

void TFunc_EditUnitSystems::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = false;
    TWClass_UnitSystemsHolder* holder = UnitSystemsHolder();
    const TWClass_BorlexConfig* config = BorlexConfig();
    // Checked before the dialog opens, so that the user can't make edits for which no target
    // folder is known.
    if (!holder || !config || !config->ConfigSystem())
        return;
    const std::unique_ptr<TW_Borlex> copy = holder->CreateCopy();
    const TPropertyEditOptions options =
        TPropertyEditOptions(trpop_EffectDesign) | trpop_ConfirmAbort | trpop_RemoveTopPanel;
    if (!ExecuteClassPropertiesDialog(copy.get(),
                                      LocalizedString(TFuncEditUnitSystemsDetail::TextUnitSystems), nullptr,
                                      mapToGlobal(QPoint(0, 0)), ewpt_TopLeft, options, 750, 380, 300))
        return;
    // The holder takes the edits before the save because the file is written from the holder, not
    // from the copy.
    holder->AssignClass(copy.get());
    holder->SaveBorlexClassToFile(Ext_SystemLibraryFilePath(config->ConfigSystem()->SyslibFolder(),
                                                            QString::fromUtf16(UnitSystemsFileName)));
}
