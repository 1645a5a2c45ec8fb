// The page of a result curve of the time-line charts: the kinds its owner offers (a regression, a
// generated series, neither), a stored kind the owner does not offer, the level and tolerance
// typed key by key with a decimal comma and refused where they draw nothing, the band's side, the
// switches that bring the line's and the symbol's nodes and the name that the node shows.
#include "DataSeqPagesTestSupport.h"
#include "MessageDialogRecorder.h"
#include "PropertyFrameHost.h"
#include "SignPickerSteps.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_FormatSettings.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexLabel.h"
#include "logs/params/TW_CurveVisualResult.h"
#include "logs/ui/TWFRM_CurveVisualResult.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace DataSeqPagesTestSupport;

namespace CurveVisualResultPageTestDetail {

// A result curve below an owner of that class number (a stand-in until the charts build it), or
// alone for 0, on its page.
struct TResultCurvePage
{
    // Builds the owner first, because the curve is created as its child. Passing 0 leaves Owner
    // empty and makes the curve a root.
    explicit TResultCurvePage(uint16_t ownerNumber)
    {
        // Runs before Open, since the host picks a page from the frame classes registered by then.
        RegisterFrameClasses();
        if (ownerNumber) {
            Owner = TW_ClassRegistry::Current().CreateClassByNumber(ownerNumber);
            Own = TW_Borlex::CreateChild<TWClass_CurveVisualResult>(Owner.get());
        } else {
            Own = TW_Borlex::CreateRoot<TWClass_CurveVisualResult>();
        }
        Curve = Own.get();
        // Focus changes in Qt need an active window, and the field tests depend on focus leaving
        // an editor to store its text.
        QApplication::setActiveWindow(&Host.Window);
    }
    TWFRM_CurveVisualResult* Open()
    {
        // The cast gives null when the host shows no page or a page of another type, so callers
        // assert on the result before using it.
        auto* page = dynamic_cast<TWFRM_CurveVisualResult*>(Host.Open(Curve));
        QApplication::setActiveWindow(&Host.Window);
        return page;
    }

    // Members go in reverse order of declaration: Host first, while the curve it shows is still
    // alive, then the curve, and its owner last. Moving Host above the curve would leave it with a
    // dangling pointer during teardown.
    std::unique_ptr<TW_Borlex> Owner;
    std::unique_ptr<TWClass_CurveVisualResult> Own;
    // Not owning: it points at the object held by Own.
    TWClass_CurveVisualResult* Curve = nullptr;
    TPropertyFrameHost Host{QSize(760, 520)};
};

// Texts in list order, so that comparing two lists also checks the order of the entries.
QStringList Items(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->itemText(i));
    return items;
}

} // namespace CurveVisualResultPageTestDetail

using namespace CurveVisualResultPageTestDetail;

TEST(CurveVisualResult, ANewCurveHasTheDefaultsOfItsItemsAndKeepsThemInItsStream)
{
    auto curve = TW_Borlex::CreateRoot<TWClass_CurveVisualResult>();
    EXPECT_TRUE(curve->ShowLine());
    EXPECT_FALSE(curve->ShowSymbol());
    EXPECT_TRUE(curve->ShowInLegend());
    EXPECT_EQ(curve->LevelType(), tlt_BothBand);
    // Outside a regression or a generator a new curve is a confidence band.
    EXPECT_EQ(curve->CalculationMode(), clm_ConfidenceBand);
    EXPECT_EQ(curve->DisplayName(), u"untitled"_s);
    EXPECT_EQ(curve->GetUserClassName(), u"untitled"_s);
    ASSERT_NE(curve->CurveLine(), nullptr);
    ASSERT_NE(curve->CurveSymbol(), nullptr);
    // Without an owner the class number is 0, the same value the page fixture uses for a curve
    // that stands alone.
    EXPECT_EQ(curve->OwnerClassNumber(), 0);

    curve->SetDisplayName(u"Upper 90"_s);
    curve->SetLevelValue(0.9);
    // The side, the kind and the symbol switch are each set to something other than the default
    // checked above, so a value lost in the stream would show up as its default.
    curve->SetLevelType(tlt_HighBand);
    curve->SetCalculationMode(clm_PredictionBand);
    curve->SetShowSymbol(true);
    // A second, freshly built object: whatever it holds after loading beyond the defaults can only
    // have come from the bytes.
    auto read = TW_Borlex::CreateRoot<TWClass_CurveVisualResult>();
    read->LoadFromBytes(curve->SaveToBytes());
    EXPECT_EQ(read->DisplayName(), u"Upper 90"_s);
    EXPECT_DOUBLE_EQ(read->LevelValue(), 0.9);
    EXPECT_EQ(read->LevelType(), tlt_HighBand);
    EXPECT_EQ(read->CalculationMode(), clm_PredictionBand);
    EXPECT_TRUE(read->ShowSymbol());
}

