#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexGroupBox;
class TBorlexLabel;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TWClass_SitePlan;
class TWClass_SitePlanParams;

// The size, position and paper of a site plan: either a map scale, or the map's width and height
// in centimetres from which the scale follows (rounded to the steps the user names); the position
// on the page; the automatic page layout with the smallest paper that holds the plan.
class TWFRM_SitePlanParams : public TW3PropertyFrame
{
public:
    static constexpr uint16_t ChangeScale = 235;
    static constexpr uint16_t ChangeMarked = 293;
    // The refresh the graphics window asks for after a site plan changed.
    static constexpr int RefreshSitePlan = 9;

    explicit TWFRM_SitePlanParams(QWidget* owner = nullptr);

    void SetupEdits() override;
    void RefreshPropertyFrameData(int param) override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexRadioButton* RBSizeScale() const { return FRBScale; }
    TBorlexRadioButton* RBSizePaper() const { return FRBPaper; }
    TBorlexSpinEdit* EdMapScale() const { return FEdMapScale; }
    TBorlexSpinEdit* EDWidth() const { return FEDWidth; }
    TBorlexSpinEdit* EDHeight() const { return FEDHeight; }
    TBorlexEdit* EDSConstrains() const { return FEDConstrains; }
    TBorlexLabel* LBSizeScale() const { return FLBScale; }
    TBorlexSpinEdit* PosX() const { return FPosX; }
    TBorlexSpinEdit* PosY() const { return FPosY; }
    TBorlexCheckBox* CBKPage() const { return FCBKPage; }
    TBorlexLabel* PaperText() const { return FMinText; }

private:
    TWClass_SitePlanParams* Params() const;
    TWClass_SitePlan* Plan() const;
    void ChooseSize(bool paper);
    void Changed(uint16_t code);

    TBorlexRadioButton* FRBScale = nullptr;
    TBorlexRadioButton* FRBPaper = nullptr;
    TBorlexGroupBox* FGBS = nullptr;
    QWidget* FScalePanel = nullptr;
    QWidget* FPaperPanel = nullptr;
    TBorlexSpinEdit* FEdMapScale = nullptr;
    TBorlexSpinEdit* FEDWidth = nullptr;
    TBorlexSpinEdit* FEDHeight = nullptr;
    TBorlexLabel* FLBScale = nullptr;
    TBorlexEdit* FEDConstrains = nullptr;
    TBorlexLabel* FLength = nullptr;
    TBorlexLabel* FHeight = nullptr;
    TBorlexSpinEdit* FPosX = nullptr;
    TBorlexSpinEdit* FPosY = nullptr;
    TBorlexCheckBox* FCBKPage = nullptr;
    TBorlexLabel* FMinText = nullptr;
};
