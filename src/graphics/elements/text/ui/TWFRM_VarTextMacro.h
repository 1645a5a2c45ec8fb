#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButton;
class TBorlexCBDropDownList;
class TBorlexCheckBox;
class TBorlexLabel;
class TBorlexMemo;
class TBorlexPanel;
class TBorlexSpinEdit;
class TWClass_TextParams;

// The text macro of a variable text (site-plan scenes): the plain text with its variables, the
// language the codes are translated into, how backslashes and unknown variable names of the data
// are treated, word wrap and the quick setting. A click on the label beside a check box toggles it.
// "Build..." opens the macro editor on the text.
class TWFRM_VarTextMacro : public TW3PropertyFrame
{
public:
    explicit TWFRM_VarTextMacro(QWidget* owner = nullptr);

    void SetupEdits() override;
    // Shows "$LONGNAME$", automatic translation and backslashes interpreted.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexMemo* TextMemo() const { return FTextMemo; }
    TBorlexButton* BTCreate() const { return FBTCreate; }
    TBorlexCBDropDownList* CBL_TRC() const { return FCBL_TRC; }
    TBorlexCheckBox* CBUseBS() const { return FCBUseBS; }
    TBorlexCheckBox* CBReplaceBS() const { return FCBReplaceBS; }
    TBorlexCheckBox* CBIgnoreUnkown() const { return FCBIgnoreUnkown; }
    TBorlexCheckBox* CBWordBreak() const { return FCBWordBreak; }
    TBorlexLabel* LBWordBreak() const { return FLBWordBreak; }
    TBorlexSpinEdit* EdBreakBy() const { return FEdBreakBy; }
    TBorlexCheckBox* CBAllowQV() const { return FCBAllowQV; }
    // The code the owner hears of a change of the text.
    uint16_t PropsMessage() const { return FPropsMessage; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Puts the parts one below the other: the kind panel, the plain text (or the rich-text panel),
    // the options, the word wrap (plain texts only) and the quick setting.
    void PlaceParts(bool richText);
    // The panel of the rich text of pages that have one.
    virtual QWidget* RichTextPanel() const { return nullptr; }
    TWClass_TextParams* EditedParams() const;
    void EnableBreakBy();
    // The text the macro editor starts with and whether it is rich text; the editor's result goes
    // back into the control that shows the text, whose own change stores it.
    virtual bool MacroIsRichText() const { return false; }
    virtual QString MacroSource() const;
    virtual void TakeMacro(const QString& macro);

    TBorlexPanel* FPNMacro = nullptr;
    TBorlexPanel* FPNSimple = nullptr;
    TBorlexPanel* FPNOptions = nullptr;
    TBorlexPanel* FPNQV = nullptr;

private:
    TBorlexCheckBox* AddOption(QWidget* panel, const QString& name, uint16_t caption, int top);
    void FillTranslations();
    void BuildMacro();
    void TextChanged();
    void TranslationChanged();
    void OptionChanged(TBorlexCheckBox* box);
    void WordBreakChanged();
    void BreakByChanged();
    void AllowQVChanged();

    uint16_t FPropsMessage = 202;
    TBorlexMemo* FTextMemo = nullptr;
    TBorlexButton* FBTCreate = nullptr;
    TBorlexLabel* FLBNorm = nullptr;
    TBorlexCBDropDownList* FCBL_TRC = nullptr;
    TBorlexCheckBox* FCBUseBS = nullptr;
    TBorlexCheckBox* FCBReplaceBS = nullptr;
    TBorlexCheckBox* FCBIgnoreUnkown = nullptr;
    TBorlexPanel* FPNWordBreak = nullptr;
    TBorlexCheckBox* FCBWordBreak = nullptr;
    TBorlexLabel* FLBWordBreak = nullptr;
    TBorlexLabel* FLBBy = nullptr;
    TBorlexSpinEdit* FEdBreakBy = nullptr;
    TBorlexLabel* FLBCm = nullptr;
    TBorlexCheckBox* FCBAllowQV = nullptr;
};
