#include "BorlexTestSupport.h"
#include "Sep3FixtureDictionaries.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "foundation/resources/LocalizedString.h"
#include "import/conversion/TLayerStatistic.h"
#include "import/conversion/TSEP3TreeConverter.h"
#include "import/conversion/TW_ObjectConvertOptions.h"
#include "import/conversion/TW_SvzCodeTransformDictionaries.h"
#include "import/conversion/TW_SvzCodeTransformDictionary.h"
#include "import/conversion/TW_SvzCodeTransformItems.h"
#include "import/conversion/TW_SvzCodeTransformer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SEP3TreeConverterPassesTest {

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(Sep3FixtureLists, TheCommittedListsAreTheCompiledSources)
{
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    QProcess compiler;
    compiler.start(QStringLiteral(BORLEX_DICTIONARIES_COMPILE),
                   {TSep3FixtureDictionaries::Folder() + u"/src"_s, output.path()});
    ASSERT_TRUE(compiler.waitForFinished(-1));
    ASSERT_EQ(compiler.exitCode(), 0) << compiler.readAllStandardError().toStdString();

    QStringList expected{u"DICREG.SYS"_s};
    for (const QString& descriptor : TSep3FixtureDictionaries::Descriptors())
        expected.append(descriptor + u".WSD"_s);
    QStringList written = QDir(output.path()).entryList(QDir::Files);
    QStringList committed = QDir(TSep3FixtureDictionaries::Folder()).entryList({u"*.SYS"_s, u"*.WSD"_s}, QDir::Files);
    expected.sort();
    written.sort();
    committed.sort();
    EXPECT_EQ(written, expected);
    EXPECT_EQ(committed, expected);
    for (const QString& name : expected) {
        const QByteArray fresh = FileBytes(QDir(output.path()).filePath(name));
        EXPECT_FALSE(fresh.isEmpty()) << name.toStdString();
        EXPECT_EQ(FileBytes(QDir(TSep3FixtureDictionaries::Folder()).filePath(name)), fresh) << name.toStdString();
    }
}

TEST(Sep3FixtureLists, TheListsCarryTheTypesTheConversionLooksFor)
{
    TSep3FixtureDictionaries lists;
    struct Case
    {
        const char16_t* Dictionary;
        const char16_t* Code;
        const char16_t* Type;
    };
    const Case cases[] = {
        {u"S3PETRO", u"G", u"PetH_"},     {u"S3PETRO", u"s", u"PetN_"},      {u"S3PETRO", u"ca", u"Spetro_Ca"},
        {u"S3KALK", u"k2", u"Grad_Kalk"}, {u"S3BSBG", u"stf", u"Kons_"},     {u"S3BSBV", u"sf", u"Bohr_"},
        {u"S3BOGRP", u"SE", u"Gruppe_"},  {u"S3ZUSAT", u"Wu", u"Spezu_"},    {u"S3GENES", u"fl", u"Genese_"},
        {u"S3GENES", u"Mu", u"Genese_PG"}, {u"S3FARBE", u"br", u"Farbe_"},   {u"S3SART", u"lg", u"Sart_A"},
    };
    for (const Case& c : cases) {
        const TWClass_Dictionary* dictionary =
            lists.Registration().GetDictionaryByDescriptor(QString::fromUtf16(c.Dictionary));
        ASSERT_NE(dictionary, nullptr) << QString::fromUtf16(c.Dictionary).toStdString();
        EXPECT_TRUE(dictionary->TYPES_CodeHasTypeNameInList(QString::fromUtf16(c.Code), QString::fromUtf16(c.Type), 0))
            << QString::fromUtf16(c.Code).toStdString();
        EXPECT_FALSE(dictionary->TYPES_CodeHasTypeNameInList(QString::fromUtf16(c.Code), u"Attri_"_s, 0));
    }
    EXPECT_TRUE(lists.Registration().IsSEP3Dictionary(u"S3PETRO"_s));
}

