#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexSpinEdit;

// The layer headlines of a layout map's legend: whether they show, the separator line below them,
// their indentation, line and font.
class TWFRM_VEZO_MapLegend_LayerOptions : public TW3PropertyFrame
{
public:
    static constexpr uint16_t ChangeLegend = 201;

    explicit TWFRM_VEZO_MapLegend_LayerOptions(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCheckBox* CBShowLayerNames() const { return FShowNames; }
    TBorlexCheckBox* CBDrawSeparatorLine() const { return FSeparator; }
    TBorlexSpinEdit* EDXShift() const { return FXShift; }

private:
    TBorlexCheckBox* FShowNames = nullptr;
    TBorlexCheckBox* FSeparator = nullptr;
    TBorlexSpinEdit* FXShift = nullptr;
    TW3PropertyFrame* FLineFrame = nullptr;
    TW3PropertyFrame* FFontFrame = nullptr;
};
