// The layer column of borehole B1 in layout editing: the width change around the column centre, the
// layer under the mouse, the layers the cross-section tool picks, snapping and the layer preview.
#include "LayerColumnFixture.h"
#include "TW_FakeGraphic.h"
#include "TW_TestObjectFrame.h"

#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/layouts/TGO_SectionTool.h"
#include "graphics/elements/layouts/TGO_SectionToolItem.h"
#include "logdata/TSVO_LayerPics.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/params/TW_LayerSignLevel.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogBorhole.h"
#include "logs/params/TW_LogDataSource.h"
#include "logs/params/TW_LogGraphic.h"
#include "logs/params/TW_LogLayers.h"
#include "logs/params/TW_LogLines.h"
#include "logs/params/TW_LogSpecialElements.h"
#include "logs/params/TW_LogText.h"
#include "logs/params/TW_LogTextMacro.h"
#include "logs/params/TW_LogTextOptions.h"
#include "logs/params/TW_MainLayers.h"
#include "logs/params/TW_SubLayers.h"
#include "logs/params/TW_SubLayersAreaParams.h"
#include "logs/params/TW_SubLayersKWEP.h"
#include "logs/params/TW_SubLayersKWEPLayers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace LayerColumnEditingTestDetail {

using namespace LayerColumnFixture;

// Fixture of the layout editing tests. SetUp stores borehole B1 and builds one log column from it,
// Calculate gives that column its pictures and geometry, and YOf turns depths into the page
// positions the tests click on or expect. The depths in the tests are the layer boundaries of B1:
// 0, 0.3, 2.1, 4.8, 7.5 and 10.0 m.
class LayerColumnEditing : public ::testing::Test
{
protected:
    // A failed ASSERT here leaves Log null; gtest then does not run the test body, so the tests
    // use Log without a null check.
    void SetUp() override
    {
        QString whyNot;
        ASSERT_TRUE(Stored.Store(ReadFixture(u"B1.tsv"_s), whyNot)) << whyNot.toStdString();
        Log = Stored.BuildLog(200, 100, 750, 1100);
    }

    // Tests that read positions, widths or layers call this first, and again after changing a
    // setting that alters the geometry. The order is that of a layout run: pictures, then the
    // frame's master element, then the calculation, which uses a device context without a painter
    // because nothing is drawn.
    void Calculate()
    {
        Log->CreateElementPictures();
        Stored.Frame()->CALC_SetMasterElement();
        TWO_DeviceContext information(nullptr);
        Log->CalcDraw(information);
        ASSERT_TRUE(Log->CalcOK);
    }

    // The page y of a depth (1:100, page 1 from depth 0).
    int32_t YOf(double depth) const
    {
        // One page unit is 0.1 mm, so at 1:100 a unit is 0.01 m: 2.1 m lies 210 units below the
        // column's base. Rounding rather than truncating matters, since a quotient just under a
        // whole number would otherwise land one unit too high and miss the exact comparisons.
        return Log->Basic()->YPos() + Log->Basic()->BasePY() + static_cast<int32_t>(std::lround(depth / 0.01));
    }


    TStoredBorehole Stored;
    // Points into the log that Stored built; the fixture does not delete it.
    TWClass_DrawLog* Log = nullptr;
};

TEST_F(LayerColumnEditing, AWiderColumnGrowsToBothSidesOfItsCentre)
{
    Calculate();
    TWClass_LogLayers* layers = Log->LogLayersParams();
    ASSERT_NE(layers, nullptr);
    // The automatic width is switched off so that the widths set in the steps below take effect.
    layers->SetLogWidthAuto(false);
    TWClass_GraphicBasic& basic = *Log->Basic();
    ASSERT_EQ(Log->TRCBSWide, 100);
    const struct
    {
        int16_t Width;
        int32_t XPos;
        int32_t XWide;
        // From 100 to 151 the element starts 51 further left and is 51 wider, so its right edge
        // stays. The column's offset in it grows by 26, which puts the column's left edge 25 to
        // the left and its right edge 26 to the right. The centre, taken as width / 2 in integers,
        // is unchanged: -51 + 26 + 75 = 50. The second step undoes this exactly, and the third
        // sets the same width again and must change nothing.
        int32_t BasePX;
    } steps[] = {{151, -51, 51, 26}, {100, 51, -51, -26}, {100, 0, 0, 0}};
    for (const auto& step : steps) {
        // The steps build on each other, so the changes are measured from the values just before
        // each one, not from the start.
        const int32_t xPos = basic.XPos();
        const int32_t xWide = basic.XWide();
        const int32_t basePX = basic.BasePX();
        layers->SetLogWidth(step.Width);
        // The return value tells whether the width changed; in this table that is the same as a
        // moved left edge.
        EXPECT_EQ(Log->SetNewBSWide(), step.XPos != 0) << step.Width;
        EXPECT_EQ(basic.XPos() - xPos, step.XPos) << step.Width;
        EXPECT_EQ(basic.XWide() - xWide, step.XWide) << step.Width;
        EXPECT_EQ(basic.BasePX() - basePX, step.BasePX) << step.Width;
        EXPECT_EQ(Log->TRCBSWide, step.Width);
        EXPECT_EQ(Log->InnerRight, step.Width + basic.BasePX());
    }
}

