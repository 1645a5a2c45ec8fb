#pragma once

#include "gui/TW3PropertyFrame.h"

#include <array>

class TBorlexLabel;
class TBorlexSpinEdit;

// The distances of a text's outline from the text, in millimetres with one decimal.
class TWFRM_TextFrame : public TW3PropertyFrame
{
public:
    explicit TWFRM_TextFrame(QWidget* owner = nullptr);

    void SetupEdits() override;
    // Shows 2 mm in every edit instead of an object's values.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexSpinEdit* EDTop() const { return FEdits[0]; }
    TBorlexSpinEdit* EDBottom() const { return FEdits[1]; }
    TBorlexSpinEdit* EDRight() const { return FEdits[2]; }
    TBorlexSpinEdit* EDLeft() const { return FEdits[3]; }

private:
    void MarginChanged(int index);

    TBorlexLabel* FLBMargin = nullptr;
    std::array<TBorlexSpinEdit*, 4> FEdits{};
};
