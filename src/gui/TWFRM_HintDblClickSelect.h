#pragma once

#include "gui/TW3PropertyFrame.h"

#include <functional>

class TBorlexButton;
class TBorlexLabel;

// The layer name of a graphic element (true), or false for any other object. The drawing model
// installs it; until then the layer line stays empty.
using TGraphicLayerNameHook = std::function<bool(const TW_Borlex* object, QString& layerName)>;
TGraphicLayerNameHook SetGraphicLayerNameHook(TGraphicLayerNameHook hook);

// The hint panel of an element of a graphic: double-click it to edit it, the layer it lies on,
// and a button that zooms the graphics window to it.
class TWFRM_HintDblClickSelect : public TW3PropertyFrame
{
public:
    // The change code on which the graphics window zooms to the element.
    static constexpr uint16_t ZoomToElementChange = 290;

    explicit TWFRM_HintDblClickSelect(QWidget* owner = nullptr);

    void SetupEdits() override;
    void BtZoomClick() { PropertyChange(ZoomToElementChange); }

    TBorlexLabel* LBHint() const { return FLBHint; }
    TBorlexLabel* LBAuf() const { return FLBAuf; }
    TBorlexButton* BtZoom() const { return FBtZoom; }

private:
    TBorlexLabel* FLBHint = nullptr;
    TBorlexLabel* FLBAuf = nullptr;
    TBorlexButton* FBtZoom = nullptr;
};
