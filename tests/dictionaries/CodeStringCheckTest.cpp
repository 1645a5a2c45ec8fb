/*
 * Checks how coded field content is validated: which contents pass, and which error number, start
 * and length a faulty one receives. CodeStringCheck builds small dictionaries with chosen
 * delimiters and options and calls the registration or a dictionary directly. CodedFieldServices
 * uses the default library and goes through a table and the spelling service instead. A
 * TTW_ValidInfo carries the field settings in and the finding out, so several tests start again
 * with a fresh one before the next check.
 */
#include "CodeListTestSupport.h"
#include "TW_FakeDictionaryInputUI.h"
#include "TextTestPrinters.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/model/TBorlexEditSpellChecker.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "schema/fields/TVAL_Types.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableValidationHooks.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace CodeListTestSupport;

namespace CodeStringCheckTest {

struct TCheckCase
{
    const char* Name;
    const char16_t* Dictionary;
    const char16_t* Content;
    int32_t ErrorNumber; // 0: valid
    // Counted from 0 in Content: in "A,Q" the unknown Q is at 2.
    int32_t ErrorStart;
    // Stays 0 where the finding marks a place, such as a bracket or delimiter. "X:abc" marks the
    // three characters after the colon, while "X,2" has no colon and marks X itself.
    int32_t ErrorLength;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside TCheckCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const TCheckCase& c, std::ostream* out)
{
    *out << c.Name;
}

// "PLAIN" has the delimiters , ; ( ) and no main delimiter; "MAIN" the main delimiter ";"; in
// "COLON" the code X demands a number after a colon, in "DEPTH" a depth in brackets; "UNIQUE"
// takes every code once; "JOINED" joins its codes fs and ms; "NOBRACKETS" has "," only.
const TCheckCase CheckCases[] = {
    {"TwoCodes", u"PLAIN", u"A,B", 0, 0, 0},
    {"LeadingDelimiter", u"PLAIN", u",A", 1853, 0, 0},
    {"TrailingDelimiter", u"PLAIN", u"A,", 1853, 1, 0},
    {"Brackets", u"PLAIN", u"(A)", 0, 0, 0},
    {"ClosingBracketAlone", u"PLAIN", u"A)", 1850, 0, 0},
    {"OpenBracketLeft", u"PLAIN", u"(A,B", 1851, 0, 0},
    {"UnknownCode", u"PLAIN", u"A,Q", 1857, 2, 1},
    {"NumberInsteadOfCode", u"PLAIN", u"A,2.5", 0, 0, 0},
    {"PlainText", u"PLAIN", u"'te,xt',A", 0, 0, 0},
    {"OpenApostrophe", u"PLAIN", u"A,'text", 1847, 2, 0},
    {"SecondMainDelimiter", u"MAIN", u"A;B;A", 1855, 3, 0},
    {"OneMainDelimiter", u"MAIN", u"A;B,A", 0, 0, 0},
    {"ColonNumber", u"COLON", u"X:2.5", 0, 0, 0},
    {"ColonNoNumber", u"COLON", u"X:abc", 1849, 2, 3},
    {"ColonMissing", u"COLON", u"X,2", 1849, 0, 1},
    {"Depth", u"DEPTH", u"X(1.5)", 0, 0, 0},
    {"DepthRange", u"DEPTH", u"X(1.5-2.0),A", 0, 0, 0},
    {"DepthNoNumber", u"DEPTH", u"X(abc)", 1856, 0, 1},
    {"DepthNotClosed", u"DEPTH", u"X(1.5", 1851, 1, 0},
    {"DepthMissing", u"DEPTH", u"X,A", 1856, 0, 1},
    {"UniqueTwice", u"UNIQUE", u"A,B,A", 3492, 4, 1},
    {"UniqueOnce", u"UNIQUE", u"A,B", 0, 0, 0},
    {"JoinedCodes", u"JOINED", u"fsms", 0, 0, 0},
    {"JoinedUnknown", u"JOINED", u"fsxx", 1857, 0, 4},
    {"BracketOfACode", u"NOBRACKETS", u"A)", 1857, 0, 2},
};

// The TEST_F tests below use the same fixture for its dictionaries. They have no parameter, so
// they must not call GetParam.
class CodeStringCheck : public ::testing::TestWithParam<TCheckCase>
{
protected:
    void SetUp() override
    {
        // Adds the codes in the order A, B, X. The calls of CodeAt(2) below rely on X being the
        // third.
        const auto abc = [](TWClass_Dictionary& d) {
            for (const QString& code : {u"A"_s, u"B"_s, u"X"_s})
                TTestDictionaries::AddCode(d, code, code + u" long"_s);
        };
        Dictionaries.Add(u"PLAIN"_s, 0, u",;()"_s, abc);
        // The dicopt_ constants are bit numbers, so they are shifted to form the option mask. The
        // ";" stands first here, unlike in PLAIN, and is the delimiter the cases allow only once.
        Dictionaries.Add(u"MAIN"_s, 1u << dicopt_MainDelimiter, u";,()"_s, abc);
        Dictionaries.Add(u"NOBRACKETS"_s, 0, u","_s, abc);
        Dictionaries.Add(u"UNIQUE"_s, 1u << dicopt_UniqueCodeInput, u","_s, abc);
        // The callback holds abc by reference, and abc is a local of SetUp, so it must not be
        // called after SetUp has returned. The codes are added first because the option is set on
        // one of them.
        Dictionaries.Add(u"COLON"_s, 0, u",()"_s, [&abc](TWClass_Dictionary& d) {
            abc(d);
            d.Codes()->CodeAt(2)->SetCodeBaseOption(dcbo_SyntaxOptionColon, true);
        });
        Dictionaries.Add(u"DEPTH"_s, 0, u",()"_s, [&abc](TWClass_Dictionary& d) {
            abc(d);
            d.Codes()->CodeAt(2)->SetCodeBaseOption(dcbo_SyntaxOptionParenthesis, true);
        });
        // With joined codes "fsms" is read as fs and ms. In "fsxx" the rest matches nothing, and
        // the finding covers all four characters, not only "xx".
        Dictionaries.Add(u"JOINED"_s, 1u << dicopt_AllowConcatCode, u","_s, [](TWClass_Dictionary& d) {
            TTestDictionaries::AddCode(d, u"fs"_s, u"feinsandig"_s);
            TTestDictionaries::AddCode(d, u"ms"_s, u"mittelsandig"_s);
        });
    }

