#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

class TBorlexStringList;
class TWClass_WQOrder;

// The sorting fields of a single query.
class TWClass_WQOrders : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQOrders)

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 184; }
    int32_t ClassChangeMsg() const override { return 306; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_WQOrder* Item(qsizetype index) const;
    TWClass_WQOrder* AddOrder();
    TWClass_WQOrder* AddOrder(const QString& fieldName);

    // The fields used for the object tree (forWOM) or the database, each followed by " DESC"
    // when descending, joined by ", "; with a field list only the fields it holds.
    QString GetOrderBy(bool forWOM) const;
    QString GetOrderBy(bool forWOM, const QStringList& fieldList) const;
    void AddToSelectList(bool forWOM, TBorlexStringList& list) const;
    bool HasTable(bool forWOM, const QString& tableName) const;
};
