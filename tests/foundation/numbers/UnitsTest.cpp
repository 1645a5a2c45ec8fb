/*
 * Converts numbers between metric and imperial units named in a text spec and checks the rounding,
 * then checks the unit table and the choice of conversion direction. Each row of the first test
 * goes to Ext_ConvertDynamicUnit, which changes the number in place and returns whether it
 * converted. That test is parameterized over number settings through DynamicUnitTest, and its
 * expected values do not depend on the setting.
 */
#include "NumberSettingsScope.h"

#include "foundation/text/Ext_Units.h"

using namespace Qt::StringLiterals;

class DynamicUnitTest : public NumberSettingsTest
{
};

TEST_P(DynamicUnitTest, ConvertsAndRoundsToTheTargetDecimals)
{
    struct Case
    {
        double Value;
        // Metric unit first, then an underscore and the imperial one. One name can be enough: "m"
        // gives the same 3.28 as "m_ft". "@0.1" after a unit sets its decimals, so one metre
        // becomes 3.3.
        const char16_t* Spec;
        int MetricDecimals;
        // The target side's count applies: 100 cm are 39.37 in, expected as 39.4 with one imperial
        // decimal. The row with -3 rounds as with zero decimals, to 3 and not to 0.
        int ImperialDecimals;
        TUnitConversionType Conversion;
        // The return value. Zero and uvc_NoConversion give false, whereas 12 with "in_mm" still
        // gives true although the number stays the same.
        bool Converted;
        double Expected;
    };
    const Case cases[] = {
        {1.0, u"m_ft", 2, 2, ucv_Metric2Imperial, true, 3.28},
        {1.0, u"m", 2, 2, ucv_Metric2Imperial, true, 3.28},
        {3.28, u"m_ft", 2, 2, ucv_Imperial2Metric, true, 1.0},
        {0.0, u"m_ft", 2, 2, ucv_Metric2Imperial, false, 0.0},
        {1.0, u"m_ft", 2, 2, uvc_NoConversion, false, 1.0},
        {1.0, u"m_in", 2, 2, ucv_Metric2Imperial, true, 39.37},
        {100.0, u"cm_in", 2, 1, ucv_Metric2Imperial, true, 39.4},
        {12.0, u"in_mm", 0, 2, ucv_Imperial2Metric, true,
         12.0}, // an imperial unit on the metric side: no pair
        {12.0, u"mm_in", 1, 2, ucv_Imperial2Metric, true, 304.8},
        {1.0, u"kPa_ksf", 2, 4, ucv_Metric2Imperial, true, 0.0209},
        {1.0, u"ksf", 2, 4, ucv_Metric2Imperial, true, 1.0},
        {1.0, u"MPa_ksf", 2, 2, ucv_Metric2Imperial, true, 20.89},
        {1.0, u"MPa_ksf", 2, 2, ucv_Imperial2Metric, true, 0.05},
        {1.0, u"Nmm/deg_in*lb/deg", 2, 5, ucv_Metric2Imperial, true, 0.00885},
        {1.0, u"m3_in3", 2, 0, ucv_Metric2Imperial, true, 61024.0},
        {1.0, u"kN/m3_pcf", 2, 2, ucv_Metric2Imperial, true, 6.37},
        {1.0, u"ml_in3", 2, 4, ucv_Metric2Imperial, true, 0.061},
        {1.0, u"ft3", 0, 0, ucv_Imperial2Metric, true, 1.0},
        {1.0, u"cm3_ft3", 0, 2, ucv_Imperial2Metric, true, 28317.0},
        {1.0, u"g/cm_g/in", 2, 2, ucv_Metric2Imperial, true, 2.54},
        {1.0, u"Mg/m3_lb/ft3", 3, 2, ucv_Imperial2Metric, true, 0.016},
        // Format decimals replace the arguments; trailing "." and unknown names.
        {1.0, u"m@0.3_ft@0.1", 2, 2, ucv_Metric2Imperial, true, 3.3},
        {1.0, u"m_ft@", 2, 2, ucv_Metric2Imperial, true, 3.0},
        {1.0, u"cm._in.", 2, 2, ucv_Metric2Imperial, true, 0.39},
        {1.0, u"xyz_abc", 2, 2, ucv_Metric2Imperial, true, 3.28},
        {1.0, u"MG/M3_lb/ft3", 2, 2, ucv_Metric2Imperial, true, 1.0},
        // 0.762 m are 2.5 ft: a half, rounded to the even neighbour.
        {0.762, u"m_ft", 2, 0, ucv_Metric2Imperial, true, 2.0},
        {1.0, u"m_ft", 2, -3, ucv_Metric2Imperial, true, 3.0},
    };
    for (const Case& c : cases) {
        double value = c.Value;
        EXPECT_EQ(
            Ext_ConvertDynamicUnit(value, Q(c.Spec), c.MetricDecimals, c.ImperialDecimals, c.Conversion),
            c.Converted)
            << Q(c.Spec).toStdString();
        // The rounding is part of the result: 3.28084 would fail here against 3.28.
        EXPECT_DOUBLE_EQ(value, c.Expected) << Q(c.Spec).toStdString() << " " << c.Value;
    }
}

BORLEX_INSTANTIATE_NUMBER_SETTINGS(DynamicUnitTest);

TEST(DynamicUnitDefsTest, OneEntryPerUnitInOrder)
{
    // The table is indexed by the enum value, so an entry out of place would hand out another
    // unit's definition.
    for (size_t i = 0; i < DynamicUnitDefs.size(); ++i)
        EXPECT_EQ(DynamicUnitDefs[i].Unit, static_cast<TDynamicUnit>(i));
    EXPECT_EQ(QString::fromUtf16(DynamicUnitDefs[tdu_inpddeg].UnitName), u"in*lb/deg"_s);
    EXPECT_EQ(QString::fromUtf16(DynamicUnitDefs[tdu_mpa].UnitName), u"MPa"_s);
}

TEST(UnitConversionTypeTest, FromStoredToWanted)
{
    struct Case
    {
        bool StoredImperial;
        bool ObjectImperial;
        TUnitType Wanted;
        TUnitConversionType Expected;
    };
    // tuc_metric and tuc_imperial compare the stored system with the wanted one, so imperial data
    // becomes metric even for an imperial object. tuc_locreg takes its target from ObjectImperial
    // instead, and tuc_original keeps the value as stored.
    const Case cases[] = {
        {true, true, tuc_metric, ucv_Imperial2Metric},     {false, true, tuc_metric, uvc_NoConversion},
        {false, false, tuc_imperial, ucv_Metric2Imperial}, {true, false, tuc_imperial, uvc_NoConversion},
        {true, false, tuc_locreg, ucv_Imperial2Metric},    {false, true, tuc_locreg, ucv_Metric2Imperial},
        {true, true, tuc_locreg, uvc_NoConversion},        {true, false, tuc_original, uvc_NoConversion},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ext_GetUnitConversionType(c.StoredImperial, c.ObjectImperial, c.Wanted), c.Expected)
            << c.StoredImperial << c.ObjectImperial << int(c.Wanted);
}
