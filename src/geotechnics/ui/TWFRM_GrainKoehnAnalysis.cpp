#include "geotechnics/ui/TWFRM_GrainKoehnAnalysis.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grainsize/TW_GrainAnalysis.h"
#include "geotechnics/grainsize/TW_GrainSizeCatalogue.h"
#include "geotechnics/grainsize/editors/TGrainSievePage.h"
#include "geotechnics/ui/GrainGridTable.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpinEdit.h"

using namespace Qt::StringLiterals;

TWFRM_GrainKoehnAnalysis::TWFRM_GrainKoehnAnalysis(QWidget* owner) : TW3PropertyFrame(owner)
{
    using K = TWClass_GrainKoehnAnalysis;
    AutoClassValid = true;
    SetDesignSize(430, 420);
    QWidget* panel = FindFramePanel();
    const auto label = [panel](const QString& name, const QString& text, int left, int top) {
        auto* l = new TBorlexLabel(panel);
        l->setObjectName(name);
        l->move(left, top);
        l->SetCaption(text);
    };
    const auto weight = [&](const QString& name, uint8_t ident, int left, uint8_t decimals) {
        auto* edit = new TBorlexSpinEdit(panel);
        edit->setObjectName(name);
        edit->setGeometry(left, 40, 200, 21);
        edit->SetSpinValueType(vtFloat);
        edit->SetFloatDecimals(decimals);
        SetControlIdent(edit, ident);
        connect(edit, &QAbstractSpinBox::editingFinished, this, [this, edit] {
            if (!InSetup() && FPage)
                ApplicationRunGuarded([this, edit] { WeightLeft(edit); });
        });
        return edit;
    };
    label(u"lbl_NetWeight"_s,
          LocalizedString(5798) + u' ' + LocalizedString(5369) + u' ' + LocalizedString(5310), 8, 4);
    FTbxNetWeight = weight(u"tbx_NetWeight"_s, K::PropNetWeight, 8, 2);
    label(u"lbl_DispWeight"_s, LocalizedString(5797) + u' ' + LocalizedString(5310), 220, 22);
    FTbxDispWeight = weight(u"tbx_DispWeight"_s, K::PropDispWeight, 220, 4);
    FCbxFromFilterAnalysis = new TBorlexCheckBox(panel);
    FCbxFromFilterAnalysis->setObjectName(u"cbx_FromFilterAnalysis"_s);
    FCbxFromFilterAnalysis->setText(LocalizedString(5372));
    FCbxFromFilterAnalysis->setGeometry(8, 68, 414, 21);
    label(u"lbl_FilterSets"_s, LocalizedString(4802), 8, 96);
    FDdlFilterSets = new TBorlexCBDropDownList(panel);
    FDdlFilterSets->setObjectName(u"ddl_FilterSets"_s);
    FDdlFilterSets->setGeometry(8, 114, 414, 21);
    SetControlIdent(FDdlFilterSets, K::PropFilterSet);
    auto* gridPanel = new TBorlexPanel(panel);
    gridPanel->setObjectName(u"pan_Grid"_s);
    gridPanel->setGeometry(0, 142, 430, 270);
    FGrid = new TGrainGridTable(gridPanel, u"GRAINFILTERKOEHN"_s,
                                {TWClass_GrainFilter::PropDiameter, TWClass_GrainFilter::PropRemainder,
                                 TWClass_GrainFilter::PropRemainderSum, TWClass_GrainFilter::PropRemainderPercent,
                                 TWClass_GrainFilter::PropPassPercent},
                                {1, 2});
    FGrid->BindPage(FPage, [this] { RunSetupEdits(); });
    connect(FDdlFilterSets, &QComboBox::activated, this, [this](int index) {
        if (InSetup() || !FPage)
            return;
        ApplicationRunGuarded([this, index] {
            if (FPage->ChooseSet(index))
                RebuildGrid();
            RunSetupEdits();
        });
    });
    connect(FCbxFromFilterAnalysis, &QCheckBox::clicked, this, [this](bool checked) {
        if (InSetup() || !FPage)
            return;
        ApplicationRunGuarded([this, checked] {
            FPage->ClickFromFilterAnalysis(checked);
            RunSetupEdits();
        });
    });
}

TWFRM_GrainKoehnAnalysis::~TWFRM_GrainKoehnAnalysis() = default;

TBorlexDataGrid* TWFRM_GrainKoehnAnalysis::Grid() const
{
    return FGrid->Grid();
}

void TWFRM_GrainKoehnAnalysis::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    auto* analysis = dynamic_cast<TWClass_GrainKoehnAnalysis*>(object);
    FPage = analysis ? std::make_unique<TGrainKoehnPage>(analysis, SharedGrainConfiguration()) : nullptr;
    TW3PropertyFrame::SetPropertyClassObject(analysis, handler);
    RebuildGrid();
}

void TWFRM_GrainKoehnAnalysis::SetupEdits()
{
    if (!FPage)
        return;
    const TGrainKoehnView view = FPage->Fill();
    FShown.Show(FTbxNetWeight, view.NetWeight);
    FTbxNetWeight->setReadOnly(view.NetWeightReadOnly);
    FShown.Show(FTbxDispWeight, view.DispWeight);
    FCbxFromFilterAnalysis->setChecked(view.FromFilterAnalysis);
    if (FDdlFilterSets->count() != view.Sets.size()) {
        FDdlFilterSets->clear();
        FDdlFilterSets->addItems(view.Sets);
    }
    FDdlFilterSets->setCurrentIndex(view.SetIndex);
}

void TWFRM_GrainKoehnAnalysis::WeightLeft(TBorlexSpinEdit* left)
{
    // Passing through keeps the stored weights, which may have more decimals than shown.
    if (!FShown.Typed(left))
        return;
    // A refused weighing stores neither weight and calculates nothing.
    for (TBorlexSpinEdit* edit : {FTbxNetWeight, FTbxDispWeight}) {
        if (edit->IsEmpty()) {
            RunSetupEdits();
            return;
        }
        if (RefusedTypedNumber(*this, edit))
            return;
    }
    FPage->SetWeights(FShown.Value(FTbxNetWeight), FShown.Value(FTbxDispWeight));
    RebuildGrid();
    RunSetupEdits();
}

void TWFRM_GrainKoehnAnalysis::RebuildGrid()
{
    auto* analysis = dynamic_cast<TWClass_GrainKoehnAnalysis*>(FPropBorlex);
    if (analysis)
        FGrid->Rebuild(analysis->Filters(), ShowEnabled());
}

bool TWFRM_GrainKoehnAnalysis::FrameIsValid(bool /*showErrorMessage*/)
{
    // The grid's rows are written anew only after the grid has posted its row: it still holds the
    // record being edited.
    return FGrid->LeavePage(*this, FPage);
}
