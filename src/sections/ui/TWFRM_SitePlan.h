#pragma once

#include "sections/ui/TWFRM_SectionWork.h"

class TBorlexButton;
class TBorlexCheckBox;
class TWClass_SitePlan;

// The page of a whole site plan: its name, the four work steps, starting and closing the work,
// breaking the plan up into plain elements, the automatic page layout, whether the plan serves the
// layout overview, and the drawing order of its elements.
class TWFRM_SitePlan : public TWFRM_SectionWork
{
public:
    static constexpr uint16_t ChangeScale = 235;
    static constexpr uint16_t ChangeStarted = 236;
    static constexpr uint16_t ChangeStopped = 237;
    static constexpr uint16_t ChangeBreakOff = 242;
    static constexpr uint16_t ChangeMarked = 293;

    explicit TWFRM_SitePlan(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexButton* BTS() const { return FBTS; }
    TBorlexButton* BTA() const { return FBTA; }
    TBorlexCheckBox* CBKPage() const { return FCBKPage; }
    TBorlexCheckBox* CBUseInLayoutOverview() const { return FCBOverview; }

protected:
    void NameLeft(const QString& name) override;

private:
    TWClass_SitePlan* Plan() const;
    void StartStop();
    void BreakUp();

    TBorlexButton* FBTS = nullptr;
    TBorlexButton* FBTA = nullptr;
    TBorlexCheckBox* FCBKPage = nullptr;
    TBorlexCheckBox* FCBOverview = nullptr;
};
