/*
 * Duplicates the query of the selected node. AcceptWOMClass keeps an adapter in FNode once
 * CanDuplicate agrees, and ExecuteModalOK passes it to DuplicateBeside.
 */
#include "shell/ui/queries/TFunc_DuplicateObjectQuery.h"

#include "queries/commands/TWQ_QueryTreeCommands.h"
#include "shell/objectmanager/TWOM_CommandNode.h"
#include "shell/objectmanager/TWOM_Elementar.h"

TFunc_DuplicateObjectQuery::TFunc_DuplicateObjectQuery(QWidget* parent) : TBorlexMethodForm(parent) {}

TFunc_DuplicateObjectQuery::~TFunc_DuplicateObjectQuery() = default;

bool TFunc_DuplicateObjectQuery::AcceptWOMClass()
{
    TWOM_Elementar* node = WOMClass();
    if (!node)
        return false;
    auto adapter = std::make_unique<TWOM_CommandNode>(*node);
    if (!TWQ_QueryTreeCommands::CanDuplicate(*adapter))
        return false;
    // Assigned last, so a refused node leaves an adapter accepted earlier in place.
    FNode = std::move(adapter);
    return true;
}

void TFunc_DuplicateObjectQuery::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = false;
    if (FNode)
        TWQ_QueryTreeCommands::DuplicateBeside(*FNode);
}
