#include "geotechnics/ui/TWFRM_GrainAlluviumAnalysis.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grainsize/TW_GrainSizeCatalogue.h"
#include "geotechnics/ui/GrainGridTable.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexCxDateEdit.h"
#include "gui/TBorlexCxTimeEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"

#include <QLineEdit>
#include <QTime>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMGrainAlluviumAnalysisDetail {

QString Grams(uint16_t caption)
{
    return LocalizedString(caption) + u' ' + LocalizedString(5310);
}

struct TMassRow
{
    TGrainMassEdit Edit;
    const char16_t* Name;
    QString Caption;
};

} // namespace TWFRMGrainAlluviumAnalysisDetail

TWFRM_GrainAlluviumAnalysis::TWFRM_GrainAlluviumAnalysis(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMGrainAlluviumAnalysisDetail;
    AutoClassValid = true;
    SetDesignSize(430, 640);
    QWidget* panel = FindFramePanel();
    const auto label = [](QWidget* parent, const QString& name, const QString& text, int left, int top) {
        auto* l = new TBorlexLabel(parent);
        l->setObjectName(name);
        l->move(left, top);
        l->SetCaption(text);
        return l;
    };
    label(panel, u"lbl_Areometer"_s, LocalizedStringColon(5780), 8, 4);
    FDdlAreometers = new TBorlexCBDropDownList(panel);
    FDdlAreometers->setObjectName(u"ddl_Areometers"_s);
    FDdlAreometers->setGeometry(8, 22, 200, 21);
    label(panel, u"lbl_Dispersion"_s, LocalizedStringColon(5797), 220, 4);
    FDdlDispersions = new TBorlexCBDropDownList(panel);
    FDdlDispersions->setObjectName(u"ddl_Dispersions"_s);
    FDdlDispersions->setGeometry(220, 22, 200, 21);
    label(panel, u"lbl_Time"_s, LocalizedStringColon(5329), 8, 50);
    FDtpDate = new TBorlexCxDateEdit(panel);
    FDtpDate->setObjectName(u"dtp_Date"_s);
    FDtpDate->setGeometry(8, 68, 120, 21);
    FDtpTime = new TBorlexCxTimeEdit(panel);
    FDtpTime->setObjectName(u"dtp_Time"_s);
    FDtpTime->setGeometry(134, 68, 74, 21);
    label(panel, u"lbl_GrainDensity"_s, LocalizedStringColon(4817) + u' ' + LocalizedString(5376), 220, 50);
    auto* massPanel = new TBorlexPanel(panel);
    massPanel->setObjectName(u"pan_Mass"_s);
    massPanel->setGeometry(0, 100, 430, 250);
    label(massPanel, u"lbl_DryMass"_s, LocalizedStringColon(4813), 8, 4);
    FRbtDry = new TBorlexRadioButton(massPanel);
    FRbtDry->setObjectName(u"rbt_Dry"_s);
    FRbtDry->setText(LocalizedString(4815));
    FRbtDry->setGeometry(8, 22, 200, 21);
    FRbtUnderWater = new TBorlexRadioButton(massPanel);
    FRbtUnderWater->setObjectName(u"rbt_UnderWater"_s);
    FRbtUnderWater->setText(LocalizedString(4814));
    FRbtUnderWater->setGeometry(8, 44, 200, 21);
    FCbxDryWetMass = new TBorlexCheckBox(massPanel);
    FCbxDryWetMass->setObjectName(u"cbx_DryWetMass"_s);
    FCbxDryWetMass->setText(LocalizedString(5313));
    FCbxDryWetMass->setGeometry(220, 22, 200, 21);
    label(massPanel, u"lbl_DrySample"_s, Grams(4816), 8, 70);
    FCpaDrySample = label(massPanel, u"cpa_DrySample"_s, QString(), 8, 88);
    FCpaDrySample->setFixedWidth(200);
    FCpaDrySample->setAlignment(Qt::AlignRight);
    label(massPanel, u"lbl_WetSample"_s, Grams(4819), 220, 70);
    FCpaWetSample = label(massPanel, u"cpa_WetSample"_s, QString(), 220, 88);
    FCpaWetSample->setFixedWidth(200);
    FCpaWetSample->setAlignment(Qt::AlignRight);
    const auto massPanelOf = [&](const QString& name) {
        auto* p = new TBorlexPanel(massPanel);
        p->setObjectName(name);
        p->setGeometry(0, 112, 430, 138);
        return p;
    };
    FPanDryMass = massPanelOf(u"pan_DryMass"_s);
    FPanWetMass = massPanelOf(u"pan_WetMass"_s);
    FPanDryWetMass = massPanelOf(u"pan_DryWetMass"_s);
    const auto massEdit = [&](QWidget* parent, TGrainMassEdit edit, const QString& name, const QString& caption,
                              int left, int top) {
        label(parent, u"lbl_"_s + name, caption, left, top);
        auto* spin = new TBorlexSpinEdit(parent);
        spin->setObjectName(u"tbx_"_s + name);
        spin->setGeometry(left, top + 18, 200, 21);
        spin->SetSpinValueType(vtFloat);
        spin->SetFloatDecimals(2);
        SetControlIdent(spin, GrainMassEditIdent(edit));
        FMassEdits[edit] = spin;
        connect(spin, &QAbstractSpinBox::editingFinished, this, [this, edit] {
            if (!InSetup() && FPage)
                ApplicationRunGuarded([this, edit] { MassLeft(edit); });
        });
    };
    massEdit(panel, gme_GrainDensity, u"GrainDensity"_s, QString(), 220, 50);
    FMassEdits[gme_GrainDensity]->move(220, 68);
    massEdit(FPanDryMass, gme_DryMassCompl2, u"DryMassCompl2"_s, Grams(4818), 8, 4);
    massEdit(FPanDryMass, gme_Flask2, u"Flask2"_s, Grams(4808), 220, 4);
    massEdit(FPanWetMass, gme_WetMassCompl3, u"WetMassCompl3"_s, Grams(4820), 8, 4);
    massEdit(FPanWetMass, gme_Flask3, u"Flask3"_s, Grams(4821), 220, 4);
    massEdit(FPanDryWetMass, gme_WetMassCompl1, u"WetMassCompl1"_s,
             LocalizedString(5313) + u' ' + LocalizedString(5673) + u' ' + LocalizedString(5310), 8, 4);
    massEdit(FPanDryWetMass, gme_Flask1, u"Flask1"_s, Grams(4808), 220, 4);
    massEdit(FPanDryWetMass, gme_DryMass1, u"DryMass1"_s, Grams(5429), 8, 48);
    massEdit(FPanDryWetMass, gme_WetMass1, u"WetMass1"_s,
             LocalizedString(5313) + u' ' + LocalizedString(5428) + u' ' + LocalizedString(5310), 220, 48);
    massEdit(FPanDryWetMass, gme_Water1, u"Water1"_s, LocalizedString(5314) + u' ' + LocalizedString(4800), 8, 92);
    FPanGrid = new TBorlexPanel(panel);
    FPanGrid->setObjectName(u"pan_Grid"_s);
    FPanGrid->setGeometry(0, 356, 430, 280);
    // Each reading writes its own row; its time, the density reading, the reading and the
    // temperature are typed, the rest is calculated.
    FGrid = new TGrainGridTable(FPanGrid, u"GRAINAREOMETER"_s, {}, {0, 2, 3, 6});
    FGrid->BindPage(FPage, [this] { RunSetupEdits(); });

    connect(FDdlAreometers, &QComboBox::activated, this, [this](int index) {
        if (InSetup() || !FPage)
            return;
        ApplicationRunGuarded([this, index] {
            FPage->ChooseAreometer(index);
            Calculated(true);
        });
    });
    connect(FDdlDispersions, &QComboBox::activated, this, [this](int index) {
        if (InSetup() || !FPage)
            return;
        ApplicationRunGuarded([this, index] {
            FPage->ChooseDispersion(index);
            Calculated(true);
        });
    });
    const auto startChanged = [this] {
        if (InSetup() || !FPage)
            return;
        ApplicationRunGuarded([this] {
            const QTime time = FDtpTime->time();
            FPage->SetStart(FDtpDate->GetValue(), (time.msecsSinceStartOfDay() / 1000) / 86400.0);
            Calculated(true);
        });
    };
    connect(FDtpDate, &QDateTimeEdit::dateTimeChanged, this, startChanged);
    connect(FDtpTime, &QDateTimeEdit::timeChanged, this, startChanged);
    connect(FRbtDry, &QRadioButton::clicked, this, [this] {
        if (!InSetup() && FPage)
            ApplicationRunGuarded([this] {
                FPage->SetMassType(dry);
                Calculated(true);
            });
    });
    connect(FRbtUnderWater, &QRadioButton::clicked, this, [this] {
        if (!InSetup() && FPage)
            ApplicationRunGuarded([this] {
                FPage->SetMassType(wet);
                Calculated(true);
            });
    });
    connect(FCbxDryWetMass, &QCheckBox::clicked, this, [this](bool checked) {
        if (!InSetup() && FPage)
            ApplicationRunGuarded([this, checked] {
                FPage->SetMassType(checked ? drywet : dry);
                Calculated(true);
            });
    });
}

