#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TWClass_Font;

// Whether a font's text is written on its own background.
class TWFRM_FontOpaque : public TW3PropertyFrame
{
public:
    explicit TWFRM_FontOpaque(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexCheckBox* CBOpaque() const { return FCBOpaque; }

private:
    void OpaqueChanged();

    TBorlexCheckBox* FCBOpaque = nullptr;
};
