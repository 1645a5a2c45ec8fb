/*
 * Takes an empty attribute record out of its owner and later puts it back; FSaved and FIndex carry
 * it between the two calls.
 */
#include "graphics/elements/lines/TW_StoredAttributes.h"

#include "graphics/elements/base/TW_GraphicElementAttributes.h"

void TW_StoredAttributes::DetachWhenEmpty(TW_Borlex& owner, uint8_t ident)
{
    // A record already held must not be overwritten.
    if (FSaved)
        return;
    const auto* attributes = owner.ChildAs<TWClass_GraphicElementAttributes>(ident);
    if (!attributes || !attributes->IsEmpty())
        return;
    FIndex = owner.IndexOf(attributes);
    FSaved = owner.DeleteChildObject(ident);
}

void TW_StoredAttributes::PutBack(TW_Borlex& owner)
{
    if (!FSaved)
        return;
    // An index beyond the present count falls back to ReInsertObject.
    if (FIndex >= 0 && FIndex <= owner.Count())
        owner.AtInsert(FIndex, std::move(FSaved));
    else
        owner.ReInsertObject(std::move(FSaved));
    FIndex = -1;
}
