/*
 * Puts a delete button and a grid panel on a page and fills the grid from a table that Build
 * copies out of a collection. The grid works on the table that FTable owns, so the two are built
 * and released together, table first and grid last, and released in reverse.
 */
#include "geotechnics/ui/GrainConfigGrid.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "geotechnics/ui/GrainGridTable.h"
#include "schema/tables/TW_Table.h"
#include "schema/ui/TBorlexDataGrid.h"

#include <QStyle>

using namespace Qt::StringLiterals;

TGrainConfigGrid::TGrainConfigGrid(QWidget* panel, int top, int width, int height)
{
    FSbDel = new TBorlexSpeedButton(panel);
    FSbDel->setObjectName(u"sb_Del"_s);
    FSbDel->setGeometry(8, top, 24, 24);
    FSbDel->setIcon(BorlexStandardIcon(panel->style(), QStyle::SP_TrashIcon));
    FSbDel->setToolTip(LocalizedString(1086));
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(u"lbl_Del"_s);
    label->move(38, top + 4);
    label->SetCaption(LocalizedString(5382));
    FPanTree = new TBorlexPanel(panel);
    FPanTree->setObjectName(u"pan_Tree"_s);
    FPanTree->setGeometry(0, top + 30, width, height - top - 30);
    QObject::connect(FSbDel, &QToolButton::clicked, FSbDel, [this] {
        // Without a grid, or outside edit mode, a click does nothing.
        if (FGrid && FGrid->EditMode())
            ApplicationRunGuarded([this] { FGrid->DeleteSelectedRecords(); });
    });
}

TGrainConfigGrid::~TGrainConfigGrid()
{
    Release();
}

void TGrainConfigGrid::Release()
{
    // The grid goes first because it still refers to the table; Build relies on this when it is
    // called again.
    FreeGrainGrid(FGrid);
    FTable.reset();
}

void TGrainConfigGrid::Build(const QString& structure, TW_Borlex* collection, const std::vector<uint8_t>& properties,
                             const std::vector<int>& shownFields, bool editMode)
{
    Release();
    FTable = NewGrainGridTable(structure);
    FTable->CollectionClassToTable(collection, properties);
    // Without a grid the table stays filled, so Table() can be valid while Grid() is null.
    FGrid = NewGrainGrid(FPanTree, FTable.get(), 6);
    if (!FGrid)
        return;
    FGrid->ShowFields(shownFields);
    FGrid->ApplyBestFit();
    FGrid->SetEditMode(editMode);
}

void TGrainConfigGrid::PostEditValue()
{
    if (FGrid)
        FGrid->PostEditValue();
}
