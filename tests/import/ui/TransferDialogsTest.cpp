// The two small dialogs of the object transfer: the data-type comparison before measurements are
// copied and the check box with a link that offers a download, driven offscreen by their buttons.
#include "ModalDialogAnswers.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "import/ui/TDlgCbxLink.h"
#include "import/ui/TDlg_ShowDataTypeDiffs.h"
#include "measurements/model/TW_MeasurementDataTypeDiffs.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

#include <vector>

namespace TransferDialogsTest {

using namespace Qt::StringLiterals;

// Answers the message dialogs in turn and keeps their texts.
class TMessageAnswers
{
public:
    // The answers are given out from the front, one per message dialog, so their order in the list
    // is the order in which the dialogs are expected. The hook is active as soon as the object
    // exists, which means it has to be created before the code that may ask.
    explicit TMessageAnswers(std::vector<int> answers) : FAnswers(std::move(answers))
    {
        // SetMessageDialogHook hands back the hook that was set before, and the destructor needs
        // it. The lambda holds a pointer to this object, so the object must stay where it is until
        // the destructor has taken the hook out again.
        FReplaced = SetMessageDialogHook([this](const TMessageDialogRequest& request) {
            Texts.append(request.Text);
            // The text is recorded before this check, so a dialog beyond the planned answers gets
            // 0 but still shows up as an extra entry in Texts.
            if (FAnswers.empty())
                return 0;
            const int answer = FAnswers.front();
            FAnswers.erase(FAnswers.begin());
            return answer;
        });
    }
    // Putting the former hook back keeps the answers of one test from reaching the next one and
    // lets such objects be nested.
    ~TMessageAnswers() { SetMessageDialogHook(FReplaced); }
    QStringList Texts;

private:
    std::vector<int> FAnswers;
    TMessageDialogHook FReplaced;
};

// Makes one difference per kind, in the given order, with numbered names so that each row can be
// told apart: the first is PH1 with "difference 1", the second PH2 with "difference 2". The data
// type is the same for all of them. The caller owns the result.
std::unique_ptr<TWClass_MeasurementDataTypeDiffs>
Diffs(const std::vector<TMeasurementDataTypeDiffType>& kinds)
{
    auto diffs = TW_Borlex::CreateRoot<TWClass_MeasurementDataTypeDiffs>();
    int n = 0;
    for (TMeasurementDataTypeDiffType kind : kinds) {
        ++n;
        diffs->AddDiff(kind, u"Water analysis [WAN]"_s, u"PH"_s + QString::number(n),
                       u"difference "_s + QString::number(n));
    }
    return diffs;
}

// Each case opens the dialog without running it modally and compares the state it sets up by
// itself from the differences and the options.
TEST(TransferDialogs, TheDataTypeDialogCountsEachKindAndAUnitDifferenceLeavesOnlyCancel)
{
    struct TCase
    {
        std::vector<TMeasurementDataTypeDiffType> Kinds;
        bool ProceedEnabled;
        bool AddDataTypes;
        bool AddParameters;
        QString UnitLegend;
    };
    // The second case has one missing data type and two missing parameters: three rows, both boxes
    // ticked, OK enabled and a unit count of 0. The third shows that a differing long name alone
    // neither blocks OK nor ticks a box.
    const TCase cases[] = {
        {{measdtdt_ParameterUnitDiff}, false, false, false, u" (1)"_s},
        {{measdtdt_DataTypeMissing, measdtdt_ParameterMissing, measdtdt_ParameterMissing},
         true,
         true,
         true,
         u" (0)"_s},
        {{measdtdt_ParameterLongNameDiff}, true, false, false, u" (0)"_s},
    };
    for (const TCase& c : cases) {
        // The differences are declared before the dialog that receives them by reference, so they
        // are destroyed after it.
        auto diffs = Diffs(c.Kinds);
        TDlg_ShowDataTypeDiffs dialog(*diffs, u"Target"_s, CopyMeasurementOptions);
        EXPECT_EQ(dialog.LV()->topLevelItemCount(), static_cast<int>(c.Kinds.size()));
        EXPECT_EQ(dialog.LV()->headerItem()->text(1), LocalizedString(6420));
        EXPECT_EQ(dialog.ButtonOK()->isEnabled(), c.ProceedEnabled);
        EXPECT_EQ(dialog.CBAddDataTypes()->isChecked(), c.AddDataTypes);
        // Checked and enabled share one expected value: without a missing data type the box is not
        // only empty but also locked, although the same options are passed in every case.
        EXPECT_EQ(dialog.CBAddDataTypes()->isEnabled(), c.AddDataTypes);
        EXPECT_EQ(dialog.CBAddParameters()->isChecked(), c.AddParameters);
        EXPECT_EQ(dialog.LL(2)->text(), LocalizedString(4685) + c.UnitLegend);
        // The legend entry is greyed out when its count is 0, so only the unit difference case
        // leaves it enabled.
        EXPECT_EQ(dialog.LL(2)->isEnabled(), c.UnitLegend == u" (1)"_s);
        EXPECT_EQ(dialog.LBHelp()->text(),
                  LocalizedString(4682) + u" - "_s + LocalizedStringColon(2361) + u" Target"_s);
    }
}

TEST(TransferDialogs, GivingUpMissingDataTypesAsksAndNoKeepsTheDialogWithItsChoices)
{
    // No unit difference is included, because that would disable OK and the question could not be
    // reached.
    auto diffs = Diffs({measdtdt_DataTypeMissing, measdtdt_ParameterMissing});
    TMessageAnswers answers({mrNo, mrYes});
    // The extra bit lets the end of the test check that an option passed in by the caller comes
    // back untouched.
    TCopyObjectOptions options = CopyMeasurementOptions | CopyOptionBit(cpop_SkipEmptyDataTypes);
    bool seen = false;
    bool stillOpen = false;
    // The handler has to be set before ExecuteDataTypeDiffsDialog, which returns only once the
    // dialog is closed. The dialog's state is therefore checked or kept in variables inside the
    // handler, and seen proves that it ran at all.
    OnModal<TDlg_ShowDataTypeDiffs>(
        [&](TDlg_ShowDataTypeDiffs& dialog) {
            dialog.CBAddDataTypes()->setFocus();
            // The space key toggles the check box that has the focus; it starts ticked because a
            // data type is missing.
            QTest::keyClick(dialog.CBAddDataTypes(), Qt::Key_Space);
            EXPECT_FALSE(dialog.CBAddDataTypes()->isChecked());
            // This click uses up the first answer, mrNo. The second click further down gets mrYes
            // and closes the dialog.
            QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
            // No: the dialog stays as it was.
            stillOpen = dialog.isVisible() && !dialog.CBAddDataTypes()->isChecked() &&
                        dialog.CBAddParameters()->isChecked();
            QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
        },
        &seen);
    EXPECT_TRUE(ExecuteDataTypeDiffsDialog(*diffs, u"Target"_s, options));
    EXPECT_TRUE(seen);
    EXPECT_TRUE(stillOpen);
    // An ASSERT, because the next check reads the first text. Two texts mean that the question
    // came again at the second click.
    ASSERT_EQ(answers.Texts.size(), 2);
    // simplified() turns runs of white space, line breaks included, into single blanks on both
    // sides, so the comparison does not depend on how the two sentences are separated.
    EXPECT_EQ(answers.Texts[0].simplified(),
              QString(LocalizedString(5169) + u" "_s + LocalizedString(5172)).simplified());
    EXPECT_EQ(options & CopyOptionBit(cpop_AddMissingDataTypes), 0);
    EXPECT_NE(options & CopyOptionBit(cpop_AddMissingMesParameters), 0);
    // The caller's choice to skip empty data types stays although the box was left unchecked.
    EXPECT_NE(options & CopyOptionBit(cpop_SkipEmptyDataTypes), 0);
}

TEST(TransferDialogs, CancelLeavesTheOptionsAndSaveWritesOneLinePerDifference)
{
    auto diffs = Diffs({measdtdt_ParameterUnitDiff, measdtdt_ParameterMissing});
    {
        TDlg_ShowDataTypeDiffs dialog(*diffs, u"Target"_s, 0);
        // The separator is taken from the output instead of being fixed here: "difference 1" has
        // 12 characters, so index 12 is the first one after it.
        const QChar separator = dialog.SaveLines().first().at(12);
        // The columns run from difference to parameter to data type, the reverse of the order in
        // which AddDiff takes them.
        EXPECT_EQ(
            dialog.SaveLines(),
            (QStringList{u"difference 1"_s + separator + u"PH1"_s + separator + u"Water analysis [WAN]"_s,
                         u"difference 2"_s + separator + u"PH2"_s + separator + u"Water analysis [WAN]"_s}));
    }
    TCopyObjectOptions options = CopyMeasurementOptions;
    bool seen = false;
    OnModal<TDlg_ShowDataTypeDiffs>(
        [](TDlg_ShowDataTypeDiffs& dialog) { QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton); },
        &seen);
    // With a unit difference in the list Cancel is the button left to press. The result is false
    // and options must equal its starting value in full, not just in single bits.
    EXPECT_FALSE(ExecuteDataTypeDiffsDialog(*diffs, u"Target"_s, options));
    EXPECT_TRUE(seen);
    EXPECT_EQ(options, CopyMeasurementOptions);
}

