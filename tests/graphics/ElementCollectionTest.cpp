/*
 * Exercises element collections and layers of a graphic, with the collection held by a fake
 * graphic. The collection tests each build a fixture of their own, fill it mostly through Add, and
 * compare what lookups, enumerators, hit tests, drawing, deletion checks and the tree return with
 * the raw pointers they kept. Those pointers are only views: after insertion the collection holds
 * the elements, so they stay usable only while the fixture lives and the element is not deleted.
 * The layer tests need no graphic and work on a free-standing layer.
 */
#include "MessageDialogRecorder.h"
#include "TTestGroupChild.h"
#include "TW_FakeGraphic.h"
#include "TW_FakeViewHandlers.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_Layer.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The name comes first here, unlike in Create, so that the kind and the rectangle can be left to
// their defaults. The result still has to be placed, through the fixture's Add, a group's Add or a
// plain Insert.
std::unique_ptr<TTestGroupChild> Child(const QString& name, uint16_t kind = WLOT_DrawRectangle, int32_t x = 0,
                                       int32_t y = 0, int32_t w = 100, int32_t h = 100)
{
    return TTestGroupChild::Create(kind, name, x, y, w, h);
}

std::unique_ptr<TWClass_GraphicGroup> Group(const QString& name, int32_t x = 0, int32_t y = 0,
                                            int32_t w = 1000, int32_t h = 1000)
{
    auto group = TW_Borlex::CreateRoot<TWClass_GraphicGroup>();
    group->Basic()->SetElementName(name);
    group->SetElementPosition(x, y, w, h);
    return group;
}

// A graphic whose element list is a collection of its own.
struct TCollectionFixture
{
    // The graphic has to exist before the collection can be handed to it. After that Objects is
    // just a view of what the graphic holds and must not be deleted or used longer than Graphic.
    TCollectionFixture()
    {
        Graphic = TW_FakeGraphic::Create();
        Objects = Graphic->Add(TW_Borlex::CreateRoot<TWClass_GraphicObjects>());
    }
    // Keeps the raw pointer before the move, since element is null afterwards, and makes the
    // collection the parent before inserting. Insert alone does not do that, which
    // SubElementsOfOwnersAreFreed relies on. Returning the concrete type lets a test go on with a
    // group's or child's own members without a cast.
    template <class T> T* Add(std::unique_ptr<T> element)
    {
        T* placed = element.get();
        element->SetParentBorlex(Objects);
        Objects->Insert(std::move(element));
        return placed;
    }
    // Runs the enumerator to its end, so another pass needs a new one. GetCurrent is read only
    // after a MoveNext that returned true.
    QStringList Names(TAllElementsEnumerator& e) const
    {
        QStringList names;
        while (e.MoveNext())
            names.append(e.GetCurrent()->Basic()->ElementName());
        return names;
    }
    std::unique_ptr<TW_FakeGraphic> Graphic;
    TWClass_GraphicObjects* Objects = nullptr;
};

TEST(ElementCollection, EmptyCollectionFindsNothing)
{
    TCollectionFixture f;
    EXPECT_EQ(f.Objects->CountByType(WLOT_DrawRectangle), 0);
    // An empty name can match an unnamed element, so null here comes from the lack of elements and
    // not from the name.
    EXPECT_EQ(f.Objects->FindByName(WLOT_DrawRectangle, QString()), nullptr);
    TWL_OTypes all;
    // With every type bit set the filter rejects nothing; the null result below is due to the
    // empty collection alone.
    all.set();
    EXPECT_EQ(f.Objects->ELEMENTS_FindMostLeft(all, false), nullptr);
    EXPECT_FALSE(f.Objects->AllElements()->MoveNext());
    EXPECT_FALSE(f.Objects->GroupElements()->MoveNext());
    EXPECT_FALSE(f.Objects->FrameElements()->MoveNext());
}

