// The depth scale, scale parameter and groundwater pages used as a user uses them: relations and
// ranges through their pop-ups, page breaks, the factor, the automatic range, the data source of
// a groundwater column and its depth texts; and typed nonsense that the pages refuse.

#include "LogScalePagesTestSupport.h"
#include "MessageDialogRecorder.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_FormatSettings.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/ui/dialogs/TWRF_EditReal.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "graphics/elements/base/ui/TWFRM_HintElementInfo.h"
#include "logdata/TW_ScaleParams.h"
#include "logdata/TW_ScaleParamsAngle.h"
#include "logs/params/TW_DepthScaleAxis.h"
#include "logs/params/TW_DepthScaleGraphic.h"
#include "logs/params/TW_DepthScaleText.h"
#include "logs/params/TW_GWaterSource.h"
#include "logs/params/TW_GWaterTextOptions.h"
#include "logs/ui/TWFRM_DepthScaleAxis.h"
#include "logs/ui/TWFRM_ScaleParams.h"

using namespace Qt::StringLiterals;

namespace LogScalePagesTestDetail {

// The message texts without the line breaks the dialog wraps them with.
QStringList Unwrapped(const QStringList& texts)
{
    QStringList unwrapped;
    // Each text is copied by value because replace changes the string in place. A CRLF first
    // becomes a blank and simplified then folds runs of blanks, so "a\r\n b" ends as "a b" and
    // compares equal to the unwrapped resource text.
    for (QString text : texts)
        unwrapped.append(text.replace(u"\r\n"_s, u" "_s).simplified());
    return unwrapped;
}

// Looks the control up by its object name. A null page or an unknown name is recorded as a failure
// that carries the name, but the test runs on and null is returned. A caller that has to stop
// there needs its own ASSERT, as the bad input test has.
template <class T> T* ControlOf(TLogTablePage* page, const char* name)
{
    auto* control = page ? page->ControlAs<T>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// ---- Depth scale axis

TEST(DepthScaleAxisPage, LeavingDatumSwitchesTheUserRangeAndTheSectionHeightsOff)
{
    TLogPages pages;
    TWClass_DepthScaleAxis* axis = pages.DepthScale->DrawParam()->Axis();
    // The three settings go straight to the axis before the page opens, so the page loads them.
    // They leave no trace in the codes expected at the end.
    axis->SetDirection(TDepthScaleDirection::dsc_absolute);
    axis->SetUserRange(true);
    axis->SetCrossSectionHeight(true);
    TLogTablePage* page = pages.Open(axis);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(ControlOf<QAbstractButton>(page, "RBAbsolute")->isChecked());
    // One click changes three properties of the axis: the direction, the user range and the
    // section heights. It still has to report just one change, which the single 202 below checks.
    ClickBox(ControlOf<QWidget>(page, "RBDown"));
    EXPECT_EQ(axis->Direction(), TDepthScaleDirection::dsc_down);
    EXPECT_FALSE(axis->UserRange());
    EXPECT_FALSE(axis->CrossSectionHeight());
    EXPECT_FALSE(ControlOf<QAbstractButton>(page, "CBUserRange")->isChecked());
    EXPECT_EQ(pages.Codes(), (std::vector<uint16_t>{202}));
}

TEST(DepthScaleAxisPage, ACancelledRangeLeavesTheUserRangeOff)
{
    TLogPages pages;
    TWClass_DepthScaleAxis* axis = pages.DepthScale->DrawParam()->Axis();
    TLogTablePage* page = pages.Open(axis);
    ASSERT_NE(page, nullptr);
    // Proves that the pop-up came up. Without it the checks after the click would hold just as
    // well if the box had done nothing at all.
    bool shown = false;
    // Scheduled before the click, because the click helper comes back only after the pop-up has
    // closed. The helper's timer polls every 5 ms for the active modal widget, so the handler runs
    // while the pop-up is open.
    OnPopUp<TGRF_MeterRange>([&shown](TGRF_MeterRange& popup) {
        shown = true;
        EXPECT_TRUE(popup.EDFrom()->hasFocus());
        QTest::keyClick(&popup, Qt::Key_Escape);
    });
    ClickBox(ControlOf<QWidget>(page, "CBUserRange"));
    EXPECT_TRUE(shown);
    EXPECT_FALSE(axis->UserRange());
    EXPECT_FALSE(ControlOf<QAbstractButton>(page, "CBUserRange")->isChecked());
    EXPECT_TRUE(pages.Codes().empty());
}

// One pair of depths typed into the range pop-up under a given direction. Refusal is the resource
// number of the expected message, so it serves both as the switch between the two outcomes and as
// the text to compare.
struct TRangeCase
{
    TDepthScaleDirection Direction;
    double From;
    double To;
    uint16_t Refusal; // 0: accepted
};

class DepthScaleRange : public ::testing::TestWithParam<TRangeCase>
{
};

// Types both ends and confirms them once. On a refusal the pop-up is still open when the handler
// ends, OnPopUp then rejects it, and the axis must look as if nothing had been typed.
TEST_P(DepthScaleRange, TheOrderOfTheRangeFollowsTheRelation)
{
    const TRangeCase& c = GetParam();
    TLogPages pages;
    TWClass_DepthScaleAxis* axis = pages.DepthScale->DrawParam()->Axis();
    axis->SetDirection(c.Direction);
    TLogTablePage* page = pages.Open(axis);
    ASSERT_NE(page, nullptr);
    TMessageDialogRecorder messages;
    bool stayedOpen = false;
    OnPopUp<TGRF_MeterRange>([&](TGRF_MeterRange& popup) {
        // The last argument leaves out the Enter after the text. Both ends have to be in place
        // before Return on the pop-up submits them together; otherwise a half-filled pair would be
        // judged.
        TypeKeysInto(popup.EDFrom(), QString::number(c.From), false);
        TypeKeysInto(popup.EDTo(), QString::number(c.To), false);
        QTest::keyClick(&popup, Qt::Key_Return);
        // Has to be read inside the handler: OnPopUp closes a pop-up that is still visible as soon
        // as the handler returns, so after the click both outcomes would look alike.
        stayedOpen = popup.isVisible();
    });
    ClickBox(ControlOf<QWidget>(page, "CBUserRange"));
    if (c.Refusal) {
        EXPECT_TRUE(stayedOpen);
        // Comparing with a list of one text also checks that the refusal is reported once and not
        // repeated.
        EXPECT_EQ(Unwrapped(messages.Texts()), QStringList{LocalizedString(c.Refusal)});
        EXPECT_EQ(messages.Captions(), QStringList{LocalizedString(1635)});
        EXPECT_FALSE(axis->UserRange());
        EXPECT_EQ(axis->RangeFrom(), 0);
        EXPECT_TRUE(pages.Codes().empty());
    } else {
        EXPECT_FALSE(stayedOpen);
        EXPECT_TRUE(messages.Texts().isEmpty());
        EXPECT_TRUE(axis->UserRange());
        EXPECT_EQ(axis->RangeFrom(), c.From);
        EXPECT_EQ(axis->RangeTo(), c.To);
        EXPECT_EQ(pages.Codes(), (std::vector<uint16_t>{202}));
        EXPECT_TRUE(ControlOf<QWidget>(page, "EDFrom")->isEnabled());
    }
}

// Up and absolute want the larger number first, down wants the smaller one first. So 10 to 5
// passes for up and is refused with 1222 for down, while 5 to 10 passes for down and is refused
// with 1223 for the other two.
INSTANTIATE_TEST_SUITE_P(Relations, DepthScaleRange,
                         ::testing::Values(TRangeCase{TDepthScaleDirection::dsc_up, 10, 5, 0},
                                           TRangeCase{TDepthScaleDirection::dsc_up, 5, 10, 1223},
                                           TRangeCase{TDepthScaleDirection::dsc_absolute, 5, 10, 1223},
                                           TRangeCase{TDepthScaleDirection::dsc_down, 5, 10, 0},
                                           TRangeCase{TDepthScaleDirection::dsc_down, 10, 5, 1222}));

TEST(DepthScaleAxisPage, EnteringARangeFieldOpensThePopUpOnThatField)
{
    TLogPages pages;
    TWClass_DepthScaleAxis* axis = pages.DepthScale->DrawParam()->Axis();
    axis->SetUserRange(true);
    axis->SetRangeFrom(1);
    axis->SetRangeTo(4);
    TLogTablePage* page = pages.Open(axis);
    ASSERT_NE(page, nullptr);
    // The clicked field decides where the focus lands: here the lower entry, while switching the
    // box on puts it in the upper one. Only that end is retyped, so 1 to 4 becomes 1 to 6.5 and
    // the untouched end has to survive the confirmation.
    OnPopUp<TGRF_MeterRange>([](TGRF_MeterRange& popup) {
        EXPECT_TRUE(popup.EDTo()->hasFocus());
        TypeKeysInto(popup.EDTo(), u"6,5"_s, false);
        QTest::keyClick(&popup, Qt::Key_Return);
    });
    ClickField(ControlOf<QWidget>(page, "EDTo"));
    EXPECT_EQ(axis->RangeTo(), 6.5);
    EXPECT_EQ(axis->RangeFrom(), 1);
    EXPECT_EQ(pages.Codes(), (std::vector<uint16_t>{202}));
}

TEST(DepthScaleAxisPage, TheAngleOfTheGraphicFixesTheInclinationBox)
{
    TLogPages pages;
    // The switch belongs to the scale parameters of the frame, not to the axis. It has to be set
    // before the page opens, since the page is checked as it first shows.
    pages.Frame->Scale()->SetUseAngleInGraphic(true);
    TWClass_DepthScaleAxis* axis = pages.DepthScale->DrawParam()->Axis();
    TLogTablePage* page = pages.Open(axis);
    ASSERT_NE(page, nullptr);
    auto* angle = ControlOf<QAbstractButton>(page, "CBAngle");
    EXPECT_TRUE(angle->isChecked());
    EXPECT_FALSE(angle->isEnabled());
    // The tick is display only: the box shows the angle of the graphic while the axis keeps its
    // own value, which is still off.
    EXPECT_FALSE(axis->UseObjectAngle());
    EXPECT_FALSE(ControlOf<QWidget>(page, "EDFactor")->isEnabled());
    // Outside a cross section the section heights are not offered.
    EXPECT_FALSE(ControlOf<QWidget>(page, "CBCrossSection")->isVisible());
}

// A width as the user types it in millimetres, the decimal separator in force and the whole number
// of tenths that must be stored, for example "2,5" with a comma giving 25.
struct TBlockCase
{
    const char* Typed;
    QChar Separator;
    int Stored;
};

class DepthScaleBlockWidth : public ::testing::TestWithParam<TBlockCase>
{
};

TEST_P(DepthScaleBlockWidth, ABlockWidthInMillimetresIsStoredInTenths)
{
    const TBlockCase& c = GetParam();
    TWFormatSettings settings;
    settings.DecimalSeparator = c.Separator;
    // Put in force before the pages are built, so that loading and reading the field use the same
    // separator. Being declared earlier, it is also destroyed after the pages.
    TWFormatSettingsScope scope(settings);
    TLogPages pages;
    TWClass_DepthScaleGraphic* graphic = pages.DepthScale->DrawParam()->Graphic();
    TLogTablePage* page = pages.Open(graphic);
    ASSERT_NE(page, nullptr);
    TypeKeysInto(ControlOf<QWidget>(page, "EDWidth"), QString::fromLatin1(c.Typed));
    // The typed value times ten: 2.5 gives 25, 0,4 gives 4 and 5 gives 50.
    EXPECT_EQ(graphic->RectangleWidth(), c.Stored);
    EXPECT_EQ(pages.Codes(), (std::vector<uint16_t>{202}));
}

INSTANTIATE_TEST_SUITE_P(Separators, DepthScaleBlockWidth,
                         ::testing::Values(TBlockCase{"2.5", u'.', 25}, TBlockCase{"2,5", u',', 25},
                                           TBlockCase{"0,4", u',', 4}, TBlockCase{"5", u'.', 50}));

// ---- Scale parameters

TEST(ScaleParamsPage, ACancelledPageBreakStaysOffWithoutADepth)
{
    TLogPages pages;
    TWClass_ScaleParams* scale = pages.Frame->Scale();
    TLogTablePage* page = pages.Open(scale);
    ASSERT_NE(page, nullptr);
    OnPopUp<TFRMDLG_PageWrap>([](TFRMDLG_PageWrap& popup) {
        // The click has already asked for the break, so the pop-up opens with its own box ticked.
        // Escape has to take that back on the page as well as in the parameters.
        EXPECT_TRUE(popup.CBCheck()->isChecked());
        QTest::keyClick(&popup, Qt::Key_Escape);
    });
    ClickBox(ControlOf<QWidget>(page, "CBUserBreak"));
    EXPECT_FALSE(scale->UserBreak());
    EXPECT_EQ(scale->UserBreakBy(), 0);
    EXPECT_FALSE(ControlOf<QAbstractButton>(page, "CBUserBreak")->isChecked());
    EXPECT_TRUE(pages.Codes().empty());
}

TEST(ScaleParamsPage, APageDepthMustLieAboveZero)
{
    TLogPages pages;
    TWClass_ScaleParams* scale = pages.Frame->Scale();
    TLogTablePage* page = pages.Open(scale);
    ASSERT_NE(page, nullptr);
    TMessageDialogRecorder messages;
    OnPopUp<TFRMDLG_PageWrap>([&messages](TFRMDLG_PageWrap& popup) {
        // Confirms the depth the pop-up starts with, without typing anything. It is refused and
        // the pop-up stays open, so the same handler can go on to enter 7.5 and confirm again.
        QTest::keyClick(&popup, Qt::Key_Return);
        EXPECT_TRUE(popup.isVisible());
        EXPECT_EQ(Unwrapped(messages.Texts()), QStringList{LocalizedString(2603)});
        EXPECT_EQ(messages.Captions(), QStringList{LocalizedString(1635)});
        TypeKeysInto(popup.EDFrom(), u"7.5"_s, false);
        QTest::keyClick(&popup, Qt::Key_Return);
    });
    ClickBox(ControlOf<QWidget>(page, "CBUserBreak"));
    EXPECT_TRUE(scale->UserBreak());
    EXPECT_EQ(scale->UserBreakBy(), 7.5);
    // The refused attempt reports nothing; the one code belongs to the accepted 7.5.
    EXPECT_EQ(pages.Codes(), (std::vector<uint16_t>{206}));
    // Page breaks exclude fitting and optimising.
    EXPECT_FALSE(ControlOf<QWidget>(page, "CBAutoBreak")->isEnabled());
    EXPECT_FALSE(ControlOf<QWidget>(page, "CBAutoScale")->isEnabled());
    EXPECT_TRUE(ControlOf<QWidget>(page, "EDUserBreakBy")->isEnabled());
    // Off again: no depth.
    ClickBox(ControlOf<QWidget>(page, "CBUserBreak"));
    // No pop-up handler is scheduled for this second click, because switching the break off asks
    // for nothing. It clears the depth to 0 and is reported as a change of its own, hence the
    // second 206.
    EXPECT_FALSE(scale->UserBreak());
    EXPECT_EQ(scale->UserBreakBy(), 0);
    EXPECT_EQ(pages.Codes(), (std::vector<uint16_t>{206, 206}));
}

TEST(ScaleParamsPage, ARangeTheWrongWayRoundIsRefusedUnlessAutomatic)
{
    TLogPages pages;
    TWClass_ScaleParams* scale = pages.Frame->Scale();
    scale->SetAutoRange(false);
    TLogTablePage* page = pages.Open(scale);
    ASSERT_NE(page, nullptr);
    TMessageDialogRecorder messages;
    // Both halves of the rule run in one pop-up. 10 to 5 is refused while the automatic box is
    // off; ticking the box replaces the typed ends, and the same pop-up can then be confirmed.
    OnPopUp<TFRM_DLG_ScaleRange>([&messages](TFRM_DLG_ScaleRange& popup) {
        EXPECT_TRUE(popup.EDFrom()->hasFocus());
        TypeKeysInto(popup.EDFrom(), u"10"_s, false);
        TypeKeysInto(popup.EDTo(), u"5"_s, false);
        EXPECT_FALSE(popup.CBCheck()->isChecked());
        QTest::keyClick(&popup, Qt::Key_Return);
        EXPECT_TRUE(popup.isVisible());
        EXPECT_EQ(Unwrapped(messages.Texts()), QStringList{LocalizedString(1037)});
        EXPECT_EQ(messages.Captions(), QStringList{LocalizedString(1635)});
        ClickBox(popup.CBCheck());
        // 12.5 is the depth that TLogPagesDepthSource reports, the largest in the frame. It
        // overwrites the 5 typed before, so the reversed pair no longer stands in the way.
        EXPECT_EQ(popup.To(), 12.5);
        QTest::keyClick(&popup, Qt::Key_Return);
    });
    ClickField(ControlOf<QWidget>(page, "EDFrom"));
    EXPECT_TRUE(scale->AutoRange());
    EXPECT_EQ(scale->RangeFrom(), 0);
    EXPECT_EQ(scale->RangeTo(), 12.5);
    // One code for the whole visit to the pop-up, although the automatic flag and both ends may
    // have been written and a refusal came first.
    EXPECT_EQ(pages.Codes(), (std::vector<uint16_t>{207}));
}

TEST(ScaleParamsPage, AnAcceptedRangeIsWrittenAndACancelledOneStillReported)
{
    TLogPages pages;
    TWClass_ScaleParams* scale = pages.Frame->Scale();
    scale->SetAutoRange(false);
    TLogTablePage* page = pages.Open(scale);
    ASSERT_NE(page, nullptr);
    OnPopUp<TFRM_DLG_ScaleRange>([](TFRM_DLG_ScaleRange& popup) {
        TypeKeysInto(popup.EDFrom(), u"2"_s, false);
        // The comma is read as the decimal sign here without any format settings put in force,
        // just as the point in 7.5 is in the page break test.
        TypeKeysInto(popup.EDTo(), u"8,25"_s, false);
        QTest::keyClick(&popup, Qt::Key_Return);
    });
    ClickField(ControlOf<QWidget>(page, "EDTo"));
    EXPECT_FALSE(scale->AutoRange());
    EXPECT_EQ(scale->RangeFrom(), 2);
    EXPECT_EQ(scale->RangeTo(), 8.25);
    OnPopUp<TFRM_DLG_ScaleRange>([](TFRM_DLG_ScaleRange& popup) { QTest::keyClick(&popup, Qt::Key_Escape); });
    ClickField(ControlOf<QWidget>(page, "EDFrom"));
    EXPECT_EQ(scale->RangeTo(), 8.25);
    // The second 207 comes from the cancelled pop-up. Unlike the depth scale's range and the page
    // break, this range reports a change on Escape too, while the values stay at 2 and 8.25.
    EXPECT_EQ(pages.Codes(), (std::vector<uint16_t>{207, 207}));
}

TEST(ScaleParamsPage, AutomaticWritesZeroAndTheGroupsLargestDepth)
{
    TLogPages pages;
    TWClass_ScaleParams* scale = pages.Frame->Scale();
    scale->SetAutoRange(false);
    // 2 and 3 differ from both results expected below, so 0 and 12.5 can only have been written by
    // the click.
    scale->SetRangeFrom(2);
    scale->SetRangeTo(3);
    TLogTablePage* page = pages.Open(scale);
    ASSERT_NE(page, nullptr);
    ClickBox(ControlOf<QWidget>(page, "CBAutoRange"));
    EXPECT_TRUE(scale->AutoRange());
    EXPECT_EQ(scale->RangeFrom(), 0);
    EXPECT_EQ(scale->RangeTo(), 12.5);
    EXPECT_EQ(ControlOf<TBorlexSpinEdit>(page, "EDTo")->Value(), 12.5);
    EXPECT_EQ(pages.Codes(), (std::vector<uint16_t>{207}));
}

TEST(ScaleParamsPage, AScaleFieldDisablesTheScaleAndItsAutomatics)
{
    TLogPages pages;
    TWClass_ScaleParams* scale = pages.Frame->Scale();
    TLogTablePage* page = pages.Open(scale);
    ASSERT_NE(page, nullptr);
    auto* fields = ControlOf<TBorlexComboBox>(page, "CBScaleField");
    // The object's general-data fields, plain and as macros.
    EXPECT_GE(fields->findText(u"ZCOORDB"_s), 0);
    // findText gives -1 for a missing entry, so any index from 0 on means that the entry is
    // offered.
    EXPECT_GE(fields->findText(u"$ZCOORDB$"_s), 0);
    for (const char* name : {"EDScale", "CBAutoScale", "CBFitToPage"})
        EXPECT_TRUE(ControlOf<QWidget>(page, name)->isEnabled()) << name;
    // The blanks around the name are dropped on storing. The three controls were checked as
    // enabled just before, so their state afterwards is an effect of this entry.
    TypeKeysInto(fields, u"  ZCOORDB "_s);
    EXPECT_EQ(scale->ScaleField(), u"ZCOORDB"_s);
    for (const char* name : {"EDScale", "CBAutoScale", "CBFitToPage"})
        EXPECT_FALSE(ControlOf<QWidget>(page, name)->isEnabled()) << name;
    EXPECT_EQ(pages.Codes(), (std::vector<uint16_t>{206}));
}

// A factor as typed and what becomes of it. Stored counts only for accepted rows; in refused rows
// it is a filler and the factor read before the page opened is compared instead.
struct TFactorCase
{
    const char* Typed;
    double Stored;
    bool Refused; // outside the factor's range: the field says why, the old factor stays
};

class ScaleFactorBounds : public ::testing::TestWithParam<TFactorCase>
{
};

TEST_P(ScaleFactorBounds, TheFactorIsRefusedOutsideItsBounds)
{
    const TFactorCase& c = GetParam();
    TLogPages pages;
    TWClass_ScaleParams* scale = pages.Frame->Scale();
    // Taken before the page opens, so a page that altered the factor merely by loading it would be
    // noticed in the refused rows.
    const double before = scale->ScaleFactor();
    TLogTablePage* page = pages.Open(scale);
    ASSERT_NE(page, nullptr);
    TMessageDialogRecorder messages;
    bool stayedOpen = false;
    OnPopUp<TWRF_EditReal>([&c, &stayedOpen](TWRF_EditReal& popup) {
        EXPECT_EQ(popup.Label()->text(), LocalizedString(4617));
        TypeKeysInto(popup.EDReal(), QString::fromLatin1(c.Typed), false);
        QTest::keyClick(&popup, Qt::Key_Return);
        stayedOpen = popup.isVisible();
        // A refused factor leaves the pop-up open and it must be left by cancelling. The old
        // factor therefore has to survive both the refusal and the cancel, with no change
        // reported.
        if (stayedOpen)
            QTest::keyClick(&popup, Qt::Key_Escape);
    });
    ClickField(ControlOf<QWidget>(page, "EDFactor"));
    EXPECT_EQ(stayedOpen, c.Refused);
    EXPECT_EQ(messages.Requests.size(), c.Refused ? 1u : 0u);
    EXPECT_DOUBLE_EQ(scale->ScaleFactor(), c.Refused ? before : c.Stored);
    EXPECT_EQ(pages.Codes(), c.Refused ? std::vector<uint16_t>{} : std::vector<uint16_t>{207});
}

// The rows enclose the limits without naming them: the lower one lies above 0.000001 and not above
// 2.5, the upper one is at least 10000000 and below 99999999.
INSTANTIATE_TEST_SUITE_P(Bounds, ScaleFactorBounds,
                         ::testing::Values(TFactorCase{"0", 0, true}, TFactorCase{"0.000001", 0, true},
                                           TFactorCase{"2,5", 2.5, false},
                                           TFactorCase{"10000000", 10000000, false},
                                           TFactorCase{"99999999", 0, true}));

// A unit setting and the scale expected after one press of the up key. The expected values imply a
// starting scale of 100: a step of ten gives 110, a step of one gives 101.
struct TScaleStepCase
{
    TScaleUnitFactor Units;
    uint32_t AfterUp;
};

class ScaleStep : public ::testing::TestWithParam<TScaleStepCase>
{
};

TEST_P(ScaleStep, TheScaleStepsByTenOnlyForCentimetresPerCentimetre)
{
    const TScaleStepCase& c = GetParam();
    TLogPages pages;
    TWClass_ScaleParams* scale = pages.Frame->Scale();
    scale->SetScaleUnitFactor(c.Units);
    TLogTablePage* page = pages.Open(scale);
    ASSERT_NE(page, nullptr);
    auto* field = ControlOf<TBorlexSpinEdit>(page, "EDScale");
    // The key is sent to the spin field itself, so the field takes the focus first, as it would
    // when reached with the keyboard.
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_EQ(scale->Scale(), c.AfterUp);
    EXPECT_EQ(pages.Codes(), (std::vector<uint16_t>{206}));
}

INSTANTIATE_TEST_SUITE_P(Units, ScaleStep,
                         ::testing::Values(TScaleStepCase{scuf_cmcm, 110}, TScaleStepCase{scuf_ignore, 101},
                                           TScaleStepCase{scuf_mft, 101}));

TEST(ScaleParamsAnglePage, TheInclinationPageWritesTheScaleParameters)
{
    TLogPages pages;
    TWClass_ScaleParams* scale = pages.Frame->Scale();
    // The page is opened on the angle options, yet every result below is read from the scale
    // parameters they belong to. That is the point of the test: the page writes through to its
    // owner.
    TLogTablePage* page = pages.Open(scale->AngleOptions());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ControlOf<QAbstractButton>(page, "RBVertical")->text(),
              QString::fromUtf8("0° = ") + LocalizedString(5980));
    EXPECT_EQ(ControlOf<QAbstractButton>(page, "RBHorizontal")->text(),
              QString::fromUtf8("0° = ") + LocalizedString(5981));
    EXPECT_TRUE(ControlOf<QAbstractButton>(page, "RBVertical")->isChecked());
    ClickBox(ControlOf<QWidget>(page, "RBHorizontal"));
    EXPECT_TRUE(scale->AngleNullHorizontal());
    TypeKeysInto(ControlOf<QWidget>(page, "CBAngleField"), u" ZCOORDE "_s);
    EXPECT_EQ(scale->AngleField(), u"ZCOORDE"_s);
    ClickBox(ControlOf<QWidget>(page, "CBUseAngle"));
    EXPECT_TRUE(scale->UseAngleInGraphic());
    // The codes are asked for by object here, since the page shows the angle options. Three
    // entries, the zero direction, the field and the switch, give three codes.
    EXPECT_EQ(pages.Host.ChangeCodes(scale->AngleOptions()), (std::vector<uint16_t>{207, 207, 207}));
    // The depth scale of the frame now follows the graphic's angle.
    TLogTablePage* axisPage = pages.Open(pages.DepthScale->DrawParam()->Axis());
    ASSERT_NE(axisPage, nullptr);
    EXPECT_FALSE(ControlOf<QWidget>(axisPage, "CBAngle")->isEnabled());
}

TEST(ScaleParamsPage, TheHiddenDataSequenceStartSwitchesTheAutomaticRangeOn)
{
    TLogPages pages;
    TWClass_ScaleParams* scale = pages.Frame->Scale();
    scale->SetAutoRange(false);
    // The start has to be on beforehand: a Qt button signals a toggle only when its state really
    // changes, so clearing a box that is already clear would test nothing.
    scale->SetPVBoolean(TWClass_ScaleParams::PropStartOnDataSequence, true);
    TLogTablePage* page = pages.Open(scale);
    ASSERT_NE(page, nullptr);
    auto* hidden = ControlOf<QAbstractButton>(page, "CBStartOnDataSequence");
    EXPECT_FALSE(hidden->isVisible());
    // The box is hidden and cannot be clicked by a user, so its state is set directly. Clearing it
    // must also bring back the automatic range that was switched off above.
    hidden->setChecked(false);
    QApplication::processEvents();
    EXPECT_FALSE(scale->StartOnDataSequence());
    EXPECT_TRUE(scale->AutoRange());
    EXPECT_EQ(pages.Codes(), (std::vector<uint16_t>{207}));
}

// ---- Groundwater

// The column's parameters tell how the column is drawn.
TEST(GWaterDataSourcePage, TheColumnsParametersShowTheElementInformation)
{
    TLogPages pages;
    // Asks the registry which page belongs to the parameters instead of opening one. The addresses
    // are compared, so both sides must refer to the same class object.
    EXPECT_EQ(FrameClassRegistry().FindClass(pages.GWater->GWaterParams(), nullptr),
              &FrameClassOf<TWFRM_HintElementInfo>());
}

TEST(GWaterDataSourcePage, TheAutomaticEntryStoresNothingAndNamesTheTableInUse)
{
    TLogPages pages;
    TWClass_GWaterSource* source = pages.GWater->GWaterParams()->GWaterDataSource();
    source->SetDataSource(u"ROCK"_s);
    TLogTablePage* page = pages.Open(source);
    ASSERT_NE(page, nullptr);
    auto* sources = ControlOf<TBorlexComboBox>(page, "CBSources");
    // The automatic entry plus the two tables that TLogPages adds, LAYERS and ROCK. A further
    // table in the fixture changes this count.
    ASSERT_EQ(sources->count(), 3);
    EXPECT_TRUE(sources->currentText().endsWith(u"[ROCK]"_s));
    sources->setFocus();
    // Home goes to the first entry, which is the automatic one. It clears the stored name, and the
    // label then tells which table is really used.
    QTest::keyClick(sources, Qt::Key_Home);
    QApplication::processEvents();
    EXPECT_EQ(source->DataSource(), QString());
    EXPECT_TRUE(ControlOf<QLabel>(page, "LBSelTab")->text().endsWith(u"[LAYERS]"_s))
        << ControlOf<QLabel>(page, "LBSelTab")->text().toStdString();
    EXPECT_EQ(pages.Codes(), (std::vector<uint16_t>{203}));
}

TEST(GWaterDataSourcePage, AMissingTableIsShownAsItsDescriptorAndKept)
{
    TLogPages pages;
    TWClass_GWaterSource* source = pages.GWater->GWaterParams()->GWaterDataSource();
    // No table of this name exists in the fixture. The page must show the name in brackets and
    // leave it stored; merely opening the page may not replace it or report a change.
    source->SetDataSource(u"GONE"_s);
    TLogTablePage* page = pages.Open(source);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ControlOf<TBorlexComboBox>(page, "CBSources")->currentText(), u"[GONE]"_s);
    EXPECT_EQ(source->DataSource(), u"GONE"_s);
    EXPECT_TRUE(pages.Codes().empty());
}

