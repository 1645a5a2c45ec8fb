#pragma once

#include <QString>

#include <array>
#include <cstdint>

// Units of the object types whose values switch between metric and imperial display.
enum TDynamicUnit : uint8_t
{
    tdu_meter,
    tdu_feet,
    tdu_cmeter,
    tdu_inches,
    tdu_mmeter,
    tdu_kpa,
    tdu_ksf,
    tdu_nmmdeg,
    tdu_inpddeg,
    tdu_m3,
    tdu_in3,
    tdu_knm3,
    tdu_pcf,
    tdu_ml,
    tdu_ft3,
    tdu_gcm,
    tdu_gin,
    tdu_cm3,
    tdu_mgm3,
    tdu_lbft3,
    tdu_mpa,
};

struct TDynamicUnitDef
{
    TDynamicUnit Unit;
    const char16_t* UnitName;
};

// One entry per unit, in the order of TDynamicUnit.
extern const std::array<TDynamicUnitDef, 21> DynamicUnitDefs;

enum TUnitConversionType : uint8_t
{
    uvc_NoConversion,
    ucv_Metric2Imperial,
    ucv_Imperial2Metric,
};

// The unit system wanted for display.
enum TUnitType : uint8_t
{
    tuc_original,
    tuc_metric,
    tuc_imperial,
    tuc_locreg, // the unit system registered for the object
};

// The conversion from the stored values' unit system to the wanted one.
TUnitConversionType Ext_GetUnitConversionType(bool storedImperial, bool objectImperial, TUnitType wanted);

// Converts a value between the two units of a spec "metric[@format]_imperial[@format]" (for
// example "m@0.2_ft@0.1") and rounds it to the target side's decimals; a format's decimals
// replace the corresponding argument. An unknown metric unit counts as "m", an unknown or
// missing imperial unit as "ft"; a pair without a known factor keeps the value. False, with the
// value unchanged, for no conversion or the value 0.
bool Ext_ConvertDynamicUnit(double& value, const QString& unitSpec, int metricDecimals, int imperialDecimals,
                            TUnitConversionType conversion);
