#pragma once

// Location objects in a project database for the object benchmarks: a borehole type with master
// data and layers registered in the database, boreholes made in memory, and the limit the product
// is compared with: the same rows written and read by plain prepared SQL over a Qt connection to the
// same database or through its own C interface (BorlexBenchCInterface.h), one transaction per
// object, statements prepared once.
//
// Both sides work in the same tables: the product in one project, the limit in another, so that
// both meet tables and indexes of the same size.

#include "BorlexBenchDatabases.h"
#include "BorlexEmbeddedTexts.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/TW_StringResources.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <QDate>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace BorlexBenchObjects {

using namespace Qt::StringLiterals;

inline const QString ObjectType = u"BENCHBH"_s;
// The projects of the product and of the limit; object numbers have four digits, so that larger
// counts go on in the next project.
inline const QString ProductProject = u"BENCH1"_s;
inline const QString PlainProject = u"PLAIN1"_s;
// A project whose keys follow both sides' in every index, so that neither side's rows go to the
// end of an index (which a B-tree takes more cheaply than a row within it).
inline const QString TailProject = u"ZTAIL1"_s;
// A small project right after each side's projects (after "BENCH9" and "PLAIN9"), so that the
// rows of both sides go into their indexes at the same kind of place: in front of a few rows of
// another project. Without them the product's rows went in front of the limit's whole block and
// the limit's in front of the small tail, which costs the product more pages split and written
// per transaction.
inline const QString ProductTailProject = u"BENCI1"_s;
inline const QString PlainTailProject = u"PLAIO1"_s;
// The projects of the limit over the database's own C interface, and its small tail project.
inline const QString CInterfaceProject = u"CPLAI1"_s;
inline const QString CInterfaceTailProject = u"CPLAJ1"_s;
constexpr int ObjectsPerBenchProject = 5'000;

// The project and number of the n-th object (from 1) of the product's or the limit's projects:
// "BENCH1" to "BENCH9", then "BENC10" on (project ids have six characters).
inline std::pair<QString, int32_t> BenchObjectKey(const QString& firstProject, int n)
{
    const int project = (n - 1) / ObjectsPerBenchProject + 1;
    const QString id = project < 10 ? firstProject.left(5) + QString::number(project)
                                    : firstProject.left(4) + QString::number(project);
    return {id, (n - 1) % ObjectsPerBenchProject + 1};
}

inline void AddTable(TWClass_ObjectTypeDefinitions& definitions, const QString& descriptor,
                     uint16_t tableType, const QString& systemName, const QString& invType,
                     const QStringList& textFields, const QStringList& numberFields,
                     const QString& objectType = ObjectType)
{
    auto* structure = definitions.TableStructures()->AddClassToCollection<TWClass_TableStructure>();
    TWClass_TableDescription* description = structure->Description();
    description->SetTab_Desc(descriptor);
    description->SetDisplayNameCLDefault(descriptor + u" table"_s);
    description->SetTab_Type(tableType);
    description->SetTab_InvestigationType(invType);
    description->SetIsMainTab(tableType == 1);
    TWClass_FieldDefs* fields = structure->FieldDefs();
    fields->AppendFields(*SystemStructures().GetSystemStructure(systemName)->FieldDefs(), {});
    for (const QString& name : textFields)
        fields->AddTextFieldDef(name, 40, QString());
    for (const QString& name : numberFields)
        fields->AddDoubleFieldDef(name, QString());
    fields->SetFieldCnt();
    definitions.FindObjectType(objectType)->TableNames()->AddString(descriptor);
}

// The borehole type: master data (names, coordinates, remarks) and layers (depth, texts, numbers).
inline std::unique_ptr<TWClass_ObjectTypeDefinitions> SourceDefinitions()
{
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto* type = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    type->SetDescriptor(ObjectType);
    type->SetDisplayNameCLDefault(u"Benchmark borehole"_s);
    AddTable(*definitions, u"BHHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
             {u"SHORTNAME"_s, u"LONGNAME"_s, u"REMARK"_s, u"ARNUM"_s, u"CLIENT"_s},
             {u"XCOORD"_s, u"YCOORD"_s, u"ZCOORDB"_s});
    AddTable(*definitions, u"BHLAYER"_s, 2, u"LOCDEPTH"_s, QString(),
             {u"PETRO"_s, u"COLOUR"_s, u"GENESIS"_s, u"STRAT"_s, u"REMARK"_s}, {u"WATER"_s, u"DENSITY"_s});
    return definitions;
}