// A group is listed before its children, and the walk then goes on behind it. C is itself a group
// inside G: it appears as a child of G, but its own child "deep" does not, so the walk ends one
// level down. GroupElements looks at the direct elements only and therefore yields G and Empty but
// not C.
TEST(ElementCollection, AllElementsEnterGroupsOneLevel)
{
    TCollectionFixture f;
    f.Add(Child(u"A"_s));
    TWClass_GraphicGroup* g = f.Add(Group(u"G"_s));
    g->Add(Child(u"B"_s));
    TWClass_GraphicGroup* nested = g->Add(Group(u"C"_s));
    nested->Add(Child(u"deep"_s));
    f.Add(Group(u"Empty"_s));
    f.Add(Child(u"D"_s));
    auto all = f.Objects->AllElements();
    EXPECT_EQ(f.Names(*all), (QStringList{u"A"_s, u"G"_s, u"B"_s, u"C"_s, u"Empty"_s, u"D"_s}));
    QStringList groups;
    for (auto e = f.Objects->GroupElements(); e->MoveNext();)
        groups.append(e->GetCurrent()->Basic()->ElementName());
    EXPECT_EQ(groups, (QStringList{u"G"_s, u"Empty"_s}));
}

// The ident makes a frame here, not the class: both elements are created as plain groups, and only
// the one given WLOT_MObjectFrame is enumerated.
TEST(ElementCollection, FramesAreFoundByTheirKind)
{
    TCollectionFixture f;
    f.Add(Group(u"plain"_s));
    TWClass_GraphicGroup* frame = f.Add(Group(u"frame"_s));
    frame->Basic()->SetIdent(WLOT_MObjectFrame);
    auto frames = f.Objects->FrameElements();
    ASSERT_TRUE(frames->MoveNext());
    EXPECT_EQ(frames->GetCurrent(), frame);
    EXPECT_FALSE(frames->MoveNext());
}

// The log and the rectangle have names that differ only in case, so the lookups by kind must tell
// them apart by kind and the ones without a kind must return both.
TEST(ElementCollection, NamesCompareWithoutCaseAndEmptyOnlyMatchesEmpty)
{
    TCollectionFixture f;
    TTestGroupChild* unnamed = f.Add(Child(QString()));
    TTestGroupChild* log = f.Add(Child(u"Log1"_s, WLOT_DrawLog));
    TTestGroupChild* rect = f.Add(Child(u"LOG1"_s));
    rect->Basic()->SetLayer(3);
    EXPECT_EQ(f.Objects->FindByName(WLOT_DrawLog, u"lOg1"_s), log);
    EXPECT_EQ(f.Objects->FindByName(WLOT_DrawRectangle, u"log1"_s), rect);
    EXPECT_EQ(f.Objects->FindByName(WLOT_DrawRectangle, QString()), unnamed);
    // The empty name is no wildcard: there is a log, but none without a name.
    EXPECT_EQ(f.Objects->FindByName(WLOT_DrawLog, QString()), nullptr);
    // Kind and name fit, but the rectangle was moved to layer 3, so layer 0 must find nothing.
    EXPECT_EQ(f.Objects->FindByNameAndLayer(WLOT_DrawRectangle, u"log1"_s, 0), nullptr);
    EXPECT_EQ(f.Objects->FindByNameAndLayer(WLOT_DrawRectangle, u"log1"_s, 3), rect);
    std::vector<TWClass_GraphicElementar*> named;
    // No kind is passed, so the log and the rectangle both match, in the order of insertion.
    f.Objects->CollectObjects(named, u"log1"_s);
    EXPECT_EQ(named, (std::vector<TWClass_GraphicElementar*>{log, rect}));
    std::vector<TWClass_GraphicElementar*> onLayers;
    // The layers come as a comma-separated text. The rectangle on layer 3 is on one of them; the
    // log has the same name but is on neither.
    f.Objects->CollectObjects(onLayers, u"LOG1"_s, u"2,3"_s);
    EXPECT_EQ(onLayers, (std::vector<TWClass_GraphicElementar*>{rect}));
    EXPECT_EQ(f.Objects->CountByType(WLOT_DrawRectangle), 2);
}

