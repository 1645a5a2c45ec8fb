#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;

// The frame of a pre-selection edited from its node below a query: its name only.
class TWFRM_NamedPreSelection : public TW3PropertyFrame
{
public:
    explicit TWFRM_NamedPreSelection(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexEdit* EDName() const { return FEDName; }

private:
    TBorlexEdit* FEDName = nullptr;
};
