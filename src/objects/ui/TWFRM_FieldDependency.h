#pragma once

#include "shell/ui/TW3PropertyFrame.h"

class TBorlexEdit;
class TBorlexLabel;

// The frame of one member of a dependency chain: its database field name.
class TWFRM_FieldDependency : public TW3PropertyFrame
{
public:
    explicit TWFRM_FieldDependency(QWidget* owner = nullptr);

    TBorlexLabel* LBName() const { return FLBName; }
    TBorlexEdit* EDName() const { return FEDName; }

private:
    TBorlexLabel* FLBName = nullptr;
    TBorlexEdit* FEDName = nullptr;
};
