#pragma once

#include "logs/ui/TWFRM_LayerColumnPage.h"

// The borders of a site plan's map frame: which sides are drawn, and their line.
class TWFRM_SitePlanBorders : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_SitePlanBorders(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;

protected:
    void SetupPage() override;

private:
    TW3PropertyFrame* FLineFrame = nullptr;
};
