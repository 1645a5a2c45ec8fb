// Creating objects through the new-object command: boreholes are created in the program's window as
// start parameters create them, without the window showing (the command binds its node, inserts the
// object with its master-data values, shows its node in the query of the objects created today and
// selects it). The limit is plain SQL writing the rows a new borehole gets, through sqlite3 itself:
// the rows the command wrote for an object of its first batch (the registry row, the master data
// and whatever else the object type's defaults make), read once, are written again for each new
// object of another project of the same database under its next number (one transaction per
// object: the highest number looked up, every row inserted by a statement prepared once). The bare
// OBJECT_AddNew calls into a third project are printed beside. The three alternate in batches of
// 50; the program prints the median processor time per object of each (wall time beside), their
// ratio (aim: at most 1.5, against the plain SQL) and how the cost of the product's last 100
// objects compares with its first 100 (aim: at most 1.2, the same cost whatever the project holds),
// the plain SQL's beside. After each batch the registry rows of its project are counted, and the
// last objects of both are checked to hold as many rows as the pattern.
//
//   bench_create_location [objects]
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"

#include "BorlexEmbeddedTexts.h"
#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MethodIdent.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/measurements/TW_MeasurementSystemLoader.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/TW_StringResources.h"
#include "gui/TBorlexGuiApplication.h"
#include "objects/TObjectDatabaseAccess.h"
#include "queries/objectqueries/TMeasurementQueryServices.h"
#include "queries/objectqueries/TW_QuerySystemLoader.h"

#include "BorlexBenchCInterface.h"
#include "BorlexBenchProgram.h"
#include "BorlexBenchTiming.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchCreateLocationDetail {

constexpr int BatchSize = 50;
constexpr double Aim = 1.5;
constexpr double GrowthAim = 1.2;

int32_t RegistryRows(TPJO_Database& physical, const QString& projectID)
{
    return physical.GetRecordCount(physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s), u"*"_s,
                                   physical.GetSQLPrjID(projectID), wod_nodistinct);
}

// The processor time per object of the batches from first to last (medians of each half's batches
// would hide the growth: the mean of the batches counts).
double MeanOf(const std::vector<TBenchTime>& batches, size_t first, size_t last)
{
    double sum = 0;
    for (size_t i = first; i <= last && i < batches.size(); ++i)
        sum += batches[i].CPU;
    return sum / double(last - first + 1) / BatchSize;
}

// The highest object number of the project.
int32_t HighestID(QSqlDatabase& db, const QString& project)
{
    QSqlQuery query(db);
    query.exec(u"SELECT MAX(LOCID) FROM BORLEX_LOC_LOCREG WHERE PRJ_ID = '"_s + project + u"'"_s);
    return query.next() ? query.value(0).toInt() : 0;
}

// The condition of one object's rows in the tables of BenchObjectTables.
QString ObjectRows(const QString& project, int32_t id)
{
    return u" WHERE PRJ_ID = '"_s + project + u"' AND LOCID = "_s + QString::number(id);
}

// The rows the product wrote for one object, to be written again by plain SQL for new objects of
// another project.
class TPlainCreation
{
public:
    TPlainCreation(const QString& file, const QString& project) : FStatements(file), FProject(project) {}

    bool Connected() const { return FStatements.Connected(); }

