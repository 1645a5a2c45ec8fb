#include "shell/ui/queries/TDuplicateSelection.h"

#include "queries/commands/TWQ_SelectionCommands.h"
#include "shell/objectmanager/TWOM_CommandNode.h"
#include "shell/objectmanager/TWOM_Elementar.h"

TDuplicateSelection::TDuplicateSelection(QWidget* parent) : TBorlexMethodForm(parent) {}

TDuplicateSelection::~TDuplicateSelection() = default;

bool TDuplicateSelection::AcceptWOMClass()
{
    TWOM_Elementar* node = WOMClass();
    if (!node)
        return false;
    auto adapter = std::make_unique<TWOM_CommandNode>(*node);
    if (!TWQ_SelectionCommands::CanDuplicateOrDelete(*adapter))
        return false;
    FNode = std::move(adapter);
    return true;
}

void TDuplicateSelection::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = false;
    if (FNode)
        TWQ_SelectionCommands::Duplicate(*FNode);
}
