/*
 * Checks that dictionaries, registrations and document trees in the old format can still be read,
 * and that the first two turn into current ones. The old bytes are composed in memory. Some tests
 * read them with ReadLegacyTree and look at the legacy objects; others load them through the
 * current classes, which hand them to a registered converter. The minor version given to the
 * builders decides which fields are written, so builder and reader must agree on presence and
 * order. Converter registrations and loaded family versions are shared state, and a test that
 * changes them has to put them back.
 */
#include "BorlexTestSupport.h"
#include "TLegacyStreamComposer.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeDefs.h"
#include "dictionaries/model/TW_DictionaryCodeGrammar.h"
#include "dictionaries/model/TW_DictionaryCodeGraphic.h"
#include "dictionaries/model/TW_DictionaryCodeSign.h"
#include "dictionaries/model/TW_DictionaryCodeTypes.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryParams.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "dictionaries/model/TW_DictionaryRegistrationItems.h"
#include "dictionaries/model/TW_DictionaryTree.h"
#include "dictionaries/model/TW_DictionaryTreeNode.h"
#include "dictionaries/model/TW_DictionaryTreeNodes.h"
#include "dictionaries/model/TW_DictionaryTypeParam.h"
#include "dictionaries/model/TW_DictionaryTypeParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_LegacyHandOver.h"
#include "foundation/resources/LocalizedString.h"
#include "import/legacy/TLegacyDictionaries.h"
#include "import/legacy/TLegacyFamilies.h"
#include "import/legacy/convert/TLegacyDictionaryConverter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LegacyDictionaryTestDetail {

// The option words of the sign definitions of "fS": of the default trace and, when Trace9 is set,
// of a second definition of trace 9.
struct TLegacySignOptions
{
    // The test cases fill this struct by position, so the field order matters: the first three
    // values belong to the default trace's definition, those after the flag to the one of trace 9.
    int32_t Opt1 = 0;
    int32_t Opt2 = 0;
    int32_t Opt3 = 0;
    bool Trace9 = false;
    int32_t Trace9Opt1 = 0;
    int32_t Trace9Opt2 = 0;
    int32_t Trace9Opt3 = 0;
};