TEST(GWaterDataSourcePage, OutsideAMultiObjectFrameTheObjectNumberIsShownButOff)
{
    TLogPages pages;
    TWClass_GWaterSource* source = pages.GWater->GWaterParams()->GWaterDataSource();
    // Set directly, because the disabled field offers no way to enter it. The number has to be
    // shown and must still be stored after the page has loaded.
    source->SetMFrameObjIndex(3);
    TLogTablePage* page = pages.Open(source);
    ASSERT_NE(page, nullptr);
    auto* index = ControlOf<TBorlexSpinEdit>(page, "EDIndex");
    EXPECT_FALSE(index->isEnabled());
    EXPECT_FALSE(ControlOf<QWidget>(page, "GBMultiFrame")->isEnabled());
    EXPECT_EQ(index->Text(), u"3"_s);
    EXPECT_EQ(source->MFrameObjIndex(), 3);
}

TEST(GWaterDataSourcePage, InAMultiObjectFrameTheTypedObjectNumberIsStored)
{
    RegisterFrameClasses();
    // TLogPages works with a plain test frame, so this test builds its own frame, column and host.
    // The frame is declared before the host and so outlives it, since the host shows an object
    // inside that frame.
    auto frameGroup = TW_Borlex::CreateRoot<TWClass_MObjectFrame>();
    auto* column = frameGroup->Add(TW_Borlex::CreateRoot<TWClass_DrawGWater>());
    TPropertyFrameHost host;
    TWClass_GWaterSource* source = column->GWaterParams()->GWaterDataSource();
    host.Handler.SetPropertyObject(source);
    // The page is fetched only after the pending events have run, in the same order as
    // TLogPages::Open.
    QApplication::processEvents();
    auto* page = dynamic_cast<TLogTablePage*>(host.Frame(0));
    ASSERT_NE(page, nullptr);
    auto* index = ControlOf<TBorlexSpinEdit>(page, "EDIndex");
    ASSERT_TRUE(index->isEnabled());
    QApplication::setActiveWindow(&host.Window);
    TMessageDialogRecorder messages;
    TypeKeysInto(index, u"3"_s);
    EXPECT_EQ(source->MFrameObjIndex(), 3);
    // Beyond the frame's numbers: refused with a message, the number stays.
    TypeKeysInto(index, u"70000"_s);
    EXPECT_EQ(source->MFrameObjIndex(), 3);
    EXPECT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(index->Text(), u"3"_s);
    EXPECT_EQ(host.ChangeCodes(source), (std::vector<uint16_t>{203}));
}

