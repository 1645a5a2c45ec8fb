// The macro parser on many records, each against the least the same work needs:
// - rules: 10 rules on each of 10,000 records, a new parser per record (binding, evaluation and
//   the condition decided), against the same conditions with the values already written in,
//   decided on the same records by the selection language;
// - one formula: bound once, then calculated on 100,000 records, against the formula language
//   evaluating the same formula texts with the values already written in.
// The counters give both times and their ratio (aims: rules 3, formula 2).
#include "foundation/model/TW_ClassRegistry.h"
#include "measurementdata/evaluation/TW_MacroParser.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/formula/FormulaLanguage.h"
#include "schema/tables/BorlexSelections.h"
#include "schema/tables/TW_Plausibilities.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include "BorlexBenchMain.h"
#include "gis/formats/TW_GISClassRegistration.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchMacroParserDetail {

// Times two uses of the macro parser against cheaper routes to the same answers. NumberTable
// builds the records. Each benchmark then prepares texts with the record values already written
// in, before any clock starts, and runs the limit first and the parser second on the same table.
// Each timing function returns its seconds and hands back a check result, a count of fired rules
// or a sum, through its last parameter. The benchmark throws when the two results disagree, so a
// ratio is reported only for equal work.
constexpr int Fields = 10;

// A table of INVID and the number fields F0 .. F9 with varied values.
std::unique_ptr<TWClass_Table> NumberTable(int records)
{
    // INVID takes index 0, so number field f sits at index f + 1. Every later read and write of a
    // number field relies on this shift.
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    fields->AddTextFieldDef(u"INVID"_s, 20, u"INVID"_s);
    for (int f = 0; f < Fields; ++f)
        fields->AddField(u"F"_s + QString::number(f), u"N"_s, uint8_t(2), 20);
    fields->SetFieldCnt();
    for (int r = 0; r < records; ++r) {
        TWClass_Record* record = table->AppendRecord();
        // The remainder gives P0 to P49 over and over, so 10,000 records hold each INVID 200
        // times.
        record->SetValue(0, u"P"_s + QString::number(r % 50));
        // The remainder is taken before 0.25 is added: record 3, field 2 gives (21 + 26) % 100 +
        // 0.25 = 47.25. As 7 and 100 share no factor, every 100 records in a row take each field
        // through all values from 0.25 to 99.25. The fraction also means that no value ever equals
        // a whole-number threshold of the rules.
        for (int f = 0; f < Fields; ++f)
            record->SetValue(f + 1, QString::number((r * 7 + f * 13) % 100 + 0.25, 'f', 2));
    }
    return table;
}

QString RuleCondition(int f)
{
    // The threshold rises by 2 with each field: f = 3 gives $F3$<46.
    return u"$F"_s + QString::number(f) + u"$<"_s + QString::number(40 + f * 2);
}

std::unique_ptr<TWClass_Plausibilities> Rules()
{
    auto rules = TW_Borlex::CreateRoot<TWClass_Plausibilities>();
    for (int f = 0; f < Fields; ++f) {
        TWClass_Plausibility* rule =
            rules->AddPlausibility(u"Rule "_s + QString::number(f), RuleCondition(f), u"Low"_s);
        // The alternating mode makes the parser handle both meanings of a condition.
        // SelectionSeconds repeats the same odd and even split, so the two must be changed
        // together.
        rule->SetPlausiMode(f % 2 ? pm_Plausible : pm_UnPlausible);
    }
    return rules;
}

