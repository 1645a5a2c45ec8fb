// "Archivbestand aktualisieren" over 1,000 boreholes of a working database into an archive (both
// SQLite files): what an agency waits for when its edited boreholes go into the archive. The limit
// is the simplest program doing the same: each source borehole and its archive borehole loaded
// (the archive's ids known beforehand), the master data and agency tables assigned and the archive
// borehole saved, without the key lookup by DVIDNR and the protocol. The sides alternate, the best
// of the rounds counts; the ratio is printed (aim: at most 1.5).
//
// Beside it the water-level import of 100,000 values (100 filters of 1,000 days each) from the
// lines of a text file, against the simplest program writing the same records: each one through
// MEASUREMENTS_RecordAction alone, without reading, key lookup, plausibility check and protocol.
// Each side writes into a fresh SQLite file; the ratio is printed (aim: at most 1.3).
#include "BorlexBenchMeasurementTypes.h"
#include "BorlexBenchObjects.h"
#include "BorlexBenchTiming.h"

#include "agency/exchange/TAgencyExchangeRun.h"
#include "agency/exchange/TKWEPImportStep.h"
#include "agency/waterlevels/TWaterLevelImport.h"
#include "database/schema/TPJO_MeasurementOptions.h"
#include "database/schema/measurements/TPJO_MeasurementTableDefs.h"
#include "measurements/model/TW_MeasurementModelTypes.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace BenchAgencyDetail {

using namespace BorlexBenchObjects;

// Prepare fills this many boreholes into each database, and RunTime accepts a run only when the
// exchange reports exactly this many as processed.
constexpr int ObjectCount = 1000;
constexpr int LayerCount = 10;
constexpr int Rounds = 3;
// The aim decides only between MET and NOT MET in the printed line; a missed aim leaves the exit
// code at 0.
constexpr double Aim = 1.5;
const QString WorkProject = u"W00001"_s;
const QString ArchiveProject = u"TK5917"_s;
const QString Type = u"ABDBKWEP"_s;

// Builds the borehole type that both databases are prepared with: a main table KWEPSTM, the layer
// table KWEPSD and the two agency tables KWEPST and KWEPVHW. The caller owns the result. The
// structure check comes last because it has to see all four tables.
std::unique_ptr<TWClass_ObjectTypeDefinitions> KWEPDefinitions()
{
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto* type = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    type->SetDescriptor(u"ABDBKWEP"_s);
    type->SetDisplayNameCLDefault(u"KWEP borehole"_s);
    AddTable(*definitions, u"KWEPSTM"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
             {u"SHORTNAME"_s, u"LONGNAME"_s, u"BORLEXGUID"_s, u"REMARK"_s},
             {u"DVIDNR"_s, u"ARNUM"_s, u"XCOORD"_s, u"YCOORD"_s}, Type);
    AddTable(*definitions, u"KWEPST"_s, 16, u"LOCHEADN"_s, QString(), {u"STAND"_s}, {}, Type);
    AddTable(*definitions, u"KWEPSD"_s, 2, u"LOCDEPTH"_s, QString(), {u"PETRO"_s, u"FARBE"_s}, {}, Type);
    AddTable(*definitions, u"KWEPVHW"_s, 16, u"LOCHEADN"_s, QString(), {u"VHW"_s}, {}, Type);
    definitions->CheckObjectTypeStructures();
    return definitions;
}

