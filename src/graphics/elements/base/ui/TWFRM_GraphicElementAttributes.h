#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButton;
class TWClass_GraphicElementar;

// The attribute record of a line or polyline, edited in the record-mask dialog of the graphic's
// attribute table; the button is enabled only when the graphic defines attributes.
class TWFRM_GraphicElementAttributes : public TW3PropertyFrame
{
public:
    explicit TWFRM_GraphicElementAttributes(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexButton* BTAttr() const { return FBTAttr; }

private:
    // The element whose attributes the page shows.
    TWClass_GraphicElementar* Element() const;
    void AttributionClicked();

    TBorlexButton* FBTAttr = nullptr;
};
