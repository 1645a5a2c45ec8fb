/*
 * Checks on every backend that record ids above the 16-bit range survive saving and loading. One
 * test stores such an id in newly made tables. The other builds a database with small integer ids,
 * opens it read-only and then writable, and afterwards saves, loads and edits 40,000 layers in it.
 * The read-only open has to come first, because on the servers the writable one changes the column
 * types that both opens are checked against. SQLite takes its own path: nothing is reported and
 * the declared type stays.
 */
#include "MessageDialogRecorder.h"
#include "ObjectDatabaseFixture.h"
#include "RegisteredDatabaseTestSupport.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "sql/TWDO_DF_DDLCommandSet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ObjectRecordIDsTest {

using namespace ObjectDatabaseTest;

// More rows than a small integer counts.
constexpr int ManyRows = 40'000;

// The tables of the object type and the registers that number their rows.
const QStringList NumberedTables = {u"LOC_BHHEAD"_s,   u"LOC_BHLAYER"_s, u"LOC_BHSAMPLE"_s,
                                    u"LOC_BHFILTER"_s, u"LOC_FILREG"_s,  u"LOC_PRBREG"_s};

// The type the database declares for the table's RECID, in lower case ("smallint", "integer",
// "int").
QString RecordIDType(TPJO_Database& database, TTestBackend backend, const QString& table)
{
    // The catalogues list the physical table, so the name needs the database's prefix before it is
    // compared.
    const QString name = database.WDO_GetPrefixTabName(table);
    QString sql;
    switch (backend) {
    case TTestBackend::SQLite:
        sql = u"SELECT type FROM pragma_table_info('"_s + name + u"') WHERE UPPER(name) = 'RECID'"_s;
        break;
    case TTestBackend::PostgreSQL:
        // PostgreSQL folds unquoted names to lower case, hence the lowered table name and 'recid'.
        // The schema condition keeps out a table of the same name in another schema.
        sql = u"SELECT data_type FROM information_schema.columns WHERE table_schema = current_schema() "
              "AND table_name = '"_s +
              name.toLower() + u"' AND column_name = 'recid'"_s;
        break;
    case TTestBackend::MariaDB:
        sql = u"SELECT DATA_TYPE FROM information_schema.columns WHERE table_schema = DATABASE() "
              "AND table_name = '"_s +
              name + u"' AND UPPER(column_name) = 'RECID'"_s;
        break;
    }
    // The backends may spell the type in different cases; lowering it lets the tests compare with
    // "smallint" alone.
    return database.GetFieldValueUserSQL(sql).trimmed().toLower();
}

// The record-id column of the table as the program's older versions made it: a small integer.
void MakeSmallRecordID(TPJO_Database& database, const QString& table)
{
    TWDO_DF_DDLCommandSet set;
    auto command = std::make_unique<TWDO_DF_DDLCommand>();
    command->DDLAction = tddl_ModifyField;
    command->TableName = database.WDO_GetPrefixTabName(table);
    command->CommandOptions = TCheckTableOption::ctopt_RaiseException;
    command->TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"RECID"_s, brlxft_Small, 4, 0, 0, 0));
    // The set takes over the command, so it must be filled in completely before this line; the
    // pointer is empty afterwards.
    set.Add(std::move(command));
    database.WDO_DDLCommandSet(set, {});
}

// Layers appended to the object's layer table until it holds the count; each a depth and a text.
void FillLayers(TWClass_BorlexObject& object, int count)
{
    TWClass_Table& layers = *object.TABLES_FindTable(u"BHLAYER"_s);
    // Rows already there are kept and only the missing ones are appended. With three rows present
    // the first new one is "Layer 3" at depth 10.03, and for a count of 40,000 the last is "Layer
    // 39999" at 409.99. The depths grow with the index, so a load that sorts by depth keeps the
    // new layers in this order.
    while (layers.RecordCount() < count) {
        const int32_t n = layers.RecordCount();
        SetValues(*layers.AppendObjectRecord(false),
                  {{2, QString::number(10 + n * 0.01, 'f', 2)}, {3, u"Layer "_s + QString::number(n)}});
    }
    layers.TableData()->WasUpdateC = true;
}