TEST(GWaterTextPage, DepthOffDisablesItsSwitchesAndKeepsThem)
{
    TLogPages pages;
    TWClass_GWaterTextOptions* text = pages.GWater->GWaterParams()->TextOptions();
    // All three switches start on, so that it can be told apart whether switching the depth off
    // merely disables the two others or also clears them.
    text->SetDrawDepth(true);
    text->SetAbsoluteDepth(true);
    text->SetUseObjectAngle(true);
    TLogTablePage* page = pages.Open(text);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(ControlOf<QWidget>(page, "CBDepthAbs")->isEnabled());
    ClickBox(ControlOf<QWidget>(page, "CBDepth"));
    EXPECT_FALSE(text->DrawDepth());
    EXPECT_FALSE(ControlOf<QWidget>(page, "CBDepthAbs")->isEnabled());
    EXPECT_FALSE(ControlOf<QWidget>(page, "CBAngle")->isEnabled());
    EXPECT_TRUE(text->AbsoluteDepth());
    EXPECT_TRUE(text->UseObjectAngle());
    EXPECT_EQ(pages.Codes(), (std::vector<uint16_t>{202}));
    // The font page edits the texts' font.
    ASSERT_NE(page->SubFrame(u"SubFrameFont"_s), nullptr);
    // The cast brings the font to the base class in which the sub page returns its object, so that
    // the same object compares as equal pointers.
    EXPECT_EQ(page->SubFrame(u"SubFrameFont"_s)->GetPropertyClassObject(),
              static_cast<TW_Borlex*>(text->Schriftart()));
}

