#pragma once

#include "logs/ui/TWFRM_LayerColumnPage.h"

// How the components of a layer make up its fill: automatic (the translation type's way, which
// the label names for the loaded object), mixed, in percent, main components, or main component
// histograms or percentages (change 203).
class TWFRM_LogSign : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_LogSign(QWidget* owner = nullptr);

protected:
    void SetupPage() override;
    void SetupHelpPage() override;
    void AfterStore(const TLayerPageControl& row) override;

private:
    void RefreshCurrent();
};
