#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexGroupBox;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TWClass_GraphicLegend;
class TWClass_SectionScene;

// The page of a section's legend scene: the legend runs along the whole section. Its name, whether
// it is shown, whether it stands above or below the objects and how far up or down (millimetres),
// and where it starts and ends relative to the section's ends (millimetres).
class TWFRM_SectionSceneLegend : public TW3PropertyFrame
{
public:
    static constexpr uint16_t ChangeSceneObjects = 227;
    static constexpr uint16_t ChangeDimension = 228;
    static constexpr uint16_t ChangeMarked = 293;

    explicit TWFRM_SectionSceneLegend(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexCheckBox* CBVisible() const { return FCBVisible; }
    TBorlexRadioButton* RBTop() const { return FRBTop; }
    TBorlexRadioButton* RBBottom() const { return FRBBottom; }
    TBorlexSpinEdit* EdOY() const { return FEdOY; }
    TBorlexSpinEdit* EDStartX() const { return FEDStartX; }
    TBorlexSpinEdit* EDEndX() const { return FEDEndX; }

private:
    TWClass_SectionScene* Scene() const;
    TWClass_GraphicLegend* Legend() const;
    // Millimetres as the tenths of 16 bits the scene keeps; false where the stored value is the same.
    static bool Tenths(double millimetres, int16_t now, int16_t& stored);
    void Changed(uint16_t code);

    TBorlexEdit* FEDName = nullptr;
    TBorlexCheckBox* FCBVisible = nullptr;
    TBorlexRadioButton* FRBTop = nullptr;
    TBorlexRadioButton* FRBBottom = nullptr;
    TBorlexSpinEdit* FEdOY = nullptr;
    TBorlexSpinEdit* FEDStartX = nullptr;
    TBorlexSpinEdit* FEDEndX = nullptr;
};