// Drops what an earlier run left and prepares the system tables.
inline void PrepareEmptyDatabase(TPJO_Database& database)
{
    QStringList names;
    database.GetTableNames(names, false);
    for (const QString& name : names)
        if (name.startsWith(u"BORLEX_"_s, Qt::CaseInsensitive) ||
            name.compare(u"LOCPRMGR"_s, Qt::CaseInsensitive) == 0)
            database.DropTableInDB(name);
    database.TABLES_UniquePrepareDatabase();
}

// Drops the BORLEX_ tables an earlier run left (a server keeps them) and prepares the system tables.
inline void PrepareSystemTables(TPJO_Database& database)
{
    QStringList tables;
    database.GetTableNames(tables, false);
    for (const QString& table : tables)
        if (table.startsWith(u"BORLEX_"_s, Qt::CaseInsensitive))
            database.DropTableInDB(table);
    database.TABLES_CheckSystemTables(true);
}

// PrepareSystemTables, then the borehole type of the system definitions registered (without its
// dictionaries) for the project.
inline void PrepareSystemBoreholeType(TPJO_Database& database, const QString& projectID)
{
    PrepareSystemTables(database);
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    definitions->LoadBorlexClassFromFile(u":/syslib/LTPDEF.SYS"_s, true);
    TObjectDatabaseAccess(database).OBJECT_PrepareObjectType(
        u"BOREHOLE"_s, definitions.get(), projectID,
        TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
}

// Registers the project in the database's project management, under the user "bench".
inline void RegisterProject(TPJO_Database& database, const QString& projectID, const QString& projectName)
{
    database.PRJMAN_Prepare();
    auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    QString message;
    database.PRJMAN_PrepareProjectParams(*params, projectID, message, false, QString(), QString(), QString(),
                                         QString(), QString(), QString(), QString(), QString(), u"bench"_s,
                                         projectName);
    database.PRJMAN_HandleProjectParams(tecmd_insert, *params);
}

// The program's configuration in the folder with the one database "One" over the backend, opened
// as the program opens it; none, after a line saying so, when it does not open.
inline TWClass_Database* OpenRegisteredDatabase(const QString& folder, const TBenchBackend& backend)
{
    {
        QFile write(folder + u"/BORLEX.INI"_s);
        write.open(QIODevice::WriteOnly);
        write.write((u"[SystemDataBases]\n1=One\n[One]\nFireDACConnection="_s + backend.ConnectionString +
                     u"\n[Database]\nUserADODatabases=0\n"_s)
                        .toUtf8());
    }
    CreateConfiguration({QString(), folder, false, QString()});
    RefreshConfigDatabase();
    TWClass_Databases& databases = *CreateBorlexApplication().Databases();
    databases.InitConfigDataBases();
    if (!databases.OpenDB(u"One"_s, QString(), QString(), true)) {
        std::printf("the database does not open\n");
        return nullptr;
    }
    return databases.DataBaseNeed(u"One"_s);
}

// Each side of a comparison goes first every other batch.
template <class TProduct, class TLimit> void AlternateSides(int batch, TProduct product, TLimit limit)
{
    if (batch % 2 == 0) {
        product();
        limit();
    } else {
        limit();
        product();
    }
}

// Drops what an earlier run left, prepares the system tables and registers the type.
inline void PrepareDatabase(TPJO_Database& database)
{
    PrepareEmptyDatabase(database);
    const std::unique_ptr<TWClass_ObjectTypeDefinitions> source = SourceDefinitions();
    TObjectDatabaseAccess(database).OBJECT_PrepareObjectType(
        ObjectType, source.get(), ProductProject, TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries,
        {}, {});
}

// Borehole objectID of the project with its master data and layerCount layers, all rows new.
inline std::unique_ptr<TWClass_BorlexObject> MakeBorehole(TPJO_Database& database, const QString& projectID,
                                                          int32_t objectID, int layerCount)
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->RUNTIME_InitialisationNewInProject(u"Bench"_s, projectID, objectID, *database.DatabaseOTD(),
                                               ObjectType);
    object->CreateDate = u"20240117"_s;
    const QString number = QString::number(objectID);
    object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"B"_s + number, true);
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Borehole "_s + number + u" at the river"_s, true);
    object->GENDATA_SetFieldContent(u"REMARK"_s, u"Core barrel, water at 3.2 m"_s, true);
    object->GENDATA_SetFieldContent(u"ARNUM"_s, u"A-"_s + number, true);
    object->GENDATA_SetFieldContent(u"CLIENT"_s, u"Stadtwerke Süd"_s, true);
    object->GENDATA_SetFieldContent(u"XCOORD"_s, QString::number(3512345.25 + objectID, 'f', 2), true);
    object->GENDATA_SetFieldContent(u"YCOORD"_s, QString::number(5612345.5 + objectID, 'f', 2), true);
    object->GENDATA_SetFieldContent(u"ZCOORDB"_s, u"112.35"_s, true);
    TWClass_Table& layers = *object->TABLES_TableNeeded(u"BHLAYER"_s);
    static const QStringList petro = {u"mS, fs"_s, u"U, t"_s, u"G, s"_s, u"T"_s};
    for (int l = 1; l <= layerCount; ++l) {
        TWClass_Record* record = layers.AppendObjectRecord(false);
        record->SetValue(2, QString::number(l * 0.5, 'f', 2));
        record->SetValue(3, petro[l % petro.size()]);
        record->SetValue(4, u"grau"_s);
        record->SetValue(5, u"Auelehm"_s);
        record->SetValue(6, u"Holozän"_s);
        record->SetValue(7, u"Layer "_s + QString::number(l));
        record->SetValue(8, QString::number(l % 3));
        record->SetValue(9, QString::number(1.8 + l * 0.01, 'f', 2));
    }
    object->TABLES_SetAllUpdStatus();
    return object;
}

