#pragma once

#include <QStringList>

class TGO_PortalData;
class TWClass_Graphic;

// How a portal report hands the request's data to each of its layouts: the portal rendering of
// the documents connects the object frames to the request's database, objects and frame queries
// and installs its connection here. Until it does, the quiet default connects nothing and answers
// false, so a report prints every layout once, as it stands.
class IBorlexPortalLayoutData
{
public:
    IBorlexPortalLayoutData() = default;
    virtual ~IBorlexPortalLayoutData() = default;
    IBorlexPortalLayoutData(const IBorlexPortalLayoutData&) = delete;
    IBorlexPortalLayoutData& operator=(const IBorlexPortalLayoutData&) = delete;

    // Connects the request's data to the layout's object frames; true when the layout is a layout
    // and a multi-object frame took part (its detail layouts are then repeated per object).
    virtual bool DataToLayout(TWClass_Graphic& /*layout*/, const TGO_PortalData& /*data*/) const
    {
        return false;
    }
    // The identifiers of the objects now in the layout's first multi-object frame.
    virtual QStringList MFrameObjectIDs(const TWClass_Graphic& layout) const;

    static const IBorlexPortalLayoutData& Current();
    // Makes the hook current (none: the default) and returns the one it replaces.
    static const IBorlexPortalLayoutData* Install(const IBorlexPortalLayoutData* hook);
};
