#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexSpinEdit;
class TWClass_VEZO_MapLegend;

// The page of a layout map's legend: whether it is drawn, its place relative to the map (mm),
// its width and the line round it.
class TWFRM_VEZO_MapLegend : public TW3PropertyFrame
{
public:
    explicit TWFRM_VEZO_MapLegend(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCheckBox* CBDrawLegend() const { return FCBDrawLegend; }
    TBorlexSpinEdit* EDX() const { return FEDX; }
    TBorlexSpinEdit* EDY() const { return FEDY; }
    TBorlexSpinEdit* EDXWide() const { return FEDXWide; }
    TW3PropertyFrame* LineFrame() const { return FLineFrame; }

private:
    TWClass_VEZO_MapLegend* Legend() const;

    TBorlexCheckBox* FCBDrawLegend = nullptr;
    TBorlexSpinEdit* FEDX = nullptr;
    TBorlexSpinEdit* FEDY = nullptr;
    TBorlexSpinEdit* FEDXWide = nullptr;
    TW3PropertyFrame* FLineFrame = nullptr;
};
