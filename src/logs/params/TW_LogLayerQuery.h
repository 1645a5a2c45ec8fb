#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_LogLayerQueryOperation;
class TWClass_LogLayerSingleQuery;

// A layer query of the log: an operation of a layer-query file, or one condition with its own
// sign.
enum class TLayerQueryType : uint8_t
{
    dloglqt_operation,
    dloglqt_singlequery,
};

// The layer query that gives the signs: an operation of a layer-query file, or one condition.
class TWClass_LogLayerQuery : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LogLayerQuery)

    enum : uint8_t
    {
        PropLayerQueryType = 1,
        PropLayerQueryOperation = 2,
        PropLayerSingleQuery = 3,
    };

    void InitProperties() override;
    // A stored choice outside its range becomes the default.
    void CheckPropertyValues() override;
    // "Layer query".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 22; }
    int32_t ClassChangeMsg() const override { return 203; }
    // The single condition with its sign, or the operation with its own nodes.
    void TreeViewUI_CreateChildNodes() override;

    TLayerQueryType LayerQueryType() const;
    void SetLayerQueryType(TLayerQueryType value)
    {
        SetPVByte(PropLayerQueryType, static_cast<uint8_t>(value));
    }
    TWClass_LogLayerQueryOperation* LayerQueryOperation() const;
    TWClass_LogLayerSingleQuery* LayerSingleQuery() const;
};
