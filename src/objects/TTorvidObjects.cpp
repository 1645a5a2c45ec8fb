/*
 * Finds analysis objects by joining the location registry with the W1GROOPT table, then loads each
 * hit through the database access object. One method fills a caller's collection with whole
 * objects or with copies of their class data; the other only tests whether a GUID is stored. Both
 * build their conditions by adding values to the statement instead of writing them into the SQL
 * text.
 */
#include "objects/TTorvidObjects.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/text/Ext_Conditions.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "sql/TWDO_SQLStatement.h"

using namespace Qt::StringLiterals;

TTorvidObjects::TTorvidObjects(TObjectDatabaseAccess& access) : FAccess(access) {}

void TTorvidObjects::TORVID_ReadObjects(const QString& projectID, const QString& objectType,
                                        bool objectsInResult, const QString& objectGUID, int32_t torvidOption,
                                        std::vector<std::unique_ptr<TW_Borlex>>& collection)
{
    TPJO_Database& database = FAccess.Database();
    const TWClass_ObjectTypeDefinitions* definitions = database.DatabaseOTD();
    // Leaves before the collection is touched, so entries already in it stay.
    if (!definitions || !definitions->FindObjectType(objectType))
        return;
    const QString registry = database.WDO_GetPrefixTabName(u"LOC_LOCREG"_s).trimmed();
    const QString options = database.WDO_GetPrefixTabName(u"LOC_W1GROOPT"_s);
    TWDO_SQLStatement statement;
    // The values are added in the order in which they appear in the finished condition: type, then
    // project or GUID, then option. Keep both orders alike when a condition is added.
    QString condition = u"(LOCTYPE = "_s + statement.Add(TWDO_SQLValue::FromText(objectType)) + u')';
    // A GUID names the analysis wherever it is stored.
    if (objectGUID.isEmpty())
        condition += u" AND ("_s + registry + u".PRJ_ID = "_s +
                     statement.Add(TWDO_SQLValue::FromText(projectID)) + u')';
    else
        condition += u" AND (OBJECTGUID = "_s + statement.Add(TWDO_SQLValue::FromText(objectGUID)) + u')';
    // An option of 0 switches this filter off, so objects stored with option 0 cannot be asked for
    // on their own.
    if (torvidOption != 0)
        condition += u" AND (OBJECTOPT = "_s + statement.Add(TWDO_SQLValue::FromNumber(torvidOption)) + u')';
    statement.Text = u"SELECT "_s + registry + u".PRJ_ID,"_s + registry + u".LOCID FROM "_s +
                     Ext_SQLInnerJoinOnLocation(registry, options) + u" WHERE "_s + condition +
                     u" ORDER BY LONGNAME"_s;
    auto rows = TW_Borlex::CreateRoot<TWClass_Table>();
    database.ReadBoundTableContent(statement, *rows, TReadTableContentOption::rtcoo_ExpandStructure);
    for (int32_t r = 0; r < rows->RecordCount(); ++r) {
        const TWClass_Record& row = *rows->GetRecord(r);
        // Columns 0 and 1 are PRJ_ID and LOCID of the SELECT above. The project is taken from the
        // row because a search by GUID can hit a project other than projectID.
        const QString rowProject = row.GetValue(0).trimmed();
        const int32_t objectID = row.GetValueInt(1);
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        if (objectsInResult) {
            FAccess.OBJECT_LoadData(*object, rowProject, objectID);
            collection.push_back(std::move(object));
            continue;
        }
        // Only table type 1, the general data, is loaded, since the class data wanted here hang on
        // that table.
        FAccess.OBJECT_LoadData(*object, rowProject, objectID, MakeTableTypeSet({1}), {});
        const TWClass_Table* classTable = object->GENDATA_GetBorlexClassTable();
        // Objects without class data are passed over, so the collection can grow by fewer entries
        // than there are rows.
        if (!classTable || classTable->EmptyTableClassData())
            continue;
        // The original belongs to the loaded object, which is freed at the end of this pass; the
        // copy outlives it.
        std::unique_ptr<TW_Borlex> copy = classTable->TableClassData()->CreateCopy();
        // Numbers the copy by its place in the collection, counting entries from before the call:
        // with two already there, the first copy gets 2 and the next 3. Skipped rows leave no gap.
        copy->SortID = static_cast<int32_t>(collection.size());
        collection.push_back(std::move(copy));
    }
}

bool TTorvidObjects::TORVID_HasResultObject(const QString& resultGUID)
{
    TPJO_Database& database = FAccess.Database();
    TWDO_SQLStatement statement;
    const QString condition = u"OBJECTGUID = "_s + statement.Add(TWDO_SQLValue::FromText(resultGUID));
    // DISTINCT keeps the answer to one row for a GUID however many objects carry it, as only its
    // presence matters.
    statement.Text = u"SELECT DISTINCT OBJECTGUID FROM "_s +
                     database.WDO_GetPrefixTabName(u"LOC_W1GROOPT"_s) + u" WHERE "_s + condition;
    auto rows = TW_Borlex::CreateRoot<TWClass_Table>();
    database.ReadBoundTableContent(statement, *rows, TReadTableContentOption::rtcoo_ExpandStructure);
    return rows->RecordCount() > 0;
}
