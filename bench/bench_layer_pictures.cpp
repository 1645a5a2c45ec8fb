// Layer columns: what a log page of many boreholes waits for. 1,000 boreholes of 50 coded layers
// each get their layer pictures and their layer texts of the default DIN macro. The limit is the
// least work the same data need: cutting every coded field text with the dictionary's parse helper
// and looking each code up once; the benchmark reports its time as a ratio of that (limit_ratio).
#include "BorlexBenchMain.h"
#include "DictionaryFileSupport.h"

#include "dictionaries/model/TDictionaryObjectServices.h"
#include "dictionaries/model/TDictionaryParseHelper.h"
#include "dictionaries/model/TObjectDictionaryServices.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeSign.h"
#include "dictionaries/model/TW_DictionaryParam.h"
#include "dictionaries/model/TW_DictionaryParamDef.h"
#include "dictionaries/model/TW_DictionaryParamDefs.h"
#include "dictionaries/model/TW_DictionaryParams.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_StringList.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "logdata/TSVO_LayerPics.h"
#include "logdata/TSVO_LayerTexts.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchLayerPicturesDetail {

// With 50 layers each this makes 50,000 layers, and so 50,000 pictures and 50,000 texts per
// iteration.
constexpr int Boreholes = 1000;
constexpr int Layers = 50;

// The codes in these texts come from the BODEN dictionary built below. Upper and lower case are
// different codes there, S and s for example.
const QStringList Petro{u"S,G2,u3"_s, u"G,s3,x2"_s,  u"fS,u2(t1)"_s,
                        u"T,u3,h1"_s, u"mS-gS,g2"_s, u"U,s2,t3,g1"_s};
const QStringList Colours{u"br"_s, u"gr"_s, u"br-gr"_s, u"ro,gr"_s};