// The database with the type, the project and its boreholes; the archive's ids are 5000 above.
void Prepare(const TBenchBackend& backend, const QString& project, int32_t firstID, const QString& name)
{
    // This database object serves only for the filling. Main opens the same file again later
    // through the program's own configuration, under the name Work or Archiv.
    TPJO_Database database(FDC_DataBase, u"Bench"_s);
    database.WDO_OpenConnection(backend.ConnectionString, QString(), true);
    PrepareEmptyDatabase(database);
    const std::unique_ptr<TWClass_ObjectTypeDefinitions> source = KWEPDefinitions();
    TObjectDatabaseAccess access(database);
    // The type goes into the database before any borehole is made, since each borehole below is
    // initialised from the definitions the database itself holds.
    access.OBJECT_PrepareObjectType(u"ABDBKWEP"_s, source.get(), project,
                                    TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
    RegisterProject(database, project, project);
    for (int n = 1; n <= ObjectCount; ++n) {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        // The ids run from firstID + 1 to firstID + 1000: borehole 7 gets id 7 in the work project
        // and id 5007 in the archive project. The short names are the same on both sides.
        object->RUNTIME_InitialisationNewInProject(u"Bench"_s, project, firstID + n, *database.DatabaseOTD(),
                                                   u"ABDBKWEP"_s);
        // The long name carries the prefix of its side, so "Edited 7" in the working database
        // stands against "Archive 7" in the archive, and the first transfer has a real change to
        // write.
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, name + QString::number(n), true);
        object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"B"_s + QString::number(n), true);
        // This number ties the two sides together. Borehole 7 has 100007 in both databases
        // although its ids differ, so the exchange can find the archive borehole by it. Numbering
        // the two sides differently would break the pairing.
        object->GENDATA_SetFieldContent(u"DVIDNR"_s, QString::number(100000 + n), true);
        object->GENDATA_SetFieldContent(u"ARNUM"_s, QString::number(n), true);
        object->TABLES_TableNeeded(u"KWEPST"_s)->AppendObjectRecord(false)->SetValue(3, name + u"state"_s);
        // The values of a layer go in by field position and not by name, so a changed field order
        // of KWEPSD would send them to other fields without an error.
        TWClass_Table& layers = *object->TABLES_TableNeeded(u"KWEPSD"_s);
        for (int l = 1; l <= LayerCount; ++l) {
            TWClass_Record* record = layers.AppendObjectRecord(false);
            // Ten layers give the depths 0.50, 1.00 and so on down to 5.00, written as text with
            // two decimals.
            record->SetValue(2, QString::number(l * 0.5, 'f', 2));
            record->SetValue(3, name + u"S"_s);
            record->SetValue(4, u"grau"_s);
        }
        object->TABLES_SetAllUpdStatus();
        SaveNewObject(access, *object);
    }
}

// The tables LoopTime copies besides the master data. Prepare appends no record to KWEPVHW, so
// that table is carried over empty; KWEPST brings one record and KWEPSD ten per borehole.
const QStringList AgencyTables{u"KWEPST"_s, u"KWEPSD"_s, u"KWEPVHW"_s};

// The work list for the exchange. Ids and short names repeat what Prepare stored for the work
// project with firstID 0, so entry 7 is id 7 with the name B7; a change in one place has to be
// made in the other.
std::vector<TAgencyExchangeObject> Objects()
{
    std::vector<TAgencyExchangeObject> objects;
    for (int n = 1; n <= ObjectCount; ++n)
        objects.push_back({WorkProject, n, u"B"_s + QString::number(n)});
    return objects;
}

// Times one whole exchange of all boreholes. A failed or incomplete run throws with the protocol
// lines as its text, so its time never reaches the comparison.
TBenchTime RunTime(TWClass_Database& work, TWClass_Database& archive)
{
    const std::vector<TAgencyExchangeObject> objects = Objects();
    // The object list is ready before the clock starts. Setting up the run and the import step
    // counts as part of the exchange.
    const TBenchStopwatch watch;
    TAgencyExchangeRun run(work);
    TKWEPImportStep step(archive, true);
    const TAgencyRunResult result = run.Run(objects, step);
    if (result.Failed || result.Processed != ObjectCount)
        throw EBorlexError::CreateStr(result.Lines.join(u'\n'));
    return watch.Elapsed();
}

