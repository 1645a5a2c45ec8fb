#include "editor/grid/TW_BorlexCxColumn.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_BorlexCxColumn, TW_Borlex)

void TWClass_BorlexCxColumn::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropFieldName);
    InitProperty<TW_PropertyInt32>(PropColIndex);
    if (InitProperty<TW_PropertyByte>(PropVisible))
        SetVisible(true);
    if (InitProperty<TW_PropertyInt32>(PropWidth))
        SetWidth(-1);
    if (InitProperty<TW_PropertyInt32>(PropGroupIndex))
        SetGroupIndex(-1);
    InitProperty<TW_PropertyByte>(PropSortOrder);
    if (InitProperty<TW_PropertyInt32>(PropSortIndex))
        SetSortIndex(-1);
    InitProperty<TW_PropertyByte>(PropFooterSummaryKind);
}

TBorlexCxSortOrder TWClass_BorlexCxColumn::SortOrder() const
{
    const uint8_t value = GetPVByte(PropSortOrder);
    return value <= gcx_soDescending ? static_cast<TBorlexCxSortOrder>(value) : gcx_soNone;
}

TBorlexCxSummaryKind TWClass_BorlexCxColumn::FooterSummaryKind() const
{
    const uint8_t value = GetPVByte(PropFooterSummaryKind);
    return value <= gcx_skAverage ? static_cast<TBorlexCxSummaryKind>(value) : gcx_skNone;
}
