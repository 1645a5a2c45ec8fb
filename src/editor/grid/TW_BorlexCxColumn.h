#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// The sort order of a grid column as a saved view keeps it.
enum TBorlexCxSortOrder : uint8_t
{
    gcx_soNone,
    gcx_soAscending,
    gcx_soDescending,
};

// The footer summary of a grid column as a saved view keeps it.
enum TBorlexCxSummaryKind : uint8_t
{
    gcx_skNone,
    gcx_skSum,
    gcx_skMin,
    gcx_skMax,
    gcx_skCount,
    gcx_skAverage,
};

// One column of a saved grid view: which field, where, how wide, grouped, sorted and summed.
class TWClass_BorlexCxColumn : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexCxColumn)

    enum : uint8_t
    {
        PropFieldName = 1,
        PropColIndex = 2,
        PropVisible = 3,
        PropWidth = 4,
        PropGroupIndex = 5,
        PropSortOrder = 6,
        PropSortIndex = 7,
        PropFooterSummaryKind = 8,
    };

    void InitProperties() override;
    // The columns are kept in the order of their positions.
    TWVariant GetSortValue() const override { return TWVariant::FromInt32(ColIndex()); }

    QString FieldName() const { return GetPVString(PropFieldName); }
    void SetFieldName(const QString& name) { SetPVString(PropFieldName, name); }
    int32_t ColIndex() const { return GetPVInt32(PropColIndex); }
    void SetColIndex(int32_t value) { SetPVInt32(PropColIndex, value); }
    bool Visible() const { return GetPVBoolean(PropVisible); }
    void SetVisible(bool value) { SetPVBoolean(PropVisible, value); }
    // -1: not set.
    int32_t Width() const { return GetPVInt32(PropWidth); }
    void SetWidth(int32_t value) { SetPVInt32(PropWidth, value); }
    int32_t GroupIndex() const { return GetPVInt32(PropGroupIndex); }
    void SetGroupIndex(int32_t value) { SetPVInt32(PropGroupIndex, value); }
    // A stored order outside the enumeration reads as none.
    TBorlexCxSortOrder SortOrder() const;
    void SetSortOrder(TBorlexCxSortOrder value) { SetPVByte(PropSortOrder, value); }
    int32_t SortIndex() const { return GetPVInt32(PropSortIndex); }
    void SetSortIndex(int32_t value) { SetPVInt32(PropSortIndex, value); }
    // A stored kind outside the enumeration reads as none.
    TBorlexCxSummaryKind FooterSummaryKind() const;
    void SetFooterSummaryKind(TBorlexCxSummaryKind value) { SetPVByte(PropFooterSummaryKind, value); }
};
