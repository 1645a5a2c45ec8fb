#pragma once

#include "foundation/model/TW_Borlex.h"
#include "querymodel/TW_WQTypes.h"

// One sorting field of a single query, used for the object tree, the database SQL or both.
class TWClass_WQOrder : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQOrder)

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return SortType() == wqvo_DescSort ? 255 : 254; }
    int32_t ClassChangeMsg() const override { return 306; }
    bool CollectionCompareItemID(TWVariant& id) const override;

    QString FieldName() const { return GetPVString(1); }
    void SetFieldName(const QString& value) { SetPVString(1, value); }
    TWQ_OrderSort SortType() const { return static_cast<TWQ_OrderSort>(GetPVByte(2)); }
    void SetSortType(TWQ_OrderSort value) { SetPVByte(2, WQOrdinal(value)); }
    bool UseWOM() const { return GetPVBoolean(3); }
    void SetUseWOM(bool value) { SetPVBoolean(3, value); }
    bool UseDB() const { return GetPVBoolean(4); }
    void SetUseDB(bool value) { SetPVBoolean(4, value); }
    // Used for the object tree (forWOM) or for the database.
    bool UsedFor(bool forWOM) const { return forWOM ? UseWOM() : UseDB(); }
};
