#pragma once

#include "sections/ui/TWFRM_SectionWork.h"

class TBorlexButton;
class TBorlexCheckBox;
class TWClass_Section;

// The page of a whole cross section: its name, the four work steps, starting and closing the work
// (closing asks how the objects are kept), finishing options, breaking the section up into plain
// elements, refreshing its objects, showing or hiding its elements, the automatic page layout and
// the drawing order of its elements.
class TWFRM_Section : public TWFRM_SectionWork
{
public:
    static constexpr uint16_t ChangeDimension = 228;
    static constexpr uint16_t ChangeBreakOff = 229;
    static constexpr uint16_t ChangeStarted = 230;
    static constexpr uint16_t ChangeStopped = 231;
    static constexpr uint16_t ChangeRefreshObjects = 232;
    static constexpr uint16_t ChangeMarked = 293;

    explicit TWFRM_Section(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexButton* BTS() const { return FBTS; }
    TBorlexButton* BTO() const { return FBTO; }
    TBorlexButton* BTA() const { return FBTA; }
    TBorlexButton* BTR() const { return FBTR; }
    TBorlexCheckBox* CBKPage() const { return FCBKPage; }

protected:
    void NameLeft(const QString& name) override;

private:
    TWClass_Section* Section() const;
    void StartStop();
    void BreakUp();
    void PageLayoutClicked(bool checked);

    TBorlexButton* FBTS = nullptr;
    TBorlexButton* FBTO = nullptr;
    TBorlexButton* FBTA = nullptr;
    TBorlexButton* FBTR = nullptr;
    TBorlexButton* FBTVis = nullptr;
    TBorlexButton* FBTUnVis = nullptr;
    TBorlexCheckBox* FCBKPage = nullptr;
};
