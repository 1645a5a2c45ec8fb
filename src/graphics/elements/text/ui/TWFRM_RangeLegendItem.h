#pragma once

#include "gui/TW3PropertyFrame.h"

#include <cstdint>

class QButtonGroup;
class TBorlexLabel;
class TBorlexPanel;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TWClass_RangeLegendItem;

// One entry of a value-range legend: the lower and the upper bound of the range (none, strict or
// inclusive, each with its value) and, below them, the fill the range is drawn with. The frame
// checks the range when it is left: it needs a bound, and two bounds that differ.
class TWFRM_RangeLegendItem : public TW3PropertyFrame
{
public:
    // The code a changed bound reports: the legend is drawn again.
    static constexpr uint16_t RangeChange = 202;

    explicit TWFRM_RangeLegendItem(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    // "> 10  And  <= 50"; nothing reaches an object.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // RBMinNo "|", RBMinNe ">", RBMinE ">=", by their comparison kind.
    TBorlexRadioButton* MinButton(int comp) const;
    // RBMaxNo "|", RBMaxNe "<", RBMaxE "<=".
    TBorlexRadioButton* MaxButton(int comp) const;
    TBorlexSpinEdit* EDMinValue() const { return FEDMinValue; }
    TBorlexSpinEdit* EDMaxValue() const { return FEDMaxValue; }
    TW3PropertyFrame* SignFrame() const { return FSignFrame; }

private:
    struct TBoundRow
    {
        TBorlexPanel* Panel = nullptr;
        TBorlexRadioButton* Buttons[3] = {};
        QButtonGroup* Group = nullptr;
        TBorlexSpinEdit* Value = nullptr;
    };
    TBoundRow CreateBoundRow(const QString& panelName, const QString& prefix, const QString& valueName,
                             const QString (&captions)[3], uint8_t stateIdent, uint8_t valueIdent, int top);
    TWClass_RangeLegendItem* Item() const;
    void StateChanged(bool lower, int comp);
    void ValueChanged(bool lower);
    void Enable();

    TBorlexLabel* FLB1 = nullptr;
    TBoundRow FMin;
    TBorlexLabel* FLBAnd = nullptr;
    TBoundRow FMax;
    TBorlexSpinEdit* FEDMinValue = nullptr;
    TBorlexSpinEdit* FEDMaxValue = nullptr;
    TW3PropertyFrame* FSignFrame = nullptr;
};