// The converter over the test code lists, as the layer conversion drives it.
class SEP3TreeConverterPasses : public ::testing::Test
{
protected:
    TSEP3TreeConverter& Converter()
    {
        if (!FConverter)
            FConverter = std::make_unique<TSEP3TreeConverter>(Tree.get(), &Statistic, Options.get(), Rules.get(), false);
        return *FConverter;
    }
    void HandleIncompleteTexts()
    {
        Options = TW_Borlex::CreateRoot<TWClass_ObjectConvertOptions>();
        Options->SetExtractErrata(true);
        Options->SetExtractSublayers(true);
        Options->SetHandleIncompleteTexts(true);
    }
    TWClass_SvzCodeTransformItems* AddRules(const QString& in, const QString& out, const QString& dictionary)
    {
        return Rules->SvzCodeTransformDictionaries()->AddDictionary(in, out, dictionary)->SvzCodeTransformItems();
    }
    QString Modified(const QString& dictionary, const QString& text)
    {
        Converter().CreateTreeSEP1SEP3Modify(dictionary, text, 0, 10);
        return Converter().Hauptschicht().Schicht();
    }

    TSep3FixtureDictionaries Lists;
    std::unique_ptr<TBorlexTreeSEP3> Tree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
    TLayerStatistic Statistic;
    std::unique_ptr<TWClass_ObjectConvertOptions> Options;
    std::unique_ptr<TWClass_SvzCodeTransformer> Rules = TW_Borlex::CreateRoot<TWClass_SvzCodeTransformer>();

private:
    std::unique_ptr<TSEP3TreeConverter> FConverter;
};

TEST_F(SEP3TreeConverterPasses, TheSecondPassKeepsACorrectTextAndCollectsThePetrography)
{
    struct Case
    {
        const char16_t* Text;
        const char16_t* MainRock;
        QStringList PetCodes;
    };
    // The main rock: the first main component and those joined to it by the enumeration or
    // transition it stands in, up to the first node of another kind.
    const Case cases[] = {
        {u"G(s)", u"G", {u"G"_s, u"s"_s}},
        {u"G,S(u)", u"G,S", {u"G"_s, u"S"_s, u"u"_s}},
        {u"fS-mS", u"fS-mS", {u"fS"_s, u"mS"_s}},
        {u"G(s),S", u"G", {u"G"_s, u"s"_s, u"S"_s}},
        {u"S(s),G(s)", u"S", {u"S"_s, u"s"_s, u"G"_s}},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.Text);
        Statistic.HSErrCode = 77;
        EXPECT_EQ(Modified(u"S3PETRO"_s, text), text);
        EXPECT_EQ(Statistic.HSErrCode, 0) << text.toStdString();
        EXPECT_EQ(Statistic.MainRock, QString::fromUtf16(c.MainRock)) << text.toStdString();
        EXPECT_EQ(Statistic.PetCodes, c.PetCodes) << text.toStdString();
        EXPECT_EQ(Converter().CollectMainRock(), QString::fromUtf16(c.MainRock));
    }
    EXPECT_TRUE(Converter().ErrList().isEmpty());
    EXPECT_TRUE(Converter().ActList().isEmpty());
    // Other fields leave the petrography's lists alone.
    EXPECT_EQ(Modified(u"S3GENES"_s, u"fl,gl"_s), u"fl,gl"_s);
    EXPECT_EQ(Statistic.MainRock, u"S"_s);
}

TEST_F(SEP3TreeConverterPasses, AnUnknownCodeStaysAnErrorUnlessIncompleteTextsAreHandled)
{
    EXPECT_EQ(Modified(u"S3PETRO"_s, u"G,qq"_s), QString());
    EXPECT_EQ(Statistic.HSErrCode, 1857);
    // The checker's texts are in the user's language.
    EXPECT_EQ(Converter().ErrList(), QStringList{u"Petrografie => qq: "_s + LocalizedString(1857)});
    // The main rock is collected from the tree as it stands.
    EXPECT_EQ(Statistic.MainRock, u"G"_s);

    HandleIncompleteTexts();
    TSEP3TreeConverter converter(Tree.get(), &Statistic, Options.get(), Rules.get(), false);
    converter.CreateTreeSEP1SEP3Modify(u"S3PETRO"_s, u"G(qq,s)"_s, 0, 10);
    EXPECT_EQ(converter.Hauptschicht().Schicht(), u"G(s)"_s);
    EXPECT_EQ(Statistic.HSErrCode, 0);
    EXPECT_EQ(converter.ActList(), QStringList{u"Petrografie => Der Begriff 'qq' wurde als fehlerhafte Angabe entfernt"_s});
    // An attribute bracket left empty goes with its last code.
    converter.CreateTreeSEP1SEP3Modify(u"S3PETRO"_s, u"G(qq)"_s, 0, 10);
    EXPECT_EQ(converter.Hauptschicht().Schicht(), u"G"_s);
    EXPECT_EQ(Statistic.HSErrCode, 0);
}

