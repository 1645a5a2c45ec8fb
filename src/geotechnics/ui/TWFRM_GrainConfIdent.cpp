#include "geotechnics/ui/TWFRM_GrainConfIdent.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "geotechnics/ui/GrainConfigGrid.h"
#include "geotechnics/ui/GrainFrameControls.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexSpinEdit.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/ui/TBorlexDataGrid.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace TWFRMGrainConfIdentDetail {

using I = TWClass_GrainConfIdent;
using R = TWClass_GrainConfIdentRange;
// The grid's fields: short name, from, to, long name.
constexpr int ShortField = 0;
constexpr int FromField = 1;
constexpr int ToField = 2;
constexpr int NameField = 3;

double Number(const TWClass_Record* row, int field)
{
    double value = 0;
    return Ext_TryStrToFloat(row->GetValue(field), value) ? value : 0.0;
}

} // namespace TWFRMGrainConfIdentDetail

TWFRM_GrainConfIdent::TWFRM_GrainConfIdent(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMGrainConfIdentDetail;
    SetDesignSize(360, 500);
    QWidget* panel = FindFramePanel();
    TFrameColumn column(panel, 8, 344);
    column.Label(u"lbl_Name"_s, LocalizedStringColon(5336));
    FTbxName = column.Add<TBorlexEdit>(u"tbx_Name"_s);
    SetControlIdent(FTbxName, I::PropName);
    BindEntryName(this, FTbxName, I::PropName);
    column.Label(u"lbl_LowerValue"_s, LocalizedString(5398) + u' ' + LocalizedString(4800));
    FTbxLowerValue = column.Add<TBorlexSpinEdit>(u"tbx_LowerValue"_s);
    column.Label(u"lbl_LowerSign"_s, LocalizedString(5395));
    FTbxLowerSign = column.Add<TBorlexEdit>(u"tbx_LowerSign"_s);
    column.Label(u"lbl_UpperValue"_s, LocalizedString(5397) + u' ' + LocalizedString(4800));
    FTbxUpperValue = column.Add<TBorlexSpinEdit>(u"tbx_UpperValue"_s);
    column.Label(u"lbl_UpperSign"_s, LocalizedString(5395));
    FTbxUpperSign = column.Add<TBorlexEdit>(u"tbx_UpperSign"_s);
    // Whole percentages; a number outside the range is refused at its field when it is left.
    for (auto [edit, maximum, ident] : {std::tuple{FTbxLowerValue, 98, uint8_t(I::PropLowerValue)},
                                        std::tuple{FTbxUpperValue, 99, uint8_t(I::PropUpperValue)}}) {
        edit->SetSpinValueType(vtInteger);
        edit->SetMinValue(0);
        edit->SetMaxValue(maximum);
        SetControlIdent(edit, ident);
        connect(edit->Editor(), &QLineEdit::textChanged, this, [this, edit, maximum, ident] {
            if (InSetup() || !FPropBorlex || edit->IsEmpty() || !edit->HasValidText())
                return;
            if (edit->Value() >= 0 && edit->Value() <= maximum)
                FPropBorlex->SetPVInt32(ident, edit->IntValue());
        });
    }
    for (auto [edit, ident] : {std::pair{FTbxLowerSign, uint8_t(I::PropLowerSign)},
                               std::pair{FTbxUpperSign, uint8_t(I::PropUpperSign)}}) {
        SetControlIdent(edit, ident);
        connect(edit, &QLineEdit::textEdited, this, [this, ident](const QString& text) {
            if (!InSetup() && FPropBorlex)
                FPropBorlex->SetPVString(ident, text);
        });
    }
    FGrid = std::make_unique<TGrainConfigGrid>(panel, column.Top(), 360, 500);
}

TWFRM_GrainConfIdent::~TWFRM_GrainConfIdent() = default;

TBorlexSpeedButton* TWFRM_GrainConfIdent::SbDel() const
{
    return FGrid->DeleteButton();
}

TBorlexDataGrid* TWFRM_GrainConfIdent::Grid() const
{
    return FGrid->Grid();
}

void TWFRM_GrainConfIdent::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    using namespace TWFRMGrainConfIdentDetail;
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    auto* rule = dynamic_cast<I*>(object);
    if (!rule) {
        FGrid->Release();
        return;
    }
    FGrid->Build(u"GRAINCONFIDENTRANGE"_s, rule->Ranges(), {R::PropNameShort, R::PropFromV, R::PropToV, R::PropName},
                 {ShortField, FromField, ToField, NameField}, ShowEnabled());
    TBorlexDataGrid* grid = FGrid->Grid();
    if (!grid)
        return;
    // A new range starts where the one above it ends (the first at 0).
    grid->OnAfterInsertRecord = [this](TWClass_Record* record) {
        const TWClass_TableData* rows = FGrid->Table()->TableData();
        const TWClass_Record* above = nullptr;
        for (qsizetype i = 0; i < rows->RecordCount(); ++i)
            if (rows->Record(i) == record)
                above = i > 0 ? rows->Record(i - 1) : nullptr;
        record->SetValue(FromField, Ext_FloatToStrDot(above ? Number(above, ToField) : 0));
    };
}

void TWFRM_GrainConfIdent::SetupEdits()
{
    const auto* rule = dynamic_cast<const TWClass_GrainConfIdent*>(FPropBorlex);
    if (!rule)
        return;
    ShowGrainText(FTbxName, rule->Name());
    FTbxLowerValue->SetIntValue(rule->LowerValue());
    FTbxUpperValue->SetIntValue(rule->UpperValue());
    ShowGrainText(FTbxLowerSign, rule->LowerSign());
    ShowGrainText(FTbxUpperSign, rule->UpperSign());
}

bool TWFRM_GrainConfIdent::FrameIsValid(bool /*showErrorMessage*/)
{
    using namespace TWFRMGrainConfIdentDetail;
    auto* rule = dynamic_cast<I*>(FPropBorlex);
    if (!rule || !FGrid->Table() || ShowDisabled())
        return true;
    // A range still being typed is taken too; the rule's own check follows.
    FGrid->PostEditValue();
    const TWClass_TableData* rows = FGrid->Table()->TableData();
    rule->Ranges()->Clear();
    for (qsizetype i = 0; i < rows->RecordCount(); ++i) {
        const TWClass_Record* row = rows->Record(i);
        rule->Ranges()->AddRange(Number(row, FromField), Number(row, ToField), row->GetValue(NameField),
                                 row->GetValue(ShortField));
    }
    return true;
}
