/*
 * Builds a small object type in memory, registers it in a freshly emptied test database, and
 * stores and reloads one object of that type. A test derives its suite from the fixture class and
 * starts with OPEN_OBJECT_DATABASE, which opens the backend given by the test parameter and runs
 * Prepare; storing, loading and counting rely on that having happened. The type and project
 * constants tie registration, storing and loading together. Dump turns an object into text lines,
 * so that a stored and an in-memory object can be compared as string lists.
 */
#pragma once

// The project database of the location-object tests: a borehole type with master data, layers,
// samples and filters, registered in the database, and object 7 stored in it.

#include "BorlexTestSupport.h"
#include "DatabaseTestServers.h"
#include "ObjectTestSupport.h"
#include "TextTestPrinters.h"

#include "database/model/TObjectLOCRegistry.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "schema/tables/TW_Tables.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace ObjectDatabaseTest {

using namespace Qt::StringLiterals;

inline const QString ObjectType = u"TESTBH"_s;
inline const QString Project = u"PRJ001"_s;

// Binds the shared helper to ObjectType, so that the tables of SourceDefinitions all belong to the
// one type.
inline TWClass_TableStructure* AddTable(TWClass_ObjectTypeDefinitions& definitions, const QString& descriptor,
                                        uint16_t tableType, const QString& systemName, const QString& invType,
                                        const QStringList& extraFields)
{
    return AddObjectTestTable(definitions, ObjectType, descriptor, tableType, systemName, invType,
                              extraFields);
}

// A borehole type: master data, layers, samples and filters.
inline std::unique_ptr<TWClass_ObjectTypeDefinitions> SourceDefinitions()
{
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto* type = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    type->SetDescriptor(ObjectType);
    type->SetDisplayNameCLDefault(u"Test borehole"_s);
    AddTable(*definitions, u"BHHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
             {u"SHORTNAME"_s, u"LONGNAME"_s, u"REMARK"_s, u"ARNUM"_s});
    // The list passed to AddTable carries names only, so a field that has to be a double is added
    // to the finished structure.
    definitions->TableStructureByDescriptor(u"BHHEAD"_s)
        ->FieldDefs()
        ->AddDoubleFieldDef(u"XCOORD"_s, u"X coordinate"_s);
    AddTable(*definitions, u"BHLAYER"_s, 2, u"LOCDEPTH"_s, QString(), {u"PETRO"_s});
    AddTable(*definitions, u"BHSAMPLE"_s, 9, u"LOCPRBS"_s, u"PRB"_s, {u"SMPTYPE"_s});
    AddTable(*definitions, u"BHFILTER"_s, 8, u"ASBFILTR"_s, u"FIL"_s, {u"KIND"_s});
    return definitions;
}

// Pairs are field index and text value. Indexes count from 0 over the whole structure, so the
// first extra field of BHLAYER, PETRO, is 3. Fields not named keep what they had.
inline void SetValues(TWClass_Record& record, const QList<std::pair<qsizetype, QString>>& values)
{
    for (const auto& [field, value] : values)
        record.SetValue(field, value);
}

// Every table of the object: "descriptor#record id:value|value..." for the fields from 2 on,
// sorted by descriptor, rows in table order.
inline QStringList Dump(const TWClass_BorlexObject& object)
{
    QStringList lines;
    const TWClass_Tables& tables = *object.DataTables();
    for (qsizetype t = 0; t < tables.Count(); ++t) {
        const TWClass_Table& table = *tables.Table(t);
        for (int32_t r = 0; r < table.RecordCount(); ++r) {
            const TWClass_Record& record = *table.GetRecord(r);
            QStringList values;
            for (qsizetype f = 2; f < table.TableStructure()->FieldDefs()->Count(); ++f)
                values.append(record.GetValue(f));
            // The record id is part of the line, so equal dumps mean equal ids as well as equal
            // values. A layer with id 1, depth 1.5 and Sand gives a line starting
            // BHLAYER#1:1.5|Sand.
            lines.append(table.Descriptor() + u'#' + QString::number(record.RecordID) + u':' +
                         values.join(u'|'));
        }
    }
    // Compares only the part before the first #. The sort must be stable: rows of one table
    // compare equal and have to keep their table order, while comparing whole lines would put #10
    // before #2.
    std::stable_sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
        return a.section(u'#', 0, 0) < b.section(u'#', 0, 0);
    });
    return lines;
}

inline QStringList ErrorLines(const std::exception& e)
{
    QStringList lines;
    GetErrorMessages(e, lines);
    return lines;
}