TEST(CurveVisualResultPage, TheOwnerDecidesTheOfferedKindsTheLabelAndTheLevelField)
{
    // One owner and what the page must offer for it. Tolerance tells which of the two number
    // fields shows: true for Spin_Tolerance, false for Spin_Confidence.
    struct Case
    {
        uint16_t Owner;
        QStringList Kinds;
        const char16_t* Label;
        bool Tolerance;
    };
    const Case cases[] = {
        {1127, {u"Confidence interval"_s, u"Confidence band"_s, u"Prediction band"_s}, u"Level:", false},
        {1357, {u"Linear tolerance bound"_s}, u"Tolerance:", true},
        {0, {u"Confidence band"_s, u"Prediction band"_s}, u"Level:", false},
        // Any other owner counts as neither.
        {1152, {u"Confidence band"_s, u"Prediction band"_s}, u"Level:", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Owner);
        TResultCurvePage curve(c.Owner);
        // 1127 and 1357 come back as they are, while 1152 is reported as 0. That is why the last
        // row expects the same kinds and label as the row without an owner.
        EXPECT_EQ(curve.Curve->OwnerClassNumber(), c.Owner == 1152 ? 0 : c.Owner);
        auto* page = curve.Open();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Items(page->ControlAs<QComboBox>(u"Cbx_ResultType"_s)), c.Kinds);
        EXPECT_EQ(page->ControlAs<TBorlexLabel>(u"LB_AdditionalParam"_s)->text(),
                  QString::fromUtf16(c.Label));
        // isVisibleTo asks whether the field would show if the page did, so the answer does not
        // hang on the window being on screen. The two checks together demand exactly one visible
        // field.
        EXPECT_EQ(page->Control(u"Spin_Tolerance"_s)->isVisibleTo(page), c.Tolerance);
        EXPECT_EQ(page->Control(u"Spin_Confidence"_s)->isVisibleTo(page), !c.Tolerance);
        // A new curve starts with the first kind its owner offers.
        EXPECT_EQ(page->ControlAs<QComboBox>(u"Cbx_ResultType"_s)->currentIndex(), 0);
    }
}

TEST(CurveVisualResultPage, AnUnofferedKindStaysStoredUntilOneIsPickedAndTheSameKindReportsNothing)
{
    TResultCurvePage curve(1357);
    // A new curve below a generator is a tolerance bound: store a kind it does not offer.
    ASSERT_EQ(curve.Curve->CalculationMode(), clm_ToleranceBand);
    // Below 1357 the list holds a single entry, the tolerance bound, so this kind has no entry to
    // select.
    curve.Curve->SetCalculationMode(clm_ConfidenceTolmbund);
    auto* page = curve.Open();
    ASSERT_NE(page, nullptr);
    auto* kinds = page->ControlAs<QComboBox>(u"Cbx_ResultType"_s);
    // An index of -1 means that nothing is selected. Opening the page must not fall back to entry
    // 0, as that would overwrite the stored kind without the user choosing anything.
    EXPECT_EQ(kinds->currentIndex(), -1);
    EXPECT_TRUE(kinds->currentText().isEmpty());
    EXPECT_EQ(curve.Curve->CalculationMode(), clm_ConfidenceTolmbund);
    EXPECT_TRUE(curve.Host.ChangeCodes().empty());

    PickComboItem(*kinds, 0);
    QApplication::processEvents();
    EXPECT_EQ(curve.Curve->CalculationMode(), clm_ToleranceBand);
    // The notes are not cleared between the two picks. One 203 here and still one 203 after the
    // second pick shows that the second added nothing.
    EXPECT_EQ(curve.Host.ChangeCodes(curve.Curve), (std::vector<uint16_t>{203}));
    // The same entry picked again changes and reports nothing.
    PickComboItem(*kinds, 0);
    QApplication::processEvents();
    EXPECT_EQ(curve.Curve->CalculationMode(), clm_ToleranceBand);
    EXPECT_EQ(curve.Host.ChangeCodes(curve.Curve), (std::vector<uint16_t>{203}));

    // Below a regression the prediction band is the third entry.
    TResultCurvePage regression(1127);
    auto* regressionPage = regression.Open();
    auto* regressionKinds = regressionPage->ControlAs<QComboBox>(u"Cbx_ResultType"_s);
    // The index counts within the list of this owner, not over all kinds: entry 0 stands for
    // clm_ToleranceBand below 1357 but for clm_ConfidenceTolmbund below 1127. Code that maps an
    // index to a kind has to go through the offered list.
    PickComboItem(*regressionKinds, 2);
    QApplication::processEvents();
    EXPECT_EQ(regression.Curve->CalculationMode(), clm_PredictionBand);
    PickComboItem(*regressionKinds, 0);
    QApplication::processEvents();
    EXPECT_EQ(regression.Curve->CalculationMode(), clm_ConfidenceTolmbund);
    // Two real changes, from the band to entry 2 and on to entry 0, give one report each.
    EXPECT_EQ(regression.Host.ChangeCodes(regression.Curve), (std::vector<uint16_t>{203, 203}));
}