// The limit side: every borehole is loaded from both databases, assigned and saved one after the
// other. Both accesses are set up before the clock starts, and both objects are new in each pass,
// so nothing of one borehole carries over into the next.
TBenchTime LoopTime(TWClass_Database& work, TWClass_Database& archive)
{
    TObjectDatabaseAccess from(*work.WDODatabase(), &work);
    TObjectDatabaseAccess to(*archive.WDODatabase(), &archive);
    const TBenchStopwatch watch;
    for (int n = 1; n <= ObjectCount; ++n) {
        auto source = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        // The set names the table types to load from the source. It includes the types 1, 2 and 16
        // that KWEPDefinitions gives to its tables, so everything assigned below has been loaded.
        from.OBJECT_LoadData(*source, WorkProject, n, MakeTableTypeSet({1, 2, 16, 18, 19}), {});
        auto target = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        // The archive id is computed instead of looked up, which holds only as long as main
        // prepares the archive with 5000 as its first id.
        to.OBJECT_LoadData(*target, ArchiveProject, 5000 + n);
        target->TABLES_AssignGENDATA(*source);
        for (const QString& table : AgencyTables)
            target->TABLES_AssignDataByFieldName(*source, table, table, nullptr);
        to.OBJECT_SaveData(*target, {});
    }
    return watch.Elapsed();
}

} // namespace BenchAgencyDetail

namespace BenchWaterLevelDetail {

using namespace BorlexBenchObjects;

// Filters times Days gives the 100,000 values, and ImportTime insists on exactly that number of
// new records.
constexpr int Filters = 100;
constexpr int Days = 1000;
constexpr double Aim = 1.3;

// A fresh database with the data type "WST" and the filter table of the import.
std::unique_ptr<TPJO_Database> Prepare(const QString& file)
{
    // Called once for each side, so that both start from a file of the same structure without any
    // values. The caller owns the open database.
    auto database = std::make_unique<TPJO_Database>(FDC_DataBase, u"BenchLevels"_s);
    database->WDO_OpenConnection(BenchSQLiteBackend(file).ConnectionString, QString(), true);
    PrepareEmptyDatabase(*database);
    database->MEASUREMENTS_LoadSystemData();
    auto description = BenchMeasuringPointsDescription();
    const QStringList names{u"WASSPROK"_s, u"WASSPNHN"_s, u"TW"_s};
    TWClass_MeasurementDataType* dataType = BenchAddNumericDataType(
        *description, u"WST"_s, u"Water levels"_s, 1u << 2, int(names.size()), [&](int p) { return names[p]; });
    TWClass_FieldDef* mark = dataType->MeasurementParameterGroups()->Group(0)->ParamDefs()->AddField(
        u"GEPRUEFT"_s, u"C"_s, 0, QString(), QString(), QString(), u"G1"_s, QString(), u"GEPRUEFT"_s, 0, 4, 0, 10);
    // The check mark is the fourth parameter, after the three numeric ones from the list of names.
    // RecordActionTime sets it by its field name.
    mark->SetParam_ID(4);
    // Without the data type neither side could write a value, so a refusal ends the bench here.
    if (!database->MEASUREMENTS_ROOT_AddDataType(*dataType, {}, nullptr, {}))
        throw EBorlexError::CreateStr(u"the data type was not added"_s);
    // One row per filter links the number in the text lines (INVHYAS) to the measuring point
    // (INVID). The 100 in INVMBEG is the same height from which RecordActionTime subtracts the
    // depth, so the two have to change together.
    database->ExecuteSQL(u"CREATE TABLE BORLEX_LOC_S3ASBFI (INVID VARCHAR(20), INVHYAS INTEGER, INVTOLER "
                         "DOUBLE PRECISION, INVMBEG DOUBLE PRECISION)"_s);
    for (int f = 1; f <= Filters; ++f)
        database->ExecuteSQL(u"INSERT INTO BORLEX_LOC_S3ASBFI VALUES ('"_s + BenchMeasuringPoint(f) + u"', "_s +
                             QString::number(f) + u", 0.05, 100)"_s);
    return database;
}

// The lines of the file: per filter one value a day, the depth changing by at most 6 cm.
QStringList Lines()
{
    // The first line reads "1 01012000 0730 1000 105". The fourth number runs from 1000 to 1006
    // and starts again at 1000 on the eighth day. Each filter has one line per date, so no filter
    // has two values for the same moment.
    QStringList lines;
    const QDate first(2000, 1, 1);
    for (int f = 1; f <= Filters; ++f)
        for (int d = 0; d < Days; ++d)
            lines.append(QString::number(f) + u' ' + first.addDays(d).toString(u"ddMMyyyy"_s) + u" 0730 "_s +
                         QString::number(1000 + d % 7) + u" 105"_s);
    return lines;
}

// The reading of the lines counts here as well as the import. Fewer new records than lines raise
// an error, since a run that skipped values would look too fast.
TBenchTime ImportTime(TPJO_Database& database, const QStringList& lines)
{
    const TBenchStopwatch watch;
    TWaterLevelImport run(database);
    run.ReadTextLines(lines);
    const TWaterLevelImportResult result = run.Import(false);
    if (result.NewRecords != Filters * Days)
        throw EBorlexError::CreateStr(u"the import wrote "_s + QString::number(result.NewRecords));
    return watch.Elapsed();
}

// The records as the import writes them, each through MEASUREMENTS_RecordAction.
TBenchTime RecordActionTime(TPJO_Database& database, const QStringList& lines)
{
    const TWClass_MeasurementDataType& dataType =
        *database.MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(u"WST"_s);
    // The import class serves here only as a reader of the lines; its Import is not called. It has
    // to stay alive while the records are built, because the table used below belongs to it.
    TWaterLevelImport reader(database);
    reader.ReadTextLines(lines);
    const TWClass_Table& read = *reader.ImportTable();
    auto records = TW_Borlex::CreateRoot<TWClass_Table>();
    dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*records->TableStructure()->FieldDefs(), dtfltp_CompleteTable);
    const qsizetype fields = records->TableStructure()->FieldDefs()->Count();
    for (int32_t r = 0; r < read.RecordCount(); ++r) {
        TWClass_Record& record = *records->AppendRecord();
        // The values are copied by position, which relies on the import table having the same
        // field order as the complete table of the data type.
        for (qsizetype f = 0; f < fields; ++f)
            record.SetValue(f, read.GetRecord(r)->GetValue(f));
        // The reader leaves the filter number as text in this field. It is turned into the
        // measuring point by the same function that filled the filter table in Prepare, so both
        // sides write to the same points.
        record.SetValue(fldINVID, BenchMeasuringPoint(read.GetRecord(r)->GetValue(fldSMPNAME).toInt()));
        record.SetValue(fldINVTYPE, u"FIL"_s);
        // The height is derived here because the import step that would do it is left out: 100
        // minus the depth, with two decimals. A depth of 10.03 would give 89.97.
        record.SetValue(u"WASSPNHN"_s, Ext_FloatToStrFixedDot(100 - record.GetValueReal(u"WASSPROK"_s), 2));
        record.SetValue(u"GEPRUEFT"_s, u"G"_s);
    }
    // The records are complete at this point, so only the writing is timed. One run scope spans
    // all 100,000 calls.
    const TBenchStopwatch watch;
    TPJO_Database::TMESRecordRunScope scope(database);
    for (int32_t r = 0; r < records->RecordCount(); ++r)
        database.MEASUREMENTS_RecordAction(dataType, *records->GetRecord(r), {}, tecmd_insert);
    return watch.Elapsed();
}

