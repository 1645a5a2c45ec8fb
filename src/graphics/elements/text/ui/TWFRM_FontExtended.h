/*
 * Declares the frame that edits how a font's text is aligned, turned and backed. The accessors
 * hand out the controls, while changes reach the font through the private handlers.
 */
#pragma once

#include "graphics/elements/text/ui/TWFontAlignButtons.h"
#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexGDIComboBox;
class TBorlexGroupBox;
class TBorlexSpinEdit;
class TWClass_Font;

// Alignment, angle and background of a font's text.
class TWFRM_FontExtended : public TW3PropertyFrame
{
public:
    explicit TWFRM_FontExtended(QWidget* owner = nullptr);

    void SetupEdits() override;
    // Shows left and top.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // Left, centre, right; top, bottom.
    const TFontAlignButtons& HorAlign() const { return FHorAlign; }
    const TFontAlignButtons& VerAlign() const { return FVerAlign; }
    TBorlexSpinEdit* EdAngle() const { return FEdAngle; }
    TBorlexCheckBox* CBOpaque() const { return FCBOpaque; }
    TBorlexGDIComboBox* CBBackColor() const { return FCBBackColor; }

private:
    // Null if the bound object is no TWClass_Font.
    TWClass_Font* EditedFont() const;
    void AlignChanged();
    void AngleChanged();
    void OpaqueChanged();
    void BackColorChanged();

    // The controls are created under the frame's panel as their Qt parent, which deletes them;
    // these pointers do not own them.
    TBorlexGroupBox* FGBAlign = nullptr;
    TFontAlignButtons FHorAlign;
    TFontAlignButtons FVerAlign;
    TBorlexSpinEdit* FEdAngle = nullptr;
    // Checked means the font is not transparent.
    TBorlexCheckBox* FCBOpaque = nullptr;
    TBorlexGDIComboBox* FCBBackColor = nullptr;
};
