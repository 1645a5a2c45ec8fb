/*
 * Shows one palette colour for editing: SetupEdits loads the controls from the object, and the
 * private handlers store a changed name or colour back and report it.
 */
#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TBorlexGDIComboBox;
class TBorlexLabel;

// A named colour of a palette: its name and its colour.
class TWFRM_NamedColor : public TW3PropertyFrame
{
public:
    explicit TWFRM_NamedColor(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexLabel* LBName() const { return FLBName; }
    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexGDIComboBox* ColorBox() const { return FColorBox; }

private:
    void NameChanged();
    void ColorChanged();

    TBorlexLabel* FLBName = nullptr;
    TBorlexEdit* FEDName = nullptr;
    TBorlexGDIComboBox* FColorBox = nullptr;
};
