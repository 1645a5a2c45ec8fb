#pragma once

#include "gui/TW3PropertyFrame.h"

#include <cstdint>

class TBorlexCheckBox;
class TBorlexGDIComboBox;
class TBorlexLabel;
class TWClass_SignColors;

// The two colours of a fill and its transparent areas, without standard colours and line width:
// the outline page of symbols shows it.
class TWFRM_SimpleSignColors : public TW3PropertyFrame
{
public:
    static constexpr uint16_t RedrawChange = 201;

    explicit TWFRM_SimpleSignColors(QWidget* owner = nullptr);

    void SetupEdits() override;
    // Background 8701183, foreground black, transparent.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexGDIComboBox* BackColBox() const { return FBackColBox; }
    TBorlexGDIComboBox* SignColBox() const { return FSignColBox; }
    TBorlexCheckBox* CBTrans() const { return FCBTrans; }

private:
    TWClass_SignColors* Colors() const;

    TBorlexLabel* FLBBack = nullptr;
    TBorlexGDIComboBox* FBackColBox = nullptr;
    TBorlexLabel* FLBSign = nullptr;
    TBorlexGDIComboBox* FSignColBox = nullptr;
    TBorlexCheckBox* FCBTrans = nullptr;
};