// A legacy dictionary "SOIL" with the codes "G" (Kies) and "fS" (Feinsand), a long text of trace 9
// for "fS", a sign definition and SEP3 types for "fS", a "$TYP12" parameter with its DIN twin, and
// (from minor 2) a tree: root class, one class node holding the code "fS".
QByteArray LegacyDictionary(uint8_t minor, int16_t defaultTrace = 7, const TLegacySignOptions& options = {})
{
    // With default trace 22 the display name, the long texts and the first two parameter texts are
    // written in Cyrillic. The codes themselves stay plain.
    const bool ru = defaultTrace == 22;
    TLegacyStreamComposer c;
    c.Obj(2049).Header(u"Borlex20-DICSTM"_s, 1, minor);
    c.D9(u"SOIL"_s).Str(ru ? u"Грунт"_s : u"Boden"_s, ru).I32(0).I16(defaultTrace).S16(u";,"_s);
    c.Obj(2042).Count(2);
    c.Obj(2040).Str(u"G"_s).Str(u"GDB"_s).I32(3).I16(0);
    // The last number ties a code to its texts: "fS" has 1 here, and so do "Feinsand" below and
    // "fine sand" in the table of trace 9. "G" and "Kies" share 0.
    c.Obj(2040).Str(u"fS"_s).Str(u"FSDB"_s).I32(0).I16(1);
    c.U8(0);
    c.Obj(2043).Count(2);
    c.Obj(2041).Str(ru ? u"Гравий"_s : u"Kies"_s, ru).I16(0);
    c.Obj(2041).Str(ru ? u"Песок"_s : u"Feinsand"_s, ru).I16(1);
    c.U8(0);
    // There is one slot for each trace from 1 to 32, and an unused one still needs its nil, or the
    // later tables would move to the wrong trace. Slot 22 stays empty when 22 is the default
    // trace, because its texts are already in the main table above.
    for (int trace = 1; trace <= 32; ++trace) {
        if (trace == 9)
            c.Obj(2044).Count(1).Obj(2041).Str(u"fine sand"_s).I16(1).U8(0);
        else if (trace == 22 && !ru)
            c.Obj(2044).Count(1).Obj(2041).Str(u"Песок"_s, true).I16(1).U8(0);
        else
            c.Nil();
    }
    // Writes one DIN entry as the given minor version stores it: minor 0 ends after the sign
    // definitions, minor 1 adds the SEP3 block, and minor 2 also adds three fields to each sign
    // definition.
    auto din = [&](const QString& code, bool withSign, bool withTypes) {
        c.Obj(2047).Str(code);
        c.Coll(withSign ? (options.Trace9 ? 2 : 1) : 0);
        // The leading byte is the trace of the definition. 0 stands for the dictionary's default
        // trace, so with default trace 7 this one ends up in the German code definition, while the
        // next one names trace 9 itself.
        if (withSign) {
            c.Obj(2046).U8(0).I32(options.Opt1).I32(options.Opt2).I32(options.Opt3).Str(u"fS-din"_s);
            c.I16(11).I16(0).U32(0xFF).U32(0xFFFFFF);
            if (minor >= 2)
                c.U32(0x10).U8(80).Str(u"x*2"_s);
            if (options.Trace9) {
                c.Obj(2046).U8(9).I32(options.Trace9Opt1).I32(options.Trace9Opt2).I32(options.Trace9Opt3);
                c.Str(u"fS-en"_s).I16(12).I16(13).U32(0xFF00).U32(0x00FF00);
                if (minor >= 2)
                    c.U32(0).U8(60).Str(QString());
            }
        }
        // A tag opens the SEP3 block: 50 is followed by the number of lists and the lists
        // themselves, 0 means that nothing follows.
        if (minor >= 1) {
            if (withTypes)
                c.I16(50).U32(3).List({u"3"_s, u"5"_s}).List({u"7"_s}).List({});
            else
                c.I16(0);
        }
    };
    c.Coll(3);
    c.Obj(2045).Str(u"$TYP12"_s).U8(0).Str(u"Grain"_s, ru);
    if (minor >= 1)
        din(u"$TYP12"_s, false, false);
    // Differs from "$TYP12" only in case. The conversion test relies on this duplicate to show
    // that a type is taken over once and that the first text, "Grain", wins.
    c.Obj(2045).Str(u"$typ12"_s).U8(0).Str(u"Twice"_s, ru);
    if (minor >= 1)
        din(u"$typ12"_s, false, false);
    c.Obj(2045).Str(u"$TRNUMB1"_s).U8(0).Str(u"1"_s);
    if (minor >= 1)
        din(u"$TRNUMB1"_s, false, false);
    // The DIN table proper. Its single entry for "fS" is the one that CODE_GetSignDefs finds and
    // that gives the code its sign after conversion.
    c.Obj(2048).Count(1);
    din(u"fS"_s, true, true);
    c.U8(0);
    // A separate collection that gives a type its norm type: the text "4" under "$TYP12" makes
    // type 12 have norm type 4. From minor 1 its DIN entry carries the SEP3 types.
    c.Coll(1).Obj(2045).Str(u"$TYP12"_s).U8(7).Str(u"4"_s);
    if (minor >= 1)
        din(u"$TYP12"_s, false, true);
    c.SList({});
    // A tree entry holds its own ID, its parent's ID, a further number, its kind and an index. For
    // a class the index points into the class names below, for a code to the code's number: entry
    // 3 is a code with index 1, thus "fS", and hangs below entry 2, the class "Sands".
    if (minor >= 2) {
        c.Obj(2057).Obj(2056).Count(3);
        c.Obj(2055).U32(1).U32(0).U32(0).U8(DicTet_Class).U16(0).U32(0);
        c.Obj(2055).U32(2).U32(1).U32(1).U8(DicTet_Class).U16(1).U32(0);
        c.Obj(2055).U32(3).U32(2).U32(1).U8(DicTet_Code).U16(1).U32(0);
        c.U8(0);
        c.Obj(2054).Coll(2);
        c.Obj(2053).Str(u"Soil"_s).U16(0).Str(u""_s);
        c.Obj(2053).Str(u"Sands"_s).U16(0).Str(u"S"_s);
    }
    return c.Data();
}

QByteArray LegacyRegistry(uint8_t minor)
{
    TLegacyStreamComposer c;
    c.Obj(2051).Header(u"Borlex20-DICREG"_s, 1, minor).Coll(2);
    c.Obj(2050).D9(u"SOIL"_s).Str(u"Boden"_s).I32(16).U8(7).S16(u";,"_s);
    // The fields grow with the minor version: minor 1 adds the database flag, the source and the
    // fields for code and long text, minor 2 the field for the norm. Both items must follow the
    // same rule, since a reader that expects another length would lose its place before "ROCK".
    if (minor >= 1)
        c.Bool(true).Str(u"TAB"_s).Str(u"C"_s).Str(u"L"_s);
    if (minor >= 2)
        c.Str(u"N"_s);
    c.Obj(2050).D9(u"ROCK"_s).Str(u"Fels"_s).I32(0).U8(7).S16(u","_s);
    if (minor >= 1)
        c.Bool(false).Str(u""_s).Str(u""_s).Str(u""_s);
    if (minor >= 2)
        c.Str(u""_s);
    return c.Data();
}

} // namespace LegacyDictionaryTestDetail

using namespace LegacyDictionaryTestDetail;

