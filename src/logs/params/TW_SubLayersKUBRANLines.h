#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Line;

// The pens of the interbedding pattern of KUBRAN logs.
class TWClass_SubLayersKUBRANLines : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SubLayersKUBRANLines)

    enum : uint8_t
    {
        PropWechselfolge = 1,
        PropAbfolge = 2,
        PropMischgestein = 3,
    };

    void InitProperties() override;
    // "Line types".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 87; }
    int32_t ClassChangeMsg() const override { return 201; }

    // Alternating sequences.
    TWClass_Line* Wechselfolge() const;
    // Successions.
    TWClass_Line* Abfolge() const;
    // Mixed rock.
    TWClass_Line* Mischgestein() const;
};
