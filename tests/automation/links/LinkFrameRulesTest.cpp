// The decisions of the link pages without their widgets: which kinds are offered for an
// availability, which condition controls are open, which buttons stored values show, and what a
// typed quick-view entry stores.
#include "automation/links/TLinkFrameRules.h"
#include "automation/links/TW_WLLink.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;
using namespace TLinkFrameRules;

namespace LinkFrameRulesDetail {

// Gives the position of a kind in LinkKindOrder, found by a linear search. A kind that is absent
// gives the size of the order, one past the last button, so a result used as an index needs a kind
// that is in the order.
size_t ButtonOf(TWLinkType kind)
{
    for (size_t i = 0; i < LinkKindOrder.size(); ++i)
        if (LinkKindOrder[i] == kind)
            return i;
    return LinkKindOrder.size();
}

} // namespace LinkFrameRulesDetail

using namespace LinkFrameRulesDetail;

TEST(LinkFrameRules, EachKindButtonFollowsTheAvailabilityOfItsOwnKind)
{
    struct TCase
    {
        const char* Name;
        std::set<TWLinkType> Available;
    };
    // The two single-kind rows guard against a button that follows its neighbour's availability:
    // with only the report available, the website button must stay off, and the reverse.
    const TCase cases[] = {
        {"report without website", {glinkt_GetPortalReport}},
        {"website without report", {glinkt_GoToURL}},
        {"everything but a page change", {glinkt_None, glinkt_GetPortalPage, glinkt_GetPortalReport,
                                          glinkt_GetPortalData, glinkt_GoToURL, glinkt_ShowDocument}},
        {"nothing", {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The rule asks the given function once per kind of interest and answers with an array
        // parallel to LinkKindOrder, so index i below means the same button in both.
        const auto enabled = EnabledLinkKinds([&](TWLinkType kind) { return c.Available.count(kind) > 0; });
        for (size_t i = 0; i < LinkKindOrder.size(); ++i)
            EXPECT_EQ(enabled[i], c.Available.count(LinkKindOrder[i]) > 0) << "button " << i;
    }
    // The value-initialised array holds false in every place, so the comparison demands that each
    // button is off.
    EXPECT_EQ(EnabledLinkKinds({}), (std::array<bool, LinkKindOrder.size()>{})) << "no link: nothing offered";
    // The buttons stand in the order of their captions: none, portal page, change page, report,
    // download, website, document.
    EXPECT_EQ(ButtonOf(glinkt_GoToPage), 2u);
    EXPECT_EQ(ButtonOf(glinkt_GetPortalReport), 3u);
    EXPECT_EQ(ButtonOf(glinkt_GoToURL), 5u);
}

// A link of a variable text may change the page; the same link elsewhere may not.
TEST(LinkFrameRules, ThePageChangeIsOfferedOnlyBelowAVariableText)
{
    // The link is created as a root, so no variable text stands above it and the page change must
    // be refused.
    auto link = TW_Borlex::CreateRoot<TWClass_WLLink>();
    const auto enabled = EnabledLinkKinds([&](TWLinkType kind) { return link->LinkTypeAvailable(kind); });
    EXPECT_FALSE(enabled[ButtonOf(glinkt_GoToPage)]);
    EXPECT_TRUE(enabled[ButtonOf(glinkt_GetPortalReport)]);
    EXPECT_TRUE(enabled[ButtonOf(glinkt_GoToURL)]);
}

TEST(LinkFrameRules, TheConditionControlsOpenWithTheirConditionType)
{
    struct TCase
    {
        Tcltype Type;
        bool HelpMode;
        bool Memo, Group, Buttons;
    };
    // Help mode takes away only the format buttons of a result condition; memo and group stay
    // open. The last row casts 7, a type number unlike the three named ones, and expects just the
    // memo.
    const TCase cases[] = {
        {Tcltype::tcl_withoutcondition, false, false, false, false},
        {Tcltype::tcl_recordcondition, false, true, false, false},
        {Tcltype::tcl_resultcondition, false, true, true, true},
        {Tcltype::tcl_resultcondition, true, true, true, false},
        {static_cast<Tcltype>(7), false, true, false, false},
    };
    for (const TCase& c : cases) {
        // Packs both inputs into one number for the failure message: type 7 without help mode
        // shows as 70.
        SCOPED_TRACE(int(c.Type) * 10 + int(c.HelpMode));
        const TConditionControls controls = ConditionControls(c.Type, c.HelpMode);
        EXPECT_EQ(controls.ConditionMemo, c.Memo);
        EXPECT_EQ(controls.CellTypeGroup, c.Group);
        EXPECT_EQ(controls.FormatButtons, c.Buttons);
    }
}

TEST(LinkFrameRules, StoredValuesShowOnTheirButtons)
{
    // Values other than 0, 2, 4 and 8, here 1 and 255, fall back to the numeric button.
    const std::pair<uint8_t, TCellTypeButton> formats[] = {
        {0, ctb_Alphanumeric}, {2, ctb_Numeric}, {4, ctb_Date}, {8, ctb_Timestamp}, {1, ctb_Numeric}, {255, ctb_Numeric}};
    for (const auto& [stored, button] : formats)
        EXPECT_EQ(CellTypeButtonOf(stored), button) << int(stored);
    for (const TCellTypeButton button : {ctb_Numeric, ctb_Alphanumeric, ctb_Date, ctb_Timestamp})
        EXPECT_EQ(CellTypeButtonOf(CellTextFormatOf(button)), button) << "a chosen button stays chosen";
    // Stored values above 3 show on the last button, so 4 and 200 both give 3.
    const std::pair<uint8_t, int> pages[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {200, 3}};
    for (const auto& [stored, button] : pages)
        EXPECT_EQ(GoToPageButtonOf(stored), button) << int(stored);
}

TEST(LinkFrameRules, ATypedQuickViewEntryStoresTheNumberOfItsLastBrackets)
{
    // Blanks inside the brackets are ignored, and of two pairs the last counts: "Layers [3] [ 12
    // ]" gives 12. The number must fit 16 bits, so 65535 is kept while 65536 gives 0, as do a
    // sign, letters, an unclosed bracket and an empty text.
    const std::pair<QString, uint16_t> cases[] = {
        {u"Vertical scale [512]"_s, 512},
        {u"[7]"_s, 7},
        {u"Layers [3] [ 12 ]"_s, 12},
        {u"Vertical scale"_s, 0},
        {u"Vertical scale [abc]"_s, 0},
        {u"Vertical scale [-4]"_s, 0},
        {u"Vertical scale [65535]"_s, 65535},
        {u"Vertical scale [65536]"_s, 0},
        {u"Vertical scale [12"_s, 0},
        {QString(), 0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(QuickViewClassIDOf(text), expected) << text.toStdString();
}
