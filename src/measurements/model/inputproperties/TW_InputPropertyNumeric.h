#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// How a value of an input property is entered.
enum class TInputPropertyVariationType : uint8_t
{
    ipnt_constant = 0,
    ipnt_list = 1,
    ipnt_increment = 2,
    ipnt_statistic = 3,
    ipnt_novalue = 4,
    ipnt_auto = 5,
    ipnt_listAllButton = 6,
};

// The numeric definition of an input property: unit, decimals, valid and recommended ranges,
// default and the ways a value may be entered.
class TWClass_InputPropertyNumeric : public TW_Borlex
{
    BORLEX_CLASS(TWClass_InputPropertyNumeric)

    enum : uint8_t
    {
        PropPropertyUnit = 1,
        PropDecimals = 2,
        PropMinValue = 3,
        PropMaxValue = 4,
        PropMinValueWarning = 5,
        PropMaxValueWarning = 6,
        PropDefaultValue = 7,
        PropSpinIncrement = 8,
        PropEnumeration = 9,
        PropDefaultInputType = 10,
        PropAllowInputTypeConstant = 11,
        PropAllowInputTypeList = 12,
        PropAllowInputTypeIncrement = 13,
        PropAllowInputTypeStatistic = 14,
        PropStatisticTypes = 15,
        PropEditProfile = 16,
        PropProfileParam = 17,
        PropWithoutDefaultValue = 18,
        PropPropertyUnitGUID = 19,
        PropPropertyUnitSystemGUIDs = 20,
        PropAllowInputTypeNoValue = 21,
        PropDoNotCountVariations = 22,
        PropDefaultValueList = 23,
        PropAllowInputTypeAuto = 24,
        PropMinValueExclude = 25,
        PropMaxValueExclude = 26,
        PropMinValueWarningExclude = 27,
        PropMaxValueWarningExclude = 28,
    };

    void InitProperties() override;
    // "Numeric".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }

    uint8_t Decimals() const { return GetPVByte(PropDecimals); }
    double DefaultValue() const { return GetPVReal(PropDefaultValue); }
    void SetDefaultValue(double value) { SetPVReal(PropDefaultValue, value); }
    QString PropertyUnitGUID() const { return GetPVString(PropPropertyUnitGUID); }
    TInputPropertyVariationType DefaultInputType() const;
    bool WithoutDefaultValue() const { return GetPVBoolean(PropWithoutDefaultValue); }
};
