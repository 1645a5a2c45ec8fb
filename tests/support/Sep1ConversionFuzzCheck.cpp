#include "Sep1ConversionFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "foundation/errors/EBorlexError.h"
#include "import/conversion/TLayerDescriptionSplitter.h"
#include "import/conversion/TLayerStatistic.h"
#include "import/conversion/TSEP3TreeConverter.h"
#include "import/conversion/TW_ObjectConvertOptions.h"
#include "import/conversion/TW_SvzCodeTransformDictionaries.h"
#include "import/conversion/TW_SvzCodeTransformDictionary.h"
#include "import/conversion/TW_SvzCodeTransformItems.h"
#include "import/conversion/TW_SvzCodeTransformer.h"

#include <exception>
#include <memory>
#include <vector>

namespace Sep1ConversionFuzzDetail {

const QString FieldDictionaries[] = {QStringLiteral("S3PETRO"), QStringLiteral("S3STRAT"),
                                     QStringLiteral("S3GENES"), QStringLiteral("S3FARBE"),
                                     QStringLiteral("S3ZUSAT")};

std::unique_ptr<TWClass_SvzCodeTransformer> RuleSet()
{
    auto rules = TW_Borlex::CreateRoot<TWClass_SvzCodeTransformer>();
    for (const QString& dictionary : FieldDictionaries) {
        rules->SvzCodeTransformDictionaries()
            ->AddDictionary(QStringLiteral("PHRASE"), QStringLiteral("CODE"), dictionary)
            ->SvzCodeTransformItems()
            ->AddFromCsv({QStringLiteral("RE:x*§-"), QStringLiteral("RE:(\\d)x§$1y\\g<1>$$"),
                          QStringLiteral("mit§->"), QStringLiteral("Sand§S")},
                         false);
        rules->SvzCodeTransformDictionaries()
            ->AddDictionary(QStringLiteral("CODE"), QStringLiteral("CODE"), dictionary)
            ->SvzCodeTransformItems()
            ->AddFromCsv({QStringLiteral("fS§mS"), QStringLiteral("gr§grau")}, false);
        rules->SvzCodeTransformDictionaries()
            ->AddDictionary(QStringLiteral("KLAR"), QStringLiteral("CODE"), dictionary)
            ->SvzCodeTransformItems()
            ->AddFromCsv({QStringLiteral("'a'§E: & G,S|[TYP=T] u"), QStringLiteral("'b'§I:x")}, false);
    }
    rules->SvzCodeTransformDictionaries()
        ->AddDictionary(QStringLiteral("UPPER"), QStringLiteral("LOWER"), QStringLiteral("S3PETRO"))
        ->SvzCodeTransformItems()
        ->AddFromCsv({QStringLiteral("G§g"), QStringLiteral("S§s")}, false);
    return rules;
}

} // namespace Sep1ConversionFuzzDetail

void CheckSep1ConversionInput(const uint8_t* data, size_t size)
{
    using namespace Sep1ConversionFuzzDetail;
    if (size == 0)
        return;
    const QString& dictionary = FieldDictionaries[data[0] % 5];
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    for (const bool brackets : {true, false}) {
        TLayerDescriptionSplitter splitter;
        splitter.SetUseBrackets(brackets);
        splitter.SetText(text);
        if (splitter.GetText() != text)
            FuzzCheckFailed("splitter", text);
        QStringList actions;
        splitter.Uppers() = {QStringLiteral("G")};
        splitter.Lowers() = {QStringLiteral("g")};
        splitter.CheckMainRock(actions);
        splitter.CheckUebergang(actions);
        (void)splitter.FindPreviousInAufz(QStringLiteral("U"));
        splitter.DeleteRange(QStringLiteral("S"), QStringLiteral("U"));
        splitter.DeleteRange(QStringLiteral("G"), TLayerDescriptionSplitter::DelOnlyOne);
        (void)splitter.GetText();
    }

    static const std::unique_ptr<TWClass_SvzCodeTransformer> rules = RuleSet();
    try {
        QStringList actions;
        (void)rules->GetDictionary(QStringLiteral("PHRASE"), QStringLiteral("CODE"), dictionary)
            ->ReplacePhrase(text, actions);
        // A pattern that backtracks without end must end with its error.
        auto slow = TW_Borlex::CreateRoot<TWClass_SvzCodeTransformDictionary>();
        slow->SvzCodeTransformItems()->AddFromCsv({QStringLiteral("RE:(a|a?)+$§b")}, false);
        const QString before = text + QString(30, u'a') + u'!';
        QStringList slowActions;
        try {
            (void)slow->ReplacePhrase(before, slowActions);
        } catch (const EBorlexError& e) {
            if (e.WDError() != 10987 || !slowActions.isEmpty())
                FuzzCheckFailed("limit", QString::fromUtf8(e.what()));
        }

        auto tree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
        TLayerStatistic statistic;
        TSEP3TreeConverter converter(tree.get(), &statistic, nullptr, rules.get(), false);
        converter.CreateTreeSEP1SEP3Prepare(dictionary, text, 0, 1);
        (void)converter.CreateTreeSEPModify(dictionary, converter.Hauptschicht().Schicht());
        converter.CreateTreeSEP1SEP3Modify(dictionary, converter.Hauptschicht().Schicht(), 0, 1);
        (void)converter.GetMessageText(QString());
        // The sub-layers cut out by the first pass, converted on their own; then the check of a
        // text with its preliminary steps into a record of its own.
        converter.MakeSublayers(0, 1);
        TSchicht record(TLayerType::ltMainLayer);
        tree->ClearNodes();
        tree->CreateTreeSEP3(dictionary, text, 0, 1, false);
        (void)converter.CheckAndRepair(record, true);
        converter.CreateTreeSEP1SEP3(dictionary, text, 0, 1);
        QStringList rows;
        std::vector<TRUPESubList> subLists;
        converter.GetRUPEText(rows, subLists,
                              {QStringLiteral("G||x|a||||b|"), QStringLiteral("s|||a|||||"),
                               QStringLiteral("u|Beimengung|||||||"), QStringLiteral("t")},
                              static_cast<uint8_t>(data[0] % 2));
        // With options: incomplete texts removed, sub-layers not split off.
        auto options = TW_Borlex::CreateRoot<TWClass_ObjectConvertOptions>();
        options->SetHandleIncompleteTexts(true);
        options->SetExtractSublayers(false);
        TSEP3TreeConverter optioned(tree.get(), &statistic, options.get(), rules.get(), true);
        optioned.CreateTreeSEP1SEP3Prepare(dictionary, text, 0, 1);
        optioned.CreateTreeSEP1SEP3Modify(dictionary, text, 0, 1);
        optioned.MakeSublayers(0, 1);
    } catch (const std::exception& e) {
        FuzzCheckFailed("conversion raised", QString::fromUtf8(e.what()));
    }
}
