#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexMemo;
class TWClass_GraphicExtConfig;

// The extensions of a layout: portal functions, the layout-overview options and layout snippets
// switched on and off (their settings appear in the tree while switched on), and free additional
// properties, one per line.
class TWFRM_GraphicExtConfig : public TW3PropertyFrame
{
public:
    explicit TWFRM_GraphicExtConfig(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexCheckBox* CBPortal() const { return FCBPortal; }
    TBorlexCheckBox* CBOverview() const { return FCBOverview; }
    TBorlexCheckBox* CBSnippets() const { return FCBSnippets; }
    TBorlexMemo* MMParameters() const { return FMMParameters; }

private:
    TWClass_GraphicExtConfig* Config() const;
    void SwitchChanged(TBorlexCheckBox* box);
    void ParametersChanged();

    TBorlexCheckBox* FCBPortal = nullptr;
    TBorlexCheckBox* FCBOverview = nullptr;
    TBorlexCheckBox* FCBSnippets = nullptr;
    TBorlexMemo* FMMParameters = nullptr;
};
