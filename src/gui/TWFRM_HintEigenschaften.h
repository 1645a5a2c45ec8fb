#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexLabel;

// The general hint frame: for parts that have nothing of their own to edit, it only tells the user
// to choose a property or a group of properties.
class TWFRM_HintEigenschaften : public TW3PropertyFrame
{
public:
    explicit TWFRM_HintEigenschaften(QWidget* owner = nullptr);

    TBorlexLabel* LBHint() const { return FLBHint; }

private:
    TBorlexLabel* FLBHint = nullptr;
};
