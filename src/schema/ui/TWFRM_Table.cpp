/*
 * Shows a table in a grid that is thrown away and rebuilt on each SetupEdits. The frame keeps one
 * panel for its whole life, and the grid inside it is released before a new one is made and when
 * the frame is destroyed.
 */
#include "schema/ui/TWFRM_Table.h"

#include "gui/TBorlexPanel.h"
#include "schema/tables/TW_Table.h"
#include "schema/ui/TBorlexDataGrid.h"

using namespace Qt::StringLiterals;

TWFRM_Table::TWFRM_Table(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(350, 290);
    AlignClient = true;
    FindFramePanel()->SetPanelStyle(wps_GroupBox);
    FGridPanel = new TBorlexPanel(FindFramePanel());
    FGridPanel->setObjectName(u"GridPanel"_s);
    FGridPanel->AlignMargins(bal_Client, 0, 0, 0, 0);
}

TWFRM_Table::~TWFRM_Table()
{
    ReleaseGrid();
}

// The views are released while the grid still exists. Clearing the pointer makes a second call
// harmless.
void TWFRM_Table::ReleaseGrid()
{
    if (!FEditGrid)
        return;
    FEditGrid->ReleaseViews();
    delete FEditGrid;
    FEditGrid = nullptr;
}

void TWFRM_Table::SetupEdits()
{
    ReleaseGrid();
    FEditGrid = TBorlexDataGrid::Create(FGridPanel);
    if (!FEditGrid)
        return;
    FEditGrid->setObjectName(u"EditGrid"_s);
    FEditGrid->AlignClientWithMargins(FGridPanel, 3, 3, 3, 3);
    FEditGrid->Initialize(dynamic_cast<TWClass_Table*>(GetPropertyClassObject()));
    FEditGrid->SetHeaderUnits(true);
    // The hook runs on an initialized grid, so an override can rely on EditGrid() not being null.
    GridCreated();
    FEditGrid->ApplyBestFit();
}
