#pragma once

#include "logs/ui/TWFRM_WellSamplePage.h"

// How values turn into angles: the labelling, the parameter or formula giving the angle (edited
// in the macro editor), the number of main divisions, where 0 degrees lies and the turning sense.
// A circle chart names its angle itself: there the labelling is not shown.
class TWFRM_AngleParam : public TWFRM_WellSamplePage
{
public:
    static constexpr uint16_t NameChange = 202;
    static constexpr uint16_t AngleChange = 203;

    explicit TWFRM_AngleParam(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    // Opens the macro editor on the formula; true when it was confirmed.
    bool EditFormula();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void SetupPage() override;
    bool ControlChanged(const TPageControl& row) override;
    void AfterWrite(const TPageControl& row) override;
    void ShowHelpValues() override;

private:
    // Hides the labelling and moves the rest up by its height, or back.
    void ShowNamePanel(bool shown);

    bool FNameShown = true;
    bool FInFormulaEditor = false;
};
