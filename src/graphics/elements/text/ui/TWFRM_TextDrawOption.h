#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexLabel;

// The labels of a chart that can be switched off, with their font: the basic font settings, and
// for the axis labels of some chart types the vertical alignment, or the horizontal alignment,
// angle and background.
class TWFRM_TextDrawOption : public TW3PropertyFrame
{
public:
    explicit TWFRM_TextDrawOption(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    // Shows the labels drawn.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCheckBox* CBDoDraw() const { return FCBDoDraw; }
    TW3PropertyFrame* FontFrame() const { return FFontFrame; }
    TW3PropertyFrame* AlignFrame() const { return FAlignFrame; }
    TW3PropertyFrame* AngleFrame() const { return FAngleFrame; }
    TW3PropertyFrame* OpaqueFrame() const { return FOpaqueFrame; }

private:
    void PlaceFontFrames();
    void DoDrawChanged();

    TBorlexCheckBox* FCBDoDraw = nullptr;
    TBorlexLabel* FLBFont = nullptr;
    TW3PropertyFrame* FFontFrame = nullptr;
    TW3PropertyFrame* FAlignFrame = nullptr;
    TW3PropertyFrame* FAngleFrame = nullptr;
    TW3PropertyFrame* FOpaqueFrame = nullptr;
};
