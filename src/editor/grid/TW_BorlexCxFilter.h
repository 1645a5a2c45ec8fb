#pragma once

#include "foundation/model/TW_Borlex.h"

// A grid filter as a saved view keeps it: the filter criteria as "Hex:" and the hexadecimal bytes
// of their stream, and their text form.
class TWClass_BorlexCxFilter : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexCxFilter)

    enum : uint8_t
    {
        PropFilterHex = 1,
        PropFilterText = 2,
    };

    void InitProperties() override;

    QString FilterHex() const { return GetPVString(PropFilterHex); }
    void SetFilterHex(const QString& value) { SetPVString(PropFilterHex, value); }
    QString FilterText() const { return GetPVString(PropFilterText); }
    void SetFilterText(const QString& value) { SetPVString(PropFilterText, value); }
};
