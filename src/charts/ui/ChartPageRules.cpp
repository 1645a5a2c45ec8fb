/*
 * Converts between what the chart pages show and what the model stores, without keeping any state.
 * The tenths and memo functions go through TWFRM_WellSamplePage, so both directions use the same
 * scale and the same text rules. The field functions are a pair: a value stored empty by one is
 * turned back into the default field by the other.
 */
#include "charts/ui/ChartPageRules.h"

#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "logs/ui/TWFRM_WellSamplePage.h"

#include <cmath>

namespace ChartPageRulesDetail {

// The pages' spin rows of tenths: the scale of the well and sample pages converts them.
constexpr TPageControl TenthsRow{.Kind = pck_Spin, .Decimals = 1, .Scale = 10};

bool HasOwnTree(TCTO_DiagrammTyp type)
{
    return type == wdtTimeLine || type == wdtSingleCharts || type == wdtStiff;
}

} // namespace ChartPageRulesDetail

double ChartPage_TenthsShown(int64_t tenths)
{
    return TWFRM_WellSamplePage::ShownValue(ChartPageRulesDetail::TenthsRow, tenths);
}

std::optional<int64_t> ChartPage_TenthsStored(const QString& typed)
{
    double shown = 0;
    // The checks run in this order so that StoredValue sees only a finite number with at most one
    // decimal: "2,5" gives 25, while "2,55" gives no value.
    if (!Ext_TryStrToFloat(typed, shown) || !std::isfinite(shown) ||
        !TWFRM_WellSamplePage::StoredDecimalsRefusal(ChartPageRulesDetail::TenthsRow, shown).isEmpty())
        return std::nullopt;
    return TWFRM_WellSamplePage::StoredValue(ChartPageRulesDetail::TenthsRow, shown);
}

QString ChartPage_MemoShown(const QString& stored)
{
    return TWFRM_WellSamplePage::ShownMemoText(stored);
}

QString ChartPage_MemoStored(const QString& shown)
{
    return TWFRM_WellSamplePage::StoredMemoText(shown);
}

QString ChartPage_BracketContent(const QString& text)
{
    return Ext_LastBracketContent(text, u'[', u']').trimmed();
}

QString ChartPage_StoredField(const QString& chosen, const QString& defaultField)
{
    // Without a default field nothing is shortened, and the chosen text is stored as it is.
    if (!defaultField.isEmpty() && chosen.compare(defaultField, Qt::CaseInsensitive) == 0)
        return QString();
    return chosen;
}

QString ChartPage_ShownField(const QString& stored, const QString& defaultField)
{
    return stored.isEmpty() ? defaultField : stored;
}

uint8_t ChartPage_DataSourceKindShown(uint8_t stored)
{
    // A stored 2, for example, shows as 9.
    return stored == 0 || stored == 1 || stored == 8 ? stored : uint8_t(9);
}

bool ChartPage_TypeChangeRebuildsTree(TCTO_DiagrammTyp oldType, TCTO_DiagrammTyp newType)
{
    return ChartPageRulesDetail::HasOwnTree(oldType) || ChartPageRulesDetail::HasOwnTree(newType);
}
