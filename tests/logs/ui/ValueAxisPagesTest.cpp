// The value-axis pages of a measured-curve column, hosted as the property panel shows them: which
// scale page an axis shows, the step refused beyond its bounds, the user range through its pop-up
// (logarithmic, cancelled, refused), the choice of one axis or one per series, the labels' number
// format and the extended range.
#include "DataSeqPagesTestSupport.h"
#include "MessageDialogRecorder.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_FormatSettings.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexRadioButton.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/params/TW_DepthAxis.h"
#include "logs/params/TW_DepthAxisParams.h"
#include "logs/params/TW_DepthAxisText.h"
#include "logs/params/TW_ExtValueAxisRange.h"
#include "logs/params/TW_ValueAxis.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "logs/params/TW_ValueAxisText.h"
#include "logs/ui/TWFRM_ValueAxisPages.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;
using namespace DataSeqPagesTestSupport;

namespace ValueAxisPagesTestDetail {

// The common axis of the column. It is reached through the column's own parameters, so the pointer
// must not outlive the column.
TWClass_ValueAxis* Axis(const TCurveColumn& curves)
{
    return curves.Column->SOParams()->ParameterAchse();
}

// Asks through the common base class of check boxes and radio buttons, so it serves both.
bool IsChecked(TLogTablePage* page, const char* name)
{
    return Named<QAbstractButton>(page, name)->isChecked();
}

// A German decimal comma for the length of a test.
struct TGermanNumbers
{
    TGermanNumbers()
    {
        Settings.DecimalSeparator = u',';
        Settings.ThousandSeparator = u'.';
    }
    TWFormatSettings Settings;
    TWFormatSettingsScope Scope{Settings};
};

} // namespace ValueAxisPagesTestDetail

using namespace ValueAxisPagesTestDetail;

TEST(ValueAxisPages, EveryAxisShowsThePageOfItsRole)
{
    // Page is a reference to the registered frame class itself, because the test compares
    // addresses. The rows show the rule: the common axis gets the full page in both arrangements;
    // a superimposed series gets only the range page, unless the series have axes of their own.
    // Then the first gets the full page and the second a shorter one, which side by side is the
    // full page again.
    struct Case
    {
        const char* Role;
        bool SideBySide;
        bool EachSerie;
        int Serie; // -1: the common axis
        const TW3PropertyFrameClass& Page;
    };
    const Case cases[] = {
        {"common axis", false, false, -1, FrameClassOf<TWFRM_ValueAxisParams>()},
        {"common axis side by side", true, false, -1, FrameClassOf<TWFRM_ValueAxisParams>()},
        {"superimposed series", false, false, 0, FrameClassOf<TWFRM_ValueAxisRange>()},
        {"superimposed second series", false, false, 1, FrameClassOf<TWFRM_ValueAxisRange>()},
        {"first series with own axes", false, true, 0, FrameClassOf<TWFRM_ValueAxisParams>()},
        {"second series with own axes", false, true, 1, FrameClassOf<TWFRM_DataSeqValueAxisEachSerie>()},
        {"second series side by side", true, true, 1, FrameClassOf<TWFRM_ValueAxisParams>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Role);
        TCurveColumn curves;
        // The rows with series 1 need a second series in the column.
        curves.Column->Series()->AddClassToCollection<TWClass_DataSeqSerie>();
        // The arrangement has to be set before the lookup, since the same kind of object leads to
        // different pages depending on it.
        curves.Options()->SetArangeHorizontal(c.SideBySide);
        curves.Options()->SetPVBoolean(TWClass_DataSeqSeriesOptions::PropParameterAxisEachSerie, c.EachSerie);
        // The cast gives both branches the common base type that the conditional operator needs.
        TW_Borlex* scale = c.Serie < 0 ? static_cast<TW_Borlex*>(Axis(curves)->Skala())
                                       : curves.Column->Series()->Serie(c.Serie)->ParamAxisSerie();
        EXPECT_EQ(FrameClassRegistry().FindClass(scale, nullptr), &c.Page);
    }
}