// The text at x 0 lies furthest left but is kept out by the type filter. Of the rectangles at 500,
// 100 and 100 the two at 100 tie, and the one inserted earlier must win.
TEST(ElementCollection, MostLeftElementFirstWinsATie)
{
    TCollectionFixture f;
    f.Add(Child(u"far"_s, WLOT_DrawRectangle, 500));
    TTestGroupChild* first = f.Add(Child(u"first"_s, WLOT_DrawRectangle, 100));
    f.Add(Child(u"second"_s, WLOT_DrawRectangle, 100));
    f.Add(Child(u"other kind"_s, WLOT_DrawText, 0));
    TWL_OTypes rectangles;
    rectangles.set(WLOT_DrawRectangle);
    EXPECT_EQ(f.Objects->ELEMENTS_FindMostLeft(rectangles, false), first);
    EXPECT_EQ(f.Objects->ELEMENTS_FindMostLeft(rectangles, true), nullptr);
}

// The group covers 1000 to 3000 in both directions and the tolerance is 10. Without Ctrl only a
// band around the border counts: x 995 is 5 outside and hits, 980 is 20 outside and misses, 1009
// still hits while 1010 is already past the band. With Ctrl the whole area counts, but the right
// edge at 3000 no longer belongs to it.
TEST(ElementCollection, AGroupIsHitOnItsBorderOrAnywhereWithCtrl)
{
    TCollectionFixture f;
    TWClass_GraphicGroup* group = f.Add(Group(u"G"_s, 1000, 1000, 2000, 2000));
    group->SetExtention();
    const struct
    {
        const char* Case;
        bool Ctrl;
        QPoint Point;
        bool Hit;
    } cases[] = {
        {"centre", false, {2000, 2000}, false},
        {"centre with Ctrl", true, {2000, 2000}, true},
        {"on the left border", false, {1000, 2000}, true},
        {"just outside, within the band", false, {995, 2000}, true},
        {"outside the band", false, {980, 2000}, false},
        {"inside the band", false, {1009, 2000}, true},
        {"past the band inside", false, {1010, 2000}, false},
        {"right edge excluded with Ctrl", true, {3000, 2000}, false},
    };
    // Comparing with the group turns null, or a wrong element, into a miss; the case's text is
    // printed on failure.
    for (const auto& c : cases)
        EXPECT_EQ(f.Objects->GetSelectableGroupByMouse(c.Ctrl, c.Point, 10) == group, c.Hit) << c.Case;
    // Only groups of the work layer count.
    group->Basic()->SetLayer(4);
    // The same point with Ctrl was a hit in the table above, so only the change of layer can cause
    // the null.
    EXPECT_EQ(f.Objects->GetSelectableGroupByMouse(true, {2000, 2000}, 10), nullptr);
}

// The group is inserted after "below" and so lies over it. At 250 the point is inside all three
// elements and the group's child wins. At 50 it is inside the group but misses the child, so the
// search falls through to "below". At 900 only the group is under the point, which gives null.
TEST(ElementCollection, ElementByMouseEntersGroupsFromTheTop)
{
    TCollectionFixture f;
    TTestGroupChild* below = f.Add(Child(u"below"_s, WLOT_DrawRectangle, 0, 0, 500, 500));
    TWClass_GraphicGroup* group = f.Add(Group(u"G"_s, 0, 0, 1000, 1000));
    TTestGroupChild* inGroup = group->Add(Child(u"in group"_s, WLOT_DrawRectangle, 200, 200, 100, 100));
    for (TWClass_GraphicElementar* e : std::vector<TWClass_GraphicElementar*>{below, group, inGroup})
        e->SetExtention();
    EXPECT_EQ(f.Objects->GetSelectableElementByMouse({250, 250}, 5, false), inGroup);
    // The group itself is never returned: the search goes on below it.
    EXPECT_EQ(f.Objects->GetSelectableElementByMouse({50, 50}, 5, false), below);
    EXPECT_EQ(f.Objects->GetSelectableElementByMouse({900, 900}, 5, false), nullptr);
}

