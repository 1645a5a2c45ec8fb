#pragma once

#include "gui/TW3PropertyFrame.h"

class TWFRM_MergedSign;
class TWFRM_SignColors;

// A fill on one page: its pattern and below it its colours, the pages of its two parts.
class TWFRM_GraphicSign : public TW3PropertyFrame
{
public:
    explicit TWFRM_GraphicSign(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TWFRM_MergedSign* PatternFrame() const { return FPattern; }
    TWFRM_SignColors* ColorsFrame() const { return FColors; }

private:
    TWFRM_MergedSign* FPattern = nullptr;
    TWFRM_SignColors* FColors = nullptr;
};