TEST(GWaterTextPage, TheAngleOfTheGraphicFixesTheInclinationBox)
{
    TLogPages pages;
    pages.Frame->Scale()->SetUseAngleInGraphic(true);
    TWClass_GWaterTextOptions* text = pages.GWater->GWaterParams()->TextOptions();
    // The depth has to be drawn here. With it off the inclination box is disabled anyway, and the
    // check below would not show the effect of the graphic's angle.
    text->SetDrawDepth(true);
    TLogTablePage* page = pages.Open(text);
    ASSERT_NE(page, nullptr);
    auto* angle = ControlOf<QAbstractButton>(page, "CBAngle");
    EXPECT_TRUE(angle->isChecked());
    EXPECT_FALSE(angle->isEnabled());
    EXPECT_FALSE(text->UseObjectAngle());
}

// ---- Bad input

struct TBadInput
{
    // Page is a short key that PageObject turns into an object of the fixture, Field the name of
    // the control on that page, and Typed the text to be refused.
    const char* Page;
    const char* Field;
    const char* Typed;
};

class LogScalePagesBadInput : public ::testing::TestWithParam<TBadInput>
{
};

// Only the first four keys are compared; everything else, "gwater" included, ends at the
// groundwater texts. A new page therefore needs a branch of its own before the last return.
TW_Borlex* PageObject(TLogPages& pages, const std::string& page)
{
    if (page == "axis")
        return pages.DepthScale->DrawParam()->Axis();
    if (page == "graphic")
        return pages.DepthScale->DrawParam()->Graphic();
    if (page == "text")
        return pages.DepthScale->DrawParam()->Text();
    if (page == "scale")
        return pages.Frame->Scale();
    return pages.GWater->GWaterParams()->TextOptions();
}