// While A draws, its hook calls DrawAll on the same collection. The nested call must return
// without drawing, or A would be drawn again, call DrawAll again and never end. The outer call
// then goes on to B, so the journal holds each element once.
TEST(ElementCollection, ADrawingThatDrawsItsCollectionAgainDrawsOnce)
{
    TCollectionFixture f;
    QStringList journal;
    TTestGroupChild* a = f.Add(Child(u"A"_s));
    TTestGroupChild* b = f.Add(Child(u"B"_s));
    a->Journal = &journal;
    b->Journal = &journal;
    QImage image(100, 100, QImage::Format_ARGB32);
    // A painter has to be destroyed before the image it paints on, so it is declared after the
    // image, and the device context that uses it after both.
    QPainter painter(&image);
    TWO_DeviceContext dc(&painter);
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    TWL_DrawOptions options;
    a->OnDraw = [&] {
        EXPECT_TRUE(f.Objects->InDrawToDevice());
        f.Objects->DrawAll(&dc, nullptr, options, world);
    };
    f.Objects->DrawAll(&dc, nullptr, options, world);
    EXPECT_EQ(journal, (QStringList{u"draw A"_s, u"draw B"_s}));
    EXPECT_FALSE(f.Objects->InDrawToDevice());
    // A drawing that raises leaves the collection ready for the next one.
    a->OnDraw = [] { throw std::runtime_error("broken"); };
    // The exception has to reach the caller and the drawing state has to be reset on the way. A
    // state left set would make later calls behave like the nested one above and draw nothing.
    EXPECT_THROW(f.Objects->DrawAll(&dc, nullptr, options, world), std::runtime_error);
    EXPECT_FALSE(f.Objects->InDrawToDevice());
}

// Two separate reasons bar an element: layer 2 is visible but holds section objects, and layer 7
// is not visible at all.
TEST(ElementCollection, GeneratedAndHiddenElementsAreNotDeleted)
{
    TCollectionFixture f;
    f.Graphic->VisibleLayers = {0, 1, 2};
    f.Graphic->SectionObjectLayers = {2};
    TTestGroupChild* normal = f.Add(Child(u"normal"_s));
    TTestGroupChild* section = f.Add(Child(u"section"_s));
    section->Basic()->SetLayer(2);
    TTestGroupChild* hidden = f.Add(Child(u"hidden"_s));
    hidden->Basic()->SetLayer(7);
    TWClass_GraphicGroup* hiddenGroup = f.Add(Group(u"hidden group"_s));
    hiddenGroup->Basic()->SetLayer(7);
    hiddenGroup->Add(Child(u"visible child"_s));

    EXPECT_TRUE(f.Objects->IsEditableElement(normal));
    EXPECT_FALSE(f.Objects->IsEditableElement(section));
    EXPECT_FALSE(f.Objects->IsEditableElement(hidden));
    // The group is on the same invisible layer as the refused element, yet stays editable because
    // it contains a child on a visible layer.
    EXPECT_TRUE(f.Objects->IsEditableElement(hiddenGroup));

    TMessageDialogRecorder recorder;
    EXPECT_TRUE(f.Objects->BeforeUserDeleteCollectionItem(normal));
    EXPECT_TRUE(recorder.Requests.empty());
    // Each refusal shows one message, so two refused elements leave two equal texts and two equal
    // captions in the recorder.
    for (TWClass_GraphicElementar* refused : std::vector<TWClass_GraphicElementar*>{section, hidden})
        EXPECT_FALSE(f.Objects->BeforeUserDeleteCollectionItem(refused));
    EXPECT_EQ(recorder.Texts(), QStringList(2, LocalizedString(2059)));
    EXPECT_EQ(recorder.Captions(), QStringList(2, LocalizedString(1086)));
    // The check only answers whether deletion may go on. All four elements remain, even the one it
    // allowed.
    EXPECT_EQ(f.Objects->Count(), 4);
}