TEST_F(SEP3TreeConverterPasses, UnknownCodesOfTheGenesis)
{
    // A code of the converted petrography leaves the genesis.
    EXPECT_EQ(Modified(u"S3PETRO"_s, u"G(s)"_s), u"G(s)"_s);
    EXPECT_EQ(Modified(u"S3GENES"_s, u"fl,G"_s), u"fl"_s);
    EXPECT_EQ(Statistic.HSErrCode, 0);
    EXPECT_EQ(Converter().ActList(),
              QStringList{u"Genese => Der petrogenetische Begriff 'G' wurde aus Genese entfernt, da er in Petrografie "
                          u"bereits verwendet wird."_s});
    EXPECT_TRUE(Converter().ErrList().isEmpty());
    // "Eo" is left as it stands: the error stays without a line of its own.
    EXPECT_EQ(Modified(u"S3GENES"_s, u"fl,Eo"_s), QString());
    EXPECT_EQ(Statistic.HSErrCode, 1857);
    EXPECT_TRUE(Converter().ErrList().isEmpty());
    // Another unknown code is named.
    EXPECT_EQ(Modified(u"S3GENES"_s, u"fl,xx"_s), QString());
    EXPECT_EQ(Converter().ErrList(), QStringList{u"Genese => xx: "_s + LocalizedString(1857)});
}

TEST_F(SEP3TreeConverterPasses, AnUnknownCodeTakesItsCodeRule)
{
    AddRules(u"CODE"_s, u"CODE"_s, u"S3PETRO"_s)->AddFromCsv({u"Ks§G"_s, u"Zz§Yy"_s}, false);
    // The second pass runs no code rules of its own: the repair finds the rule.
    EXPECT_EQ(Modified(u"S3PETRO"_s, u"Ks(s)"_s), u"G(s)"_s);
    EXPECT_EQ(Statistic.HSErrCode, 0);
    EXPECT_TRUE(Converter().ActList().isEmpty());
    // A rule to another unknown code makes no progress: the error stays, named once.
    EXPECT_EQ(Modified(u"S3PETRO"_s, u"G(Zz)"_s), QString());
    EXPECT_EQ(Statistic.HSErrCode, 1857);
    EXPECT_TRUE(Converter().ErrList().isEmpty());
}

TEST_F(SEP3TreeConverterPasses, AnImpossibleTransition)
{
    // In the stratigraphy the transition becomes an enumeration.
    EXPECT_EQ(Modified(u"S3STRAT"_s, u"qh-t"_s), u"qh,t"_s);
    EXPECT_EQ(Statistic.HSErrCode, 0);
    // Elsewhere it is named with its previous code ...
    EXPECT_TRUE(Converter().ErrList().isEmpty());
    EXPECT_EQ(Modified(u"S3PETRO"_s, u"U,G-s"_s), QString());
    EXPECT_EQ(Statistic.HSErrCode, 4018);
    EXPECT_EQ(Converter().ErrList(),
              QStringList{u"Petrografie => s: "_s + LocalizedStringFmt(4018, {u"G"_s})});
    // ... and removed whole when incomplete texts are handled.
    HandleIncompleteTexts();
    TSEP3TreeConverter converter(Tree.get(), &Statistic, Options.get(), Rules.get(), false);
    converter.CreateTreeSEP1SEP3Modify(u"S3PETRO"_s, u"U,G-s"_s, 0, 10);
    EXPECT_EQ(converter.Hauptschicht().Schicht(), u"U"_s);
    EXPECT_EQ(Statistic.HSErrCode, 0);
    EXPECT_EQ(converter.ActList(), QStringList{u"Petrografie => Der Begriff 'G-s' wurde als fehlerhafte Angabe entfernt"_s});
}

