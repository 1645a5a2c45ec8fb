#include "BorlexTestSupport.h"
#include "DictionaryFileSupport.h"
#include "TestDictionaries.h"

#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/resources/LocalizedString.h"
#include "import/conversion/TLayerStatistic.h"
#include "import/conversion/TSEP3TreeConverter.h"
#include "import/conversion/TW_ObjectConvertOptions.h"
#include "import/conversion/TW_SvzCodeTransformDictionaries.h"
#include "import/conversion/TW_SvzCodeTransformDictionary.h"
#include "import/conversion/TW_SvzCodeTransformItems.h"
#include "import/conversion/TW_SvzCodeTransformer.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SEP3TreeConverterTest {

// The tree as "text[child,child]": R root, E enumeration, T transition, A attribute group.
QString Dump(const TWClass_BorlexTreeNode* node)
{
    if (!node)
        return QString();
    QString text = node->Text();
    text.replace(QChar(TBorlexTreeSEP3::RootChar), u'R')
        .replace(QChar(TBorlexTreeSEP3::EnumerationChar), u'E')
        .replace(QChar(TBorlexTreeSEP3::AttributeChar), u'A');
    if (node->Text() == u"-"_s)
        text = u"T"_s;
    if (!node->HasChildren())
        return text;
    QStringList children;
    for (const TWClass_BorlexTreeNode* child = node->GetFirstChild(); child; child = child->GetNextSibling())
        children.append(Dump(child));
    return text + u'[' + children.join(u',') + u']';
}

// Small code lists of the layer fields: main components of type 29, secondary ones, and the
// delimiters of the SEP3 lists.
class SEP3TreeConverter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const QString& descriptor :
             {u"S3PETRO"_s, u"S3GENES"_s, u"S3FARBE"_s, u"S3ZUSAT"_s, u"S3KALK"_s}) {
            ASSERT_NE(Dictionaries.Add(descriptor, 48, u",-()"_s,
                                       [&](TWClass_Dictionary& dictionary) {
                                           TTestDictionaries::AddType(dictionary, 29, u"PetH_Haupt"_s, 0);
                                           TTestDictionaries::AddType(dictionary, 3, u"PetN_Neben"_s, 0);
                                           TTestDictionaries::AddType(dictionary, 40, u"Genese_PG"_s, 0);
                                           TTestDictionaries::AddType(dictionary, 41, u"Grad_Kalk"_s, 0);
                                           for (const QString& code : {u"G"_s, u"S"_s, u"fS"_s, u"mS"_s, u"Lc"_s})
                                               AddTypedDictionaryCode(dictionary, code, code, 29, {3, 29});
                                           for (const QString& code : {u"g"_s, u"s"_s, u"u"_s, u"h"_s, u"x"_s})
                                               AddTypedDictionaryCode(dictionary, code, code, 3, {3});
                                           // A lime grade that the petrography knows too.
                                           if (descriptor == u"S3KALK"_s || descriptor == u"S3PETRO"_s) {
                                               AddTypedDictionaryCode(dictionary, u"k1"_s, u"k1"_s, 41, {});
                                               AddTypedDictionaryCode(dictionary, u"k2"_s, u"k2"_s, 41, {});
                                           }
                                           if (descriptor == u"S3GENES"_s)
                                               AddTypedDictionaryCode(dictionary, u"fl"_s, u"fluviatil"_s, 40, {3});
                                       }),
                      nullptr);
        }
    }

    TSEP3TreeConverter& Converter()
    {
        if (!FConverter)
            FConverter = std::make_unique<TSEP3TreeConverter>(Tree.get(), &Statistic, Options.get(), Rules.get(), false);
        return *FConverter;
    }
    TWClass_SvzCodeTransformItems* AddRules(const QString& in, const QString& out, const QString& dictionary)
    {
        return Rules->SvzCodeTransformDictionaries()->AddDictionary(in, out, dictionary)->SvzCodeTransformItems();
    }
    QString Prepared(const QString& dictionary, const QString& text)
    {
        Converter().CreateTreeSEP1SEP3Prepare(dictionary, text, 0, 10);
        return Converter().Hauptschicht().Schicht();
    }

    TTestDictionaries Dictionaries;
    std::unique_ptr<TBorlexTreeSEP3> Tree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
    TLayerStatistic Statistic;
    std::unique_ptr<TWClass_ObjectConvertOptions> Options;
    std::unique_ptr<TWClass_SvzCodeTransformer> Rules = TW_Borlex::CreateRoot<TWClass_SvzCodeTransformer>();

