/*
 * Loads the alias rows into a table and carries each edit of that table to the database by the key
 * ALIAS_ID. The constructor fills FTable, which the other methods then work on. RowInserted marks
 * a row as not yet stored, and PostRow and DeleteRows consult that mark to decide which command a
 * row needs, if any. Both end by having the database read its alias names again.
 */
#include "archive/commands/TAliasNamesController.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/resources/LocalizedString.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TAliasNamesControllerDetail {

constexpr uint16_t TextName = 2051;
constexpr uint16_t TextFolderToReplace = 2921;

} // namespace TAliasNamesControllerDetail

using namespace TAliasNamesControllerDetail;

TAliasNamesController::TAliasNamesController(TWClass_Database& database) : FDatabase(database)
{
    TPJO_Database& physical = *database.WDODatabase();
    // The check comes before the table is built and read, so that both find the alias table in
    // place.
    database.DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
    FTableName = physical.WDO_GetPrefixTabName(u"ADC_ADCALIAS"_s);
    FTable = physical.CreateTableFromDatabaseStr(u"ADCALIAS"_s);
    TWClass_FieldDefs& fields = *FTable->TableStructure()->FieldDefs();
    if (TWClass_FieldDef* name = fields.FieldDef(1))
        name->SetField_Long(LocalizedString(TextName));
    if (TWClass_FieldDef* folder = fields.FieldDef(2))
        folder->SetField_Long(LocalizedString(TextFolderToReplace));
    database.DOCUMENTS_ReadAliasNames(*FTable);
}

// Defaulted here because the header only forward-declares TWClass_Table, and unique_ptr needs the
// complete type to delete it.
TAliasNamesController::~TAliasNamesController() = default;

void TAliasNamesController::RowInserted(const TWClass_Record& record)
{
    // Rows are recognised by address, so a record must stay where it is until it is posted or
    // deleted.
    FNewRows.insert(&record);
}

int32_t TAliasNamesController::NextFreeID() const
{
    // Unposted rows are skipped because they have no stored key yet. Gaps are not filled: stored
    // keys 1, 2 and 5 give 6, and an empty table gives 1.
    int32_t highest = 0;
    for (int32_t i = 0; i < FTable->RecordCount(); ++i)
        if (const TWClass_Record* row = FTable->GetRecord(i); row && !FNewRows.contains(row))
            highest = std::max(highest, row->GetValueInt(0));
    return highest + 1;
}

void TAliasNamesController::PostRow(TWClass_Record& record)
{
    TPJO_Database& physical = *FDatabase.WDODatabase();
    const TWClass_FieldDefs& fields = *FTable->TableStructure()->FieldDefs();
    if (FNewRows.contains(&record)) {
        record.SetValueInt(0, NextFreeID());
        physical.IDCMD_RecordActionExecute(tecmd_insert, &record, FTableName, u"ALIAS_ID"_s, fields, -1, false);
        // The mark goes only after the insert, so if that throws, the row still counts as new.
        FNewRows.erase(&record);
    } else {
        physical.IDCMD_RecordActionExecute(tecmd_update, &record, FTableName, u"ALIAS_ID"_s, fields, -1, false);
    }
    FDatabase.DOCUMENTS_GetAliasNames();
}

void TAliasNamesController::DeleteRows(const std::vector<TWClass_Record*>& records)
{
    TPJO_Database& physical = *FDatabase.WDODatabase();
    physical.WDO_RunInTransaction([&] {
        for (const TWClass_Record* record : records) {
            // A row still marked as new was never stored, so dropping its mark is enough; erase
            // returns 0 for stored rows, which need the delete command.
            if (FNewRows.erase(record) == 0)
                physical.IDCMD_RecordActionExecute(tecmd_delete, record, FTableName, u"ALIAS_ID"_s,
                                                   *FTable->TableStructure()->FieldDefs(), -1, false);
        }
    });
    FDatabase.DOCUMENTS_GetAliasNames();
}