// The element names of the nodes as "A(B),C"; nodes of other objects by their caption.
QString ElementTree(const std::vector<std::unique_ptr<TW_FakeTreeNode>>& nodes)
{
    QStringList parts;
    for (const auto& node : nodes) {
        // The cast gives null when the node stands for something other than an element, and the
        // caption is used instead.
        const auto* element = dynamic_cast<const TWClass_GraphicElementar*>(node->Data);
        QString part = element ? element->Basic()->ElementName() : node->Caption;
        // Brackets appear only when there are children, so an empty group reads like a single
        // element, as E does in the test below.
        if (!node->Children.empty())
            part += u'(' + ElementTree(node->Children) + u')';
        parts.append(part);
    }
    return parts.join(u',');
}

TEST(ElementCollection, TheTreeListsTheEditableElementsAndTheChildrenOfGroups)
{
    TCollectionFixture f;
    f.Graphic->VisibleLayers = {0, 2};
    f.Graphic->SectionObjectLayers = {2};
    f.Add(Child(u"A"_s));
    TWClass_GraphicGroup* g = f.Add(Group(u"G"_s));
    g->Add(Child(u"B"_s));
    g->Add(Child(u"hidden"_s))->Basic()->SetLayer(7);
    g->Add(Child(u"C"_s));
    f.Add(Child(u"section"_s))->Basic()->SetLayer(2);
    f.Add(Child(u"hidden"_s))->Basic()->SetLayer(7);
    // A group on a hidden layer is listed for its visible child.
    TWClass_GraphicGroup* hiddenGroup = f.Add(Group(u"H"_s));
    hiddenGroup->Basic()->SetLayer(7);
    hiddenGroup->Add(Child(u"D"_s));
    f.Add(Group(u"E"_s));

    TW_FakeTreeViewHandler handler;
    f.Objects->TreeViewUI_AddRootClassTree(&handler);
    ASSERT_EQ(handler.Roots.size(), 1u);
    EXPECT_EQ(handler.Roots.front()->Data, f.Objects);
    EXPECT_EQ(ElementTree(handler.Roots.front()->Children), u"A,G(B,C),H(D),E"_s);
    // Built again after a change, the tree follows the collection.
    g->Basic()->SetLayer(7);
    // G now lies on a hidden layer but still has the visible children B and C, so the tree must
    // not change.
    f.Objects->TreeViewUI_RefreshChildNodes(false);
    EXPECT_EQ(ElementTree(handler.Roots.front()->Children), u"A,G(B,C),H(D),E"_s);
    // Indexes 0 and 2 are B and C; the child between them is already on layer 7. With no visible
    // child left, G itself drops out of the tree.
    g->Children()->ElementAt(0)->Basic()->SetLayer(7);
    g->Children()->ElementAt(2)->Basic()->SetLayer(7);
    f.Objects->TreeViewUI_RefreshChildNodes(false);
    EXPECT_EQ(ElementTree(handler.Roots.front()->Children), u"A,H(D),E"_s);
    // The refresh calls above take no handler, so the collection remembers the one it was given.
    // The handler is declared after the fixture and destroyed first, so the connection has to be
    // cut before the test ends.
    f.Objects->TreeViewUI_ClearConnection();
}

TEST(ElementCollection, SubElementsOfOwnersAreFreed)
{
    TCollectionFixture f;
    TTestGroupChild* own = f.Add(Child(u"own"_s));
    auto owner = TW_Borlex::CreateRoot<TWClass_GraphicGroup>();
    auto sub = Child(u"sub"_s);
    sub->SetParentBorlex(owner.get());
    // Inserted directly, because the fixture's Add would make the collection the parent. This
    // element keeps another group as parent, and that is what marks it for removal. It sits
    // between two elements that must survive in their order.
    f.Objects->Insert(std::move(sub));
    f.Add(Child(u"own too"_s));
    f.Objects->DeleteGraphicSubElements();
    ASSERT_EQ(f.Objects->Count(), 2);
    EXPECT_EQ(f.Objects->ElementAt(0), own);
    EXPECT_EQ(f.Objects->ElementAt(1)->Basic()->ElementName(), u"own too"_s);
}

