// Layer queries against the simplest program doing the same work:
// - 10 clauses matched against each of 10,000 SEP 3 layer values (the code tree of a value built
//   once and reused for all clauses), against building the same 10,000 code trees alone (aim: at
//   most 3 times its time);
// - 200 ".WLQ" files loaded into layer queries, against a plain TSReader walk over the records of
//   the same bytes (aim: at most 1.5 times its time);
// - the merge of a layer summary table over 10 sources of 500 layers each, against sorting all
//   their bottoms together (aim: at most 3 times its time);
// - the classification of 1,000 boreholes of 50 SEP 3 layers each by 10 definitions over 10
//   clauses, against building the code trees of the same 50,000 layer values once (aim: at most 3
//   times its time);
// - an execution of that classification over the 1,000 boreholes stored in a SQLite file, writing
//   50,000 WLQ_LAYER rows, against the simplest program doing the same over the plain sqlite3 C
//   API: one select of the same layers, each classified in a loop (the same code trees and
//   clauses), and one batched, prepared INSERT per row in one transaction (aim: at most 1.5 times
//   its wall time).
// Both sides run interleaved; the ratio of the medians of processor time (of wall time for the
// execution, which waits for the disk) is printed with its aim, and "NOT MET" where the aim is
// missed.
#include "BorlexBenchMain.h"
#include "BorlexBenchStreamWalk.h"
#include "BorlexBenchTiming.h"
#include "DictionaryFileSupport.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_StringList.h"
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
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "queries/commands/TW_QueryMethod_LayerQuery.h"
#include "queries/layerqueries/TSVO_QSchichten.h"
#include "queries/objectqueries/sql/TW_WQWOMQuery.h"
#include "querymodel/TW_WQQuery.h"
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

#include <sqlite3.h>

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

// The labels passed to the print calls in main spell these sizes out as text, so a changed count
// needs its label changed too. Boreholes times LayersPerBorehole gives the 50,000 layers of the
// last two comparisons.
constexpr int LayerValues = 10000;
constexpr int Files = 200;
constexpr int Rounds = 5;
constexpr double MatchingAim = 3.0;
constexpr double LoadingAim = 1.5;
constexpr double MergeAim = 3.0;
constexpr int Boreholes = 1000;
constexpr int LayersPerBorehole = 50;
// Fewer rounds than the in-memory comparisons get, since each round here writes the complete
// result of 50,000 layers to disk on both sides.
constexpr int ExecutionRounds = 3;
constexpr double ClassificationAim = 3.0;
constexpr double ExecutionAim = 1.5;
const QString Sep3Type = u"ABDBSEP3"_s;

// A SEP 3 petrography as the program's default one codes it.
struct TDictionaries
{
    TDictionaries()
    {
        Registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
        Registration->SetSyslibFolder(Folder.path());
        Scope = std::make_unique<TBorlexDictionaryRegistrationScope>(*Registration);
        // The dictionary options are bit numbers, so each is shifted into place and the two are
        // joined into one mask.
        const uint32_t sep3 = (1u << dicopt_IsSEP3) | (1u << dicopt_UseExtIntCodes);
        AddDictionaryFile(*Registration, u"PETRO"_s, sep3, u",-()"_s, [](TWClass_Dictionary& d) {
            AddDictionaryType(d, 2, u"Main"_s, 2);
            AddDictionaryType(d, 3, u"Secondary"_s, 0);
            AddDictionaryType(d, 89, u"Attribute"_s, 0);
            // Every code used by LayerTexts() and Clauses() is registered in these three groups,
            // without the digit that may follow it in a layer text: "s2" there is the code "s"
            // here. A new code in a pattern or clause needs an entry in this constructor as well.
            for (const QString& code : {u"G"_s, u"S"_s, u"U"_s, u"T"_s, u"Ms"_s, u"Sst"_s})
                AddTypedDictionaryCode(d, code, u"Main "_s + code, 2, {3, 89});
            for (const QString& code : {u"g"_s, u"s"_s, u"u"_s, u"t"_s})
                AddTypedDictionaryCode(d, code, u"Secondary "_s + code, 3, {});
            AddTypedDictionaryCode(d, u"kal"_s, u"calcareous"_s, 89, {});
        });
    }

