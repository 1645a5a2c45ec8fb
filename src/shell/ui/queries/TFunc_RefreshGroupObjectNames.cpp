/*
 * Has the names kept by a group read again. AcceptWOMClass checks that the node offers what the
 * command works with, and ExecuteModalOK passes the kept adapter to RefreshGroupNames.
 */
#include "shell/ui/queries/TFunc_RefreshGroupObjectNames.h"

#include "queries/commands/TWQ_QueryTreeCommands.h"
#include "shell/objectmanager/TWOM_CommandNode.h"
#include "shell/objectmanager/TWOM_Elementar.h"

TFunc_RefreshGroupObjectNames::TFunc_RefreshGroupObjectNames(QWidget* parent) : TBorlexMethodForm(parent) {}

TFunc_RefreshGroupObjectNames::~TFunc_RefreshGroupObjectNames() = default;

bool TFunc_RefreshGroupObjectNames::AcceptWOMClass()
{
    TWOM_Elementar* node = WOMClass();
    if (!node)
        return false;
    auto adapter = std::make_unique<TWOM_CommandNode>(*node);
    QString pool;
    const TWQ_CommandNode::TKind kind = adapter->Kind();
    // The tests run left to right and stop at the first missing piece; pool merely receives the
    // output of Definitions and is not used afterwards.
    if ((kind != TWQ_CommandNode::TKind::ObjectQuery && kind != TWQ_CommandNode::TKind::MesQuery) ||
        !adapter->Database() || !adapter->Definition() || !adapter->Definitions(pool) || !adapter->Query())
        return false;
    FNode = std::move(adapter);
    return true;
}

void TFunc_RefreshGroupObjectNames::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = true;
    if (FNode)
        TWQ_QueryTreeCommands::RefreshGroupNames(*FNode);
}