// Registers and saves the object as a program does with a new object: the registry row and the first
// save are one unit of work, one transaction the save joins.
inline void SaveNewObject(TObjectDatabaseAccess& access, TWClass_BorlexObject& object)
{
    access.Database().WDO_RunInTransaction([&] {
        access.OBJECT_LOCREGCmd(tecmd_insert, object);
        access.OBJECT_SaveData(object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    });
}

// The values of one row as the limit binds them: texts as texts, numbers as numbers.
struct TPlainRow
{
    std::vector<QVariant> Values;
};

// The rows of one object for the limit: the registry row, then the rows of each table in order.
struct TPlainObject
{
    int32_t ObjectID = 0;
    TPlainRow Registry;
    std::vector<std::vector<TPlainRow>> TableRows;
};

// One object table as the limit sees it: its name and columns (PRJ_ID, LOCID, RECID, fields from 2 on).
struct TPlainTable
{
    QString Descriptor;
    QString Name;
    QStringList Columns;
    std::vector<bool> Numeric;
    // Date fields, bound as dates (their texts are "dd.mm.yyyy").
    std::vector<bool> Dates;
    QString OrderBy;
};

inline QVariant PlainValue(const QString& text, bool numeric)
{
    if (text.isEmpty())
        return QVariant();
    return numeric ? QVariant(text.toDouble()) : QVariant(text);
}

// The limit: the same rows written and read by prepared statements made once.
class TPlainObjectSQL
{
public:
    // The object's tables of the descriptors, in that order, over Qt's driver.
    TPlainObjectSQL(QSqlDatabase db, TPJO_Database& database,
                    const QStringList& descriptors = {u"BHHEAD"_s, u"BHLAYER"_s})
        : FOwnStatements(std::make_unique<TBenchQtStatements>(std::move(db))), FStatements(*FOwnStatements)
    {
        Describe(database, descriptors);
    }

    // The same over other statements (the database's own C interface), which outlive this.
    TPlainObjectSQL(TBenchPlainStatements& statements, TPJO_Database& database,
                    const QStringList& descriptors = {u"BHHEAD"_s, u"BHLAYER"_s})
        : FStatements(statements)
    {
        Describe(database, descriptors);
    }

private:
    void Describe(TPJO_Database& database, const QStringList& descriptors)
    {
        const TWClass_ObjectTypeDefinitions& definitions = *database.DatabaseOTD();
        for (const QString& descriptor : descriptors) {
            const TWClass_TableStructure* structure = definitions.TableStructureByDescriptor(descriptor);
            TPlainTable table;
            table.Descriptor = descriptor;
            table.Name = database.WDO_GetPrefixTabName(u"LOC_"_s + descriptor);
            table.Columns = {u"PRJ_ID"_s, u"LOCID"_s, u"RECID"_s};
            table.Numeric = {false, true, true};
            table.Dates = {false, false, false};
            const TWClass_FieldDefs& fields = *structure->FieldDefs();
            for (qsizetype f = 2; f < fields.Count(); ++f) {
                table.Columns.append(fields.GetFieldName(f));
                table.Numeric.push_back(fields.FieldDef(f)->IsNumeric());
                table.Dates.push_back(fields.FieldDef(f)->Field_TypeC() == u'D');
            }
            // Layers are read in depth order, as the program reads them.
            table.OrderBy = structure->Description()->Tab_Type() == 2 ? u" ORDER BY DEPTH"_s : QString();
            FTables.push_back(table);
        }
        FRegistryName = database.WDO_GetPrefixTabName(u"LOC_LOCREG"_s);
        FRegistryColumns = {u"PRJ_ID"_s,    u"LOCID"_s,    u"LOCTYPE"_s, u"INVID"_s,
                            u"OPT_PARAM"_s, u"XCOORD"_s,   u"YCOORD"_s,  u"ZCOORDB"_s,
                            u"SHORTNAME"_s, u"LONGNAME"_s, u"PHYSFILE"_s};
        FRegistryNumeric = {false, true, false, false, true, true, true, true, false, false, false};
        Prepare();
    }

public:
    // The rows the product writes for the object, as the limit writes them into the project.
    TPlainObject RowsOf(TWClass_BorlexObject& object, const QString& project = PlainProject) const
    {
        TPlainObject plain;
        plain.ObjectID = object.ObjectID();
        const QString id = QString::number(object.ObjectID());
        const QStringList registry = {project,
                                      id,
                                      object.ObjectDescriptor(),
                                      project + id.rightJustified(4, u'0') + u"BOH000"_s,
                                      QString::number(object.LocRegOptions),
                                      object.GENDATA_GetFieldContent(u"XCOORD"_s),
                                      object.GENDATA_GetFieldContent(u"YCOORD"_s),
                                      object.GENDATA_GetFieldContent(u"ZCOORDB"_s),
                                      object.GENDATA_GetShortName(),
                                      object.GENDATA_GetLongName(),
                                      object.CreateDate};
        for (qsizetype i = 0; i < registry.size(); ++i)
            plain.Registry.Values.push_back(PlainValue(registry[i], FRegistryNumeric[size_t(i)]));
        for (const TPlainTable& table : FTables) {
            std::vector<TPlainRow> rows;
            const TWClass_Table* data = object.TABLES_FindTable(table.Descriptor);
            for (int32_t r = 0; data && r < data->RecordCount(); ++r) {
                const TWClass_Record& record = *data->GetRecord(r);
                TPlainRow row;
                row.Values.push_back(project);
                row.Values.push_back(object.ObjectID());
                row.Values.push_back(int32_t(record.RecordID));
                for (qsizetype c = 3; c < table.Columns.size(); ++c) {
                    const QString text = record.GetValue(c - 1);
                    row.Values.push_back(table.Dates[size_t(c)] && !text.isEmpty()
                                             ? QVariant(QDate::fromString(text, u"dd.MM.yyyy"_s))
                                             : PlainValue(text, table.Numeric[size_t(c)]));
                }
                rows.push_back(std::move(row));
            }
            plain.TableRows.push_back(std::move(rows));
        }
        return plain;
    }

    // One transaction: the registry row and every row of the object; false when it failed.
    bool Save(const TPlainObject& object, bool ownTransaction = true)
    {
        if (!ownTransaction)
            return SaveRows(object);
        FStatements.Begin();
        if (!SaveRows(object)) {
            FStatements.Rollback();
            return false;
        }
        return FStatements.Commit();
    }

    // The rows of the object, in the transaction that runs.
    bool SaveRows(const TPlainObject& object)
    {
        bool ok = Insert(FRegistryInsert, object.Registry);
        for (size_t t = 0; ok && t < FTables.size(); ++t)
            for (const TPlainRow& row : object.TableRows[t])
                ok = ok && Insert(FTableInserts[t], row);
        return ok;
    }

    // The registry row and the rows of every table, each value read as a text; the count of the
    // values read.
    qsizetype Load(int32_t objectID, std::vector<QString>& values, const QString& project = PlainProject)
    {
        values.clear();
        ReadAll(FRegistrySelect, project, objectID, values);
        for (const int select : FTableSelects)
            ReadAll(select, project, objectID, values);
        return qsizetype(values.size());
    }

    QString LastError() const { return FStatements.LastError(); }

    // Writes the objects first..last of both sides' projects (or of the projects of those that
    // are given: their registry rows, one master-data row and layerCount layers each) by a few
    // statements that make the rows in the database: the database then holds objects of that many,
    // which no measurement reads. False when a statement failed.
    bool Fill(int first, int last, int layerCount, const QStringList& sides = {ProductProject, PlainProject})
    {
        const TSQLDialect dialect = FStatements.Dialect();
        const bool mysql = dialect == TSQLDialect::MySQL;
        const auto padded = [dialect](const QString& number) -> QString {
            switch (dialect) {
            case TSQLDialect::PostgreSQL:
                return u"lpad(CAST("_s + number + u" AS TEXT), 4, '0')"_s;
            case TSQLDialect::MySQL:
                return u"lpad("_s + number + u", 4, '0')"_s;
            default:
                return u"substr('0000' || "_s + number + u", -4)"_s;
            }
        };
        // MySQL's "||" is an OR.
        const auto joined = [mysql](const QStringList& parts) {
            return mysql ? u"CONCAT("_s + parts.join(u", "_s) + u")"_s : parts.join(u" || "_s);
        };
        // The rows of the select inserted: MySQL takes the WITH after the INSERT, the others before it.
        const auto insert = [this, mysql](const QString& with, const QString& table,
                                          const QStringList& columns, const QString& select) {
            const QString into = u"INSERT INTO "_s + table + u" ("_s + columns.join(u", "_s) + u") "_s;
            return FStatements.Run(mysql ? QString(into + with + u' ' + select)
                                         : QString(with + u' ' + into + select));
        };
        // MariaDB stops a recursion at 1,000 rows unless the session allows more.
        bool ok = !mysql || FStatements.Run(u"SET SESSION max_recursive_iterations = "_s +
                                            QString::number(std::max(ObjectsPerBenchProject, layerCount)));
        FStatements.Begin();
        for (int n = first; ok && n <= last;) {
            // One project at a time: the numbers up to the end of the project or of the range.
            const auto [project, id] = BenchObjectKey(ProductProject, n);
            const int lastID = std::min(ObjectsPerBenchProject, id + (last - n));
            const QString numbers = u"WITH RECURSIVE n(i) AS (SELECT "_s + QString::number(id) +
                                    u" UNION ALL SELECT i + 1 FROM n WHERE i < "_s + QString::number(lastID) +
                                    u")"_s;
            for (const QString& side : sides) {
                const QString projectID = BenchObjectKey(side, n).first;
                const QString quoted = u"'"_s + projectID + u"'"_s;
                ok = ok && insert(numbers, FRegistryName, FRegistryColumns,
                                  u"SELECT "_s + quoted + u", i, '"_s + ObjectType + u"', "_s +
                                      joined({quoted, padded(u"i"_s), u"'BOH000'"_s}) +
                                      u", 0, 3512345.25 + i, 5612345.5 + i, 112.35, "_s +
                                      joined({u"'B'"_s, padded(u"i"_s)}) +
                                      u", 'Filling borehole', '20240117' FROM n"_s);
                for (const TPlainTable& table : FTables) {
                    const bool layers = !table.OrderBy.isEmpty();
                    QStringList values = {quoted, u"i"_s, layers ? u"j"_s : u"1"_s};
                    for (qsizetype c = 3; c < table.Columns.size(); ++c)
                        values.append(table.Dates[size_t(c)]     ? u"NULL"_s
                                      : table.Numeric[size_t(c)] ? (layers ? u"j * 0.5"_s : u"i + 0.25"_s)
                                                                 : u"'filling text'"_s);
                    QString rows = numbers;
                    if (layers)
                        rows += u", l(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM l WHERE j < "_s +
                                QString::number(layerCount) + u")"_s;
                    ok = ok && insert(rows, table.Name, table.Columns,
                                      u"SELECT "_s + values.join(u", "_s) +
                                          (layers ? u" FROM n, l"_s : u" FROM n"_s));
                }
            }
            n += lastID - id + 1;
        }
        return ok ? FStatements.Commit() : FStatements.Rollback() && false;
    }

private:
    void Prepare()
    {
        const auto insertSQL = [](const QString& table, const QStringList& columns) -> QString {
            QStringList marks;
            for (qsizetype i = 0; i < columns.size(); ++i)
                marks.append(u"?"_s);
            return u"INSERT INTO "_s + table + u" ("_s + columns.join(u", "_s) + u") VALUES ("_s +
                   marks.join(u", "_s) + u")"_s;
        };
        FRegistryInsert = FStatements.Prepare(insertSQL(FRegistryName, FRegistryColumns));
        FRegistrySelect =
            FStatements.Prepare(u"SELECT * FROM "_s + FRegistryName + u" WHERE PRJ_ID = ? AND LOCID = ?"_s);
        for (const TPlainTable& table : FTables) {
            FTableInserts.push_back(FStatements.Prepare(insertSQL(table.Name, table.Columns)));
            FTableSelects.push_back(FStatements.Prepare(
                u"SELECT * FROM "_s + table.Name + u" WHERE PRJ_ID = ? AND LOCID = ?"_s + table.OrderBy));
        }
    }

    bool Insert(int statement, const TPlainRow& row) { return FStatements.Execute(statement, row.Values); }

    void ReadAll(int statement, const QString& project, int32_t objectID, std::vector<QString>& values)
    {
        FStatements.Read(statement, {QVariant(project), QVariant(objectID)}, values);
    }

    std::unique_ptr<TBenchPlainStatements> FOwnStatements;
    TBenchPlainStatements& FStatements;
    std::vector<TPlainTable> FTables;
    QString FRegistryName;
    QStringList FRegistryColumns;
    std::vector<bool> FRegistryNumeric;
    int FRegistryInsert = -1;
    int FRegistrySelect = -1;
    std::vector<int> FTableInserts;
    std::vector<int> FTableSelects;
};

// The class numbers and the texts (for the error messages), as the program starts.
inline void PrepareProgram()
{
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
    for (const TBorlexEmbeddedTextTable& table : BorlexEmbeddedTextTables())
        RegisterEmbeddedTextTable(table.Name, table.Record);
    InitStringResources();
}

// The lines of an error, for the benchmark's output.
inline std::string ErrorText(const std::exception& e)
{
    QStringList lines;
    GetErrorMessages(e, lines);
    return lines.join(u" / "_s).toStdString();
}

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One line of the table: our rate beside the limit's, their ratio and the goal.
inline void PrintRatioLine(const std::string& backend, const char* work, double ours, double limit,
                           const char* unit, double goal)
{
    const double ratio = limit > 0 ? ours / limit : 0;
    std::printf("%-10s %-34s ours %10.1f %s   limit %10.1f %s   S %.2f   goal >= %.2f  %s\n", backend.c_str(),
                work, ours, unit, limit, unit, ratio, goal, ratio >= goal ? "met" : "NOT MET");
}

// Loads the objects first..last of the product's project through the program and of the limit's
// project by plain SQL, each side first every other batch; the objects per second of each side are
// appended to the two lists. False when the program's side failed (its message printed).
inline bool LoadBatchBothWays(const std::string& backend, int batch, int first, int last,
                              TObjectDatabaseAccess& access, TPlainObjectSQL& plain,
                              std::vector<std::unique_ptr<TWClass_BorlexObject>>& loaded,
                              std::vector<QString>& values, std::vector<double>& productRates,
                              std::vector<double>& limitRates)
{
    bool ok = true;
    loaded.reserve(loaded.size() + size_t(last - first + 1));
    const auto product = [&] {
        const Clock::time_point start = Clock::now();
        try {
            for (int n = first; n <= last; ++n) {
                const auto [project, id] = BenchObjectKey(ProductProject, n);
                loaded.push_back(TW_Borlex::CreateRoot<TWClass_BorlexObject>());
                access.OBJECT_LoadData(*loaded.back(), project, id);
            }
        } catch (const std::exception& e) {
            std::printf("%s: %s\n", backend.c_str(), ErrorText(e).c_str());
            ok = false;
        }
        productRates.push_back(double(last - first + 1) / SecondsSince(start));
    };
    const auto limit = [&] {
        const Clock::time_point start = Clock::now();
        qsizetype read = 0;
        for (int n = first; n <= last; ++n) {
            const auto [project, id] = BenchObjectKey(PlainProject, n);
            read += plain.Load(id, values, project);
        }
        limitRates.push_back(double(last - first + 1) / SecondsSince(start));
        benchmark::DoNotOptimize(read);
    };
    AlternateSides(batch, product, limit);
    return ok;
}

} // namespace BorlexBenchObjects
