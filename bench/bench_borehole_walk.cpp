// The first borehole a user enters, without windows: the save that writes it (the registry row, its
// general data with coordinates, date and a remark, five SEP 3 layers and two samples, in one
// transaction) and its reopening, for 1,000 such boreholes of the default system library's type, on
// a SQLite file and (when BORLEX_TEST_PG_* name a server, see scripts/dbservers) on PostgreSQL.
//
// The limit is plain SQL over a Qt connection to the same tables: the same rows written by statements
// prepared once, one transaction per borehole (the sample register included, which the program
// keeps beside the samples), and read back by prepared selects. Product and limit alternate in
// batches of 100 boreholes; the program prints the median rate of each, their ratio S and the goal.
//
//   bench_borehole_walk [boreholes]
#include "BorlexBenchObjects.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace BorlexBenchObjects;

namespace BenchBoreholeWalkDetail {

// Sets both the timing unit and the smallest run: each batch gives one rate per side, and main
// raises a smaller borehole count to this value, so the medians have at least one full batch
// behind them.
constexpr int BatchSize = 100;
const QString Type = u"BOREHOLE"_s;

// Rates in boreholes per second, one entry per batch and side. Medians are taken over these
// entries, so a short last batch weighs as much as a full one.
struct TResult
{
    std::vector<double> ProductSave;
    std::vector<double> PlainSave;
    std::vector<double> ProductLoad;
    std::vector<double> PlainLoad;
};

// The registers and the default borehole type, on tables that start empty.
void PrepareWalkDatabase(TPJO_Database& database)
{
    PrepareEmptyDatabase(database);
    // The definitions are owned here and only lent to the preparation call through get(); they are
    // freed when this function returns.
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    definitions->LoadBorlexClassFromFile(u":/syslib/LTPDEF.SYS"_s, true);
    TObjectDatabaseAccess(database).OBJECT_PrepareObjectType(
        Type, definitions.get(), ProductProject, TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries,
        {}, {});
}

// The walk's borehole under the project and number, every row new.
std::unique_ptr<TWClass_BorlexObject> MakeWalkBorehole(TPJO_Database& database, const QString& projectID,
                                                       int32_t objectID)
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->RUNTIME_InitialisationNewInProject(u"Bench"_s, projectID, objectID, *database.DatabaseOTD(),
                                               Type);
    object->CreateDate = u"20261218"_s;
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"B "_s + QString::number(objectID), true);
    object->GENDATA_SetFieldContent(u"XCOORD"_s, u"3512345.67"_s, true);
    object->GENDATA_SetFieldContent(u"YCOORD"_s, u"5712345.89"_s, true);
    object->GENDATA_SetFieldContent(u"ZCOORDB"_s, u"123.45"_s, true);
    object->GENDATA_SetFieldContent(u"INVZEND"_s, u"12.5"_s, true);
    object->GENDATA_SetFieldContent(u"DRILLDATE"_s, u"24.12.2026"_s, true);
    object->GENDATA_SetFieldContent(u"EPSG"_s, u"31467"_s, true);
    object->GENDATA_SetFieldContent(u"COMMENTS"_s, u"Sand & \u201Aquotes' ; DROP TABLE"_s, true);
    // The three lists run in parallel, one index per layer: index 1 is a layer with depth 2.5,
    // "G(s)" and "la". The loop below is bounded by depths alone, so petro and kinds must not be
    // shorter.
    static const QStringList depths = {u"1.2"_s, u"2.5"_s, u"4"_s, u"6.5"_s, u"12.5"_s};
    static const QStringList petro = {u"S"_s, u"G(s)"_s, u"T"_s, u"U(t)"_s, u"S(u)"_s};
    static const QStringList kinds = {u"ba"_s, u"la"_s, u"ba"_s, u"li"_s, u"ba"_s};
    TWClass_Table& layers = *object->TABLES_TableNeeded(u"BHSEP3"_s);
    for (qsizetype l = 0; l < depths.size(); ++l) {
        TWClass_Record* record = layers.AppendObjectRecord(false);
        record->SetValue(2, depths[l]);
        record->SetValue(3, petro[l]);
        record->SetValue(4, kinds[l]);
    }
    TWClass_Table& samples = *object->TABLES_TableNeeded(u"BHSAMPLE"_s);
    for (int s = 1; s <= 2; ++s) {
        TWClass_Record* record = samples.AppendObjectRecord(false);
        // Project, object number padded to four digits, PRB and the sample number padded to three:
        // object 7, sample 2 ends in "0007PRB002". Padding does not cut longer numbers. The id is
        // column 2 in this record but index 3 in the plain row, where the record number stands
        // before it.
        record->SetValue(2, projectID + QString::number(objectID).rightJustified(4, u'0') + u"PRB"_s +
                                QString::number(s).rightJustified(3, u'0'));
        // The two samples cover 1 to 1.5 and 3 to 3.5, so their ranges do not overlap.
        record->SetValue(3, QString::number(s * 2 - 1));
        record->SetValue(4, QString::number(s * 2 - 0.5));
        record->SetValue(5, u"P "_s + QString::number(s));
    }
    object->TABLES_SetAllUpdStatus();
    return object;
}

