#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TBorlexLabel;
class TBorlexMemo;

// The frame of a user's web-portal settings: the portal password (entered and shown masked,
// stored only in its scrambled form) and the name=value parameter lines.
class TWFRM_BorlexUserZIROConfig : public TW3PropertyFrame
{
public:
    explicit TWFRM_BorlexUserZIROConfig(QWidget* owner = nullptr);

    TBorlexEdit* EDPassword() const { return FEDPassword; }
    TBorlexMemo* EDParams() const { return FEDParams; }

    void SetupEdits() override;

private:
    TBorlexLabel* FLBPassword = nullptr;
    TBorlexEdit* FEDPassword = nullptr;
    TBorlexLabel* FLBParams = nullptr;
    TBorlexMemo* FEDParams = nullptr;
};