TEST(LegacyDictionaries, ReaderFollowsTheMinorVersion)
{
    // The same dictionary in all three layouts. A reader that took one field too many or too few
    // would misread what comes after it, so the checks look at parts from the start to the end of
    // the stream.
    for (uint8_t minor : {0, 1, 2}) {
        std::unique_ptr<TSObject> root = ReadLegacyTree(LegacyDictionary(minor));
        auto* dic = dynamic_cast<TWBO_DIC*>(root.get());
        ASSERT_TRUE(dic) << int(minor);
        EXPECT_EQ(dic->Descriptor, u"SOIL"_s);
        EXPECT_EQ(dic->CodeTab->Count(), 2);
        const TWBO_CodeDIN* din = dic->CODE_GetSignDefs(u"fS"_s);
        ASSERT_TRUE(din);
        const TWBO_SignDef* sign = din->ReturnSignDef(0);
        ASSERT_TRUE(sign);
        EXPECT_EQ(sign->TheSignDef.SignNr1, 11);
        if (minor < 2) {
            // Minor 0 and 1 don't store these three fields, so the reader has to supply defaults:
            // a width of 100, not 0, and no formula. The minor 2 stream holds 80 and "x*2"
            // instead.
            EXPECT_EQ(sign->TheSignDef.LineC, 0u);
            EXPECT_EQ(sign->TheSignDef.RelWide, 100);
            EXPECT_TRUE(sign->TheSignDef.RelFormel.isEmpty());
            // No tree before minor 2: empty trees are made.
            EXPECT_EQ(dic->Dic_Tree->TreeEntries->Count(), 0);
            EXPECT_EQ(dic->Dic_TCE->TreeClassEntries->Count(), 0);
        } else {
            EXPECT_EQ(sign->TheSignDef.RelFormel, u"x*2"_s);
            EXPECT_EQ(dic->Dic_Tree->TreeEntries->Count(), 3);
        }
        if (minor == 0) {
            // Every parameter gets a DIN entry of its own name, without sign definitions.
            const auto* param = dic->Dic_Params->AtAs<TWBO_DicPar>(0);
            // The stream has no DIN entry for the parameter at minor 0, so the object must come
            // from the reader itself.
            ASSERT_TRUE(param && param->ParamDIN);
            EXPECT_EQ(param->ParamDIN->SignCode, u"$TYP12"_s);
            EXPECT_EQ(param->ParamDIN->SignDefs->Count(), 0);
            EXPECT_TRUE(din->S3Types.isEmpty());
        } else {
            EXPECT_EQ(din->S3Types, (QStringList{u"3"_s, u"5"_s}));
            EXPECT_EQ(din->S3Transitions, (QStringList{u"7"_s}));
        }
    }
}

TEST(LegacyDictionaries, DefaultTrace22ReadsItsTextsInCyrillic)
{
    std::unique_ptr<TSObject> root = ReadLegacyTree(LegacyDictionary(2, 22));
    auto* dic = dynamic_cast<TWBO_DIC*>(root.get());
    ASSERT_TRUE(dic);
    EXPECT_EQ(dic->DisplayName, u"Грунт"_s);
    EXPECT_EQ(dic->LongTab->AtAs<TWBO_LItem>(0)->Code_Txt, u"Гравий"_s);
    // This text was written as Cyrillic too, but its plain Latin letters read the same either way.
    EXPECT_EQ(dic->Dic_Params->AtAs<TWBO_DicPar>(0)->ParamTxt, u"Grain"_s);
    // Other traces' tables in the system code page.
    EXPECT_EQ(dic->LngTab(9)->AtAs<TWBO_LItem>(0)->Code_Txt, u"fine sand"_s);

    // Trace 22's own table is Cyrillic whatever the default trace.
    std::unique_ptr<TSObject> german = ReadLegacyTree(LegacyDictionary(2, 7));
    auto* de = dynamic_cast<TWBO_DIC*>(german.get());
    ASSERT_TRUE(de);
    EXPECT_EQ(de->LngTab(22)->AtAs<TWBO_LItem>(0)->Code_Txt, u"Песок"_s);
    EXPECT_EQ(de->DisplayName, u"Boden"_s);
}

