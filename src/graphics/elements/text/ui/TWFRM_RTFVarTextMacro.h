#pragma once

#include "graphics/elements/text/ui/TWFRM_VarTextMacro.h"

class TBorlexRadioButton;
class TWClass_DrawText;
class TWFRM_BasicRTF;

// The text macro of variable texts and section scenes, plain or formatted: the macro page with a
// choice of simple text (memo, word wrap) or formatted text (the rich-text editor). Going back to
// simple text asks first, as the formatting is lost.
class TWFRM_RTFVarTextMacro : public TWFRM_VarTextMacro
{
public:
    explicit TWFRM_RTFVarTextMacro(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    // Shows simple text checked.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexRadioButton* RBSimple() const { return FRBSimple; }
    TBorlexRadioButton* RBRTF() const { return FRBRTF; }
    // "SubFrameRTF".
    TWFRM_BasicRTF* RTFFrame() const { return FRTFFrame; }
    TBorlexPanel* PNRTF() const { return FPNRTF; }

protected:
    QWidget* RichTextPanel() const override;
    bool MacroIsRichText() const override;
    QString MacroSource() const override;
    void TakeMacro(const QString& macro) override;

private:
    void KindChanged(bool richText);

    TWClass_DrawText* FParentDrawText = nullptr;
    TBorlexRadioButton* FRBSimple = nullptr;
    TBorlexRadioButton* FRBRTF = nullptr;
    TBorlexPanel* FPNRTF = nullptr;
    TWFRM_BasicRTF* FRTFFrame = nullptr;
};
