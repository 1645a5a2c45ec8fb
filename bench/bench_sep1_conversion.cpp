// The conversion of SEP1 layer texts: both passes of the tree converter (the first pass with the
// rules a site configuration holds, then the check-and-repair pass) over 10,000 field texts, with
// the code lists of the conversion tests, against the simplest correct program for the same texts:
// building their SEP 3 code trees and writing them back without any rule. Prints both times and
// their ratio, with "NOT MET" where the aim is not reached.
#include "Sep3FixtureDictionaries.h"

#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "import/conversion/TLayerStatistic.h"
#include "import/conversion/TSEP3TreeConverter.h"
#include "import/conversion/TW_SvzCodeTransformDictionaries.h"
#include "import/conversion/TW_SvzCodeTransformDictionary.h"
#include "import/conversion/TW_SvzCodeTransformItems.h"
#include "import/conversion/TW_SvzCodeTransformer.h"
#include "schema/hooks/TW_DictionaryHooks.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int Texts = 10000;
// An odd count gives the sorted ratios a true middle: with 5 rounds, index 5 / 2 = 2 has two
// values on either side.
constexpr int Rounds = 5;
constexpr double Aim = 4.0;

const QStringList Samples{u"g;G2-3,fS?"_s,       u"G,S(u,t),'sehr fest'"_s, u"(fS,mS)(h)"_s,
                          u"Z:Wu,G,s"_s,         u"mit Steinen,G,s"_s,      u"G:bo(h)"_s,
                          u"U,lg,S,u"_s,         u"fS,mS-T,u(t),k2"_s};

// Measures elapsed time, not processor time. The steady clock cannot be set back during a run, so
// the difference is never negative. Whatever the callable constructs inside itself is timed as
// well.
double Seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main()
{
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    TSep3FixtureDictionaries lists;

    auto rules = TW_Borlex::CreateRoot<TWClass_SvzCodeTransformer>();
    auto add = [&](const QString& in, const QString& out, const QStringList& lines) {
        rules->SvzCodeTransformDictionaries()->AddDictionary(in, out, u"S3PETRO"_s)->SvzCodeTransformItems()->AddFromCsv(
            lines, false);
    };
    add(u"PHRASE"_s, u"CODE"_s, {u"mit Steinen§->"_s, u"RE:(\\d)x§$1y"_s, u"Feinsand§fS"_s});
    add(u"EXACT"_s, u"CODE"_s, {u"Mutterboden§Lc"_s});
    add(u"CODE"_s, u"CODE"_s, {u"fS§mS"_s, u"enl§en"_s, u"gS§G"_s});
    add(u"KLAR"_s, u"CODE"_s, {u"'sehr fest'§E:"_s});
    add(u"UPPER"_s, u"LOWER"_s, {u"G§g"_s, u"S§s"_s});

    QStringList texts;
    // The eight samples repeat in turn, so text 8 is sample 0 again and each sample occurs 1,250
    // times among the 10,000 texts.
    for (int i = 0; i < Texts; ++i)
        texts.append(Samples[i % Samples.size()]);

    auto tree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
    TLayerStatistic statistic;
    qsizetype ours = 0;
    qsizetype plain = 0;
    std::vector<double> ratios;
    double oursSeconds = 0;
    double plainSeconds = 0;
    for (int round = 0; round < Rounds; ++round) {
        const double a = Seconds([&] {
            // Built once per round inside the timed part and then reused for all texts, which is
            // why its lists are emptied after each one.
            TSEP3TreeConverter converter(tree.get(), &statistic, nullptr, rules.get(), false);
            for (const QString& text : texts) {
                converter.CreateTreeSEP1SEP3Prepare(u"S3PETRO"_s, text, 0, 1);
                // The second pass takes the main layer text the first pass left in the converter,
                // not the field text, so the two calls cannot change places.
                converter.CreateTreeSEP1SEP3Modify(u"S3PETRO"_s, converter.Hauptschicht().Schicht(), 0, 1);
                ours += converter.Hauptschicht().Schicht().size() + converter.ErrList().size();
                // The results are counted before this point. Emptying the lists and sub-layers
                // here keeps one text's results from piling up on the next and being counted
                // again.
                converter.KlarList().clear();
                converter.ActList().clear();
                converter.ErrList().clear();
                converter.ClearSubLayers();
            }
        });
        const double b = Seconds([&] {
            TSEP3TreeConverter writer(tree.get(), nullptr, nullptr, nullptr, false);
            for (const QString& text : texts) {
                // The tree is shared with the timed part above, so the nodes of the previous text
                // must go before the next one is built.
                tree->ClearNodes();
                tree->CreateTreeSEP3(u"S3PETRO"_s, text, 0, 1, false);
                plain += writer.TreeToText().size();
            }
        });
        oursSeconds += a;
        plainSeconds += b;
        // Both sides of a ratio come from the same round, so a slow phase of the machine tends to
        // affect both.
        ratios.push_back(a / b);
    }
    if (ours == 0 || plain == 0) {
        std::printf("nothing was converted\n");
        return 1;
    }
    std::sort(ratios.begin(), ratios.end());
    // The ratio is the median of the rounds, while the printed times are means over them: 2.5 s in
    // total / 5 / 10,000 * 1e6 gives 50 us per text. The ratio can therefore differ slightly from
    // the quotient of the two printed times.
    const double ratio = ratios[ratios.size() / 2];
    std::printf("SEP1 conversion of %d field texts, both passes: ours %.1f us/text, trees alone %.1f us/text, "
                "ratio %.2f (aim <= %.2f) %s\n",
                Texts, oursSeconds / Rounds / Texts * 1e6, plainSeconds / Rounds / Texts * 1e6, ratio, Aim,
                ratio <= Aim ? "met" : "NOT MET");
    // A missed aim shows in the printed line alone; the exit code is still 0.
    return 0;
}
