// The dictionary editor window on a dictionary of 2,000 codes in 3 languages: opening it on the
// dictionary's node (the grid built and filled) and saving the dictionary back to its file. The
// limit is the least the same work needs: building the grid's table from the dictionary and saving
// the dictionary, without a window. The counter "time/limit" is the ratio of the two.
#include "commands/TW_MessageDialogs.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeDefs.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "dictionaries/model/TW_DictionaryTables.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "schema/tables/TW_Table.h"
#include "shell/objectmanager/TWOMSY_Dictionary.h"
#include "shell/ui/dictionaries/TMeth_EditDictionary.h"

#include "BorlexBenchMain.h"
#include "gis/formats/TW_GISClassRegistration.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace BenchDictionaryEditorDetail {

constexpr int Codes = 2000;
const QString Descriptor = u"BENCHED"_s;

using TClock = std::chrono::steady_clock;

double Seconds(TClock::time_point start)
{
    return std::chrono::duration<double>(TClock::now() - start).count();
}

// A system library folder with the registration and the dictionary file, loaded as the program
// loads it, and a dictionary node of the object manager bound to its item.
struct TFixture
{
    TFixture()
    {
        if (!Folder.isValid() || !DataFolder.isValid())
            throw std::runtime_error("no temporary folder");
        CreateConfiguration({QString(), DataFolder.path(), false, QString()});
        auto registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
        registration->AddRegistrationItem(Descriptor, u"Bench dictionary"_s, QString(), 1, 0, u","_s);
        registration->SaveDictionaryRegistration(Folder.path());
        auto dictionary = TW_Borlex::CreateRoot<TWClass_Dictionary>();
        dictionary->Description()->SetDescriptor(Descriptor);
        dictionary->Description()->SetClassLanguage(1);
        for (int c = 0; c < Codes; ++c) {
            TWClass_DictionaryCode* code = dictionary->Codes()->AddCode(u"C%1"_s.arg(c, 5, 10, QChar(u'0')));
            code->SetDefaultLong(u"Long text of code %1"_s.arg(c));
            for (int32_t language : {2, 3})
                code->CodeDefs()->LanguageCodeDefNeeded(language)->SetLong(
                    u"Text %1 of code %2"_s.arg(language).arg(c));
        }
        dictionary->Codes()->PrepareRuntimes();
        dictionary->SaveBorlexClassToFile(Folder.filePath(Descriptor + u".WSD"_s));
        LoadDictionaryRegistration(Folder.path());
        Node = TW_Borlex::CreateRoot<TWOMSY_Dictionary>();
        Node->SetRegistrationItem(*DictionaryRegistration()->GetRegistrationItemByDescriptor(Descriptor));
        // The save reports itself in a message box; the bench answers it at once.
        SetMessageDialogHook([](const TMessageDialogRequest&) { return int(mrOk); });
    }
    QTemporaryDir Folder;
    QTemporaryDir DataFolder;
    std::unique_ptr<TWOMSY_Dictionary> Node;
};

TFixture& SharedFixture()
{
    static TFixture fixture;
    return fixture;
}

// The window opens on the node and saves the dictionary.
double OpenAndSave(TFixture& fixture)
{
    const TClock::time_point start = TClock::now();
    auto form = std::make_unique<TMeth_EditDictionary>();
    form->MShowType = CWS_NoModal;
    if (!form->TreeViewChange(fixture.Node.get()) || !form->EditGrid())
        throw std::runtime_error("the editor does not show the dictionary");
    form->DoFileSave();
    if (form->DicChanged())
        throw std::runtime_error("the dictionary was not saved");
    form->RunDoneMethod();
    form.reset();
    return Seconds(start);
}

// The least the same work needs: the grid's table and the save.
double BuildTableAndSave()
{
    const TClock::time_point start = TClock::now();
    TWClass_DictionaryRegistration& registration = *DictionaryRegistration();
    const TWClass_Dictionary* dictionary = registration.LoadDictionary(Descriptor, nullptr);
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    Dictionary_BuildTable(*table, *dictionary, true);
    registration.SaveDictionary(Descriptor, registration.SyslibFolder());
    return Seconds(start);
}

} // namespace BenchDictionaryEditorDetail

static void BM_DictionaryEditorOpenAndSave(benchmark::State& state)
{
    using namespace BenchDictionaryEditorDetail;
    TFixture& fixture = SharedFixture();
    double product = 0;
    double limit = 0;
    for (auto _ : state) {
        product += OpenAndSave(fixture);
        limit += BuildTableAndSave();
        BorlexBenchSettleFreedMemory();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["editor_s"] = product / iterations;
    state.counters["limit_s"] = limit / iterations;
    state.counters["time/limit"] = limit > 0 ? product / limit : 0;
}
BENCHMARK(BM_DictionaryEditorOpenAndSave)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

namespace {

// The window needs a widget application; without a display it draws off screen.
void PrepareApplication()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_dictionary_editor";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
}

} // namespace

BORLEX_BENCHMARK_MAIN_PREPARED(PrepareApplication)
