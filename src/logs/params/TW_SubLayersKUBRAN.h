#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_SubLayersKUBRANLines;
class TWClass_SubLayersKUBRANParams;

// The interbedding parameters of KUBRAN logs.
class TWClass_SubLayersKUBRAN : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SubLayersKUBRAN)

    enum : uint8_t
    {
        PropSubLayersKUBRANParams = 1,
        PropSubLayersKUBRANLines = 2,
    };

    void InitProperties() override;
    // "Configuration".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 70; }
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_SubLayersKUBRANParams* SubLayersKUBRANParams() const;
    TWClass_SubLayersKUBRANLines* SubLayersKUBRANLines() const;
};
