#pragma once

#include "logs/ui/TWFRM_LayerColumnPage.h"

// Where the labels of a site plan may go: outside the map frame, over one another, and how their
// tag lines run (to the symbol's centre, the label arranged to the tag line, their longest length).
// The options are the site plan's parameters above the page's node.
class TWFRM_SiteplanCalculationOptions : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_SiteplanCalculationOptions(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
};
