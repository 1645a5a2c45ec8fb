#include "MessageDialogRecorder.h"
#include "SectionTestSupport.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "sections/siteplan/TSitePlanFrameLayout.h"
#include "sections/siteplan/TW_SitePlan.h"
#include "sections/siteplan/TW_SitePlanFrame.h"
#include "sections/siteplan/TW_SitePlanGrid.h"
#include "sections/siteplan/TW_SitePlanGridText.h"
#include "sections/siteplan/TW_SitePlanScene.h"
#include "sections/siteplan/TW_SitePlanObject.h"
#include "sections/siteplan/TW_SitePlanObjects.h"
#include "sections/siteplan/TW_SitePlanScenes.h"
#include "sections/siteplan/TW_Siteplans.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace SitePlanFrameTestDetail {

// The map of 3,000 x 2,000 m at 1:25,000 on the page at 200/200: 1200 x 800 page units.
TSitePlanFrameMap FrameMap()
{
    TSitePlanFrameMap map;
    map.Limits = {3500000, 3503000, 5800000, 5802000};
    map.MapScale = 25000;
    map.X = 200;
    map.Y = 200;
    map.Width = 1200;
    map.Height = 800;
    return map;
}

std::vector<int32_t> VerticalGridX(const TSitePlanFrameLayout& layout, const TSitePlanFrameMap& map)
{
    std::vector<int32_t> xs;
    for (const TSitePlanFrameLine& line : layout.Lines)
        if (!line.Border && line.Width == 0 && line.Y == map.Y && line.Height == map.Height)
            xs.push_back(line.X);
    return xs;
}

std::vector<int32_t> HorizontalGridY(const TSitePlanFrameLayout& layout, const TSitePlanFrameMap& map)
{
    std::vector<int32_t> ys;
    for (const TSitePlanFrameLine& line : layout.Lines)
        if (!line.Border && line.Height == 0 && line.X == map.X && line.Width == map.Width)
            ys.push_back(line.Y);
    return ys;
}

QStringList TextsAt(const TSitePlanFrameLayout& layout, int32_t y)
{
    QStringList texts;
    for (const TSitePlanFrameText& text : layout.Texts)
        if (text.Y == y)
            texts.append(text.Text);
    return texts;
}

// The object written to a stream and read back into a new one of its class.
std::unique_ptr<TWClass_SitePlanGridText> StreamCopy(TWClass_SitePlanGridText& source)
{
    TBorlexStream stream;
    source.SaveBorlexClassToStream(stream);
    stream.SetPosition(0);
    auto copy = TW_Borlex::CreateRoot<TWClass_SitePlanGridText>();
    copy->LoadBorlexClassFromStream(stream);
    return copy;
}

qsizetype BorderCount(const TSitePlanFrameLayout& layout)
{
    return std::count_if(layout.Lines.begin(), layout.Lines.end(), [](const auto& line) { return line.Border; });
}

} // namespace SitePlanFrameTestDetail

using namespace SitePlanFrameTestDetail;

// Grid lines stand inside the map only; labels include the limits: four easting labels above and
// below, three northing labels at each side.
TEST(SitePlanFrame, LinesExcludeTheLimitsAndLabelsIncludeThem)
{
    const TSitePlanFrameMap map = FrameMap();
    const TSitePlanFrameLayout layout = TSitePlanFrameLayout::Build(TSitePlanFrameStyle(), map);
    EXPECT_EQ(VerticalGridX(layout, map), (std::vector<int32_t>{600, 1000}));
    EXPECT_EQ(HorizontalGridY(layout, map), (std::vector<int32_t>{600}));
    const QStringList top = TextsAt(layout, map.Y - 20);
    EXPECT_EQ(top, (QStringList{u"3500000"_s, u"3501000"_s, u"3502000"_s, u"3503000"_s}));
    EXPECT_EQ(TextsAt(layout, map.Y + map.Height + 20), top);
    EXPECT_EQ(BorderCount(layout), 4);
    // Northing labels from the bottom up, the first aligned on its bottom.
    QStringList left;
    for (const TSitePlanFrameText& text : layout.Texts)
        if (text.X == map.X - 20)
            left.append(text.Text + u'@' + QString::number(text.Y) + u'/' + QString::number(text.Align));
    EXPECT_EQ(left, (QStringList{u"5800000@1000/10"_s, u"5801000@600/2"_s, u"5802000@200/2"_s}));
}

TEST(SitePlanFrame, AStepCountDividesTheShorterExtent)
{
    TSitePlanFrameStyle style;
    style.UseStepCount = true;
    style.StepCount = 5;
    EXPECT_EQ(TSitePlanFrameLayout::GridStepOf(style, {0, 3000, 0, 2000}), 400);
    style.StepCount = 0;
    EXPECT_EQ(TSitePlanFrameLayout::GridStepOf(style, {0, 3000, 0, 2000}), 0);
}

// A step of 6 m gives 500 easting lines: none of them and no easting label; the 334 northing steps
// and the borders stay.
TEST(SitePlanFrame, FiveHundredLinesInOneDirectionDrawNoneThere)
{
    TSitePlanFrameStyle style;
    style.GridStep = 6;
    const TSitePlanFrameMap map = FrameMap();
    const TSitePlanFrameLayout layout = TSitePlanFrameLayout::Build(style, map);
    EXPECT_TRUE(VerticalGridX(layout, map).empty());
    EXPECT_TRUE(TextsAt(layout, map.Y - 20).empty());
    EXPECT_EQ(HorizontalGridY(layout, map).size(), 333u);
    qsizetype leftLabels = 0;
    for (const TSitePlanFrameText& text : layout.Texts)
        leftLabels += text.X == map.X - 20 ? 1 : 0;
    EXPECT_EQ(leftLabels, 334);
    EXPECT_EQ(BorderCount(layout), 4);
}