TEST(ElementCollection, TheClassNameSaysWhetherItLiesInAGroup)
{
    TCollectionFixture f;
    EXPECT_EQ(f.Objects->GetUserClassName(), LocalizedString(3096));
    // The group is placed nowhere; being a group's child list is enough to change the name.
    auto group = Group(u"G"_s);
    EXPECT_EQ(group->Children()->GetUserClassName(), LocalizedString(3094));
}

// The sums show the bits: 1 at the start, 37 with both options, so the two add 36. Clearing the
// printer option leaves 33, which makes it 4 and the quick setting 32. The quick setting alone has
// no image and gives -1. At the end the section option decides the image although the earlier
// options are still set.
TEST(Layer, OptionBitsAreSetAndClearedOneByOne)
{
    auto layer = TW_Borlex::CreateRoot<TWClass_Layer>();
    EXPECT_EQ(layer->Options(), 1);
    EXPECT_EQ(layer->PageVisibility(), AllPages);
    layer->SetNoPrinter(true);
    layer->SetQuickSetting(true);
    EXPECT_EQ(layer->Options(), 37);
    EXPECT_EQ(layer->ClassImageIndex(), 354);
    layer->SetNoPrinter(false);
    EXPECT_EQ(layer->Options(), 33);
    EXPECT_EQ(layer->ClassImageIndex(), -1);
    layer->SetNoScreen(true);
    layer->SetSitePlanLayer(true);
    EXPECT_EQ(layer->ClassImageIndex(), 94);
    layer->SetSectionObjectLayer(true);
    EXPECT_EQ(layer->ClassImageIndex(), 167);
}

// Blanks and dots become underscores while letters such as ß and ä stay. Names are cut to 30
// characters before the final number: 38 x and "_7" make 40, and 28 x and "_7" remain. The third
// name has the same length and is cut the same way, so characters count and not encoded bytes.
TEST(Layer, DxfNamesAreSafeAndKeepTheirNumber)
{
    auto layer = TW_Borlex::CreateRoot<TWClass_Layer>();
    layer->SetName(u"Straße 1.ä"_s);
    EXPECT_EQ(layer->DXFName(), u"Straße_1_ä"_s);
    layer->SetName(QString(38, u'x') + u"_7"_s);
    EXPECT_EQ(layer->DXFName(), QString(28, u'x') + u"_7"_s);
    layer->SetName(u"ßä"_s + QString(36, u'y') + u"_7"_s);
    EXPECT_EQ(layer->DXFName(), u"ßä"_s + QString(26, u'y') + u"_7"_s);
    EXPECT_EQ(layer->GetUserClassName(), layer->Name());
}

TEST(Layer, PageVisibilityOfMultiPageOutput)
{
    auto layer = TW_Borlex::CreateRoot<TWClass_Layer>();
    const struct
    {
        TLayerPageVisibility Visibility;
        bool OnPages[3];
    } cases[] = {
        {AllPages, {true, true, true}},        {ExceptFirstPage, {false, true, true}},
        {ExceptLastPage, {true, true, false}}, {ExceptFirstLastPage, {false, true, false}},
        {FirstPageOnly, {true, false, false}}, {LastPageOnly, {false, false, true}},
    };
    for (const auto& c : cases) {
        layer->SetPageVisibility(c.Visibility);
        // Pages count from 1, the table's columns from 0.
        for (int32_t page = 1; page <= 3; ++page)
            EXPECT_EQ(layer->ShownOnPage(page, 3), c.OnPages[page - 1])
                << int(c.Visibility) << " page " << page;
    }
    // A value past the known ones shows on every page.
    layer->SetPVByte(TWClass_Layer::PropPageVisibility, 9);
    // The loop ended with LastPageOnly, which hides page 1 of 3. Page 1 being shown therefore
    // proves that the value 9 was taken and treated as visible.
    EXPECT_TRUE(layer->ShownOnPage(1, 3));
}

} // namespace