    // Members are destroyed in reverse order: the scope ends first, while the registration it
    // refers to still exists, and the folder whose path the registration was given goes last.
    // Reordering these fields would break that.
    QTemporaryDir Folder;
    std::unique_ptr<TWClass_DictionaryRegistration> Registration;
    std::unique_ptr<TBorlexDictionaryRegistrationScope> Scope;
};

// Repeats eight patterns in turn until there are LayerValues texts, so each pattern occurs 10,000
// / 8 = 1,250 times and text 8 equals text 0. main takes the first eight texts as one full cycle,
// so a changed number of patterns must be changed there too.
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
        // Clauses 0, 3, 6 and 9 are tied to the main position; the others keep the position a new
        // clause starts with. Clause 3 gets a quantifier on top of that, and clause 8, the
        // attribute code "kal", gets the attribute condition.
        if (i % 3 == 0)
            clausel->ClauselTreePos()->SetClauselTreePosition(TSVQ_CodePosTree::qcpt_main);
        if (i == 3)
            clausel->ClauselDef()->SetSingleQuant(u"2,3"_s);
        if (i == 8)
            clausel->ClauselAttributes()->SetClauselAttributes(TSVQ_CodePosAttr::qcpa_must);
    }
    // Runs once, after the last clause has its definition, position, quantifier and attribute
    // condition; a clause changed later would not be covered by this call.
    clausels->Prepare();
    return clausels;
}

// Builds one query for the loading comparison: ten clauses, ten layer definitions and one
// classification. It is only saved and read back, never executed. The number n goes into the
// clause names, so that the files differ in content and not just in name.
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
        // Clause numbers in a definition count from 1, and the second one wraps round: l = 0 gives
        // "$1: and not $2:", l = 9 gives "$10: and not $1:".
        layer->SetLayerDef(u"$%1: and not $%2:"_s.arg(l + 1).arg((l + 1) % 10 + 1));
    }
    auto* classification = query->Execute()->Classifications()->AddClassToCollection<TWClass_SVQ_Operation>();
    classification->SetOperationName(u"BHSEP3"_s);
    classification->IDs()->AddID(0);
    return query;
}


// The SEP 3 type of the classification: master data S3HEAD and layers S3LAYERS (layer id, counter,
// depths, the petrography coded by the dictionary PETRO).
void AddTable(TWClass_ObjectTypeDefinitions& definitions, const QString& descriptor, uint16_t tableType,
              const QString& systemName, const QStringList& textFields)
{
    // Creates one table structure and enters its descriptor in the SEP 3 object type. That type is
    // looked up at the end and used directly, so it must have been added to the definitions before
    // this is called.
    auto* structure = definitions.TableStructures()->AddClassToCollection<TWClass_TableStructure>();
    structure->Description()->SetTab_Desc(descriptor);
    structure->Description()->SetDisplayNameCLDefault(descriptor);
    structure->Description()->SetTab_Type(tableType);
    structure->Description()->SetIsMainTab(tableType == 1);
    if (tableType == 1)
        structure->Description()->SetTab_InvestigationType(u"BOH"_s);
    // The system fields go in first and the text fields behind them. FillLayers() and the limit of
    // the classification address values by number, with PETRO at 6, so this order and the system
    // structure chosen for the layers fix those numbers.
    structure->FieldDefs()->AppendFields(*SystemStructures().GetSystemStructure(systemName)->FieldDefs(), {});
    for (const QString& name : textFields) {
        TWClass_FieldDef* field = structure->FieldDefs()->AddTextFieldDef(name, 80, QString());
        if (name == u"PETRO"_s)
            field->SetField_Dic(u"PETRO"_s);
    }
    TWClass_FieldDefs& fields = *structure->FieldDefs();
    // Fields that still have no long name get their field name as one; names already set are kept.
    for (qsizetype i = 0; i < fields.Count(); ++i)
        if (fields.FieldDef(i)->Field_Long().isEmpty())
            fields.FieldDef(i)->SetField_Long(fields.GetFieldName(i));
    // Called when the last field is in place, so that the count covers the system fields as well
    // as the added text fields.
    fields.SetFieldCnt();
    definitions.FindObjectType(Sep3Type)->TableNames()->AddString(descriptor);
}

