#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_QVC_Coordinates;
class TWClass_QVC_SiteplanScale;

// The site-plan group of the quick settings: the map scale selector and, where the geothermal
// agency's function is on, the search coordinates.
class TWClass_QVC_Siteplan : public TW_Borlex
{
    BORLEX_CLASS(TWClass_QVC_Siteplan)

    enum : uint8_t
    {
        PropQVC_SiteplanScale = 1,
        PropQVC_Coordinates = 2,
    };

    void InitProperties() override;
    // "Site plan".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 94; }
    void TreeViewUI_CreateChildNodes() override;

    TWClass_QVC_SiteplanScale* QVC_SiteplanScale() const;
    TWClass_QVC_Coordinates* QVC_Coordinates() const;
};
