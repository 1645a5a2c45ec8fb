#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButton;
class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexLabel;
class TWClass_SitePlan;
class TWFRM_ZReihenfolge;

// The page of a whole site plan: its name, the four work steps, starting and closing the work,
// breaking the plan up into plain elements, the automatic page layout, whether the plan serves the
// layout overview, and the drawing order of its elements.
class TWFRM_SitePlan : public TW3PropertyFrame
{
public:
    static constexpr uint16_t ChangeScale = 235;
    static constexpr uint16_t ChangeStarted = 236;
    static constexpr uint16_t ChangeStopped = 237;
    static constexpr uint16_t ChangeBreakOff = 242;
    static constexpr uint16_t ChangeMarked = 293;

    explicit TWFRM_SitePlan(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexButton* BTS() const { return FBTS; }
    TBorlexButton* BTA() const { return FBTA; }
    TBorlexCheckBox* CBKPage() const { return FCBKPage; }
    TBorlexCheckBox* CBUseInLayoutOverview() const { return FCBOverview; }

private:
    TWClass_SitePlan* Plan() const;
    void StartStop();
    void BreakUp();

    TBorlexEdit* FEDName = nullptr;
    TBorlexLabel* FSteps[4] = {};
    TBorlexButton* FBTS = nullptr;
    TBorlexButton* FBTA = nullptr;
    TBorlexCheckBox* FCBKPage = nullptr;
    TBorlexCheckBox* FCBOverview = nullptr;
    TWFRM_ZReihenfolge* FSubFrameZReihe = nullptr;
};