TEST(ValueAxisPages, TheStepIsRefusedBeyondItsBoundsAndTheBoundsFollowRangeAndLogarithm)
{
    TGermanNumbers german;
    TMessageDialogRecorder messages;
    TCurveColumn curves;
    TWClass_ValueAxisParams* scale = Axis(curves)->Skala();
    // A fixed range makes the least step known: 50 / 100 = 0.5. The step of 10 is the value that
    // the first refused input has to leave in place.
    scale->SetUserRange(true);
    scale->SetUserVon(0);
    scale->SetUserBis(50);
    scale->SetStep(10);
    auto* page = curves.Open<TWFRM_ValueAxisParams>(scale);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(Named<QWidget>(page, "PNKomma")->isVisibleTo(page))
        << "the common axis has no number format";
    QWidget* step = Named<QWidget>(page, "REEdit");
    ASSERT_TRUE(step->isEnabled());
    // Stored is the step expected after the input. A refused row therefore repeats the value of
    // the row before it, and the order of the rows matters.
    struct Typed
    {
        const char16_t* Text;
        double Stored;
        bool Refused;
    };
    // A hundredth of the range 0 to 50 is the least step.
    for (const Typed& t :
         {Typed{u"0,4", 10, true}, Typed{u"0,5", 0.5, false}, Typed{u"abc", 0.5, true},
          Typed{u"NaN", 0.5, true}, Typed{u"1000001", 0.5, true}, Typed{u"12,25", 12.25, false}}) {
        SCOPED_TRACE(QString::fromUtf16(t.Text).toStdString());
        // Emptied for each input so that the count below belongs to this input alone.
        messages.Requests.clear();
        TypeAndTab(step, QString::fromUtf16(t.Text));
        EXPECT_DOUBLE_EQ(scale->Step(), t.Stored);
        EXPECT_EQ(messages.Requests.size(), t.Refused ? 1u : 0u);
    }
    // Logarithmic: 1 to 100 whatever the range.
    ClickBox(Named<QWidget>(page, "CBLog"));
    // The bounds tested next hold only for a logarithmic axis, so nothing after this makes sense
    // if the click failed.
    ASSERT_TRUE(scale->LogScale());
    // Starts from the 12.25 of the first loop. 0,5 was accepted there and is refused now, since
    // the range no longer sets the bounds; 100 and 1 are the limits themselves and are taken.
    for (const Typed& t : {Typed{u"0,5", 12.25, true}, Typed{u"150", 12.25, true}, Typed{u"100", 100, false},
                           Typed{u"1", 1, false}}) {
        SCOPED_TRACE(QString::fromUtf16(t.Text).toStdString());
        messages.Requests.clear();
        TypeAndTab(step, QString::fromUtf16(t.Text));
        EXPECT_DOUBLE_EQ(scale->Step(), t.Stored);
        EXPECT_EQ(messages.Requests.size(), t.Refused ? 1u : 0u);
    }
    // The field itself carries the new bounds, so ticking the box has changed it as well as the
    // scale.
    EXPECT_EQ(Named<TBorlexSpinEdit>(page, "REEdit")->MinValue(), 1);
    EXPECT_EQ(Named<TBorlexSpinEdit>(page, "REEdit")->MaxValue(), 100);
    // The number of main divisions takes over the step's field.
    ClickBox(Named<QWidget>(page, "RBAnzahl"));
    // Choosing the number of divisions sets the flag on the scale and swaps which of the two
    // fields can be edited.
    EXPECT_TRUE(scale->UseAnzahlHaupt());
    EXPECT_FALSE(step->isEnabled());
    EXPECT_TRUE(Named<QWidget>(page, "EdAnzahlMain")->isEnabled());
}

