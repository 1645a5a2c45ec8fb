#include "geotechnics/ui/TWFRM_GrainChartSetup.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grainsize/TW_GrainAnalysis.h"
#include "geotechnics/grainsize/TW_GrainSizeCatalogue.h"
#include "geotechnics/grainsize/editors/TGrainMainEditor.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace TWFRMGrainChartSetupDetail {

using C = TWClass_GrainChartSetup;
// The curve of a chart changed: the frame handler redraws.
constexpr uint16_t ChangeCurve = 202;

void ShowItems(TBorlexCBDropDownList* list, const QStringList& items, int index)
{
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown.append(list->itemText(i));
    if (shown != items) {
        list->clear();
        list->addItems(items);
    }
    list->setCurrentIndex(index);
}

} // namespace TWFRMGrainChartSetupDetail

TWFRM_GrainChartSetup::TWFRM_GrainChartSetup(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMGrainChartSetupDetail;
    AutoClassValid = true;
    SetDesignSize(250, 300);
    QWidget* panel = FindFramePanel();
    int top = 4;
    const auto label = [&](const QString& name, const QString& text) {
        auto* l = new TBorlexLabel(panel);
        l->setObjectName(name);
        l->move(8, top);
        l->SetCaption(text);
        top += 18;
    };
    const auto place = [&](QWidget* control, const QString& name, uint8_t ident) {
        control->setObjectName(name);
        control->setGeometry(8, top, 234, 21);
        SetControlIdent(control, ident);
        top += 30;
    };
    label(u"lbl_Regulation"_s, LocalizedString(5335));
    FDdlRegulation = new TBorlexCBDropDownList(panel);
    place(FDdlRegulation, u"ddl_Regulation"_s, C::PropIdent);
    FCbxShowCurveAreas = new TBorlexCheckBox(panel);
    FCbxShowCurveAreas->setText(LocalizedString(5363));
    place(FCbxShowCurveAreas, u"cbx_ShowCurveAreas"_s, C::PropShowCurveAreas);
    FDdlCurveAreas = new TBorlexCBDropDownList(panel);
    place(FDdlCurveAreas, u"ddl_CurveAreas"_s, C::PropCurveAreas);
    label(u"lbl_StorageTypeBeyer"_s, LocalizedString(8366));
    FDdlStorageTypeBeyer = new TBorlexCBDropDownList(panel);
    FDdlStorageTypeBeyer->addItems({LocalizedString(8363), LocalizedString(8364), LocalizedString(8365)});
    place(FDdlStorageTypeBeyer, u"ddl_StorageTypeBeyer"_s, C::PropStorageTypeBeyer);
    label(u"lbl_PolyCurve"_s, LocalizedString(1205));
    FDdlCurveType = new TBorlexCBDropDownList(panel);
    FDdlCurveType->addItems({LocalizedString(1221), LocalizedString(1228), LocalizedString(5375)});
    place(FDdlCurveType, u"ddl_CurveType"_s, C::PropPolyCurve);
    label(u"LBQ"_s, LocalizedStringColon(1230));
    FEDQ = new TBorlexSpinEdit(panel);
    FEDQ->SetSpinValueType(vtInteger);
    FEDQ->SetMinValue(1);
    FEDQ->SetMaxValue(50);
    place(FEDQ, u"EDQ"_s, C::PropPolyCurve);

    connect(FDdlRegulation, &QComboBox::activated, this, [this](int index) {
        if (InSetup() || !FEditor)
            return;
        FEditor->ChooseRule(index);
        RunSetupEdits();
    });
    connect(FDdlCurveAreas, &QComboBox::activated, this, [this](int index) {
        if (InSetup() || !FEditor)
            return;
        FEditor->ChooseCurveAreas(index);
        RunSetupEdits();
    });
    connect(FCbxShowCurveAreas, &QCheckBox::clicked, this, [this](bool checked) {
        if (InSetup() || !FEditor)
            return;
        FEditor->SetShowCurveAreas(checked);
        RunSetupEdits();
    });
    connect(FDdlStorageTypeBeyer, &QComboBox::activated, this, [this](int index) {
        if (!InSetup() && FEditor)
            FEditor->SetStorageTypeBeyer(index);
    });
    connect(FDdlCurveType, &QComboBox::activated, this, [this](int index) {
        if (InSetup() || !FEditor)
            return;
        FEditor->SetCurveType(index);
        RunSetupEdits();
        CurveChanged();
    });
    connect(FEDQ->Editor(), &QLineEdit::textChanged, this, [this] {
        if (InSetup() || !FEditor || FEDQ->IsEmpty() || !FEDQ->HasValidText())
            return;
        FEditor->SetSplineQuality(FEDQ->Value());
        CurveChanged();
    });
}

TWFRM_GrainChartSetup::~TWFRM_GrainChartSetup() = default;

void TWFRM_GrainChartSetup::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    auto* setup = dynamic_cast<TWClass_GrainChartSetup*>(object);
    FEditor = setup ? std::make_unique<TGrainChartSetupEditor>(setup, SharedGrainConfiguration()) : nullptr;
    TW3PropertyFrame::SetPropertyClassObject(setup, handler);
}

void TWFRM_GrainChartSetup::SetupEdits()
{
    using namespace TWFRMGrainChartSetupDetail;
    if (!FEditor)
        return;
    const TGrainChartSetupView view = FEditor->Fill();
    ShowItems(FDdlRegulation, view.Rules, view.RuleIndex);
    FCbxShowCurveAreas->setChecked(view.ShowCurveAreas);
    ShowItems(FDdlCurveAreas, view.CurveAreas, view.CurveAreasIndex);
    FDdlCurveAreas->setEnabled(view.ShowCurveAreas && ShowEnabled());
    FDdlStorageTypeBeyer->setCurrentIndex(view.StorageTypeBeyer);
    FDdlCurveType->setCurrentIndex(view.CurveType);
    FEDQ->SetValue(view.SplineQuality);
    FEDQ->setEnabled(view.SplineQualityEnabled && ShowEnabled());
}

void TWFRM_GrainChartSetup::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode || !FEditor)
        return;
    FEditor->SelectLastRule();
    FEditor->SetCurveType(0);
    RunSetupEdits();
}

void TWFRM_GrainChartSetup::CurveChanged()
{
    PropertyChange(TWFRMGrainChartSetupDetail::ChangeCurve);
}
