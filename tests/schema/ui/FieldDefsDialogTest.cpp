/*
 * Checks what TDlgFieldDefs shows and asks when parameters are added or removed. Both tests build
 * text fields with preset value counts, then call FormShow and ButtonOKClick directly, so no modal
 * loop runs, and read the outcome from the dialog's result. A TMessageDialogRecorder, created
 * before the dialog, supplies the answer to a question and keeps each request for comparison.
 */
#include "BorlexTestSupport.h"
#include "MessageDialogRecorder.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListViewItem.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/ui/TDlgFieldDefs.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace FieldDefsDialogTestDetail {

// Numbers the fields from 1 in the order of the counts: {-1, 3} gives P1 with the count -1 and P2
// with 3. The caller owns the result and has to keep it while the dialog uses the bare pointer.
std::unique_ptr<TWClass_FieldDefs> Parameters(const std::vector<int32_t>& valueCounts)
{
    auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    int n = 0;
    for (int32_t count : valueCounts) {
        ++n;
        TWClass_FieldDef* field = fields->AddTextFieldDef(u"P%1"_s.arg(n), 10, u"Parameter %1"_s.arg(n));
        field->ValueCount = count;
    }
    return fields;
}

// The pair "\r\n" has to be replaced before the single '\n'; the other way round a '\r' would stay
// behind in the text.
QString OneLine(QString text)
{
    return text.replace(u"\r\n"_s, u" "_s).replace(u'\n', u' ');
}

} // namespace FieldDefsDialogTestDetail

using namespace FieldDefsDialogTestDetail;

// Added parameters go on without a question; the value counts and the legend are not shown.
TEST(FieldDefsDialog, AddedParametersNeedNoQuestion)
{
    auto dataType = TW_Borlex::CreateRoot<TWClass_MeasurementDataType>();
    dataType->SetPVString(TWClass_MeasurementDataType::PropDisplayNameCLDefault, u"Water levels"_s);
    auto fields = Parameters({-1, 3});
    TMessageDialogRecorder answers(mrNo);
    TDlgFieldDefs dialog(dataType.get(), fields.get(), TDlgFieldDefs::fdm_Added);
    dialog.FormShow();
    EXPECT_EQ(dialog.windowTitle(), LocalizedStringColon(6420) + u" Water levels"_s);
    EXPECT_EQ(dialog.LBAction()->text(), LocalizedStringColon(5179));
    EXPECT_TRUE(dialog.Parameters()->isColumnHidden(1));
    EXPECT_FALSE(dialog.PNLegend()->isVisibleTo(&dialog));
    ASSERT_EQ(dialog.Parameters()->topLevelItemCount(), 2);
    // P2 has a count of 3, yet the result is 0: the counts play no part when parameters are added.
    EXPECT_EQ(dialog.FieldsWithValues(), 0);
    dialog.ButtonOKClick();
    EXPECT_TRUE(answers.Requests.empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Removing asks first; parameters with measurements (or an unknown count, -2) turn the question
// into the warning that data will be lost.
TEST(FieldDefsDialog, RemovingAsksAccordingToTheMeasurements)
{
    struct TCase
    {
        std::vector<int32_t> Counts;
        int WithValues;
        uint16_t FirstText;
        TMsgDlgType Type;
        int Answer;
    };
    // A count of -1 is treated like 0, while -2 and positive counts make a parameter one with
    // values. So {0, -2} gives 1 and {4, 0, 7} gives 2, and both lead to the warning.
    const std::vector<TCase> cases{
        {{0, -1}, 0, 5205, mtConfirmation, mrYes},
        {{0, -2}, 1, 5203, mtWarning, mrYes},
        {{4, 0, 7}, 2, 5203, mtWarning, mrNo},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.WithValues);
        auto dataType = TW_Borlex::CreateRoot<TWClass_MeasurementDataType>();
        auto fields = Parameters(c.Counts);
        TMessageDialogRecorder answers(c.Answer);
        TDlgFieldDefs dialog(dataType.get(), fields.get(), TDlgFieldDefs::fdm_Removed);
        dialog.FormShow();
        EXPECT_EQ(dialog.LBAction()->text(), LocalizedStringColon(5180));
        EXPECT_FALSE(dialog.Parameters()->isColumnHidden(1));
        EXPECT_EQ(dialog.FieldsWithValues(), c.WithValues);
        int marked = 0;
        // Image 420 marks a parameter with values, so the marked rows have to add up to
        // FieldsWithValues.
        for (int i = 0; i < dialog.Parameters()->topLevelItemCount(); ++i)
            marked += dialog.Parameters()->Item(i)->ImageIndex() == 420 ? 1 : 0;
        EXPECT_EQ(marked, c.WithValues);
        dialog.ButtonOKClick();
        ASSERT_EQ(answers.Requests.size(), 1u);
        // Compares the first 20 characters only. The localized text is not passed through OneLine
        // here, so a line break within those characters would make the comparison fail.
        EXPECT_TRUE(OneLine(answers.Requests[0].Text).startsWith(LocalizedString(c.FirstText).left(20)));
        EXPECT_EQ(answers.Requests[0].Caption, LocalizedString(6942));
        EXPECT_EQ(answers.Requests[0].DialogType, c.Type);
        EXPECT_EQ(OneLine(answers.Requests[0].Text).contains(OneLine(LocalizedString(2102))),
                  c.WithValues > 0);
        // With any answer but mrYes the dialog must not be accepted.
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.Answer == mrYes);
    }
}
