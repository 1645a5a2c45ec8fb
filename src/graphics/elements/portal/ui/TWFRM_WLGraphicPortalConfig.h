#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButton;

// The portal settings of a layout: checks the layout's elements for portal problems.
class TWFRM_WLGraphicPortalConfig : public TW3PropertyFrame
{
public:
    explicit TWFRM_WLGraphicPortalConfig(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexButton* BTCheckPortal() const { return FBTCheckPortal; }
    // The protocol of the check: one line per problem the layout's elements report.
    QStringList CheckPortal() const;

private:
    void CheckPortalClicked();

    TBorlexButton* FBTCheckPortal = nullptr;
};
