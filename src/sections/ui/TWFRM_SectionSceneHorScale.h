#pragma once

#include "sections/ui/TWFRM_SectionWideScenePage.h"

class QSlider;
class TWClass_SectionHorScalePosition;

// The page of a section's horizontal-scale scene: besides name, visibility and side, the bar's
// shortest width, its start and end relative to the first and the last object (millimetres), and
// where it stands within its element, from left to right.
class TWFRM_SectionSceneHorScale : public TWFRM_SectionWideScenePage
{
public:
    static constexpr uint16_t ChangeScaleBar = 234;

    explicit TWFRM_SectionSceneHorScale(QWidget* owner = nullptr);

    TBorlexSpinEdit* EDMinWidth() const { return FEDMinWidth; }
    TBorlexSpinEdit* EDStartX() const { return FEDStartX; }
    TBorlexSpinEdit* EDEndX() const { return FEDEndX; }
    QSlider* TBRelX() const { return FTBRelX; }

protected:
    void SetupOwn(const TWClass_SectionScene& scene) override;

private:
    TWClass_SectionHorScalePosition* Position() const;
    void StoreRelativePosition();

    TBorlexSpinEdit* FEDMinWidth = nullptr;
    TBorlexSpinEdit* FEDStartX = nullptr;
    TBorlexSpinEdit* FEDEndX = nullptr;
    QSlider* FTBRelX = nullptr;
};
