#pragma once

#include "graphics/elements/text/ui/TWFontAlignButtons.h"
#include "gui/TW3PropertyFrame.h"

class TBorlexSpinEdit;
class TWClass_Font;

// The horizontal alignment and the angle of a font's text; the vertical alignment stays.
class TWFRM_FontAngleHorAlign : public TW3PropertyFrame
{
public:
    explicit TWFRM_FontAngleHorAlign(QWidget* owner = nullptr);

    void SetupEdits() override;

    // Left, centre, right.
    const TFontAlignButtons& HorAlign() const { return FHorAlign; }
    TBorlexSpinEdit* EdAngle() const { return FEdAngle; }

private:
    TWClass_Font* EditedFont() const;
    void AlignChanged();
    void AngleChanged();

    TFontAlignButtons FHorAlign;
    TBorlexSpinEdit* FEdAngle = nullptr;
};
