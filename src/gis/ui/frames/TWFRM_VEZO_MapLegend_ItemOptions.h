#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexSpinEdit;

// The items of a layout map's legend: their indentation, the size of their pictures and their
// font.
class TWFRM_VEZO_MapLegend_ItemOptions : public TW3PropertyFrame
{
public:
    static constexpr uint16_t ChangeLegend = 201;

    explicit TWFRM_VEZO_MapLegend_ItemOptions(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexSpinEdit* EDXShift() const { return FXShift; }
    TBorlexSpinEdit* EDImageSize() const { return FImageSize; }

private:
    TBorlexSpinEdit* FXShift = nullptr;
    TBorlexSpinEdit* FImageSize = nullptr;
    TW3PropertyFrame* FFontFrame = nullptr;
};