    // A new set for each test, so dictionaries added within one test do not reach the next.
    TTestDictionaries Dictionaries;
};

TEST_P(CodeStringCheck, FindsTheFaultyPart)
{
    const TCheckCase& c = GetParam();
    TTW_ValidInfo info;
    info.InFieldDictionary = QString::fromUtf16(c.Dictionary);
    // Longer than every content in the table, so the length check cannot hide the expected
    // finding.
    info.InFieldMaxLen = 80;
    const QString content = QString::fromUtf16(c.Content);
    const bool valid = Dictionaries.Registration().ValidateDictionary(TVQC_Multi, content, info);
    EXPECT_EQ(valid, c.ErrorNumber == 0);
    // The return value and the flag in info must agree, since callers may look at either.
    EXPECT_EQ(info.IsValid, valid);
    if (c.ErrorNumber != 0) {
        EXPECT_EQ(info.ErrorNumber, c.ErrorNumber);
        EXPECT_FALSE(info.ErrorMessage.isEmpty());
    }
    // Compared for valid contents too: there both numbers must be 0, so no place is left marked.
    EXPECT_EQ(info.ErrorStart, c.ErrorStart);
    EXPECT_EQ(info.ErrorLength, c.ErrorLength);
}

INSTANTIATE_TEST_SUITE_P(Cases, CodeStringCheck, ::testing::ValuesIn(CheckCases),
                         [](const ::testing::TestParamInfo<TCheckCase>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // consist of letters and digits.
                             return std::string(info.param.Name);
                         });

TEST_F(CodeStringCheck, MessagesOfTheFindings)
{
    TTW_ValidInfo info;
    info.InFieldDictionary = u"UNIQUE"_s;
    info.InFieldMaxLen = 80;
    EXPECT_FALSE(Dictionaries.Registration().ValidateDictionary(TVQC_Multi, u"A,B,A"_s, info));
    EXPECT_EQ(info.ErrorMessage, LocalizedStringFmt(3492, {u"A"_s}));

    // A fresh object drops the finding and the settings together, so dictionary and length have to
    // be set again.
    info = TTW_ValidInfo();
    info.InFieldDictionary = u"MAIN"_s;
    info.InFieldMaxLen = 80;
    EXPECT_FALSE(Dictionaries.Registration().ValidateDictionary(TVQC_Multi, u"A;B;A"_s, info));
    EXPECT_EQ(info.ErrorChar, u';');
    EXPECT_EQ(info.ErrorMessage, LocalizedStringFmt(1855, {u";"_s}));

    // A class restriction that admits no code.
    info = TTW_ValidInfo();
    info.InFieldDictionary = u"PLAIN"_s;
    info.InFieldMaxLen = 80;
    // The code A is valid in PLAIN, but a union over an unknown class admits no code. The finding
    // therefore concerns the restriction, and its message names the dictionary, not the code.
    info.InFieldDictionaryRestriction.ClassNodes = u"U\tNOSUCHCLASS"_s;
    EXPECT_FALSE(Dictionaries.Registration().ValidateDictionary(TVQC_Multi, u"A"_s, info));
    EXPECT_TRUE(info.InFieldDictionaryRestriction.EmptyClass);
    EXPECT_EQ(info.ErrorMessage, LocalizedStringFmt(2803, {u"PLAIN"_s}));

    QString message;
    // This call returns only a text, without number or position, so the message is compared
    // directly.
    EXPECT_FALSE(Dictionaries.Registration().ValidateMultiCode(u"A,Q"_s, u"PLAIN"_s, message));
    EXPECT_EQ(message, LocalizedString(1857));
}

TEST_F(CodeStringCheck, LengthsOverTheFieldOrTheInputLimit)
{
    TTW_ValidInfo info;
    info.InFieldDictionary = u"PLAIN"_s;
    // "A,B,A,B" has 7 characters, over the 5 allowed. The finding covers the whole content, and
    // the message names the limit.
    info.InFieldMaxLen = 5;
    EXPECT_FALSE(Dictionaries.Registration().ValidateDictionary(TVQC_Multi, u"A,B,A,B"_s, info));
    EXPECT_EQ(info.ErrorNumber, 8894);
    EXPECT_EQ(info.ErrorLength, 7);
    EXPECT_EQ(info.ErrorMessage, LocalizedStringFmt(8894, {5}));

    // A field without a length of its own still takes no more than a coded input may hold.
    QString longContent = u"A"_s;
    // Starts at 1 and grows by 2, so the loop ends at 5001 characters, above the limit of 4096.
    while (longContent.size() < 5000)
        longContent += u",A"_s;
    info = TTW_ValidInfo();
    info.InFieldDictionary = u"PLAIN"_s;
    EXPECT_FALSE(Dictionaries.Registration().ValidateDictionary(TVQC_Multi, longContent, info));
    EXPECT_EQ(info.ErrorNumber, 8894);
    EXPECT_EQ(info.ErrorMessage, LocalizedStringFmt(8894, {4096}));

    // Brackets without end: over the limit, or open ones within it.
    info = TTW_ValidInfo();
    info.InFieldDictionary = u"PLAIN"_s;
    // The 10000 characters exceed 4096, so the length is reported and not the open brackets.
    EXPECT_FALSE(Dictionaries.Registration().ValidateDictionary(TVQC_Multi, QString(10000, u'('), info));
    EXPECT_EQ(info.ErrorNumber, 8894);
    info = TTW_ValidInfo();
    info.InFieldDictionary = u"PLAIN"_s;
    EXPECT_FALSE(
        Dictionaries.Registration().ValidateDictionary(TVQC_Multi, QString(4000, u'(') + u'A', info));
    EXPECT_EQ(info.ErrorNumber, 1851);
    EXPECT_EQ(info.ErrorStart, 3999) << "at the last opening bracket";
}

TEST_F(CodeStringCheck, OtherInputTypes)
{
    TWClass_DictionaryRegistration& registration = Dictionaries.Registration();
    TTW_ValidInfo info;
    info.InFieldDictionary = u"PLAIN"_s;
    // The single type takes the content as one code, so "A,B" is not split and fails although both
    // parts are codes.
    EXPECT_TRUE(registration.ValidateDictionary(TVQC_Single, u"A"_s, info));
    EXPECT_FALSE(registration.ValidateDictionary(TVQC_Single, u"A,B"_s, info));
    EXPECT_EQ(info.ErrorMessage, LocalizedStringFmt(1641, {u"PLAIN"_s}));
    // TVQK_Single expects the long text: "A long" passes, and the code A itself is refused.
    EXPECT_TRUE(registration.ValidateDictionary(TVQK_Single, u"A long"_s, info));
    EXPECT_FALSE(registration.ValidateDictionary(TVQK_Single, u"A"_s, info));
    EXPECT_EQ(info.ErrorMessage, ListEntryNotAllowedMessage(true));
    // Not loaded: valid, except the long-text types.
    info.InFieldDictionary = u"NOTLOADED"_s;
    EXPECT_TRUE(registration.ValidateDictionary(TVQC_Multi, u"??"_s, info));
    EXPECT_FALSE(registration.ValidateDictionary(TVQK_SingleNorm, u"A long"_s, info));
    // Empty content passes even for a long-text type whose dictionary is not loaded.
    EXPECT_TRUE(registration.ValidateDictionary(TVQK_SingleNorm, QString(), info));

    // The long text the layer text editor enters.
    const TWClass_Dictionary* plain = registration.GetDictionaryByDescriptor(u"PLAIN"_s);
    info = TTW_ValidInfo();
    info.InFieldMaxLen = 80;
    EXPECT_TRUE(plain->SYNTAX_CheckLong(u"B long"_s, false, info));
    // With true as second argument a text outside the dictionary is accepted; with false the same
    // text gives 1866 over its 8 characters.
    EXPECT_TRUE(plain->SYNTAX_CheckLong(u"nonsense"_s, true, info));
    EXPECT_FALSE(plain->SYNTAX_CheckLong(u"nonsense"_s, false, info));
    EXPECT_EQ(info.ErrorNumber, 1866);
    EXPECT_EQ(info.ErrorLength, 8);
}

TEST_F(CodeStringCheck, SEPLayerFieldsCheckPrefixedCodesOnly)
{
    // G exists only in this dictionary and not in S3LAYER, so the valid "P:G" below shows that the
    // prefix selects S3PETRO.
    Dictionaries.Add(u"S3PETRO"_s, 0, u","_s,
                     [](TWClass_Dictionary& d) { TTestDictionaries::AddCode(d, u"G"_s, u"Kies"_s); });
    Dictionaries.Add(u"S3LAYER"_s, 0, u","_s,
                     [](TWClass_Dictionary& d) { TTestDictionaries::AddCode(d, u"q"_s, u"Quartär"_s); });
    const TWClass_Dictionary* layer = Dictionaries.Registration().GetDictionaryByDescriptor(u"S3LAYER"_s);
    TTW_ValidInfo info;
    info.InFieldLayerSEP1 = true;
    // With the selector 0 the unprefixed part is not checked, which is why "whatever" passes in
    // the next call.
    info.InFieldLayerSEP1Dict = 0;
    info.InFieldMaxLen = 80;
    EXPECT_TRUE(layer->SYNTAX_CheckField(u"whatever,P:G"_s, info));
    EXPECT_FALSE(layer->SYNTAX_CheckField(u"q,P:Q"_s, info));
    EXPECT_EQ(info.ErrorNumber, 1857);
    // In "q,P:Q" the marked part is "P:Q", from 2 with length 3, although only Q is unknown.
    EXPECT_EQ(info.ErrorStart, 2);
    EXPECT_EQ(info.ErrorLength, 3) << "the prefix counts";
    // With the selector 2 unprefixed codes go to S3PETRO as well.
    info.InFieldLayerSEP1Dict = 2;
    EXPECT_FALSE(layer->SYNTAX_CheckField(u"whatever"_s, info));
}

// The program's services: the table checks of the default library's layer table and the spelling
// marks of coded edits.
class CodedFieldServices : public DefaultCodeLists
{
};

// Here the field settings come from the library's table structure through PrepareValidationInfo
// and are not set by hand, so the test also covers the link between the SOIL field and its
// dictionary.
TEST_F(CodedFieldServices, TheLayerTableChecksItsSoilField)
{
    const TWClass_TableStructure* layers =
        SystemObjectTypeDefinitions()->TableStructureByDescriptor(u"BHLAYER"_s);
    ASSERT_NE(layers, nullptr);
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    table->TableStructure()->AssignClass(layers);
    table->TableStructure()->PrepareValidationOptions(tuc_original);
    const int32_t soil =
        static_cast<int32_t>(table->TableStructure()->FieldDefs()->FindFieldIndex(u"SOIL"_s));
    // A negative index means the field was not found; the calls below need a real one.
    ASSERT_GE(soil, 0);

    TTW_ValidInfo info;
    table->TableStructure()->PrepareValidationInfo(soil, info);
    QString content = u"fS,xx"_s;
    table->Edit_ValidateFieldContent(nullptr, info, content);
    EXPECT_FALSE(info.IsValid);
    EXPECT_EQ(info.ErrorNumber, 1857);
    // In "fS,xx" the first code is known, and the finding marks "xx" at 3 with length 2.
    EXPECT_EQ(info.ErrorStart, 3);
    EXPECT_EQ(info.ErrorLength, 2);
    // Only the end is compared, because the table may put text of its own before the finding.
    EXPECT_TRUE(info.ErrorMessage.endsWith(LocalizedString(1857))) << info.ErrorMessage.toStdString();

    info = TTW_ValidInfo();
    // The reset above also removed the field's settings, so they have to be prepared again before
    // the second check.
    table->TableStructure()->PrepareValidationInfo(soil, info);
    content = u"fS,u"_s;
    table->Edit_ValidateFieldContent(nullptr, info, content);
    EXPECT_TRUE(info.IsValid) << info.ErrorMessage.toStdString();
}

TEST_F(CodedFieldServices, SpellingMarksTheWrongCode)
{
    TTW_ValidInfo info;
    info.InFieldDictionary = u"DINBODEN"_s;
    const ITableEditSupportServices& services = ITableEditSupportServices::Current();
    // Turns each mark into "position:text:E" for an error or ":W" for a warning. It uses info by
    // reference, so the restriction set further down affects the later calls.
    const auto marks = [&](int32_t cursor) {
        TBorlexEditSpellChecker checker;
        checker.Content = u"fS,xx"_s;
        checker.CursorPos = cursor;
        services.SYNTAX_CodeSpell(u"DINBODEN"_s, checker, info);
        QStringList result;
        for (const TSpellElement& element : checker.SpellElements)
            result.append(QString::number(element.ErrorPosition) + u':' + element.ErrorString +
                          (element.ErrorType == TSpellErrorType::mispct_Error ? u":E"_s : u":W"_s));
        return result;
    };
    // Position 5 is the end of "xx" and 2 the end of "fS". With no word reported as being typed,
    // the cursor makes no difference.
    EXPECT_EQ(marks(5), QStringList{u"3:xx:E"_s});
    EXPECT_EQ(marks(2), QStringList{u"3:xx:E"_s});
    {
        TW_FakeDictionaryInputUI ui;
        ui.WordBeingTyped = true;
        // The fake input UI applies only inside this block. The wrong code at the cursor is then
        // left unmarked, but with the cursor at 2 "xx" is marked again.
        TW_FakeDictionaryInputUI::TScope scope(ui);
        EXPECT_EQ(marks(5), QStringList()) << "the word being typed";
        EXPECT_EQ(marks(2), QStringList{u"3:xx:E"_s});
    }
    EXPECT_TRUE(info.IsValid) << "marking changes no finding";

    // A code outside the field's input category is marked as a warning.
    info.InFieldDictionaryRestriction.InputCategory = u"NONE"_s;
    // Gives fS a category other than the field's, so a known code becomes a warning while the
    // unknown "xx" stays an error. The change is made in the loaded dictionary, which TearDown
    // frees.
    Dic(u"DINBODEN"_s)->Codes()->SEARCH_SearchCode(u"fS"_s, false)->SetCodeCategories(u"FIELD"_s);
    EXPECT_EQ(marks(0), (QStringList{u"0:fS:W"_s, u"3:xx:E"_s}));
    // Blanks around a code are dropped, the empty part between the two commas disappears, and the
    // unknown "xx" is kept as typed.
    EXPECT_EQ(services.TRANSLATE_MultiCodeInputContent(u"DINBODEN"_s, u"fS, u ,,xx"_s),
              u"fine sand, silty, xx"_s)
        << "in the data-input language of the test run";
}

} // namespace CodeStringCheckTest
