#pragma once

#include "foundation/model/TW_Borlex.h"
#include "querymodel/TW_WQTypes.h"

#include <cstdint>

class TWClass_StringList;

// The display conditions of a system query that runs on an object-tree node.
class TWClass_WQConfigSysExecute : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQConfigSysExecute)

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 127; }
    int32_t ClassChangeMsg() const override { return 305; }

    TWQ_QueryParentNodeType ParentNodeType() const
    {
        return static_cast<TWQ_QueryParentNodeType>(GetPVByte(1));
    }
    void SetParentNodeType(TWQ_QueryParentNodeType type) { SetPVByte(1, WQOrdinal(type)); }
    // For object and measuring-point nodes: "LOCTYPE=" lines the node's object type must match.
    TWClass_StringList* NodeConditions() const;
    bool OnlyIfResultsExists() const { return GetPVBoolean(3); }
    void SetOnlyIfResultsExists(bool value) { SetPVBoolean(3, value); }
    int32_t OrderID() const { return GetPVInt32(4); }
    void SetOrderID(int32_t value) { SetPVInt32(4, value); }
};
