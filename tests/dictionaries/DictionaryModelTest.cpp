/*
 * Checks the rules of the dictionary model in memory, without files or a database. The
 * dictionaries come from MakeDictionary with a few codes, option bits and delimiters, and each
 * test changes one and asks it again. Two things recur: packed options are read through named
 * accessors, and lookup data such as the long-text index, the language list and the number range
 * is derived from the contents and has to follow their changes. The validation test edits one
 * entry in place and expects a number for each kind of error.
 */
#include "DictionaryTestSupport.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeDefs.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryParam.h"
#include "dictionaries/model/TW_DictionaryParams.h"
#include "dictionaries/model/TW_DictionaryTree.h"
#include "dictionaries/model/TW_DictionaryTreeNode.h"
#include "dictionaries/model/TW_DictionaryTreeNodes.h"
#include "dictionaries/model/TW_DictionaryTypeParam.h"
#include "dictionaries/model/TW_DictionaryTypeParams.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/text/TBorlexStringList.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace DictionaryTestSupport;

namespace DictionaryModelTest {

// One set of options and delimiters with the expected split; a null QChar stands for no delimiter.
struct DelimiterCase
{
    uint32_t Options;
    const char16_t* Delimiters;
    QChar Main;
    QChar Default;
};

TEST(DictionaryModel, DelimitersFollowTheMainDelimiterBit)
{
    // With bit 8 set, the first character is the main delimiter and the second the default, so
    // ",-()" gives a comma and a minus. Without the bit there is no main delimiter and the comma
    // is the default. A single ";" with the bit leaves no default.
    const DelimiterCase cases[] = {
        {0, u",-()", QChar(), u','}, {1u << 8, u",-()", u',', u'-'},   {1u << 8, u";", u';', QChar()},
        {0, u"", QChar(), QChar()},  {1u << 8, u"", QChar(), QChar()},
    };
    for (const DelimiterCase& c : cases) {
        auto dictionary = MakeDictionary(u"D"_s, {}, c.Options, QString::fromUtf16(c.Delimiters));
        const TWClass_DictionaryDescription* description = dictionary->Description();
        EXPECT_EQ(description->Dic_CutChar(), QString::fromUtf16(c.Delimiters));
        EXPECT_EQ(description->Dic_CutMain(), c.Main) << c.Options;
        EXPECT_EQ(description->Dic_CutDef(), c.Default) << c.Options;
    }
}

TEST(DictionaryModel, OptionBitsAndLegacyWord)
{
    auto dictionary = MakeDictionary(u"D"_s, {{u"A"_s, u"a"_s}});
    TWClass_DictionaryDescription* description = dictionary->Description();
    EXPECT_TRUE(description->AllowCodeChange());
    EXPECT_TRUE(description->AllowKlartext());
    description->SetAllowCodeChange(false);
    // The bit is stored inverted: set, it forbids changing codes. The total of exactly 8 also
    // shows that no other option was set before.
    EXPECT_EQ(description->Options(), 8u);
    description->SetOptions(1u << 9);
    EXPECT_FALSE(description->AllowKlartext());

    TWClass_DictionaryCode* code = dictionary->Codes()->CodeAt(0);
    // Bits 2 and 3 both select a number type, but a code holds just one. Bit 3 wins and bit 2 is
    // lost on reading back: 4 + 8 + 32 = 44 goes in, 40 comes out.
    code->SetObjectCodeOpt((1u << 2) | (1u << 3) | (1u << 5));
    EXPECT_EQ(code->TranslateNumberType(), dctnu_Anteil1);
    EXPECT_TRUE(code->CodeBaseOption(dcbo_SyntaxOptionColon));
    EXPECT_FALSE(code->CodeBaseOption(dcbo_SyntaxOptionParenthesis));
    EXPECT_EQ(code->GetObjectCodeOpt(), (1u << 3) | (1u << 5));
    code->SetObjectCodeOpt(1u << 10);
    EXPECT_EQ(code->TranslateNumberType(), dctnu_Menge3);
    // Type n is stored as bit n - 1, so type 3 gives 4. Type 7 is outside the accepted range and
    // clears the options instead of setting bit 6.
    code->SetCodeGroupOptionType(3);
    EXPECT_EQ(code->CodeGroupOptions(), 4u);
    EXPECT_EQ(code->CodeGroupOptionType(), 3);
    code->SetCodeGroupOptionType(7);
    EXPECT_EQ(code->CodeGroupOptions(), 0u);
    EXPECT_EQ(code->CodeGroupOptionType(), 0);
}

TEST(DictionaryModel, TextsPerLanguageAndLongTextIndex)
{
    // B is given before A on purpose: the index follows the order of the codes, not the order of
    // entry, and therefore finds A for Sand.
    auto dictionary =
        MakeDictionary(u"D"_s, {{u"B"_s, u"Sand"_s}, {u"A"_s, u"Sand"_s}, {u"C"_s, u"Kies [grob]"_s}});
    TWClass_DictionaryCodes* codes = dictionary->Codes();
    // The long-text index keeps the first of two codes with one text.
    EXPECT_EQ(codes->SEARCH_CodeByDefaultLong(u"Sand"_s)->Code(), u"A"_s);
    TWClass_DictionaryCode* gravel = codes->SEARCH_SearchCode(u"C"_s, false);
    // The second argument cuts off the part in brackets together with the blank before it.
    // Language 0 asks for the default text.
    EXPECT_EQ(gravel->TranslationLong(0, true), u"Kies"_s);
    EXPECT_EQ(gravel->TranslationLong(0, false), u"Kies [grob]"_s);
    // The apostrophes protect a text that is nothing but a blank; they are removed when the text
    // is read.
    gravel->SetDefaultNormText(u"' '"_s);
    EXPECT_EQ(gravel->TranslationNorm(0), u" "_s);
    gravel->CodeDefs()->LanguageCodeDefNeeded(5)->SetLong(u"gravel"_s);
    EXPECT_EQ(gravel->TranslationLong(5, true), u"gravel"_s);
    // The languages are tried in the given order. C has no definition for 2, so 5 answers; with 2
    // alone the default text is returned.
    EXPECT_EQ(gravel->FindLong(false, {2, 5}), u"gravel"_s);
    EXPECT_EQ(gravel->FindLong(false, {2}), u"Kies [grob]"_s);
    codes->PrepareLanguageList();
    EXPECT_EQ(codes->Languages(), (std::vector<uint16_t>{1, 5}));
    dictionary->RemoveLanguage(5);
    EXPECT_EQ(gravel->CodeDefs()->FindCodeDef(5), nullptr);
    // Removing a language also updates the list, without another call of PrepareLanguageList.
    EXPECT_EQ(codes->Languages(), (std::vector<uint16_t>{1}));

    TBorlexStringList list;
    list.SetCaseSensitive(false);
    codes->SEARCH_SearchCode(u"A"_s, false)->AddLongToList(true, {}, list);
    codes->SEARCH_SearchCode(u"B"_s, false)->AddLongToList(true, {}, list);
    // The second code with the same text gets its code in brackets, so that both entries can be
    // told apart in the list.
    EXPECT_EQ(list.ToQStringList(), (QStringList{u"Sand"_s, u"Sand [B]"_s}));
}

TEST(DictionaryModel, ExtendedCodesAndAllowedNumbers)
{
    auto plain = MakeDictionary(u"D"_s, {{u"X1"_s, u"x"_s}, {u"Y"_s, u"y"_s}});
    // Without option bit 5 no list of extended codes is built, and the query then accepts Y. With
    // the bit, X1 is listed and Y is refused.
    EXPECT_TRUE(plain->Codes()->ExtIntCodes().isEmpty());
    EXPECT_TRUE(plain->SEARCH_CodeInExtIntCodes(u"Y"_s));
    auto extended = MakeDictionary(u"E"_s, {{u"X1"_s, u"x"_s}, {u"Y"_s, u"y"_s}}, 1u << 5);
    EXPECT_EQ(extended->Codes()->ExtIntCodes(), QStringList{u"X1"_s});
    EXPECT_FALSE(extended->SEARCH_CodeInExtIntCodes(u"Y"_s));

    for (const char16_t* name : {u"$TRNUMB1", u"$trnumb3", u"$TRNUMB2"}) {
        auto* param = extended->Params()->AddClassToCollection<TWClass_DictionaryParam>();
        param->SetParamName(QString::fromUtf16(name));
    }
    // Has to follow the adding of parameters, because it derives the range from their names. The
    // digits 1, 3 and 2 give 1 to 3 whatever their order or the case of the name; without such
    // parameters both limits are 0.
    extended->PARAMS_PrepareAllowedNumbers();
    EXPECT_EQ(extended->Dic_MinZahl(), 1);
    EXPECT_EQ(extended->Dic_MaxZahl(), 3);
    EXPECT_TRUE(extended->Params()->Param(0)->IsTRNUMBVar());
    plain->PARAMS_PrepareAllowedNumbers();
    EXPECT_EQ(plain->Dic_MinZahl(), 0);
    EXPECT_EQ(plain->Dic_MaxZahl(), 0);
    EXPECT_EQ(plain->PARAMS_GetBreakProzent(), 60);
}

TEST(DictionaryModel, EmptyDictionary)
{
    auto dictionary = TW_Borlex::CreateRoot<TWClass_Dictionary>();
    dictionary->PrepareEmptyDictionary(u"NEW"_s, u"New list"_s, 5, 1u << 8, u";,"_s);
    // An empty dictionary still holds one dummy code, with a definition for the class language
    // alone. That code is not placed in the tree, so the root has no children.
    ASSERT_EQ(dictionary->Codes()->Count(), 1);
    EXPECT_EQ(dictionary->Codes()->CodeAt(0)->Code(), u"D"_s);
    EXPECT_EQ(dictionary->Codes()->CodeAt(0)->DefaultLong(), u"Dummy"_s);
    EXPECT_EQ(dictionary->Codes()->CodeAt(0)->CodeDefs()->Count(), 1);
    EXPECT_EQ(dictionary->Description()->Dic_CutMain(), u';');
    const TWClass_DictionaryTreeNode* root = dictionary->DictionaryTree()->RootNode();
    EXPECT_TRUE(root->IsClassNode());
    EXPECT_EQ(root->NodeName(), u"New list"_s);
    EXPECT_EQ(root->ChildNodes()->Count(), 0);
    EXPECT_EQ(dictionary->GetUserClassName(), u"Dictionary New list"_s);
}

TEST(DictionaryModel, ValidationOfEditedEntries)
{
    auto dictionary = MakeDictionary(u"D"_s, {{u"A"_s, u"Sand"_s}, {u"B"_s, u"Kies"_s}});
    TWClass_DictionaryCodes* codes = dictionary->Codes();
    // The new entry already belongs to the collection while it is edited. The duplicate checks
    // must therefore leave it out, or the last case, T with Ton, would collide with itself.
    TWClass_DictionaryCode* edited = codes->AddCode(QString());
    struct Case
    {
        const char16_t* Code;
        const char16_t* Long;
        int CodeError;
        int LongError;
    };
    // Code errors are 1770 for empty, 1801 for an inner blank and 1771 for a duplicate. For the
    // long text 1769 means empty and 1772 a duplicate; 0 means valid.
    const Case cases[] = {
        {u"", u"Ton", 1770, 0}, {u"f S", u"Ton", 1801, 0}, {u"A", u"Ton", 1771, 0},
        {u"T", u"", 0, 1769},   {u"T", u"Sand", 0, 1772},  {u"T", u"Ton", 0, 0},
    };
    for (const Case& c : cases) {
        edited->SetCode(QString::fromUtf16(c.Code));
        edited->SetDefaultLong(QString::fromUtf16(c.Long));
        // A new info object for each check, since a valid entry is expected to show error number 0
        // and must not carry over the last one.
        TTW_ValidInfo codeInfo;
        EXPECT_EQ(dictionary->VALID_IsValidCode(edited, codeInfo), c.CodeError == 0)
            << QString::fromUtf16(c.Code).toStdString();
        EXPECT_EQ(codeInfo.ErrorNumber, c.CodeError);
        TTW_ValidInfo longInfo;
        EXPECT_EQ(dictionary->VALID_IsValidDefaultLong(edited, longInfo), c.LongError == 0);
        EXPECT_EQ(longInfo.ErrorNumber, c.LongError);
        if (c.CodeError == 1771) {
            EXPECT_EQ(codeInfo.ErrorMessage, u"This code is already assigned. Please choose another one."_s);
        }
    }
    // The dictionary of the agency's map sheets allows inner blanks.
    dictionary->Description()->SetDescriptor(u"SHDGK5"_s);
    edited->SetCode(u"12 34"_s);
    TTW_ValidInfo inner;
    EXPECT_TRUE(dictionary->VALID_IsValidCode(edited, inner));
    // The exception covers blanks inside the code; a trailing blank is refused even for this
    // descriptor.
    edited->SetCode(u"1234 "_s);
    EXPECT_FALSE(dictionary->VALID_IsValidCode(edited, inner));

    auto* first = dictionary->Params()->AddClassToCollection<TWClass_DictionaryParam>();
    first->SetParamName(u"$TRMINUS"_s);
    auto* second = dictionary->Params()->AddClassToCollection<TWClass_DictionaryParam>();
    TTW_ValidInfo paramInfo;
    // The second parameter has no name yet, which gives the same number as an empty code. Its
    // duplicate check ignores case, so $trminus collides with $TRMINUS.
    EXPECT_FALSE(dictionary->VALID_IsValidParam(second, paramInfo));
    EXPECT_EQ(paramInfo.ErrorNumber, 1770);
    second->SetParamName(u"$trminus"_s);
    TTW_ValidInfo duplicateParam;
    EXPECT_FALSE(dictionary->VALID_IsValidParam(second, duplicateParam));
    EXPECT_EQ(duplicateParam.ErrorNumber, 1771);

    auto* type1 = dictionary->TypeParams()->AddClassToCollection<TWClass_DictionaryTypeParam>();
    type1->SetTypeID(4);
    auto* type2 = dictionary->TypeParams()->AddClassToCollection<TWClass_DictionaryTypeParam>();
    type2->SetTypeID(4);
    TTW_ValidInfo typeInfo;
    EXPECT_FALSE(dictionary->VALID_IsValidTypeParam(type2, typeInfo));
    EXPECT_EQ(typeInfo.ErrorNumber, 1771);
    type2->SetTypeID(5);
    TTW_ValidInfo typeOk;
    EXPECT_TRUE(dictionary->VALID_IsValidTypeParam(type2, typeOk));
}

TEST(DictionaryModel, DeletingACodeRebuildsTheIndexes)
{
    auto dictionary = MakeDictionary(u"D"_s, {{u"A1"_s, u"a"_s}, {u"B"_s, u"b"_s}}, 1u << 5);
    EXPECT_TRUE(dictionary->Codes()->CODE_DeleteCode(u"A1"_s));
    // A1 is gone by now, so there is nothing left to delete; the call reports this with false and
    // does not throw.
    EXPECT_FALSE(dictionary->Codes()->CODE_DeleteCode(u"a1"_s));
    EXPECT_TRUE(dictionary->Codes()->ExtIntCodes().isEmpty());
    EXPECT_EQ(dictionary->Codes()->SEARCH_CodeByDefaultLong(u"b"_s)->Code(), u"B"_s);
    // The long text of the deleted code must no longer lead to it, or the index would hand out a
    // code that has been removed.
    EXPECT_EQ(dictionary->Codes()->SEARCH_CodeByDefaultLong(u"a"_s), nullptr);
}

} // namespace DictionaryModelTest
