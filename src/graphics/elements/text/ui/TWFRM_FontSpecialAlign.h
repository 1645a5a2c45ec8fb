#pragma once

#include "graphics/elements/text/ui/TWFontAlignButtons.h"
#include "gui/TW3PropertyFrame.h"

class TBorlexGroupBox;
class TWClass_Font;

// The cell alignment of a table report's text: the two bytes of the font's alignment word,
// horizontal (left, centre, right) and vertical (top, centre, bottom).
class TWFRM_FontSpecialAlign : public TW3PropertyFrame
{
public:
    explicit TWFRM_FontSpecialAlign(QWidget* owner = nullptr);

    void SetupEdits() override;

    const TFontAlignButtons& HorAlign() const { return FHorAlign; }
    const TFontAlignButtons& VerAlign() const { return FVerAlign; }

private:
    TWClass_Font* EditedFont() const;
    void HorAlignChanged();
    void VerAlignChanged();

    TBorlexGroupBox* FGBAlign = nullptr;
    TFontAlignButtons FHorAlign;
    TFontAlignButtons FVerAlign;
};
