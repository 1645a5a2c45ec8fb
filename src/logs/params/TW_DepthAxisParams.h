#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// The division of the depth axis of a measured-curve element.
class TWClass_DepthAxisParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DepthAxisParams)

    enum : uint8_t
    {
        PropStep = 1,
        PropAnzahlTeil = 2,
        PropUseAnzahlHaupt = 3,
        PropAnzahlHaupt = 4,
    };

    void InitProperties() override;
    // "Axis range".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 52; }
    int32_t ClassChangeMsg() const override { return 202; }

    // Depth step of the main divisions.
    double Step() const { return GetPVReal(PropStep); }
    void SetStep(double value) { SetPVReal(PropStep, value); }
    uint8_t AnzahlTeil() const { return GetPVByte(PropAnzahlTeil); }
    void SetAnzahlTeil(uint8_t value) { SetPVByte(PropAnzahlTeil, value); }
    bool UseAnzahlHaupt() const { return GetPVBoolean(PropUseAnzahlHaupt); }
    void SetUseAnzahlHaupt(bool value) { SetPVBoolean(PropUseAnzahlHaupt, value); }
    uint8_t AnzahlHaupt() const { return GetPVByte(PropAnzahlHaupt); }
    void SetAnzahlHaupt(uint8_t value) { SetPVByte(PropAnzahlHaupt, value); }
};
