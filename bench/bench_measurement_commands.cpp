// What users of the measurement editor's record commands wait for, on a SQLite file:
//
// - "Calculation" over 10,000 samples of a data type (100 measuring points of 100 samples, four
//   numeric parameters and their sum): TMesEditRecordPoster::CalculateRecords with one formula
//   (the sum plus the repetition's number, so that every repetition changes every record), each
//   changed record written at once in a transaction of its own, as the editor does. The limit is
//   the plain sqlite3 C API doing the same work: the values already in memory, the sum worked out
//   in C++, per sample one transaction with one prepared UPDATE of the sample row. Aim: at most 1.3
//   times the limit.
// - Painting the time-line ruler's strip of 1,000 columns (the ruler of a page, its data-type
//   information holding 400 counted intervals of changing density), as the ruler does each time the
//   interval counts change: the strip's image renewed with a coloured line per column. The limit is
//   the same image drawn with 1,000 plain QPainter lines in colours worked out before. Aim: at most
//   2 times the limit.
//
// Every repetition runs the limit, then the product; the end prints the best times of both, their
// ratio (product time / limit time) and "NOT MET" where the aim is missed.
#include "BorlexBenchDatabases.h"
#include "BorlexBenchIterationTime.h"
#include "BorlexBenchMain.h"
#include "BorlexBenchMeasurementTypes.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_MeasurementOptions.h"
#include "editor/measurementeditor/TMesEditRecordPoster.h"
#include "editor/measurementeditor/ui/TBorlexMesdataTimeLineRuler.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "gui/Ext_ColorDialog.h"
#include "measurementdata/TW_MesdataData.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MesdataDataTypeInfo.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_MeasurementFieldNumbers.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchMeasurementCommandsDetail {

constexpr int Summed = 4;
constexpr int Parameters = Summed + 1;
constexpr int MeasuringPoints = 100;
constexpr int SamplesPerPoint = 100;
constexpr int Samples = MeasuringPoints * SamplesPerPoint;
constexpr double CalculationAim = 1.3;
constexpr double RulerAim = 2.0;
constexpr int RulerColumns = 1000;
constexpr int RulerIntervals = 400;
// The strip is painted this often per repetition, so that a repetition lasts long enough to time.
constexpr int RulerPaints = 200;

const QString DataType = u"BWA"_s;

QString ParameterName(int p)
{
    return u"P"_s + QString::number(p + 1).rightJustified(2, u'0');
}

double Value(int sample, int p)
{
    return (sample % 997) * 0.25 + p;
}

struct TBench
{
    QTemporaryDir Dir;
    QString File;
    std::unique_ptr<TPJO_Database> Database;
    const TWClass_MeasurementDataType* Type = nullptr;
    std::unique_ptr<TWClass_Table> Loaded;
    std::unique_ptr<TWClass_MesdataData> Data;
    std::unique_ptr<TMesEditRecordPoster> Poster;
    QString SampleTable;
    sqlite3* Plain = nullptr;
    // The plain program's copy of the samples: sample id and the summed values.
    std::vector<int> SampleIDs;
    std::vector<std::array<double, Summed>> Values;
    int Repetition = 0;
    ~TBench()
    {
        if (Plain)
            sqlite3_close(Plain);
    }
};

std::unique_ptr<TWClass_Table> RecordTable(const TWClass_MeasurementDataType& dataType)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                    dtfltp_CompleteTable);
    return table;
}

void Check(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

sqlite3_stmt* Prepared(sqlite3* db, const QString& sql)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr), db);
    return statement;
}

