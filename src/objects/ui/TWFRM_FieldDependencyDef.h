#pragma once

#include "shell/ui/TW3PropertyFrame.h"

class TBorlexEdit;
class TBorlexLabel;

// The frame of one field dependency: its name.
class TWFRM_FieldDependencyDef : public TW3PropertyFrame
{
public:
    explicit TWFRM_FieldDependencyDef(QWidget* owner = nullptr);

    TBorlexLabel* LBName() const { return FLBName; }
    TBorlexEdit* EDName() const { return FEDName; }

private:
    TBorlexLabel* FLBName = nullptr;
    TBorlexEdit* FEDName = nullptr;
};
