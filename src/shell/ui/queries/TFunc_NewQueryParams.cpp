/*
 * Makes a query node ask for its parameters anew. AcceptWOMClass keeps an adapter for a suitable
 * node, and ExecuteModalOK passes it to NewQueryParams.
 */
#include "shell/ui/queries/TFunc_NewQueryParams.h"

#include "queries/commands/TWQ_CommandNode.h"
#include "queries/commands/TWQ_QueryTreeCommands.h"
#include "shell/objectmanager/TWOM_CommandNode.h"
#include "shell/objectmanager/TWOM_Elementar.h"

TFunc_NewQueryParams::TFunc_NewQueryParams(QWidget* parent) : TBorlexMethodForm(parent) {}

TFunc_NewQueryParams::~TFunc_NewQueryParams() = default;

bool TFunc_NewQueryParams::AcceptWOMClass()
{
    TWOM_Elementar* node = WOMClass();
    if (!node)
        return false;
    auto adapter = std::make_unique<TWOM_CommandNode>(*node);
    const TWQ_CommandNode::TKind kind = adapter->Kind();
    // Both object and measurement query nodes qualify, but only if the adapter can deliver their
    // query; otherwise the local adapter is dropped.
    if ((kind != TWQ_CommandNode::TKind::ObjectQuery && kind != TWQ_CommandNode::TKind::MesQuery) ||
        !adapter->Query())
        return false;
    FNode = std::move(adapter);
    return true;
}

void TFunc_NewQueryParams::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = true;
    if (FNode)
        TWQ_QueryTreeCommands::NewQueryParams(*FNode);
}