TEST(LegacyDictionaries, LookupsOfParametersAndCodes)
{
    std::unique_ptr<TSObject> root = ReadLegacyTree(LegacyDictionary(2));
    auto* dic = dynamic_cast<TWBO_DIC*>(root.get());
    ASSERT_TRUE(dic);
    // A parameter of the default trace comes before one of trace 0.
    auto preferred = std::make_unique<TWBO_DicPar>();
    // Added after the stored "$TRNUMB1" of trace 0, so a lookup that just took the first match
    // would return "1" instead of "seven".
    preferred->ParamName = u"$TRNUMB1"_s;
    preferred->ParamTrc = 7;
    preferred->ParamTxt = u"seven"_s;
    dic->Dic_Params->Insert(std::move(preferred));
    // The name is given in lower case and still matches. Trace 0 asks for the default trace, which
    // is 7 here.
    EXPECT_EQ(dic->FindSysVarText(DicVarTab, u"$trnumb1"_s, 0), u"seven"_s);
    // Entries exist for traces 0 and 7, yet a lookup for trace 9 falls back to neither and gives
    // an empty string.
    EXPECT_EQ(dic->FindSysVarText(DicVarTab, u"$TRNUMB1"_s, 9), QString());
    EXPECT_EQ(dic->GetNormTypeOfType(u"12"_s), 4);
    EXPECT_EQ(dic->GetNormTypeOfType(QString()), 0);

    struct Case
    {
        const char16_t* Name;
        int Number;
    };
    // The number counts only after the full "$TYP" prefix in any case: "$typ12" gives 12, while a
    // letter in place of the digits, a cut prefix or another name gives 0.
    for (const Case& c : {Case{u"$typ12", 12}, Case{u"$TYPa", 0}, Case{u"$TY", 0}, Case{u"TRNUMB", 0}}) {
        TWBO_DicPar param;
        param.ParamName = QString::fromUtf16(c.Name);
        EXPECT_EQ(param.GetTypeNumber(), c.Number) << param.ParamName.toStdString();
    }

    int index = -1;
    // An empty code is not found, even though the table has an entry.
    EXPECT_FALSE(dic->Dic_DinTab->SearchCode(QString(), index, 0));
    // The last argument is a number to append to the code. There is no "fS2" yet, so the search
    // falls back to plain "fS" at index 0.
    EXPECT_TRUE(dic->Dic_DinTab->SearchCode(u"fS"_s, index, 2));
    EXPECT_EQ(index, 0);
    auto numbered = std::make_unique<TWBO_CodeDIN>(u"fS2"_s, nullptr);
    dic->Dic_DinTab->Insert(std::move(numbered));
    // Now that "fS2" exists, the same search prefers it to "fS". The index is read back through
    // the entry's code, so the test doesn't depend on where Insert put it.
    EXPECT_TRUE(dic->Dic_DinTab->SearchCode(u"fS"_s, index, 2));
    EXPECT_EQ(dic->Dic_DinTab->AtAs<TWBO_CodeDIN>(index)->SignCode, u"fS2"_s);
}

TEST(LegacyDictionaries, Sep3BlocksKeepThreeListsAndRefuseOtherTags)
{
    TLegacyFamilyVersionScope keep(u"Borlex20-DICSTM"_s);
    // The streams below hold a bare DIN entry without a header, so the family version that decides
    // whether a SEP3 block is expected has to be set by hand.
    TLegacyFamilies::SetLoaded(u"Borlex20-DICSTM"_s, {2, 2});
    // Builds one DIN entry with nil in place of its sign definitions. List i holds only the text
    // of its own number, which shows where each list ends up.
    auto block = [](int16_t tag, int lists) {
        TLegacyStreamComposer c;
        c.Obj(2047).Str(u"X"_s).Nil().I16(tag);
        if (tag == 50) {
            c.U32(lists);
            for (int i = 0; i < lists; ++i)
                c.List({QString::number(i)});
        }
        return c.Data();
    };
    std::unique_ptr<TSObject> root = ReadLegacyTree(block(50, 4));
    auto* din = dynamic_cast<TWBO_CodeDIN*>(root.get());
    ASSERT_TRUE(din);
    // Four lists were written and three are kept, in the order types, transitions, attributes. The
    // fourth is read without an error and dropped.
    EXPECT_EQ(din->S3Types, QStringList{u"0"_s});
    EXPECT_EQ(din->S3Transitions, QStringList{u"1"_s});
    EXPECT_EQ(din->S3Attributes, QStringList{u"2"_s});

    try {
        ReadLegacyTree(block(7, 0));
        // Reached only if the wrong tag was accepted. FAIL leaves the test here, so the catch
        // block can't hide it.
        FAIL() << "tag 7 read";
    } catch (const EBorlexError& e) {
        // The outer error is 3208, and the text of 1631 must be among its lines, so the cause
        // isn't lost on the way up.
        EXPECT_EQ(e.WDError(), 3208);
        EXPECT_TRUE(e.Errors().contains(LocalizedString(1631)));
    }
}

