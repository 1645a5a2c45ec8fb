#pragma once

#include "graphics/elements/text/ui/TWFontAlignButtons.h"
#include "gui/TW3PropertyFrame.h"

class TBorlexGroupBox;
class TWClass_Font;

// The vertical alignment of a chart label's text: the high byte of the font's alignment word,
// top, centre or bottom.
class TWFRM_FontVertAlign : public TW3PropertyFrame
{
public:
    explicit TWFRM_FontVertAlign(QWidget* owner = nullptr);

    void SetupEdits() override;
    // Shows top.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // RB4 top, RB5 centre, RB6 bottom.
    const TFontAlignButtons& VerAlign() const { return FVerAlign; }

private:
    void AlignChanged();

    TBorlexGroupBox* FGBAlign = nullptr;
    TFontAlignButtons FVerAlign;
};
