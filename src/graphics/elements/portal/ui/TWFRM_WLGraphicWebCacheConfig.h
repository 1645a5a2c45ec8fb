#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexLabel;
class TBorlexSpinEdit;

// How long the portal service keeps a cached page of the layout, and whether a request renews it.
class TWFRM_WLGraphicWebCacheConfig : public TW3PropertyFrame
{
public:
    explicit TWFRM_WLGraphicWebCacheConfig(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexSpinEdit* EditExpirationTime() const { return FEditExpirationTime; }
    TBorlexCheckBox* CheckRenewExpiration() const { return FCheckRenewExpiration; }
    TBorlexLabel* LBRefreshExpiration() const { return FLBRefreshExpiration; }

private:
    void RefreshRenewText();
    void ExpirationTimeChanged();
    void RenewChanged();

    TBorlexLabel* FLBExpirationTime = nullptr;
    TBorlexSpinEdit* FEditExpirationTime = nullptr;
    TBorlexCheckBox* FCheckRenewExpiration = nullptr;
    TBorlexLabel* FLBRefreshExpiration = nullptr;
};