TEST_F(SEP3TreeConverterPasses, BothPassesInOneCall)
{
    AddRules(u"CODE"_s, u"CODE"_s, u"S3PETRO"_s)->AddFromCsv({u"xs§s"_s}, false);
    Options = TW_Borlex::CreateRoot<TWClass_ObjectConvertOptions>();
    Options->SetMainRockCorrection(true);
    Options->SetExtractErrata(true);
    // The code rules, the extraction of foreign entries and the check run; the main-rock
    // correction does not (the case lists would make "g" the main rock).
    AddRules(u"UPPER"_s, u"LOWER"_s, u"S3PETRO"_s)->AddItem(u"G"_s, u"g"_s);
    Converter().CreateTreeSEP1SEP3(u"S3PETRO"_s, u"U(xs),G:fl,k2"_s, 0, 10);
    EXPECT_EQ(Converter().Hauptschicht().Schicht(), u"U(s)"_s);
    EXPECT_EQ(Converter().Hauptschicht().Errata(), (QStringList{u"K:k2"_s, u"G:fl"_s}));
    EXPECT_EQ(Statistic.HSErrCode, 0);
    EXPECT_EQ(Statistic.MainRock, u"U"_s);
    EXPECT_EQ(Statistic.PetCodes, (QStringList{u"U"_s, u"s"_s}));
    Converter().ActList().clear();
    Converter().ErrList().clear();
    Converter().CreateTreeSEP1SEP3(u"S3PETRO"_s, u"g;G,u"_s, 0, 10);
    EXPECT_TRUE(Converter().ActList().isEmpty());
    // So the text starts with a secondary component, which the main layer cannot.
    EXPECT_EQ(Converter().Hauptschicht().Schicht(), QString());
    EXPECT_EQ(Statistic.HSErrCode, 4031);
    EXPECT_EQ(Converter().ErrList(), QStringList{u"Petrografie => "_s + LocalizedStringFmt(9102, {u"g"_s})});
    EXPECT_EQ(Statistic.MainRock, u"G"_s);
    // An error left over leaves the text empty and its number in the statistics.
    Converter().CreateTreeSEP1SEP3(u"S3PETRO"_s, u"U,qq"_s, 0, 10);
    EXPECT_EQ(Converter().Hauptschicht().Schicht(), QString());
    EXPECT_EQ(Statistic.HSErrCode, 1857);
}

} // namespace SEP3TreeConverterPassesTest

