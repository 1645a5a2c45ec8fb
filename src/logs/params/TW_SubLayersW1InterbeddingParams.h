#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// The interbedding of W1 logs: how many interbedded layers, in blocks of which height.
class TWClass_SubLayersW1InterbeddingParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SubLayersW1InterbeddingParams)

    enum : uint8_t
    {
        PropMaxAnzahl = 1,
        PropMinBlockHeight = 2,
    };

    void InitProperties() override;
    // "Interbedding".
    QString GetUserClassName() const override;
    int32_t ClassChangeMsg() const override { return 203; }

    uint8_t MaxAnzahl() const { return GetPVByte(PropMaxAnzahl); }
    void SetMaxAnzahl(uint8_t value) { SetPVByte(PropMaxAnzahl, value); }
    // Tenths of a millimetre.
    uint16_t MinBlockHeight() const { return GetPVWord16(PropMinBlockHeight); }
    void SetMinBlockHeight(uint16_t value) { SetPVWord16(PropMinBlockHeight, value); }
};
