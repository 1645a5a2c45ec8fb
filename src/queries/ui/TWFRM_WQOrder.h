#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexRadioButton;

// The frame of a sort field: its field, increasing or decreasing, and whether it sorts the objects
// in the object manager, the data fetched, or both.
class TWFRM_WQOrder : public TW3PropertyFrame
{
public:
    explicit TWFRM_WQOrder(QWidget* owner = nullptr);

    void SetupEdits() override;

private:
    void StoreSort(bool descending);

    TBorlexRadioButton* FRBAsc = nullptr;
    TBorlexRadioButton* FRBDesc = nullptr;
};