TEST(ValueAxisPages, TheUserRangeIsTypedInThePopUpAndStoredPositiveOnALogarithmicAxis)
{
    TGermanNumbers german;
    TMessageDialogRecorder messages;
    TCurveColumn curves;
    TWClass_ValueAxisParams* scale = Axis(curves)->Skala();
    // Set before the page opens, so that the range typed below is treated as one of a logarithmic
    // axis.
    scale->SetLogScale(true);
    auto* page = curves.Open<TWFRM_ValueAxisParams>(scale);
    ASSERT_NE(page, nullptr);
    // The click below has to tick the box; with a user range already set it would untick it
    // instead.
    ASSERT_FALSE(scale->UserRange());

    // Ticking the box opens the pop-up on "from"; −5 to −1 on a logarithmic axis is 0 to 1.
    OnPopUp<TFRMDLG_SondUserRange>([](TFRMDLG_SondUserRange& popup) {
        EXPECT_TRUE(popup.EDFrom()->hasFocus());
        EXPECT_TRUE(popup.CBCheck()->isChecked());
        TypeKeysInto(popup.EDFrom(), u"-5"_s, false);
        TypeKeysInto(popup.EDTo(), u"-1"_s, false);
        QTest::keyClick(&popup, Qt::Key_Return);
    });
    ClickBox(Named<QWidget>(page, "CBUserRange"));
    EXPECT_TRUE(scale->UserRange());
    // The negative limits are corrected rather than refused: −5 becomes 0 and −1 becomes 1.
    EXPECT_EQ(scale->UserVon(), 0);
    EXPECT_EQ(scale->UserBis(), 1);
    EXPECT_EQ(Named<TBorlexSpinEdit>(page, "REUserXB")->Text(), u"1"_s);
    // One code for the whole pop-up, although the flag and both limits were stored.
    EXPECT_EQ(curves.Host.ChangeCodes(scale), (std::vector<uint16_t>{213}));

    // Cancelled from the "to" field: the range stays, 213 is still reported once.
    curves.Host.Notes.clear();
    // Written to the scale directly. 2 and 8 are the values the cancelled pop-up has to leave
    // alone.
    scale->SetLogScale(false);
    scale->SetUserVon(2);
    scale->SetUserBis(8);
    OnPopUp<TFRMDLG_SondUserRange>([](TFRMDLG_SondUserRange& popup) {
        // The pop-up opens on the limit whose field was clicked; ticking the box above opened it
        // on "from".
        EXPECT_TRUE(popup.EDTo()->hasFocus());
        TypeKeysInto(popup.EDTo(), u"99"_s, false);
        // Escape drops the typed 99.
        QTest::keyClick(&popup, Qt::Key_Escape);
    });
    ClickField(Named<QWidget>(page, "REUserXB"));
    EXPECT_EQ(scale->UserVon(), 2);
    EXPECT_EQ(scale->UserBis(), 8);
    EXPECT_EQ(curves.Host.ChangeCodes(scale), (std::vector<uint16_t>{213}));

    // 10 to 10 is refused while "User-defined" is ticked and accepted without it.
    curves.Host.Notes.clear();
    OnPopUp<TFRMDLG_SondUserRange>([&messages](TFRMDLG_SondUserRange& popup) {
        TypeKeysInto(popup.EDFrom(), u"10"_s, false);
        TypeKeysInto(popup.EDTo(), u"10"_s, false);
        // With the box ticked, equal limits keep the pop-up open, so the input can be corrected in
        // the same dialog.
        QTest::keyClick(&popup, Qt::Key_Return);
        EXPECT_TRUE(popup.isVisible());
        // The texts of the whole test are joined, so the comparison also shows that the two
        // pop-ups before this one gave no message. simplified() evens out line breaks and repeated
        // spaces.
        EXPECT_EQ(messages.Texts().join(u' ').simplified(), LocalizedString(1222).simplified());
        EXPECT_EQ(messages.Requests.front().Caption, LocalizedString(1635));
        // Unticked: the automatic range shows (no pictures: 0 and 0) and is taken.
        ClickBox(popup.CBCheck());
        EXPECT_EQ(popup.From(), 0);
        EXPECT_EQ(popup.To(), 0);
        TypeKeysInto(popup.EDFrom(), u"10"_s, false);
        EXPECT_TRUE(popup.CBCheck()->isChecked()) << "typing ticks the box again";
        // Unticking brings back the automatic 0 and 0 in place of the typed 10. Equal limits are
        // accepted now, because they no longer count as a user's range.
        ClickBox(popup.CBCheck());
        EXPECT_FALSE(popup.CBCheck()->isChecked());
        QTest::keyClick(&popup, Qt::Key_Return);
        EXPECT_FALSE(popup.isVisible());
    });
    ClickField(Named<QWidget>(page, "REUserXV"));
    EXPECT_FALSE(scale->UserRange());
    // Neither the typed 10 nor the earlier 2 and 8 remain: what Return took are the two zeros
    // shown after the box was unticked.
    EXPECT_EQ(scale->UserVon(), 0);
    EXPECT_EQ(scale->UserBis(), 0);
    EXPECT_EQ(curves.Host.ChangeCodes(scale), (std::vector<uint16_t>{213}));
}

