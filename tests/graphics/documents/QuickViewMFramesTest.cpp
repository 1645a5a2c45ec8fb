// The quick view's hand-over to the multi-object frames (the selected object, the redraw of the
// curves of all frame objects), the frame objects a portal report repeats its details for, the
// drawn outlines of the link areas, the frame queries of another layout in a selection tree and the
// layer list applying the quick setting of the layers.
#include "../TTestGroupChild.h"
#include "TW_FakeViewHandlers.h"
#include "TW_ImageCheck.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/document/TW_MObjectFrameParams.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/hooks/IBorlexPortalLayoutData.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/documents/quickview/TW_QVC_Layers.h"
#include "graphics/documents/quickview/TW_QVConfigs.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/portal/TW_LinkMapItem.h"
#include "graphics/elements/portal/TW_LinkMapItems.h"
#include "querymodel/TW_WQFrameQueries.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace QuickViewMFramesTestDetail {

// A layout with two top-level multi-object frames, a plain group holding a third one, and a
// single-object frame.
struct TMFrameLayout
{
    TMFrameLayout()
    {
        Graphic->SetIsLayout(true);
        TWClass_GraphicObjects* objects = Graphic->GraphicObjects();
        First = objects->AddClassToCollection<TWClass_MObjectFrame>();
        auto* group = objects->AddClassToCollection<TWClass_GraphicGroup>();
        Nested = group->Add(TW_Borlex::CreateRoot<TWClass_MObjectFrame>());
        Second = objects->AddClassToCollection<TWClass_MObjectFrame>();
        auto* single = objects->AddClassToCollection<TWClass_GraphicGroup>();
        single->Basic()->SetIdent(WLOT_SObjectFrame);
    }
    static QString Selected(const TWClass_MObjectFrame* frame)
    {
        return frame->DATA_GetSelectedObjectINVID();
    }
    std::unique_ptr<TWClass_Graphic> Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TWClass_MObjectFrame* First = nullptr;
    TWClass_MObjectFrame* Second = nullptr;
    TWClass_MObjectFrame* Nested = nullptr;
};

} // namespace QuickViewMFramesTestDetail

using namespace QuickViewMFramesTestDetail;

TEST(QuickViewMFrames, TheSelectedObjectGoesToEveryTopLevelMultiFrame)
{
    TMFrameLayout layout;
    ASSERT_EQ(layout.First->Basic()->Ident(), WLOT_MObjectFrame);
    layout.Graphic->QView_SetSelectedObjectIDsToMFrames(u"PRJ0010003"_s);
    EXPECT_EQ(TMFrameLayout::Selected(layout.First), u"PRJ0010003"_s);
    EXPECT_EQ(TMFrameLayout::Selected(layout.Second), u"PRJ0010003"_s);
    // A frame inside a group is no top-level frame.
    EXPECT_EQ(TMFrameLayout::Selected(layout.Nested), QString());
    // Another selection replaces it; none clears it.
    layout.Graphic->QView_SetSelectedObjectIDsToMFrames(u"PRJ0010001"_s);
    EXPECT_EQ(TMFrameLayout::Selected(layout.Second), u"PRJ0010001"_s);
    layout.Graphic->QView_SetSelectedObjectIDsToMFrames(QString());
    EXPECT_EQ(TMFrameLayout::Selected(layout.First), QString());
    // Clearing the frame's data forgets the selection.
    layout.Graphic->QView_SetSelectedObjectIDsToMFrames(u"PRJ0010002"_s);
    layout.First->DATA_Clear(false);
    EXPECT_EQ(TMFrameLayout::Selected(layout.First), QString());
    EXPECT_EQ(TMFrameLayout::Selected(layout.Second), u"PRJ0010002"_s);
}

