// Data sequences: what a user waits for when a sounding file is imported, and when the sequences
// of an object are shown side by side. A column file of 100,000 lines is imported with reduction,
// and the summary table of 4 sequences of 10,000 depths each is built. Each benchmark reports its
// time as a ratio of a minimal loop doing the same work ("ours/loop time"): splitting and converting
// the same lines, merging the same rows by depth in a sorted map.
#include "BorlexBenchMain.h"
#include "ObjectTestSupport.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "measurementdata/TDataSeqImport.h"
#include "measurements/TW_DataSeqImportFilter.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <array>
#include <chrono>
#include <map>

using namespace Qt::StringLiterals;

namespace BenchDataSeqImportDetail {

constexpr int Lines = 100000;
constexpr int Depths = 10000;

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Fixture
{
    Fixture()
    {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        FileName = Folder.filePath(u"cpt.txt"_s);
        QFile file(FileName);
        file.open(QIODevice::WriteOnly);
        QByteArray text;
        for (int i = 0; i < Lines; ++i)
            text += QByteArray::number(i * 0.01, 'f', 2) + ' ' +
                    QByteArray::number((i * 37) % 1000 / 10.0, 'f', 1) + ' ' +
                    QByteArray::number((i * 13) % 500 / 100.0, 'f', 2) + "\r\n";
        file.write(text);
    }
    QTemporaryDir Folder;
    QString FileName;
};

Fixture& SharedFixture()
{
    static Fixture fixture;
    return fixture;
}

// The minimal loop: read the file, split each line and convert its numbers.
double SplitAndConvert(const QString& fileName)
{
    const auto start = std::chrono::steady_clock::now();
    QFile file(fileName);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    double sum = 0.0;
    for (const QString& line : QString::fromLatin1(bytes).split(u"\r\n"_s, Qt::SkipEmptyParts))
        for (const QString& field : line.split(u' '))
            sum += field.toDouble();
    benchmark::DoNotOptimize(sum);
    return Seconds(start);
}

} // namespace BenchDataSeqImportDetail

using namespace BenchDataSeqImportDetail;

static void BM_ImportColumnFileWithReduction(benchmark::State& state)
{
    Fixture& fixture = SharedFixture();
    double ours = 0.0;
    double loop = 0.0;
    for (auto _ : state) {
        auto sounding = TestSounding();
        auto filter = TW_Borlex::CreateRoot<TWClass_DataSeqImportFilter>();
        filter->SetDepthColumn(1);
        filter->SetDataStart(2);
        filter->SetSeriesCount(2);
        filter->ImportFileName = fixture.FileName;
        filter->UsedReduction = 5;
        const auto start = std::chrono::steady_clock::now();
        TDataSeqImport::DATASEQ_Import(*sounding, *filter);
        ours += Seconds(start);
        loop += SplitAndConvert(fixture.FileName);
        benchmark::DoNotOptimize(sounding->TABLES_GetRecordCount(u"SDATA"_s));
    }
    state.counters["ours/loop time"] = ours / loop;
}
BENCHMARK(BM_ImportColumnFileWithReduction)->Iterations(3)->Unit(benchmark::kMillisecond);

static void BM_SummaryTableOfFourSequences(benchmark::State& state)
{
    SharedFixture();
    auto sounding = TestSounding();
    const QStringList names{u"qc"_s, u"fs"_s, u"u2"_s, u"rf"_s};
    for (qsizetype s = 0; s < names.size(); ++s) {
        TWClass_Table* table = sounding->DATASEQ_CreateNew(names[s]);
        for (int d = 0; d < Depths; ++d)
            AddTestRecord(*table, {QString(), QString(), QString::number(s + 1),
                                   QString::number((d * 2 + s % 2) * 0.01, 'f', 2), QString::number(d % 97)});
    }
    double ours = 0.0;
    double loop = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        std::unique_ptr<TWClass_Table> summary = sounding->DATASEQ_CreateSummaryTable(names);
        sounding->DATASEQ_FillSummaryTable(names, *summary);
        ours += Seconds(start);
        benchmark::DoNotOptimize(summary->RecordCount());

        start = std::chrono::steady_clock::now();
        std::map<double, std::array<QString, 4>> rows;
        for (qsizetype s = 0; s < names.size(); ++s) {
            const TWClass_Table* table = sounding->DATASEQ_FindTableByName(names[s]);
            for (int32_t r = 0; r < table->RecordCount(); ++r) {
                const TWClass_Record* record = table->GetRecord(r);
                rows[record->GetValueReal(3)][size_t(s)] = record->GetValue(4);
            }
        }
        loop += Seconds(start);
        benchmark::DoNotOptimize(rows.size());
    }
    state.counters["ours/loop time"] = ours / loop;
}
BENCHMARK(BM_SummaryTableOfFourSequences)->Iterations(3)->Unit(benchmark::kMillisecond);

BORLEX_BENCHMARK_MAIN();
