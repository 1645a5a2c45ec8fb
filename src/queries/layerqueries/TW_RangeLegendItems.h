#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_RangeLegendItem;

// A value-range legend: its entries in search order.
class TWClass_RangeLegendItems : public TW_Borlex
{
    BORLEX_CLASS(TWClass_RangeLegendItems)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Legend".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 186; }
    int32_t GetHelpClassID(int /*referenceType*/) const override { return 6716; }

    TWClass_RangeLegendItem* Item(qsizetype index) const;
    // The first entry whose range holds the value; none.
    TWClass_RangeLegendItem* FindLegendItem(double value) const;
    // The fill of that entry; none.
    TW_Borlex* FindLegendSign(double value) const;
};
