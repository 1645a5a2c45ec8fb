#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexLabel;
class TBorlexSpinEdit;
class TWClass_MeasurementDataTypeLoadOptions;

// The frame of the options with which the measurement data editor loads a data type's records:
// the time range controller and, only with it, the measurement density and the number of records
// loaded first (10 to 32767).
class TWFRM_MeasurementDataTypeLoadOptions : public TW3PropertyFrame
{
public:
    explicit TWFRM_MeasurementDataTypeLoadOptions(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCheckBox* CBUseTimeLineRuler() const { return FCBUseTimeLineRuler; }
    TBorlexCheckBox* CBBuildMesFrequency() const { return FCBBuildMesFrequency; }
    TBorlexSpinEdit* EDInitRecCount() const { return FEDInitRecCount; }

private:
    TWClass_MeasurementDataTypeLoadOptions* LoadOptions() const;
    void ApplyEnabling();
    void InitRecCountChanged();

    TBorlexCheckBox* FCBUseTimeLineRuler = nullptr;
    TBorlexCheckBox* FCBBuildMesFrequency = nullptr;
    TBorlexLabel* FLBInitRecCount = nullptr;
    TBorlexSpinEdit* FEDInitRecCount = nullptr;
};
