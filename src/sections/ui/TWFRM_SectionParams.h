#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexLabel;
class TBorlexSpinEdit;
class TWClass_Section;
class TWClass_SectionParams;

// The scales, the position and the paper of a cross section: the horizontal and vertical scale,
// an own vertical scale for the ground level, the position on the page in centimetres, the
// automatic page layout with the section's size and the smallest paper that holds it.
class TWFRM_SectionParams : public TW3PropertyFrame
{
public:
    static constexpr uint16_t ChangeDimension = 228;
    static constexpr uint16_t ChangeMarked = 293;
    // The refresh the graphics window asks for after a section changed.
    static constexpr int RefreshSection = 8;

    explicit TWFRM_SectionParams(QWidget* owner = nullptr);

    void SetupEdits() override;
    void RefreshPropertyFrameData(int param) override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexSpinEdit* HorScale() const { return FHorScale; }
    TBorlexSpinEdit* VerScale() const { return FVerScale; }
    TBorlexCheckBox* CBAltS() const { return FCBAltS; }
    TBorlexSpinEdit* REScaleAlt() const { return FScaleAlt; }
    TBorlexSpinEdit* PosX() const { return FPosX; }
    TBorlexSpinEdit* PosY() const { return FPosY; }
    TBorlexCheckBox* CBKPage() const { return FCBKPage; }
    TBorlexLabel* PaperText() const { return FMinText; }

private:
    TWClass_SectionParams* Params() const;
    TWClass_Section* Section() const;
    void ShowSize();
    // After a value was written: the page shows it again and reports the change of the section's size.
    void Store();

    TBorlexSpinEdit* FHorScale = nullptr;
    TBorlexSpinEdit* FVerScale = nullptr;
    TBorlexCheckBox* FCBAltS = nullptr;
    TBorlexSpinEdit* FScaleAlt = nullptr;
    TBorlexSpinEdit* FPosX = nullptr;
    TBorlexSpinEdit* FPosY = nullptr;
    TBorlexCheckBox* FCBKPage = nullptr;
    TBorlexLabel* FLength = nullptr;
    TBorlexLabel* FHeight = nullptr;
    TBorlexLabel* FMinText = nullptr;
};
