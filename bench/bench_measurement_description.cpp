// Loading and saving the measurement description "INVDEF.SYS" of a large system library: 300 data
// types of 60 parameters each, the parameters in six groups, the data types in 100 complexes (a root
// with two sub data types) and each with three measurement programmes of 20 parameters. The limit
// is the same work without programmes and complexes: 300 root data types of 60 parameters in one
// group each. The counters give both times and their ratio; the aim is a ratio of at most 2.
//
// Every repetition saves the description into a file and loads it into a fresh description; the
// limit's repetitions run first, then the product's.
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_StringList.h"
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

#include "BorlexBenchMain.h"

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

QString Descriptor(int n)
{
    // Three characters: a letter and a base-36 number.
    return u'D' + QString::number(n, 36).toUpper().rightJustified(2, u'0');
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
            const QString name = u"P%1"_s.arg(index, 3, 10, QChar(u'0'));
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
            program->FieldList()->AddString(u"P%1"_s.arg(r * ProgramFields + f, 3, 10, QChar(u'0')));
    }
    return dataType;
}

std::unique_ptr<TWClass_MeasurementDescription> BuildDescription(bool complete)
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
        if (!complete)
            continue;
        auto* group =
            root->MeasurementDataTypeGroups()->AddClassToCollection<TWClass_MeasurementDataTypeGroup>();
        group->SetName(u"Tests"_s);
        for (int s = 0; s < SubDataTypesPerRoot && n < DataTypes; ++s) {
            TWClass_MeasurementDataType* sub =
                AddDataType(*group->MeasurementDataTypes(), n++, GroupsPerDataType, true);
            invType->DataTypes()->AddString(sub->Descriptor());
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

static void BM_MeasurementDescriptionSaveLoad(benchmark::State& state)
{
    using namespace BenchMeasurementDescriptionDetail;
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    QTemporaryDir plainFolder;
    QTemporaryDir fullFolder;
    auto plain = BuildDescription(false);
    auto full = BuildDescription(true);
    // A first round outside the timing: files and memory as a running program has them.
    SaveAndLoad(*plain, plainFolder.path());
    SaveAndLoad(*full, fullFolder.path());
    double plainSeconds = 0;
    double fullSeconds = 0;
    for (auto _ : state) {
        plainSeconds += SaveAndLoad(*plain, plainFolder.path());
        BorlexBenchSettleFreedMemory();
        fullSeconds += SaveAndLoad(*full, fullFolder.path());
        BorlexBenchSettleFreedMemory();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["limit_ms"] = plainSeconds / iterations * 1e3;
    state.counters["product_ms"] = fullSeconds / iterations * 1e3;
    state.counters["ratio"] = fullSeconds / plainSeconds;
}
BENCHMARK(BM_MeasurementDescriptionSaveLoad)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

BORLEX_BENCHMARK_MAIN();