TEST(ValueAxisPages, UntickingTheUserRangeTakesTheElementsRangeAndZeroWithoutOne)
{
    TCurveColumn curves;
    TWClass_ValueAxisParams* scale = Axis(curves)->Skala();
    // Starts with 5 to 25, so that the zeros expected below can only come from the unticking.
    scale->SetUserRange(true);
    scale->SetUserVon(5);
    scale->SetUserBis(25);
    auto* page = curves.Open<TWFRM_ValueAxisParams>(scale);
    ASSERT_NE(page, nullptr);
    // No pop-up handler is armed here: unticking acts at once on the page, whereas ticking asks
    // for the limits.
    ClickBox(Named<QWidget>(page, "CBUserRange"));
    EXPECT_FALSE(scale->UserRange());
    // The column has drawn nothing yet: its data range is 0 to 0.
    EXPECT_EQ(scale->UserVon(), 0);
    EXPECT_EQ(scale->UserBis(), 0);
    EXPECT_EQ(Named<TBorlexSpinEdit>(page, "REUserXV")->Text(), u"0"_s);
    EXPECT_EQ(curves.Host.ChangeCodes(scale), (std::vector<uint16_t>{213}));

    // An axis outside any column gets 0 and 0 as well.
    auto alone = TW_Borlex::CreateRoot<TWClass_ValueAxisParams>();
    alone->SetUserRange(true);
    alone->SetUserVon(3);
    alone->SetUserBis(4);
    // Without a column there is nothing to open the page through, so it is bound in a host of its
    // own.
    TPropertyFrameHost host;
    auto* own = host.Bind<TWFRM_ValueAxisParams>(alone.get());
    // There is no element above these parameters to ask for a data range; the page has to manage
    // without one.
    EXPECT_EQ(own->Element(), nullptr);
    ClickBox(Named<QWidget>(own, "CBUserRange"));
    EXPECT_EQ(alone->UserVon(), 0);
    EXPECT_EQ(alone->UserBis(), 0);
    // The page is deleted while the host and the parameters it edits still exist.
    delete own;
}

