#include "editor/ui/EditorUiHooks.h"

#include "editor/ui/TBorlexCxGrid.h"

void EditorUi_InstallHooks()
{
    TBorlexDataGrid::SetFactory(
        [](QWidget* parent) -> TBorlexDataGrid* { return new TBorlexCxGrid(parent); });
}