TEST(LegacyDictionaryConversion, AnOldDictionaryLoadsAndSavesAsACurrentOne)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"SOIL.WSD"_s);
    WriteFileBytes(file, LegacyDictionary(2));
    // The target is a current class. Loading notices the old version in the header and goes
    // through the converter, so the test needs no separate call for it.
    auto dictionary = TW_Borlex::CreateRoot<TWClass_Dictionary>();
    dictionary->LoadBorlexClassFromFile(file, true);

    EXPECT_EQ(dictionary->Descriptor(), u"SOIL"_s);
    EXPECT_EQ(dictionary->Description()->DisplayName(), u"Boden"_s);
    EXPECT_EQ(dictionary->Description()->ClassLanguage(), 7);
    ASSERT_EQ(dictionary->Codes()->Count(), 2);
    EXPECT_EQ(dictionary->SEARCH_DefaultLong(u"fS"_s, false), u"Feinsand"_s);
    EXPECT_EQ(dictionary->SEARCH_DefaultLong(u"G"_s, false), u"Kies"_s);
    EXPECT_EQ(dictionary->SEARCH_GetRecodeDB(u"G"_s, u' '), u"GDB"_s);
    // Looks up the same code by language: 9 and 22 come from the tables of their slots, while 7
    // joins the long text of the main table with the sign definition of trace 0.
    const TWClass_DictionaryCodeDef* english = dictionary->SEARCH_CodeDef(u"fS"_s, 9);
    ASSERT_TRUE(english);
    EXPECT_EQ(english->Long(), u"fine sand"_s);
    const TWClass_DictionaryCodeDef* russian = dictionary->SEARCH_CodeDef(u"fS"_s, 22);
    ASSERT_TRUE(russian);
    EXPECT_EQ(russian->Long(), u"Песок"_s);
    const TWClass_DictionaryCodeDef* german = dictionary->SEARCH_CodeDef(u"fS"_s, 7);
    ASSERT_TRUE(german);
    EXPECT_EQ(german->Norm(), u"fS-din"_s);
    EXPECT_EQ(german->Sign()->Sign1(), 11);
    EXPECT_EQ(german->Sign()->BarWide(), 80);
    EXPECT_EQ(german->Sign()->PercentFormula(), u"x*2"_s);
    // The SEP3 types are stored as texts, "3" and "5", but are asked for by number after
    // conversion.
    EXPECT_TRUE(dictionary->TYPES_CodeHasType(u"fS"_s, 5));
    // "$TYP12" once, with its norm type and the SEP3 types of its DIN twin.
    ASSERT_EQ(dictionary->TypeParams()->Count(), 1);
    auto* type = dictionary->TypeParams()->TypeParam(0);
    ASSERT_TRUE(type);
    EXPECT_EQ(type->TypeID(), 12u);
    EXPECT_EQ(type->TypeName(), u"Grain"_s);
    EXPECT_EQ(type->TypeOption(), 4u);
    EXPECT_EQ(dictionary->Params()->GetParamContent(u"$TRNUMB1"_s, 0), u"1"_s);
    // The tree: root "Soil", class "Sands" holding "fS".
    TWClass_DictionaryTreeNode* root = dictionary->DictionaryTree()->RootNode();
    EXPECT_EQ(root->NodeName(), u"Soil"_s);
    ASSERT_EQ(root->ChildNodes()->Count(), 1);
    TWClass_DictionaryTreeNode* sands = root->ChildNodes()->Node(0);
    EXPECT_EQ(sands->NodeName(), u"Sands"_s);
    EXPECT_EQ(sands->NodeData(), u"S"_s);
    ASSERT_EQ(sands->ChildNodes()->Count(), 1);
    // A node for a code takes the code itself as its name, as the old entry holds only an index.
    EXPECT_EQ(sands->ChildNodes()->Node(0)->NodeName(), u"fS"_s);

    // Saved as a current file, it loads again unchanged.
    const QString saved = folder.filePath(u"SAVED.WSD"_s);
    dictionary->SaveBorlexClassToFile(saved);
    const QByteArray bytes = ReadFileBytes(saved);
    // After the first 4 bytes come the 15 characters of the family name and the two version bytes,
    // 17 in all. "02 02" shows that the file was written in the current version, not in the 1.2 it
    // was loaded from.
    EXPECT_EQ(bytes.mid(4, 17), QByteArray("Borlex20-DICSTM") + HexBytes("02 02"));
    auto again = TW_Borlex::CreateRoot<TWClass_Dictionary>();
    again->LoadBorlexClassFromFile(saved, true);
    // Compares the whole dictionary, so a field lost in saving or loading fails here even if no
    // check above names it.
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(dictionary.get()));
}

