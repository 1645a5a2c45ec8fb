#pragma once

#include "gui/TW3PropertyFrame.h"

#include <cstdint>

class TBorlexEdit;
class TBorlexGroupBox;
class TBorlexLabel;
class TBorlexMemo;
class TBorlexRadioButton;
class TBorlexSpeedButton;
class TWClass_Plausibility;

// The frame of one rule of a plausibility report: its name, whether its expression describes the
// plausible or the implausible records, the expression and the message. Every change is written
// into the rule at once and reported to the report.
class TWFRM_PlausibilityReport : public TW3PropertyFrame
{
public:
    explicit TWFRM_PlausibilityReport(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EditName() const { return FEditName; }
    TBorlexGroupBox* GbxExpressionType() const { return FGbxExpressionType; }
    TBorlexRadioButton* RdbPlausible() const { return FRdbPlausible; }
    TBorlexRadioButton* RdbUnplausible() const { return FRdbUnplausible; }
    TBorlexMemo* MemoFormula() const { return FMemoFormula; }
    TBorlexMemo* MemoMessage() const { return FMemoMessage; }
    TBorlexSpeedButton* BtnBuild1() const { return FBtnBuild1; }
    TBorlexSpeedButton* BtnBuild2() const { return FBtnBuild2; }

private:
    TWClass_Plausibility* Rule() const;
    // A label, the memo of the macro property below it and its build button at its right.
    TBorlexMemo* AddMacroMemo(QWidget* panel, const QString& labelName, uint16_t labelText, const QString& memoName,
                              const QString& buttonName, uint8_t propId, int top, TBorlexSpeedButton*& button);
    void EditMacro(uint8_t propId, TBorlexMemo* memo);

    TBorlexLabel* FLB1 = nullptr;
    TBorlexEdit* FEditName = nullptr;
    TBorlexGroupBox* FGbxExpressionType = nullptr;
    TBorlexRadioButton* FRdbPlausible = nullptr;
    TBorlexRadioButton* FRdbUnplausible = nullptr;
    TBorlexMemo* FMemoFormula = nullptr;
    TBorlexSpeedButton* FBtnBuild1 = nullptr;
    TBorlexMemo* FMemoMessage = nullptr;
    TBorlexSpeedButton* FBtnBuild2 = nullptr;
};
