#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexGDIComboBox;
class TWClass_Font;

// Whether a font's text is written on its own background, and its colour.
class TWFRM_FontOpaque : public TW3PropertyFrame
{
public:
    explicit TWFRM_FontOpaque(QWidget* owner = nullptr);

    void SetupEdits() override;
    // Shows a white background.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCheckBox* CBOpaque() const { return FCBOpaque; }
    TBorlexGDIComboBox* CBBackColor() const { return FCBBackColor; }

private:
    void OpaqueChanged();
    void BackColorChanged();

    TBorlexCheckBox* FCBOpaque = nullptr;
    TBorlexGDIComboBox* FCBBackColor = nullptr;
};
