/*
 * Adds a query to a folder node, or a group when a derived class overrides MakesGroup.
 * AcceptWOMClass stores the wrapped node in FFolder only if CanAddQuery agrees, and ExecuteModalOK
 * does nothing without it.
 */
#include "shell/ui/queries/TFunc_AddObjectQuery.h"

#include "queries/commands/TWQ_QueryTreeCommands.h"
#include "shell/objectmanager/TWOM_CommandNode.h"
#include "shell/objectmanager/TWOM_Elementar.h"

TFunc_AddObjectQuery::TFunc_AddObjectQuery(QWidget* parent) : TBorlexMethodForm(parent) {}

TFunc_AddObjectQuery::~TFunc_AddObjectQuery() = default;

bool TFunc_AddObjectQuery::AcceptWOMClass()
{
    TWOM_Elementar* node = WOMClass();
    if (!node)
        return false;
    auto folder = std::make_unique<TWOM_CommandNode>(*node);
    if (!TWQ_QueryTreeCommands::CanAddQuery(*folder))
        return false;
    FFolder = std::move(folder);
    return true;
}

void TFunc_AddObjectQuery::ExecuteModalOK(bool& treeFocus)
{
    // The builder or the group window that follows takes the focus.
    treeFocus = false;
    // The virtual flag is the one difference between the two commands.
    if (FFolder)
        TWQ_QueryTreeCommands::AddQuery(*FFolder, MakesGroup());
}
