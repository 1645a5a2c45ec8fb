/*
 * Checks how ExecuteDictionaryQuery puts the answer of a search dialog back into an input field.
 * The fixture fills a TDictionaryQueryHelper with the state of the field, installs a fake dialog
 * with a prepared answer and runs the query. The tests then read the edit text, caret, stored
 * field data and flags from the helper, and from the fake what the dialog was given.
 */
#include "CodeListTestSupport.h"
#include "TW_FakeDictionaryInputUI.h"
#include "TextTestPrinters.h"

#include "dictionaries/TW_DictionaryQuery.h"
#include "dictionaries/model/TDictionaryQueryHelper.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace CodeListTestSupport;

namespace DictionaryQueryTest {

class DictionaryQuery : public DefaultCodeLists
{
protected:
    // Runs the query of a field of the type with the text and selection, the dialog answering
    // with the code (its code text unless result is given).
    bool Run(const QString& dictionary, TVAL_InpFldType type, const QString& text, int32_t selStart,
             int32_t selLength, const QString& chosen, const QString& result = QString())
    {
        // A new helper for each run keeps results and flags of an earlier run out of the checks.
        Helper = std::make_unique<TDictionaryQueryHelper>();
        Helper->InpFldType = type;
        Helper->EditText = text;
        Helper->FieldData = text;
        Helper->EditSelStart = selStart;
        Helper->EditSelLength = selLength;
        // An empty code makes the dialog answer without a code object, so the query has only
        // ResultString to work with.
        UI.ResultCode =
            chosen.isEmpty() ? nullptr : Dic(dictionary)->Codes()->SEARCH_SearchCode(chosen, false);
        UI.ResultString = result.isEmpty() ? chosen : result;
        // The fake is installed only while this scope lives, so after Run returns no dialog is
        // available.
        TW_FakeDictionaryInputUI::TScope scope(UI);
        return ExecuteDictionaryQuery(Dic(dictionary), *Helper);
    }
    QString TextAndCaret() const { return Helper->EditText + u'|' + QString::number(Helper->EditSelStart); }

