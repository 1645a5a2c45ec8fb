#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_IDList;

// The object-tree options of a query: whether its result nodes open and show details, and which
// commands its nodes offer.
class TWClass_WQConfigWOM : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQConfigWOM)

    void InitProperties() override;

    bool AllowOpenChildNodes() const { return GetPVBoolean(1); }
    bool DetailsForChildsNodes() const { return GetPVBoolean(2); }
    TWClass_IDList* MethodListQuery() const;
    TWClass_IDList* MethodListResultObjects() const;
    // A command is hidden when the list names commands and not this one; an empty list hides none.
    bool IsHiddenQueryMethod(int32_t methodIdent) const;
    bool IsHiddenResultObjectsMethod(int32_t methodIdent) const;
};