TEST_P(LogScalePagesBadInput, ARefusedNumberGivesAMessageAndChangesNothing)
{
    const TBadInput& c = GetParam();
    TLogPages pages;
    TLogTablePage* page = pages.Open(PageObject(pages, c.Page));
    ASSERT_NE(page, nullptr);
    // All three objects are saved as text before the typing, not just the one on the page, so a
    // value that ends up in a neighbouring object is noticed too.
    const QString depthScaleBefore = pages.DepthScale->SaveToClassXMLString();
    const QString gwaterBefore = pages.GWater->SaveToClassXMLString();
    const QString frameBefore = pages.Frame->Scale()->SaveToClassXMLString();
    TMessageDialogRecorder messages;
    auto* field = ControlOf<TBorlexSpinEdit>(page, c.Field);
    // ControlOf records a missing control but lets the test go on, so the test is stopped here
    // before the field is read.
    ASSERT_NE(field, nullptr);
    const QString shown = field->Text();
    TypeKeysInto(field, QString::fromLatin1(c.Typed));
    // Exactly one message: a number that is refused again when the entry is finished would give
    // two. On failure the recorded texts are printed, joined by a bar.
    EXPECT_EQ(messages.Texts().size(), 1) << messages.Texts().join(u'|').toStdString();
    EXPECT_EQ(field->Text(), shown);
    EXPECT_TRUE(pages.Codes().empty());
    EXPECT_EQ(pages.DepthScale->SaveToClassXMLString(), depthScaleBefore);
    EXPECT_EQ(pages.GWater->SaveToClassXMLString(), gwaterBefore);
    EXPECT_EQ(pages.Frame->Scale()->SaveToClassXMLString(), frameBefore);
}

