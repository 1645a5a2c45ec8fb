#include "geotechnics/ui/TWFRM_GrainFilterAnalysis.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "geotechnics/grainsize/TW_GrainAnalysis.h"
#include "geotechnics/grainsize/TW_GrainSizeCatalogue.h"
#include "geotechnics/grainsize/editors/TGrainSievePage.h"
#include "geotechnics/ui/GrainFrameControls.h"
#include "geotechnics/ui/GrainGridTable.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpinEdit.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace TWFRMGrainFilterAnalysisDetail {

using F = TWClass_GrainFilterAnalysis;
QString WithUnit(uint16_t caption, uint16_t unit)
{
    return LocalizedStringColon(caption) + u' ' + LocalizedString(unit);
}

QString Fixed(double value, int decimals)
{
    return Ext_FloatToStrFixed(value, decimals);
}

} // namespace TWFRMGrainFilterAnalysisDetail

TWFRM_GrainFilterAnalysis::TWFRM_GrainFilterAnalysis(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMGrainFilterAnalysisDetail;
    SetDesignSize(430, 560);
    FTbxWetWeight = AddWeight(u"WetWeight"_s, WithUnit(5313, 5310), F::PropWetWeight, 8, 4);
    FTbxWetPercent = AddWeight(u"WetPercent"_s, WithUnit(5314, 4800), F::PropWetPercent, 220, 4);
    FTbxProbeWeight = AddWeight(u"ProbeWeight"_s, WithUnit(4801, 5310), F::PropProbeWeight, 8, 50);
    FTbxNetWeight = AddWeight(u"NetWeight"_s, WithUnit(5798, 5310), F::PropNetWeight, 8, 96);
    FTbxNetWeightPercent = AddShown(u"NetWeightPercent"_s, LocalizedString(4800), 220, 96);
    FTbxPortionWeight = AddShown(u"PortionWeight"_s, LocalizedStringColon(5799), 8, 142);
    FTbxPortionWeightPercent = AddShown(u"PortionWeightPercent"_s, LocalizedString(4800), 220, 142);
    auto* setsLabel = new TBorlexLabel(FindFramePanel());
    setsLabel->setObjectName(u"lbl_FilterSets"_s);
    setsLabel->move(8, 188);
    setsLabel->SetCaption(LocalizedStringColon(4802));
    FDdlFilterSets = new TBorlexCBDropDownList(FindFramePanel());
    FDdlFilterSets->setObjectName(u"ddl_FilterSets"_s);
    FDdlFilterSets->setGeometry(8, 206, 414, 21);
    SetControlIdent(FDdlFilterSets, F::PropFilterSet);
    FPanGrid = new TBorlexPanel(FindFramePanel());
    FPanGrid->setObjectName(u"pan_Grid"_s);
    FPanGrid->setGeometry(0, 234, 430, 220);
    // Only the residues are typed; the other columns are the analysis's results.
    FGrid = new TGrainGridTable(FPanGrid, u"GRAINFILTER"_s,
                                {TWClass_GrainFilter::PropDiameter, TWClass_GrainFilter::PropRemainder,
                                 TWClass_GrainFilter::PropRemainderSum, TWClass_GrainFilter::PropRemainderPercent,
                                 TWClass_GrainFilter::PropPassPercent, TWClass_GrainFilter::PropPassPercentAll},
                                {1, 2});
    FGrid->BindPage(FPage, [this] { RunSetupEdits(); });
    FTbxRemainder = AddShown(u"Remainder"_s, WithUnit(4803, 5310), 8, 460);
    FTbxLargestGrain = AddShown(u"LargestGrain"_s, WithUnit(4805, 5303), 220, 460);
    FTbxLoss = AddShown(u"Loss"_s, WithUnit(4804, 5310), 8, 506);
    FTbxLossPercent = AddShown(u"LossPercent"_s, WithUnit(4804, 4800), 220, 506);
    connect(FDdlFilterSets, &QComboBox::activated, this, [this](int index) {
        if (InSetup() || !FPage)
            return;
        ApplicationRunGuarded([this, index] {
            if (FPage->ChooseSet(index))
                RebuildGrid();
            RunSetupEdits();
        });
    });
}

TWFRM_GrainFilterAnalysis::~TWFRM_GrainFilterAnalysis() = default;

