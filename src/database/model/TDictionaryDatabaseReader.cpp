/*
 * Answers the dictionaries' questions about a database by finding the physical connection behind
 * the generic object they pass in. The name needs only a registered database, while the dialect
 * and the rows need an open connection. Without one, both fall back to the base class's answers.
 */
#include "database/model/TDictionaryDatabaseReader.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"

namespace TDictionaryDatabaseReaderDetail {

// Null for a null pointer, an object of another class, a database without a physical link and one
// that is closed, so callers test a single result.
TPJO_Database* OpenConnection(const TW_Borlex* database)
{
    const auto* registered = dynamic_cast<const TWClass_Database*>(database);
    TPJO_Database* physical = registered ? registered->WDODatabase() : nullptr;
    return physical && physical->IsOpen() ? physical : nullptr;
}

} // namespace TDictionaryDatabaseReaderDetail

QString TDictionaryDatabaseReader::DatabaseName(const TW_Borlex* database) const
{
    const auto* registered = dynamic_cast<const TWClass_Database*>(database);
    return registered ? registered->DatabaseName() : QString();
}

TSQLDialect TDictionaryDatabaseReader::Dialect(const TW_Borlex* database) const
{
    const TPJO_Database* physical = TDictionaryDatabaseReaderDetail::OpenConnection(database);
    return physical ? physical->WDO_Dialect() : IBorlexDictionaryDatabase::Dialect(database);
}

std::vector<QStringList> TDictionaryDatabaseReader::ReadRows(TW_Borlex* database, const QString& statement,
                                                             int columns)
{
    TPJO_Database* physical = TDictionaryDatabaseReaderDetail::OpenConnection(database);
    // A database that is not open cannot be read: the quiet answer says so.
    if (!physical)
        return IBorlexDictionaryDatabase::ReadRows(database, statement, columns);
    std::vector<QStringList> rows;
    for (QStringList& row : physical->WDO_ReadBoundRows(statement, {})) {
        // Short rows are filled with null strings, so that callers can index every requested
        // column; longer rows are not cut.
        while (row.size() < columns)
            row.append(QString());
        rows.push_back(std::move(row));
    }
    return rows;
}

void TDictionaryDatabaseReader::Install()
{
    // The static object outlives this call, which the hook needs because it is given only the
    // address.
    static TDictionaryDatabaseReader reader;
    IBorlexDictionaryDatabase::Install(&reader);
}