std::unique_ptr<TBench> Prepare()
{
    auto bench = std::make_unique<TBench>();
    bench->File = bench->Dir.filePath(u"bench.db"_s);
    const TBenchBackend backend = BenchSQLiteBackend(bench->File);
    auto& database = bench->Database;
    database = std::make_unique<TPJO_Database>(FDC_DataBase, u"Bench"_s);
    database->WDO_OpenConnection(backend.ConnectionString, QString(), true);
    database->TABLES_CheckSystemTables(true);
    database->MEASUREMENTS_LoadSystemData();
    auto description = BenchMeasuringPointsDescription();
    BenchAddNumericDataType(*description, DataType, u"Water analysis"_s, 0, Parameters, ParameterName);
    if (!database->MEASUREMENTS_ROOT_AddDataType(*description->DATATYPE_ROOT_FindDataType(DataType), {},
                                                 nullptr, {}))
        throw std::runtime_error("the data type was not added");
    bench->Type = database->MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(DataType);
    if (!bench->Type)
        throw std::runtime_error("the data type is not in the database");
    auto samples = RecordTable(*bench->Type);
    for (int s = 0; s < Samples; ++s) {
        TWClass_Record& record = *samples->AppendRecord();
        record.SetValue(MesFld_INVID, BenchMeasuringPoint(s / SamplesPerPoint + 1));
        record.SetValue(MesFld_INVTYPE, u"GWM"_s);
        record.SetValue(MesFld_SMPNAME, u"S"_s + QString::number(s));
        record.SetValue(MesFld_SMPDATE, QDate(2020, 1, 1).addDays(s % 1000).toString(u"dd.MM.yyyy"_s));
        for (int p = 0; p < Summed; ++p)
            record.SetValue(MesFld_FirstParameter + p, QString::number(Value(s, p)));
    }
    database->MEASUREMENTS_InsertTable(*bench->Type, *samples, msop_NewSMPID, 6573);
    // The page as the editor holds it, and the poster that writes its records.
    QStringList invids;
    for (int i = 1; i <= MeasuringPoints; ++i)
        invids.append(BenchMeasuringPoint(i));
    bench->Loaded = RecordTable(*bench->Type);
    database->MEASUREMENTS_LoadDataType(invids, *bench->Type, nullptr, 6210, {}, *bench->Loaded);
    if (bench->Loaded->RecordCount() != Samples)
        throw std::runtime_error("the samples were not loaded");
    bench->Data = TW_Borlex::CreateRoot<TWClass_MesdataData>();
    bench->Poster = std::make_unique<TMesEditRecordPoster>(*database, *bench->Data);
    bench->SampleTable = database->MES_TableName(DataType + u"TAB01"_s);
    if (sqlite3_open(bench->File.toUtf8().constData(), &bench->Plain) != SQLITE_OK)
        throw std::runtime_error("the plain connection did not open");
    sqlite3_busy_timeout(bench->Plain, 5000);
    // The plain program reads the samples once, as the editor loaded them once.
    QString columns = u"SMPID"_s;
    for (int p = 0; p < Summed; ++p)
        columns += u", "_s + ParameterName(p);
    sqlite3_stmt* read = Prepared(bench->Plain, u"SELECT "_s + columns + u" FROM "_s + bench->SampleTable +
                                                    u" ORDER BY SMPID"_s);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(read)) == SQLITE_ROW) {
        bench->SampleIDs.push_back(sqlite3_column_int(read, 0));
        std::array<double, Summed>& values = bench->Values.emplace_back();
        for (int p = 0; p < Summed; ++p)
            values[size_t(p)] = sqlite3_column_double(read, p + 1);
    }
    sqlite3_finalize(read);
    Check(rc, bench->Plain);
    return bench;
}

// ---- The limit: per sample one transaction updating its sum

void PlainCalculation(TBench& bench, int offset)
{
    sqlite3* db = bench.Plain;
    sqlite3_stmt* update = Prepared(db, u"UPDATE "_s + bench.SampleTable + u" SET "_s + ParameterName(Summed) +
                                            u" = ? WHERE SMPID = ?"_s);
    for (size_t s = 0; s < bench.SampleIDs.size(); ++s) {
        double sum = offset;
        for (double value : bench.Values[s])
            sum += value;
        Check(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db);
        sqlite3_bind_double(update, 1, sum);
        sqlite3_bind_int(update, 2, bench.SampleIDs[s]);
        Check(sqlite3_step(update), db);
        sqlite3_reset(update);
        Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    }
    sqlite3_finalize(update);
}

// ---- The product: the editor's calculation over every record of the page