// The sample register rows the program writes beside the samples, for the limit.
class TPlainSampleRegister
{
public:
    // The statement is prepared once here and only bound and executed in Insert, which keeps
    // parsing out of the timed loop. The query holds on to the connection, so this object must be
    // gone before the connection is removed.
    TPlainSampleRegister(QSqlDatabase db, TPJO_Database& database) : FQuery(db)
    {
        FQuery.prepare(
            u"INSERT INTO "_s + database.WDO_GetPrefixTabName(u"LOC_PRBREG"_s) +
            u" (PRJ_ID, LOCID, RECID, INVID, INVZBEG, INVZEND, INVNAME) VALUES (?, ?, ?, ?, ?, ?, ?)"_s);
    }
    // Takes the last table of the object as its samples, so the caller must list BHSAMPLE last. It
    // stops at the first row that fails and opens no transaction of its own: the caller has to
    // roll back rows already inserted.
    bool Insert(const TPlainObject& object)
    {
        for (const TPlainRow& row : object.TableRows.back()) {
            // PRJ_ID, LOCID, RECID, INVID, INVZBEG, INVZEND, INVNAME of the sample row.
            for (int i = 0; i < 7; ++i)
                FQuery.bindValue(i, row.Values[size_t(i)]);
            if (!FQuery.exec())
                return false;
        }
        return true;
    }
    QString LastError() const { return FQuery.lastError().text(); }

private:
    QSqlQuery FQuery;
};

// Compares only the first five characters of the project, because the key helper returns a project
// along with each number. The product's and the limit's projects must differ within these
// characters, or each count would include the other side's rows.
int32_t CountRows(TPJO_Database& database, const QString& table, const QString& project)
{
    return database.GetRecordCount(database.WDO_GetPrefixTabName(table), u"*"_s,
                                   u"PRJ_ID LIKE '"_s + project.left(5) + u"%'"_s, wod_nodistinct);
}

