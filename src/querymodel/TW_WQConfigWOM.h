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
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 96; }
    int32_t ClassChangeMsg() const override { return 305; }

    bool AllowOpenChildNodes() const { return GetPVBoolean(1); }
    void SetAllowOpenChildNodes(bool value) { SetPVBoolean(1, value); }
    bool DetailsForChildsNodes() const { return GetPVBoolean(2); }
    void SetDetailsForChildsNodes(bool value) { SetPVBoolean(2, value); }
    TWClass_IDList* MethodListQuery() const;
    TWClass_IDList* MethodListResultObjects() const;
    // A command is hidden when the list names commands and not this one; an empty list hides none.
    bool IsHiddenQueryMethod(int32_t methodIdent) const;
    bool IsHiddenResultObjectsMethod(int32_t methodIdent) const;
};
