/*
 * Edits the units of one object type through separate table structures and merges the confirmed
 * result into the system definitions. AcceptWOMClass admits only types that have tables with units
 * and stores the descriptor, from which ExecuteModalOK builds the structures for the dialog.
 */
#include "shell/ui/commands/TFunc_EditObjectTypeUnits.h"

#include "editor/ui/TDlg_TWProp.h"
#include "foundation/resources/LocalizedString.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableStructures.h"
#include "shell/commands/TW_ObjectTypeCommands.h"
#include "shell/objectmanager/TWOMSY_ObjectType.h"
#include "shell/objectmanager/TWOMSY_System.h"
#include "shell/ui/commands/ObjectTypeCommandControls.h"

namespace TFuncEditObjectTypeUnitsDetail {

constexpr uint16_t TextObjectTypeDefinitions = 5518;

} // namespace TFuncEditObjectTypeUnitsDetail

bool TFunc_EditObjectTypeUnits::AcceptWOMClass()
{
    auto* node = dynamic_cast<TWOMSY_ObjectType*>(WOMClass());
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    if (!node || !definitions || !ObjectTypeHasUnitTables(*definitions, node->ObjectTypeDesc))
        return false;
    FObjectTypeDesc = node->ObjectTypeDesc;
    return true;
}

void TFunc_EditObjectTypeUnits::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = false;
    TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    // AcceptWOMClass does not look at the edit mode, so a command accepted while editing is off
    // ends here without a dialog.
    if (!definitions || !TWOMSY_System::EditMode())
        return;
    const std::unique_ptr<TWClass_TableStructures> structures =
        ObjectTypeUnitStructures(*definitions, FObjectTypeDesc);
    // No structures means there is nothing to edit, and no dialog is shown.
    if (!structures)
        return;
    const TPropertyEditOptions options =
        TPropertyEditOptions(trpop_EffectDesign) | trpop_ConfirmAbort | trpop_RemoveTopPanel;
    if (!ExecuteClassPropertiesDialog(
            structures.get(), LocalizedString(TFuncEditObjectTypeUnitsDetail::TextObjectTypeDefinitions),
            nullptr, mapToGlobal(QPoint(0, 0)), ewpt_TopLeft, options, 1000, 500, 200))
        return;
    // Until this call the edits exist only in the temporary structures, so a cancelled dialog
    // leaves the definitions unchanged.
    TakeOverObjectTypeUnits(*definitions, *structures, ObjectTypeCommandLibraryFolder());
}
