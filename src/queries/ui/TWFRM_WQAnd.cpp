#include "queries/ui/TWFRM_WQAnd.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "queries/ui/QueriesUiControls.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQWhere.h"

using namespace Qt::StringLiterals;

namespace TWFRMWQAndDetail {

constexpr uint16_t WQAndChangeCode = 306;

} // namespace TWFRMWQAndDetail

using namespace TWFRMWQAndDetail;

TWFRM_WQAnd::TWFRM_WQAnd(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(430, 330);
    QWidget* panel = FindFramePanel();
    FEDFieldName = AddQueryFrameEdit(this, panel, u"EDFieldName"_s, LocalizedStringColon(3470), 1, btr_Trim,
                                     WQAndChangeCode, 8);
    FEDCondition = AddQueryFrameEdit(this, panel, u"EDCondition"_s, LocalizedStringColon(1948), 2, btr_Trim,
                                     WQAndChangeCode, 36);
    connect(FEDCondition, &QLineEdit::textChanged, this, [this] { UpdateParamGroup(); });
    FGBParam = PlaceQueryGroup(panel, u"GBParam"_s, LocalizedString(5924), 8, 66, 412, 140);
    FCBParamRequired = PlaceQueryCheckBox(FGBParam, u"CBParamRequired"_s, LocalizedString(5923), 10, 22, 390);
    BindCheckBox(this, FCBParamRequired, 4, WQAndChangeCode);
    PlaceQueryLabel(FGBParam, u"LBDefaultValue"_s, LocalizedStringColon(5925), 10, 53);
    FEDDefaultValue = PlaceQueryEdit(FGBParam, u"EDDefaultValue"_s, 162, 50, 238);
    BindText(this, FEDDefaultValue, 3, btr_NoTrim, WQAndChangeCode, [this] { DefaultChanged(); });
    FCBDistance =
        PlaceQueryCheckBox(FGBParam, u"CBDistance"_s, LocalizedString(4345) + u" ( + - )"_s, 10, 82, 200);
    BindCheckBox(this, FCBDistance, 7, WQAndChangeCode, [this] { UpdateParamGroup(); });
    FEDDistance = new TBorlexSpinEdit(FGBParam);
    FEDDistance->setObjectName(u"EDDistance"_s);
    FEDDistance->SetSpinValueType(vtFloat);
    FEDDistance->SetFloatDecimals(2);
    FEDDistance->SetIncrement(100);
    FEDDistance->setGeometry(162, 80, 120, 22);
    BindNumber(this, FEDDistance, 8, WQAndChangeCode);
    connect(FCBDistance, &QCheckBox::toggled, this, [this] { UpdateParamGroup(); });
    const QString format = LocalizedStringColon(3376) + u"\n\n"_s + LocalizedStringColon(3444) +
                           u"\t\t9.87\n"_s + LocalizedStringColon(3445) + u"\t\tABcd\n"_s +
                           LocalizedStringColon(3446) + u"\t\tDD.MM.YYYY"_s;
    FLBFormat = PlaceQueryText(panel, u"LBFormat"_s, format, 8, 216, 412, 100);
}

void TWFRM_WQAnd::SetupEdits()
{
    UpdateParamGroup();
}

void TWFRM_WQAnd::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    TSetupGuard guard(this);
    FEDFieldName->setText(u"BORLEX_LOC_LOCREG.XCOORD"_s);
    FEDCondition->setText(u">=1000"_s);
}

void TWFRM_WQAnd::UpdateParamGroup()
{
    const bool isParam = FEDCondition->text().contains(u":?"_s);
    FGBParam->setEnabled(isParam);
    FEDDistance->setEnabled(isParam && FCBDistance->isChecked());
}

void TWFRM_WQAnd::DefaultChanged()
{
    auto* condition = dynamic_cast<TWClass_WQAnd*>(GetPropertyClassObject());
    if (!condition)
        return;
    if (auto* where =
            static_cast<TWClass_WQWhere*>(condition->GetParentClass(TWClass_WQWhere::StaticClass())))
        where->ClearParams();
    else
        condition->RuntimeParam.clear();
}