int EditorCalculation(TBench& bench, int offset)
{
    QString formel;
    for (int p = 0; p < Summed; ++p)
        formel += (p == 0 ? u"$"_s : u"+$"_s) + DataType + u':' + ParameterName(p) + u'$';
    formel += u'+' + QString::number(offset);
    auto formulas = TW_Borlex::CreateRoot<TWClass_CalcFormulas>();
    TWClass_CalcFormula* formula = formulas->AddFormula(QString(), formel, ParameterName(Summed));
    formula->SetActive(true);
    formula->SetOverwrite(true);
    auto none = TW_Borlex::CreateRoot<TWClass_CalcFormulas>();
    std::vector<TWClass_Record*> records;
    records.reserve(size_t(bench.Loaded->RecordCount()));
    for (qsizetype i = 0; i < bench.Loaded->RecordCount(); ++i)
        records.push_back(bench.Loaded->GetRecord(int32_t(i)));
    const TProgressSilenceScope silence;
    const TMesEditCalculation result =
        bench.Poster->CalculateRecords(*bench.Type, records, *formulas, *none, false, nullptr);
    return result.Failed ? -1 : result.Calculated;
}

// The stored sum of the first sample matches the repetition's offset.
bool StoredSumIs(TBench& bench, double expected)
{
    sqlite3_stmt* read = Prepared(bench.Plain, u"SELECT "_s + ParameterName(Summed) + u" FROM "_s +
                                                   bench.SampleTable + u" WHERE SMPID = ?"_s);
    sqlite3_bind_int(read, 1, bench.SampleIDs.front());
    Check(sqlite3_step(read), bench.Plain);
    const double stored = sqlite3_column_double(read, 0);
    sqlite3_finalize(read);
    return std::abs(stored - expected) < 1e-9;
}

void Calculation(benchmark::State& state, TBench* bench)
{
    double firstSum = 0.0;
    for (double value : bench->Values.front())
        firstSum += value;
    for (auto _ : state) {
        const int limitOffset = 2 * ++bench->Repetition;
        QElapsedTimer timer;
        timer.start();
        PlainCalculation(*bench, limitOffset);
        const qint64 limit = timer.nsecsElapsed();
        const bool limitWritten = StoredSumIs(*bench, firstSum + limitOffset);
        BorlexBenchSettleFreedMemory();
        const int productOffset = limitOffset + 1;
        timer.restart();
        const int calculated = EditorCalculation(*bench, productOffset);
        const qint64 product = timer.nsecsElapsed();
        if (!limitWritten || calculated != Samples || !StoredSumIs(*bench, firstSum + productOffset)) {
            state.SkipWithError("the sums were not written");
            break;
        }
        BorlexBenchRecordSeconds(state, "calculation limit", limit);
        BorlexBenchRecordSeconds(state, "calculation product", product);
        BorlexBenchSettleFreedMemory();
    }
}

// ---- The ruler's strip

struct TRulerBench
{
    std::unique_ptr<TWClass_MesdataDataTypeInfo> Info;
    std::unique_ptr<TBorlexMesdataTimeLineRuler> Ruler;
    // The limit's colours, one per column, and the strip's size.
    std::vector<QColor> Colours;
    QSize StripSize;
    QColor Background;
};

std::unique_ptr<TRulerBench> PrepareRuler()
{
    auto bench = std::make_unique<TRulerBench>();
    auto& info = bench->Info;
    info = TW_Borlex::CreateRoot<TWClass_MesdataDataTypeInfo>();
    info->UseTimeStamp = true;
    info->FStatRecordCount = 50000;
    info->RulerMinDate = 45000;
    info->RulerMaxDate = 45000 + RulerIntervals;
    info->RulerRangeMinDate = info->RulerMinDate + 100;
    info->RulerRangeMaxDate = info->RulerMinDate + 200;
    // A day an interval, every density class and a few intervals not counted yet.
    for (int i = 0; i < RulerIntervals; ++i) {
        TMesdataDataTypeInterval& interval = info->FIntervals.emplace_back();
        interval.Loaded = i % 37 != 0;
        interval.IntervalStart = info->RulerMinDate + i;
        interval.IntervalEnd = interval.IntervalStart + 1;
        interval.RecordCount = (i * 7) % 5 == 0 ? 0 : 1 + (i * 13) % 250;
        interval.FRecordRange = interval.RecordCount == 0 ? 0 : 1 + i % 3;
    }
    bench->Ruler = std::make_unique<TBorlexMesdataTimeLineRuler>();
    TBorlexMesdataTimeLineRuler& ruler = *bench->Ruler;
    // The strip spans the ruler less its margins: the ruler is widened until the strip holds the
    // columns and its two edges.
    ruler.show();
    ruler.resize(RulerColumns + 2, 100);
    QCoreApplication::processEvents();
    for (int step = 0; step < 4 && ruler.Strip()->width() != RulerColumns + 2; ++step) {
        ruler.resize(ruler.width() + (RulerColumns + 2 - ruler.Strip()->width()), 100);
        QCoreApplication::processEvents();
    }
    if (ruler.Strip()->width() != RulerColumns + 2)
        throw std::runtime_error("the ruler's strip does not get its width");
    ruler.Connect(info.get());
    bench->StripSize = ruler.Strip()->size();
    bench->Background = ruler.Strip()->palette().color(QPalette::Window);
    for (int x = 1; x <= RulerColumns; ++x)
        bench->Colours.push_back(BorlexColorToQColor(info->GetIntervalColor(x - 1, RulerColumns)));
    return bench;
}

