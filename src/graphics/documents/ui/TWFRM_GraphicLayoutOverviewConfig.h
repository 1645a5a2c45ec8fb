#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButton;
class TBorlexMemo;
class TWClass_GraphicLayoutOverviewConfig;

// The condition an object must meet to be offered in the layout overview: typed, or built in the
// macro editor.
class TWFRM_GraphicLayoutOverviewConfig : public TW3PropertyFrame
{
public:
    explicit TWFRM_GraphicLayoutOverviewConfig(QWidget* owner = nullptr);

    void SetupEdits() override;

    // The macro editor on the condition, as the button opens it.
    void BuildCondition();

    TBorlexMemo* MMCondition() const { return FMMCondition; }
    TBorlexButton* BTBuild() const { return FBTBuild; }

private:
    TWClass_GraphicLayoutOverviewConfig* Config() const;
    void ConditionChanged();

    TBorlexMemo* FMMCondition = nullptr;
    TBorlexButton* FBTBuild = nullptr;
};
