/*
 * Loads the data-sequence types of one object type into a temporary holder, has a copy edited and
 * saves the result. AcceptWOMClass stores the descriptor that ExecuteModalOK uses for both the
 * load and the save.
 */
#include "shell/ui/commands/TFunc_EditDataSequenceTypes.h"

#include "editor/ui/TDlg_TWProp.h"
#include "foundation/resources/LocalizedString.h"
#include "schema/datasequences/TW_DataSequenceTypesHolder.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "shell/objectmanager/TWOMSY_ObjectType.h"

#include <memory>

bool TFunc_EditDataSequenceTypes::AcceptWOMClass()
{
    const auto* node = dynamic_cast<TWOMSY_ObjectType*>(WOMClass());
    // An empty descriptor is refused because it is the key under which the types are loaded and
    // saved.
    if (!node || node->ObjectTypeDesc.isEmpty())
        return false;
    FObjecttypeDesc = node->ObjectTypeDesc;
    return true;
}

void TFunc_EditDataSequenceTypes::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = false;
    const std::unique_ptr<TWClass_DataSequenceTypesHolder> holder =
        TW_Borlex::CreateRoot<TWClass_DataSequenceTypesHolder>();
    holder->LoadByObjecttypeDesc(FObjecttypeDesc);
    const std::unique_ptr<TW_Borlex> copy = holder->CreateCopy();
    const TPropertyEditOptions options =
        TPropertyEditOptions(trpop_EffectDesign) | trpop_ConfirmAbort | trpop_RemoveTopPanel;
    if (!ExecuteClassPropertiesDialog(copy.get(), LocalizedString(8696), nullptr, mapToGlobal(QPoint(0, 0)),
                                      ewpt_TopLeft, options, 950, 620, 300))
        return;
    holder->AssignClass(copy.get());
    holder->SaveByObjecttypeDesc(FObjecttypeDesc);
    // This runs after the save, since the definitions in memory read the types anew and would
    // otherwise miss the edit.
    if (TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions())
        definitions->LoadDataSequenceTypes();
}
