#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

class TWClass_WQTable;

// The tables a single query reads, in order.
class TWClass_WQTables : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQTables)

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 146; }
    int32_t ClassChangeMsg() const override { return 306; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_WQTable* Item(qsizetype index) const;
    void GetTableNames(QStringList& list) const;
    QStringList TableNames() const;
    TWClass_WQTable* AddTable(const QString& name);
    void AddTables(const QStringList& names);
    // Ignoring case.
    bool HasTable(const QString& name) const;
    // "T1.*,T2.*"; empty without tables.
    QString TablesSelectAll() const;
    // The data table of the data type among the tables: prefix + "_MES_" + type + a table kind.
    QString GetFullMESTableName(const QString& prefix, const QString& dataTypeDescriptor) const;
    // The text with every table name prefixed by the owner (see the source for the rules).
    QString AddDBOwnerNames(const QString& owner, const QString& sql) const;
};
