#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexComboBox;
class TBorlexEdit;
class TBorlexMemo;
class TWClass_SVQ_Geothermic;
class TWClass_SVQ_LayerQuery;

// The page of a geothermal evaluation: its name, the classification whose layer classifications
// carry the layer parameters, and the formulas for layers above, below and without a known
// groundwater level. The further input parameters of the formulas are a node of their own.
class TWFRM_SVQ_Geothermic : public TW3PropertyFrame
{
public:
    explicit TWFRM_SVQ_Geothermic(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexComboBox* CB1() const { return FCB1; }
    TBorlexMemo* MOvWater() const { return FMOvWater; }
    TBorlexMemo* MUnWater() const { return FMUnWater; }
    TBorlexMemo* MukWater() const { return FMukWater; }

    static constexpr uint16_t GeothermicChange = 787;

private:
    TWClass_SVQ_Geothermic* Geothermic() const;
    void FillBasis();

    TWClass_SVQ_LayerQuery* FParentQuery = nullptr;
    TBorlexEdit* FEDName = nullptr;
    TBorlexComboBox* FCB1 = nullptr;
    TBorlexMemo* FMOvWater = nullptr;
    TBorlexMemo* FMUnWater = nullptr;
    TBorlexMemo* FMukWater = nullptr;
};