double RulesSeconds(const TWClass_Table& table, const TWClass_Plausibilities& rules, int& fired)
{
    fired = 0;
    const TWClass_TableData* data = table.TableData();
    const auto start = std::chrono::steady_clock::now();
    // Parser creation, initialization and the counting of outcomes all lie inside the timed span,
    // once per record.
    for (qsizetype r = 0; r < data->RecordCount(); ++r) {
        const auto parser = TW_Borlex::CreateRoot<TWClass_MacroParser>();
        parser->InitializePlausibilities(rules, PlausiTypeSet(pt_Error));
        parser->CalculateRecordPlausibilities(*data->Record(r), {});
        // The outcome is read from the parser's rules, not from the const rules passed in, and
        // within the same pass, because the parser is destroyed at its end.
        const TWClass_Plausibilities* outcome = parser->Plausibilities();
        for (qsizetype i = 0; i < outcome->Count(); ++i)
            fired += outcome->Plausibility(i)->RecordConditionTrue() ? 1 : 0;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double SelectionSeconds(const TWClass_Table& table, const std::vector<QString>& conditions, int& fired)
{
    fired = 0;
    const TWClass_TableData* data = table.TableData();
    const TWClass_FieldDefs* fields = table.TableStructure()->FieldDefs();
    const auto start = std::chrono::steady_clock::now();
    for (qsizetype r = 0; r < data->RecordCount(); ++r) {
        for (int f = 0; f < Fields; ++f) {
            // The conditions lie record after record, ten to a record: record 3, rule 2 is entry
            // 32. The vector must therefore be filled in the same order as these loops run.
            const bool holds =
                RecordMatchesSelection(conditions[size_t(r) * Fields + size_t(f)], data->Record(r), fields);
            // Odd rules describe plausible records and fire when their condition fails.
            fired += (f % 2 ? !holds : holds) ? 1 : 0;
        }
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// On record 0, with 0.25, 13.25 and 26.25, this gives 13.5 * 2 - 6.5625 = 20.4375.
const QString FormulaText = u"($F0$+$F1$)*2-$F2$/4"_s;

double FormulaSeconds(const TWClass_Table& table, double& sum)
{
    sum = 0;
    const TWClass_TableData* data = table.TableData();
    // The clock starts before the parser is created, so the single binding counts towards the time
    // and is spread over all records.
    const auto start = std::chrono::steady_clock::now();
    const auto parser = TW_Borlex::CreateRoot<TWClass_MacroParser>();
    parser->InitializeRecordFormula(FormulaText, *table.TableStructure()->FieldDefs(), {});
    for (qsizetype r = 0; r < data->RecordCount(); ++r) {
        // Reset for each record, so that a success on an earlier record cannot stand in for a
        // later one.
        bool ok = false;
        sum += parser->CalculateRecordFormula(*data->Record(r), ok);
        if (!ok)
            throw std::runtime_error("a record was not calculated");
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double FormulaTextSeconds(const std::vector<QString>& texts, double& sum)
{
    sum = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const QString& text : texts) {
        double value = 0;
        QString error;
        // A text that fails would leave the sum short and the time too low, so the run throws
        // instead of going on.
        if (!EvaluateFormulaText(text, value, error))
            throw std::runtime_error("a formula text failed");
        sum += value;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace BenchMacroParserDetail

static void BM_RecordPlausibilities(benchmark::State& state)
{
    using namespace BenchMacroParserDetail;
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
    const auto table = NumberTable(10000);
    const auto rules = Rules();
    // Writing the values in happens ahead of the timed loop, so the limit pays for deciding the
    // conditions but not for building them.
    std::vector<QString> conditions;
    const TWClass_TableData* data = table->TableData();
    for (qsizetype r = 0; r < data->RecordCount(); ++r) {
        for (int f = 0; f < Fields; ++f) {
            QString condition = RuleCondition(f);
            // The closing dollar sign belongs to the replaced token. For record 3, rule 2 the text
            // $F2$<44 becomes 47.25<44, which is false, so that even rule does not fire.
            conditions.push_back(
                condition.replace(u"$F"_s + QString::number(f) + u'$', data->Record(r)->GetValue(f + 1)));
        }
    }
    double productSeconds = 0;
    double limitSeconds = 0;
    for (auto _ : state) {
        int limitFired = 0;
        int productFired = 0;
        limitSeconds += SelectionSeconds(*table, conditions, limitFired);
        BorlexBenchSettleFreedMemory();
        productSeconds += RulesSeconds(*table, *rules, productFired);
        BorlexBenchSettleFreedMemory();
        // Equal counts alone would also pass if neither side fired anything, hence the test for
        // zero. Over 100 records the even rules fire 240 times and the odd ones 250 times, which
        // makes 49,000 for the 10,000 records.
        if (limitFired != productFired || limitFired == 0)
            throw std::runtime_error("the rules decide otherwise");
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["limit_ms"] = limitSeconds / iterations * 1e3;
    state.counters["product_ms"] = productSeconds / iterations * 1e3;
    // Both sums cover the same number of iterations, so the ratio needs no division by it.
    state.counters["ratio"] = productSeconds / limitSeconds;
}
// The benchmark's own time spans both sides and the settling between them. The comparison is in
// the counters.
BENCHMARK(BM_RecordPlausibilities)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

static void BM_RecordFormula(benchmark::State& state)
{
    using namespace BenchMacroParserDetail;
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
    const auto table = NumberTable(100000);
    std::vector<QString> texts;
    const TWClass_TableData* data = table->TableData();
    for (qsizetype r = 0; r < data->RecordCount(); ++r) {
        QString text = FormulaText;
        // The formula names F0 to F2 only, so three replacements leave no token behind. Record 0
        // becomes (0.25+13.25)*2-26.25/4.
        for (int f = 0; f < 3; ++f)
            text.replace(u"$F"_s + QString::number(f) + u'$', data->Record(r)->GetValue(f + 1));
        texts.push_back(text);
    }
    double productSeconds = 0;
    double limitSeconds = 0;
    for (auto _ : state) {
        double limitSum = 0;
        double productSum = 0;
        limitSeconds += FormulaTextSeconds(texts, limitSum);
        BorlexBenchSettleFreedMemory();
        productSeconds += FormulaSeconds(*table, productSum);
        BorlexBenchSettleFreedMemory();
        // The tolerance is relative because the sum grows with the record count. The records
        // average 186.5625, so the sum is about 18.7 million and the two sides may differ by about
        // 19.
        if (std::fabs(limitSum - productSum) > 1e-6 * std::fabs(limitSum))
            throw std::runtime_error("the formula calculates otherwise");
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["limit_ms"] = limitSeconds / iterations * 1e3;
    state.counters["product_ms"] = productSeconds / iterations * 1e3;
    state.counters["ratio"] = productSeconds / limitSeconds;
}
BENCHMARK(BM_RecordFormula)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

BORLEX_BENCHMARK_MAIN();
