/*
 * Reads one query file into a temporary query, shows it in the property dialog and, when system
 * editing is on, passes the change on. The order is file first, then the list of system queries,
 * then the databases tree.
 */
#include "shell/ui/commands/TFunc_EditSystemQuery.h"

#include "editor/ui/TDlg_TWProp.h"
#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSystemQueries.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "shell/objectmanager/TWOMSY_System.h"
#include "shell/objectmanager/TWOMSY_SystemQuery.h"

bool TFunc_EditSystemQuery::AcceptWOMClass()
{
    return dynamic_cast<TWOMSY_SystemQuery*>(WOMClass()) != nullptr;
}

void TFunc_EditSystemQuery::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = true;
    auto* node = dynamic_cast<TWOMSY_SystemQuery*>(WOMClass());
    if (!node)
        return;
    const QString fileName = node->FileName;
    // The dialog works on this separate query, so cancelled edits vanish with it.
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->LoadFromWSQFile(fileName);
    // This one value selects the caption, the disabled display and whether anything is saved.
    const bool edit = TWOMSY_System::EditMode();
    const QString caption = LocalizedStringColon(edit ? 2317 : 1788) + u' ' + node->GetUserClassName();
    TPropertyEditOptions options = TPropertyEditOptions(trpop_EffectDesign);
    if (!edit)
        options |= tprop_ShowDisabled;
    if (!ExecuteClassPropertiesDialog(query.get(), caption, nullptr, GetCenterPos(), ewpt_Center, options,
                                      900, 620, 450) ||
        !edit)
        return;
    query->SaveToWSQFile(fileName);
    WQSystemQueries().SysQueryChanged(*query, fileName);
    // The cast yields null if there is no databases tree, and the refresh is then skipped.
    if (auto* databases = dynamic_cast<TWOMDB_Databases*>(WOMDB_Databases))
        databases->RefreshSysQuery(fileName);
}
