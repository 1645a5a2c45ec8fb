#pragma once

#include "gui/TW3PropertyFrame.h"

#include <array>

class QButtonGroup;
class TBorlexEdit;
class TBorlexGroupBox;
class TBorlexMemo;
class TBorlexRadioButton;

// The page of a piece of HTML the portal's pages take by its name: the name, the HTML and where
// in the page it applies (the whole page or the quick-settings section).
class TWFRM_HTTP_Snippet : public TW3PropertyFrame
{
public:
    explicit TWFRM_HTTP_Snippet(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EditName() const { return FEditName; }
    TBorlexMemo* MemoContent() const { return FMemoContent; }
    TBorlexRadioButton* RBWholeHTML() const { return FSectionButtons[0]; }
    TBorlexRadioButton* RBQuickSettings() const { return FSectionButtons[1]; }

private:
    void SectionClicked();

    TBorlexEdit* FEditName = nullptr;
    TBorlexMemo* FMemoContent = nullptr;
    TBorlexGroupBox* FGroup = nullptr;
    std::array<TBorlexRadioButton*, 2> FSectionButtons{};
    QButtonGroup* FSections = nullptr;
};
