#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexLabel;
class TBorlexMemo;
class TBorlexPanel;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TWClass_DrawText;
class TWClass_TextParams;
class TWFRM_BasicRTF;

// The text of a text element, plain or formatted: the plain text in a memo with word wrap, or the
// rich text in the rich-text editor. Switching to plain text asks first, as the formatting is lost;
// switching to formatted text takes the plain text in the element's font and wraps it.
class TWFRM_RTFSimpleText : public TW3PropertyFrame
{
public:
    explicit TWFRM_RTFSimpleText(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    // Shows the plain text "Text", 5 cm wrap width, the wrap switched off.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexRadioButton* RBSimple() const { return FRBSimple; }
    TBorlexRadioButton* RBRTF() const { return FRBRTF; }
    TBorlexMemo* TextMemo() const { return FTextMemo; }
    // "SubFrameRTF".
    TWFRM_BasicRTF* RTFFrame() const { return FRTFFrame; }
    TBorlexPanel* PNSimple() const { return FPNSimple; }
    TBorlexPanel* PNRTF() const { return FPNRTF; }
    TBorlexPanel* PNWordBreak() const { return FPNWordBreak; }
    TBorlexCheckBox* CBWordBreak() const { return FCBWordBreak; }
    TBorlexSpinEdit* EdBreakBy() const { return FEdBreakBy; }
    TBorlexCheckBox* CBAllowQV() const { return FCBAllowQV; }

private:
    TWClass_TextParams* EditedParams() const;
    void ShowKind(bool richText);
    void EnableBreakBy();
    void SetElementWordBreak(TWClass_TextParams& params, bool wordBreak);
    void KindChanged(bool richText);
    void TextChanged();
    void WordBreakChanged();
    void BreakByChanged();
    void AllowQVChanged();

    TWClass_DrawText* FParentDrawText = nullptr;
    TBorlexPanel* FPNMacro = nullptr;
    TBorlexRadioButton* FRBSimple = nullptr;
    TBorlexRadioButton* FRBRTF = nullptr;
    TBorlexPanel* FPNSimple = nullptr;
    TBorlexMemo* FTextMemo = nullptr;
    TBorlexPanel* FPNRTF = nullptr;
    TWFRM_BasicRTF* FRTFFrame = nullptr;
    TBorlexPanel* FPNWordBreak = nullptr;
    TBorlexCheckBox* FCBWordBreak = nullptr;
    TBorlexLabel* FLBBy = nullptr;
    TBorlexSpinEdit* FEdBreakBy = nullptr;
    TBorlexLabel* FLBCm = nullptr;
    TBorlexPanel* FPNQV = nullptr;
    TBorlexCheckBox* FCBAllowQV = nullptr;
};
