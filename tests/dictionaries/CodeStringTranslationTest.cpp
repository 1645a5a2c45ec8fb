/*
 * Checks how a dictionary turns code strings into readable text, DIN notation or database codes.
 * One group of tests runs against the default code lists and covers languages, joined colours and
 * field validation; the other builds the small dictionary SOIL, whose codes and parameters are
 * chosen so that each rule can be seen by itself. Most calls end in TRANSLATE_Content, which the
 * Long helpers wrap with a fixed text form. The groundwater test also hands a cutter over to the
 * dictionary in the middle of a walk.
 */
#include "CodeListTestSupport.h"
#include "TextTestPrinters.h"

#include "dictionaries/model/TDictionaryParseHelper.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeDefs.h"
#include "dictionaries/model/TW_DictionaryCodeGrammar.h"
#include "dictionaries/model/TW_DictionaryCodeGraphic.h"
#include "dictionaries/model/TW_DictionaryCodeSign.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "schema/fields/TVAL_Types.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace CodeListTestSupport;

namespace CodeStringTranslationTest {

constexpr TSVO_TransOpts NoOptions;

class DefaultTranslation : public DefaultCodeLists
{
protected:
    // In the tests below language 1 gives the German texts and 5 the English ones.
    QString Long(const QString& dictionary, const QString& content, int32_t language = 1,
                 TSVO_TransOpts options = NoOptions) const
    {
        return Dic(dictionary)
            ->TRANSLATE_Content(content, language, 0, false, options, TWB_WhatText::Klartext);
    }
};

TEST_F(DefaultTranslation, CodeStringsBecomeText)
{
    EXPECT_EQ(Long(u"DINBODEN"_s, u"   \t"_s), QString());
    EXPECT_EQ(Long(u"DINBODEN"_s, u"S,G"_s), u"Sand,Kies"_s);
    EXPECT_EQ(Long(u"DINBODEN"_s, u"S,G"_s, 5, TSVO_TransOpt::to_AppendBlanks), u"sand, gravel"_s);
    // The minus word is inserted as it is stored.
    EXPECT_EQ(Long(u"DINBODEN"_s, u"S-G"_s), u"Sand bis Kies"_s);
    EXPECT_EQ(Long(u"DINBODEN"_s, u"S-G"_s, 5), u"sand to gravel"_s);
    EXPECT_EQ(Dic(u"DINBODEN"_s)->TRANSLATE_Content(u"S-G"_s, 1, 0, false, NoOptions, TWB_WhatText::DIN),
              u"S-G"_s);
    EXPECT_EQ(Long(u"DINBODEN"_s, u"S,Q,G?"_s), u"Sand,Q,Kies?"_s) << "an unknown code stays";
    EXPECT_EQ(Long(u"DINBODEN"_s, u"fS(u)"_s), u"Feinsand (schluffig)"_s);
    // The text in apostrophes comes through without them, while the codes and delimiters around it
    // are left out.
    EXPECT_EQ(Long(u"DINBODEN"_s, u"S,'sehr dicht',G"_s, 1, TSVO_TransOpt::to_OnlyKlarTexte),
              u"sehr dicht"_s);
    EXPECT_EQ(Dic(u"DINBODEN"_s)->PARAMS_GetBreakProzent(), 60);
    // The registration finds a dictionary by name without regard to case. For a name that is not
    // loaded the content comes back unchanged.
    EXPECT_EQ(Registration->TRANSLATE_Content(u"NOTLOADED"_s, u"S,G"_s, NoOptions, TWB_WhatText::Klartext),
              u"S,G"_s);
    EXPECT_EQ(Registration->TRANSLATE_Content(u"dinboden"_s, u"S,G"_s, NoOptions, TWB_WhatText::Klartext),
              u"Sand,Kies"_s);
}

TEST_F(DefaultTranslation, JoinedColoursAndTheirAdjectives)
{
    // Colour codes can follow each other without a delimiter: hbr is read as h and br. A "=" turns
    // the German colour before it into its adjective, so hbr=gr becomes hell, bräunlich and grau,
    // written as one word.
    EXPECT_EQ(Long(u"DINFARBE"_s, u"hbr"_s), u"hellbraun"_s);
    EXPECT_EQ(Long(u"DINFARBE"_s, u"hbr"_s, 5), u"light-brown"_s);
    EXPECT_EQ(Long(u"DINFARBE"_s, u"br="_s), u"bräunlich"_s);
    EXPECT_EQ(Long(u"DINFARBE"_s, u"gr=br"_s), u"gräulichbraun"_s);
    EXPECT_EQ(Long(u"DINFARBE"_s, u"hbr=gr"_s), u"hellbräunlichgrau"_s);
    // Other languages keep the "=" behind the text.
    EXPECT_EQ(Long(u"DINFARBE"_s, u"br="_s, 5), u"brown="_s);
    EXPECT_EQ(Long(u"DINFARBE"_s, u"dxx"_s), u"dunkel"_s) << "a rest that is no code adds nothing";
    EXPECT_EQ(TWClass_Dictionary::TranslateAdjectival(u"rot"_s, 25), u"rötlich"_s);
}

// A colour field takes one code; of the colour list, whose codes are written joined, that is also a
// brightness before its colour ("dbr"), checked and translated as the whole code it stands for. A
// joined text whose rest is no code stays refused.
TEST_F(DefaultTranslation, AJoinedColourIsOneCodeOfAColourField)
{
    struct TCase
    {
        QString Typed;
        bool Taken;
        QString German;
        QString English;
    };
    // Validation is stricter than translation: dxx is refused here because xx is no code, although
    // translating it gives "dunkel" in the test above.
    const TCase cases[] = {
        {u"dbr"_s, true, u"dunkelbraun"_s, u"dark-brown"_s},
        {u"hgr"_s, true, u"hellgrau"_s, u"light-grey"_s},
        {u"br"_s, true, u"braun"_s, u"brown"_s},
        {u"dxx"_s, false, QString(), QString()},
        {u"xbr"_s, false, QString(), QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        // Each case starts with a new info, so an error message cannot carry over from the case
        // before.
        TTW_ValidInfo info;
        info.InFieldDictionary = u"DINFARBE"_s;
        info.InFieldMaxLen = 40;
        EXPECT_EQ(Registration->ValidateDictionary(TVQC_Single, c.Typed, info), c.Taken)
            << info.ErrorMessage.toStdString();
        if (!c.Taken) {
            EXPECT_EQ(info.ErrorMessage, LocalizedStringFmt(1641, {TWVariant(u"DINFARBE"_s)}));
            continue;
        }
        EXPECT_EQ(Long(u"DINFARBE"_s, c.Typed), c.German);
        EXPECT_EQ(Long(u"DINFARBE"_s, c.Typed, 5), c.English);
    }
}

TEST_F(DefaultTranslation, SEP3TextsTranslateThroughTheirTree)
{
    // The 2 behind s becomes the word "schwach" before the adjective. With to_OnlyKlarTexte
    // nothing is left, since the content has no text in apostrophes.
    EXPECT_EQ(Long(u"S3PETRO"_s, u"G,s2"_s, 1, TSVO_TransOpt::to_AppendBlanks), u"Kies, schwach sandig"_s);
    EXPECT_EQ(Long(u"S3PETRO"_s, u"G,s2"_s, 1, TSVO_TransOpt::to_OnlyKlarTexte), QString());
}

TEST(RussianGrammatik, EndingsComeFromTheTexts)
{
    // Has to run before the entries are compared, as they are prepared from the localized texts.
    TWClass_DictionaryRegistration::PrepareRussianGrammatik();
    const TRussianGrammatik& grammatik = RussianGrammatik();
    EXPECT_EQ(grammatik.Neutral, LocalizedString(9234));
    EXPECT_EQ(grammatik.Endings[gcgrat_unknown], LocalizedString(9235));
    EXPECT_EQ(grammatik.Endings[gcgrat_frau], LocalizedString(9236));
    EXPECT_EQ(grammatik.Endings[gcgrat_mehrzahl], LocalizedString(9238));
}

class FixtureTranslation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The codes carry the settings the tests need: A a database code, u a number type and a
        // norm code, r the dropped separator, GW the groundwater data. B stays bare to show the
        // fallbacks. $TRNUMB2 serves twice: its value 25 is the percentage, and its last argument
        // is the sign that DIN text sets behind a code.
        Soil =
            Dictionaries.Add(u"SOIL"_s, 1u << dicopt_UseExtIntCodes, u",;-+()"_s, [](TWClass_Dictionary& d) {
                TTestDictionaries::AddCode(d, u"A"_s, u"Alpha"_s)->SetCodeDB(u"DBA"_s);
                TTestDictionaries::AddCode(d, u"B"_s, u"Beta"_s);
                TWClass_DictionaryCode* u = TTestDictionaries::AddCode(d, u"u"_s, u"schluffig"_s);
                u->SetTranslateNumberType(dctnu_Anteil1);
                u->DefaultCodeDef()->SetNorm(u"u"_s);
                TWClass_DictionaryCode* r = TTestDictionaries::AddCode(d, u"r"_s, u"rein"_s);
                r->SetCodeBaseOption(dcbo_TranslateOptionRemoveSeparator, true);
                TWClass_DictionaryCode* water = TTestDictionaries::AddCode(d, u"GW"_s, u"Grundwasser"_s);
                water->SetSymbolLogGroup(2);
                water->DefaultCodeDef()->Graphic()->SetGraphicType(3);
                water->DefaultCodeDef()->Sign()->SetBackColor(0x0000FF);
                TTestDictionaries::AddParam(d, u"$TRNUMB2"_s, u"25"_s, u"'"_s);
                TTestDictionaries::AddParam(d, u"$TRNUMB3"_s, u"x"_s, u"%MACRON"_s);
                TTestDictionaries::AddParam(d, u"$TRCODE2B"_s, u"schwach"_s);
            });
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use Soil
        // without checking it.
        ASSERT_NE(Soil, nullptr);
    }
    QString Long(const QString& content, TSVO_TransOpts options = NoOptions) const
    {
        return Soil->TRANSLATE_Content(content, 0, 0, false, options, TWB_WhatText::Klartext);
    }