    // Reads the rows of the project's object in every table with PRJ_ID and LOCID (through Qt,
    // once) and prepares their inserts; the count of the rows.
    int Learn(const QString& file, const QString& sourceProject)
    {
        int rows = 0;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"creation"_s);
            db.setDatabaseName(file);
            db.open();
            const int32_t sourceID = HighestID(db, sourceProject);
            const QString sourceKey = sourceProject + QString::number(sourceID).rightJustified(4, u'0');
            for (const QString& table : BenchObjectTables(db)) {
                const QSqlRecord columns = db.record(table);
                QSqlQuery query(db);
                query.exec(u"SELECT * FROM "_s + table + ObjectRows(sourceProject, sourceID));
                QStringList names;
                QStringList marks;
                for (int c = 0; c < columns.count(); ++c) {
                    names.append(columns.fieldName(c));
                    marks.append(u"?"_s);
                }
                const int insert = FStatements.Prepare(u"INSERT INTO "_s + table + u" ("_s + names.join(u", "_s) +
                                                       u") VALUES ("_s + marks.join(u", "_s) + u")"_s);
                while (query.next()) {
                    TRow row{insert, {}, columns.indexOf(u"PRJ_ID"_s), columns.indexOf(u"LOCID"_s), {}};
                    for (int c = 0; c < columns.count(); ++c) {
                        QVariant value = query.value(c);
                        // Idents that hold the project and number (INVID) take the new ones.
                        if (value.typeId() == QMetaType::QString && value.toString().startsWith(sourceKey))
                            row.Idents.push_back(c);
                        row.Values.push_back(std::move(value));
                    }
                    FRows.push_back(std::move(row));
                    ++rows;
                }
            }
        }
        QSqlDatabase::removeDatabase(u"creation"_s);
        FHighest = FStatements.Prepare(u"SELECT MAX(LOCID) FROM BORLEX_LOC_LOCREG WHERE PRJ_ID = ?"_s);
        FCount = FStatements.Prepare(
            u"SELECT COUNT(*) FROM BORLEX_LOC_LOCREG WHERE PRJ_ID = ?"_s);
        FSourceLength = sourceProject.size() + 4;
        return rows;
    }

    // One new object: its next number and its rows, in one transaction.
    bool Create()
    {
        bool ok = FStatements.Begin();
        FTexts.clear();
        ok = ok && FStatements.Read(FHighest, {QVariant(FProject)}, FTexts);
        const int32_t id = FTexts.empty() || FTexts.front().isEmpty() ? 1 : FTexts.front().toInt() + 1;
        const QString key = FProject + QString::number(id).rightJustified(4, u'0');
        for (TRow& row : FRows) {
            row.Values[size_t(row.Project)] = FProject;
            row.Values[size_t(row.ObjectID)] = id;
            for (const int c : row.Idents)
                row.Values[size_t(c)] = QString(key + row.Values[size_t(c)].toString().mid(FSourceLength));
            ok = ok && FStatements.Execute(row.Statement, row.Values);
        }
        if (!ok) {
            std::printf("plain creation: %s\n", FStatements.LastError().toUtf8().constData());
            FStatements.Rollback();
            return false;
        }
        return FStatements.Commit();
    }

    int32_t Objects()
    {
        FTexts.clear();
        FStatements.Read(FCount, {QVariant(FProject)}, FTexts);
        return FTexts.empty() ? 0 : FTexts.front().toInt();
    }

private:
    struct TRow
    {
        int Statement = -1;
        std::vector<QVariant> Values;
        int Project = -1;
        int ObjectID = -1;
        std::vector<int> Idents;
    };
    TBenchSQLiteStatements FStatements;
    QString FProject;
    std::vector<TRow> FRows;
    int FHighest = -1;
    int FCount = -1;
    qsizetype FSourceLength = 0;
    std::vector<QString> FTexts;
};

} // namespace BenchCreateLocationDetail