TWFRM_GrainAlluviumAnalysis::~TWFRM_GrainAlluviumAnalysis() = default;

void TWFRM_GrainAlluviumAnalysis::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    auto* analysis = dynamic_cast<TWClass_GrainAlluviumAnalysis*>(object);
    FPage = analysis ? std::make_unique<TGrainHydrometerPage>(analysis, SharedGrainConfiguration())
                     : nullptr;
    TW3PropertyFrame::SetPropertyClassObject(analysis, handler);
    RebuildGrid();
}

void TWFRM_GrainAlluviumAnalysis::SetupEdits()
{
    if (!FPage)
        return;
    const TGrainHydrometerView view = FPage->Fill();
    FDdlAreometers->clear();
    FDdlAreometers->addItems(view.Areometers);
    FDdlAreometers->setCurrentIndex(view.AreometerIndex);
    FDdlDispersions->clear();
    FDdlDispersions->addItems(view.Dispersions);
    FDdlDispersions->setCurrentIndex(view.DispersionIndex);
    FDtpDate->SetValue(view.StartDate);
    FDtpTime->setTime(QTime::fromMSecsSinceStartOfDay(int(std::lround(view.StartTimeOfDay * 86400)) * 1000));
    FRbtDry->setChecked(view.MassType == dry || view.MassType == drywet);
    FRbtUnderWater->setChecked(view.MassType == wet);
    FCbxDryWetMass->setVisible(view.DryWetBoxVisible);
    FCbxDryWetMass->setChecked(view.DryWetChecked);
    FPanDryMass->setVisible(view.MassType == dry);
    FPanWetMass->setVisible(view.MassType == wet);
    FPanDryWetMass->setVisible(view.MassType == drywet);
    for (int edit = 0; edit < gme_Count; ++edit) {
        FShown.Show(FMassEdits[edit], view.Masses[edit]);
        FMassEdits[edit]->setEnabled(view.MassEnabled && ShowEnabled());
    }
    FRbtDry->setEnabled(view.MassEnabled && ShowEnabled());
    FRbtUnderWater->setEnabled(view.MassEnabled && ShowEnabled());
    FCbxDryWetMass->setEnabled(view.MassEnabled && ShowEnabled());
    FCpaDrySample->SetCaption(view.Md);
    FCpaWetSample->SetCaption(view.Mu);
}

