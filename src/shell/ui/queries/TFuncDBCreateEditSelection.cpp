/*
 * Creates or edits a selection on a work copy, one path serving both cases. AcceptWOMClass keeps
 * an adapter for a permitted node; ExecuteModalOK takes the copy, has it edited and passes it to
 * Commit only when the dialog reports success.
 */
#include "shell/ui/queries/TFuncDBCreateEditSelection.h"

#include "editor/ui/TDlg_TWProp.h"
#include "foundation/resources/LocalizedString.h"
#include "queries/commands/TWQ_SelectionCommands.h"
#include "querymodel/TW_PreSelection.h"
#include "shell/objectmanager/TWOM_CommandNode.h"
#include "shell/objectmanager/TWOM_Elementar.h"

TFuncDBCreateEditSelection::TFuncDBCreateEditSelection(QWidget* parent) : TBorlexMethodForm(parent) {}

TFuncDBCreateEditSelection::~TFuncDBCreateEditSelection() = default;

bool TFuncDBCreateEditSelection::AcceptWOMClass()
{
    TWOM_Elementar* node = WOMClass();
    if (!node)
        return false;
    auto adapter = std::make_unique<TWOM_CommandNode>(*node);
    if (!TWQ_SelectionCommands::CanCreateOrEdit(*adapter))
        return false;
    FNode = std::move(adapter);
    return true;
}

void TFuncDBCreateEditSelection::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = true;
    if (!FNode)
        return;
    // The copy is owned here, so every early return below drops it with the edits made in it.
    std::unique_ptr<TWClass_PreSelection> copy = TWQ_SelectionCommands::WorkCopy(*FNode);
    if (!copy)
        return;
    // A MesSelection node is an edit and gets caption 7261; another accepted node means a new
    // selection and gets 7252.
    const bool editing = FNode->Kind() == TWQ_CommandNode::TKind::MesSelection;
    const TPropertyEditOptions options = TPropertyEditOptions(trpop_EffectDesign) | trpop_ConfirmAbort;
    if (!ExecuteClassPropertiesDialog(copy.get(), LocalizedString(editing ? 7261 : 7252), nullptr,
                                      mapToGlobal(QPoint(0, 0)), ewpt_TopLeft, options))
        return;
    TWQ_SelectionCommands::Commit(*FNode, *copy);
}
