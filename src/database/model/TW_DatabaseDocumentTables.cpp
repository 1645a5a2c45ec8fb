// The tables of the document archive of a registered database.

#include "database/model/TW_Database.h"

#include "database/schema/TPJO_Database.h"

using namespace Qt::StringLiterals;

// The HasADCTabs flag is shared with every other user of the same TPJO_Database, so once it is set
// a later call returns before any table is looked at.
void TWClass_Database::DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction action)
{
    TPJO_Database& database = *WDODatabase();
    if (database.HasADCTabs)
        return;
    if (action == tddl_CheckOrCreate &&
        !database.TableInDBExists(database.WDO_GetPrefixTabName(u"LOC_LOCREG"_s)))
        database.TABLES_CheckSystemTables(true);
    const QString root = u"ADC_"_s;
    database.TABLES_CheckSystemTable(root, u"ADCDATA"_s, QString(),
                                     TCheckTableOption::ctopt_AppendExtendedFields, action);
    for (const QString& descriptor : {u"ADCLINK"_s, u"ADCSTRUC"_s, u"ADCALIAS"_s})
        database.TABLES_CheckSystemTable(root, descriptor, QString(), {}, action);
    // Reached only when none of the table calls threw, so a failure halfway leaves the flag unset
    // and the next call goes through all four again.
    database.HasADCTabs = true;
}

void TWClass_Database::DOCUMENTS_CheckTablesOnOpen(bool emptyDatabase)
{
    if (emptyDatabase)
        return;
    try {
        DOCUMENTS_CheckOrCreateDatabaseTables(tddl_Check);
    } catch (const std::exception&) {
        // With the flag down, a later call with tddl_CheckOrCreate still does its full work.
        WDODatabase()->HasADCTabs = false;
    }
}
