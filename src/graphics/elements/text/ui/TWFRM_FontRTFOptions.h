#pragma once

#include "graphics/elements/text/ui/TWFontAlignButtons.h"
#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexLabel;
class TWClass_Font;

// The font of a rich text, whose other formatting lives in the text itself: whether the text sits
// at the top or the bottom, and whether it has a background.
class TWFRM_FontRTFOptions : public TW3PropertyFrame
{
public:
    explicit TWFRM_FontRTFOptions(QWidget* owner = nullptr);

    void SetupEdits() override;
    // Shows top.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // RB4 top, RB5 bottom.
    const TFontAlignButtons& VerAlign() const { return FVerAlign; }
    TBorlexCheckBox* CBOpaque() const { return FCBOpaque; }

private:
    TWClass_Font* EditedFont() const;
    void AlignChanged();
    void OpaqueChanged();

    TBorlexLabel* FLBAlign = nullptr;
    TBorlexLabel* FLBBack = nullptr;
    TFontAlignButtons FVerAlign;
    TBorlexCheckBox* FCBOpaque = nullptr;
};
