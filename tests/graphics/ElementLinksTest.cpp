/*
 * Exercises how graphic elements find each other and what they pass on: links by name, dependants,
 * the page count of a master, sub-elements, scale parameters and attributes. Most tests build a
 * fake graphic with one object frame and add children that write their calculation and drawing
 * steps to a shared journal, so the order of calls can be compared as a list of strings. Elements
 * created without a parent serve as the counterpart and show the answers given when there is no
 * group or graphic to ask.
 */
#include "TTestGroupChild.h"
#include "TW_FakeGraphic.h"
#include "TW_TestObjectFrame.h"

#include "foundation/graphics/world/TWO_System.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementAttributes.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "logdata/TW_ScaleParams.h"
#include "schema/tables/TW_Record.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The children receive the address of Journal, so the structure has to stay where it was
// constructed. Graphic owns the frame and its children; Frame and the pointers returned by Add are
// valid only as long as it lives.
struct TFrameWithChildren
{
    TFrameWithChildren()
    {
        Graphic = TW_FakeGraphic::Create();
        Frame = Graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
        Frame->SetElementPosition(0, 0, 2000, 2000);
    }
    TTestGroupChild* Add(uint16_t kind, const QString& name)
    {
        return Frame->Add(TTestGroupChild::Create(kind, name, 100, 100, 200, 200, &Journal));
    }
    std::unique_ptr<TW_FakeGraphic> Graphic;
    TW_TestObjectFrame* Frame = nullptr;
    QStringList Journal;
};

TEST(ElementLinks, AFrameIsLinkedByItsLegendName)
{
    TFrameWithChildren f;
    f.Frame->Basic()->SetElementName(u"My frame"_s);
    // The frame answers with a fixed link name even though it has been named "My frame". The
    // legend reaches it through that name, in lower case.
    EXPECT_EQ(f.Frame->Link_CompareName(), u"%ObjectFrameLegend"_s);
    TTestGroupChild* legend = f.Add(WLOT_DrawGraphicLegend, u"legend"_s);
    legend->LinkTo = u"%objectframelegend"_s;
    EXPECT_EQ(legend->Link_GetLinkTo(), f.Frame);
}

TEST(ElementLinks, ALegendFindsItsLogIgnoringCase)
{
    TFrameWithChildren f;
    TTestGroupChild* log = f.Add(WLOT_DrawLog, u"log1"_s);
    TTestGroupChild* legend = f.Add(WLOT_DrawGraphicLegend, u"legend"_s);
    legend->LinkTo = u"LOG1"_s;
    EXPECT_EQ(legend->Link_GetLinkToElementar(), log);
    legend->LinkTo.clear();
    // An empty link means no target; it does not match elements without a name.
    EXPECT_EQ(legend->Link_GetLinkTo(), nullptr);
    legend->LinkTo = u"nothing of that name"_s;
    EXPECT_EQ(legend->Link_GetLinkTo(), nullptr);
}

TEST(ElementLinks, DependingElementsAreFoundInGroupOrder)
{
    TFrameWithChildren f;
    TTestGroupChild* log = f.Add(WLOT_DrawLog, u"log"_s);
    TTestGroupChild* first = f.Add(WLOT_DrawDataSequence, u"curve"_s);
    TTestGroupChild* second = f.Add(WLOT_DrawGraphicLegend, u"legend"_s);
    first->LinkTo = u"LOG"_s;
    second->LinkTo = u"log"_s;
    // The list is optional: with nullptr the call only answers whether there are dependants.
    EXPECT_TRUE(log->Link_HasDependingElements(nullptr));
    std::vector<TWClass_GraphicElementar*> depending;
    EXPECT_TRUE(log->Link_HasDependingElements(&depending));
    // The curve was added before the legend, and the result keeps that order. Both spellings of
    // the name, "LOG" and "log", count as links.
    EXPECT_EQ(depending, (std::vector<TWClass_GraphicElementar*>{first, second}));
    EXPECT_FALSE(first->Link_HasDependingElements(nullptr));

    // Outside any group nothing depends on an element.
    auto alone = TTestGroupChild::Create(WLOT_DrawLog, u"log"_s, 0, 0, 10, 10);
    EXPECT_FALSE(alone->Link_HasDependingElements(nullptr));

    // A refresh recalculates the curve and the legend, not the log itself.
    f.Journal.clear();
    log->Link_RefreshDependingElements();
    EXPECT_EQ(f.Journal, (QStringList{u"calc curve"_s, u"calc legend"_s}));
}

