#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexGroupBox;
class TBorlexLabel;
class TBorlexSpinEdit;
class TWClass_GraphicElementar;

// Which object of a multi-object frame a picture's portal link is computed for. The controls are
// enabled only while the picture lies in a multi-object frame; their hint names the object.
class TWFRM_WLPortalLink : public TW3PropertyFrame
{
public:
    explicit TWFRM_WLPortalLink(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexGroupBox* GBMultiFrame() const { return FGBMultiFrame; }
    TBorlexLabel* LBIndex() const { return FLBIndex; }
    TBorlexSpinEdit* EDIndex() const { return FEDIndex; }

private:
    // The element that owns the link: its nearest graphic-element parent.
    const TWClass_GraphicElementar* Element() const;
    void RefreshHint();
    void IndexChanged();

    TBorlexGroupBox* FGBMultiFrame = nullptr;
    TBorlexLabel* FLBIndex = nullptr;
    TBorlexSpinEdit* FEDIndex = nullptr;
};