int Run(const QTemporaryDir& dir)
{
    const QStringList lines = Lines();
    std::unique_ptr<TPJO_Database> product = Prepare(dir.filePath(u"levels_import.db"_s));
    std::unique_ptr<TPJO_Database> limit = Prepare(dir.filePath(u"levels_records.db"_s));
    TBenchTime p;
    TBenchTime l;
    // There is just one round, because a second one on the same files would meet the values
    // already written and the import would no longer report 100,000 new records.
    AlternateSides(0, [&] { p = ImportTime(*product, lines); }, [&] { l = RecordActionTime(*limit, lines); });
    const double ratio = p.Wall / l.Wall;
    std::printf("%d water levels (%d filters of %d days), SQLite\n", Filters * Days, Filters, Days);
    std::printf("water-level import %.3f s   MEASUREMENTS_RecordAction alone (limit) %.3f s   ratio %.2f (aim <= "
                "%.1f)  %s\n",
                p.Wall, l.Wall, ratio, Aim, ratio <= Aim ? "MET" : "NOT MET");
    std::printf("processor time beside: import %.3f s   records %.3f s   ratio %.2f\n", p.CPU, l.CPU, p.CPU / l.CPU);
    return 0;
}

} // namespace BenchWaterLevelDetail

// Runs the archive exchange first and the water levels only after it has finished. An exception in
// either part is printed and gives exit code 1.
int main(int argc, char** argv)
{
    using namespace BenchAgencyDetail;
    using namespace BorlexBenchObjects;
    QCoreApplication app(argc, argv);
    PrepareProgram();
    QTemporaryDir dir;
    const TBenchBackend work = BenchSQLiteBackend(dir.filePath(u"work.db"_s));
    const TBenchBackend archive = BenchSQLiteBackend(dir.filePath(u"archive.db"_s));
    TBenchTime product;
    TBenchTime limit;
    try {
        Prepare(work, WorkProject, 0, u"Edited "_s);
        Prepare(archive, ArchiveProject, 5000, u"Archive "_s);
        QFile ini(dir.filePath(u"BORLEX.INI"_s));
        ini.open(QIODevice::WriteOnly);
        // The two numbered names point to the sections below them, and OpenDB is later called with
        // exactly these names. The connection strings are the ones Prepare has just used, so the
        // program opens the filled files.
        ini.write((u"[SystemDataBases]\n1=Work\n2=Archiv\n[Work]\nFireDACConnection="_s + work.ConnectionString +
                   u"\n[Archiv]\nFireDACConnection="_s + archive.ConnectionString +
                   u"\n[Database]\nUserADODatabases=0\n"_s)
                      .toUtf8());
        // The file has to be closed, and so written out, before the configuration reads it.
        ini.close();
        CreateConfiguration({QString(), dir.path(), false, QString()});
        RefreshConfigDatabase();
        TWClass_Databases& databases = *CreateBorlexApplication().Databases();
        databases.InitConfigDataBases();
        TWClass_Database* from = databases.OpenDB(u"Work"_s, QString(), QString(), true);
        TWClass_Database* to = databases.OpenDB(u"Archiv"_s, QString(), QString(), true);
        if (!from || !to) {
            std::printf("the databases do not open\n");
            return 1;
        }
        for (int round = 0; round < Rounds; ++round) {
            TBenchTime p;
            TBenchTime l;
            // The round number lets the helper change which side goes first, so that a warm file
            // cache does not favour the same side each time.
            AlternateSides(
                round, [&] { p = RunTime(*from, *to); }, [&] { l = LoopTime(*from, *to); });
            // The first round is taken as it is; comparing it with a kept time that still stands
            // at zero would leave zero as the minimum. Wall and processor time are minimised
            // separately and may come from different rounds.
            const auto best = [round](TBenchTime& kept, const TBenchTime& now) {
                kept.Wall = round == 0 ? now.Wall : std::min(kept.Wall, now.Wall);
                kept.CPU = round == 0 ? now.CPU : std::min(kept.CPU, now.CPU);
            };
            best(product, p);
            best(limit, l);
        }
    } catch (const std::exception& e) {
        std::printf("%s\n", ErrorText(e).c_str());
        return 1;
    }
    const double ratio = product.Wall / limit.Wall;
    std::printf("%d boreholes (master data, %d layers, agency tables), SQLite -> SQLite, best of %d rounds\n",
                ObjectCount, LayerCount, Rounds);
    std::printf("archive exchange %.3f s   load + assign + save loop (limit) %.3f s   ratio %.2f (aim <= %.1f)  %s\n",
                product.Wall, limit.Wall, ratio, Aim, ratio <= Aim ? "MET" : "NOT MET");
    std::printf("processor time beside: exchange %.3f s   loop %.3f s   ratio %.2f\n", product.CPU, limit.CPU,
                product.CPU / limit.CPU);
    try {
        return BenchWaterLevelDetail::Run(dir);
    } catch (const std::exception& e) {
        std::printf("%s\n", ErrorText(e).c_str());
        return 1;
    }
}