namespace SEP3TreeConverterPassesTest {

TEST_F(SEP3TreeConverterPasses, SublayerCodesAtTheTopAreCutOut)
{
    struct Case
    {
        const char16_t* Text;
        const char16_t* Left;
        const char16_t* Key;
        const char16_t* Sublayer;
        TDirections FoundBy;
        const char16_t* Written;
    };
    // The entries that follow the code, its own attributes, or the entry before it.
    const Case cases[] = {
        {u"G,lg,S,u", u"G", u"lg", u"S,u", TDirections::Direction_Forward, u"lg,S,u"},
        {u"G,lg(S,u)", u"G", u"lg", u"(S,u)", TDirections::Direction_ChildDown, u"lg(S,u)"},
        {u"G,u,zwi", u"G", u"zwi", u"u", TDirections::Direction_Backward, u"u,zwi"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.Text);
        Converter().ClearSubLayers();
        Converter().ActList().clear();
        Statistic.SubLayerCnt = 0;
        Converter().CreateTreeSEP1SEP3Prepare(u"S3PETRO"_s, text, 0, 10);
        EXPECT_EQ(Converter().Hauptschicht().Schicht(), QString::fromUtf16(c.Left)) << text.toStdString();
        ASSERT_EQ(Converter().SubLayerCount(), 1) << text.toStdString();
        const TSubSchicht* sublayer = Converter().GetSubLayer(0);
        EXPECT_EQ(sublayer->SARTKey(), QString::fromUtf16(c.Key));
        EXPECT_EQ(sublayer->Schicht(), QString::fromUtf16(c.Sublayer)) << text.toStdString();
        EXPECT_EQ(sublayer->FoundBy(), c.FoundBy) << text.toStdString();
        EXPECT_EQ(sublayer->GetSubLayerString(), QString::fromUtf16(c.Written));
        EXPECT_EQ(sublayer->SrcFieldDictionary(), u"S3PETRO"_s);
        EXPECT_EQ(Statistic.SubLayerCnt, 1);
        EXPECT_EQ(Converter().ActList().last(),
                  u"Petrografie => Am Code '"_s + QString::fromUtf16(c.Key) + u"' wurde eine Subschicht ausgegliedert."_s);
    }
    // A sub-layer code that stands in an attribute describes its owner.
    Converter().ClearSubLayers();
    EXPECT_EQ((Converter().CreateTreeSEP1SEP3Prepare(u"S3PETRO"_s, u"G(lg)"_s, 0, 10), Converter().Hauptschicht().Schicht()),
              u"G(lw)"_s);
    EXPECT_EQ(Converter().SubLayerCount(), 0);
    // A sub-layer code written for another field goes there whole.
    Converter().CreateTreeSEP1SEP3Prepare(u"S3PETRO"_s, u"G,Z:lg"_s, 0, 10);
    EXPECT_EQ(Converter().Hauptschicht().Schicht(), u"G"_s);
    EXPECT_EQ(Converter().Hauptschicht().Errata(), QStringList{u"Z:lg"_s});
    EXPECT_EQ(Converter().SubLayerCount(), 0);
    // Colours split nothing off.
    Converter().CreateTreeSEP1SEP3Prepare(u"S3FARBE"_s, u"gr,lg,br"_s, 0, 10);
    EXPECT_EQ(Converter().Hauptschicht().Schicht(), u"gr,lg,br"_s);
    EXPECT_EQ(Converter().SubLayerCount(), 0);
}

TEST_F(SEP3TreeConverterPasses, WithoutSublayerExtractionTheFieldKeepsItsText)
{
    Options = TW_Borlex::CreateRoot<TWClass_ObjectConvertOptions>();
    Options->SetExtractErrata(true);
    Options->SetExtractSublayers(false);
    Converter().CreateTreeSEP1SEP3Prepare(u"S3PETRO"_s, u"G,lg,S"_s, 0, 10);
    EXPECT_EQ(Converter().Hauptschicht().Schicht(), QString());
    EXPECT_TRUE(Converter().Original().KeepPetro);
    EXPECT_FALSE(Converter().Original().KeepGenes);
    EXPECT_EQ(Converter().SubLayerCount(), 0);
    EXPECT_EQ(Converter().ActList().last(),
              u"Petrografie => Das Ausgliedern vom Unterschichten wurde unterdrückt. Der originale Inhalt wird ohne "
              u"Konvertierung übernommen."_s);
    // Without a sub-layer the pass goes on.
    Converter().CreateTreeSEP1SEP3Prepare(u"S3GENES"_s, u"fl,gl"_s, 0, 10);
    EXPECT_EQ(Converter().Hauptschicht().Schicht(), u"fl,gl"_s);
    EXPECT_FALSE(Converter().Original().KeepGenes);
}

} // namespace SEP3TreeConverterPassesTest