TEST_F(LayerColumnEditing, ThePositionPointLiesAtTheColumnCentre)
{
    Calculate();
    const TWClass_GraphicBasic& basic = *Log->Basic();
    TWClass_GraphicPage& page = *Stored.Graphic()->Page();
    Log->SetPosPoint(0, 0, 0, 0);
    // With a column width of 100 this is 50 units right of the column's left edge, at the height
    // of depth 0.
    const int32_t x = basic.XPos() + basic.BasePX() + Log->TRCBSWide / 2;
    const int32_t y = basic.YPos() + basic.BasePY();
    EXPECT_EQ(page.ObjPosPoint.ObjPointX1, x);
    EXPECT_EQ(page.ObjPosPoint.ObjPointY1, y);
    int32_t originX = 0;
    int32_t originY = 0;
    // The inverse of the position point: from the column's centre back to the element's corner.
    // The y result is passed before the x result.
    Log->ColumnOriginPoint(x, y, originY, originX);
    EXPECT_EQ(originX, basic.XPos());
    EXPECT_EQ(originY, basic.YPos());
    // The feedback of a new position: the element's corners and its column, at the origin.
    page.ObjPosPoint.ChangeStatus = 0;
    // The new point is 100 units, or 10 mm, to the right at the same height. The second point
    // carries the element's width and height, not an opposite corner.
    page.ObjPosPoint.NewPointX1 = x + 100;
    page.ObjPosPoint.NewPointY1 = y;
    page.ObjPosPoint.NewPointX2 = basic.XWide();
    page.ObjPosPoint.NewPointY2 = basic.YWide();
    QStringList recording;
    // Without a painter the context writes its drawing calls as text into the list, which is
    // searched for the rectangle below.
    TWO_DeviceContext dc(nullptr, &recording);
    Log->DrawPositionFaks(dc, TWO_System::CreatePage(2100, 2970));
    // The expected rectangle is as wide as the column but as high as the element. Its right and
    // bottom values are one unit past the column's width and the element's height.
    const int32_t left = basic.XPos() + 100 + basic.BasePX();
    EXPECT_TRUE(recording.contains(u"Rectangle %1 %2 %3 %4"_s.arg(left)
                                       .arg(basic.YPos())
                                       .arg(left + Log->TRCBSWide + 1)
                                       .arg(basic.YPos() + basic.YWide() + 1)))
        << recording.join(u'\n').toStdString();
}

TEST_F(LayerColumnEditing, TheLayerUnderTheMouse)
{
    Calculate();
    const int32_t left = Log->Basic()->BeginPX();
    const int32_t right = Log->Basic()->XPos() + Log->InnerRight;
    TWL_RightInfo info;
    Log->GetRightInfo(nullptr, QPoint(left + 10, YOf(3.0)), info);
    // Layers count from 1 here: 3.0 m lies in the third, from 2.1 to 4.8 m. A miss gives -1.
    EXPECT_EQ(info.RightIParam, 3);
    EXPECT_EQ(info.RightRect.Left, left);
    EXPECT_EQ(info.RightRect.Right, right);
    EXPECT_EQ(info.RightRect.Top, YOf(2.1));
    EXPECT_EQ(info.RightRect.Bottom, YOf(4.8));
    EXPECT_EQ(info.RightDParam, u"BHLAYER"_s);
    // The top edge belongs to the layer, the bottom edge to the next; beside the column nothing.
    Log->GetRightInfo(nullptr, QPoint(left, YOf(4.8)), info);
    // The column is half open in both directions: y at 4.8 m already gives the fourth layer, and x
    // at the right edge is outside while x at the left edge is inside.
    EXPECT_EQ(info.RightIParam, 4);
    Log->GetRightInfo(nullptr, QPoint(right, YOf(3.0)), info);
    EXPECT_EQ(info.RightIParam, -1);

    // A table spans the whole element.
    Log->LogParams()->LogGraphic()->SetDrawType(TLogDrawType::dlogdt_table);
    Calculate();
    // The last x inside the element, which the column's own right limit need not reach.
    Log->GetRightInfo(nullptr, QPoint(Log->Basic()->XPos() + Log->Basic()->XWide() - 1, YOf(3.0)), info);
    EXPECT_EQ(info.RightIParam, 3);
    EXPECT_EQ(info.RightRect.Left, Log->Basic()->XPos());
    EXPECT_EQ(info.RightRect.Right, Log->Basic()->XPos() + Log->Basic()->XWide());
}

