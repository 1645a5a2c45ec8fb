#include "geotechnics/ui/TWFRM_GrainConfCurveAreas.h"

#include "foundation/graphics/TW_PolyCurve.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "geotechnics/ui/GrainConfigGrid.h"
#include "geotechnics/ui/GrainFrameControls.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexSpinEdit.h"
#include "foundation/text/Ext_Numbers.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace TWFRMGrainConfCurveAreasDetail {

using C = TWClass_GrainConfCurveAreas;
using A = TWClass_GrainConfArea;
const std::vector<uint8_t> PointProperties{A::PropDiameter, A::PropFromA, A::PropToA};

} // namespace TWFRMGrainConfCurveAreasDetail

TWFRM_GrainConfCurveAreas::TWFRM_GrainConfCurveAreas(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMGrainConfCurveAreasDetail;
    SetDesignSize(360, 440);
    QWidget* panel = FindFramePanel();
    TFrameColumn column(panel, 8, 344);
    column.Label(u"lbl_Name"_s, LocalizedString(1087));
    FTbxName = column.Add<TBorlexEdit>(u"tbx_Name"_s);
    SetControlIdent(FTbxName, C::PropName);
    BindEntryName(this, FTbxName, C::PropName);
    column.Label(u"lbl_Interpolation"_s, LocalizedString(1205));
    FDdlInterpolation = column.Add<TBorlexCBDropDownList>(u"ddl_Interpolation"_s);
    FDdlInterpolation->addItems({LocalizedString(1221), LocalizedString(1228), LocalizedString(5375)});
    SetControlIdent(FDdlInterpolation, C::PropPolyCurve);
    column.Label(u"lbl_Qual"_s, LocalizedStringColon(1230));
    FTbxQual = column.Add<TBorlexSpinEdit>(u"tbx_Qual"_s);
    // Whole numbers from 1 to 50; another number is refused at the field when it is left.
    FTbxQual->SetSpinValueType(vtInteger);
    FTbxQual->SetMinValue(1);
    FTbxQual->SetMaxValue(50);
    FGrid = std::make_unique<TGrainConfigGrid>(panel, column.Top(), 360, 440);
    connect(FDdlInterpolation, &QComboBox::activated, this, [this](int index) {
        if (InSetup() || !FPropBorlex || index < 0)
            return;
        static_cast<C*>(FPropBorlex)->PolyCurve()->SetPolyCurveType(TBorlexPolyCurveType(index));
    });
    connect(FTbxQual->Editor(), &QLineEdit::textChanged, this, [this] {
        if (InSetup() || !FPropBorlex || FTbxQual->IsEmpty() || !FTbxQual->HasValidText())
            return;
        const double quality = FTbxQual->Value();
        if (quality >= 1 && quality <= 50)
            static_cast<C*>(FPropBorlex)->PolyCurve()->SetSplineQuality(FTbxQual->IntValue());
    });
}

TWFRM_GrainConfCurveAreas::~TWFRM_GrainConfCurveAreas() = default;

TBorlexSpeedButton* TWFRM_GrainConfCurveAreas::SbDel() const
{
    return FGrid->DeleteButton();
}

TBorlexDataGrid* TWFRM_GrainConfCurveAreas::Grid() const
{
    return FGrid->Grid();
}

void TWFRM_GrainConfCurveAreas::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    using namespace TWFRMGrainConfCurveAreasDetail;
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    auto* curves = dynamic_cast<C*>(object);
    if (!curves) {
        FGrid->Release();
        return;
    }
    curves->Areas()->SortUp(false);
    FGrid->Build(u"GRAINCONFAREA"_s, curves->Areas(), PointProperties, {0, 1, 2}, ShowEnabled());
}

void TWFRM_GrainConfCurveAreas::SetupEdits()
{
    const auto* curves = dynamic_cast<const TWClass_GrainConfCurveAreas*>(FPropBorlex);
    if (!curves)
        return;
    ShowGrainText(FTbxName, curves->Name());
    FDdlInterpolation->setCurrentIndex(int(curves->PolyCurve()->PolyCurveType()));
    FTbxQual->SetIntValue(curves->PolyCurve()->SplineQuality());
}

bool TWFRM_GrainConfCurveAreas::FrameIsValid(bool /*showErrorMessage*/)
{
    using namespace TWFRMGrainConfCurveAreasDetail;
    auto* curves = dynamic_cast<C*>(FPropBorlex);
    if (!curves || !FGrid->Table() || ShowDisabled())
        return true;
    // A point still being typed is taken too; the points go smallest diameter first.
    FGrid->PostEditValue();
    const TWClass_TableData* rows = FGrid->Table()->TableData();
    const auto number = [](const TWClass_Record* row, int field) {
        double value = 0;
        return Ext_TryStrToFloat(row->GetValue(field), value) ? value : 0.0;
    };
    curves->Areas()->Clear();
    for (qsizetype i = 0; i < rows->RecordCount(); ++i) {
        const TWClass_Record* row = rows->Record(i);
        curves->Areas()->AddArea(number(row, 0), number(row, 1), number(row, 2));
    }
    curves->Areas()->SortUp(false);
    return true;
}