TEST(ValueAxisPages, AFixedSpacingIsTypedInMillimetresAndAtLeastOneWhileTicked)
{
    TGermanNumbers german;
    TMessageDialogRecorder messages;
    TCurveColumn curves;
    TWClass_ValueAxisParams* scale = Axis(curves)->Skala();
    auto* page = curves.Open<TWFRM_ValueAxisParams>(scale);
    ASSERT_NE(page, nullptr);
    QWidget* spacing = Named<QWidget>(page, "REAbstand");
    EXPECT_FALSE(spacing->isEnabled());
    ClickBox(Named<QWidget>(page, "CBAbstand"));
    // Ticking stores 100 tenths of a millimetre, that is 10 mm, as a start. A stored 0 stands for
    // no fixed spacing, as the unticking at the end shows.
    EXPECT_EQ(scale->UserAbstCMM(), 100);
    ASSERT_TRUE(spacing->isEnabled());
    TypeAndTab(spacing, u"12,5"_s);
    // 12,5 mm times 10 gives 125.
    EXPECT_EQ(scale->UserAbstCMM(), 125);
    // 0,5 mm would be 5 tenths, less than the one millimetre required. It is refused with one
    // message and 125 stays.
    TypeAndTab(spacing, u"0,5"_s);
    EXPECT_EQ(scale->UserAbstCMM(), 125);
    EXPECT_EQ(messages.Requests.size(), 1u);
    ClickBox(Named<QWidget>(page, "CBAbstand"));
    EXPECT_EQ(scale->UserAbstCMM(), 0);
    EXPECT_FALSE(spacing->isEnabled());
}

TEST(ValueAxisPages, TheSeriesAxisPagesShowTheirNumberFormatAndOffset)
{
    TGermanNumbers german;
    TCurveColumn curves;
    curves.Column->Series()->AddClassToCollection<TWClass_DataSeqSerie>();
    // With an axis for each series, the second series has the page opened below, which carries its
    // own number format and offset.
    curves.Options()->SetPVBoolean(TWClass_DataSeqSeriesOptions::PropParameterAxisEachSerie, true);
    Axis(curves)->SetUseMasterSkala(false);
    TWClass_ValueAxisParams* second = curves.Column->Series()->Serie(1)->ParamAxisSerie();
    auto* page = curves.Open<TWFRM_DataSeqValueAxisEachSerie>(second);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Named<QWidget>(page, "PNKomma")->isVisibleTo(page));
    // The panel with the number format lies at the top and the main panel begins exactly at its
    // lower edge, without gap or overlap.
    EXPECT_EQ(Named<QWidget>(page, "PNMain")->y(), Named<QWidget>(page, "PNKomma")->height());
    // The offset may be negative and is kept in tenths: −2,5 becomes −25.
    TypeAndTab(Named<QWidget>(page, "EDOffY"), u"-2,5"_s);
    EXPECT_EQ(second->YDrawOffset(), -25);
    TypeAndTab(Named<QWidget>(page, "EdKomma"), u"3"_s);
    EXPECT_EQ(second->Decimals(), 3);
    ClickBox(Named<QWidget>(page, "CBDraw"));
    EXPECT_FALSE(second->DrawAxis());
    // One code each for the offset, the decimals and the unticked box.
    EXPECT_EQ(curves.Host.ChangeCodes(second), (std::vector<uint16_t>{202, 202, 202}));
    // The first series has the full page with its number format.
    auto* first = curves.Open<TWFRM_ValueAxisParams>(curves.Column->Series()->Serie(0)->ParamAxisSerie());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Named<QWidget>(first, "PNKomma")->isVisibleTo(first));
    // Help picture: step 10 disabled, five main divisions, 0 to 100, two decimals.
    first->SetHelpCtrlClassMode(true);
    EXPECT_TRUE(IsChecked(first, "RBAnzahl"));
    EXPECT_EQ(Named<TBorlexSpinEdit>(first, "EdAnzahlMain")->Value(), 5);
    EXPECT_FALSE(Named<QWidget>(first, "REEdit")->isEnabled());
    EXPECT_EQ(Named<TBorlexSpinEdit>(first, "REUserXB")->Value(), 100);
    EXPECT_EQ(Named<TBorlexSpinEdit>(first, "EdKomma")->Value(), 2);
}

