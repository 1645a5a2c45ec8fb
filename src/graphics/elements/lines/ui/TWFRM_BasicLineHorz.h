#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexGDIComboBox;
class TBorlexLabel;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TWClass_Line;

// The settings of a line: its type and colour, and its width in millimetres or in pixels. The
// frames of outlines, intermediate lines and named lines put it under their own settings.
class TWFRM_BasicLineHorz : public TW3PropertyFrame
{
public:
    explicit TWFRM_BasicLineHorz(QWidget* owner = nullptr);

    void SetupEdits() override;
    // Shows a blue continuous line 0.1 mm (1 pixel) wide.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // The line types of the pen-style palette, by index and picture.
    TBorlexGDIComboBox* CBStyle() const { return FCBStyle; }
    TBorlexGDIComboBox* CBColor() const { return FCBColor; }
    TBorlexRadioButton* RBmm() const { return FRBmm; }
    TBorlexRadioButton* RBPixel() const { return FRBPixel; }
    TBorlexSpinEdit* EdWidthHMM() const { return FEdWidthHMM; }
    TBorlexSpinEdit* EdWidthPixel() const { return FEdWidthPixel; }

private:
    TWClass_Line* EditedLine() const;
    void EnableWidths();
    void StyleChanged();
    void ColorChanged();
    void UnitChanged();
    void WidthHMMChanged();
    void WidthPixelChanged();

    TBorlexGDIComboBox* FCBStyle = nullptr;
    TBorlexGDIComboBox* FCBColor = nullptr;
    TBorlexRadioButton* FRBmm = nullptr;
    TBorlexRadioButton* FRBPixel = nullptr;
    TBorlexSpinEdit* FEdWidthHMM = nullptr;
    TBorlexSpinEdit* FEdWidthPixel = nullptr;
};
