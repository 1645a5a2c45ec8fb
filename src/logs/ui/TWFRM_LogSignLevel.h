#pragma once

#include "logs/ui/TWFRM_LayerColumnPage.h"

// The sign levels of a layer's fill: one level for colour and fill, or one for each; every list
// holds "Automatic" and the levels 1 to 3, and its hint names the layer-table fields of its level
// (change 203).
class TWFRM_LogSignLevel : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_LogSignLevel(QWidget* owner = nullptr);

protected:
    void SetupPage() override;
    void SetupHelpPage() override;
    void AfterStore(const TLayerPageControl& row) override;

private:
    void EnableLists(bool separate);
    void RefreshHints();
};
