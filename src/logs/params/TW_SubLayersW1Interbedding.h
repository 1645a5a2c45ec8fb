#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_SubLayersW1InterbeddingLines;
class TWClass_SubLayersW1InterbeddingParams;

// The interbedding of W1 logs, drawn whether sub-layers are drawn or not.
class TWClass_SubLayersW1Interbedding : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SubLayersW1Interbedding)

    enum : uint8_t
    {
        PropSubLayersW1InterbeddingParams = 1,
        PropSubLayersW1InterbeddingLines = 2,
    };

    void InitProperties() override;
    // "Interbedding".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 180; }
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_SubLayersW1InterbeddingParams* SubLayersW1InterbeddingParams() const;
    TWClass_SubLayersW1InterbeddingLines* SubLayersW1InterbeddingLines() const;
};