// Object 7 of the project: master data, three layers, two samples, one filter; registered and
// saved.
inline std::unique_ptr<TWClass_BorlexObject> StoreObject7(TObjectDatabaseAccess& access)
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    // Takes the type from the definitions held by the database, so Prepare must have registered
    // ObjectType there first.
    object->RUNTIME_InitialisationNewInProject(u"Test"_s, Project, 7, *access.Database().DatabaseOTD(),
                                               ObjectType);
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Borehole 7"_s, true);
    object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"B7"_s, true);
    object->GENDATA_SetFieldContent(u"XCOORD"_s, u"3512345.25"_s, true);
    // Holds both kinds of quotes, and a sample below holds a non-ASCII letter, so comparing dumps
    // after a load covers quoting and encoding too.
    object->GENDATA_SetFieldContent(u"REMARK"_s, u"it's \"quoted\""_s, true);
    TWClass_Table& layers = *object->TABLES_TableNeeded(u"BHLAYER"_s);
    SetValues(*layers.AppendObjectRecord(false), {{2, u"1.5"_s}, {3, u"Sand"_s}});
    SetValues(*layers.AppendObjectRecord(false), {{2, u"4.25"_s}, {3, u"Clay"_s}});
    SetValues(*layers.AppendObjectRecord(false), {{2, u"9"_s}, {3, u"Rock"_s}});
    TWClass_Table& samples = *object->TABLES_TableNeeded(u"BHSAMPLE"_s);
    SetValues(*samples.AppendObjectRecord(false),
              {{2, u"PRJ0010007PRB001"_s}, {3, u"1"_s}, {4, u"1.5"_s}, {6, u"gestört"_s}});
    SetValues(*samples.AppendObjectRecord(false),
              {{2, u"PRJ0010007PRB002"_s}, {3, u"3"_s}, {4, u"3.5"_s}, {6, u"Kern"_s}});
    TWClass_Table& filters = *object->TABLES_TableNeeded(u"BHFILTER"_s);
    SetValues(*filters.AppendObjectRecord(false), {{2, u"PRJ0010007FIL001"_s}, {3, u"2"_s}, {4, u"6"_s}});
    object->TABLES_SetAllUpdStatus();
    // Registration is a command of its own and happens once here; later changes to the object need
    // only OBJECT_SaveData.
    access.OBJECT_LOCREGCmd(tecmd_insert, *object);
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    // This is the object that was saved, not a reloaded one. Use Load to see what the database
    // holds.
    return object;
}

class ObjectDatabase : public ::testing::TestWithParam<TTestBackend>
{
protected:
    // Removed with its contents when the fixture is destroyed, which is after the test body and
    // its local database handle have ended.
    QTemporaryDir FDir;
    // Gives the master data a date field DRILLDATE (for the tests that match dates).
    bool FHeadWithDate = false;

    // The project database with the object type registered and its tables checked.
    void Prepare(TPJO_Database& database, bool headHistory = false)
    {
        // Tables left by an earlier run on the same database go first, so that the preparation
        // starts from none.
        DropTestTables(database, database.OneTableSetPrefix());
        database.TABLES_UniquePrepareDatabase();
        // The definitions must be complete before OBJECT_PrepareObjectType below, which receives
        // them. FHeadWithDate therefore has to be set before Prepare runs, that is, before
        // OPEN_OBJECT_DATABASE.
        FSource = SourceDefinitions();
        FSource->TableStructureByDescriptor(u"BHHEAD"_s)->Description()->SetHasHistory(headHistory);
        if (FHeadWithDate)
            FSource->TableStructureByDescriptor(u"BHHEAD"_s)
                ->FieldDefs()
                ->AddDateFieldDef(u"DRILLDATE"_s, u"Drilled"_s);
        TObjectDatabaseAccess(database).OBJECT_PrepareObjectType(
            ObjectType, FSource.get(), Project, TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries,
            {}, {});
    }

    std::unique_ptr<TWClass_BorlexObject> StoreNewObject(TObjectDatabaseAccess& access)
    {
        return StoreObject7(access);
    }

    // Reads object 7 of Project into a new, empty object, so nothing in memory is shared with an
    // earlier copy. With both table sets left empty, the result can be compared with the whole
    // object.
    std::unique_ptr<TWClass_BorlexObject> Load(TObjectDatabaseAccess& access, const TTableTypeSet& load = {},
                                               const TTableTypeSet& skip = {})
    {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        access.OBJECT_LoadData(*object, Project, 7, load, skip);
        return object;
    }

    // Removes every stored object: the rows of the object tables and of the registers.
    void DeleteStoredObjects(TPJO_Database& database)
    {
        // The type stays registered, so StoreNewObject can follow without another Prepare. A table
        // added to SourceDefinitions needs its entry here too, or its rows outlive the deletion.
        for (const char16_t* table : {u"LOC_BHLAYER", u"LOC_BHHEAD", u"LOC_BHSAMPLE", u"LOC_BHFILTER",
                                      u"LOC_PRBREG", u"LOC_FILREG", u"LOC_LOCREG"})
            database.ExecuteSQL(u"DELETE FROM "_s + database.WDO_GetPrefixTabName(QString::fromUtf16(table)));
    }

    // The condition is SQL text, so string values need their own quotes, as in PETRO = 'moved 1'.
    int32_t RowCount(TPJO_Database& database, const QString& table, const QString& condition = QString())
    {
        return database.GetRecordCount(database.WDO_GetPrefixTabName(table), u"*"_s, condition,
                                       wod_nodistinct);
    }

    // Null until Prepare, which replaces it on each call. The fixture owns it; registration only
    // gets a plain pointer.
    std::unique_ptr<TWClass_ObjectTypeDefinitions> FSource;
};

// Works only inside a TEST_P of a suite derived from ObjectDatabase, because it uses GetParam,
// FDir and Prepare. The statements are not wrapped in a block, so that var stays visible to the
// rest of the test. Prepare runs with its default, without history for BHHEAD.
#define OPEN_OBJECT_DATABASE(var)                                                                            \
    BORLEX_OPEN_TEST_DATABASE_AS(var, TPJO_Database, GetParam(), FDir.path());                               \
    Prepare(*var)

} // namespace ObjectDatabaseTest
