/*
 * Holds the small decisions behind the regression and time-line series pages as functions without
 * state. Some build the texts beside the test formulas, others translate between stored values and
 * list positions. CalculatedLineTypes and CalculatedLineItem belong together: the second searches
 * the list the first returns and relies on its order.
 */
#include "charts/ui/ChartSeriesPageRules.h"

#include "foundation/text/Ext_Format.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace ChartSeriesPageRules {

QString TailLevelText(double level, bool twoSided)
{
    // A level of 0.05 gives "a = 0.050", or "a = 0.025" when two-sided.
    return u"a = "_s + Ext_FloatToStrFixedDot(twoSided ? level / 2 : level, 3);
}

QString LevelFormulaText(const QString& format, const QString& fieldText, double level)
{
    // Rounding to the nearest whole number keeps a product such as 4.9999 from showing as 4
    // percent.
    const QString percent = Ext_FloatToStrFixedDot(double(std::lround(level * 100)), 0) + u'%';
    return Ext_Format(format, {TWVariant::FromString(fieldText), TWVariant::FromString(percent)});
}

QString DataTypeCodeOfItem(const QString& item)
{
    if (item.contains(u'[') && item.contains(u']'))
        return Ext_LastBracketContent(item, u'[', u']');
    return item.trimmed();
}

QList<uint16_t> TimeUnitTextNumbers()
{
    return {3401, 3389, 3390, 3391, 3392};
}

int TimeUnitItem(int storedUnit)
{
    return storedUnit >= 0 && storedUnit <= 4 ? storedUnit : 3;
}

uint8_t TimeUnitOfItem(int itemIndex)
{
    return itemIndex >= 0 && itemIndex <= 4 ? uint8_t(itemIndex) : uint8_t(3);
}

QList<std::pair<TtlsLine, uint16_t>> CalculatedLineTypes(bool withinTimeLineSeries)
{
    // The mean must stay second in both variants, because CalculatedLineItem falls back to index
    // 1. The weighted average moves the maximum from index 2 to 3.
    QList<std::pair<TtlsLine, uint16_t>> list{{tlsl_min, 6152}, {tlsl_mean, 6149}};
    if (withinTimeLineSeries)
        list.append({tlsl_weightedAvarage, 4849});
    list.append({{tlsl_max, 6148}, {tlsl_median, 6150}});
    if (withinTimeLineSeries)
        list.append({tlsl_macro, 3437});
    list.append({{tlsl_TrendLinear, 1425},
                 {tlsl_TrendExponentiell, 1428},
                 {tlsl_TrendLogarithmisch, 1430},
                 {tlsl_TrendPolynomisch2, 1431},
                 {tlsl_TrendPolynomisch3, 1432}});
    return list;
}

int CalculatedLineItem(const QList<std::pair<TtlsLine, uint16_t>>& offered, TtlsLine stored)
{
    for (qsizetype i = 0; i < offered.size(); ++i)
        if (offered[i].first == stored)
            return int(i);
    return 1;
}

std::optional<bool> StackScaleSwitch(TWDTimeLineStackGraphicType stored, TWDTimeLineStackGraphicType chosen)
{
    const auto percent = [](TWDTimeLineStackGraphicType type) {
        return type == wdtsPercent || type == wdtsPercentTrend;
    };
    // Changing between the stacked types, or between the percent types, leaves the scale alone.
    const bool storedStacked = stored == wdtsStack || stored == wdtsStackTrend;
    if (percent(chosen) && storedStacked)
        return false;
    if ((chosen == wdtsStack || chosen == wdtsStackTrend || chosen == wdtsBar) && percent(stored))
        return true;
    return std::nullopt;
}

int32_t StoredPixelWidth(int pixels)
{
    return pixels - 1;
}

} // namespace ChartSeriesPageRules