TEST(CurveVisualResultPage, TheLevelIsTypedWithADecimalCommaAndZeroOrNoNumberKeepsThePreviousLevel)
{
    // With these separators "0,9" reads as 0.9. The settings are in force before the first page
    // opens, so showing and reading a number use the same format.
    TWFormatSettings german;
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    const TWFormatSettingsScope scope(german);
    TMessageDialogRecorder messages;

    // Stored is the level expected after leaving the field. In a refused row it is the level a new
    // curve starts with: 0.95 below 1127 and 1 below 1357.
    struct Typed
    {
        uint16_t Owner;
        const char* Field;
        const char16_t* Text;
        double Stored;
        bool Refused;
    };
    // For the confidence level both ends are shut out, 0 as well as 1. "1e400" is too large for a
    // double and "NaN" is no number to compare, so both need refusing apart from the range. "0,00"
    // shows that the tolerance is judged by its value, not by its text.
    const Typed cases[] = {
        {1127, "Spin_Confidence", u"0,9", 0.9, false}, {1127, "Spin_Confidence", u"0,995", 0.995, false},
        {1127, "Spin_Confidence", u"0", 0.95, true},   {1127, "Spin_Confidence", u"1", 0.95, true},
        {1127, "Spin_Confidence", u"abc", 0.95, true}, {1127, "Spin_Confidence", u"1e400", 0.95, true},
        {1127, "Spin_Confidence", u"NaN", 0.95, true}, {1357, "Spin_Tolerance", u"12,5", 12.5, false},
        {1357, "Spin_Tolerance", u"-3", -3, false},    {1357, "Spin_Tolerance", u"0", 1, true},
        {1357, "Spin_Tolerance", u"0,00", 1, true},
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Text).toStdString());
        // A new curve for each row: a refused entry must fall back to the starting level, not to
        // what the row before stored, and the change list starts empty.
        TResultCurvePage curve(c.Owner);
        auto* page = curve.Open();
        ASSERT_NE(page, nullptr);
        // The recorder outlives the rows, so it is emptied before typing to count just this row's
        // message.
        messages.Requests.clear();
        // Leaving the field with Tab is what stores or refuses the text, so the checks below come
        // after it.
        TypeAndTab(page->Control(QString::fromLatin1(c.Field)), QString::fromUtf16(c.Text));
        EXPECT_DOUBLE_EQ(curve.Curve->LevelValue(), c.Stored);
        EXPECT_EQ(messages.Requests.size(), c.Refused ? 1u : 0u);
        EXPECT_EQ(curve.Host.ChangeCodes(curve.Curve),
                  c.Refused ? std::vector<uint16_t>{} : std::vector<uint16_t>{203});
        // The tolerance has no range: only 0 is refused, with its own message.
        if (c.Refused && c.Owner == 1357)
            EXPECT_EQ(messages.Requests.front().Text, u"The value must not be 0."_s);
    }
}

