#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexGroupBox;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TWClass_SectionScene;

// The page of one scene of a cross section: its name, whether it is shown, its width (automatic
// or the user's, in millimetres), its height, its position relative to the object and which
// objects show it. The kind of the scene decides what can be set: a ground-level scene has a name
// only, a report takes no width of the user's, symbols and charts no automatic one.
class TWFRM_SectionScene : public TW3PropertyFrame
{
public:
    static constexpr uint16_t ChangeSceneObjects = 227;
    static constexpr uint16_t ChangeDimension = 228;
    static constexpr uint16_t ChangeMarked = 293;

    explicit TWFRM_SectionScene(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexCheckBox* CBVisible() const { return FCBVisible; }
    TBorlexRadioButton* RBWideAuto() const { return FWideAuto; }
    TBorlexRadioButton* RBWideUser() const { return FWideUser; }
    TBorlexSpinEdit* EDWideUser() const { return FEDWide; }
    TBorlexSpinEdit* EDHeightUser() const { return FEDHeight; }
    TBorlexSpinEdit* EdOX() const { return FEdOX; }
    TBorlexSpinEdit* EdOY() const { return FEdOY; }
    TBorlexRadioButton* SceneUse(int index) const { return FUse[index]; }

private:
    TWClass_SectionScene* Scene() const;
    // Writes a length in millimetres as tenths into the property of the ident; true when it changed.
    bool StoreTenths(uint8_t ident, double millimetres);
    void Changed(uint16_t code);

    TBorlexEdit* FEDName = nullptr;
    TBorlexCheckBox* FCBVisible = nullptr;
    TBorlexGroupBox* FSize = nullptr;
    TBorlexRadioButton* FWideAuto = nullptr;
    TBorlexRadioButton* FWideUser = nullptr;
    TBorlexSpinEdit* FEDWide = nullptr;
    TBorlexSpinEdit* FEDHeight = nullptr;
    TBorlexGroupBox* FOffsets = nullptr;
    TBorlexSpinEdit* FEdOX = nullptr;
    TBorlexSpinEdit* FEdOY = nullptr;
    TBorlexGroupBox* FUseGroup = nullptr;
    TBorlexRadioButton* FUse[3] = {};
};