private:
    std::unique_ptr<TSEP3TreeConverter> FConverter;
};

TEST_F(SEP3TreeConverter, TreesAreWrittenBack)
{
    struct Case
    {
        const char16_t* Text;
        const char16_t* Written;
    };
    const Case cases[] = {
        {u"G", u"G"},           {u"(G,S)", u"G,S"},           {u"(G)(S)", u"G(S)"},
        {u"(G,S)(x)", u"(G,S)(x)"}, {u"G(fS-mS)", u"G(fS-mS)"}, {u"G(fS,mS)", u"G(fS,mS)"},
        {u"G,S-fS,mS", u"G,S-fS,mS"}, {u"G-S", u"G-S"},        {u"G,u(s)", u"G,u(s)"},
    };
    for (const Case& c : cases) {
        Tree->CreateTreeSEP3(u"S3PETRO"_s, QString::fromUtf16(c.Text), 0, 0, false);
        EXPECT_EQ(Converter().TreeToText(), QString::fromUtf16(c.Written)) << QString::fromUtf16(c.Text).toStdString();
    }
    EXPECT_EQ(Converter().CreateTreeSEPModify(u"S3PETRO"_s, u"G,S"_s), u"G,S"_s);

    // An enumeration of one code with an attribute group: the first ")" closes before the end, so
    // the outer brackets stay.
    Tree->ClearNodes();
    TWClass_BorlexTreeNode* root = Tree->Items()->AddChild(nullptr, QString(QChar(TBorlexTreeSEP3::RootChar)));
    TWClass_BorlexTreeNode* enumeration = Tree->Items()->AddChild(root, QString(QChar(TBorlexTreeSEP3::EnumerationChar)));
    Tree->Items()->AddChild(enumeration, u"G"_s);
    TWClass_BorlexTreeNode* bracket = Tree->Items()->AddChild(enumeration, QString(QChar(TBorlexTreeSEP3::AttributeChar)));
    Tree->Items()->AddChild(bracket, u"S"_s);
    EXPECT_EQ(Converter().TreeToText(), u"(G)(S)"_s);
    // Written from a node: the transition of "G,S-fS" alone.
    Tree->CreateTreeSEP3(u"S3PETRO"_s, u"G,S-fS"_s, 0, 0, false);
    const TWClass_BorlexTreeNode* transition = Tree->Items()->GetFirstNode()->GetFirstChild()->GetLastChild();
    ASSERT_TRUE(TBorlexTreeSEP3::NodeIsTransition(transition));
    EXPECT_EQ(Converter().TreeToText(transition), u"S-fS"_s);
}

TEST_F(SEP3TreeConverter, TheLayerProtocol)
{
    Converter().Original().Petro = u"G"_s;
    EXPECT_EQ(Converter().OrgSchichtText(), u"/G/////////"_s);
    const QString heading = LocalizedString(9108);
    const QString head = heading + u":\r\n"_s + QString(heading.size(), u'=') +
                         u"\r\nDie originale Schichtbeschreibung lautete:\r\n/G/////////"_s;
    EXPECT_EQ(Converter().GetMessageText(QString()), head);
    Converter().ErrList().append(u"e"_s);
    Converter().KlarList().append(u"k"_s);
    Converter().ActList().append(u"a"_s);
    EXPECT_EQ(Converter().GetMessageText(u"stop"_s),
              head + u"\r\n\r\nerstellte Fehlermeldungen:\r\nstop\r\ne\r\n"_s +
                  u"\r\n\r\nentfernte Klartexte:\r\nk\r\n\r\n\r\nausgeführte Aktionen:\r\na\r\n"_s);
    // The plain texts and actions were handed over; the errors stay.
    EXPECT_EQ(Converter().GetMessageText(QString()), head + u"\r\n\r\nerstellte Fehlermeldungen:\r\ne\r\n"_s);
}

