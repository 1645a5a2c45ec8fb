// Loading and saving object-type definitions ("LTPDEF.SYS") with 50 object types, each with a
// master table, a layer table and a sample table of 40 fields: what the start of the program and
// every save of the system definitions wait for.
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_StringList.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace BenchObjectTypeDefinitionsDetail {

// Both sizes set the load: 50 types with three tables each make 150 table structures, each filled
// up to at least 40 fields.
constexpr int ObjectTypeCount = 50;
constexpr int FieldsPerTable = 40;

// The structure goes into the one collection that all object types of the definitions share; the
// object type itself only gets the descriptor as a name. That text is the link between the two, so
// it has to differ for each table, which MakeDefinitions ensures by putting the type's code in
// front.
void AddTable(TWClass_ObjectTypeDefinitions& definitions, TWClass_ObjectType& objectType,
              const QString& descriptor, uint16_t tableType, const QString& systemName)
{
    auto* structure = definitions.TableStructures()->AddClassToCollection<TWClass_TableStructure>();
    structure->Description()->SetTab_Desc(descriptor);
    structure->Description()->SetDisplayNameCLDefault(descriptor + u" table"_s);
    structure->Description()->SetTab_Type(tableType);
    structure->Description()->SetTab_InvestigationType(u"INV"_s);
    structure->Description()->SetIsMainTab(tableType == 1);
    TWClass_FieldDefs* fields = structure->FieldDefs();
    // The system fields come first and the loop fills up from there: with 12 system fields, i runs
    // from 12 to 39 and adds TEXT12, VALUE13 and so on. A system structure that already has 40
    // fields gets none.
    fields->AppendFields(*SystemStructures().GetSystemStructure(systemName)->FieldDefs(), {});
    for (int i = fields->Count(); i < FieldsPerTable; ++i) {
        if (i % 2 == 0)
            fields->AddTextFieldDef(u"TEXT%1"_s.arg(i), 40, u"Text field %1"_s.arg(i));
        else
            fields->AddDoubleFieldDef(u"VALUE%1"_s.arg(i), u"Value field %1"_s.arg(i));
    }
    // Called after the last field is added, so that it works on the full list.
    fields->SetFieldCnt();
    objectType.TableNames()->AddString(descriptor);
}

std::unique_ptr<TWClass_ObjectTypeDefinitions> MakeDefinitions()
{
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    for (int n = 0; n < ObjectTypeCount; ++n) {
        // Two digits padded with zero: n = 7 gives OT07, and the tables below become OT07HEAD,
        // OT07LAYER and OT07SAMPLE.
        const QString code = u"OT%1"_s.arg(n, 2, 10, QChar(u'0'));
        auto* objectType = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
        objectType->SetDescriptor(code);
        objectType->SetDisplayNameCLDefault(u"Object type "_s + code);
        for (int v = 0; v < 10; ++v) {
            auto* var = objectType->ObjectTypeVars()->AddClassToCollection<TWClass_ObjectTypeVar>();
            var->SetDescriptor(u"VAR%1"_s.arg(v));
            var->SetVarType(5);
            var->SetVarValue(u"Standard text %1"_s.arg(v));
        }
        AddTable(*definitions, *objectType, code + u"HEAD"_s, 1, u"LOCHEAD"_s);
        AddTable(*definitions, *objectType, code + u"LAYER"_s, 2, u"LOCDEPTH"_s);
        AddTable(*definitions, *objectType, code + u"SAMPLE"_s, 9, u"LOCPRBS"_s);
    }
    return definitions;
}

// Folder stands before the other members, so it is destroyed last, and the temporary directory
// with the saved file goes away with it.
struct Fixture
{
    Fixture()
    {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        Definitions = MakeDefinitions();
        // The save has to come before any load: it puts into the folder the file that
        // BM_LoadObjectTypeDefinitions reads through FileName.
        Definitions->SaveUpdates(Folder.path());
        FileName = Folder.filePath(u"LTPDEF.SYS"_s);
    }
    QTemporaryDir Folder;
    std::unique_ptr<TWClass_ObjectTypeDefinitions> Definitions;
    QString FileName;
};

Fixture& SharedFixture()
{
    // Built on the first call, which both benchmarks make before their loop, so making and saving
    // the definitions is not timed. The second benchmark gets the same object.
    static Fixture fixture;
    return fixture;
}

} // namespace BenchObjectTypeDefinitionsDetail

static void BM_LoadObjectTypeDefinitions(benchmark::State& state)
{
    using namespace BenchObjectTypeDefinitionsDetail;
    Fixture& fixture = SharedFixture();
    for (auto _ : state) {
        // A fresh root for each pass, so nothing loaded before is reused. It is also destroyed
        // inside the loop, so freeing the definitions counts in the time.
        auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        definitions->LoadBorlexClassFromFile(fixture.FileName, true);
        definitions->CheckObjectTypeStructures();
        benchmark::DoNotOptimize(definitions.get());
    }
}
BENCHMARK(BM_LoadObjectTypeDefinitions)->Unit(benchmark::kMillisecond);

// Writes the same definitions in memory again and again into the fixture's folder; building them
// is not part of the time.
static void BM_SaveObjectTypeDefinitions(benchmark::State& state)
{
    using namespace BenchObjectTypeDefinitionsDetail;
    Fixture& fixture = SharedFixture();
    for (auto _ : state)
        fixture.Definitions->SaveUpdates(fixture.Folder.path());
}
BENCHMARK(BM_SaveObjectTypeDefinitions)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
