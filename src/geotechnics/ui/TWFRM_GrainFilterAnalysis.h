#pragma once

#include "geotechnics/ui/GrainFrameControls.h"
#include "gui/TW3PropertyFrame.h"

#include <memory>

class TBorlexCBDropDownList;
class TBorlexDataGrid;
class TBorlexEdit;
class TBorlexPanel;
class TBorlexSpinEdit;
class TGrainGridTable;
class TGrainSievePage;

// The page of a sieve analysis or a pre-sieving: the weighings above, the residues of the sieves
// of a set of the catalogue in the grid, the residual amount, the sieving loss and the largest
// grain below. The rules are TGrainSievePage's.
class TWFRM_GrainFilterAnalysis : public TW3PropertyFrame
{
public:
    explicit TWFRM_GrainFilterAnalysis(QWidget* owner = nullptr);
    ~TWFRM_GrainFilterAnalysis() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool showErrorMessage) override;

    TBorlexSpinEdit* TbxWetWeight() const { return FTbxWetWeight; }
    TBorlexSpinEdit* TbxWetPercent() const { return FTbxWetPercent; }
    TBorlexSpinEdit* TbxProbeWeight() const { return FTbxProbeWeight; }
    TBorlexSpinEdit* TbxNetWeight() const { return FTbxNetWeight; }
    TBorlexEdit* TbxPortionWeight() const { return FTbxPortionWeight; }
    TBorlexEdit* TbxPortionWeightPercent() const { return FTbxPortionWeightPercent; }
    TBorlexEdit* TbxNetWeightPercent() const { return FTbxNetWeightPercent; }
    TBorlexEdit* TbxLoss() const { return FTbxLoss; }
    TBorlexEdit* TbxLossPercent() const { return FTbxLossPercent; }
    TBorlexCBDropDownList* DdlFilterSets() const { return FDdlFilterSets; }
    TBorlexDataGrid* Grid() const;

private:
    TBorlexSpinEdit* AddWeight(const QString& name, const QString& caption, uint8_t ident, int left, int top);
    TBorlexEdit* AddShown(const QString& name, const QString& caption, int left, int top);
    void WeightLeft(TBorlexSpinEdit* edit);
    void RebuildGrid();

    std::unique_ptr<TGrainSievePage> FPage;
    TGrainShownNumbers FShown;
    TGrainGridTable* FGrid = nullptr;
    TBorlexPanel* FPanGrid = nullptr;
    TBorlexSpinEdit* FTbxWetWeight = nullptr;
    TBorlexSpinEdit* FTbxWetPercent = nullptr;
    TBorlexSpinEdit* FTbxProbeWeight = nullptr;
    TBorlexSpinEdit* FTbxNetWeight = nullptr;
    TBorlexEdit* FTbxNetWeightPercent = nullptr;
    TBorlexEdit* FTbxPortionWeight = nullptr;
    TBorlexEdit* FTbxPortionWeightPercent = nullptr;
    TBorlexCBDropDownList* FDdlFilterSets = nullptr;
    TBorlexEdit* FTbxRemainder = nullptr;
    TBorlexEdit* FTbxLoss = nullptr;
    TBorlexEdit* FTbxLossPercent = nullptr;
    TBorlexEdit* FTbxLargestGrain = nullptr;
};
