#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// When similar layer packets are combined across the packets they enclose: the largest thickness
// of one enclosed packet, of all of them together, and their largest number.
class TWClass_SVQ_PaketGeneral : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_PaketGeneral)

    enum : uint8_t
    {
        PropUseMaechtEinzel = 1,
        PropMaechtEinzel = 2,
        PropUseMaechtSumme = 3,
        PropMaechtSumme = 4,
        PropUseAnzahlEinzel = 5,
        PropAnzahlEinzel = 6,
    };

    void InitProperties() override;
    // "Generalisation".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 328; }
    // A condition in use may not be 0: nothing could be combined.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    bool UseMaechtEinzel() const { return GetPVBoolean(PropUseMaechtEinzel); }
    void SetUseMaechtEinzel(bool value) { SetPVBoolean(PropUseMaechtEinzel, value); }
    double MaechtEinzel() const { return GetPVReal(PropMaechtEinzel); }
    void SetMaechtEinzel(double value) { SetPVReal(PropMaechtEinzel, value); }
    bool UseMaechtSumme() const { return GetPVBoolean(PropUseMaechtSumme); }
    void SetUseMaechtSumme(bool value) { SetPVBoolean(PropUseMaechtSumme, value); }
    double MaechtSumme() const { return GetPVReal(PropMaechtSumme); }
    void SetMaechtSumme(double value) { SetPVReal(PropMaechtSumme, value); }
    bool UseAnzahlEinzel() const { return GetPVBoolean(PropUseAnzahlEinzel); }
    void SetUseAnzahlEinzel(bool value) { SetPVBoolean(PropUseAnzahlEinzel, value); }
    int16_t AnzahlEinzel() const { return GetPVInt16(PropAnzahlEinzel); }
    void SetAnzahlEinzel(int16_t value) { SetPVInt16(PropAnzahlEinzel, value); }
};
