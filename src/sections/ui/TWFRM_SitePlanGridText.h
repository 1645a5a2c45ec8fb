#pragma once

#include "logs/ui/TWFRM_LayerColumnPage.h"

// The labels of a site plan's grid: on which sides they stand and whether they are turned there,
// their decimals and their font. Each side also writes the older property of its direction, which
// readers of earlier files know.
class TWFRM_SitePlanGridText : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_SitePlanGridText(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;

protected:
    void SetupPage() override;
    void AfterStore(const TLayerPageControl& row) override;

private:
    TW3PropertyFrame* FFontFrame = nullptr;
};