// Everything an old sign definition holds in its option words reaches the code: the intensity, the
// graphic bytes and the grammar for each language, the code's options and its symbol-log group
// from the definition of the dictionary's own language.
TEST(LegacyDictionaryConversion, ASignDefinitionKeepsItsOptionWords)
{
    struct TCase
    {
        const char* Name;
        TLegacySignOptions Options;
        uint8_t Intensity;
        uint8_t SymbolLogGroup;
    };
    // Opt1: intensity 7, the four code options (bits 8-11), grammar type 3 (bits 16-19) and its use
    // (bit 20). Opt2: graphic type 4, line style 2, draw order 5, text align 6, symbol 9.
    constexpr int32_t Opt1 = 7 | (0xF << 8) | (3 << 16) | (1 << 20);
    // Each value sits in its own bit range: with draw order 5 at bit 16 and text align 6 at bit
    // 19, the word is 0x09350204. The values all differ, so a field read from the wrong place
    // shows up.
    constexpr int32_t Opt2 = 4 | (2 << 8) | (5 << 16) | (6 << 19) | (9 << 24);
    // In the first case trace 9 has values of its own: intensity 2, grammar type 2 with the use
    // bit clear, graphic type 1, line style 1, text align 3. Its third word, 0x55, must not reach
    // the code.
    const TCase cases[] = {
        {"intensity", {Opt1, Opt2, 0x1234, true, 2 | (2 << 16), 1 | (1 << 8) | (3 << 19), 0x55}, 7, 0},
        // A low byte of 16 to 30 names the symbol-log group, and the intensity is 0.
        {"symbol-log group", {(Opt1 & ~0xFF) | 20, Opt2, 0x1234, false}, 0, 5},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir folder;
        const QString file = folder.filePath(u"SOIL.WSD"_s);
        WriteFileBytes(file, LegacyDictionary(2, 7, c.Options));
        auto dictionary = TW_Borlex::CreateRoot<TWClass_Dictionary>();
        dictionary->LoadBorlexClassFromFile(file, true);
        const TWClass_DictionaryCode* code = dictionary->Codes()->SEARCH_SearchCode(u"fS"_s, false);
        ASSERT_NE(code, nullptr);
        const TWClass_DictionaryCodeDef* german = dictionary->SEARCH_CodeDef(u"fS"_s, 7);
        ASSERT_NE(german, nullptr);
        EXPECT_EQ(german->Sign()->Intensity(), c.Intensity);
        EXPECT_EQ(german->Graphic()->GraphicType(), 4);
        EXPECT_EQ(german->Graphic()->LineStyle(), 2);
        EXPECT_EQ(german->Graphic()->DrawOrder(), 5);
        EXPECT_EQ(german->Graphic()->TextAlign(), 6);
        EXPECT_EQ(german->Graphic()->SymbolNumber(), 9);
        EXPECT_TRUE(german->Grammar()->UseGrammar());
        // Grammar type 3 in bits 16 to 19 becomes gcgrat_es, just as the 2 of trace 9 becomes
        // gcgrat_frau.
        EXPECT_EQ(german->Grammar()->GrammarType(), gcgrat_es);
        // The third word is taken over unchanged. With trace 9 present it must still be 0x1234, as
        // the dictionary's own language decides.
        EXPECT_EQ(code->CodeGroupOptions(), 0x1234u);
        // This check and the three after it cover bits 8 to 11 of the first word, which are all
        // set by 0xF.
        EXPECT_TRUE(code->SyntaxOptionMeasurementPoint());
        EXPECT_TRUE(code->SyntaxOptionWellDesignPoint());
        EXPECT_TRUE(code->CodeBaseOption(dcbo_TranslateOptionUseCommaSeparator));
        EXPECT_TRUE(code->TranslateOptionTopDepthOnly());
        // A low byte of 20 gives group 5 and no intensity; a low byte of 7 gives intensity 7 and
        // no group. The two share the byte, so only one of them can be set.
        EXPECT_EQ(code->SymbolLogGroup(), c.SymbolLogGroup);
        if (c.Options.Trace9) {
            // Another language's definition has its own sign and graphic, but leaves the code's
            // options to the dictionary's own language.
            const TWClass_DictionaryCodeDef* english = dictionary->SEARCH_CodeDef(u"fS"_s, 9);
            ASSERT_NE(english, nullptr);
            EXPECT_EQ(english->Norm(), u"fS-en"_s);
            EXPECT_EQ(english->Sign()->Intensity(), 2);
            EXPECT_EQ(english->Sign()->Sign2(), 13);
            EXPECT_EQ(english->Graphic()->GraphicType(), 1);
            EXPECT_EQ(english->Graphic()->LineStyle(), 1);
            EXPECT_EQ(english->Graphic()->TextAlign(), 3);
            EXPECT_FALSE(english->Grammar()->UseGrammar());
            EXPECT_EQ(english->Grammar()->GrammarType(), gcgrat_frau);
        }
        // A grammar type outside 1 to 4 is none.
        WriteFileBytes(file, LegacyDictionary(2, 7, {(Opt1 & ~(0xF << 16)) | (9 << 16), Opt2, 0}));
        auto other = TW_Borlex::CreateRoot<TWClass_Dictionary>();
        other->LoadBorlexClassFromFile(file, true);
        // The file was rewritten with 9 in the four type bits and the rest of the first word
        // unchanged, so only the type differs from the case above.
        EXPECT_EQ(other->SEARCH_CodeDef(u"fS"_s, 7)->Grammar()->GrammarType(), gcgrat_unknown);
    }
    // The code's own old option bits are translated: bit 1 of "G" removes the separator.
    QTemporaryDir folder;
    WriteFileBytes(folder.filePath(u"SOIL.WSD"_s), LegacyDictionary(2));
    auto dictionary = TW_Borlex::CreateRoot<TWClass_Dictionary>();
    dictionary->LoadBorlexClassFromFile(folder.filePath(u"SOIL.WSD"_s), true);
    const TWClass_DictionaryCode* gravel = dictionary->Codes()->SEARCH_SearchCode(u"G"_s, false);
    ASSERT_NE(gravel, nullptr);
    EXPECT_TRUE(gravel->CodeBaseOption(dcbo_TranslateOptionRemoveSeparator));
    // The option word of "G" is 3, so bits 0 and 1 are set. The colon option must not come from
    // either of them.
    EXPECT_FALSE(gravel->CodeBaseOption(dcbo_SyntaxOptionColon));
}