TEST(TransferDialogs, TheLinkDialogTakesTheBoxOnlyWithOK)
{
    struct TCase
    {
        bool Initial;
        bool ClickBox;
        bool WithOK;
        bool Result;
    };
    // The third row starts ticked and is unticked before OK, so a confirmed dialog still gives
    // false: the result is the state of the box, not the fact that OK was pressed. The last row
    // leaves the box alone and gets the initial true back.
    const TCase cases[] = {
        {false, true, false, false}, // ticked, then the window's close button
        {false, true, true, true},
        {true, true, true, false},
        {true, false, false, true},
    };
    for (const TCase& c : cases) {
        bool seen = false;
        QString text;
        OnModal<TDlgCbxLink>(
            [&](TDlgCbxLink& dialog) {
                // The three texts are read while the dialog exists and joined in a fixed order, so
                // mixed-up arguments of ExecuteCbxLinkDialog would show in a single comparison.
                text = dialog.Lbl()->text() + u'|' + dialog.LblLink()->text() + u'|' + dialog.windowTitle();
                if (c.ClickBox) {
                    dialog.Cbx()->setFocus();
                    QTest::keyClick(dialog.Cbx(), Qt::Key_Space);
                }
                if (c.WithOK)
                    QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
                else
                    dialog.close();
            },
            &seen);
        EXPECT_EQ(ExecuteCbxLinkDialog(u"Caption"_s, u"Download"_s, u"File x not found."_s, c.Initial,
                                       u"https://example.org/help"_s, u"Manual installation"_s),
                  c.Result);
        EXPECT_TRUE(seen);
        EXPECT_EQ(text, u"File x not found.|Manual installation|Caption"_s);
    }
}

} // namespace TransferDialogsTest
