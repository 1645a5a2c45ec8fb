#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Line;

// The one pen of the interbedding pattern of W1 logs, used for all its roles.
class TWClass_SubLayersW1InterbeddingLines : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SubLayersW1InterbeddingLines)

    enum : uint8_t
    {
        PropWechselfolge = 1,
    };

    void InitProperties() override;
    // "Line types".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 87; }
    int32_t ClassChangeMsg() const override { return 201; }

    TWClass_Line* Wechselfolge() const;
};
