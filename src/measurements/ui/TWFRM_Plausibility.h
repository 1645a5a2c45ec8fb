#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QString>

#include <cstdint>

class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexGroupBox;
class TBorlexLabel;
class TBorlexMemo;
class TBorlexRadioButton;
class TBorlexSpeedButton;
class TWClass_Plausibility;

// The frame of one plausibility rule of a data type or an object table: its name (which, for an
// object table, names the field to focus in brackets), whether it is active, its condition, when
// the action runs, the action and the message. Every change is written into the rule at once.
class TWFRM_Plausibility : public TW3PropertyFrame
{
public:
    explicit TWFRM_Plausibility(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // The check of the name edit: the hint and image it shows for the text.
    void ValidateName(const QString& text, int32_t& imageIndex, QString& hint) const;

    TBorlexLabel* LblName() const { return FLblName; }
    TBorlexEdit* EditName() const { return FEditName; }
    TBorlexCheckBox* CbxEnabled() const { return FCbxEnabled; }
    TBorlexMemo* MemoFormula() const { return FMemoFormula; }
    TBorlexSpeedButton* BtnBuild1() const { return FBtnBuild1; }
    TBorlexRadioButton* RdbUnplausible() const { return FRdbUnplausible; }
    TBorlexRadioButton* RdbPlausible() const { return FRdbPlausible; }
    TBorlexRadioButton* RbtError() const { return FRbtError; }
    TBorlexRadioButton* RbtMessage() const { return FRbtMessage; }
    TBorlexRadioButton* RbtReadOnly() const { return FRbtReadOnly; }
    TBorlexMemo* MemoMessage() const { return FMemoMessage; }
    TBorlexSpeedButton* BtnBuild2() const { return FBtnBuild2; }

private:
    TWClass_Plausibility* Rule() const;
    bool BelowTableStructure() const;
    // A memo of the macro property with its build button at its right.
    void AddMacroMemo(QWidget* panel, const QString& memoName, const QString& buttonName, uint8_t propId, int top,
                      TBorlexMemo*& memo, TBorlexSpeedButton*& button);
    void EditMacro(uint8_t propId, TBorlexMemo* memo);

    TBorlexLabel* FLblName = nullptr;
    TBorlexEdit* FEditName = nullptr;
    TBorlexCheckBox* FCbxEnabled = nullptr;
    TBorlexMemo* FMemoFormula = nullptr;
    TBorlexSpeedButton* FBtnBuild1 = nullptr;
    TBorlexGroupBox* FGbxExpressionType = nullptr;
    TBorlexRadioButton* FRdbUnplausible = nullptr;
    TBorlexRadioButton* FRdbPlausible = nullptr;
    TBorlexGroupBox* FGbAction = nullptr;
    TBorlexRadioButton* FRbtError = nullptr;
    TBorlexRadioButton* FRbtMessage = nullptr;
    TBorlexRadioButton* FRbtReadOnly = nullptr;
    TBorlexMemo* FMemoMessage = nullptr;
    TBorlexSpeedButton* FBtnBuild2 = nullptr;
};
