#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;

// The page of a conditional link where only its name counts (below a time-line axis or a
// picture, which draw one link without condition).
class TWFRM_WLConditionLink_NameOnly : public TW3PropertyFrame
{
public:
    explicit TWFRM_WLConditionLink_NameOnly(QWidget* owner = nullptr);

    TBorlexEdit* EdName() const { return FEdName; }

private:
    TBorlexEdit* FEdName = nullptr;
};
