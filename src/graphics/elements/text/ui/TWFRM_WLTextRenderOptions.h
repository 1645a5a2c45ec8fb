#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexLabel;
class TBorlexRadioButton;

// Whether a text reaches the web portal as part of the image or as an HTML text.
class TWFRM_WLTextRenderOptions : public TW3PropertyFrame
{
public:
    explicit TWFRM_WLTextRenderOptions(QWidget* owner = nullptr);

    void SetupEdits() override;
    // Shows a sample instead of an object's values.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexRadioButton* RBImage() const { return FRBImage; }
    TBorlexRadioButton* RBHTML() const { return FRBHTML; }

private:
    void RenderTypeClicked();

    TBorlexLabel* FLBRender = nullptr;
    TBorlexRadioButton* FRBImage = nullptr;
    TBorlexRadioButton* FRBHTML = nullptr;
};