void FillSep3Definitions(TWClass_ObjectTypeDefinitions& definitions)
{
    // The object type comes first because AddTable() looks it up to enter each table name. The
    // component flag needs the layer table to exist, and the closing check needs both tables
    // complete.
    definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(Sep3Type);
    AddTable(definitions, u"S3HEAD"_s, 1, u"LOCHEAD"_s, {u"SHORTNAME"_s, u"LONGNAME"_s});
    AddTable(definitions, u"S3LAYERS"_s, 2, u"LOCDEPTN"_s, {u"PETRO"_s});
    definitions.TableStructureByDescriptor(u"S3LAYERS"_s)->Description()->SetLayerHasComponents(true);
    definitions.CheckObjectTypeStructures();
}

// Layer l (from 0) of a borehole: 0.5 m thick, the petrography of the layer values in turn.
void FillLayers(TWClass_BorlexObject& object, const QStringList& texts, int borehole)
{
    TWClass_Table& layers = *object.TABLES_TableNeeded(u"S3LAYERS"_s);
    for (int l = 0; l < LayersPerBorehole; ++l) {
        TWClass_Record& record = *layers.AppendObjectRecord(false);
        // Values go in by field number: 2 is the layer id from 1, 3 the counter, 4 and 5 the
        // depths, 6 the petrography. The first layer becomes id 1 from 0.00 to 0.50, the fiftieth
        // id 50 from 24.50 to 25.00, so each layer begins where the one above ends.
        record.SetValue(2, QString::number(l + 1));
        record.SetValue(3, u"0"_s);
        record.SetValue(4, QString::number(l * 0.5, 'f', 2));
        record.SetValue(5, QString::number((l + 1) * 0.5, 'f', 2));
        // The index runs on from borehole to borehole. With eight texts, borehole 1 begins at 50 %
        // 8 = 2 and borehole 4 at 200 % 8 = 0 again, so neighbouring boreholes do not hold the
        // same sequence. The list must not be empty, because its size is the divisor.
        record.SetValue(6, texts.at((borehole * LayersPerBorehole + l) % texts.size()));
    }
}

// Ten definitions over the ten clauses of Clauses(), each "this clause and not the next", and a
// classification of all of them; its id.
uint16_t ClassifyingQuery(TWClass_SVQ_LayerQuery& query)
{
    query.SetObjectTypeDesc(Sep3Type);
    // The query is put together in memory; nothing in this program creates or opens a file under
    // this name.
    query.SourceFile = u"/bench/CLASSES.WLQ"_s;
    // This collection ends with the function. The query therefore creates its own ten clauses and
    // has the contents assigned to them, in the same order, because the definitions below refer to
    // clauses by number.
    const std::unique_ptr<TWClass_SVQ_Clausels> clausels = Clauses();
    for (qsizetype c = 0; c < clausels->Count(); ++c) {
        auto* clausel = query.Definitions()->Clausels()->AddClassToCollection<TWClass_SVQ_Clausel>();
        clausel->AssignClass(clausels->Clausel(c));
    }
    for (int l = 0; l < 10; ++l) {
        auto* layer = query.Definitions()->Layers()->AddClassToCollection<TWClass_SVQ_Layer>();
        layer->SetLayerName(u"Class %1"_s.arg(l));
        // PlainClass() applies this same rule in plain code, wrap-round included. If one of them
        // changes, the other must follow, or the two sides of the execution no longer classify
        // alike.
        layer->SetLayerDef(u"$%1: and not $%2:"_s.arg(l + 1).arg((l + 1) % 10 + 1));
    }
    auto* classification = query.Execute()->Classifications()->AddClassToCollection<TWClass_SVQ_Operation>();
    classification->SetOperationName(u"Classes"_s);
    classification->IDs()->AddID(0);
    // main passes this id to both the classification in memory and the execution into the
    // database, to select the operation to run.
    return classification->OperationID();
}

