#pragma once

#include "foundation/util/TW_Geometry.h"
#include "graphics/elements/base/TWL_OType.h"

#include <QString>

#include <cstdint>

class TFlexPages;
class TLTO_CalculatedLocTypeVars;
class TW_Borlex;
class TWClass_GraphicElementar;
class TWClass_ScaleParams;

// The group or object frame around an element, as its children see it. A child finds it as the
// nearest object up its parent chain that implements it. Every answer here is the neutral one of
// an element outside any group; a group overrides what it has. The group's lifetime belongs to its
// parent.
class IBorlexGraphicGroup
{
public:
    virtual ~IBorlexGraphicGroup() = default;

    // The collection of the group's elements.
    virtual TW_Borlex* GroupObjects() const { return nullptr; }
    // The group's extent (page units) as last calculated.
    virtual TWRect GetGroupExtR() const { return TWRect(); }
    virtual void AddCalculatedVars(TLTO_CalculatedLocTypeVars& /*calcVars*/) {}
    // The scale parameters that govern the group's elements.
    virtual TWClass_ScaleParams* INFO_GetScaleParams() { return nullptr; }
    // The first child of the kind (on the named layer when one is named).
    virtual TWClass_GraphicElementar* FIND_ElementByIdent(uint16_t /*ident*/, const QString& /*layerName*/)
    {
        return nullptr;
    }
    // A child tells what the user changed in it.
    virtual void ChildChanged(TWClass_GraphicElementar* /*child*/, TWL_PUType /*updateType*/) {}
    // The calculation master of the frame; electing it anew.
    virtual TWClass_GraphicElementar* CALC_GetMasterElement() { return nullptr; }
    virtual TWClass_GraphicElementar* CALC_SetMasterElement() { return nullptr; }
    // The largest base offset of the frame's elements on page 1.
    virtual int32_t CALC_GetFrameMaxYBaseOffset() const { return 0; }
    virtual TFlexPages* CALC_GetFlexPages() { return nullptr; }
    virtual void CALC_CheckScaleField() {}
    virtual void CALC_CreateAllPictures() {}
    // The depth window and the vertical start of a page of the frame's logs.
    virtual void PageDepthRange(int32_t /*page*/, double& /*begin*/, double& /*end*/, int32_t& /*yOffset*/) {}
    // The group widens to hold every child (margin on the right and bottom); true when it grew.
    virtual bool EDIT_FrameExplose(int32_t /*value*/) { return false; }
};
