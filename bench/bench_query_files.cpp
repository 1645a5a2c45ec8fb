// Reading system query files and uniting query results, against the limit of the same work.
//
// Files: 200 ".WSQ" files of full query trees (two of three are groups with 60 objects) are read
// into queries, against reading the same files and loading their bytes with the flat stream
// reader of the object-stream benchmark. The goal is a ratio of at least 1/1.2.
//
// Uniting: two results of 40,000 locations each (half of them in both) are united into a third
// as the query runners do it, looking each object up before adding it, against inserting the
// same idents into a std::unordered_set.
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "querymodel/TW_WQResultObject.h"

#include "BorlexBenchFlatStream.h"
#include "BorlexBenchMain.h"
#include "QueryTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <unordered_set>

using namespace Qt::StringLiterals;

namespace BenchQueryFilesDetail {

constexpr int FileCount = 200;
constexpr int ResultSize = 40000;

// The query files of one benchmark run.
struct QueryFiles
{
    QueryFiles()
    {
        for (int i = 0; i < FileCount; ++i) {
            auto query = MakeTestQueryTree(i % 3 != 0);
            for (int object = 0; object < 60 && i % 3 != 0; ++object)
                query->QueryResult()->Objects()->AddLocationObject(u"PRJ001"_s, 100 + object,
                                                                   u"B%1"_s.arg(object));
            const QString name = Folder.filePath(u"query%1.WSQ"_s.arg(i, 3, 10, QChar(u'0')));
            query->SaveToWSQFile(name);
            Names.append(name);
            QFile file(name);
            file.open(QIODevice::ReadOnly);
            Bytes += file.size();
        }
    }
    QTemporaryDir Folder;
    QStringList Names;
    qint64 Bytes = 0;
};

std::unique_ptr<TWClass_WQResult> MakeResult(int firstNumber)
{
    auto result = TW_Borlex::CreateRoot<TWClass_WQResult>();
    result->CheckAddProject(u"PRJ001"_s, u"Main"_s);
    result->CheckAddProject(u"PRJ002"_s, u"Main"_s);
    for (int i = 0; i < ResultSize; ++i) {
        const int number = firstNumber + i;
        result->Objects()->AddLocationObject(number % 2 ? u"PRJ001"_s : u"PRJ002"_s, number % 10000,
                                             u"B%1"_s.arg(number));
    }
    return result;
}

} // namespace BenchQueryFilesDetail

static void BM_LoadQueryFiles(benchmark::State& state)
{
    using namespace BenchQueryFilesDetail;
    using namespace BorlexBenchFlatStream;
    const QueryFiles files;
    const double baselineSeconds = BaselineSeconds([&] {
        std::vector<FlatTree> trees;
        for (const QString& name : files.Names) {
            QFile file(name);
            file.open(QIODevice::ReadOnly);
            // The record follows the 26 bytes of the header.
            trees.push_back(FlatReader(file.readAll().mid(26), true).Read());
        }
        return trees;
    });
    const double productSeconds = ProductSeconds(state, [&] {
        std::vector<std::unique_ptr<TWClass_WQQuery>> queries;
        for (const QString& name : files.Names) {
            queries.push_back(TW_Borlex::CreateRoot<TWClass_WQQuery>());
            queries.back()->LoadFromWSQFile(name);
        }
        return queries;
    });
    ReportRatio(state, files.Bytes, productSeconds, baselineSeconds, 1.0 / 1.2);
}
BENCHMARK(BM_LoadQueryFiles)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

static void BM_UniteResults(benchmark::State& state)
{
    using namespace BenchQueryFilesDetail;
    using namespace BorlexBenchFlatStream;
    const auto first = MakeResult(0);
    const auto second = MakeResult(ResultSize / 2);
    const std::vector<const TWClass_WQResult*> sources = {first.get(), second.get()};
    const double baselineSeconds = BaselineSeconds([&] {
        auto idents = std::make_unique<std::unordered_set<QString>>();
        for (const TWClass_WQResult* source : sources) {
            for (qsizetype i = 0; i < source->Objects()->Count(); ++i)
                idents->insert(source->Objects()->Item(i)->ObjectIdent());
        }
        return idents;
    });
    const double productSeconds = ProductSeconds(state, [&] {
        auto united = TW_Borlex::CreateRoot<TWClass_WQResult>();
        for (const TWClass_WQResult* source : sources) {
            TWClass_WQResultObjects* objects = united->Objects();
            for (qsizetype i = 0; i < source->Objects()->Count(); ++i) {
                const TWClass_WQResultObject* object = source->Objects()->Item(i);
                if (objects->FindLocationObject(object->PRJID(), object->LocationID()))
                    continue;
                united->CheckAddProject(*source->FindProject(object->PRJID()));
                objects->AddLocationObject(object->ObjectIdent(), object->VisName());
            }
        }
        return united;
    });
    ReportRatio(state, 2 * ResultSize, productSeconds, baselineSeconds, 0.1);
}
BENCHMARK(BM_UniteResults)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

BORLEX_BENCHMARK_MAIN_PREPARED([] {
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
})
