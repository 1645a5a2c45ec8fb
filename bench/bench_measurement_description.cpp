// Loading and saving the measurement description "INVDEF.SYS" of a large system library: 300 data
// types of 60 parameters each, the parameters in six groups, the data types in 100 complexes (a root
// with two sub data types) and each with three measurement programmes of 20 parameters. The limit
// is the same work without programmes and complexes: 300 root data types of 60 parameters in one
// group each. The counters give both times and their ratio; the aim is a ratio of at most 2.
//
// Every repetition saves the description into a file and loads it into a fresh description; the
// limit's repetitions run first, then the product's.
//
// The second benchmark adds to every data type of the complete description what is evaluated on
// its records: 5 calculation formulas, 5 plausibility rules and a comparison-list group of 3 lists
// of 10 limits. Its limit is the complete description without them; the aim is again a ratio of at
// most 2.
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_StringList.h"
#include "measurements/model/TW_CompList.h"
#include "measurements/model/TW_CompListField.h"
#include "measurements/model/TW_CompListFields.h"
#include "measurements/model/TW_CompListGroup.h"
#include "measurements/model/TW_CompListGroups.h"
#include "measurements/model/TW_CompLists.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypeGroup.h"
#include "measurements/model/TW_MeasurementDataTypeGroups.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/model/TW_MesProgram.h"
#include "measurements/model/TW_MesPrograms.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_Plausibilities.h"

#include "BorlexBenchMain.h"
#include "gis/formats/TW_GISClassRegistration.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace BenchMeasurementDescriptionDetail {

constexpr int DataTypes = 300;
constexpr int Parameters = 60;
constexpr int GroupsPerDataType = 6;
constexpr int SubDataTypesPerRoot = 2;
constexpr int ProgramsPerDataType = 3;
constexpr int ProgramFields = 20;
constexpr int FormulasPerDataType = 5;
constexpr int RulesPerDataType = 5;
constexpr int ListsPerGroup = 3;
constexpr int LimitsPerList = 10;

QString Descriptor(int n)
{
    // Three characters: a letter and a base-36 number.
    return u'D' + QString::number(n, 36).toUpper().rightJustified(2, u'0');
}

QString ParameterName(int index)
{
    return u"P%1"_s.arg(index, 3, 10, QChar(u'0'));
}

// Formulas, rules and comparison lists over the data type's parameters.
void AddEvaluation(TWClass_MeasurementDataType& dataType)
{
    const QString prefix = u'$' + dataType.Descriptor() + u':';
    for (int f = 0; f < FormulasPerDataType; ++f) {
        TWClass_CalcFormula* formula = dataType.CalcFormulas()->AddFormula(
            u"Formula %1"_s.arg(f),
            prefix + ParameterName(f * 3) + u"$+"_s + prefix + ParameterName(f * 3 + 1) + u"$*"_s + prefix +
                ParameterName(f * 3 + 2) + u'$',
            ParameterName(Parameters - 1 - f));
        formula->SetActive(true);
        formula->SetCondition(prefix + ParameterName(f) + u"$>0"_s);
    }
    for (int r = 0; r < RulesPerDataType; ++r)
        dataType.Plausibilities()->AddPlausibility(u"Rule %1 [%2]"_s.arg(r).arg(ParameterName(r)),
                                                   u"("_s + prefix + ParameterName(r) + u"$<0) OR ("_s +
                                                       prefix + ParameterName(r) + u"$>1000)"_s,
                                                   u"Value "_s + prefix + ParameterName(r) + u'$');
    TWClass_CompListGroup* group = dataType.CompareLists()->AddGroup(u"Regulation"_s, u"R"_s);
    for (int l = 0; l < ListsPerGroup; ++l) {
        TWClass_CompList* list =
            group->CompLists()->AddList(u"Class %1"_s.arg(l + 1), QString::number(l + 1));
        for (int p = 0; p < LimitsPerList; ++p) {
            auto* limit = list->CompListFields()->AddClassToCollection<TWClass_CompListField>();
            limit->Field()->AssignClass(dataType.MESPARAM_DATTYPE_FindFieldDef(ParameterName(p)));
            limit->SetValue(10.0 * (l + 1) + p);
        }
    }
}