TEST_F(SEP3TreeConverter, TheSplitterTakesTheCaseListsOfTheRules)
{
    TWClass_SvzCodeTransformItems* cases = AddRules(u"UPPER"_s, u"LOWER"_s, u"s3petro"_s);
    cases->AddItem(u"G"_s, u"g"_s);
    Options = TW_Borlex::CreateRoot<TWClass_ObjectConvertOptions>();
    Options->SetMainRockCorrection(true);
    EXPECT_EQ(Converter().Splitter().Uppers(), QStringList{u"G"_s});
    EXPECT_EQ(Prepared(u"S3PETRO"_s, u"g;G,x"_s), u"G,g,x"_s);
    EXPECT_EQ(Converter().ActList().size(), 2);
    // Transitions are expanded also without the correction.
    Options->SetMainRockCorrection(false);
    EXPECT_EQ(Prepared(u"S3PETRO"_s, u"g;G2-3"_s), u"g,G2-G3"_s);
}

TEST_F(SEP3TreeConverter, TextRulesOfTheFirstPass)
{
    AddRules(u"PHRASE"_s, u"CODE"_s, u"S3PETRO"_s)->AddFromCsv({u"mit Steinen§->"_s, u"Feinsand§fS"_s}, false);
    AddRules(u"EXACT"_s, u"CODE"_s, u"S3GENES"_s)->AddFromCsv({u"Mutterboden§bo"_s}, false);
    EXPECT_EQ(Prepared(u"S3PETRO"_s, u"G,mit Steinen,Feinsand"_s), u"G,fS"_s);
    EXPECT_EQ(Converter().ActList(),
              (QStringList{u"Petrografie => "_s + LocalizedStringFmt(9127, {u"mit Steinen"_s}),
                           u"Petrografie => "_s + LocalizedStringFmt(9124, {u"Feinsand"_s, u"fS"_s})}));
    EXPECT_EQ(Converter().ActList()[0], u"Petrografie => Der Begriff 'mit Steinen' wurde gelöscht"_s);
    EXPECT_EQ(Prepared(u"S3GENES"_s, u"Mutterboden"_s), u"bo"_s);

    struct Case
    {
        const char16_t* Before;
        const char16_t* After;
    };
    for (const Case& c : {Case{u"(a,b)", u"a,b"}, Case{u"(a,b)(x)", u"(a,b)(x)"}, Case{u"a;b", u"a,b"},
                          Case{u",a b,,c-", u"ab,c"}, Case{u"((a)", u"(a)"}, Case{u"a--b", u"a-b"},
                          Case{u"'a b',c", u"'a\u00cab',c"}})
        EXPECT_EQ(TSEP3TreeConverter::NormaliseLayerText(TSEP3TreeConverter::ProtectQuotedText(QString::fromUtf16(c.Before))),
                  QString::fromUtf16(c.After))
            << QString::fromUtf16(c.Before).toStdString();
}

TEST_F(SEP3TreeConverter, CodeRulesKeepTheUncertaintyMark)
{
    TWClass_SvzCodeTransformItems* petro = AddRules(u"CODE"_s, u"CODE"_s, u"S3PETRO"_s);
    petro->AddFromCsv({u"fS§mS"_s, u"fS§S"_s, u"enl§x"_s}, false);
    Rules->GetDictionary(u"CODE"_s, u"CODE"_s, u"S3PETRO"_s)->CheckPropertyValues();
    AddRules(u"CODE"_s, u"CODE"_s, u"S3FARBE"_s)->AddFromCsv({u"gr§grau"_s}, false);
    EXPECT_EQ(Prepared(u"S3PETRO"_s, u"G,fS?"_s), u"G,mS?"_s);
    EXPECT_EQ(Converter().ActList().last(),
              u"Petrografie => Der Code 'fS?' wurde durch den Code 'mS?' ersetzt. (alternativ: S)"_s);
    // A colour converted piecewise loses the mark; a prefix without rules keeps everything.
    // (Both then move to their fields.)
    EXPECT_EQ(Prepared(u"S3PETRO"_s, u"G,F:grbn?,Z:q?"_s), u"G"_s);
    EXPECT_EQ(Converter().Hauptschicht().Errata(), (QStringList{u"F:graubn"_s, u"Z:q?"_s}));
    // Legacy codes are renamed before the rules.
    EXPECT_EQ(Prepared(u"S3PETRO"_s, u"G,enl"_s), u"G,en"_s);
}

