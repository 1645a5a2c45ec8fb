#pragma once

#include "gui/TW3PropertyFrame.h"

#include <array>

class QLabel;
class TBorlexCBDropDownList;
class TBorlexCheckBox;
class TBorlexGDIComboBox;
class TBorlexLabel;
class TBorlexSpinEdit;
class TWClass_Font;

// The face, size, style and character set of a font, with a preview of the edited font. The
// other font editors put it on top of their own settings.
class TWFRM_FontBasic : public TW3PropertyFrame
{
public:
    explicit TWFRM_FontBasic(QWidget* owner = nullptr);

    void SetupEdits() override;
    // Shows Arial in black instead of an object's values.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCBDropDownList* CBFontName() const { return FCBFontName; }
    TBorlexSpinEdit* EdSize() const { return FEdSize; }
    // The colours of the default sign library, and one of the user's own.
    TBorlexGDIComboBox* CBFontColor() const { return FCBFontColor; }
    TBorlexCBDropDownList* CBFontCharSet() const { return FCBFontCharSet; }
    TBorlexCheckBox* BBold() const { return FStyles[0]; }
    TBorlexCheckBox* BItalic() const { return FStyles[1]; }
    TBorlexCheckBox* BUnderline() const { return FStyles[2]; }
    TBorlexCheckBox* BStrikeOut() const { return FStyles[3]; }
    // "AaBbCc" in the edited font.
    QLabel* Preview() const { return FPreview; }

private:
    TWClass_Font* EditedFont() const;
    void ShowFontName(const QString& name);
    void FillCharSets();
    void ShowPreview();
    void FontNameChanged();
    void SizeChanged();
    void StyleChanged(int index);
    void CharSetChanged();
    void ColorChanged();

    TBorlexCBDropDownList* FCBFontName = nullptr;
    TBorlexSpinEdit* FEdSize = nullptr;
    TBorlexCBDropDownList* FCBFontCharSet = nullptr;
    TBorlexGDIComboBox* FCBFontColor = nullptr;
    std::array<TBorlexCheckBox*, 4> FStyles{};
    QLabel* FPreview = nullptr;
};