// Holds the dictionaries, the table definitions and the boreholes for both the baseline and the
// benchmark. Building it is costly and stays outside both timings.
struct Fixture
{
    // Dictionaries and their scopes are set up first, then the structures that name them, then the
    // objects that use the structures.
    Fixture()
    {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        Registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
        // The registration works on a temporary folder, which QTemporaryDir removes when the
        // fixture is destroyed.
        Registration->SetSyslibFolder(Folder.path());
        RegistrationScope = std::make_unique<TBorlexDictionaryRegistrationScope>(*Registration);
        ServicesScope = std::make_unique<TObjectDictionaryServicesScope>(Services);
        Soil = AddDictionaryFile(
            *Registration, u"BODEN"_s, 1u << dicopt_UseExtIntCodes, u",()-"_s, [](TWClass_Dictionary& d) {
                // The sign numbers run on across both lists: the seven upper-case and mixed codes
                // get 1 to 7, the six lower-case ones 8 to 13.
                int sign = 1;
                for (const QString& code : {u"S"_s, u"G"_s, u"fS"_s, u"mS"_s, u"gS"_s, u"T"_s, u"U"_s})
                    AddCode(d, code, 10, sign++);
                for (const QString& code : {u"s"_s, u"g"_s, u"u"_s, u"t"_s, u"x"_s, u"h"_s})
                    AddCode(d, code, 5, sign++);
                // C0 to C499 occur in no layer text. They bring the dictionary to 7 + 6 + 500 =
                // 513 codes, so that lookups are measured in a large dictionary.
                for (int c = 0; c < 500; ++c)
                    AddCode(d, u"C%1"_s.arg(c), 5, 0);
                // Creates $TRNUMB1, $TRNUMB2 and $TRNUMB3 with the contents 10, 20 and 30 for
                // language 1.
                for (int n = 1; n <= 3; ++n) {
                    auto* param = d.Params()->AddClassToCollection<TWClass_DictionaryParam>();
                    param->SetParamName(u"$TRNUMB%1"_s.arg(n));
                    param->ParamDefs()->LanguageParamDefNeeded(1)->SetContent(QString::number(n * 10));
                }
            });
        AddDictionaryFile(*Registration, u"FARBE"_s, 0, u",-"_s, [](TWClass_Dictionary& d) {
            for (const QString& code : {u"br"_s, u"gr"_s, u"ro"_s})
                AddCode(d, code, 0, 0);
        });

        Definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        auto* type = Definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
        type->SetDescriptor(u"BOREHOLE"_s);
        // Both tables are built by one loop: table type 1 makes HEAD the main table, and type 2
        // gives LAYERS its two coded fields.
        for (const auto& [descriptor, tableType, system] :
             {std::tuple{u"HEAD"_s, 1, u"LOCHEAD"_s}, std::tuple{u"LAYERS"_s, 2, u"LOCDEPTH"_s}}) {
            auto* structure = Definitions->TableStructures()->AddClassToCollection<TWClass_TableStructure>();
            structure->Description()->SetTab_Desc(descriptor);
            structure->Description()->SetTab_Type(uint16_t(tableType));
            structure->Description()->SetIsMainTab(tableType == 1);
            structure->Description()->SetTab_Language(1);
            structure->FieldDefs()->AppendFields(*SystemStructures().GetSystemStructure(system)->FieldDefs(),
                                                 {});
            if (tableType == 2) {
                TWClass_FieldDef* petro = structure->FieldDefs()->AddTextFieldDef(u"PETRO"_s, 80, QString());
                // The name must match the dictionary registered above; the baseline uses the same
                // pairing of field and dictionary.
                petro->SetField_Dic(u"BODEN"_s);
                // Sets one more option bit and keeps those the field definition already has.
                petro->SetField_Opt(petro->Field_Opt() | (1u << 2));
                structure->FieldDefs()->AddTextFieldDef(u"FARBE"_s, 40, QString())->SetField_Dic(u"FARBE"_s);
            } else {
                structure->FieldDefs()->AddTextFieldDef(u"ZCOORDB"_s, 20, QString());
            }
            structure->FieldDefs()->SetFieldCnt();
            type->TableNames()->AddString(descriptor);
        }
        // Runs after both structures are complete and before the first object uses them.
        Definitions->CheckObjectTypeStructures();
        for (int b = 0; b < Boreholes; ++b) {
            auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
            // All boreholes share one set of definitions, which must therefore outlive them.
            object->UseExternalObjectTypeDefinitions(Definitions.get());
            object->Params()->SetLocationID(uint32_t(b + 1));
            object->GENDATA_SetFieldContent(u"ZCOORDB"_s, u"100"_s, true);
            TWClass_Table* table = object->TABLES_TableNeeded(u"LAYERS"_s);
            for (int l = 0; l < Layers; ++l) {
                TWClass_Record* record = table->AppendObjectRecord(false);
                record->SetValue(2, QString::number(l + 1));
                // Adding b shifts the sequence, so neighbouring boreholes do not start with the
                // same text. For b = 2 and l = 5 the index is 7 % 6 = 1, which gives G,s3,x2; the
                // colour index is (6 + 5) % 4 = 3, which gives ro,gr.
                record->SetValue(3, Petro[(b + l) % Petro.size()]);
                record->SetValue(4, Colours[(b * 3 + l) % Colours.size()]);
            }
            Objects.push_back(std::move(object));
        }
    }

    // Adds a code with its long text, norm, intensity and first sign. The colour codes and C0 to
    // C499 pass 0 as their sign.
    static void AddCode(TWClass_Dictionary& d, const QString& code, uint8_t intensity, uint16_t sign)
    {
        TWClass_DictionaryCode* item = d.Codes()->AddCode(code);
        item->SetDefaultLong(u"Langtext "_s + code);
        item->DefaultCodeDef()->SetNorm(code);
        item->DefaultCodeDef()->Sign()->SetIntensity(intensity);
        item->DefaultCodeDef()->Sign()->SetSign1(sign);
    }

    // The order of the members is the order of their lifetimes: destruction runs backwards, so the
    // objects go before the definitions, each scope before the registration or services it was
    // made from, and the folder last.
    QTemporaryDir Folder;
    std::unique_ptr<TWClass_DictionaryRegistration> Registration;
    std::unique_ptr<TBorlexDictionaryRegistrationScope> RegistrationScope;
    TDictionaryObjectServices Services;
    std::unique_ptr<TObjectDictionaryServicesScope> ServicesScope;
    TWClass_Dictionary* Soil = nullptr;
    std::unique_ptr<TWClass_ObjectTypeDefinitions> Definitions;
    std::vector<std::unique_ptr<TWClass_BorlexObject>> Objects;
};

// Built on the first call and kept until the program ends, so baseline and benchmark work on the
// same objects.
Fixture& SharedFixture()
{
    static Fixture fixture;
    return fixture;
}