namespace SEP3TreeConverterPassesTest {

// Field index of a conversion-table row.
QString Field(const QString& row, int index)
{
    return row.split(u'|').value(index);
}

TEST_F(SEP3TreeConverterPasses, ConversionTableRowsOfTheTree)
{
    // Fields: 0 code, 1 sub-list, 2 quantifier given, 3 and 7 where the quantifier goes (4, 8).
    const QStringList table{u"G||x|a||||b|"_s, u"S|||a||||b|"_s, u"s|||a|||||"_s, u"u|Beimengung|||||||"_s,
                            u"t||||||||"_s,   u"T||x|||||c|"_s};
    QStringList rows{u"old"_s};
    std::vector<TRUPESubList> subLists{{u"old"_s, {}}};

    Tree->CreateTreeSEP3(u"S3PETRO"_s, u"G,S"_s, 0, 10, false);
    Converter().GetRUPEText(rows, subLists, table, 0);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(subLists.empty());
    // A row with a quantifier of its own stays; one without gets the default 3 where it has room.
    EXPECT_EQ(rows[0], table[0]);
    EXPECT_EQ(Field(rows[1], 0), u"S"_s);
    EXPECT_EQ(Field(rows[1], 3), u"a"_s);
    EXPECT_EQ(Field(rows[1], 4), u"3"_s);
    EXPECT_EQ(Field(rows[1], 7), u"b"_s);
    EXPECT_EQ(Field(rows[1], 8), u"3"_s);

    // A trailing digit is the quantifier; the code without it is looked up. "fS" has no row.
    Tree->CreateTreeSEP3(u"S3PETRO"_s, u"G,s2,fS3"_s, 0, 10, false);
    Converter().GetRUPEText(rows, subLists, table, 0);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(Field(rows[1], 0), u"s"_s);
    EXPECT_EQ(Field(rows[1], 4), u"2"_s);
    // As they stand, quantified codes find no row.
    Converter().GetRUPEText(rows, subLists, table, 1);
    EXPECT_EQ(rows, QStringList{table[0]});

    // A code that opens a sub-list takes its attributes there; the code after it keeps its row.
    Tree->CreateTreeSEP3(u"S3PETRO"_s, u"G,u(t),T"_s, 0, 10, false);
    Converter().GetRUPEText(rows, subLists, table, 0);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], table[0]);
    EXPECT_EQ(rows[1], table[5]);
    ASSERT_EQ(subLists.size(), 1u);
    EXPECT_EQ(subLists[0].Name, u"Beimengung"_s);
    ASSERT_EQ(subLists[0].Rows.size(), 1);
    EXPECT_EQ(Field(subLists[0].Rows[0], 0), u"t"_s);

    // No codes, no rows.
    Tree->ClearNodes();
    Converter().GetRUPEText(rows, subLists, table, 0);
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_TRUE(subLists.empty());
}

} // namespace SEP3TreeConverterPassesTest

namespace SEP3TreeConverterPassesTest {

TEST_F(SEP3TreeConverterPasses, TheCheckRepairsTheFirstErrorUntilTheTreeIsCorrect)
{
    struct Case
    {
        const char16_t* Dictionary;
        const char16_t* Text;
        const char16_t* Result;
        int32_t Error;
        QStringList Actions;
        QStringList Errors;
    };
    // The repairs by the number of the error the check finds, with their protocol lines.
    const Case cases[] = {
        // A quantifier the code cannot take goes.
        {u"S3PETRO", u"G,fS3", u"G,fS", 0,
         {u"Petrografie => Der Schlüssel 'fS3' wurde durch Entfernen des Quantifikators zu 'fS' reduziert."_s},
         {}},
        // A secondary component beside a main one is its attribute.
        {u"S3PETRO", u"G,s", u"G(s)", 0, {u"Petrografie => Das Attribut 's' wurde dem Begriff 'G' zugeordnet."_s}, {}},
        {u"S3PETRO", u"G(s),u", u"G(s,u)", 0,
         {u"Petrografie => Das Attribut 'u' wurde dem Begriff 'G' zugeordnet."_s}, {}},
        // A code that only describes goes to the code before it.
        {u"S3PETRO", u"G,fe", u"G(fe)", 0, {u"Petrografie => Das Attribut 'fe' wurde dem Begriff 'G' zugeordnet."_s}, {}},
        // A quantity goes to the main component before it, which gathers those that follow.
        {u"S3PETRO", u"G,sw,S,U", u"(G,S,U)(sw)", 0,
         {u"Petrografie => Das Attribut 'sw' wurde dem Begriff 'G' zugeordnet."_s}, {}},
        // A number of the main layer stays an error, except in the condition by cuttings.
        {u"S3PETRO", u"G,2.5", u"", 4080, {}, {u"Petrografie => 2.5: "_s + LocalizedString(4080)}},
        {u"S3BSBG", u"stf,1.0-2.0", u"stf", 0, {u"Bohrgut => Die Tiefenangabe '1.0-2.0' wurde entfernt"_s}, {}},
        // "code:attribute" with a describing code before the colon.
        {u"S3PETRO", u"G,ob:s", u"G(ob(s))", 0, {u"Petrografie => Das Attribut 'ob' wurde dem Begriff 'G' zugeordnet."_s}, {}},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.Text);
        Converter().ActList().clear();
        Converter().ErrList().clear();
        EXPECT_EQ(Modified(QString::fromUtf16(c.Dictionary), text), QString::fromUtf16(c.Result)) << text.toStdString();
        EXPECT_EQ(Statistic.HSErrCode, c.Error) << text.toStdString();
        EXPECT_EQ(Converter().ActList(), c.Actions) << text.toStdString();
        EXPECT_EQ(Converter().ErrList(), c.Errors) << text.toStdString();
    }
}

