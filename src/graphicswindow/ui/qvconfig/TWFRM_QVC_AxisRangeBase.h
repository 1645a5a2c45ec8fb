#pragma once

#include "gui/TW3PropertyFrame.h"

#include <cstdint>

class TBorlexButton;
class TBorlexCheckBox;
class TBorlexLabel;
class TBorlexSpinEdit;
class TWClass_QVC_AxisRangeBase;

// The quick setting of a chart axis's range: whether the user's own range is shown (chosen in the
// range dialog, which ticking opens at once) and the decimals of the axis labels. The axis
// parameter's page adds the formula and the axis title to it.
class TWFRM_QVC_AxisRangeBase : public TW3PropertyFrame
{
public:
    static constexpr uint16_t AreaChange = 203;
    static constexpr uint16_t LabelChange = 202;

    explicit TWFRM_QVC_AxisRangeBase(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexLabel* LB1() const { return FLB1; }
    TBorlexCheckBox* CBUser() const { return FCBUser; }
    TBorlexButton* BTUser() const { return FBTUser; }
    TBorlexSpinEdit* EdKomma() const { return FEdKomma; }
    // Opens the range dialog below the range button; 203 is reported whether it was confirmed.
    void SelectRange();

protected:
    // The settings the page edits: the range setting or the axis parameter setting.
    virtual bool UserRange() const;
    virtual void SetUserRange(bool value);
    virtual double UserVon() const;
    virtual double UserBis() const;
    virtual void SetUserRangeValues(double from, double to);
    virtual uint8_t Decimals() const;
    virtual void SetDecimals(uint8_t value);
    // The caption line: the range page's always ends in ":".
    virtual QString CaptionLine() const;
    // Where the rows below the caption line start.
    int FirstRowTop() const { return 30; }
    // The rows the page places below its own.
    int NextRowTop() const { return 94; }

private:
    TWClass_QVC_AxisRangeBase* Range() const;
    void UserClicked(bool checked);
    void DecimalsTyped();

    TBorlexLabel* FLB1 = nullptr;
    TBorlexCheckBox* FCBUser = nullptr;
    TBorlexButton* FBTUser = nullptr;
    TBorlexLabel* FLBKomma = nullptr;
    TBorlexSpinEdit* FEdKomma = nullptr;
};
