#pragma once

#include "geotechnics/ui/GrainFrameControls.h"
#include "gui/TW3PropertyFrame.h"

#include <memory>

class TBorlexCBDropDownList;
class TBorlexCheckBox;
class TBorlexDataGrid;
class TBorlexPanel;
class TBorlexSpinEdit;
class TGrainGridTable;
class TGrainKoehnPage;

// The page of the Koehn analysis of a combined grain-size analysis: its initial weight (typed, or
// in proportion to the sieve analysis), the flocculant's weight, the Koehn sieve set of the
// catalogue and the residue grid. The rules are TGrainKoehnPage's.
class TWFRM_GrainKoehnAnalysis : public TW3PropertyFrame
{
public:
    explicit TWFRM_GrainKoehnAnalysis(QWidget* owner = nullptr);
    ~TWFRM_GrainKoehnAnalysis() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool showErrorMessage) override;

    TBorlexSpinEdit* TbxNetWeight() const { return FTbxNetWeight; }
    TBorlexSpinEdit* TbxDispWeight() const { return FTbxDispWeight; }
    TBorlexCBDropDownList* DdlFilterSets() const { return FDdlFilterSets; }
    TBorlexCheckBox* CbxFromFilterAnalysis() const { return FCbxFromFilterAnalysis; }
    TBorlexDataGrid* Grid() const;

private:
    void WeightLeft(TBorlexSpinEdit* left);
    void RebuildGrid();

    std::unique_ptr<TGrainKoehnPage> FPage;
    TGrainShownNumbers FShown;
    TGrainGridTable* FGrid = nullptr;
    TBorlexSpinEdit* FTbxNetWeight = nullptr;
    TBorlexSpinEdit* FTbxDispWeight = nullptr;
    TBorlexCBDropDownList* FDdlFilterSets = nullptr;
    TBorlexCheckBox* FCbxFromFilterAnalysis = nullptr;
};