TEST(SitePlanFrame, AScaleOfZeroMakesNothing)
{
    TSitePlanFrameMap map = FrameMap();
    map.MapScale = 0;
    const TSitePlanFrameLayout layout = TSitePlanFrameLayout::Build(TSitePlanFrameStyle(), map);
    EXPECT_TRUE(layout.Lines.empty());
    EXPECT_TRUE(layout.Texts.empty());
}

// Stored grid texts of older files carry only idents 1, 2, 5 and 6: the sides take their values.
TEST(SitePlanFrame, AnOldGridTextTakesItsSidesFromTheOlderProperties)
{
    auto old = TW_Borlex::CreateRoot<TWClass_SitePlanGridText>();
    old->SetDrawHorizontalGridText_Deprecated(false);
    old->SetRotateVerticalGridText_Deprecated(true);
    for (uint8_t ident = 7; ident <= 14; ++ident)
        old->FreeObject(ident);
    const std::unique_ptr<TWClass_SitePlanGridText> text = StreamCopy(*old);
    EXPECT_TRUE(text->TopGridText());
    EXPECT_TRUE(text->TopGridTextRotate());
    EXPECT_TRUE(text->BottomGridText());
    EXPECT_TRUE(text->BottomGridTextRotate());
    EXPECT_FALSE(text->LeftGridText());
    EXPECT_FALSE(text->LeftGridTextRotate());
    EXPECT_FALSE(text->RightGridText());
    // A new grid text shows every side, none turned.
    auto fresh = TW_Borlex::CreateRoot<TWClass_SitePlanGridText>();
    EXPECT_TRUE(fresh->LeftGridText());
    EXPECT_FALSE(fresh->TopGridTextRotate());
}

// The frame of a plan's scene becomes line and text elements of the graphic on the scene's layer;
// turned labels get their own font and the stored one stays as it was.
TEST(SitePlanFrame, BuildingTwiceLeavesTheStoredFontUnchanged)
{
    SectionTestSupport::TSectionDocument document;
    auto* plan = dynamic_cast<TWClass_SitePlan*>(document.Graphic->MasterSitePlan());
    ASSERT_NE(plan, nullptr);
    TWClass_SitePlanScene* scene = plan->SitePlanScenes()->Scene(0);
    ASSERT_EQ(scene->SceneType(), TWClass_SitePlanScene::KindFrame);
    auto* frame = dynamic_cast<TWClass_SitePlanFrame*>(scene->SceneObject());
    ASSERT_NE(frame, nullptr);
    frame->GridText()->SetLeftGridTextRotate(true);
    const uint16_t storedAngle = frame->GridText()->Font()->FontAngle();
    TWClass_GraphicObjects* elements = document.Graphic->GraphicObjects();
    const TSitePlanFrameMap map = FrameMap();
    for (int pass = 0; pass < 2; ++pass) {
        elements->FreeAll();
        frame->GetElementList(elements, 3, map);
        EXPECT_EQ(frame->GridText()->Font()->FontAngle(), storedAngle);
    }
    qsizetype texts = 0;
    qsizetype upright = 0;
    for (qsizetype i = 0; i < elements->Count(); ++i) {
        EXPECT_EQ(elements->ElementAt(i)->Basic()->Layer(), 3);
        if (auto* text = dynamic_cast<TWClass_DrawText*>(elements->ElementAt(i))) {
            ++texts;
            upright += text->Font()->FontAngle() == 900 ? 1 : 0;
        }
    }
    EXPECT_EQ(texts, 4 + 4 + 3 + 3);
    EXPECT_EQ(upright, 3);
}

// A plan holding objects goes only after the user confirmed that its elements go with it (No
// preselected keeps it); its scenes then give up their layers. An empty plan goes unasked.
TEST(SitePlanFrame, DeletingAPlanWithObjectsAsksFirst)
{
    SectionTestSupport::TSectionDocument document;
    auto* plans = document.Graphic->ChildAs<TWClass_Siteplans>(TWClass_Graphic::PropSubSiteplans);
    ASSERT_NE(plans, nullptr);
    auto* plan = plans->AddClassToCollection<TWClass_SitePlan>();
    TMessageDialogRecorder dialogs(mrNo);
    EXPECT_TRUE(plans->BeforeUserDeleteCollectionItem(plan));
    EXPECT_TRUE(dialogs.Requests.empty());

    plan->SitePlanObjects()->AddClassToCollection<TWClass_SitePlanObject>();
    plan->SitePlanScenes()->Scene(1)->SetGraphicLayerID(7);
    EXPECT_FALSE(plans->BeforeUserDeleteCollectionItem(plan));
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    const TMessageDialogRequest& request = dialogs.Requests[0];
    EXPECT_EQ(request.Caption, LocalizedString(1732));
    ASSERT_EQ(request.Buttons, (std::vector<TMsgDlgBtn>{mbYes, mbNo}));
    EXPECT_EQ(request.DefaultButton, 2);
    const QString text = request.Text.simplified();
    for (const uint16_t number : {4572, 4573, 4574})
        EXPECT_TRUE(text.contains(LocalizedString(number).simplified())) << number;
    EXPECT_EQ(plan->SitePlanScenes()->Scene(1)->GraphicLayerID(), 7);

    dialogs.Answer = mrYes;
    EXPECT_TRUE(plans->BeforeUserDeleteCollectionItem(plan));
    EXPECT_EQ(plan->SitePlanScenes()->Scene(1)->GraphicLayerID(), 0);
}