// The limit's classification of one layer value: the first of the ten definitions that holds
// (0: none), over the same clauses of the same code tree.
int PlainClass(TWClass_SVQ_Clausels& clausels, TBorlexTreeSEP3& tree, const QString& text)
{
    // Evaluates all ten clauses first and then looks for the first definition that holds, because
    // each definition needs two of the results. The collection must hold at least ten clauses.
    bool holds[10];
    // The last argument is true for clause 0 only, the first look at a new text; the nine clauses
    // after it work on the tree as it then stands. Clause 0 must therefore stay first.
    for (qsizetype c = 0; c < 10; ++c)
        holds[c] = clausels.Clausel(c)->ClauselTrue(tree, u"PETRO"_s, text, c == 0);
    // If clauses 0 and 1 hold and 2 does not, l = 0 is rejected because its successor holds, and l
    // = 1 returns class 2. When all ten hold, or none does, no definition is fulfilled and the
    // result is 0.
    for (int l = 0; l < 10; ++l)
        if (holds[l] && !holds[(l + 1) % 10])
            return l + 1;
    return 0;
}

// Accepts the two results of a successful step, a row or the end, besides the plain success code,
// so the same check serves opening, preparing, executing and stepping. Any other code prints the
// connection's message and ends the whole program with exit code 1.
void Check(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::printf("sqlite3: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

// Judges by processor time and serves the four comparisons in memory and of file loading. The
// execution prints its own line at the end of main, because it is judged by wall time. A ratio
// exactly equal to the aim counts as met.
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
    // Line buffering makes each result appear as soon as it is printed, even when the output goes
    // to a pipe or file. It has to be set before anything is written to the stream.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    BorlexBenchKeepFreedMemory();
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
    // Not named again below, but it has to live until main returns, because the registration scope
    // it holds ends with it and the code trees of all later comparisons are built for the field
    // PETRO.
    const TDictionaries dictionaries;
    const QStringList texts = LayerTexts();
    const std::unique_ptr<TWClass_SVQ_Clausels> clausels = Clauses();

    // Matching.
    TBenchSide matchOurs;
    TBenchSide matchLimit;
    int found = 0;
    // One tree object is reused for every value, here and in the limits of the classification and
    // of the execution, so no side pays for a new tree object per layer.
    auto tree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
    BorlexBenchInterleave(
        Rounds,
        [&] {
            matchOurs.Add(BorlexBenchMeasure([&] {
                for (const QString& text : texts) {
                    // The text loop is outside and the clause loop inside, so that clause 0 opens
                    // each text and the other clauses follow on the same text. Swapping the loops
                    // would hand later clauses a tree that belongs to another value.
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
    // A guard against a meaningless measurement: if no clause ever matched, the dictionary or the
    // clauses are not set up as intended. The sum over all rounds also keeps the results in use.
    if (found == 0)
        std::printf("no clause matched\n");
    PrintRatio("10 clauses on 10,000 SEP 3 layer values / the code trees", matchOurs, matchLimit, MatchingAim);

    // Loading.
    QTemporaryDir folder;
    QStringList files;
    for (int n = 0; n < Files; ++n) {
        const QString file = QDir(folder.path()).filePath(u"Query%1.WLQ"_s.arg(n));
        // Building and saving happen before the rounds begin, so neither is part of the measured
        // time.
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
                    // Marks the loaded query as used, so that the compiler cannot drop work whose
                    // result is otherwise ignored.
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
            // Rounding to whole centimetres before dividing makes equal depths of different
            // sources the same double: source 0 with n = 3 and source 1 with n = 2 both compute 60
            // / 100 = 0.6. Otherwise such bottoms could differ in the last bits and count as two.
            const double bottom = std::round(n * (static_cast<double>(k) + 2.0) * 10.0) / 100.0;
            // The value changes after every third layer: n = 1 and 2 give "a", 3 to 5 give "b", 6
            // to 8 give "a" again. Neighbouring layers of one source thus often carry the same
            // value. Each top is the bottom before it, so a source has no gaps.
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
                // Sorts a fresh copy in each round; sorting the shared vector itself would leave
                // already sorted input to all later rounds. The copying is part of the measured
                // time.
                std::vector<double> bottoms = allBottoms;
                std::sort(bottoms.begin(), bottoms.end());
                bottoms.erase(std::unique(bottoms.begin(), bottoms.end()), bottoms.end());
                benchmark::DoNotOptimize(bottoms.data());
            }));
        });
    benchmark::DoNotOptimize(rows);
    PrintRatio("summary merge of 10 x 500 layers / sorting their bottoms", mergeOurs, mergeLimit, MergeAim);

    // Classification in memory.
    const QStringList patterns = texts.mid(0, 8);
    std::vector<std::unique_ptr<TWClass_BorlexObject>> objects;
    for (int b = 0; b < Boreholes; ++b) {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        // Each borehole carries its own definitions, and they must be filled before FillLayers()
        // asks the object for its layer table.
        FillSep3Definitions(*object->ObjectTypeDefinitions());
        object->Params()->SetProjectID(u"PRJ001"_s);
        object->Params()->SetLocationID(b + 1);
        FillLayers(*object, patterns, b);
        objects.push_back(std::move(object));
    }
    auto classifier = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
    const uint16_t classID = ClassifyingQuery(*classifier);
    TBenchSide classOurs;
    TBenchSide classLimit;
    qsizetype classified = 0;
    BorlexBenchInterleave(
        Rounds,
        [&] {
            classOurs.Add(BorlexBenchMeasure([&] {
                for (const auto& object : objects) {
                    // A new result list for each borehole, so that Count() adds only the layers of
                    // this one object to the total.
                    TSVO_QSchichten layers;
                    classifier->SVQ_INT_CalcClassificationSchichten(
                        *object, classID, *object->TABLES_FindTable(u"S3LAYERS"_s), nullptr, false, false, 0.0, 0.0,
                        layers);
                    classified += layers.Count();
                }
            }));
        },
        [&] {
            classLimit.Add(BorlexBenchMeasure([&] {
                for (const auto& object : objects) {
                    const TWClass_Table& layers = *object->TABLES_FindTable(u"S3LAYERS"_s);
                    // Reads the petrography by the field number under which FillLayers() stored
                    // it, and builds one tree per layer without evaluating a clause.
                    for (int32_t r = 0; r < layers.RecordCount(); ++r)
                        tree->CreateTree(u"PETRO"_s, layers.GetRecord(r)->GetValue(6), 0.0, 0.0, false, 0);
                }
            }));
        });
    if (classified == 0)
        std::printf("no layer classified\n");
    PrintRatio("1,000 boreholes x 50 layers x 10 clauses / their code trees", classOurs, classLimit,
               ClassificationAim);
    // Releases the thousand objects before the database part, which creates its boreholes anew and
    // does not use these.
    objects.clear();

    // Execution into the project database of a SQLite file.
    QTemporaryDir dataFolder;
    const QString file = QDir(dataFolder.path()).filePath(u"layers.db"_s);
    {
        // SQLite accepts an empty file as a new, empty database. The inner block closes the file
        // again before the connection opens it.
        QFile create(file);
        create.open(QIODevice::WriteOnly);
    }
    TPJO_Database database(FDC_DataBase, u"Bench"_s);
    try {
        database.WDO_OpenConnection(u"DriverID=SQLite;Database="_s + file, QString(), true);
        database.TABLES_UniquePrepareDatabase();
        auto source = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        FillSep3Definitions(*source);
        TObjectDatabaseAccess access(database);
        // Registers the type in the project database. The boreholes below are initialised from the
        // database's own definitions, so this has to come before the first of them.
        access.OBJECT_PrepareObjectType(Sep3Type, source.get(), u"PRJ001"_s,
                                        TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
        // One transaction around all boreholes: without it, SQLite would commit each statement by
        // itself and wait for the disk each time.
        database.WDO_RunInTransaction([&] {
            for (int b = 0; b < Boreholes; ++b) {
                auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
                object->RUNTIME_InitialisationNewInProject(u"Bench"_s, u"PRJ001"_s, b + 1, *database.DatabaseOTD(),
                                                           Sep3Type);
                object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"B "_s + QString::number(b + 1), true);
                FillLayers(*object, patterns, b);
                object->TABLES_SetAllUpdStatus();
                // The borehole is registered first and its data saved after that, with the update
                // status of its tables already set.
                access.OBJECT_LOCREGCmd(tecmd_insert, *object);
                access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
            }
        });
        // Creates the result tables ahead of the rounds, because clear() deletes from them even
        // before the first execution.
        database.LAYERQUERIES_PrepareTables(tddl_CheckOrCreate);
    } catch (const std::exception& e) {
        QStringList lines;
        GetErrorMessages(e, lines);
        std::printf("the SQLite file could not be prepared: %s\n", lines.join(u" / "_s).toStdString().c_str());
        return 1;
    }
    auto objectQuery = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    objectQuery->InitLocTypeQuery(Sep3Type, database.OneTableSetPrefix());
    // The object query runs once, outside the rounds; each execution then takes its boreholes from
    // this same query object.
    TW_Borlex::CreateRoot<TWClass_WQWOMQuery>()->ExecuteWOMQuery(database, *objectQuery, nullptr,
                                                                  WQParamsSource(tsqps_DefaultValue));
    // Empties the results of the previous round, so that each round writes into empty tables and
    // the row count afterwards is that of one round. In SYS_PRJDEFS only the entries of layer
    // query executions go; other definitions stay.
    const auto clear = [&] {
        for (const QString& table : {u"WLQ_LAYER"_s, u"WLQ_RESDESC"_s, u"WLQ_EXECUTE"_s})
            database.ExecuteSQL(u"DELETE FROM "_s + database.WDO_GetPrefixTabName(table));
        database.ExecuteSQL(u"DELETE FROM "_s + database.WDO_GetPrefixTabName(u"SYS_PRJDEFS"_s) +
                            u" WHERE OBJ_DESC = 'WLQEXEC'"_s);
    };
    const QString layerTable = database.WDO_GetPrefixTabName(u"LOC_S3LAYERS"_s);
    const QString plainTable = database.WDO_GetPrefixTabName(u"PLAIN_LAYER"_s);
    database.ExecuteSQL(u"CREATE TABLE "_s + plainTable +
                        u" (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER, WLQ_ID INTEGER, DEPTHFROM DOUBLE "
                        u"PRECISION, DEPTHTO DOUBLE PRECISION, THICKNESS DOUBLE PRECISION, RES_ID INTEGER, RES_VALUE "
                        u"DOUBLE PRECISION, RES_ERR INTEGER)"_s);
    // A second connection to the same file, opened while the first stays open. SQLite allows one
    // writer at a time, so each side must have ended its transaction before the other begins its
    // round.
    sqlite3* plain = nullptr;
    Check(sqlite3_open(file.toUtf8().constData(), &plain), plain);
    const auto clausesForPlain = Clauses();
    TBenchSide execOurs;
    TBenchSide execLimit;
    int64_t rowsOurs = 0;
    int64_t rowsPlain = 0;
    bool failed = false;
    BorlexBenchInterleave(
        ExecutionRounds,
        [&] {
            // Clearing stands outside the measurement, just as the DELETE of the other side does,
            // so that only the writing of new rows is compared.
            clear();
            execOurs.Add(BorlexBenchMeasure([&] {
                try {
                    // The definitions and the id start afresh in each round, so no round builds on
                    // the result of an earlier one.
                    auto definitions = std::make_unique<TPJO_PrjDefs>();
                    uint16_t wlqID = 0;
                    bool cancelled = false;
                    TWClass_QueryMethod_LayerQuery().Execute(database, nullptr, *objectQuery, wlqID, 0, QString(),
                                                             nullptr, classID, TSVQ_Operation::wlqo_class,
                                                             *classifier, *definitions, cancelled);
                } catch (const std::exception& e) {
                    QStringList lines;
                    GetErrorMessages(e, lines);
                    std::printf("the execution failed: %s\n", lines.join(u" / "_s).toStdString().c_str());
                    // The error is noted instead of leaving the lambda, so the rounds run to their
                    // end and the plain connection is closed. main then returns 1 without printing
                    // a ratio.
                    failed = true;
                }
            }));
            QStringList count;
            database.ReadFieldValues(u"SELECT COUNT(*) FROM "_s + database.WDO_GetPrefixTabName(u"WLQ_LAYER"_s),
                                     &count, true);
            rowsOurs = count.value(0).toLongLong();
        },
        [&] {
            Check(sqlite3_exec(plain, ("DELETE FROM " + plainTable.toStdString()).c_str(), nullptr, nullptr, nullptr),
                  plain);
            execLimit.Add(BorlexBenchMeasure([&] {
                Check(sqlite3_exec(plain, "BEGIN", nullptr, nullptr, nullptr), plain);
                sqlite3_stmt* select = nullptr;
                Check(sqlite3_prepare_v2(plain,
                                         ("SELECT PRJ_ID, LOCID, RECID, LAYERID, DEPTHFROM, DEPTHTO, PETRO FROM " +
                                          layerTable.toStdString() + " ORDER BY PRJ_ID, LOCID, DEPTHTO")
                                             .c_str(),
                                         -1, &select, nullptr),
                      plain);
                sqlite3_stmt* insert = nullptr;
                // Parameter numbers count the question marks, not the columns: the fourth column
                // is the constant 1, so DEPTHFROM, the fifth, is parameter 4. RES_VALUE and
                // RES_ERR are constants as well.
                Check(sqlite3_prepare_v2(plain,
                                         ("INSERT INTO " + plainTable.toStdString() +
                                          " VALUES (?, ?, ?, 1, ?, ?, ?, ?, NULL, 0)")
                                             .c_str(),
                                         -1, &insert, nullptr),
                      plain);
                while (sqlite3_step(select) == SQLITE_ROW) {
                    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, 6)));
                    tree->CreateTree(u"PETRO"_s, text, 0.0, 0.0, false, 0);
                    const int resID = PlainClass(*clausesForPlain, *tree, text);
                    const double from = sqlite3_column_double(select, 4);
                    const double to = sqlite3_column_double(select, 5);
                    // SQLITE_TRANSIENT makes SQLite copy the text at once. The pointer belongs to
                    // the select statement and is valid only until that statement moves on.
                    sqlite3_bind_text(insert, 1, reinterpret_cast<const char*>(sqlite3_column_text(select, 0)), -1,
                                      SQLITE_TRANSIENT);
                    sqlite3_bind_int(insert, 2, sqlite3_column_int(select, 1));
                    sqlite3_bind_int(insert, 3, sqlite3_column_int(select, 3));
                    sqlite3_bind_double(insert, 4, from);
                    sqlite3_bind_double(insert, 5, to);
                    sqlite3_bind_double(insert, 6, to - from);
                    // Class 0 means that no definition held; it is stored as NULL, so an
                    // unclassified layer still gets its row.
                    if (resID > 0)
                        sqlite3_bind_int(insert, 7, resID);
                    else
                        sqlite3_bind_null(insert, 7);
                    Check(sqlite3_step(insert), plain);
                    // A statement that has been stepped must be reset before it takes new values.
                    // The reset keeps the old bindings, which does no harm here because every row
                    // binds all seven parameters again, RES_ID included.
                    sqlite3_reset(insert);
                }
                sqlite3_finalize(select);
                sqlite3_finalize(insert);
                // The commit is inside the measurement, since it is where SQLite brings the rows
                // to disk, and that waiting is part of the wall time compared.
                Check(sqlite3_exec(plain, "COMMIT", nullptr, nullptr, nullptr), plain);
            }));
            sqlite3_stmt* count = nullptr;
            sqlite3_prepare_v2(plain, ("SELECT COUNT(*) FROM " + plainTable.toStdString()).c_str(), -1, &count,
                               nullptr);
            if (sqlite3_step(count) == SQLITE_ROW)
                rowsPlain = sqlite3_column_int64(count, 0);
            sqlite3_finalize(count);
        });
    // Both statements of each round and the counting one are finalized by now; sqlite3_close
    // refuses to close a connection that still has open statements.
    sqlite3_close(plain);
    if (failed)
        return 1;
    // Both counts are of the last round and should agree at 1,000 x 50 = 50,000; if they differ,
    // the two sides did not do the same work and the ratio says little.
    std::printf("execution rows: ours %lld, limit %lld\n", static_cast<long long>(rowsOurs),
                static_cast<long long>(rowsPlain));
    const double wallRatio = execLimit.Wall() > 0 ? execOurs.Wall() / execLimit.Wall() : 0.0;
    std::printf("%-58s ours %.4f s / limit %.4f s = %.2f   aim <= %.1f   %s (wall)\n",
                "execution writing 50,000 WLQ_LAYER rows / plain sqlite3", execOurs.Wall(), execLimit.Wall(),
                wallRatio, ExecutionAim, BorlexBenchVerdict(wallRatio <= ExecutionAim));
    // A missed aim shows only in the printed text. The exit code is 1 when the preparation, the
    // execution or a checked sqlite3 call failed, and 0 otherwise.
    return 0;
}
