// Layer queries against the simplest program doing the same work:
// - 10 clauses matched against each of 10,000 SEP 3 layer values (the code tree of a value built
//   once and reused for all clauses), against building the same 10,000 code trees alone (aim: at
//   most 3 times its time);
// - 200 ".WLQ" files loaded into layer queries, against a plain TSReader walk over the records of
//   the same bytes (aim: at most 1.5 times its time);
// - the merge of a layer summary table over 10 sources of 500 layers each, against sorting all
//   their bottoms together (aim: at most 3 times its time).
// Both sides run interleaved; the ratio of the medians of processor time is printed with its aim,
// and "NOT MET" where the aim is missed.
#include "BorlexBenchMain.h"
#include "BorlexBenchStreamWalk.h"
#include "BorlexBenchTiming.h"
#include "DictionaryFileSupport.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_IDList.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "queries/layerqueries/TW_SVQ_Clausel.h"
#include "queries/layerqueries/TW_SVQ_ClauselAttributes.h"
#include "queries/layerqueries/TW_SVQ_ClauselTreePos.h"
#include "queries/layerqueries/TW_SVQ_Clausels.h"
#include "queries/layerqueries/TW_SVQ_Classifications.h"
#include "queries/layerqueries/TW_SVQ_Definitions.h"
#include "queries/layerqueries/TW_SVQ_Execute.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_Layers.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"
#include "queries/commands/TW_QueryMethod_CalcLayerSumTables.h"
#include "queries/layerqueries/TW_SVQ_SearchDef.h"
#include "schema/hooks/TW_DictionaryHooks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchLayerQueriesDetail {

constexpr int LayerValues = 10000;
constexpr int Files = 200;
constexpr int Rounds = 5;
constexpr double MatchingAim = 3.0;
constexpr double LoadingAim = 1.5;
constexpr double MergeAim = 3.0;

// A SEP 3 petrography as the program's default one codes it.
struct TDictionaries
{
    TDictionaries()
    {
        Registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
        Registration->SetSyslibFolder(Folder.path());
        Scope = std::make_unique<TBorlexDictionaryRegistrationScope>(*Registration);
        const uint32_t sep3 = (1u << dicopt_IsSEP3) | (1u << dicopt_UseExtIntCodes);
        AddDictionaryFile(*Registration, u"PETRO"_s, sep3, u",-()"_s, [](TWClass_Dictionary& d) {
            AddDictionaryType(d, 2, u"Main"_s, 2);
            AddDictionaryType(d, 3, u"Secondary"_s, 0);
            AddDictionaryType(d, 89, u"Attribute"_s, 0);
            for (const QString& code : {u"G"_s, u"S"_s, u"U"_s, u"T"_s, u"Ms"_s, u"Sst"_s})
                AddTypedDictionaryCode(d, code, u"Main "_s + code, 2, {3, 89});
            for (const QString& code : {u"g"_s, u"s"_s, u"u"_s, u"t"_s})
                AddTypedDictionaryCode(d, code, u"Secondary "_s + code, 3, {});
            AddTypedDictionaryCode(d, u"kal"_s, u"calcareous"_s, 89, {});
        });
    }

    QTemporaryDir Folder;
    std::unique_ptr<TWClass_DictionaryRegistration> Registration;
    std::unique_ptr<TBorlexDictionaryRegistrationScope> Scope;
};

QStringList LayerTexts()
{
    const QStringList patterns{u"G(s2,u)"_s, u"S-U(t)"_s, u"T,U(s3)"_s, u"Sst(kal)"_s, u"U(t,s),G"_s,
                               u"Ms(kal,t2)"_s, u"S(g,u4)-G"_s, u"T(u)"_s};
    QStringList texts;
    for (int i = 0; i < LayerValues; ++i)
        texts.append(patterns.at(i % patterns.size()));
    return texts;
}

// Ten clauses of the kinds a layer query holds: plain codes, masks, positions, quantifiers,
// transitions and attributes.
std::unique_ptr<TWClass_SVQ_Clausels> Clauses()
{
    auto clausels = TW_Borlex::CreateRoot<TWClass_SVQ_Clausels>();
    const QStringList definitions{u"G"_s, u"S%"_s, u"T,U"_s, u"s"_s, u"u"_s, u"Ms,Sst"_s, u"_"_s, u"t"_s,
                                  u"kal"_s, u"G,S,U,T,Ms,Sst"_s};
    for (qsizetype i = 0; i < definitions.size(); ++i) {
        auto* clausel = clausels->AddClassToCollection<TWClass_SVQ_Clausel>();
        clausel->SetClauselName(u"C%1"_s.arg(i));
        clausel->SetClauselField(u"PETRO"_s);
        clausel->ClauselDef()->SetSingleDef(definitions.at(i));
        if (i % 3 == 0)
            clausel->ClauselTreePos()->SetClauselTreePosition(TSVQ_CodePosTree::qcpt_main);
        if (i == 3)
            clausel->ClauselDef()->SetSingleQuant(u"2,3"_s);
        if (i == 8)
            clausel->ClauselAttributes()->SetClauselAttributes(TSVQ_CodePosAttr::qcpa_must);
    }
    clausels->Prepare();
    return clausels;
}