TEST_F(SEP3TreeConverter, PlainTextsBecomeSupplements)
{
    // The supplements then move to their field.
    EXPECT_EQ(Prepared(u"S3PETRO"_s, u"G,'sehr fest'"_s), u"G"_s);
    EXPECT_EQ(Converter().Hauptschicht().Errata(), QStringList{u"E:sehr fest"_s});
    EXPECT_EQ(Converter().KlarList(), QStringList{u"Petrografie => 'sehr fest'"_s});
    AddRules(u"KLAR"_s, u"CODE"_s, u"S3PETRO"_s)
        ->AddFromCsv({u"'steinig'§x"_s, u"'Mutter'§E: & h"_s, u"'t'§[TYP=T] s|u"_s}, false);
    EXPECT_EQ(Prepared(u"S3PETRO"_s, u"G,'steinig'"_s), u"G,x"_s);
    EXPECT_EQ(Prepared(u"S3PETRO"_s, u"G,'Mutter'"_s), u"G,h"_s);
    EXPECT_EQ(Converter().Hauptschicht().Errata(), QStringList{u"E:Mutter"_s});
    EXPECT_EQ(Prepared(u"S3PETRO"_s, u"G('t')"_s), u"G(s)"_s);
    EXPECT_EQ(Prepared(u"S3PETRO"_s, u"G,'t'"_s), u"G,u"_s);
}

TEST_F(SEP3TreeConverter, TopsoilBecomesAMainRock)
{
    struct Case
    {
        const char16_t* Text;
        const char16_t* Tree;
    };
    // The topsoil goes to the genesis later (not here: the genesis entries stay); the main rock it
    // stood for stays.
    Options = TW_Borlex::CreateRoot<TWClass_ObjectConvertOptions>();
    Options->SetExtractErrata(false);
    for (const Case& c : {Case{u"G:bo", u"R[Lc,G:>bo]"}, Case{u"G:bo(h)", u"R[Lc[A[h]],G:>bo]"},
                          Case{u"G:bo(S,h)", u"R[G:>bo,S,h]"}, Case{u"G,G:bo", u"R[E[G,G:bo]]"}}) {
        Converter().CreateTreeSEP1SEP3Prepare(u"S3PETRO"_s, QString::fromUtf16(c.Text), 0, 1);
        EXPECT_EQ(Dump(Tree->Items()->GetFirstNode()), QString::fromUtf16(c.Tree)) << QString::fromUtf16(c.Text).toStdString();
    }
    EXPECT_EQ(Prepared(u"S3PETRO"_s, u"G,S(h)"_s), u"G,S(h)"_s);
    EXPECT_EQ(Statistic.PethHCount, 2);
}

TEST_F(SEP3TreeConverter, AMainRockFromTheGenesis)
{
    struct Case
    {
        const char16_t* Petro;
        const char16_t* Genese;
        bool Derived;
        const char16_t* PetroAfter;
        const char16_t* GeneseAfter;
    };
    const Case cases[] = {
        {u"", u"bo", true, u"G:bo", u"bo"},          {u"KA", u"fl", true, u"G:fl", u""},
        {u"u", u"fl,bo", true, u"G:fl;u", u"bo"},    {u"u", u"bo", true, u"Lc,h;u", u"bo"},
        {u"h", u"Wbo", true, u"Lc;h", u"Wbo"},       {u"G", u"fl", false, u"G", u"fl"},
        {u"u;s", u"fl", false, u"u;s", u"fl"},       {u"u", u"x", false, u"u", u"x"},
        {u"'steinig'", u"fl", true, u"G:fl", u""},
    };
    for (const Case& c : cases) {
        QString petro = QString::fromUtf16(c.Petro);
        QString genese = QString::fromUtf16(c.Genese);
        SCOPED_TRACE(QString(petro + u" / "_s + genese).toStdString());
        EXPECT_EQ(Converter().ExtractPetroFromGenese(petro, genese), c.Derived);
        EXPECT_EQ(petro, QString::fromUtf16(c.PetroAfter));
        EXPECT_EQ(genese, QString::fromUtf16(c.GeneseAfter));
    }
    EXPECT_EQ(Converter().ActList().first(),
              u"Petrografie => Das Hauptgestein 'bo' wurde aus der Genese hergeleitet und eingefügt."_s);
    EXPECT_EQ(Converter().KlarList(), QStringList{u"Petrografie => 'steinig'"_s});

    QString text = u"G,ab'x y'(q),S;'z'"_s;
    EXPECT_TRUE(Converter().ExtractQuotedTexts(text));
    // The comma before a piece goes with it, else the separator after it.
    EXPECT_EQ(text, u"G,S;"_s);
    text = u"'a',G"_s;
    EXPECT_TRUE(Converter().ExtractQuotedTexts(text));
    EXPECT_EQ(text, u"G"_s);
}

