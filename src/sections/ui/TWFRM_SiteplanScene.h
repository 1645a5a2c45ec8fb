#pragma once

#include "gui/TW3PropertyFrame.h"

#include <cstdint>

class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexSpinEdit;
class TWClass_SitePlanScene;

// The page of one scene of a site plan: its name, whether it is shown, and its position relative
// to the objects (or, for the map frame, to the map) in millimetres. A tag line has no position of
// its own.
class TWFRM_SiteplanScene : public TW3PropertyFrame
{
public:
    static constexpr uint16_t ChangeOffsetFrame = 239;
    static constexpr uint16_t ChangeOffsetObjects = 240;
    static constexpr uint16_t ChangeVisible = 241;
    static constexpr uint16_t ChangeMarked = 293;

    explicit TWFRM_SiteplanScene(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexCheckBox* CBVisible() const { return FCBVisible; }
    TBorlexSpinEdit* EdOX() const { return FEdOX; }
    TBorlexSpinEdit* EdOY() const { return FEdOY; }

private:
    TWClass_SitePlanScene* Scene() const;
    void OffsetLeft(uint8_t ident, double millimetres);

    TBorlexEdit* FEDName = nullptr;
    TBorlexCheckBox* FCBVisible = nullptr;
    TBorlexSpinEdit* FEdOX = nullptr;
    TBorlexSpinEdit* FEdOY = nullptr;
};
