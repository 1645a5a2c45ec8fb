#include "geotechnics/ui/TWFRM_GrainConfFilterSet.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "geotechnics/grainsize/editors/TGrainConfigEditor.h"
#include "geotechnics/ui/GrainFrameControls.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/ui/TBorlexDataGrid.h"

#include <QStyle>

#include <vector>

using namespace Qt::StringLiterals;

namespace TWFRMGrainConfFilterSetDetail {

using S = TWClass_GrainConfFilterSet;
using F = TWClass_GrainConfFilter;
// The grid's fields: the sieve's number and its mesh size; only the mesh size is shown.
constexpr int MeshSizeField = 1;

} // namespace TWFRMGrainConfFilterSetDetail

TWFRM_GrainConfFilterSet::TWFRM_GrainConfFilterSet(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMGrainConfFilterSetDetail;
    SetDesignSize(360, 400);
    QWidget* panel = FindFramePanel();
    TFrameColumn column(panel, 8, 344);
    column.Label(u"lbl_FilterSetName"_s, LocalizedStringColon(5777));
    FTbxFilterName = column.Add<TBorlexEdit>(u"tbx_FilterName"_s);
    SetControlIdent(FTbxFilterName, S::PropFilterSetName);
    BindEntryName(this, FTbxFilterName, S::PropFilterSetName);
    FSbDel = new TBorlexSpeedButton(panel);
    FSbDel->setObjectName(u"sb_Del"_s);
    FSbDel->setGeometry(8, column.Top(), 24, 24);
    FSbDel->setIcon(BorlexStandardIcon(style(), QStyle::SP_TrashIcon));
    FSbDel->setToolTip(LocalizedString(1086));
    auto* del = new TBorlexLabel(panel);
    del->setObjectName(u"lbl_Del"_s);
    del->move(38, column.Top() + 4);
    del->SetCaption(LocalizedString(5382));
    FPanTree = new TBorlexPanel(panel);
    FPanTree->setObjectName(u"pan_Tree"_s);
    FPanTree->setGeometry(0, column.Top() + 30, 360, 400 - column.Top() - 30);
    connect(FSbDel, &QToolButton::clicked, this, [this] {
        if (FGrid && ShowEnabled())
            ApplicationRunGuarded([this] { FGrid->DeleteSelectedRecords(); });
    });
}

TWFRM_GrainConfFilterSet::~TWFRM_GrainConfFilterSet()
{
    ReleaseGrid();
}

void TWFRM_GrainConfFilterSet::ReleaseGrid()
{
    if (FGrid) {
        FGrid->ReleaseViews();
        delete FGrid;
        FGrid = nullptr;
    }
    FTable.reset();
}

void TWFRM_GrainConfFilterSet::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    using namespace TWFRMGrainConfFilterSetDetail;
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    ReleaseGrid();
    auto* set = dynamic_cast<S*>(object);
    if (!set)
        return;
    // The sieves largest first, as the grid shows them.
    std::vector<double> diameters;
    for (qsizetype i = 0; i < set->Filters()->Count(); ++i)
        diameters.push_back(set->Filters()->Item(i)->FilterDiameter());
    std::sort(diameters.begin(), diameters.end(), std::greater<>());
    set->Filters()->Clear();
    for (double diameter : diameters)
        set->Filters()->AddFilter(diameter);
    FTable = TW_Borlex::CreateRoot<TWClass_Table>();
    if (const TWClass_TableStructure* system = SystemStructures().GetSystemStructure(u"GRAINCONFFILTER"_s))
        FTable->TableStructure()->AssignClass(system);
    FTable->CollectionClassToTable(set->Filters(), {F::PropFilterNumber, F::PropFilterDiameter});
    FGrid = TBorlexDataGrid::Create(FPanTree);
    if (!FGrid) {
        FTable.reset();
        return;
    }
    FGrid->setObjectName(u"GGrid"_s);
    FGrid->AlignClientWithMargins(FPanTree, 6, 0, 6, 6);
    FGrid->Initialize(FTable.get());
    FGrid->ShowFields({MeshSizeField});
    FGrid->ApplyBestFit();
    FGrid->SetEditMode(ShowEnabled());
}

void TWFRM_GrainConfFilterSet::SetupEdits()
{
    const auto* set = dynamic_cast<const TWClass_GrainConfFilterSet*>(FPropBorlex);
    if (set)
        ShowGrainText(FTbxFilterName, set->FilterSetName());
}

bool TWFRM_GrainConfFilterSet::FrameIsValid(bool /*showErrorMessage*/)
{
    using namespace TWFRMGrainConfFilterSetDetail;
    auto* set = dynamic_cast<S*>(FPropBorlex);
    if (!set || !FTable || ShowDisabled())
        return true;
    // A mesh size still being typed is taken too.
    if (FGrid)
        FGrid->PostEditValue();
    std::vector<double> diameters;
    const TWClass_TableData* rows = FTable->TableData();
    for (qsizetype i = 0; i < rows->RecordCount(); ++i) {
        double diameter = 0;
        if (Ext_TryStrToFloat(rows->Record(i)->GetValue(MeshSizeField), diameter))
            diameters.push_back(diameter);
    }
    TGrainConfigEditor::TakeSieves(*set, diameters);
    return true;
}
