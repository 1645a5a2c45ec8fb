#pragma once

#include "dictionaries/TW_DictionaryNeighbourHooks.h"

// Database dictionaries read their codes from a table of the registered database they belong to:
// the select runs on the database's open connection, in its SQL dialect.
class TDictionaryDatabaseReader : public IBorlexDictionaryDatabase
{
public:
    QString DatabaseName(const TW_Borlex* database) const override;
    TSQLDialect Dialect(const TW_Borlex* database) const override;
    std::vector<QStringList> ReadRows(TW_Borlex* database, const QString& statement, int columns) override;

    // The program's reader, installed once at its start.
    static void Install();
};