TEST(ElementLinks, TheLinkListNamesTheFrameAndTheNamedElements)
{
    TFrameWithChildren f;
    f.Add(WLOT_DrawLog, u"zeta"_s);
    f.Add(WLOT_DrawLog, u"alpha"_s);
    // Has a requested type but no name, so it must not show up in the list. The text element below
    // has a name, but its type is not requested.
    f.Add(WLOT_DrawLog, QString());
    TTestGroupChild* text = f.Add(WLOT_DrawText, u"text"_s);
    TWL_OTypes types;
    types.set(WLOT_DrawLog);
    types.set(WLOT_SObjectFrame);
    QStringList items{u"kept"_s};
    text->Link_GetLinkToList(items, types);
    // The frame appears under a localized text whose place in the order depends on the language,
    // so the expected entries are sorted here instead of being written in order.
    QStringList expected{LocalizedString(1032), u"alpha"_s, u"zeta"_s};
    expected.sort();
    // New entries are sorted among themselves and appended. Sorting the whole list would put
    // "kept" between "alpha" and "zeta".
    EXPECT_EQ(items, QStringList{u"kept"_s} + expected);
}

TEST(ElementLinks, PagesComeFromTheFramesMaster)
{
    TFrameWithChildren f;
    TTestGroupChild* master = f.Add(WLOT_DrawLog, u"master"_s);
    // The depth has to be set before CALC_SetMasterElement, which chooses this element over the
    // one without a depth.
    master->MaxDepth = 30;
    TTestGroupChild* other = f.Add(WLOT_DrawGWater, u"water"_s);
    f.Frame->CALC_SetMasterElement();
    // The page count is set by hand instead of being calculated. With 2 pages, page 2 is accepted
    // and page 3 refused, also for the element that is not the master.
    f.Frame->CALC_GetFlexPages()->PageCount = 2;
    EXPECT_EQ(other->CALC_GetMasterPageCount(), 2);
    EXPECT_TRUE(other->DRAW_IsOnPage(2));
    EXPECT_FALSE(other->DRAW_IsOnPage(3));
    EXPECT_TRUE(master->DRAW_IsOnPage(2));
    EXPECT_EQ(other->CALC_GetMaster(), master);

    auto alone = TTestGroupChild::Create(WLOT_DrawLog, u"alone"_s, 0, 0, 10, 10);
    // Without a frame an element still counts one page of its own, while the master's count is 0
    // because there is no master.
    EXPECT_EQ(alone->CALC_GetPageCount(), 1);
    EXPECT_EQ(alone->CALC_GetMasterPageCount(), 0);
}

TEST(ElementLinks, SubElementsAreDrawnUnderSelectedOnly)
{
    TFrameWithChildren f;
    TTestGroupChild* owner = f.Add(WLOT_DrawRectangle, u"owner"_s);
    // With two sub-elements the journal holds three draw and paint pairs: the owner, then owner.1
    // and owner.2. Only the owner is selected, so its selection has to carry over to them.
    owner->SubElements = 2;
    owner->CalcOK = true;
    owner->Basic()->SetSelected(true);
    owner->SetExtention();
    TWL_DrawOptions options;
    options.DrawOnlySelected = true;
    options.ClipRect = TWRect{0, 0, 2100, 2970};
    EXPECT_TRUE(owner->CheckDraw(nullptr, nullptr, TWO_System::CreatePage(2100, 2970), options));
    EXPECT_EQ(f.Journal, (QStringList{u"draw owner"_s, u"paint owner"_s, u"draw owner.1"_s,
                                      u"paint owner.1"_s, u"draw owner.2"_s, u"paint owner.2"_s}));
}

