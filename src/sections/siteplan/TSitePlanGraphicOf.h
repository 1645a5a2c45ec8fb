#pragma once

#include "foundation/model/TW_Borlex.h"
#include "graphics/documents/document/TW_Graphic.h"

// The graphic document that holds the item, none outside one.
inline TWClass_Graphic* SitePlanGraphicOf(const TW_Borlex& item)
{
    for (TW_Borlex* parent = item.ParentBorlex(); parent; parent = parent->ParentBorlex())
        if (auto* graphic = dynamic_cast<TWClass_Graphic*>(parent))
            return graphic;
    return nullptr;
}
