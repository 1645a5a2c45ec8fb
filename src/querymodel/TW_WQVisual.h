#pragma once

#include "foundation/model/TW_Borlex.h"
#include "querymodel/TW_WQTypes.h"

// One view field: a field whose value, followed by the appended text, forms part of the display
// name of each result object; it may also sort the result.
class TWClass_WQVisual : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQVisual)

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override;
    int32_t ClassChangeMsg() const override { return 306; }
    bool CollectionCompareItemID(TWVariant& id) const override;

    QString FieldName() const { return GetPVString(1); }
    void SetFieldName(const QString& value) { SetPVString(1, value); }
    QString ExtendText() const { return GetPVString(2); }
    void SetExtendText(const QString& value) { SetPVString(2, value); }
    TWQ_VisualSort SortType() const { return static_cast<TWQ_VisualSort>(GetPVByte(3)); }
    void SetSortType(TWQ_VisualSort value) { SetPVByte(3, WQOrdinal(value)); }
};