using ObjectRecordIDs = ObjectDatabase;

TEST_P(ObjectRecordIDs, NewTablesKeepRecordIdsAboveTheSmallIntegers)
{
    OPEN_OBJECT_DATABASE(database);
    TObjectDatabaseAccess access(*database);
    for (const QString& table : NumberedTables)
        EXPECT_NE(RecordIDType(*database, GetParam(), table), u"smallint"_s) << table.toStdString();
    auto object = StoreObject7(access);
    TWClass_Record* layer = object->TABLES_FindTable(u"BHLAYER"_s)->AppendObjectRecord(false);
    // Setting the id by hand takes a single row past 32,767, the largest signed 16-bit value,
    // without storing 40,000 of them.
    layer->RecordID = ManyRows;
    SetValues(*layer, {{2, u"12"_s}, {3, u"Deep"_s}});
    object->TABLES_FindTable(u"BHLAYER"_s)->TableData()->WasUpdateC = true;
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    // The id is read from the column itself, apart from the object's own load, which the next
    // check compares.
    EXPECT_EQ(database->GetFieldValueUserSQL(u"SELECT MAX(RECID) FROM "_s +
                                             database->WDO_GetPrefixTabName(u"LOC_BHLAYER"_s)),
              QString::number(ManyRows));
    EXPECT_EQ(Dump(*Load(access)), Dump(*object));
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(ObjectRecordIDs);

// ---- A database of an older version: its record ids are widened when it opens writable ----------

class RegisteredRecordIDs : public RegisteredDatabaseTest
{
protected:
    // Object 7 stored with the record ids of every numbered table as small integers.
    void PrepareOldDatabase()
    {
        QString whyNot;
        std::unique_ptr<TPJO_Database> setup = CleanBackend(whyNot);
        ASSERT_TRUE(setup) << whyNot.toStdString();
        setup->TABLES_UniquePrepareDatabase();
        const std::unique_ptr<TWClass_ObjectTypeDefinitions> source = SourceDefinitions();
        TObjectDatabaseAccess(*setup).OBJECT_PrepareObjectType(
            ObjectType, source.get(), Project, TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries,
            {}, {});
        TObjectDatabaseAccess setupAccess(*setup);
        StoreObject7(setupAccess);
        // The object is stored before its columns are narrowed. The second loop then confirms that
        // every table really starts as smallint; otherwise the widening test could pass without
        // anything having been widened.
        for (const QString& table : NumberedTables)
            MakeSmallRecordID(*setup, table);
        for (const QString& table : NumberedTables)
            ASSERT_EQ(RecordIDType(*setup, GetParam(), table), u"smallint"_s) << table.toStdString();
        setup->WDO_CloseDataBase();
    }
};

TEST_P(RegisteredRecordIDs, AReadOnlyOpenReportsThemAndAWritableOpenWidensThem)
{
    {
        // The backend is tried here first, so that an unreachable one ends the test with its
        // reason instead of failing the assertion in PrepareOldDatabase.
        QString whyNot;
        if (!CleanBackend(whyNot))
            BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    }
    PrepareOldDatabase();
    const bool server = GetParam() != TTestBackend::SQLite;
    {
        // The recorder has to exist before the database is opened, since the expected message
        // comes up during OpenDB.
        TMessageDialogRecorder dialogs;
        TWClass_Databases& databases = Start(IniOf(u"Main"_s, BackendConnection() + u";ReadOnly=True"_s));
        TWClass_Database* database = databases.OpenDB(u"Main"_s, QString(), QString(), true);
        ASSERT_TRUE(database->WDODatabase()->IsOpen());
        // SQLite's integer columns hold any integer whatever their declared type: nothing to tell.
        const QString told =
            LocalizedStringFmt(10236, {u"Main"_s, TWVariant::FromInt32(int32_t(NumberedTables.size()))});
        // Whitespace is simplified on both sides, so line breaks in the message do not matter. A
        // server gives exactly one text, with the database name and the table count, here 6.
        QStringList texts = dialogs.Texts();
        for (QString& text : texts)
            text = text.simplified();
        EXPECT_EQ(texts, server ? QStringList{told.simplified()} : QStringList());
        // A read-only open may report the narrow columns but must leave them as they are.
        for (const QString& table : NumberedTables)
            EXPECT_EQ(RecordIDType(*database->WDODatabase(), GetParam(), table), u"smallint"_s)
                << table.toStdString();
        // The first application ends here, before Start is called again for the writable open; its
        // database pointers must not be used after this.
        FreeBorlexApplication();
    }

    TMessageDialogRecorder dialogs;
    TWClass_Databases& databases = Start(IniOf(u"Main"_s, BackendConnection()));
    TWClass_Database* database = databases.OpenDB(u"Main"_s, QString(), QString(), true);
    ASSERT_TRUE(database->WDODatabase()->IsOpen());
    // Widening happens without a message, on the servers as well.
    EXPECT_EQ(dialogs.Texts(), QStringList());
    TPJO_Database& physical = *database->WDODatabase();
    // On a server the comparison must be false, as the column is no longer smallint; on SQLite it
    // must be true, as the declared type is untouched.
    for (const QString& table : NumberedTables)
        EXPECT_EQ(RecordIDType(physical, GetParam(), table) == u"smallint"_s, !server) << table.toStdString();

    // A table of 40,000 rows is saved and read back whole.
    TObjectDatabaseAccess access(physical, database);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*object, Project, 7);
    FillLayers(*object, ManyRows);
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    const QString layers = physical.WDO_GetPrefixTabName(u"LOC_BHLAYER"_s);
    // COUNT shows that no row was dropped, and MAX that the highest id arrived uncut.
    EXPECT_EQ(physical.GetFieldValueUserSQL(u"SELECT COUNT(*) FROM "_s + layers), QString::number(ManyRows));
    EXPECT_EQ(physical.GetFieldValueUserSQL(u"SELECT MAX(RECID) FROM "_s + layers),
              QString::number(ManyRows));
    // A fresh object is loaded, so the values checked below come from the database and not from
    // the memory of the one just saved.
    auto loaded = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*loaded, Project, 7);
    const TWClass_Table& read = *loaded->TABLES_FindTable(u"BHLAYER"_s);
    ASSERT_EQ(read.RecordCount(), ManyRows);
    // FillLayers names a layer after its index, so index 39,999 must hold "Layer 39999".
    EXPECT_EQ(read.GetRecord(ManyRows - 1)->GetValue(3), u"Layer "_s + QString::number(ManyRows - 1));

    // A row far above the small integers is changed in place.
    TWClass_Table& last = *loaded->TABLES_FindTable(u"BHLAYER"_s);
    // The argument is a record id, not an index: the ids go up to 40,000, the indexes to 39,999.
    TWClass_Record* record = last.FindRecordByRecordID(ManyRows - 1);
    ASSERT_NE(record, nullptr);
    record->SetValue(3, u"Changed"_s);
    // The row is marked as changed by hand, next to its new value, so that the save has an update
    // to write.
    record->SetRecordState(trst_update);
    last.TableData()->WasUpdateC = true;
    access.OBJECT_SaveData(*loaded, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    // Selecting by the same RECID proves that the update met the row under its old id.
    EXPECT_EQ(physical.GetFieldValueUserSQL(u"SELECT PETRO FROM "_s + layers + u" WHERE RECID = "_s +
                                            QString::number(ManyRows - 1)),
              u"Changed"_s);
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(RegisteredRecordIDs);

} // namespace ObjectRecordIDsTest