TEST(QuickViewMFrames, TheCurvesOfAllFrameObjectsAreRedrawnFromAnEmptyUpdateRectangle)
{
    TMFrameLayout layout;
    auto* all = layout.Second->Add(TTestGroupChild::Create(WLOT_DrawDataSequence, u"all"_s, 0, 0, 10, 10));
    auto* own = layout.First->Add(TTestGroupChild::Create(WLOT_DrawDataSequence, u"own"_s, 0, 0, 10, 10));
    auto* nested =
        layout.Nested->Add(TTestGroupChild::Create(WLOT_DrawDataSequence, u"nested"_s, 0, 0, 10, 10));
    nested->AllFrameSeries = true;
    // Without a curve of all frame objects nothing is redrawn, and what was to be repainted
    // before is forgotten.
    layout.Graphic->W4_UpdRectNew = TWRect{0, 0, 500, 500};
    EXPECT_FALSE(layout.Graphic->QView_RedrawAllMFrameDataSequences());
    EXPECT_TRUE(layout.Graphic->W4_UpdRectNew.Left >= layout.Graphic->W4_UpdRectNew.Right);
    all->AllFrameSeries = true;
    EXPECT_TRUE(layout.Graphic->QView_RedrawAllMFrameDataSequences());
    EXPECT_EQ(all->RedrawCount, 1);
    EXPECT_EQ(own->RedrawCount, 0);
    // Only the top-level frames redraw.
    EXPECT_EQ(nested->RedrawCount, 0);
    // A layout without multi-object frames has nothing to redraw.
    auto plain = TW_Borlex::CreateRoot<TWClass_Graphic>();
    EXPECT_FALSE(plain->QView_RedrawAllMFrameDataSequences());
}

TEST(QuickViewMFrames, ThePortalTakesTheObjectsOfTheFirstTopLevelMultiFrame)
{
    TMFrameLayout layout;
    QStringList ids{u"stale"_s};
    layout.Graphic->PORTAL_GetMFrameObjectIDs(ids);
    EXPECT_TRUE(ids.isEmpty());
    layout.Nested->FrameElements()->Objects()->AddLocationObject(u"PRJ009"_s, 9, u"N9"_s);
    layout.First->FrameElements()->Objects()->AddLocationObject(u"PRJ001"_s, 1, u"B1"_s);
    layout.First->FrameElements()->Objects()->AddLocationObject(u"PRJ001"_s, 2, u"B2"_s);
    layout.Second->FrameElements()->Objects()->AddLocationObject(u"PRJ002"_s, 7, u"C7"_s);
    layout.Graphic->PORTAL_GetMFrameObjectIDs(ids);
    QStringList expected;
    layout.First->DATA_GetObjectIDs(expected);
    ASSERT_EQ(expected.size(), 2);
    EXPECT_EQ(ids, expected);
    // The portal report's detail layouts repeat for the same objects.
    EXPECT_EQ(IBorlexPortalLayoutData::Current().MFrameObjectIDs(*layout.Graphic), expected);
    auto plain = TW_Borlex::CreateRoot<TWClass_Graphic>();
    plain->PORTAL_GetMFrameObjectIDs(ids);
    EXPECT_TRUE(ids.isEmpty());
}

TEST(QuickViewMFrames, TheLinkAreasAreOutlinedThroughTheWorldSystem)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TWClass_LinkMapItems* items = graphic->LinkMapItems();
    // Page units (tenths of a millimetre): two areas and one without its points.
    items->AddItem()->SetRectangle(100, 100, 600, 400);
    items->AddItem()->SetRectangle(700, 500, 1900, 1400);
    items->AddItem();
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TWO_DeviceContext dc(&painter);
        // 2000 x 1500 page units onto 200 x 150 pixels.
        const TWO_System world(0, 0, 2000, 1500, 0, 0, 200, 150, true, Center);
        graphic->PORTAL_DrawLinkRectangles(dc, world);
    }
    EXPECT_TRUE(ImageMatchesReference(image, u"portal_link_rectangles"_s));
    // The outline follows the area: its corners are drawn, its inside is not.
    EXPECT_EQ(image.pixelColor(10, 10), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(59, 39), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(30, 25), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(70, 50), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(120, 90), QColor(Qt::white));
    // Without a painter nothing is drawn and nothing fails.
    TWO_DeviceContext none(nullptr);
    graphic->PORTAL_DrawLinkRectangles(none, TWO_System(0, 0, 2000, 1500, 0, 0, 200, 150, true, Center));
}