    TTestDictionaries Dictionaries;
    TWClass_Dictionary* Soil = nullptr;
};

TEST_F(FixtureTranslation, NumbersSeparatorsAndWords)
{
    EXPECT_EQ(Long(u"A-B"_s), u"Alpha-Beta"_s) << "no minus word";
    EXPECT_EQ(Long(u"A+B"_s), u"Alpha+Beta"_s);
    // u2 is split into u and 2, and the number type of u leads to $TRCODE2B, whose word goes
    // before the text.
    EXPECT_EQ(Long(u"A,u2"_s), u"Alpha,schwach schluffig"_s);
    EXPECT_EQ(Long(u"xy2"_s), u"xy2"_s) << "an unknown code keeps its number";
    EXPECT_EQ(Long(u"A;;B"_s), u"Alpha;;Beta"_s);
    EXPECT_EQ(Long(u"A,,B"_s), u"Alpha,Beta"_s) << "no comma after a comma";
    EXPECT_EQ(Long(u"r,A"_s), u"rein Alpha"_s) << "the code drops its separator";
    EXPECT_EQ(Long(u"r(A)"_s), u"rein (Alpha)"_s);
    EXPECT_EQ(Long(u"A;B"_s, TSVO_TransOpt::to_AppendBlanks), u"Alpha; Beta"_s);
    // DIN text takes the norm code of u and adds the sign of the number: an apostrophe for 2, and
    // for 3 %MACRON, which becomes the combining macron U+0304.
    EXPECT_EQ(Soil->TRANSLATE_Content(u"u2,u3"_s, 0, 0, false, NoOptions, TWB_WhatText::DIN),
              u"u',u\u0304"_s);
    EXPECT_EQ(Soil->PARAMS_GetProzent(2), 25);
    EXPECT_EQ(Soil->PARAMS_GetProzent(3), 0) << "not a number";
    EXPECT_EQ(Soil->PARAMS_GetProzent(10), 0);
    EXPECT_EQ(Soil->PARAMS_GetNumberTranslation(2, 1, dctnu_Anteil1), u"schwach"_s);
    EXPECT_EQ(Soil->PARAMS_GetNumberTranslation(12, 1, dctnu_Anteil1), QString());
    EXPECT_EQ(Soil->PARAMS_GetBreakProzent(), 60);
}

