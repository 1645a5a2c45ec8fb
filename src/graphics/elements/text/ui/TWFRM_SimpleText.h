#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexLabel;
class TBorlexMemo;
class TBorlexSpinEdit;

// The text of a plain text block with its word wrap, the wrap width of rotated texts in
// centimetres and whether the text is offered as a quick setting.
class TWFRM_SimpleText : public TW3PropertyFrame
{
public:
    explicit TWFRM_SimpleText(QWidget* owner = nullptr);

    void SetupEdits() override;
    // Shows a sample instead of an object's values.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexMemo* TextMemo() const { return FTextMemo; }
    TBorlexCheckBox* CBWordBreak() const { return FCBWordBreak; }
    TBorlexSpinEdit* EdBreakBy() const { return FEdBreakBy; }
    TBorlexCheckBox* CBAllowQV() const { return FCBAllowQV; }

private:
    void TextChanged();
    void WordBreakChanged();
    void BreakByChanged();
    void EnableBreakBy(bool enabled);

    TBorlexMemo* FTextMemo = nullptr;
    TBorlexCheckBox* FCBWordBreak = nullptr;
    TBorlexLabel* FLBBy = nullptr;
    TBorlexSpinEdit* FEdBreakBy = nullptr;
    TBorlexLabel* FLBCm = nullptr;
    TBorlexCheckBox* FCBAllowQV = nullptr;
};