TEST_F(SEP3TreeConverterPasses, TheRepairLoopStopsAtItsCap)
{
    EXPECT_EQ(Converter().RepairPassLimit(), 1000);
    // Every pass attaches one more secondary component: a text that needs more repairs than the
    // cap allows ends with the error it still has and a line that says why.
    Converter().SetRepairPassLimit(20);
    QString text = u"G"_s;
    for (int i = 0; i < 30; ++i)
        text += u",s"_s;
    EXPECT_EQ(Modified(u"S3PETRO"_s, text), QString());
    EXPECT_EQ(Statistic.HSErrCode, 4027);
    EXPECT_EQ(Converter().ErrList(),
              QStringList{u"Petrografie => "_s + LocalizedStringFmt(11640, {u"S3PETRO"_s, u"20"_s, u"s"_s})});
    EXPECT_EQ(Converter().ActList().size(), 20);
    // Within the cap the same text is repaired whole.
    Converter().SetRepairPassLimit(40);
    Converter().ActList().clear();
    Converter().ErrList().clear();
    QString expected = u"G("_s;
    for (int i = 0; i < 30; ++i)
        expected += i == 0 ? u"s"_s : u",s"_s;
    EXPECT_EQ(Modified(u"S3PETRO"_s, text), expected + u')');
    EXPECT_EQ(Statistic.HSErrCode, 0);
    EXPECT_TRUE(Converter().ErrList().isEmpty());
}