// The rows with no text count as bad input as well: an emptied number field is refused with a
// message and gets its old text back, instead of being stored as zero.
INSTANTIATE_TEST_SUITE_P(
    Fields, LogScalePagesBadInput,
    // The field takes no letter: "1e400" arrives as 1400, out of these ranges.
    ::testing::Values(TBadInput{"axis", "EDHelpTicks", "1e400"}, TBadInput{"axis", "EDStep", "NaN"},
                      TBadInput{"axis", "EDStep", ""}, TBadInput{"axis", "EDStep", "20000"},
                      TBadInput{"axis", "EDHelpTicks", "101"}, TBadInput{"axis", "EDFactor", "0"},
                      TBadInput{"graphic", "EDWidth", "7,5"}, TBadInput{"graphic", "EDWidth", "-1"},
                      TBadInput{"text", "EDKomma", "9"}, TBadInput{"scale", "EDScale", "0"},
                      TBadInput{"scale", "EDScale", "4,5"}, TBadInput{"gwater", "EdKomma", "1e400"},
                      TBadInput{"gwater", "EdKomma", ""}));

TEST(LogScalePagesBadText, LongNamesAndOpenMacrosAreKeptAsTheyAreOrCut)
{
    TLogPages pages;
    TWClass_GWaterSource* source = pages.GWater->GWaterParams()->GWaterDataSource();
    // Far longer than a name can be when typed. Set directly it is kept and shown in full, in
    // brackets since no such table exists; only typing into a field cuts it.
    const QString longName(10000, u'X');
    source->SetDataSource(longName);
    TLogTablePage* page = pages.Open(source);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ControlOf<TBorlexComboBox>(page, "CBSources")->currentText(), u'[' + longName + u']');
    EXPECT_EQ(source->DataSource(), longName);
    EXPECT_TRUE(pages.Codes().empty());

    TWClass_ScaleParams* scale = pages.Frame->Scale();
    TLogTablePage* scalePage = pages.Open(scale);
    ASSERT_NE(scalePage, nullptr);
    auto* fields = ControlOf<TBorlexComboBox>(scalePage, "CBScaleField");
    // A macro with its closing sign missing is stored as typed, neither completed nor refused.
    TypeKeysInto(fields, u"$ZCOORDB"_s);
    EXPECT_EQ(scale->ScaleField(), u"$ZCOORDB"_s);
    TypeKeysInto(fields, longName);
    // The field takes no more than a name's length.
    EXPECT_EQ(scale->ScaleField(), QString(256, u'X'));
}

} // namespace LogScalePagesTestDetail