TEST(CurveVisualResultPage, TheNameSideAndSwitchesAreStoredAndTheNodesFollow)
{
    TResultCurvePage curve(0);
    auto* page = curve.Open();
    ASSERT_NE(page, nullptr);
    TWClass_SignOutLine* line = curve.Curve->CurveLine();
    TWClass_DataSeqSymbol* symbol = curve.Curve->CurveSymbol();
    EXPECT_NE(curve.Host.NodeOf(line), nullptr) << "the line is drawn, its node shows";
    // A new curve does not show its symbol, so the tree has no node for it until the switch is
    // ticked further down.
    EXPECT_EQ(curve.Host.NodeOf(symbol), nullptr);

    auto* name = page->ControlAs<TBorlexButtonEdit>(u"Edit_DisplayName"_s);
    EXPECT_FALSE(name->Button()->isVisible());
    TypeAndTab(name, u"Prediction 90 %"_s);
    EXPECT_EQ(curve.Curve->DisplayName(), u"Prediction 90 %"_s);
    EXPECT_EQ(curve.Host.NodeOf(curve.Curve)->text(0), u"Prediction 90 %"_s);
    std::vector<uint16_t> codes = curve.Host.ChangeCodes(curve.Curve);
    // all_of is true for an empty range, so the list has to be checked for content first. The
    // number of reports is left open; only their code is fixed.
    ASSERT_FALSE(codes.empty());
    EXPECT_TRUE(std::all_of(codes.begin(), codes.end(), [](uint16_t code) { return code == 202; }));
    curve.Host.Notes.clear();

    // Changed is called after the click and reads the live curve and tree through references, so
    // it sees the new state and not the one from when the table was built.
    struct Click
    {
        const char* Control;
        std::function<bool()> Changed;
        uint16_t Code;
    };
    // The order counts. The side starts at both, so high and then low are each a real change. The
    // line and the legend start switched on, so their click turns them off, while the symbol
    // starts off and is turned on. Only the legend switch reports 202; the others report 203.
    const Click clicks[] = {
        {"RB_HighBand", [&] { return curve.Curve->LevelType() == tlt_HighBand; }, 203},
        {"RB_LowBand", [&] { return curve.Curve->LevelType() == tlt_LowBand; }, 203},
        {"CB_ShowCurve",
         [&] { return !curve.Curve->ShowLine() && !curve.Host.NodeOf(curve.Curve->CurveLine()); }, 203},
        {"CB_ShowSymbol",
         [&] { return curve.Curve->ShowSymbol() && curve.Host.NodeOf(curve.Curve->CurveSymbol()); }, 203},
        {"CB_ShowInLegend", [&] { return !curve.Curve->ShowInLegend(); }, 202},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.Control);
        curve.Host.Notes.clear();
        auto* button = page->ControlAs<QAbstractButton>(QString::fromLatin1(c.Control));
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->toolTip().isEmpty());
        ClickBox(button);
        EXPECT_TRUE(c.Changed());
        // Exactly one code per click: a second report from refreshing the page or the tree would
        // fail here.
        EXPECT_EQ(curve.Host.ChangeCodes(curve.Curve), std::vector<uint16_t>{c.Code});
    }
}

TEST(CurveVisualResultPage, TheHelpPictureShowsTheSampleBandAndChangesNothing)
{
    // The curve is set up to differ from the sample: its owner calls for the tolerance field and
    // its legend switch is off. Help mode must show the level field and a ticked box all the same.
    TResultCurvePage curve(1357);
    curve.Curve->SetShowInLegend(false);
    auto* page = curve.Open();
    ASSERT_NE(page, nullptr);
    page->SetHelpCtrlClassMode(true);
    EXPECT_EQ(page->ControlAs<TBorlexButtonEdit>(u"Edit_DisplayName"_s)->text(), u"Level 95"_s);
    EXPECT_EQ(page->ControlAs<TBorlexLabel>(u"LB_AdditionalParam"_s)->text(), u"Level:"_s);
    EXPECT_TRUE(page->Control(u"Spin_Confidence"_s)->isVisibleTo(page));
    EXPECT_EQ(page->ControlAs<TBorlexSpinEdit>(u"Spin_Confidence"_s)->Value(), 0.95);
    EXPECT_TRUE(page->ControlAs<QAbstractButton>(u"RB_BothBand"_s)->isChecked());
    EXPECT_TRUE(page->ControlAs<QAbstractButton>(u"CB_ShowCurve"_s)->isChecked());
    EXPECT_TRUE(page->ControlAs<QAbstractButton>(u"CB_ShowInLegend"_s)->isChecked());
    // The sample lives in the controls only. The name and the legend switch of the curve keep
    // their values, and nothing is reported.
    EXPECT_EQ(curve.Curve->DisplayName(), u"untitled"_s);
    EXPECT_FALSE(curve.Curve->ShowInLegend());
    EXPECT_TRUE(curve.Host.ChangeCodes().empty());
}