TEST(LegacyDictionaryConversion, AnOldRegistrationLoadsWithEveryField)
{
    for (uint8_t minor : {0, 1, 2}) {
        QTemporaryDir folder;
        WriteFileBytes(folder.filePath(u"DICREG.SYS"_s), LegacyRegistry(minor));
        auto registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
        // Takes the folder, not the file; the name DICREG.SYS is fixed, which is why the bytes
        // were written under it.
        registration->LoadRegistrationFile(folder.path());
        EXPECT_FALSE(registration->LoadFailed());
        const TWClass_DictionaryRegistrationItem* soil =
            registration->GetRegistrationItemByDescriptor(u"SOIL"_s);
        ASSERT_TRUE(soil) << int(minor);
        EXPECT_TRUE(registration->HasRegistrationItem(u"ROCK"_s));
        EXPECT_EQ(soil->DisplayNameCLDefault(), u"Boden"_s);
        EXPECT_EQ(soil->Options(), 16u);
        EXPECT_EQ(soil->ClassLanguage(), 7);
        EXPECT_EQ(soil->Delimiters(), u";,"_s);
        // Minor 0 has no database fields, so the item must come out as not from a database and
        // with empty names. The norm field is still empty at minor 1.
        EXPECT_EQ(soil->IsDatabaseDictionary(), minor >= 1);
        EXPECT_EQ(soil->DatabaseSource(), minor >= 1 ? u"TAB"_s : QString());
        EXPECT_EQ(soil->DatabaseFieldLong(), minor >= 1 ? u"L"_s : QString());
        EXPECT_EQ(soil->DatabaseFieldNorm(), minor >= 2 ? u"N"_s : QString());

        // Saves over the old file in the same folder, so the bytes read next show whether it was
        // really replaced by version 2.2.
        registration->SaveDictionaryRegistration(folder.path());
        const QByteArray bytes = ReadFileBytes(folder.filePath(u"DICREG.SYS"_s));
        EXPECT_EQ(bytes.mid(4, 17), QByteArray("Borlex20-DICREG") + HexBytes("02 02"));
        auto again = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
        again->LoadRegistrationFile(folder.path());
        EXPECT_EQ(again->GetRegistrationItemByDescriptor(u"SOIL"_s)->DatabaseFieldCode(),
                  minor >= 1 ? u"C"_s : QString());
    }
}

TEST(LegacyDictionaryConversion, WithoutAConverterTheFileIsRefusedAndKept)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"SOIL.WSD"_s);
    const QByteArray bytes = LegacyDictionary(1);
    WriteFileBytes(file, bytes);
    // Takes the dictionary converter out of the registry, which is shared by the whole process.
    TW_LegacyHandOver::RegisterConverter(u"Borlex20-DICSTM"_s, nullptr);
    auto dictionary = TW_Borlex::CreateRoot<TWClass_Dictionary>();
    // Stays 0 if the load throws nothing, so the check for 9553 then fails instead of passing
    // unnoticed.
    uint16_t number = 0;
    QStringList lines;
    try {
        dictionary->LoadBorlexClassFromFile(file, true);
    } catch (const EBorlexError& e) {
        number = e.WDError();
        lines = e.Errors();
    }
    // Put back before the checks, so that a failing one can't leave later tests without a
    // converter.
    TW_LegacyHandOver::RegisterConverter(u"Borlex20-DICSTM"_s, &ConvertLegacyDictionary);
    EXPECT_EQ(number, 9553);
    // The message names the family and the version found in the file, here major 1 and minor 1.
    EXPECT_TRUE(lines.contains(LocalizedStringFmt(9553, {u"Borlex20-DICSTM"_s, 1, 1})));
    EXPECT_EQ(lines.size(), 2) << lines.join(u'\n').toStdString();
    EXPECT_EQ(ReadFileBytes(file), bytes);
    // Old files are read in another string format. After a refused load it must be back to
    // Unicode, or the next stream would be read wrongly.
    EXPECT_EQ(StringFormat(), sfUnicode);
}

