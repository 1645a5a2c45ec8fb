#pragma once

#include "logs/ui/TWFRM_LayerColumnPage.h"

// The plasticity mark beside the layer column: drawn or not, shown in the legend, and its line
// (the sub-page "SubFrameType").
class TWFRM_LogPlasticity : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_LogPlasticity(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    TW3PropertyFrame* LineFrame() const { return FLineFrame; }

protected:
    void SetupPage() override;
    void AfterStore(const TLayerPageControl& row) override;

private:
    void EnableLegend();

    TW3PropertyFrame* FLineFrame = nullptr;
};
