#pragma once

#include "foundation/model/TW_Borlex.h"
#include "schema/objecttypes/TBorlexMaskType.h"

#include <QString>

#include <cstdint>

// The input-mask assignment of an object type or a table structure, as the mask editors see it.
// It is created with its owner (not stored) and knows the owner as its parent.
class TWClass_InputMasksRef : public TW_Borlex
{
    BORLEX_CLASS(TWClass_InputMasksRef)

    // "Input forms".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 477; }

    // The owner's descriptor: Descriptor of an object type, Tab_Desc of a table structure; empty
    // for any other parent.
    QString Descriptor() const;
    // Whether a mask of the kind may be assigned to the owner. An object type takes only general
    // data masks, and only when it is neither a document description nor a graphic-attribute set;
    // a table structure takes the kinds its table type calls for.
    bool CanUseMask(TBorlexMaskType maskType) const;
    // The answer for a table of the type; layerHasComponents tells layer from sub-layer masks.
    static bool CanUseMaskForTable(TBorlexMaskType maskType, uint16_t tableType, bool layerHasComponents);
};