void TWFRM_GrainAlluviumAnalysis::MassLeft(TGrainMassEdit edit)
{
    TBorlexSpinEdit* spin = FMassEdits[edit];
    // Passing through keeps the stored mass, which may have more decimals than shown.
    if (!FShown.Typed(spin))
        return;
    if (spin->IsEmpty()) {
        RunSetupEdits();
        return;
    }
    if (RefusedTypedNumber(*this, spin))
        return;
    FPage->SetEdit(edit, spin->Value());
    Calculated(FPage->CalcMass());
}

void TWFRM_GrainAlluviumAnalysis::Calculated(bool done)
{
    // A failed check marks its edits and stores nothing; the edits keep what was typed.
    for (int edit = 0; edit < gme_Count; ++edit)
        FMassEdits[edit]->setStyleSheet(FPage->IsMarked(TGrainMassEdit(edit)) ? u"background-color: red"_s
                                                                            : QString());
    if (!done)
        return;
    RebuildGrid();
    RunSetupEdits();
}

TBorlexDataGrid* TWFRM_GrainAlluviumAnalysis::Grid() const
{
    return FGrid->Grid();
}

void TWFRM_GrainAlluviumAnalysis::RebuildGrid()
{
    auto* analysis = dynamic_cast<TWClass_GrainAlluviumAnalysis*>(FPropBorlex);
    if (analysis)
        FGrid->Rebuild(analysis->Areometers(), ShowEnabled());
}

bool TWFRM_GrainAlluviumAnalysis::FrameIsValid(bool /*showErrorMessage*/)
{
    // The grid's rows are written anew only after the grid has posted its row: it still holds the
    // record being edited.
    return FGrid->LeavePage(*this, FPage);
}
