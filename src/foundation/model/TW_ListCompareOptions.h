#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// The options of a list comparison: the data type, group and list compared, the sensitivity and
// whether everything is recalculated.
class TWClass_ListCompareOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ListCompareOptions)

    enum : uint8_t
    {
        PropDatTyp = 1,
        PropGroupName = 2,
        PropListName = 3,
        PropSensib = 4,
        PropCalcAll = 5,
    };

    void InitProperties() override;

    QString DatTyp() const { return GetPVString(PropDatTyp); }
    void SetDatTyp(const QString& value) { SetPVString(PropDatTyp, value); }
    QString GroupName() const { return GetPVString(PropGroupName); }
    void SetGroupName(const QString& value) { SetPVString(PropGroupName, value); }
    QString ListName() const { return GetPVString(PropListName); }
    void SetListName(const QString& value) { SetPVString(PropListName, value); }
    uint16_t Sensib() const { return GetPVWord16(PropSensib); }
    void SetSensib(uint16_t value);
    // Stored as a 32-bit number; any value but 0 is true.
    bool CalcAll() const { return GetPVWord32(PropCalcAll) != 0; }
    void SetCalcAll(bool value);
};
