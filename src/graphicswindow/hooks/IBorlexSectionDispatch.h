#pragma once

#include <cstdint>

class TW_Borlex;
class TWClass_Graphic;

// The property changes of cross sections and site plans, which the drawing surface hands to the
// cross-section subsystem. Until that subsystem installs itself nothing is a section or a site
// plan, so every change goes to the element table of the surface.
class IBorlexSectionDispatch
{
public:
    IBorlexSectionDispatch() = default;
    virtual ~IBorlexSectionDispatch() = default;
    IBorlexSectionDispatch(const IBorlexSectionDispatch&) = delete;
    IBorlexSectionDispatch& operator=(const IBorlexSectionDispatch&) = delete;

    // The nearest cross section or site plan in the object's parent chain (the object itself
    // included); none.
    virtual TW_Borlex* CrossSectionOf(TW_Borlex& /*object*/) const { return nullptr; }
    virtual TW_Borlex* SitePlanOf(TW_Borlex& /*object*/) const { return nullptr; }
    // The section's or site plan's reaction to a change code of the property panel. The surface
    // repaints what the document's update rectangle names afterwards.
    virtual void CrossSectionChange(TWClass_Graphic& /*graphic*/, TW_Borlex& /*section*/,
                                    TW_Borlex& /*frameSelected*/, TW_Borlex* /*sender*/, int32_t /*code*/,
                                    int32_t /*detail*/) const
    {
    }
    virtual void SitePlanChange(TWClass_Graphic& /*graphic*/, TW_Borlex& /*sitePlan*/,
                                TW_Borlex& /*frameSelected*/, TW_Borlex* /*sender*/, int32_t /*code*/,
                                int32_t /*detail*/) const
    {
    }

    // The installed dispatch, else the quiet one. Install answers the one it replaces; none
    // restores the quiet one. Main thread only.
    static const IBorlexSectionDispatch& Current();
    static const IBorlexSectionDispatch* Install(const IBorlexSectionDispatch* hook);
};