TWClass_MeasurementDataType* AddDataType(TWClass_MeasurementDataTypes& list, int n, int groups, bool programs)
{
    auto* dataType = list.AddClassToCollection<TWClass_MeasurementDataType>();
    dataType->SetDescriptor(Descriptor(n));
    dataType->SetDisplayNameCLDefault(u"Data type %1"_s.arg(n));
    const int perGroup = Parameters / groups;
    for (int g = 0; g < groups; ++g) {
        auto* group =
            dataType->MeasurementParameterGroups()->AddClassToCollection<TWClass_MeasurementParameterGroup>();
        group->SetDescriptor(u"G%1"_s.arg(g));
        group->SetDisplayNameCLDefault(u"Group %1"_s.arg(g));
        for (int p = 0; p < perGroup; ++p) {
            const int index = g * perGroup + p;
            const QString name = ParameterName(index);
            TWClass_FieldDef* field = group->ParamDefs()->AddField(
                name, u"N"_s, 0, QString(), QString(), u"mg/l"_s, group->Descriptor(), QString(),
                u"Parameter %1"_s.arg(index), 256, static_cast<uint16_t>(p + 1), 2, 20);
            field->SetParam_ID(static_cast<uint32_t>(index + 1));
        }
    }
    for (int r = 0; programs && r < ProgramsPerDataType; ++r) {
        auto* program = dataType->MesPrograms()->AddClassToCollection<TWClass_MesProgram>();
        program->SetName(u"Programme %1"_s.arg(r));
        program->SetStandard(r == 0);
        for (int f = 0; f < ProgramFields; ++f)
            program->FieldList()->AddString(ParameterName(r * ProgramFields + f));
    }
    return dataType;
}

std::unique_ptr<TWClass_MeasurementDescription> BuildDescription(bool complete, bool evaluation = false)
{
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DescriptionType = mesdest_System;
    auto* invType = description->InvTypes()->AddClassToCollection<TWClass_MeasurementInvType>();
    invType->SetDescriptor(u"BOH"_s);
    invType->SetDisplayNameCLDefault(u"Borehole"_s);
    invType->SetOptions(1);
    int n = 0;
    while (n < DataTypes) {
        TWClass_MeasurementDataType* root =
            AddDataType(*description->DataTypes(), n++, complete ? GroupsPerDataType : 1, complete);
        invType->DataTypes()->AddString(root->Descriptor());
        if (evaluation)
            AddEvaluation(*root);
        if (!complete)
            continue;
        auto* group =
            root->MeasurementDataTypeGroups()->AddClassToCollection<TWClass_MeasurementDataTypeGroup>();
        group->SetName(u"Tests"_s);
        for (int s = 0; s < SubDataTypesPerRoot && n < DataTypes; ++s) {
            TWClass_MeasurementDataType* sub =
                AddDataType(*group->MeasurementDataTypes(), n++, GroupsPerDataType, true);
            invType->DataTypes()->AddString(sub->Descriptor());
            if (evaluation)
                AddEvaluation(*sub);
        }
    }
    return description;
}

// Seconds of one save and load through the description's own file.
double SaveAndLoad(TWClass_MeasurementDescription& description, const QString& folder)
{
    const auto start = std::chrono::steady_clock::now();
    description.DESCRIPTION_SaveToFolder(folder);
    auto loaded = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    loaded->DESCRIPTION_LoadFromFolder(folder);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The load adds the built-in grain-size data type, which the file never holds.
    if (loaded->DataTypes()->Count() != description.DataTypes()->Count() + 1)
        throw std::runtime_error("the description did not come back");
    return seconds;
}

} // namespace BenchMeasurementDescriptionDetail

namespace BenchMeasurementDescriptionDetail {

// The limit's and the product's save and load, alternating, with both times and their ratio.
void CompareSaveLoad(benchmark::State& state, TWClass_MeasurementDescription& plain,
                     TWClass_MeasurementDescription& full)
{
    QTemporaryDir plainFolder;
    QTemporaryDir fullFolder;
    // A first round outside the timing: files and memory as a running program has them.
    SaveAndLoad(plain, plainFolder.path());
    SaveAndLoad(full, fullFolder.path());
    double plainSeconds = 0;
    double fullSeconds = 0;
    for (auto _ : state) {
        plainSeconds += SaveAndLoad(plain, plainFolder.path());
        BorlexBenchSettleFreedMemory();
        fullSeconds += SaveAndLoad(full, fullFolder.path());
        BorlexBenchSettleFreedMemory();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["limit_ms"] = plainSeconds / iterations * 1e3;
    state.counters["product_ms"] = fullSeconds / iterations * 1e3;
    state.counters["ratio"] = fullSeconds / plainSeconds;
}

} // namespace BenchMeasurementDescriptionDetail

static void BM_MeasurementDescriptionSaveLoad(benchmark::State& state)
{
    using namespace BenchMeasurementDescriptionDetail;
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
    CompareSaveLoad(state, *BuildDescription(false), *BuildDescription(true));
}
BENCHMARK(BM_MeasurementDescriptionSaveLoad)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

static void BM_MeasurementDescriptionWithEvaluationSaveLoad(benchmark::State& state)
{
    using namespace BenchMeasurementDescriptionDetail;
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
    CompareSaveLoad(state, *BuildDescription(true), *BuildDescription(true, true));
}
BENCHMARK(BM_MeasurementDescriptionWithEvaluationSaveLoad)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3);

BORLEX_BENCHMARK_MAIN();