    TW_FakeDictionaryInputUI UI;
    std::unique_ptr<TDictionaryQueryHelper> Helper;
};

TEST_F(DictionaryQuery, ACodeGoesIntoTheCodeStringAtTheCaret)
{
    struct Case
    {
        const char16_t* Text;
        int32_t SelStart;
        int32_t SelLength;
        const char16_t* Expected; // text | caret
    };
    // With the caret at 2, before the comma, a delimiter goes in front of T and the existing comma
    // follows it, leaving the caret at 4. At 3 the comma already stands in front, so none is
    // added. A selection is replaced: taking "s," out of "Ms,fS" gives "M,Ts,fS". A caret of 99
    // counts as the end of the text.
    for (const Case& c : {
             Case{u"Ms,fS", 2, 0, u"Ms,T,fS|4"},
             Case{u"Ms,fS", 3, 0, u"Ms,TfS|4"},
             Case{u"Ms,fS", 5, 0, u"Ms,fS,T|7"},
             Case{u"Ms,fS", 0, 0, u"T,Ms,fS|2"},
             Case{u"Ms,fS", 1, 2, u"M,Ts,fS|3"},
             Case{u"Ms,fS", 0, 5, u"T|1"},
             Case{u"", 0, 0, u"T|1"},
             Case{u"Ms,fS", 99, 0, u"Ms,fS,T|7"},
         }) {
        const QString text = QString::fromUtf16(c.Text);
        SCOPED_TRACE(text.toStdString() + " at " + std::to_string(c.SelStart));
        ASSERT_TRUE(Run(u"DINBODEN"_s, TVQC_Multi, text, c.SelStart, c.SelLength, u"T"_s));
        EXPECT_EQ(TextAndCaret(), QString::fromUtf16(c.Expected));
        EXPECT_EQ(Helper->EditSelLength, 0);
        EXPECT_EQ(Helper->FieldData, Helper->EditText);
        EXPECT_FALSE(Helper->QK_MultiChanged);
    }
    // The dialog saw the codes and their translation.
    Run(u"DINBODEN"_s, TVQC_Multi, u"Ms,fS  "_s, 0, 0, u"T"_s);
    // The eight cases above and this run make one search call each. The blanks behind "fS" do not
    // reach the dialog.
    ASSERT_EQ(UI.SearchCalls.size(), 9u);
    EXPECT_EQ(UI.SearchCalls.back().Codes, u"Ms,fS"_s);
    EXPECT_EQ(UI.SearchCalls.back().Translation, u"Ms, Feinsand"_s);
    EXPECT_EQ(UI.SearchCalls.back().Dictionary, Dic(u"DINBODEN"_s));
}

TEST_F(DictionaryQuery, LayerTextsTakeTheCodeWithoutADelimiter)
{
    // No code object comes back here, so the result text itself is inserted: caret 1 plus three
    // characters gives 4.
    ASSERT_TRUE(Run(u"S3PETRO"_s, TVQC_Multi, u"G"_s, 1, 0, u""_s, u"(u)"_s));
    EXPECT_EQ(TextAndCaret(), u"G(u)|4"_s);
}

TEST_F(DictionaryQuery, SingleCodeFieldsTakeTheCodeOrItsLongText)
{
    // The whole content is replaced, although the caret stands behind "G" and nothing is selected.
    ASSERT_TRUE(Run(u"DINBODEN"_s, TVQC_Single, u"G"_s, 1, 0, u"fS"_s));
    EXPECT_EQ(TextAndCaret(), u"fS|2"_s);
    EXPECT_EQ(Helper->FieldData, u"fS"_s);

    // A long-text field shows the long text and keeps the code.
    ASSERT_TRUE(Run(u"DINBODEN"_s, TVQK_Single, u"Kies"_s, 0, 0, u"fS"_s, u"Feinsand"_s));
    EXPECT_EQ(TextAndCaret(), u"Feinsand|8"_s);
    EXPECT_EQ(Helper->FieldData, u"fS"_s);
    EXPECT_EQ(Helper->SingleResult, u"Feinsand"_s);
    EXPECT_TRUE(Helper->SIDOptions.testFlag(TSIDOption::sido_GetLong));
    EXPECT_FALSE(Helper->SIDOptions.testFlag(TSIDOption::sido_EditMultiLong));
    // A long text that names no code leaves the field without code.
    ASSERT_TRUE(Run(u"DINBODEN"_s, TVQK_Single, u"Kies"_s, 0, 0, u""_s, u"Irgendwas"_s));
    EXPECT_EQ(Helper->FieldData, QString());

    // A norm-text field names its code to the dialog by the norm text it stores.
    Helper = std::make_unique<TDictionaryQueryHelper>();
    ASSERT_TRUE(Run(u"DINBODEN"_s, TVQK_SingleNorm, u"F"_s, 0, 0, u"G"_s, u"Kies"_s));
    EXPECT_EQ(UI.SearchCalls.back().Codes, u"F"_s);
    // "F" is looked up as a norm text and translates to "Mudde". The answer then stores code "G"
    // and shows its long text.
    EXPECT_EQ(UI.SearchCalls.back().Translation, u"Mudde"_s);
    EXPECT_EQ(Helper->FieldData, u"G"_s);
    EXPECT_EQ(Helper->EditText, u"Kies"_s);
}

TEST_F(DictionaryQuery, SeveralLongTextsComeBackAsCodes)
{
    // The dialog's text is stored as the code list, while the edit text is rebuilt from the long
    // texts of gS and fS.
    ASSERT_TRUE(Run(u"DINBODEN"_s, TVQK_Multi, u"Kies"_s, 0, 0, u""_s, u"gS,fS"_s));
    EXPECT_TRUE(Helper->SIDOptions.testFlag(TSIDOption::sido_EditMultiLong));
    EXPECT_EQ(Helper->FieldData, u"gS,fS"_s);
    EXPECT_TRUE(Helper->QK_MultiChanged);
    EXPECT_EQ(Helper->EditText, u"Grobsand, Feinsand"_s);
}

TEST_F(DictionaryQuery, ACancelledSearchChangesNothing)
{
    UI.Confirm = false;
    // The helper keeps the text, caret and field data it had before the call.
    EXPECT_FALSE(Run(u"DINBODEN"_s, TVQC_Multi, u"Ms,fS"_s, 2, 0, u"T"_s));
    EXPECT_EQ(TextAndCaret(), u"Ms,fS|2"_s);
    EXPECT_EQ(Helper->FieldData, u"Ms,fS"_s);
    // Without an installed dialog nothing is confirmed.
    Helper = std::make_unique<TDictionaryQueryHelper>();
    Helper->EditText = u"G"_s;
    EXPECT_FALSE(ExecuteDictionaryQuery(Dic(u"DINBODEN"_s), *Helper));
    EXPECT_EQ(Helper->EditText, u"G"_s);
}

} // namespace DictionaryQueryTest
