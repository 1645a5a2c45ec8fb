#pragma once

#include "gui/TW3PropertyFrame.h"

#include <array>

class QButtonGroup;
class TBorlexEdit;
class TBorlexGDIComboBox;
class TBorlexGroupBox;
class TBorlexMemo;
class TBorlexRadioButton;

// The page of one conditional link of an element: its name, the condition under which it is
// chosen (none, on the data set, on the cell content with the cell's value type) and the font
// colour of the linked text. The condition is written in the macro editor, which opens when the
// condition field is entered.
class TWFRM_WLConditionLink : public TW3PropertyFrame
{
public:
    explicit TWFRM_WLConditionLink(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetFrameEditMode(bool editMode) override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EdName() const { return FEdName; }
    // 0 without condition, 1 data-set condition, 2 cell-content condition.
    TBorlexRadioButton* TypeButton(size_t index) const { return FTypeButtons.at(index); }
    TBorlexMemo* MemCondition() const { return FMemCondition; }
    TBorlexGroupBox* GbCellType() const { return FGbCellType; }
    // In the order of TLinkFrameRules::TCellTypeButton.
    TBorlexRadioButton* CellTypeButton(size_t index) const { return FCellTypeButtons.at(index); }
    TBorlexGDIComboBox* CbFontColor() const { return FCbFontColor; }

private:
    void EnableConditionControls();
    void TypeChosen(int index);
    void CellTypeChosen(int index);
    void EditCondition();

    TBorlexEdit* FEdName = nullptr;
    std::array<TBorlexRadioButton*, 3> FTypeButtons{};
    QButtonGroup* FTypes = nullptr;
    TBorlexMemo* FMemCondition = nullptr;
    TBorlexGroupBox* FGbCellType = nullptr;
    std::array<TBorlexRadioButton*, 4> FCellTypeButtons{};
    QButtonGroup* FCellTypes = nullptr;
    TBorlexGDIComboBox* FCbFontColor = nullptr;
    bool FHelpMode = false;
    bool FEditMode = true;
};