TEST(ValueAxisPages, OneAxisOrOnePerSeriesChangesTheNodesAndTheHint)
{
    TCurveColumn curves;
    TWClass_ValueAxis* axis = Axis(curves);
    curves.Options()->SetArangeHorizontal(true);
    // The click on RB2 below must be a change, so the axis has to start with the common scale.
    ASSERT_TRUE(axis->UseMasterSkala());
    auto* page = curves.Open<TWFRM_ValueAxis>(axis);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(IsChecked(page, "RB1"));
    EXPECT_FALSE(Named<QWidget>(page, "LBHint")->isEnabled());
    // NodeOf gives null for an object without a node in the tree. With one common axis only the
    // scale has a node; after RB2 it is the other way round.
    EXPECT_NE(curves.Host.NodeOf(axis->Skala()), nullptr);
    EXPECT_EQ(curves.Host.NodeOf(curves.Serie->ParamAxisSerie()), nullptr);
    ClickBox(Named<QWidget>(page, "RB2"));
    EXPECT_FALSE(axis->UseMasterSkala());
    EXPECT_TRUE(Named<QWidget>(page, "LBHint")->isEnabled());
    EXPECT_EQ(curves.Host.NodeOf(axis->Skala()), nullptr);
    EXPECT_NE(curves.Host.NodeOf(curves.Serie->ParamAxisSerie()), nullptr) << "the series shows its own axis";
    ClickBox(Named<QWidget>(page, "CBAllowQV"));
    EXPECT_FALSE(axis->AllowQuickConfig());
    // 213 comes from the choice of RB2, 293 from the box for the quick settings. The two changes
    // are reported differently.
    EXPECT_EQ(curves.Host.ChangeCodes(axis), (std::vector<uint16_t>{213, 293}));
}

TEST(ValueAxisTextPage, TheNumberFormatIsTheSeriesWhileTheyHaveAxesOfTheirOwn)
{
    // Which setting decides depends on the arrangement. Side by side, the format can be edited
    // while the master scale is used; superimposed, while the series have no axes of their own.
    // The last two rows differ only in EachSerie, the first two only in Master.
    struct Case
    {
        const char* Arrangement;
        bool SideBySide;
        bool Master;
        bool EachSerie;
        bool Enabled;
    };
    const Case cases[] = {
        {"side by side under the master scale", true, true, false, true},
        {"side by side with own scales", true, false, false, false},
        {"superimposed", false, true, false, true},
        {"superimposed with own axes", false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arrangement);
        TCurveColumn curves;
        curves.Options()->SetArangeHorizontal(c.SideBySide);
        curves.Options()->SetPVBoolean(TWClass_DataSeqSeriesOptions::PropParameterAxisEachSerie, c.EachSerie);
        Axis(curves)->SetUseMasterSkala(c.Master);
        TWClass_ValueAxisText* text = Axis(curves)->Beschriftung();
        auto* page = curves.Open<TWFRM_ValueAxisText>(text);
        ASSERT_NE(page, nullptr);
        // The decimals and both boxes beside them are switched together.
        for (const char* name : {"EdKomma", "CBCutDec", "CBExp"})
            EXPECT_EQ(Named<QWidget>(page, name)->isEnabled(), c.Enabled) << name;
        // The font page edits the font object of these labels; the cast brings both pointers to
        // the same type for the comparison.
        EXPECT_EQ(page->SubFrame(u"SubFrameFont"_s)->GetPropertyClassObject(),
                  static_cast<TW_Borlex*>(text->Schriftart()));
        // Typing makes sense only where the field is enabled; the other rows end with the check
        // above.
        if (c.Enabled) {
            TypeAndTab(Named<QWidget>(page, "EdKomma"), u"3"_s);
            EXPECT_EQ(text->AnzKomma(), 3);
            EXPECT_EQ(curves.Host.ChangeCodes(text), (std::vector<uint16_t>{202}));
        }
    }
}