// The limit: the strip's image with a line per column in its colour.
QImage PlainStrip(const TRulerBench& bench)
{
    const int w = bench.StripSize.width();
    const int h = bench.StripSize.height();
    QImage image(bench.StripSize, QImage::Format_RGB32);
    image.fill(bench.Background);
    QPainter painter(&image);
    painter.setPen(QColor(Qt::gray));
    painter.drawLine(0, 0, 0, h - 1);
    painter.drawLine(0, h - 1, w - 1, h - 1);
    painter.drawLine(w - 1, h - 1, w - 1, 0);
    for (int x = 1; x <= RulerColumns; ++x) {
        painter.setPen(bench.Colours[size_t(x - 1)]);
        painter.drawLine(x, 4, x, h - 2);
    }
    return image;
}

// The strip as the ruler shows it has the limit's pixels.
bool StripIsPainted(TRulerBench& bench)
{
    const QImage shown = bench.Ruler->Strip()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = PlainStrip(bench);
    return shown.size() == expected.size() && shown == expected;
}

void RulerStrip(benchmark::State& state, TRulerBench* bench)
{
    if (!StripIsPainted(*bench)) {
        state.SkipWithError("the strip does not show the intervals' colours");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        qint64 checksum = 0;
        for (int i = 0; i < RulerPaints; ++i)
            checksum += PlainStrip(*bench).pixel(RulerColumns / 2, 6);
        const qint64 limit = timer.nsecsElapsed();
        benchmark::DoNotOptimize(checksum);
        timer.restart();
        for (int i = 0; i < RulerPaints; ++i)
            bench->Info->OnDrawIntervals();
        const qint64 product = timer.nsecsElapsed();
        BorlexBenchRecordSeconds(state, "ruler strip limit", limit);
        BorlexBenchRecordSeconds(state, "ruler strip product", product);
    }
}

bool PrintRatio(const std::string& work, double aim)
{
    const auto& results = BorlexBenchNamedBestSeconds();
    const auto product = results.find(work + " product");
    const auto limit = results.find(work + " limit");
    if (product == results.end() || limit == results.end())
        return false;
    const double ratio = product->second / limit->second;
    std::printf("%-12s product %8.1f ms   limit %8.1f ms   ratio %.2f   aim <= %.1f  %s\n", work.c_str(),
                product->second * 1e3, limit->second * 1e3, ratio, aim, ratio <= aim ? "met" : "NOT MET");
    return true;
}

} // namespace BenchMeasurementCommandsDetail

int main(int argc, char** argv)
{
    using namespace BenchMeasurementCommandsDetail;
    BorlexBenchKeepFreedMemory();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
    std::unique_ptr<TBench> bench;
    std::unique_ptr<TRulerBench> ruler;
    try {
        bench = Prepare();
        ruler = PrepareRuler();
    } catch (const std::exception& e) {
        std::printf("preparing failed: %s\n", e.what());
        return 1;
    }
    benchmark::RegisterBenchmark("MeasurementCommands/Calculation", Calculation, bench.get())
        ->Iterations(1)
        ->Repetitions(3)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MeasurementCommands/RulerStrip", RulerStrip, ruler.get())
        ->Iterations(1)
        ->Repetitions(3)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nTimes of the best repetition; ratio = product time / limit time (calculation: the plain "
                "sqlite3 C API; ruler strip: %d paints of %d plain QPainter lines)\n",
                RulerPaints, RulerColumns);
    if (!PrintRatio("calculation", CalculationAim))
        std::printf("calculation  no result\n");
    if (!PrintRatio("ruler strip", RulerAim))
        std::printf("ruler strip  no result\n");
    return 0;
}
