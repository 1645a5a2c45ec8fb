#pragma once

#include "geotechnics/grainsize/editors/TGrainHydrometerPage.h"
#include "geotechnics/ui/GrainFrameControls.h"
#include "gui/TW3PropertyFrame.h"

#include <memory>

class TBorlexCBDropDownList;
class TBorlexCheckBox;
class TBorlexCxDateEdit;
class TBorlexCxTimeEdit;
class TBorlexDataGrid;
class TBorlexLabel;
class TBorlexPanel;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TGrainGridTable;

// The page of a hydrometer analysis: the hydrometer and the flocculant of the catalogue, the
// start, the grain density, the dry mass of the suspended sample and the readings grid. The rules
// are TGrainHydrometerPage's.
class TWFRM_GrainAlluviumAnalysis : public TW3PropertyFrame
{
public:
    explicit TWFRM_GrainAlluviumAnalysis(QWidget* owner = nullptr);
    ~TWFRM_GrainAlluviumAnalysis() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool showErrorMessage) override;

    TBorlexCBDropDownList* DdlAreometers() const { return FDdlAreometers; }
    TBorlexCBDropDownList* DdlDispersions() const { return FDdlDispersions; }
    TBorlexRadioButton* RbtDry() const { return FRbtDry; }
    TBorlexRadioButton* RbtUnderWater() const { return FRbtUnderWater; }
    TBorlexCheckBox* CbxDryWetMass() const { return FCbxDryWetMass; }
    TBorlexSpinEdit* MassEdit(TGrainMassEdit edit) const { return FMassEdits[edit]; }
    TBorlexLabel* CpaDrySample() const { return FCpaDrySample; }
    TBorlexLabel* CpaWetSample() const { return FCpaWetSample; }
    TBorlexDataGrid* Grid() const;

private:
    void MassLeft(TGrainMassEdit edit);
    void Calculated(bool done);
    void RebuildGrid();

    std::unique_ptr<TGrainHydrometerPage> FPage;
    TGrainShownNumbers FShown;
    TGrainGridTable* FGrid = nullptr;
    TBorlexPanel* FPanGrid = nullptr;
    TBorlexCBDropDownList* FDdlAreometers = nullptr;
    TBorlexCBDropDownList* FDdlDispersions = nullptr;
    TBorlexCxDateEdit* FDtpDate = nullptr;
    TBorlexCxTimeEdit* FDtpTime = nullptr;
    TBorlexRadioButton* FRbtDry = nullptr;
    TBorlexRadioButton* FRbtUnderWater = nullptr;
    TBorlexCheckBox* FCbxDryWetMass = nullptr;
    TBorlexPanel* FPanDryMass = nullptr;
    TBorlexPanel* FPanWetMass = nullptr;
    TBorlexPanel* FPanDryWetMass = nullptr;
    TBorlexLabel* FCpaDrySample = nullptr;
    TBorlexLabel* FCpaWetSample = nullptr;
    TBorlexSpinEdit* FMassEdits[gme_Count] = {};
};
