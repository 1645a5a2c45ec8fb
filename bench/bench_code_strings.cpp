// Coded input: what a grid waits for when it shows coded cells as text, and what a keystroke in a
// layer text waits for. 100,000 code strings are translated into text and 10,000 layer texts are
// checked on their code tree. Each benchmark reports its time as a ratio of the time the work may
// take ("time/limit": the time divided by that limit; below 1 is within it).
#include "DictionaryFileSupport.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeTypes.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryTypeParam.h"
#include "dictionaries/model/TW_DictionaryTypeParams.h"
#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_IDList.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "schema/hooks/TW_DictionaryHooks.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace BenchCodeStringsDetail {

constexpr int Translations = 100000;
constexpr int Checks = 10000;

// A grid page of 1,000 coded cells should show its texts within 50 ms; the check of a layer text
// runs at every keystroke and should stay far below the 5 ms a typist notices: 0.5 ms.
constexpr double TranslationLimit = 0.05 * Translations / 1000;
// Both limits come to 5 seconds for one pass of a benchmark loop: 0.05 * 100000 / 1000 here above,
// and 0.0005 * 10000. Changing a count scales its limit along with it.
constexpr double CheckLimit = 0.0005 * Checks;

const QString PlainContent = u"fS,mS(u2),G;'in Lagen',X,gS-mS"_s;
// Parses only with the codes the fixture gives PETRO: G, S, U and Sst stand outside the
// parentheses; s, u, t and kal inside them. A code added here needs its counterpart there.
const QString LayerText = u"G(s2,u4,1.5-2.5),S-U(t),Sst(kal)"_s;

struct Fixture
{
    Fixture()
    {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        Registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
        Registration->SetSyslibFolder(Folder.path());
        // The scope takes the registration by reference, so the registration has to exist first
        // and must outlive it.
        Scope = std::make_unique<TBorlexDictionaryRegistrationScope>(*Registration);
        // The 2,000 generated codes never occur in PlainContent; they only bring the dictionary to
        // 2,006 codes, so that lookups run against a large one.
        Add(u"BODEN"_s, 0, u",;()-"_s, [](TWClass_Dictionary& d) {
            for (const QString& code : {u"fS"_s, u"mS"_s, u"gS"_s, u"G"_s, u"X"_s, u"u"_s})
                d.Codes()->AddCode(code)->SetDefaultLong(u"Langtext von "_s + code);
            for (int c = 0; c < 2000; ++c)
                d.Codes()->AddCode(u"C%1"_s.arg(c))->SetDefaultLong(u"Code %1"_s.arg(c));
        });
        // The dicopt constants are bit positions, not masks, hence the shifts.
        const uint32_t sep3 = (1u << dicopt_IsSEP3) | (1u << dicopt_UseExtIntCodes);
        Add(u"PETRO"_s, sep3, u",-()"_s, [](TWClass_Dictionary& d) {
            AddType(d, 2, 2);
            AddType(d, 3, 0);
            AddType(d, 72, 4);
            AddType(d, 89, 0);
            // The list names the types whose codes may qualify these four: s, u and t have type 3,
            // kal has type 89. Type 72 gets no code of its own.
            for (const QString& code : {u"G"_s, u"S"_s, u"U"_s, u"Sst"_s})
                AddCode(d, code, 2, {3, 72, 89});
            for (const QString& code : {u"s"_s, u"u"_s, u"t"_s})
                AddCode(d, code, 3, {})->SetTranslateNumberType(dctnu_Anteil1);
            AddCode(d, u"kal"_s, 89, {});
        });
    }

    static void AddType(TWClass_Dictionary& d, uint32_t id, uint32_t option)
    {
        AddDictionaryType(d, id, u"Typ %1"_s.arg(id), option);
    }
    // Returns the new code so that a caller can go on setting it up, as the type 3 codes do with
    // their number type.
    static TWClass_DictionaryCode* AddCode(TWClass_Dictionary& d, const QString& code, uint32_t type,
                                           std::initializer_list<uint32_t> attributes)
    {
        return AddTypedDictionaryCode(d, code, u"Langtext von "_s + code, type, attributes);
    }
    void Add(const QString& descriptor, uint32_t options, const QString& delimiters,
             const std::function<void(TWClass_Dictionary&)>& fill)
    {
        AddDictionaryFile(*Registration, descriptor, options, delimiters, fill);
    }

    // The order of these members matters: they are destroyed in reverse, so the scope goes before
    // the registration it refers to, and the folder is removed last.
    QTemporaryDir Folder;
    std::unique_ptr<TWClass_DictionaryRegistration> Registration;
    std::unique_ptr<TBorlexDictionaryRegistrationScope> Scope;
};

Fixture& SharedFixture()
{
    // Built at the first call and then shared by both benchmarks, so neither may change the
    // dictionaries.
    static Fixture fixture;
    return fixture;
}

// The seconds are the sum over all iterations, while the limit holds for one: 10 seconds over 4
// iterations against a limit of 5 give 0.5.
void ReportRatio(benchmark::State& state, double seconds, double limit)
{
    state.counters["time/limit"] = seconds / static_cast<double>(state.iterations()) / limit;
}

} // namespace BenchCodeStringsDetail

static void BM_TranslateCodeStrings(benchmark::State& state)
{
    using namespace BenchCodeStringsDetail;
    const TWClass_Dictionary* dictionary =
        SharedFixture().Registration->GetDictionaryByDescriptor(u"BODEN"_s);
    if (!dictionary) {
        state.SkipWithError("no dictionary");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Summing the lengths uses every translated text, and a sum of 0 reveals that nothing was
        // translated.
        qsizetype length = 0;
        for (int i = 0; i < Translations; ++i)
            length += dictionary
                          ->TRANSLATE_Content(PlainContent, 0, 0, false, TSVO_TransOpt::to_AppendBlanks,
                                              TWB_WhatText::Klartext)
                          .size();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (length == 0)
            state.SkipWithError("nothing translated");
    }
    ReportRatio(state, seconds, TranslationLimit);
}
BENCHMARK(BM_TranslateCodeStrings)->Unit(benchmark::kMillisecond);

static void BM_CheckLayerTexts(benchmark::State& state)
{
    using namespace BenchCodeStringsDetail;
    // Called only for its effect: the registration and PETRO must be in place before the tree
    // checks against them by name.
    SharedFixture();
    auto tree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        int faulty = 0;
        for (int i = 0; i < Checks; ++i) {
            // A fresh info for each check keeps one result from reaching the next. The layer from
            // 1.0 to 3.0 encloses the range 1.5-2.5 in LayerText.
            TTW_ValidInfo info;
            info.InFieldDictionary = u"PETRO"_s;
            info.InLayerTop = 1.0;
            info.InLayerBottom = 3.0;
            // A null result means the text passed; any other adds 1, so a single failure among the
            // 10,000 checks shows up below.
            faulty += tree->CheckSyntax(u"PETRO"_s, false, LayerText, info) != nullptr;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (faulty != 0)
            state.SkipWithError("the layer text did not pass");
    }
    ReportRatio(state, seconds, CheckLimit);
}
BENCHMARK(BM_CheckLayerTexts)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