TEST_F(LayerColumnEditing, TheSectionToolPicksExtendsAndCutsLayers)
{
    Calculate();
    const int32_t x = Log->Basic()->BeginPX() + 10;
    TGO_SectionTool tool;
    ASSERT_TRUE(Log->FindSectionToolLayer(tool, nullptr, false, QPoint(x, YOf(3.0))));
    ASSERT_EQ(tool.Count(), 1);
    const TGO_SectionToolItem& item = *tool.Item(0);
    EXPECT_EQ(item.GraphicElement, Log);
    // The list of layer pictures counts from 0, so At(2) is the layer that the mouse test reports
    // as 3.
    EXPECT_EQ(item.LayerSign.MainSigns[0].Index, Log->FLayerPics->At(2)->FillSign.MainSigns[0].Index);
    EXPECT_EQ(item.SignTab, u"DIN4023"_s);
    // Without Shift a column that has an item keeps it.
    EXPECT_FALSE(Log->FindSectionToolLayer(tool, nullptr, false, QPoint(x, YOf(6.0))));
    // The refused click at 6.0 m must also leave the picked range as it was, 2.1 to 4.8 m.
    EXPECT_EQ(tool.Item(0)->RightInfo.RightRect.Bottom, YOf(4.8));
    // With Shift the range takes in the layers below: three layers.
    ASSERT_TRUE(Log->FindSectionToolLayer(tool, nullptr, true, QPoint(x, YOf(6.0))));
    ASSERT_TRUE(Log->FindSectionToolLayer(tool, nullptr, true, QPoint(x, YOf(9.0))));
    // The clicks at 6.0 and 9.0 m each add the layer next below: 2.1 to 4.8 m becomes 2.1 to 7.5
    // m, then 2.1 to 10.0 m.
    EXPECT_EQ(tool.Item(0)->RightInfo.RightRect.Top, YOf(2.1));
    EXPECT_EQ(tool.Item(0)->RightInfo.RightRect.Bottom, YOf(10.0));
    // Shift on the top layer leaves the lower two.
    ASSERT_TRUE(Log->FindSectionToolLayer(tool, nullptr, true, QPoint(x, YOf(3.0))));
    ASSERT_EQ(tool.Count(), 1);
    EXPECT_EQ(tool.Item(0)->RightInfo.RightRect.Top, YOf(4.8));
    EXPECT_EQ(tool.Item(0)->RightInfo.RightRect.Bottom, YOf(10.0));
    // A click strictly inside removes the item; a click beside the column finds nothing.
    ASSERT_TRUE(Log->FindSectionToolLayer(tool, nullptr, true, QPoint(x, YOf(9.0))));
    // Shift on the lowest layer cuts it off as it did the top one, leaving the single layer from
    // 4.8 to 7.5 m.
    EXPECT_EQ(tool.Item(0)->RightInfo.RightRect.Bottom, YOf(7.5));
    ASSERT_TRUE(Log->FindSectionToolLayer(tool, nullptr, true, QPoint(x, YOf(6.0))));
    // Removing the item still counts as a hit: the call returns true and the tool is empty
    // afterwards.
    EXPECT_EQ(tool.Count(), 0);
    EXPECT_FALSE(Log->FindSectionToolLayer(tool, nullptr, true, QPoint(x - 20, YOf(6.0))));
}