TEST(ExtValueAxisRangePage, ADifferenceShowsNoChoiceAndUntickingDisablesWithoutClearing)
{
    TGermanNumbers german;
    TMessageDialogRecorder messages;
    RegisterFrameClasses();
    auto scale = TW_Borlex::CreateRoot<TWClass_ValueAxisParams>();
    // The range belongs to the scale, which therefore has to stay alive as long as the page.
    TWClass_ExtValueAxisRange* range = scale->ExtValueAxisRange();
    ASSERT_NE(range, nullptr);
    range->SetRangeData(true);
    // The page has no button for a difference, so both upper buttons stay unchecked and the upper
    // macro is disabled. The lower limit has a type the page offers and shows the opposite.
    range->SetUpperRangeDataType(TRangeDataType::trdt_Difference);
    range->SetLowerRangeDataType(TRangeDataType::trdt_MacroMax);
    range->SetLowerRangeMacro(u"$MIN$"_s);
    range->SetRangeDataSerie(2);
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_ExtValueAxisRange>(range);
    EXPECT_FALSE(IsChecked(page, "RBUpperAbs"));
    EXPECT_FALSE(IsChecked(page, "RBUpperMax"));
    EXPECT_TRUE(IsChecked(page, "RBLowerMax"));
    EXPECT_FALSE(Named<QWidget>(page, "EDUpperMacro")->isEnabled());
    EXPECT_TRUE(Named<QWidget>(page, "EDLowerMacro")->isEnabled());
    EXPECT_EQ(Named<TBorlexButtonEdit>(page, "EDLowerMacro")->text(), u"$MIN$"_s);
    // A choice enables the macro of its limit.
    ClickBox(Named<QWidget>(page, "RBUpperAbs"));
    // The choice replaces the stored difference. Until this click the page had shown it without
    // changing it.
    EXPECT_EQ(range->UpperRangeDataType(), TRangeDataType::trdt_MacroAbsolut);
    EXPECT_TRUE(Named<QWidget>(page, "EDUpperMacro")->isEnabled());

    ClickBox(Named<QWidget>(page, "CBRangeData"));
    EXPECT_FALSE(range->RangeData());
    for (const char* name :
         {"EDSerie", "RBUpperAbs", "RBUpperMax", "RBLowerAbs", "RBLowerMax", "EDUpperMacro", "EDLowerMacro"})
        EXPECT_FALSE(Named<QWidget>(page, name)->isEnabled()) << name;
    // The series, the macro and the type survive the unticking although their controls are
    // disabled.
    EXPECT_EQ(range->RangeDataSerie(), 2);
    EXPECT_EQ(range->LowerRangeMacro(), u"$MIN$"_s);
    EXPECT_EQ(range->LowerRangeDataType(), TRangeDataType::trdt_MacroMax);

    // The least interval is refused beyond its bounds, never clamped.
    ClickBox(Named<QWidget>(page, "CBUseMinRange"));
    ASSERT_TRUE(Named<QWidget>(page, "REMinRange")->isEnabled());
    // Stored as typed, 2.5, without the factor of ten used for lengths in millimetres.
    TypeAndTab(Named<QWidget>(page, "REMinRange"), u"2,5"_s);
    EXPECT_EQ(range->MinRange(), 2.5);
    TypeAndTab(Named<QWidget>(page, "REMinRange"), u"20000000"_s);
    EXPECT_EQ(range->MinRange(), 2.5);
    EXPECT_EQ(messages.Requests.size(), 1u);
    // Four changes: the upper limit's type, the two boxes and the 2,5. The refused number reports
    // nothing.
    EXPECT_EQ(host.ChangeCodes(range), (std::vector<uint16_t>{203, 203, 203, 203}));
    delete page;
}

