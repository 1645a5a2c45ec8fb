#include "geotechnics/ui/TWFRM_GrainConfAreometerDefaultTimesSet.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "geotechnics/grainsize/editors/TGrainConfigEditor.h"
#include "geotechnics/ui/GrainConfigGrid.h"
#include "geotechnics/ui/GrainFrameControls.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexEditRefusal.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/ui/TBorlexDataGrid.h"

#include <array>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWFRMGrainConfAreometerDefaultTimesSetDetail {

using S = TWClass_GrainConfAreometerDefaultTimesSet;
using T = TWClass_GrainConfAreometerDefaultTime;
// The grid's fields: days, hours, minutes, seconds; the time as a day fraction is hidden.
constexpr int DayFractionField = 4;
// The largest value of each field (days have none).
constexpr int FieldMaximum[4] = {-1, 23, 59, 59};

int32_t FieldOf(const TWClass_Record* record, int field)
{
    double value = 0;
    return Ext_TryStrToFloat(record->GetValue(field), value) ? int32_t(std::lround(value)) : 0;
}

} // namespace TWFRMGrainConfAreometerDefaultTimesSetDetail

TWFRM_GrainConfAreometerDefaultTimesSet::TWFRM_GrainConfAreometerDefaultTimesSet(QWidget* owner)
    : TW3PropertyFrame(owner)
{
    using namespace TWFRMGrainConfAreometerDefaultTimesSetDetail;
    SetDesignSize(360, 400);
    QWidget* panel = FindFramePanel();
    TFrameColumn column(panel, 8, 344);
    column.Label(u"lbl_Name"_s, LocalizedStringColon(1087));
    FTbxName = column.Add<TBorlexEdit>(u"tbx_Name"_s);
    SetControlIdent(FTbxName, S::PropName);
    BindEntryName(this, FTbxName, S::PropName);
    FCbxIsDefault = column.Add<TBorlexCheckBox>(u"cbx_IsDefault"_s);
    FCbxIsDefault->setText(LocalizedStringColon(3238));
    SetControlIdent(FCbxIsDefault, S::PropIsDefault);
    FGrid = std::make_unique<TGrainConfigGrid>(panel, column.Top(), 360, 400);
    connect(FCbxIsDefault, &QCheckBox::clicked, this, [this](bool checked) {
        if (!InSetup() && FPropBorlex)
            static_cast<S*>(FPropBorlex)->SetIsDefault(checked);
    });
}

TWFRM_GrainConfAreometerDefaultTimesSet::~TWFRM_GrainConfAreometerDefaultTimesSet() = default;

TBorlexSpeedButton* TWFRM_GrainConfAreometerDefaultTimesSet::SbDel() const
{
    return FGrid->DeleteButton();
}

TBorlexDataGrid* TWFRM_GrainConfAreometerDefaultTimesSet::Grid() const
{
    return FGrid->Grid();
}

void TWFRM_GrainConfAreometerDefaultTimesSet::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    using namespace TWFRMGrainConfAreometerDefaultTimesSetDetail;
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    auto* set = dynamic_cast<S*>(object);
    if (!set) {
        FGrid->Release();
        return;
    }
    FGrid->Build(u"GRAINCONFAREOMETERDEFAULTTIME"_s, set->Times(),
                 {T::PropDays, T::PropHours, T::PropMinutes, T::PropSeconds}, {0, 1, 2, 3}, ShowEnabled());
    TWClass_TableData* rows = FGrid->Table()->TableData();
    for (qsizetype i = 0; i < rows->RecordCount() && i < set->Times()->Count(); ++i)
        rows->Record(i)->SetValue(DayFractionField, Ext_FloatToStrDot(set->Times()->Item(i)->ToDateTime()));
    TBorlexDataGrid* grid = FGrid->Grid();
    if (!grid)
        return;
    // A time of the day beyond its unit is refused at its cell, never cut to the unit's end.
    grid->OnValidateValue = [grid](TWClass_Record*, int field, QString& value) {
        double number = 0;
        if (!Ext_TryStrToFloat(value, number) || number < 0 || number != std::floor(number)) {
            RefuseEditValueAt(grid, LocalizedString(6067));
            return false;
        }
        if (field >= 1 && field <= 3 && number > FieldMaximum[field]) {
            RefuseEditValueAt(grid, OutOfRangeMessage(0, FieldMaximum[field], 0));
            return false;
        }
        return true;
    };
    // A posted row shows its time as a day fraction too.
    grid->OnRecordPost = [](TWClass_Record* record) {
        const double seconds = FieldOf(record, 3) + 60.0 * FieldOf(record, 2) + 3600.0 * FieldOf(record, 1) +
                               86400.0 * FieldOf(record, 0);
        record->SetValue(DayFractionField, Ext_FloatToStrDot(seconds / 86400.0));
    };
}

void TWFRM_GrainConfAreometerDefaultTimesSet::SetupEdits()
{
    const auto* set = dynamic_cast<const TWClass_GrainConfAreometerDefaultTimesSet*>(FPropBorlex);
    if (!set)
        return;
    ShowGrainText(FTbxName, set->Name());
    FCbxIsDefault->setChecked(set->IsDefault());
}

bool TWFRM_GrainConfAreometerDefaultTimesSet::FrameIsValid(bool /*showErrorMessage*/)
{
    using namespace TWFRMGrainConfAreometerDefaultTimesSetDetail;
    auto* set = dynamic_cast<S*>(FPropBorlex);
    if (!set || !FGrid->Table() || ShowDisabled())
        return true;
    // A time still being typed is taken too.
    FGrid->PostEditValue();
    std::vector<std::array<int32_t, 4>> times;
    const TWClass_TableData* rows = FGrid->Table()->TableData();
    for (qsizetype i = 0; i < rows->RecordCount(); ++i) {
        const TWClass_Record* row = rows->Record(i);
        times.push_back({FieldOf(row, 0), FieldOf(row, 1), FieldOf(row, 2), FieldOf(row, 3)});
    }
    TGrainConfigEditor::TakeTimes(*set->Times(), times);
    return true;
}
