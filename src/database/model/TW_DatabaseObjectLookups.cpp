// Look-ups of stored objects that answer questions of the editing rules without loading the objects.
#include "database/model/TW_Database.h"

#include "database/schema/TPJO_Database.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

namespace TWDatabaseObjectLookupsDetail {

// A table whose one record is the parameter set of a query: text parameters, then doubles.
std::unique_ptr<TWClass_Table> Parameters(const QStringList& texts, const QList<double>& numbers = {})
{
    // The position in the two lists is the contract with the SQL text: value n becomes field "Pn"
    // and is bound as ":Pn".
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    TWClass_Record* record = table->AppendRecord();
    // One index runs through both loops, so the doubles continue the numbering of the texts:
    // {invid} with {x, y} gives P0 as text and P1 and P2 as doubles.
    qsizetype index = 0;
    for (const QString& text : texts) {
        // The record is appended while the table has no fields yet, so each field has to be
        // defined before its value is set at the same index.
        fields->AddTextFieldDef(u"P"_s + QString::number(index), 254, QString());
        record->SetValue(index++, text);
    }
    for (const double number : numbers) {
        fields->AddDoubleFieldDef(u"P"_s + QString::number(index), QString());
        record->SetValueReal(index++, number);
    }
    return table;
}

// The rows of the master table joined with the location registry whose INVID is another one, as
// "FROM ... WHERE" text; the INVID is parameter 0.
QString JoinedOthers(const TPJO_Database& database, const QString& genTabName)
{
    // A table name cannot be a bound parameter, so genTabName becomes part of the SQL text itself;
    // it must be the bare name without "LOC_".
    const QString master = database.WDO_SQLTableName(database.WDO_GetPrefixTabName(u"LOC_"_s + genTabName));
    const QString registry = database.WDO_SQLTableName(database.WDO_GetPrefixTabName(u"LOC_LOCREG"_s));
    // The join needs both LOCID and PRJ_ID, or objects of different projects with the same number
    // would be paired. The text starts with a blank and ends inside the WHERE clause, so callers
    // put it straight after the select list and append " AND (...)". Registry rows with a NULL
    // INVID never satisfy the inequality and are left out.
    return u" FROM "_s + master + u" G INNER JOIN "_s + registry +
           u" R ON (G.LOCID = R.LOCID) AND (G.PRJ_ID = R.PRJ_ID) WHERE (R.INVID <> :P0)"_s;
}

bool AnyRow(TPJO_Database& database, const QString& sql, TWClass_Table& parameters)
{
    // The same table carries the parameters in and the result out, so a parameter set serves one
    // query only.
    database.ReadTableContent(sql, parameters, {});
    const TWClass_Record* row = parameters.FindRecord(0);
    // COUNT(*) delivers a row even when nothing matches, so the number decides and not the
    // presence of the row: 0 gives false, 2 gives true.
    return row && row->GetValueInt(0) > 0;
}

} // namespace TWDatabaseObjectLookupsDetail

bool TWClass_Database::OBJECT_HasDuplicateCoordinates(const QString& invid, double x, double y, QString& longName)
{
    using namespace TWDatabaseObjectLookupsDetail;
    // Cleared ahead of every return, so a false result never leaves the caller's old name in
    // place.
    longName.clear();
    TPJO_Database* database = WDODatabase();
    if (!database)
        return false;
    auto parameters = Parameters({invid}, {x, y});
    const QString sql = u"SELECT LONGNAME FROM "_s +
                        database->WDO_SQLTableName(database->WDO_GetPrefixTabName(u"LOC_LOCREG"_s)) +
                        u" WHERE (INVID <> :P0) AND (XCOORD = :P1) AND (YCOORD = :P2)"_s;
    // The coordinates are compared for exact equality without a tolerance: 100.0 and 100.001 are
    // no duplicates.
    database->ReadTableContent(sql, *parameters, {});
    const TWClass_Record* row = parameters->FindRecord(0);
    if (!row)
        return false;
    // The query has no ORDER BY, so with several matches it is not fixed whose name is returned.
    longName = row->GetValue(0);
    return true;
}

bool TWClass_Database::OBJECT_HasARNUM(const QString& genTabName, const QString& invid, const QString& tk25,
                                       const QString& arfach, const QString& arnum)
{
    using namespace TWDatabaseObjectLookupsDetail;
    TPJO_Database* database = WDODatabase();
    if (!database)
        return false;
    auto parameters = Parameters({invid, tk25, arfach, arnum});
    return AnyRow(*database,
                  u"SELECT COUNT(*)"_s + JoinedOthers(*database, genTabName) +
                      u" AND (G.TK25 = :P1) AND (G.ARFACH = :P2) AND (G.ARNUM = :P3)"_s,
                  *parameters);
}

bool TWClass_Database::OBJECT_HasENWNR(const QString& genTabName, const QString& invid, const QString& enwnr,
                                       const QString& lfdEnwnr)
{
    using namespace TWDatabaseObjectLookupsDetail;
    TPJO_Database* database = WDODatabase();
    if (!database)
        return false;
    // Both numbers must match in one row: "12" with "1" does not collide with a stored "12" with
    // "2".
    auto parameters = Parameters({invid, enwnr, lfdEnwnr});
    return AnyRow(*database,
                  u"SELECT COUNT(*)"_s + JoinedOthers(*database, genTabName) +
                      u" AND (G.EINWANDNR = :P1) AND (G.LFDNR = :P2)"_s,
                  *parameters);
}
