/*
 * Holds a table name as its single stored property, which also serves as the item's user-visible
 * name.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

// One table a single query reads.
class TWClass_WQTable : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQTable)

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    // Renaming the item through the general interface therefore changes which table the query
    // reads.
    void SetUserClassName(const QString& name) override { SetTableName(name); }
    int32_t ClassImageIndex() const override { return 109; }
    int32_t ClassChangeMsg() const override { return 306; }
    bool CollectionCompareItemID(TWVariant& id) const override;

    QString TableName() const { return GetPVString(1); }
    void SetTableName(const QString& name) { SetPVString(1, name); }
};