// The least work: every coded text cut once, every code looked up once.
double BaselineSeconds()
{
    // The static runs the measurement once per process; the best of three repeats leaves out runs
    // slowed by other load.
    static const double seconds = [] {
        Fixture& fixture = SharedFixture();
        double best = 1e9;
        for (int repeat = 0; repeat < 3; ++repeat) {
            const auto start = std::chrono::steady_clock::now();
            qsizetype found = 0;
            for (const auto& object : fixture.Objects) {
                const TWClass_Table* table = object->TABLES_FindTable(u"LAYERS"_s);
                for (int32_t r = 0; r < table->RecordCount(); ++r) {
                    const TWClass_Record* record = table->GetRecord(r);
                    // Field 3 holds the soil text and field 4 the colour, as the fixture wrote
                    // them. Changing the field numbers there means changing them here too.
                    for (const auto& [field, dictionary] :
                         {std::pair{3, u"BODEN"_s}, std::pair{4, u"FARBE"_s}}) {
                        TDictionaryParseHelper helper(record->GetValue(field));
                        const TWClass_Dictionary* loaded = TWClass_Dictionary::FindLoaded(dictionary);
                        // Each NextCut moves the helper on by one part of the text. The bound ends
                        // the loop after 64 parts even if the helper has not reported the end by
                        // then.
                        for (int guard = 0; guard < 64; ++guard) {
                            helper.NextCut(dictionary, false, 0);
                            // Tested before the lookup, because at the end of the text there is no
                            // part left to look up.
                            if (helper.CutCode == TDictionaryParseHelper::cut_Nothing)
                                break;
                            // The lookup gets a copy of FZ, so whatever it does with the string
                            // leaves the helper's own state alone for the next cut.
                            QString fz(helper.FZ);
                            // The comparison adds 1 for a code that was found and 0 otherwise. The
                            // sum gives the lookups a result that DoNotOptimize can keep alive.
                            found += loaded->SEARCH_CODEExt(helper.CutTeil, fz, nullptr) != nullptr;
                            // An open text is looked up once like the other parts and then ends
                            // the loop.
                            if (helper.CutCode == TDictionaryParseHelper::cut_OpenText)
                                break;
                        }
                    }
                }
            }
            best = std::min(best,
                            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            benchmark::DoNotOptimize(found);
        }
        return best;
    }();
    return seconds;
}

} // namespace BenchLayerPicturesDetail

static void BM_LayerPicturesAndTexts(benchmark::State& state)
{
    using namespace BenchLayerPicturesDetail;
    Fixture& fixture = SharedFixture();
    const double limit = BaselineSeconds();
    // Fetched once, outside the timing. The boreholes share their definitions, so the macro of the
    // first one is used for all of them.
    const QString macro =
        fixture.Objects.front()->LAYERS_GetDefaultMacro(u"LAYERS"_s, QString(), 0, TWB_WhatText::DIN);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        qsizetype made = 0;
        for (const auto& object : fixture.Objects) {
            // The pictures and texts are new for each borehole, so creating and freeing them is
            // part of the measured time, and their counts cover this borehole only.
            TSVO_LayerPics pictures;
            int32_t breakProz = 0;
            object->LAYERS_CalculateTablePictures(u"LAYERS"_s, 1, pictures, breakProz);
            TSVO_LayerTexts texts;
            object->LAYERS_CalculateMacro(nullptr, u"LAYERS"_s, 1, 0, 0, true, TSVO_TransOpt::to_UseChar13,
                                          macro, 1.0, texts, nullptr);
            // A complete borehole adds 50 pictures and 50 texts, so 100 in all.
            made += pictures.Count() + texts.Count();
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The expected sum is 2 * 1,000 * 50 = 100,000. The check comes after the clock has
        // stopped.
        if (made != 2 * Boreholes * Layers)
            state.SkipWithError("not every layer got its picture and text");
        BorlexBenchSettleFreedMemory();
    }
    // The mean time of one iteration over all boreholes, divided by the best baseline time: 1.5 s
    // over 3 iterations with a limit of 0.1 s gives 5.
    state.counters["limit_ratio"] = seconds / static_cast<double>(state.iterations()) / limit;
    state.counters["limit_ms"] = limit * 1000.0;
}
// Three fixed iterations keep the run short, as each one goes through all 50,000 layers.
BENCHMARK(BM_LayerPicturesAndTexts)->Unit(benchmark::kMillisecond)->Iterations(3);

BORLEX_BENCHMARK_MAIN();