TEST(QuickViewMFrames, TheLayerListAppliesTheQuickSettingOfTheLayers)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    TWClass_Layers* layers = graphic->Layers();
    TWClass_Layer* quick = layers->AddNewLayer(u"Quick"_s);
    quick->SetQuickSetting(true);
    quick->SetVisible(true);
    layers->CreateVisTab();
    graphic->QVClasses()->AddQVClass(TWClass_QVC_Layers::ClassNumber);
    graphic->QView_RefreshClasses();
    ASSERT_EQ(graphic->QVLiveSelectors()->Count(), 1);
    TWClass_QVC_Elementar* selector = graphic->QVLiveSelectors()->Selector(0);
    ASSERT_TRUE(layers->LayerVisTab[quick->Number()]);
    // The quick-view page switched the layer off: applying the selector makes the tables follow.
    quick->SetVisible(false);
    ASSERT_TRUE(layers->LayerVisTab[quick->Number()]);
    graphic->QView_DoPropChange(*selector, 271);
    EXPECT_FALSE(layers->LayerVisTab[quick->Number()]);
    quick->SetVisible(true);
    graphic->QView_AllParamsToGraphic();
    EXPECT_TRUE(layers->LayerVisTab[quick->Number()]);
}

TEST(QuickViewMFrames, ASelectionTreeGetsTheFrameQueriesOfAnotherLayout)
{
    QTemporaryDir folder;
    auto other = TW_Borlex::CreateRoot<TWClass_Graphic>();
    other->SetIsLayout(true);
    auto* frame = other->GraphicObjects()->AddClassToCollection<TWClass_SObjectFrame>();
    auto* queries = dynamic_cast<TWClass_WQFrameQueries*>(frame->DATA_FrameQueries());
    ASSERT_NE(queries, nullptr);
    for (const QString& name : {u"Depth"_s, u"Layers"_s})
        queries->Queries()->AddSingleQuery()->SetQueryName(name);
    other->SaveToFile(folder.filePath(u"Other.WLO"_s));
    // The frame query names are the queries' own names, as links name them.
    QStringList names;
    other->PORTAL_GetFrameQueryNames(names);
    EXPECT_EQ(names, (QStringList{u"Depth"_s, u"Layers"_s}));

    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TW_FakeTreeViewHandler tree;
    EXPECT_EQ(graphic->PORTAL_AddLayoutFrameQueryNodes(u"Other"_s, tree), nullptr)
        << "no folder without a file";
    graphic->SetClassFileName(folder.filePath(u"Main.WLO"_s));
    TWE_TreeNode* node = graphic->PORTAL_AddLayoutFrameQueryNodes(u"Other"_s, tree);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(tree.Dump(), LocalizedString(2991) + u"(Depth,Layers)"_s);
    EXPECT_EQ(tree.Node(node)->ImageIndex, 260);
    EXPECT_TRUE(tree.Node(node)->HasChildren);
    EXPECT_EQ(tree.Node(node)->Children.front()->ImageIndex, 90);
    // A path in place of the name is refused and adds nothing; a missing layout raises its error.
    EXPECT_THROW(graphic->PORTAL_AddLayoutFrameQueryNodes(u"../Other"_s, tree), EBorlexError);
    EXPECT_THROW(graphic->PORTAL_AddLayoutFrameQueryNodes(u"Gone"_s, tree), EBorlexError);
    EXPECT_EQ(tree.NodeCount(), 3);
}