// Returns false as soon as opening, saving, counting or reopening fails. The result may then be
// partly filled, and main prints no ratios from it.
bool RunBackend(const TBenchBackend& backend, int count, TResult& result)
{
    TPJO_Database database(FDC_DataBase, u"Bench"_s);
    try {
        database.WDO_OpenConnection(backend.ConnectionString, QString(), true);
        PrepareWalkDatabase(database);
    } catch (const std::exception& e) {
        std::printf("%s: %s\n", backend.Name.c_str(), ErrorText(e).c_str());
        return false;
    }
    QSqlDatabase db = backend.OpenPlain();
    bool ok = true;
    {
        // The enclosing block ends the life of the prepared queries before the connection is
        // removed below. BHSAMPLE stands last because both the id rewriting and the sample
        // register take the samples from the back of the table rows.
        TPlainObjectSQL plain(db, database, {u"BHHEAD"_s, u"BHSEP3"_s, u"BHSAMPLE"_s});
        TPlainSampleRegister sampleRegister(db, database);
        TObjectDatabaseAccess access(database);
        // Rounds up so that a remainder gets its own batch: 250 boreholes give (250 + 99) / 100 =
        // 3 batches, the last from 201 to min(250, 300) = 250.
        const int batches = (count + BatchSize - 1) / BatchSize;
        for (int b = 0; ok && b < batches; ++b) {
            const int first = b * BatchSize + 1;
            const int last = std::min(count, first + BatchSize - 1);
            std::vector<std::unique_ptr<TWClass_BorlexObject>> objects;
            std::vector<TPlainObject> rows;
            for (int n = first; n <= last; ++n) {
                const auto [project, id] = BenchObjectKey(ProductProject, n);
                objects.push_back(MakeWalkBorehole(database, project, id));
                // Derived from the product's object, so both sides store the same content and only
                // the project, and the sample ids built from it, differ. Objects and rows are made
                // before either clock starts.
                rows.push_back(plain.RowsOf(*objects.back(), BenchObjectKey(PlainProject, n).first));
                // The sample ids are unique: the limit's name its own project.
                for (TPlainRow& sample : rows.back().TableRows.back())
                    sample.Values[3] =
                        QString(sample.Values[0].toString() +
                                QString::number(sample.Values[1].toInt()).rightJustified(4, u'0') + u"PRB"_s +
                                QString::number(sample.Values[2].toInt()).rightJustified(3, u'0'));
            }
            // An exception ends the batch and clears ok. The rate is still computed from the full
            // batch size, which does no harm because a failed run's results are not printed.
            const auto product = [&] {
                const Clock::time_point start = Clock::now();
                try {
                    for (auto& object : objects)
                        SaveNewObject(access, *object);
                } catch (const std::exception& e) {
                    std::printf("%s: %s\n", backend.Name.c_str(), ErrorText(e).c_str());
                    ok = false;
                }
                result.ProductSave.push_back(double(objects.size()) / SecondsSince(start));
            };
            const auto limit = [&] {
                const Clock::time_point start = Clock::now();
                for (const TPlainObject& object : rows) {
                    // One transaction per borehole, as on the product's side; a single one around
                    // the batch would spare the limit most of its commits and distort the ratio.
                    db.transaction();
                    // The register is written only after the borehole's own rows succeeded. Either
                    // step may have failed, so the message prints the last error of both.
                    if (!plain.SaveRows(object) || !sampleRegister.Insert(object)) {
                        std::printf("%s: %s %s\n", backend.Name.c_str(),
                                    plain.LastError().toUtf8().constData(),
                                    sampleRegister.LastError().toUtf8().constData());
                        // Undoes only the current borehole; those committed earlier in the batch
                        // stay in the tables.
                        db.rollback();
                        ok = false;
                        break;
                    }
                    db.commit();
                }
                result.PlainSave.push_back(double(rows.size()) / SecondsSince(start));
            };
            // Both lambdas capture this batch's objects and rows by reference, so they must run
            // within this iteration. Each appends its rate to its own list, whichever side goes
            // first.
            AlternateSides(b, product, limit);
        }
        // Both sides wrote the same rows.
        for (const QString& table :
             {u"LOC_LOCREG"_s, u"LOC_BHHEAD"_s, u"LOC_BHSEP3"_s, u"LOC_BHSAMPLE"_s, u"LOC_PRBREG"_s}) {
            // Compares row counts, not contents. After the first mismatch ok is false, so later
            // tables are still counted but no longer reported.
            const int32_t ours = CountRows(database, table, ProductProject);
            const int32_t theirs = CountRows(database, table, PlainProject);
            if (ok && ours != theirs) {
                std::printf("%s: %s: the product wrote %d rows, the limit %d\n", backend.Name.c_str(),
                            table.toUtf8().constData(), ours, theirs);
                ok = false;
            }
        }
        std::vector<QString> values;
        // Uses the same batch limits as the saving loop, so exactly the boreholes written above
        // are read back.
        for (int b = 0; ok && b < (count + BatchSize - 1) / BatchSize; ++b) {
            const int first = b * BatchSize + 1;
            const int last = std::min(count, first + BatchSize - 1);
            std::vector<std::unique_ptr<TWClass_BorlexObject>> loaded;
            ok = LoadBatchBothWays(backend.Name, b, first, last, access, plain, loaded, values,
                                   result.ProductLoad, result.PlainLoad);
            // Checks the last borehole of the batch as a sample. Testing ok first keeps back()
            // from being called on an empty list after a failed load; 5 and 2 are the record
            // counts MakeWalkBorehole creates.
            const TWClass_Table* layers = ok ? loaded.back()->TABLES_FindTable(u"BHSEP3"_s) : nullptr;
            const TWClass_Table* samples = ok ? loaded.back()->TABLES_FindTable(u"BHSAMPLE"_s) : nullptr;
            if (ok && (!layers || layers->RecordCount() != 5 || !samples || samples->RecordCount() != 2)) {
                std::printf("%s: a reopened borehole lacks layers or samples\n", backend.Name.c_str());
                ok = false;
            }
        }
    }
    db.close();
    // Qt expects no open handle or query on a connection when it is removed. The local copy is
    // therefore replaced by an empty one first, which also frees the name "plain" for the next
    // backend.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(u"plain"_s);
    return ok;
}

} // namespace BenchBoreholeWalkDetail

int main(int argc, char** argv)
{
    using namespace BenchBoreholeWalkDetail;
    // Qt's SQL drivers are plugins and need an application object, so it is created before any
    // connection.
    QCoreApplication app(argc, argv);
    // Without an argument 1,000 boreholes are run. An argument of 250 gives 250, while 50, or text
    // that atoi reads as 0, gives 100.
    const int count = argc > 1 ? std::max(BatchSize, std::atoi(argv[1])) : 1'000;
    PrepareProgram();
    // Holds the SQLite file and deletes it when main ends; declared before the loop so that it
    // outlives every connection to that file.
    QTemporaryDir dir;
    std::printf("%d boreholes of the walk (general data, 5 layers, 2 samples), batches of %d, medians\n",
                count, BatchSize);
    for (const TBenchBackend& backend : BenchBackends(dir.filePath(u"bench.db"_s))) {
        // Fresh for each backend, so the medians never mix rates of two databases.
        TResult result;
        if (!RunBackend(backend, count, result))
            continue;
        PrintRatioLine(backend.Name, "walk save (one transaction)", Median(result.ProductSave),
                       Median(result.PlainSave), "boreholes/s", 0.5);
        PrintRatioLine(backend.Name, "walk reopen", Median(result.ProductLoad), Median(result.PlainLoad),
                       "boreholes/s", 0.5);
    }
    return 0;
}