TEST(ElementInformation, ScaleParametersPassUpThroughAGroup)
{
    TFrameWithChildren f;
    // The extra group lies between child and frame, so the child's request has to pass two levels
    // to reach the frame's scale.
    TWClass_GraphicGroup* group = f.Frame->Add(TW_Borlex::CreateRoot<TWClass_GraphicGroup>());
    TTestGroupChild* child = group->Add(TTestGroupChild::Create(WLOT_DrawLog, u"deep"_s, 0, 0, 10, 10));
    EXPECT_EQ(child->INFO_GetScaleParams(), f.Frame->Scale());
    EXPECT_EQ(group->INFO_GetScaleParams(), f.Frame->Scale());
}

TEST(ElementInformation, WithoutAGraphicThereIsNoUnitSystemAndNoSelector)
{
    auto alone = TTestGroupChild::Create(WLOT_DrawText, u"text"_s, 0, 0, 10, 10);
    EXPECT_EQ(alone->INFO_UnitSystem(), QString());
    // Set beforehand so that the false below is a result of the parsing. Without a graphic the
    // text comes back unchanged, placeholder included.
    alone->HasSelectorContent = true;
    EXPECT_EQ(alone->QView_ParseQVSelectors(u"Depth <%SEL1%>"_s, false), u"Depth <%SEL1%>"_s);
    EXPECT_FALSE(alone->HasSelectorContent);
    EXPECT_EQ(alone->QView_FindSelectorInstance(u"SEL1"_s), nullptr);
    EXPECT_EQ(alone->INFO_GetPictureLayoutList(), nullptr);
    EXPECT_FALSE(alone->ATTRIBUTES_Defined());
}

TEST(ElementInformation, AttributesFollowTheElementsType)
{
    auto polyline = TTestGroupChild::Create(WLOT_DrawPolyLine, u"polyline"_s, 0, 0, 10, 10);
    TWClass_GraphicElementAttributes* attributes = polyline->WithAttributes();
    ASSERT_NE(attributes, nullptr);
    EXPECT_EQ(attributes->GetUserClassName(), LocalizedString(2751));
    attributes->AttributeRecord()->SetValue(qsizetype{0}, u"asphalt"_s);
    // Starts as line attributes with a value, so the switch to kind 1 has something to discard: a
    // changed type empties the record.
    attributes->AttributeType = 2;
    // Closed: polygon attributes.
    polyline->AttributeKind = 1;
    polyline->ATTRIBUTES_CheckType();
    EXPECT_EQ(attributes->AttributeType, 1);
    EXPECT_TRUE(attributes->IsEmpty());
    attributes->AttributeRecord()->SetValue(qsizetype{0}, u"meadow"_s);
    // The type already matches this time, so the check must leave "meadow" in place.
    polyline->ATTRIBUTES_CheckType();
    EXPECT_FALSE(attributes->IsEmpty());
    // Opened again: line attributes.
    polyline->AttributeKind = 2;
    polyline->ATTRIBUTES_CheckType();
    EXPECT_EQ(attributes->AttributeType, 2);
    EXPECT_TRUE(attributes->IsEmpty());
    // A group clears the attributes of its children.
    attributes->AttributeRecord()->SetValue(qsizetype{0}, u"road"_s);
    auto group = TW_Borlex::CreateRoot<TWClass_GraphicGroup>();
    // The group takes over the element; polyline is null afterwards, and inGroup is the pointer to
    // use from here on.
    TTestGroupChild* inGroup = group->Add(std::move(polyline));
    group->ATTRIBUTES_Clear();
    EXPECT_TRUE(inGroup->WithAttributes()->IsEmpty());
}

} // namespace
