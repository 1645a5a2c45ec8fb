#pragma once

#include "sections/ui/TWFRM_SectionWideScenePage.h"

class TWClass_SectionObjectInfoOptions;

// The page of a section's distance-ruler scene: besides name, visibility and side, the ruler's
// height and where it starts and ends relative to the first and the last object (millimetres).
class TWFRM_SectionSceneObjectInfo : public TWFRM_SectionWideScenePage
{
public:
    static constexpr uint16_t ChangeRuler = 233;

    explicit TWFRM_SectionSceneObjectInfo(QWidget* owner = nullptr);

    TBorlexSpinEdit* EDHeightUser() const { return FEDHeightUser; }
    TBorlexSpinEdit* EDStartX() const { return FEDStartX; }
    TBorlexSpinEdit* EDEndX() const { return FEDEndX; }

protected:
    void ShowOwnHelpValues() override;

private:
    TWClass_SectionObjectInfoOptions* Options() const;

    TBorlexSpinEdit* FEDHeightUser = nullptr;
    TBorlexSpinEdit* FEDStartX = nullptr;
    TBorlexSpinEdit* FEDEndX = nullptr;
};