TBorlexSpinEdit* TWFRM_GrainFilterAnalysis::AddWeight(const QString& name, const QString& caption, uint8_t ident,
                                                      int left, int top)
{
    auto* label = new TBorlexLabel(FindFramePanel());
    label->setObjectName(u"lbl_"_s + name);
    label->move(left, top);
    label->SetCaption(caption);
    auto* edit = new TBorlexSpinEdit(FindFramePanel());
    edit->setObjectName(u"tbx_"_s + name);
    edit->setGeometry(left, top + 18, 200, 21);
    edit->SetSpinValueType(vtFloat);
    edit->SetFloatDecimals(2);
    SetControlIdent(edit, ident);
    // A weighing is taken when the edit is left: the page then shows what was stored.
    connect(edit, &QAbstractSpinBox::editingFinished, this, [this, edit] {
        if (!InSetup() && FPage)
            ApplicationRunGuarded([this, edit] { WeightLeft(edit); });
    });
    return edit;
}

TBorlexEdit* TWFRM_GrainFilterAnalysis::AddShown(const QString& name, const QString& caption, int left, int top)
{
    auto* label = new TBorlexLabel(FindFramePanel());
    label->setObjectName(u"lbl_"_s + name);
    label->move(left, top);
    label->SetCaption(caption);
    auto* edit = new TBorlexEdit(FindFramePanel());
    edit->setObjectName(u"tbx_"_s + name);
    edit->setGeometry(left, top + 18, 200, 21);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

void TWFRM_GrainFilterAnalysis::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    auto* analysis = dynamic_cast<TWClass_GrainFilterAnalysis*>(object);
    FPage = analysis ? std::make_unique<TGrainSievePage>(analysis, SharedGrainConfiguration()) : nullptr;
    TW3PropertyFrame::SetPropertyClassObject(analysis, handler);
    RebuildGrid();
}

void TWFRM_GrainFilterAnalysis::WeightLeft(TBorlexSpinEdit* edit)
{
    // Passing through keeps the stored weight, which may have more decimals than shown.
    if (!FShown.Typed(edit))
        return;
    if (edit->IsEmpty()) {
        RunSetupEdits();
        return;
    }
    if (RefusedTypedNumber(*this, edit))
        return;
    const double value = edit->Value();
    bool taken = false;
    if (edit == FTbxWetWeight || edit == FTbxWetPercent)
        taken = FPage->SetWetWeight(FShown.Value(FTbxWetWeight), FShown.Value(FTbxWetPercent));
    else if (edit == FTbxProbeWeight)
        taken = FPage->SetProbeWeight(value);
    else if (edit == FTbxNetWeight)
        taken = FPage->SetNetWeight(value);
    if (taken)
        RebuildGrid();
    RunSetupEdits();
    // A refused weighing says why at its edit, which shows the stored weight again.
    if (!taken && !FPage->Refusal().isEmpty())
        RefuseEditValueAt(edit, FPage->Refusal());
}

void TWFRM_GrainFilterAnalysis::SetupEdits()
{
    using namespace TWFRMGrainFilterAnalysisDetail;
    if (!FPage)
        return;
    const TGrainSieveView view = FPage->Fill();
    FShown.Show(FTbxWetWeight, view.WetWeight);
    FShown.Show(FTbxWetPercent, view.WetPercent);
    FShown.Show(FTbxProbeWeight, view.ProbeWeight);
    FShown.Show(FTbxNetWeight, view.NetWeight);
    FTbxProbeWeight->setReadOnly(view.ProbeWeightReadOnly);
    ShowGrainText(FTbxPortionWeight, Fixed(view.PortionWeight, 2));
    if (view.PortionWeightPercent)
        ShowGrainText(FTbxPortionWeightPercent, Fixed(*view.PortionWeightPercent, 2));
    if (view.NetWeightPercent)
        ShowGrainText(FTbxNetWeightPercent, Fixed(*view.NetWeightPercent, 2));
    if (FDdlFilterSets->count() != view.Sets.size()) {
        FDdlFilterSets->clear();
        FDdlFilterSets->addItems(view.Sets);
    }
    FDdlFilterSets->setCurrentIndex(view.SetIndex);
    ShowGrainText(FTbxRemainder, Fixed(view.Remainder, 2));
    ShowGrainText(FTbxLoss, Fixed(view.Loss, 2));
    ShowGrainText(FTbxLossPercent, Fixed(view.LossPercent, 2));
    ShowGrainText(FTbxLargestGrain, Fixed(view.LargestGrain, 3));
}

TBorlexDataGrid* TWFRM_GrainFilterAnalysis::Grid() const
{
    return FGrid->Grid();
}

void TWFRM_GrainFilterAnalysis::RebuildGrid()
{
    auto* analysis = dynamic_cast<TWClass_GrainFilterAnalysis*>(FPropBorlex);
    if (analysis)
        FGrid->Rebuild(analysis->Filters(), ShowEnabled());
}

bool TWFRM_GrainFilterAnalysis::FrameIsValid(bool /*showErrorMessage*/)
{
    // The grid's rows are written anew only after the grid has posted its row: it still holds the
    // record being edited.
    return FGrid->LeavePage(*this, FPage);
}