std::unique_ptr<TWClass_SVQ_LayerQuery> Query(int n)
{
    auto query = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
    query->SetObjectTypeDesc(u"BOREHOLE"_s);
    for (int c = 0; c < 10; ++c) {
        auto* clausel = query->Definitions()->Clausels()->AddClassToCollection<TWClass_SVQ_Clausel>();
        clausel->SetClauselName(u"Clause %1 of %2"_s.arg(c).arg(n));
        clausel->SetClauselField(u"PETRO"_s);
        clausel->ClauselDef()->SetSingleDef(u"G,S,U,T"_s);
    }
    for (int l = 0; l < 10; ++l) {
        auto* layer = query->Definitions()->Layers()->AddClassToCollection<TWClass_SVQ_Layer>();
        layer->SetLayerName(u"Layer %1"_s.arg(l));
        layer->SetLayerDef(u"$%1: and not $%2:"_s.arg(l + 1).arg((l + 1) % 10 + 1));
    }
    auto* classification = query->Execute()->Classifications()->AddClassToCollection<TWClass_SVQ_Operation>();
    classification->SetOperationName(u"BHSEP3"_s);
    classification->IDs()->AddID(0);
    return query;
}

void PrintRatio(const char* label, const TBenchSide& ours, const TBenchSide& limit, double aim)
{
    const double ratio = ours.MedianRatioTo(limit);
    std::printf("%-58s ours %.4f s / limit %.4f s = %.2f   aim <= %.1f   %s\n", label, ours.CPU(), limit.CPU(),
                ratio, aim, BorlexBenchVerdict(ratio <= aim));
}

} // namespace BenchLayerQueriesDetail

using namespace BenchLayerQueriesDetail;

int main()
{
    BorlexBenchKeepFreedMemory();
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
    const TDictionaries dictionaries;
    const QStringList texts = LayerTexts();
    const std::unique_ptr<TWClass_SVQ_Clausels> clausels = Clauses();

    // Matching.
    TBenchSide matchOurs;
    TBenchSide matchLimit;
    int found = 0;
    auto tree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
    BorlexBenchInterleave(
        Rounds,
        [&] {
            matchOurs.Add(BorlexBenchMeasure([&] {
                for (const QString& text : texts) {
                    for (qsizetype c = 0; c < clausels->Count(); ++c)
                        found += clausels->Clausel(c)->ClauselTrue(*tree, u"PETRO"_s, text, c == 0) ? 1 : 0;
                }
            }));
        },
        [&] {
            matchLimit.Add(BorlexBenchMeasure([&] {
                for (const QString& text : texts)
                    tree->CreateTree(u"PETRO"_s, text, 0.0, 0.0, false, 0);
            }));
        });
    if (found == 0)
        std::printf("no clause matched\n");
    PrintRatio("10 clauses on 10,000 SEP 3 layer values / the code trees", matchOurs, matchLimit, MatchingAim);

    // Loading.
    QTemporaryDir folder;
    QStringList files;
    for (int n = 0; n < Files; ++n) {
        const QString file = QDir(folder.path()).filePath(u"Query%1.WLQ"_s.arg(n));
        Query(n)->SaveToWLQFile(file);
        files.append(file);
    }
    TBenchSide loadOurs;
    TBenchSide loadLimit;
    BorlexBenchInterleave(
        Rounds,
        [&] {
            loadOurs.Add(BorlexBenchMeasure([&] {
                for (const QString& file : files) {
                    const auto query = TWClass_SVQ_LayerQuery::CreateFromWLQFile(file);
                    benchmark::DoNotOptimize(query.get());
                }
            }));
        },
        [&] {
            loadLimit.Add(BorlexBenchMeasure([&] {
                for (const QString& file : files) {
                    QFile f(file);
                    if (f.open(QIODevice::ReadOnly))
                        BorlexBenchStreamWalk::Walk(f.readAll());
                }
            }));
        });
    PrintRatio("200 layer-query files loaded / a TSReader walk of their bytes", loadOurs, loadLimit, LoadingAim);

    // Summary merge: source k has its bottoms at every (k + 2) / 10 m, with two alternating values.
    std::vector<TLayerSumIntervals> sources(10);
    std::vector<double> allBottoms;
    for (size_t k = 0; k < sources.size(); ++k) {
        double top = 0.0;
        for (int n = 1; n <= 500; ++n) {
            const double bottom = std::round(n * (static_cast<double>(k) + 2.0) * 10.0) / 100.0;
            sources[k].push_back({top, bottom, (n / 3) % 2 == 0 ? u"a"_s : u"b"_s});
            allBottoms.push_back(bottom);
            top = bottom;
        }
    }
    TBenchSide mergeOurs;
    TBenchSide mergeLimit;
    size_t rows = 0;
    BorlexBenchInterleave(
        Rounds,
        [&] {
            mergeOurs.Add(BorlexBenchMeasure([&] {
                rows += TWClass_QueryMethod_CalcLayerSumTables::MergeIntervalLists(sources).size();
            }));
        },
        [&] {
            mergeLimit.Add(BorlexBenchMeasure([&] {
                std::vector<double> bottoms = allBottoms;
                std::sort(bottoms.begin(), bottoms.end());
                bottoms.erase(std::unique(bottoms.begin(), bottoms.end()), bottoms.end());
                benchmark::DoNotOptimize(bottoms.data());
            }));
        });
    benchmark::DoNotOptimize(rows);
    PrintRatio("summary merge of 10 x 500 layers / sorting their bottoms", mergeOurs, mergeLimit, MergeAim);
    return 0;
}
