#include "geotechnics/ui/TWFRM_GrainConfFilterSet.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "geotechnics/grainsize/editors/TGrainConfigEditor.h"
#include "geotechnics/ui/GrainConfigGrid.h"
#include "geotechnics/ui/GrainFrameControls.h"
#include "gui/TBorlexEdit.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"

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
    FGrid = std::make_unique<TGrainConfigGrid>(panel, column.Top(), 360, 400);
}

TWFRM_GrainConfFilterSet::~TWFRM_GrainConfFilterSet() = default;

TBorlexSpeedButton* TWFRM_GrainConfFilterSet::SbDel() const
{
    return FGrid->DeleteButton();
}

TBorlexDataGrid* TWFRM_GrainConfFilterSet::Grid() const
{
    return FGrid->Grid();
}

void TWFRM_GrainConfFilterSet::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    using namespace TWFRMGrainConfFilterSetDetail;
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    FGrid->Release();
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
    FGrid->Build(u"GRAINCONFFILTER"_s, set->Filters(), {F::PropFilterNumber, F::PropFilterDiameter}, {MeshSizeField},
                 ShowEnabled());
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
    if (!set || !FGrid->Table() || ShowDisabled())
        return true;
    // A mesh size still being typed is taken too.
    FGrid->PostEditValue();
    std::vector<double> diameters;
    const TWClass_TableData* rows = FGrid->Table()->TableData();
    for (qsizetype i = 0; i < rows->RecordCount(); ++i) {
        double diameter = 0;
        if (Ext_TryStrToFloat(rows->Record(i)->GetValue(MeshSizeField), diameter))
            diameters.push_back(diameter);
    }
    TGrainConfigEditor::TakeSieves(*set, diameters);
    return true;
}
