#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButton;
class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexLabel;
class TWClass_Section;
class TWFRM_ZReihenfolge;

// The page of a whole cross section: its name, the four work steps, starting and closing the work
// (closing asks how the objects are kept), finishing options, breaking the section up into plain
// elements, refreshing its objects, showing or hiding its elements, the automatic page layout and
// the drawing order of its elements.
class TWFRM_Section : public TW3PropertyFrame
{
public:
    static constexpr uint16_t ChangeDimension = 228;
    static constexpr uint16_t ChangeBreakOff = 229;
    static constexpr uint16_t ChangeStarted = 230;
    static constexpr uint16_t ChangeStopped = 231;
    static constexpr uint16_t ChangeRefreshObjects = 232;
    static constexpr uint16_t ChangeMarked = 293;

    explicit TWFRM_Section(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexButton* BTS() const { return FBTS; }
    TBorlexButton* BTO() const { return FBTO; }
    TBorlexButton* BTA() const { return FBTA; }
    TBorlexButton* BTR() const { return FBTR; }
    TBorlexCheckBox* CBKPage() const { return FCBKPage; }

private:
    TWClass_Section* Section() const;
    void NameLeft(const QString& text);
    void StartStop();
    void BreakUp();
    void PageLayoutClicked(bool checked);

    TBorlexEdit* FEDName = nullptr;
    TBorlexLabel* FSteps[4] = {};
    TBorlexButton* FBTS = nullptr;
    TBorlexButton* FBTO = nullptr;
    TBorlexButton* FBTA = nullptr;
    TBorlexButton* FBTR = nullptr;
    TBorlexButton* FBTVis = nullptr;
    TBorlexButton* FBTUnVis = nullptr;
    TBorlexCheckBox* FCBKPage = nullptr;
    TWFRM_ZReihenfolge* FSubFrameZReihe = nullptr;
};
