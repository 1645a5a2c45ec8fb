#include "geotechnics/ui/TWFRM_GrainFilterAnalysis.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "geotechnics/grainsize/TW_GrainAnalysis.h"
#include "geotechnics/grainsize/TW_GrainSizeCatalogue.h"
#include "geotechnics/grainsize/editors/TGrainSievePage.h"
#include "geotechnics/ui/GrainFrameControls.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpinEdit.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/ui/TBorlexDataGrid.h"

#include <QLineEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace TWFRMGrainFilterAnalysisDetail {

using F = TWClass_GrainFilterAnalysis;
// The table type of the grain-size grids.
constexpr uint16_t GridTableType = 39;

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

TWFRM_GrainFilterAnalysis::~TWFRM_GrainFilterAnalysis()
{
    FreeGrid();
}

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
    FPage = analysis ? std::make_unique<TGrainSievePage>(analysis, SharedGrainConfiguration(), *Answerer) : nullptr;
    TW3PropertyFrame::SetPropertyClassObject(analysis, handler);
    RebuildGrid();
}

void TWFRM_GrainFilterAnalysis::WeightLeft(TBorlexSpinEdit* edit)
{
    if (edit->IsEmpty() || !edit->HasValidText()) {
        RunSetupEdits();
        return;
    }
    const double value = edit->Value();
    bool taken = false;
    if (edit == FTbxWetWeight || edit == FTbxWetPercent)
        taken = FPage->SetWetWeight(FTbxWetWeight->Value(), FTbxWetPercent->Value());
    else if (edit == FTbxProbeWeight)
        taken = FPage->SetProbeWeight(value);
    else if (edit == FTbxNetWeight)
        taken = FPage->SetNetWeight(value);
    if (taken)
        RebuildGrid();
    RunSetupEdits();
}

void TWFRM_GrainFilterAnalysis::SetupEdits()
{
    using namespace TWFRMGrainFilterAnalysisDetail;
    if (!FPage)
        return;
    const TGrainSieveView view = FPage->Fill();
    FTbxWetWeight->SetValue(view.WetWeight);
    FTbxWetPercent->SetValue(view.WetPercent);
    FTbxProbeWeight->SetValue(view.ProbeWeight);
    FTbxNetWeight->SetValue(view.NetWeight);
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

void TWFRM_GrainFilterAnalysis::FreeGrid()
{
    if (FGrid) {
        FGrid->ReleaseViews();
        delete FGrid;
        FGrid = nullptr;
    }
    FTable.reset();
}

void TWFRM_GrainFilterAnalysis::RebuildGrid()
{
    using namespace TWFRMGrainFilterAnalysisDetail;
    auto* analysis = dynamic_cast<TWClass_GrainFilterAnalysis*>(FPropBorlex);
    if (!analysis)
        return;
    if (!FTable) {
        FTable = TW_Borlex::CreateRoot<TWClass_Table>();
        if (const TWClass_TableStructure* system = SystemStructures().GetSystemStructure(u"GRAINFILTER"_s))
            FTable->TableStructure()->AssignClass(system);
        if (TWClass_TableDescription* description = FTable->TableStructure()->Description())
            description->SetTab_Type(GridTableType);
    }
    FTable->TableData()->ClearRecords();
    FTable->CollectionClassToTable(analysis->Filters(),
                                   {TWClass_GrainFilter::PropDiameter, TWClass_GrainFilter::PropRemainder,
                                    TWClass_GrainFilter::PropRemainderSum, TWClass_GrainFilter::PropRemainderPercent,
                                    TWClass_GrainFilter::PropPassPercent, TWClass_GrainFilter::PropPassPercentAll});
    if (FGrid) {
        FGrid->RefreshView();
        return;
    }
    FGrid = TBorlexDataGrid::Create(FPanGrid);
    if (!FGrid)
        return;
    FGrid->setObjectName(u"GGrid"_s);
    FGrid->AlignClientWithMargins(FPanGrid, 6, 0, 6, 0);
    FGrid->Initialize(FTable.get());
    FGrid->ApplyBestFit();
    // Only the residues are typed; the other columns are the analysis's results.
    FGrid->OnCanEditCell = [](const TWClass_Record*, int field) { return field == 1 || field == 2; };
    FGrid->OnValidateValue = [this](TWClass_Record* record, int field, QString& value) {
        double number = 0;
        if (!Ext_TryStrToFloat(value, number))
            return false;
        const int row = FTable ? int(FTable->TableData()->IndexOf(record)) : -1;
        if (row < 0)
            return false;
        FPage->SetCell(row, field, number);
        return true;
    };
    // The grid still holds the posted record: the rows are written anew after the post.
    FGrid->OnRecordPost = [this](TWClass_Record*) {
        FPage->PostRow();
        QTimer::singleShot(0, this, [this] {
            ApplicationRunGuarded([this] {
                RebuildGrid();
                RunSetupEdits();
            });
        });
    };
    FGrid->SetEditMode(ShowEnabled());
}

bool TWFRM_GrainFilterAnalysis::FrameIsValid(bool /*showErrorMessage*/)
{
    if (!FPage)
        return true;
    if (!FPage->Validate())
        return false;
    if (FGrid)
        FGrid->PostEditValue();
    return true;
}
