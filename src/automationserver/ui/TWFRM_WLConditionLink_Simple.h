#pragma once

#include "gui/TW3PropertyFrame.h"

#include <array>

class QButtonGroup;
class TBorlexEdit;
class TBorlexMemo;
class TBorlexRadioButton;

// The page of a conditional link of a map layer: its name and whether it holds always or only for
// the objects whose data set meets the condition. The condition is written in the macro editor,
// which opens when the condition field is entered.
class TWFRM_WLConditionLink_Simple : public TW3PropertyFrame
{
public:
    explicit TWFRM_WLConditionLink_Simple(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetFrameEditMode(bool editMode) override;

    TBorlexEdit* EdName() const { return FEdName; }
    TBorlexRadioButton* RBNo() const { return FTypeButtons[0]; }
    TBorlexRadioButton* RBConditionRecord() const { return FTypeButtons[1]; }
    TBorlexMemo* TextMemo() const { return FTextMemo; }

private:
    void EnableMemo();
    void TypeChosen();
    void EditCondition();

    TBorlexEdit* FEdName = nullptr;
    std::array<TBorlexRadioButton*, 2> FTypeButtons{};
    QButtonGroup* FTypes = nullptr;
    TBorlexMemo* FTextMemo = nullptr;
    bool FEditMode = true;
};