TEST(DepthAxisPages, TheDivisionIsTypedInMetresAndEveryChangeRedraws)
{
    TGermanNumbers german;
    TMessageDialogRecorder messages;
    TCurveColumn curves;
    TWClass_DepthAxisParams* division = curves.Column->SOParams()->TiefenAchse()->Skala();
    auto* page = curves.Open<TWFRM_DepthAxisParams>(division);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Named<QWidget>(page, "EDStep")->isEnabled());
    EXPECT_FALSE(Named<QWidget>(page, "EdAnzahlMain")->isEnabled());
    TypeAndTab(Named<QWidget>(page, "EDStep"), u"0,5"_s);
    // Losing the comma would give 5, and stopping at it 0.
    EXPECT_DOUBLE_EQ(division->Step(), 0.5) << "never 5 or 0";
    // Beyond the upper bound the number is refused with a message, not lowered to the limit.
    TypeAndTab(Named<QWidget>(page, "EDStep"), u"10001"_s);
    EXPECT_DOUBLE_EQ(division->Step(), 0.5);
    EXPECT_EQ(messages.Requests.size(), 1u);
    TypeAndTab(Named<QWidget>(page, "EdHelp"), u"4"_s);
    EXPECT_EQ(division->AnzahlTeil(), 4);
    // From here the number of main divisions is in charge: its field becomes editable and the
    // step's field is locked.
    ClickBox(Named<QWidget>(page, "RBAnzahl"));
    EXPECT_TRUE(division->UseAnzahlHaupt());
    ASSERT_TRUE(Named<QWidget>(page, "EdAnzahlMain")->isEnabled());
    EXPECT_FALSE(Named<QWidget>(page, "EDStep")->isEnabled());
    TypeAndTab(Named<QWidget>(page, "EdAnzahlMain"), u"1"_s);
    EXPECT_EQ(division->AnzahlHaupt(), 2) << "at least two main divisions";
    TypeAndTab(Named<QWidget>(page, "EdAnzahlMain"), u"6"_s);
    EXPECT_EQ(division->AnzahlHaupt(), 6);
    EXPECT_EQ(curves.Host.ChangeCodes(division), (std::vector<uint16_t>{201, 201, 201, 201}));
}

TEST(DepthAxisPages, TheLabelsFollowTheInclinationTheFrameDraws)
{
    // Checked and Enabled are what the box shows, Stored what the labels hold. They differ in the
    // last row: a frame that draws the angle shows the box ticked and locked, although false is
    // stored.
    struct Case
    {
        const char* Frame;
        bool InFrame;
        bool AngleInGraphic;
        bool Stored;
        bool Checked;
        bool Enabled;
    };
    const Case cases[] = {
        {"no frame", false, false, false, false, true},
        {"a frame without the angle", true, false, true, true, true},
        {"a frame drawing the angle", true, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Frame);
        TCurveColumn curves(c.InFrame);
        // The scale parameters are looked up only for a column inside a frame, where the setting
        // for the angle is kept.
        if (c.InFrame) {
            ASSERT_NE(curves.Column->INFO_GetScaleParams(), nullptr);
            curves.Column->INFO_GetScaleParams()->SetUseAngleInGraphic(c.AngleInGraphic);
        }
        TWClass_DepthAxisText* text = curves.Column->SOParams()->TiefenAchse()->Beschriftung();
        // Stored before the page opens, so the check further down can tell whether showing the
        // page wrote to it.
        text->SetUseObjectAngle(c.Stored);
        auto* page = curves.Open<TWFRM_DepthAxisText>(text);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(IsChecked(page, "CBAngle"), c.Checked);
        EXPECT_EQ(Named<QWidget>(page, "CBAngle")->isEnabled(), c.Enabled);
        EXPECT_EQ(text->UseObjectAngle(), c.Stored) << "the page changes nothing by showing it";
        // Without labels neither datum nor inclination can be chosen.
        ClickBox(Named<QWidget>(page, "CBDrawText"));
        EXPECT_FALSE(text->DrawText());
        EXPECT_FALSE(Named<QWidget>(page, "CBAbsTiefe")->isEnabled());
        // In the rows that had the box enabled, it is the missing labels that lock it now.
        EXPECT_FALSE(Named<QWidget>(page, "CBAngle")->isEnabled());
        EXPECT_EQ(curves.Host.ChangeCodes(text), (std::vector<uint16_t>{202}));
    }
}
