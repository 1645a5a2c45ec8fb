// Filling a formula's macro text with the values of 100,000 records: each record's four values
// go into the macro's parameters, which format them and build the final formula text in one pass
// (BuildFinalMacro). The limit is the least the same work needs: the macro text copied and each
// token replaced by the record's value with a plain text replacement. The counters give both times
// and their ratio.
#include "foundation/model/TW_ClassRegistry.h"
#include "measurementdata/evaluation/TW_Macro.h"
#include "measurementdata/evaluation/TW_MacroParameter.h"
#include "measurementdata/evaluation/TW_MacroParameters.h"
#include "schema/fields/TW_FieldDef.h"

#include "BorlexBenchMain.h"
#include "gis/formats/TW_GISClassRegistration.h"

#include <QStringList>

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchMacroTextsDetail {

constexpr int Records = 100000;
const QString MacroText = u"($WAN:CA$+$WAN:MG$+$WAN:NA$+$WAN:K$)/4"_s;
const QStringList Tokens{u"$WAN:CA$"_s, u"$WAN:MG$"_s, u"$WAN:NA$"_s, u"$WAN:K$"_s};

// The values of the records, four a record.
std::vector<QString> RecordValues()
{
    std::vector<QString> values;
    values.reserve(size_t(Records) * 4);
    for (int r = 0; r < Records; ++r) {
        for (int t = 0; t < 4; ++t)
            values.push_back(QString::number(r % 97 + t * 0.25, 'f', 2));
    }
    return values;
}

double MacroSeconds(const std::vector<QString>& values, qsizetype& length)
{
    auto macro = TW_Borlex::CreateRoot<TWClass_Macro>();
    macro->SetMacro(MacroText);
    macro->SetMacroType(mpmact_Numeric);
    macro->PrepareMacroParameters();
    TWClass_MacroParameters* parameters = macro->MacroParameters();
    if (parameters->Count() != 4)
        throw std::runtime_error("the macro did not split");
    std::vector<TWClass_MacroParameter*> bound;
    for (qsizetype i = 0; i < parameters->Count(); ++i) {
        TWClass_MacroParameter* parameter = parameters->Parameter(i);
        parameter->SetParameterType(mpaty_DataType);
        parameter->ParameterDef()->SetField_Type(u"N"_s);
        bound.push_back(parameter);
    }
    length = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < Records; ++r) {
        for (size_t t = 0; t < 4; ++t)
            bound[t]->SetRecordValueFromString(values[size_t(r) * 4 + t]);
        macro->FormatValues();
        macro->BuildFinalMacro();
        length += macro->CalculationMacro().size();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double ReplaceSeconds(const std::vector<QString>& values, qsizetype& length)
{
    length = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < Records; ++r) {
        QString text = MacroText;
        for (qsizetype t = 0; t < Tokens.size(); ++t)
            text.replace(Tokens[t], values[size_t(r) * 4 + size_t(t)]);
        length += text.size();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace BenchMacroTextsDetail

static void BM_BuildFinalMacro(benchmark::State& state)
{
    using namespace BenchMacroTextsDetail;
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
    const std::vector<QString> values = RecordValues();
    double macroSeconds = 0;
    double replaceSeconds = 0;
    for (auto _ : state) {
        qsizetype replaced = 0;
        qsizetype built = 0;
        replaceSeconds += ReplaceSeconds(values, replaced);
        BorlexBenchSettleFreedMemory();
        macroSeconds += MacroSeconds(values, built);
        BorlexBenchSettleFreedMemory();
        if (built != replaced)
            throw std::runtime_error("the texts differ");
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["limit_ms"] = replaceSeconds / iterations * 1e3;
    state.counters["product_ms"] = macroSeconds / iterations * 1e3;
    state.counters["ratio"] = macroSeconds / replaceSeconds;
}
BENCHMARK(BM_BuildFinalMacro)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

BORLEX_BENCHMARK_MAIN();