TEST(LegacyDocumentTrees, TheTreeReadsItsEntriesAndCountsOn)
{
    TLegacyStreamComposer c;
    // The entries have the IDs 1, 2 and 7, with a gap, and the two children are stored against
    // their sort order: "Report" with 5 comes before "Maps" with 3.
    c.Obj(2094).Header(u"Borlex-ADCSTRUC"_s, 1, 0).Obj(2093).Count(3);
    c.Obj(2092).U32(1).U32(0).U32(0).U8(AdcTet_Folder).Str(u"Root"_s);
    c.Obj(2092).U32(2).U32(1).U32(5).U8(AdcTet_Document).Str(u"Report"_s);
    c.Obj(2092).U32(7).U32(1).U32(3).U8(AdcTet_Folder).Str(u"Maps"_s);
    c.U8(0);
    std::unique_ptr<TSObject> root = ReadLegacyTree(c.Data());
    auto* tree = dynamic_cast<TADCDocumentTree*>(root.get());
    ASSERT_TRUE(tree);
    // The next ID is the highest one plus 1, so 7 gives 8. Counting the three entries would give 4
    // and could later run into the existing 7.
    EXPECT_EQ(tree->TreeEntries->GetNextID(), 8u);
    ASSERT_TRUE(tree->GetRootEntry());
    EXPECT_EQ(tree->GetRootEntry()->EntryName, u"Root"_s);
    TADCSortIDTreeEntries children;
    tree->GetSortedChildEntries(1, children);
    ASSERT_EQ(children.Count(), 2);
    EXPECT_EQ(children.AtAs<TADCTreeEntry>(0)->EntryName, u"Maps"_s);
    // An empty collection starts at 1, which leaves 0 free to mean "no parent".
    EXPECT_EQ(TADCSortedTreeEntries().GetNextID(), 1u);
}

TEST(LegacyDictionaryConversion, ADeepOrCircularTreeIsRefusedOrCutWithoutCrashing)
{
    // Writes the smallest dictionary that still has a tree: no codes, texts, parameters or DIN
    // entries, and one class name that all entries share through index 0.
    auto dictionary = [](int depth, bool circle) {
        TLegacyStreamComposer c;
        c.Obj(2049).Header(u"Borlex20-DICSTM"_s, 1, 2).D9(u"DEEP"_s).Str(u"Deep"_s).I32(0).I16(7).S16(u";"_s);
        c.Obj(2042).Count(0).U8(0).Obj(2043).Count(0).U8(0);
        for (int i = 0; i < 32; ++i)
            c.Nil();
        c.Coll(0).Obj(2048).Count(0).U8(0).Coll(0).SList({});
        c.Obj(2057).Obj(2056).Count(depth);
        for (int i = 1; i <= depth; ++i) {
            // Without a circle entry i hangs below i - 1, which makes a chain as long as depth.
            // With one, entry 2 gets parent 3 while 3 keeps parent 2, so the pair refers to
            // itself.
            const uint32_t parent = circle && i == 2 ? 3 : uint32_t(i - 1);
            c.Obj(2055).U32(i).U32(parent).U32(0).U8(DicTet_Class).U16(0).U32(0);
        }
        c.U8(0).Obj(2054).Coll(1).Obj(2053).Str(u"C"_s).U16(0).Str({});
        return c.Data();
    };
    TBorlexStream deepStream(dictionary(2000, false));
    auto deep = TW_Borlex::CreateRoot<TWClass_Dictionary>();
    // Returns the error lines, or an empty list if the load went through, so that a chain of 2000
    // levels accepted by mistake fails the check below.
    const QStringList lines = [&] {
        try {
            deep->LoadBorlexClassFromStream(deepStream);
        } catch (const EBorlexError& e) {
            return e.Errors();
        }
        return QStringList();
    }();
    EXPECT_TRUE(lines.contains(LocalizedStringFmt(9554, {u"Borlex20-DICSTM"_s, 1, 2})));

    TBorlexStream circleStream(dictionary(3, true));
    auto circular = TW_Borlex::CreateRoot<TWClass_Dictionary>();
    // No exception is expected here: a circle is cut off, not refused, and the rest of the
    // dictionary still loads.
    circular->LoadBorlexClassFromStream(circleStream);
    // Entry 2 hangs below 3, which hangs below 2: neither is reachable from the root.
    EXPECT_EQ(circular->DictionaryTree()->RootNode()->ChildNodes()->Count(), 0);
}
