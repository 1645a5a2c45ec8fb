// Dictionaries: what the start of the program and every coded field wait for. A registration of
// 300 items is loaded, 100 dictionaries of 2,000 codes each are loaded from their files, and
// 100,000 codes are looked up. Each benchmark reports its time as a ratio of the time the work may
// take ("time/limit": the time divided by that limit; below 1 is within it).
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace Qt::StringLiterals;

namespace BenchDictionariesDetail {

constexpr int RegistrationItems = 300;
constexpr int Dictionaries = 100;
constexpr int CodesPerDictionary = 2000;
constexpr int LookUps = 100000;

// What a user accepts for each piece of work, in seconds: the registration is part of the start,
// a dictionary of 2,000 codes should open within 50 ms when a coded field needs it, and a grid
// that shows 10,000 coded cells should translate them within 50 ms.
constexpr double RegistrationLimit = 0.05;
constexpr double DictionariesLimit = 0.05 * Dictionaries;
constexpr double LookUpLimit = 0.05 * LookUps / 10000;

QString Descriptor(int n)
{
    return u"DIC%1"_s.arg(n, 3, 10, QChar(u'0'));
}

QString Code(int n)
{
    return u"C%1"_s.arg(n * 7919 % 100000, 5, 10, QChar(u'0'));
}

struct Fixture
{
    Fixture()
    {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        auto registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
        for (int i = 0; i < RegistrationItems; ++i)
            registration->AddRegistrationItem(Descriptor(i), u"Dictionary %1"_s.arg(i), QString(), 1, 0,
                                              u","_s);
        registration->SaveDictionaryRegistration(Folder.path());
        for (int d = 0; d < Dictionaries; ++d) {
            auto dictionary = TW_Borlex::CreateRoot<TWClass_Dictionary>();
            dictionary->Description()->SetDescriptor(Descriptor(d));
            dictionary->Description()->SetClassLanguage(1);
            for (int c = 0; c < CodesPerDictionary; ++c)
                dictionary->Codes()->AddCode(Code(c))->SetDefaultLong(u"Long text of code %1"_s.arg(c));
            dictionary->Codes()->PrepareRuntimes();
            dictionary->SaveBorlexClassToFile(Folder.filePath(Descriptor(d) + u".WSD"_s));
        }
    }
    QTemporaryDir Folder;
};

Fixture& SharedFixture()
{
    static Fixture fixture;
    return fixture;
}

std::unique_ptr<TWClass_DictionaryRegistration> LoadRegistration()
{
    auto registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
    registration->LoadRegistrationFile(SharedFixture().Folder.path());
    return registration;
}

void ReportRatio(benchmark::State& state, double seconds, double limit)
{
    state.counters["time/limit"] = seconds / static_cast<double>(state.iterations()) / limit;
}

} // namespace BenchDictionariesDetail

static void BM_LoadDictionaryRegistration(benchmark::State& state)
{
    using namespace BenchDictionariesDetail;
    SharedFixture();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto registration = LoadRegistration();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(registration.get());
    }
    ReportRatio(state, seconds, RegistrationLimit);
}
BENCHMARK(BM_LoadDictionaryRegistration)->Unit(benchmark::kMillisecond);

static void BM_LoadDictionaries(benchmark::State& state)
{
    using namespace BenchDictionariesDetail;
    SharedFixture();
    double seconds = 0;
    for (auto _ : state) {
        auto registration = LoadRegistration();
        const auto start = std::chrono::steady_clock::now();
        for (int d = 0; d < Dictionaries; ++d)
            benchmark::DoNotOptimize(registration->LoadDictionary(Descriptor(d), nullptr));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    ReportRatio(state, seconds, DictionariesLimit);
}
BENCHMARK(BM_LoadDictionaries)->Unit(benchmark::kMillisecond);

static void BM_CodeLookUps(benchmark::State& state)
{
    using namespace BenchDictionariesDetail;
    SharedFixture();
    auto registration = LoadRegistration();
    std::vector<QString> codes;
    for (int c = 0; c < CodesPerDictionary; ++c)
        codes.push_back(Code(c));
    std::vector<QString> descriptors;
    for (int d = 0; d < Dictionaries; ++d)
        descriptors.push_back(Descriptor(d));
    for (int d = 0; d < Dictionaries; ++d)
        registration->LoadDictionary(Descriptor(d), nullptr);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        int found = 0;
        for (int i = 0; i < LookUps; ++i) {
            const TWClass_Dictionary* dictionary =
                registration->GetDictionaryByDescriptor(descriptors[static_cast<size_t>(i % Dictionaries)]);
            found += dictionary->SEARCH_DefaultLong(codes[static_cast<size_t>(i % CodesPerDictionary)], false)
                         .size() > 0;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (found != LookUps)
            state.SkipWithError("a code was not found");
    }
    ReportRatio(state, seconds, LookUpLimit);
}
BENCHMARK(BM_CodeLookUps)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