TEST_F(SEP3TreeConverter, ForeignEntriesMoveToTheirFields)
{
    struct Case
    {
        const char16_t* Dictionary;
        const char16_t* Text;
        const char16_t* Left;
        QStringList Errata;
    };
    const Case cases[] = {
        {u"S3PETRO", u"G:fl", u"", {u"G:fl"_s}},
        {u"S3PETRO", u"S,G:fl,G:bo", u"S", {u"G:fl,bo"_s}},
        {u"S3PETRO", u"S(G:fl)", u"S(G:fl)", {}},
        {u"S3PETRO", u"S,u,G:fl", u"S", {u"G:fl(u)"_s}},
        {u"S3PETRO", u"S,G:S", u"S,S", {}},
        {u"S3PETRO", u"S,k1", u"S", {u"K:k1"_s}},
        {u"S3PETRO", u"S,k1-k2", u"S", {u"K:k1-k2"_s}},
        {u"S3PETRO", u"S,Z:q,E:w", u"S", {u"E:w"_s, u"Z:q"_s}},
        {u"S3PETRO", u"G:bo", u"Lc", {u"G:bo"_s}},
        {u"S3ZUSAT", u"x,et", u"x", {}},
        {u"S3GENES", u"fl,P:S", u"fl", {u"P:S"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Text).toStdString());
        EXPECT_EQ(Prepared(QString::fromUtf16(c.Dictionary), QString::fromUtf16(c.Text)), QString::fromUtf16(c.Left));
        EXPECT_EQ(Converter().Hauptschicht().Errata(), c.Errata);
    }
    EXPECT_TRUE(Converter().ActList().contains(
        u"Petrografie => Der Eintrag 'fl' wird extrahiert und nach 'Genese' übernommen."_s));
}

TEST_F(SEP3TreeConverter, WithoutTheErrataOptionPrefixedFieldEntriesStay)
{
    Options = TW_Borlex::CreateRoot<TWClass_ObjectConvertOptions>();
    Options->SetExtractErrata(false);
    EXPECT_EQ(Prepared(u"S3PETRO"_s, u"S,G:fl,Z:q,k1"_s), u"S,G:fl"_s);
    EXPECT_EQ(Converter().Hauptschicht().Errata(), (QStringList{u"K:k1"_s, u"Z:q"_s}));
    Options->SetExtractErrata(true);
    EXPECT_EQ(Prepared(u"S3PETRO"_s, u"S,G:fl"_s), u"S"_s);
}

TEST_F(SEP3TreeConverter, ErrorLinesNameTheirArguments)
{
    Converter().CreateTreeSEP1SEP3Prepare(u"S3PETRO"_s, u"G"_s, 0, 1);
    QStringList lines;
    Converter().AddErrorLine(9127, u"x"_s, lines);
    Converter().AddErrorLine(9127, u"G|x"_s, lines);
    Converter().AddErrorLine(9276, u"a|\u00b6"_s, lines);
    Converter().AddErrorLine(9274, u"\u00a5"_s, lines);
    Converter().AddErrorLine(9274, QString(), lines);
    EXPECT_EQ(lines, (QStringList{u"Petrografie => Der Begriff 'x' wurde gelöscht"_s,
                                  u"Petrografie => G: Der Begriff 'x' wurde gelöscht"_s,
                                  u"Petrografie => Das Attribut 'a' wurde dem Begriff 'Aufzählung von' zugeordnet."_s,
                                  u"Petrografie => Aufzählung von"_s, u"Petrografie => : Aufzählung von"_s}));
}

} // namespace SEP3TreeConverterTest

namespace SEP3TreeConverterTest {

TEST(SEP3TreeConverterBrackets, AKindTakesItsAttributeIntoItsLastBracket)
{
    struct TCase
    {
        QString Key;
        QString Attribute;
        QString Result;
    };
    const TCase cases[] = {
        {u"lg"_s, u"u"_s, u"lg(u)"_s},
        // The attributes of a bracket stay apart.
        {u"lg(s)"_s, u"u"_s, u"lg(s,u)"_s},
        {u"lg()"_s, u"u"_s, u"lg(u)"_s},
        {u"lg(s(h))"_s, u"u"_s, u"lg(s(h),u)"_s},
        {u"lg(s)x"_s, u"u"_s, u"lg(s)x(u)"_s},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TSEP3TreeConverter::AppendBracket(c.Key, c.Attribute), c.Result) << c.Key.toStdString();
}

} // namespace SEP3TreeConverterTest
