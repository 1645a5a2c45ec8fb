#include "foundation/text/Ext_Units.h"

#include "foundation/text/Ext_Numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

const std::array<TDynamicUnitDef, 21> DynamicUnitDefs = {{
    {tdu_meter, u"m"},           {tdu_feet, u"ft"}, {tdu_cmeter, u"cm"},  {tdu_inches, u"in"},
    {tdu_mmeter, u"mm"},         {tdu_kpa, u"kPa"}, {tdu_ksf, u"ksf"},    {tdu_nmmdeg, u"Nmm/deg"},
    {tdu_inpddeg, u"in*lb/deg"}, {tdu_m3, u"m3"},   {tdu_in3, u"in3"},    {tdu_knm3, u"kN/m3"},
    {tdu_pcf, u"pcf"},           {tdu_ml, u"ml"},   {tdu_ft3, u"ft3"},    {tdu_gcm, u"g/cm"},
    {tdu_gin, u"g/in"},          {tdu_cm3, u"cm3"}, {tdu_mgm3, u"Mg/m3"}, {tdu_lbft3, u"lb/ft3"},
    {tdu_mpa, u"MPa"},
}};

namespace ExtUnitsDetail {

struct ConversionStep
{
    bool Multiply;
    double Value;
};

// The metric-to-imperial steps of a unit pair; the reverse runs the inverse steps backwards.
struct UnitPair
{
    TDynamicUnit Metric;
    TDynamicUnit Imperial;
    int StepCount;
    ConversionStep Steps[3];
};

constexpr double FootInMeter = 0.3048;

const UnitPair UnitPairs[] = {
    {tdu_meter, tdu_feet, 1, {{false, FootInMeter}}},
    {tdu_meter, tdu_inches, 2, {{false, FootInMeter}, {true, 12.0}}},
    {tdu_cmeter, tdu_feet, 2, {{false, 100.0}, {false, FootInMeter}}},
    {tdu_cmeter, tdu_inches, 3, {{false, 100.0}, {false, FootInMeter}, {true, 12.0}}},
    {tdu_mmeter, tdu_feet, 2, {{false, 1000.0}, {false, FootInMeter}}},
    {tdu_mmeter, tdu_inches, 3, {{false, 1000.0}, {false, FootInMeter}, {true, 12.0}}},
    {tdu_kpa, tdu_ksf, 1, {{false, 47.88026}}},
    {tdu_nmmdeg, tdu_inpddeg, 1, {{false, 112.9848}}},
    {tdu_m3, tdu_in3, 1, {{false, 1.6387064e-5}}},
    {tdu_knm3, tdu_pcf, 1, {{false, 0.15709}}},
    {tdu_ml, tdu_in3, 1, {{true, 0.0610237441}}},
    {tdu_cm3, tdu_in3, 1, {{true, 0.0610237441}}},
    {tdu_ml, tdu_ft3, 1, {{false, 28316.846592}}},
    {tdu_cm3, tdu_ft3, 1, {{false, 28316.846592}}},
    {tdu_gcm, tdu_gin, 1, {{true, 2.54}}},
    {tdu_mgm3, tdu_lbft3, 1, {{true, 62.42796}}},
    {tdu_mpa, tdu_ksf, 1, {{true, 20.88554}}},
};

bool FindUnit(QStringView name, TDynamicUnit& unit)
{
    for (const TDynamicUnitDef& def : DynamicUnitDefs)
        if (name == QStringView(def.UnitName)) {
            unit = def.Unit;
            return true;
        }
    return false;
}

// "name[@format]": the unit (kept when the name is unknown, also without one trailing ".") and
// the decimals of the format.
void ReadUnitPart(const QString& part, TDynamicUnit& unit, int& decimals)
{
    const qsizetype at = part.indexOf(u'@');
    const QString name = at < 0 ? part : part.left(at);
    if (!FindUnit(name, unit) && name.endsWith(u'.'))
        FindUnit(QStringView(name).chopped(1), unit);
    if (at >= 0) {
        int integerDigits = 0;
        int formatDecimals = 0;
        TFormatNumberOptions options;
        QChar decimalChar;
        double factor = 1.0;
        Ext_ParseNumberFormat(part.mid(at + 1), integerDigits, formatDecimals, options, decimalChar, factor);
        decimals = formatDecimals;
    }
}

} // namespace ExtUnitsDetail

TUnitConversionType Ext_GetUnitConversionType(bool storedImperial, bool objectImperial, TUnitType wanted)
{
    switch (wanted) {
    case tuc_metric:
        return storedImperial ? ucv_Imperial2Metric : uvc_NoConversion;
    case tuc_imperial:
        return storedImperial ? uvc_NoConversion : ucv_Metric2Imperial;
    case tuc_locreg:
        if (storedImperial == objectImperial)
            return uvc_NoConversion;
        return storedImperial ? ucv_Imperial2Metric : ucv_Metric2Imperial;
    default:
        return uvc_NoConversion;
    }
}

bool Ext_ConvertDynamicUnit(double& value, const QString& unitSpec, int metricDecimals, int imperialDecimals,
                            TUnitConversionType conversion)
{
    using namespace ExtUnitsDetail;
    if (conversion == uvc_NoConversion || value == 0.0)
        return false;
    TDynamicUnit metric = tdu_meter;
    TDynamicUnit imperial = tdu_feet;
    const qsizetype split = unitSpec.indexOf(u'_');
    ReadUnitPart(split < 0 ? unitSpec : unitSpec.left(split), metric, metricDecimals);
    if (split >= 0)
        ReadUnitPart(unitSpec.mid(split + 1), imperial, imperialDecimals);

    double v = value;
    for (const UnitPair& pair : UnitPairs) {
        if (pair.Metric != metric || pair.Imperial != imperial)
            continue;
        if (conversion == ucv_Metric2Imperial) {
            for (int i = 0; i < pair.StepCount; ++i)
                v = pair.Steps[i].Multiply ? v * pair.Steps[i].Value : v / pair.Steps[i].Value;
        } else {
            for (int i = pair.StepCount - 1; i >= 0; --i)
                v = pair.Steps[i].Multiply ? v / pair.Steps[i].Value : v * pair.Steps[i].Value;
        }
        break;
    }
    if (!std::isfinite(v))
        return false;
    const int decimals = conversion == ucv_Metric2Imperial ? imperialDecimals : metricDecimals;
    value = Ext_StrToFloatOrZero(Ext_FloatToStrFixedDot(v, decimals));
    return true;
}