using namespace BenchCreateLocationDetail;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TBorlexGuiApplication app(argc, argv);
    QTemporaryDir settings;
    BorlexBenchStartProgram(settings.filePath(u"registry.ini"_s));
    const int objects = argc > 1 ? std::max(4 * BatchSize, std::atoi(argv[1]) / BatchSize * BatchSize) : 500;

    int exitCode = 0;
    {
        TBorlexWindowDriver driver;
        driver.Start();
        CreateDatabaseWithProject(driver, u"Bench"_s, driver.Folder() + u"bench.db"_s, u"Product"_s,
                                  u"PRODUC"_s);
        CreateProject(driver, {u"Databases"_s, u"Bench"_s}, u"Limit"_s, u"Ann Field"_s, u"LIMIT1"_s);
        CreateProject(driver, {u"Databases"_s, u"Bench"_s}, u"Model"_s, u"Ann Field"_s, u"ADDNEW"_s);
        driver.ExpectAllWindowsSeen();
        TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(u"Bench"_s);
        TPJO_Database& physical = *database->WDODatabase();
        TObjectDatabaseAccess access(physical, database);
        driver.SelectNode({u"Databases"_s, u"Bench"_s});
        const QString params = u"[Params]\nApplyFieldValues=1\nXCOORD=3500000.5\nYCOORD=5700000.25\n"
                               u"PRJID=PRODUC\nName=Borehole\nObjectType=BOREHOLE\n"_s;
        TBenchSide product;
        TBenchSide limit;
        TBenchSide addNew;
        std::vector<TBenchTime> productBatches;
        std::vector<TBenchTime> limitBatches;
        bool ok = true;
        const QString file = driver.Folder() + u"bench.db"_s;
        TPlainCreation plain(file, u"LIMIT1"_s);
        int templateRows = 0;
        for (int done = 0; ok && done < objects; done += BatchSize) {
            const auto runProduct = [&] {
                const int32_t before = RegistryRows(physical, u"PRODUC"_s);
                const TBenchStopwatch watch;
                for (int i = 0; i < BatchSize; ++i) {
                    // The message runs the command from the event loop, as the program's; what
                    // it posts in turn (the editor request, the bar of open commands) is handled
                    // too, without the waits of the window tests.
                    PostBorlexMessage({bmc_StartMethod, CWT_CreateLoc, params});
                    for (int turn = 0; turn < 3; ++turn) {
                        QCoreApplication::sendPostedEvents();
                        QCoreApplication::processEvents();
                    }
                }
                productBatches.push_back(watch.Elapsed());
                product.Add(productBatches.back(), BatchSize);
                ok = ok && RegistryRows(physical, u"PRODUC"_s) == before + BatchSize;
            };
            const auto runLimit = [&] {
                if (templateRows == 0) {
                    // An object of the product's first batch (which ran first) is the pattern.
                    templateRows = plain.Connected() ? plain.Learn(file, u"PRODUC"_s) : 0;
                    if (templateRows == 0) {
                        std::printf("the product's first object has no rows to copy\n");
                        ok = false;
                        return;
                    }
                }
                const int32_t before = plain.Objects();
                const TBenchStopwatch watch;
                for (int i = 0; ok && i < BatchSize; ++i)
                    ok = plain.Create();
                limitBatches.push_back(watch.Elapsed());
                limit.Add(limitBatches.back(), BatchSize);
                ok = ok && plain.Objects() == before + BatchSize;
            };
            const auto runAddNew = [&] {
                const TBenchStopwatch watch;
                for (int i = 0; i < BatchSize; ++i)
                    access.OBJECT_AddNewToProject(u"BOREHOLE"_s, u"ADDNEW"_s);
                addNew.Add(watch.Elapsed(), BatchSize);
            };
            BorlexBenchRotate(done / BatchSize, {runProduct, runLimit, runAddNew});
        }
        // The last objects of the plain SQL and of the product hold as many rows as the product's first.
        if (ok) {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"check"_s);
            db.setDatabaseName(file);
            db.open();
            const auto rowsOf = [&](const QString& project, int32_t id) {
                int rows = 0;
                for (const QString& table : BenchObjectTables(db)) {
                    QSqlQuery query(db);
                    query.exec(u"SELECT COUNT(*) FROM "_s + table + ObjectRows(project, id));
                    rows += query.next() ? query.value(0).toInt() : 0;
                }
                return rows;
            };
            const int plainRows = rowsOf(u"LIMIT1"_s, HighestID(db, u"LIMIT1"_s));
            const int productRows = rowsOf(u"PRODUC"_s, HighestID(db, u"PRODUC"_s));
            if (plainRows != templateRows || productRows != templateRows) {
                std::printf("the last object holds %d rows by plain SQL, %d by the product, the first %d\n",
                            plainRows, productRows, templateRows);
                ok = false;
            }
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(u"check"_s);
        }
        if (!ok || !driver.UnexpectedWindows().isEmpty()) {
            std::printf("the product did not create every object without a window\n");
            exitCode = 1;
        } else {
            std::printf("%d objects, batches of %d, processor time per object\n", objects, BatchSize);
            std::printf("plain SQL writes the %d rows the product wrote for one new object, for each of its own\n", templateRows);
            BorlexBenchPrintCost("new-object command against plain SQL", product, limit, "object", Aim);
            BorlexBenchPrintCost("new-object command against OBJECT_AddNew", product, addNew, "object", Aim, false);
            const size_t batches = productBatches.size();
            const size_t hundred = 100 / BatchSize;
            const double oursFirst = MeanOf(productBatches, 0, hundred - 1);
            const double oursLast = MeanOf(productBatches, batches - hundred, batches - 1);
            const double limitFirst = MeanOf(limitBatches, 0, hundred - 1);
            const double limitLast = MeanOf(limitBatches, batches - hundred, batches - 1);
            const double growth = oursFirst > 0 ? oursLast / oursFirst : 0;
            std::printf(
                "last 100 against the first 100 objects: ours %.1f / %.1f us = %.2f   limit %.1f / %.1f us "
                "= %.2f   aim ours <= %.1f  %s\n",
                oursLast * 1e6, oursFirst * 1e6, growth, limitLast * 1e6, limitFirst * 1e6,
                limitFirst > 0 ? limitLast / limitFirst : 0, GrowthAim,
                BorlexBenchVerdict(growth <= GrowthAim));
        }
        driver.Stop();
    }
    DoneStringResources();
    return exitCode;
}
