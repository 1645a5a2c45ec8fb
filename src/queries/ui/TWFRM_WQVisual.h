#pragma once

#include "gui/TW3PropertyFrame.h"

#include <array>

class TBorlexRadioButton;

// The frame of a display field: the field, the text that follows its value in the display name and
// how the objects are sorted by it.
class TWFRM_WQVisual : public TW3PropertyFrame
{
public:
    explicit TWFRM_WQVisual(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

private:
    void StoreSort(int sortType);

    // By sort type: unsorted, increasing, decreasing.
    std::array<TBorlexRadioButton*, 3> FSortButtons{};
};