// The sub-layers of a petrography, cut out by the first pass and converted on their own.
TEST_F(SEP3TreeConverterPasses, SublayersAreConvertedWithTheirDepthRanges)
{
    struct Case
    {
        const char16_t* Text;
        const char16_t* Sublayer;
        QStringList Errata;
    };
    const Case cases[] = {
        // A number in the sub-layer's enumeration is its range at one depth.
        {u"G,lg,S,2.5", u"S", {u"DT:2.5"_s, u"DF:2.5"_s}},
        // A range in front leaves the text for the depth lines.
        {u"G,lg,1.0-2.0,S", u"S", {u"DF:1.0"_s, u"DT:2.0"_s}},
        // Without a main component the layer's main rock describes the sub-layer.
        {u"G,lg,s", u"G(s)", {}},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.Text);
        Statistic.Reset();
        Converter().ClearSubLayers();
        Converter().CreateTreeSEP1SEP3Prepare(u"S3PETRO"_s, text, 0, 10);
        EXPECT_EQ(Modified(u"S3PETRO"_s, Converter().Hauptschicht().Schicht()), u"G"_s);
        ASSERT_EQ(Converter().SubLayerCount(), 1) << text.toStdString();
        Converter().MakeSublayers(0, 10);
        const TSubSchicht* sublayer = Converter().GetSubLayer(0);
        EXPECT_EQ(sublayer->Schicht(), QString::fromUtf16(c.Sublayer)) << text.toStdString();
        EXPECT_EQ(sublayer->Errata(), c.Errata) << text.toStdString();
        EXPECT_EQ(sublayer->Fehler(), 0) << sublayer->FehlerText().toStdString();
        EXPECT_EQ(Statistic.succSubLayerCnt, 1);
        EXPECT_EQ(Statistic.ErrSubLayerCnt, 0);
    }

    // A sub-layer that stays faulty keeps its text, names its kind of error and counts as faulty.
    Statistic.Reset();
    Converter().ClearSubLayers();
    Converter().CreateTreeSEP1SEP3Prepare(u"S3PETRO"_s, u"G,lg,S,qq"_s, 0, 10);
    Converter().MakeSublayers(0, 10);
    ASSERT_EQ(Converter().SubLayerCount(), 1);
    const TSubSchicht* faulty = Converter().GetSubLayer(0);
    EXPECT_EQ(faulty->Fehler(), 1857);
    EXPECT_EQ(faulty->FehlerTyp(), u"P-Fehler (SART)"_s);
    EXPECT_EQ(faulty->FehlerText(), u"Petrografie => qq: "_s + LocalizedString(1857));
    EXPECT_EQ(Statistic.ErrSubLayerCnt, 1);
    EXPECT_EQ(Statistic.succSubLayerCnt, 0);
    EXPECT_EQ(Statistic.SubSchichtError, QStringList{faulty->FehlerText()});

    // A range of the layer's own depths in the top-level enumeration opens a layer position with
    // what follows it; a range outside the layer stays.
    Statistic.Reset();
    Converter().ClearSubLayers();
    Converter().CreateTreeSEP1SEP3Prepare(u"S3PETRO"_s, u"G,1.0-2.0,S"_s, 1.0, 2.0);
    EXPECT_EQ(Converter().Hauptschicht().Schicht(), u"G"_s);
    ASSERT_EQ(Converter().SubLayerCount(), 1);
    EXPECT_EQ(Converter().GetSubLayer(0)->SARTKey(), u"lg"_s);
    EXPECT_EQ(Converter().GetSubLayer(0)->Schicht(), u"1.0-2.0,S"_s);
    Converter().MakeSublayers(1.0, 2.0);
    EXPECT_EQ(Converter().GetSubLayer(0)->Schicht(), u"S"_s);
    EXPECT_EQ(Converter().GetSubLayer(0)->Errata(), (QStringList{u"DF:1.0"_s, u"DT:2.0"_s}));
    Converter().ClearSubLayers();
    Converter().CreateTreeSEP1SEP3Prepare(u"S3PETRO"_s, u"G,3.0-4.0,S"_s, 1.0, 2.0);
    EXPECT_EQ(Converter().Hauptschicht().Schicht(), u"G,3.0-4.0,S"_s);
    EXPECT_EQ(Converter().SubLayerCount(), 0);

    // A depth of the layer on its own is a layer position from it to itself; a depth that
    // describes its code stays, and so does one outside the layer.
    Converter().ClearSubLayers();
    Converter().CreateTreeSEP1SEP3Prepare(u"S3PETRO"_s, u"G,S,1.5"_s, 1.0, 2.0);
    EXPECT_EQ(Converter().Hauptschicht().Schicht(), u"G,S"_s);
    ASSERT_EQ(Converter().SubLayerCount(), 1);
    EXPECT_EQ(Converter().GetSubLayer(0)->Schicht(), u"1.5-1.5"_s);
    Converter().MakeSublayers(1.0, 2.0);
    EXPECT_EQ(Converter().GetSubLayer(0)->Errata(), (QStringList{u"DF:1.5"_s, u"DT:1.5"_s}));
    for (const QString& text : {u"G(1.5),S"_s, u"G,S,3.5"_s}) {
        Converter().ClearSubLayers();
        Converter().CreateTreeSEP1SEP3Prepare(u"S3PETRO"_s, text, 1.0, 2.0);
        EXPECT_EQ(Converter().Hauptschicht().Schicht(), text);
        EXPECT_EQ(Converter().SubLayerCount(), 0) << text.toStdString();
    }

    // Without sub-layers nothing happens.
    Statistic.Reset();
    Converter().ClearSubLayers();
    Converter().ErrList() = QStringList{u"kept"_s};
    Converter().MakeSublayers(0, 10);
    EXPECT_EQ(Converter().ErrList(), QStringList{u"kept"_s});
    EXPECT_EQ(Statistic.succSubLayerCnt + Statistic.ErrSubLayerCnt, 0);
}

} // namespace SEP3TreeConverterPassesTest
