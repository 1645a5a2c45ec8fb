#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexMemo;
class TBorlexSpinEdit;
class IChartDesignAxes;

// A free text of a chart: its name, where it stands, its lines and whether it is dropped outside
// the chart area. A name with "%LEG:" takes its text from the chart's legend, so the memo is off
// then. Where the chart has design axes the position may be given in axis values; switching
// converts it through the chart.
class TWFRM_UserText : public TW3PropertyFrame
{
public:
    explicit TWFRM_UserText(QWidget* owner = nullptr);

    // Also finds the chart that places the text.
    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    // Shows the name "Text" at 0.5, 1.1 with the text "Ca".
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexSpinEdit* REX() const { return FREX; }
    TBorlexSpinEdit* REY() const { return FREY; }
    TBorlexMemo* TextMemo() const { return FTextMemo; }
    TBorlexCheckBox* CBAbs() const { return FCBAbs; }
    TBorlexCheckBox* CBClip() const { return FCBClip; }

private:
    void EnableTextMemo();
    void SetPositionIncrement();
    void NameChanged();
    void PositionChanged(TBorlexSpinEdit* edit, uint8_t ident);
    void TextChanged();
    void ClipChanged();
    void AbsoluteChanged();

    TBorlexEdit* FEDName = nullptr;
    TBorlexSpinEdit* FREX = nullptr;
    TBorlexSpinEdit* FREY = nullptr;
    TBorlexMemo* FTextMemo = nullptr;
    TBorlexCheckBox* FCBAbs = nullptr;
    TBorlexCheckBox* FCBClip = nullptr;
    IChartDesignAxes* FDesignAxes = nullptr;
};