TEST_F(FixtureTranslation, RecodingIntoDatabaseCodes)
{
    // A becomes DBA, while B has no database code and stays B. Numbers, markers, delimiters and
    // quoted texts come back as they were, even when the closing apostrophe is absent.
    EXPECT_EQ(Soil->EDIT_RecodeCodes(u"A,'t'"_s, false, 0), u"DBA,'t'"_s);
    EXPECT_EQ(Soil->EDIT_RecodeCodes(u"A2?;B,'open"_s, false, 0), u"DBA2?;B,'open"_s);
    EXPECT_EQ(Soil->SEARCH_GetRecodeDB(u"B"_s, u' '), u"B"_s);
    EXPECT_EQ(Soil->SEARCH_GetRecodeDB(u"Q"_s, u' '), u"Q"_s);
    EXPECT_EQ(Soil->SEARCH_GetRecodeDB(QString(), u' '), QString());
}

TEST_F(FixtureTranslation, GroundwaterEntries)
{
    // The first cut has to come before the call: it stops at GW, and TRANSLATE_GroundWater then
    // reads on to the closing parenthesis with the same cutter, leaving ",A" to be cut next.
    // Inside the parentheses 2,5 is read as 2.5 although the comma is a delimiter of SOIL, and "/"
    // becomes a carriage return.
    TDictionaryParseHelper cutter(u"GW(2,5;Ruhe/tief),A"_s);
    cutter.NextCut(u"SOIL"_s, false, 0);
    QString total;
    QString additional;
    QString text;
    int32_t color = 0;
    int32_t type = 0;
    double depth = 0.0;
    ASSERT_TRUE(Soil->TRANSLATE_GroundWater(0, cutter, total, additional, text, color, type, depth));
    EXPECT_EQ(total, u"GW(2,5;Ruhe/tief)"_s);
    EXPECT_EQ(additional, u"Ruhe\rtief"_s);
    EXPECT_EQ(text, u"Grundwasser"_s);
    EXPECT_DOUBLE_EQ(depth, 2.5);
    EXPECT_EQ(type, 3);
    EXPECT_EQ(color, 0x0000FF);
    EXPECT_EQ(cutter.ActContent, u",A"_s);

    // A was given no symbol group, so an entry of the same form is refused. The color still holds
    // 0x0000FF from the first call, so the -1 shows that a refusal resets it.
    TDictionaryParseHelper other(u"A(2.5)"_s);
    other.NextCut(u"SOIL"_s, false, 0);
    EXPECT_FALSE(Soil->TRANSLATE_GroundWater(0, other, total, additional, text, color, type, depth));
    EXPECT_EQ(color, -1);
}

TEST_F(FixtureTranslation, MultiCodeInputContent)
{
    // Blanks around the codes and empty entries are dropped, and the texts are joined with ", "
    // although to_AppendBlanks is not given.
    EXPECT_EQ(Soil->TRANSLATE_MultiCodeInputContent(u" A , B,,Q "_s), u"Alpha, Beta, Q"_s);
    EXPECT_EQ(Soil->TRANSLATE_MultiCodeInputContent(QString()), QString());
}

} // namespace CodeStringTranslationTest