TEST_F(LayerColumnEditing, SnappingTakesTheNearestBoundary)
{
    Log->LogParams()->LogGraphic()->LogSpecialElements()->LogLines()->SetDrawLines(true);
    Calculate();
    const int32_t left = Log->Basic()->BeginPX();
    const int32_t right = left + Log->TRCBSWide;
    // The mouse points lie a few units off a boundary at the left edge, the right edge or the
    // middle of the column. The last one is 90 units from the nearest boundary and 25 from the
    // left edge, too far to snap, so its target point is a filler that is not compared.
    const struct
    {
        QPoint Mouse;
        bool Found;
        QPoint Snapped;
    } cases[] = {
        {QPoint(left + 3, YOf(2.1) + 4), true, QPoint(left, YOf(2.1))},
        {QPoint(right - 2, YOf(4.8) - 6), true, QPoint(right, YOf(4.8))},
        {QPoint(left + 48, YOf(7.5) + 1), true, QPoint(left + 50, YOf(7.5))},
        // Halfway between the top and the bottom of the first layer: the later one wins the tie.
        {QPoint(left, YOf(0.15)), true, QPoint(left, YOf(0.3))},
        {QPoint(left + 25, YOf(3.0)), false, QPoint()},
    };
    for (const auto& c : cases) {
        QPoint snapped;
        EXPECT_EQ(Log->SnapPoint(nullptr, c.Mouse, snapped), c.Found) << c.Mouse.x() << "," << c.Mouse.y();
        if (c.Found) {
            EXPECT_EQ(snapped, c.Snapped) << c.Mouse.x() << "," << c.Mouse.y();
        }
    }
}

TEST_F(LayerColumnEditing, APreviewOfKwepLayersMergesTheirSigns)
{
    // The same log is set up again for each row. The merging object types come first, so the last
    // two rows also show that a merge setting does not carry over to the next preview.
    const struct
    {
        QString ObjectType;
        TWB_WhatText TextType;
        bool Merged;
    } cases[] = {
        {u"ABDBKWEP"_s, TWB_WhatText::Klartext, true},
        {u"ADANOMS"_s, TWB_WhatText::Klartext, true},
        {u"W1BORLOG"_s, TWB_WhatText::DIN, false},
        {u"BHLOG"_s, TWB_WhatText::Klartext, false},
    };
    for (const auto& c : cases) {
        // Without a template the text type follows from the object type. The last argument comes
        // back as the TextTRC of the text options.
        Log->LayerPreview_Init(c.ObjectType, u"SV_V0001"_s, nullptr, 12);
        const TWClass_Log& parameters = *Log->LogParams();
        EXPECT_EQ(parameters.LogDataSource()->DataSource(), u"SV_V0001"_s);
        EXPECT_FALSE(parameters.LogText()->LogTextOptions()->DrawData());
        EXPECT_FALSE(parameters.LogText()->LogTextOptions()->DrawDepth());
        EXPECT_EQ(parameters.LogText()->LogTextOptions()->TextTRC(), 12);
        EXPECT_TRUE(parameters.LogText()->LogTextMacro()->IgnoreUnknownFields());
        EXPECT_EQ(parameters.LogText()->LogTextMacro()->TextType(), c.TextType) << c.ObjectType.toStdString();
        const TWClass_LogLayers& layers = *Log->LogLayersParams();
        EXPECT_FALSE(layers.LogWidthAuto());
        EXPECT_TRUE(layers.SubLayers()->DrawSubLayers());
        // The main layers and the KWEP sublayers have separate sign levels, and both must follow
        // the object type.
        for (const TWClass_LayerSignLevel* levels :
             {layers.MainLayers()->LayerSignLevel(),
              layers.SubLayers()->SubLayersKWEP()->SubLayersKWEPLayers()->LayerSignLevel()}) {
            EXPECT_EQ(levels->LevelType() == TSignLevelType::dlogsl_merge, c.Merged) << c.ObjectType.toStdString();
            if (c.Merged) {
                EXPECT_EQ(levels->BackColorLevel(), 2);
                EXPECT_EQ(levels->SignLevel(), 1);
            }
        }
    }
    // A template gives its texts and drawing; the preview's own settings still win.
    auto model = TW_Borlex::CreateRoot<TWClass_DrawLog>();
    // These values differ from what the preview chooses itself: this object type gave Klartext
    // above, and previews switch the data texts off. So each check below shows which side won.
    model->LogParams()->LogText()->LogTextMacro()->SetTextMacro(u"$PETRO$"_s);
    model->LogParams()->LogText()->LogTextMacro()->SetTextType(TWB_WhatText::UserDef);
    model->LogParams()->LogText()->LogTextOptions()->SetDrawData(true);
    Log->LayerPreview_Init(u"ABDBKWEP"_s, u"SV_V0002"_s, model.get(), 1);
    const TWClass_Log& parameters = *Log->LogParams();
    EXPECT_EQ(parameters.LogText()->LogTextMacro()->TextMacro(), u"$PETRO$"_s);
    EXPECT_EQ(parameters.LogText()->LogTextMacro()->TextType(), TWB_WhatText::UserDef);
    EXPECT_FALSE(parameters.LogText()->LogTextOptions()->DrawData());
    EXPECT_EQ(parameters.LogDataSource()->DataSource(), u"SV_V0002"_s);
}

} // namespace LayerColumnEditingTestDetail
