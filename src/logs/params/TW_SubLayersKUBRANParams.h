#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// The interbedding of KUBRAN logs: how many interbedded layers, from which share, in blocks of which height.
class TWClass_SubLayersKUBRANParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SubLayersKUBRANParams)

    enum : uint8_t
    {
        PropMaxAnzahl = 1,
        PropMinProzent = 2,
        PropMinBlockHeight = 3,
    };

    void InitProperties() override;
    // "Configuration".
    QString GetUserClassName() const override;
    int32_t ClassChangeMsg() const override { return 203; }

    // The most interbedded layers.
    uint8_t MaxAnzahl() const { return GetPVByte(PropMaxAnzahl); }
    void SetMaxAnzahl(uint8_t value) { SetPVByte(PropMaxAnzahl, value); }
    // The smallest share in percent of an interbedded layer.
    uint8_t MinProzent() const { return GetPVByte(PropMinProzent); }
    void SetMinProzent(uint8_t value) { SetPVByte(PropMinProzent, value); }
    // Tenths of a millimetre.
    uint16_t MinBlockHeight() const { return GetPVWord16(PropMinBlockHeight); }
    void SetMinBlockHeight(uint16_t value) { SetPVWord16(PropMinBlockHeight, value); }
};
