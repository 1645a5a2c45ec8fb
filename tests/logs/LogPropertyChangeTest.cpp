// What the drawing surface's property-change codes do to the layer column and the well column: the
// layer column takes a new sign-column width (210) and switches its drawing type (211); the well
// takes a new horizontal scale and repaints the area that changed (212).

#include "LayerColumnFixture.h"
#include "TW_FakeSurfaceSink.h"
#include "TW_TestObjectFrame.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphicswindow/surface/TWG_PropChangeDispatch.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "logdata/TSVO_BackFillPics.h"
#include "logdata/TSVO_WellPics.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/elements/TW_DrawWell.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogDataSource.h"
#include "logs/params/TW_LogGraphic.h"
#include "logs/params/TW_LogLayers.h"
#include "logs/params/TW_Well.h"
#include "logs/params/TW_WellHorScale.h"
#include "measurementdata/TW_LoadedBorlexObject.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LogPropertyChangeTestDetail {

using namespace LayerColumnFixture;

// The surface's document with an object frame at 1:100 over 0 to 10 m; the document unmarked and
// the sink empty once the elements are set up.
class LogPropertyChange : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FPrevious = ExtReg_RegistryFileName();
        ExtReg_SetRegistryFileName(FFolder.filePath(u"registry.ini"_s));
        GraphicEditorOptions() = TGraphicEditorOptions();
        Model.SetSink(&Sink);
        Model.SetClientSize(800, 600);
        Model.EnableBackSteps();
        Model.ZoomToPage();
        Frame = Graphic().GraphicObjects()->AddClassToCollection<TW_TestObjectFrame>();
        Frame->SetElementPosition(200, 100, 1000, 1100);
        Frame->Basic()->SetLayer(1);
        TWClass_ScaleParams* scale = Frame->Scale();
        scale->SetAutoScale(false);
        scale->SetScale(100);
        scale->SetAutoRange(false);
        scale->SetRangeFrom(0);
        scale->SetRangeTo(10);
    }
    void TearDown() override
    {
        Model.SetSink(nullptr);
        GraphicEditorOptions() = TGraphicEditorOptions();
        ExtReg_SetRegistryFileName(FPrevious);
    }
    TWClass_Graphic& Graphic() { return *Model.Graphic(); }
    // Selects the element as the only one, the document unmarked and the sink emptied.
    void SelectOnly(TWClass_GraphicElementar* element)
    {
        element->Basic()->SetLayer(1);
        element->SetExtention();
        Graphic().SetSelectionToThis(element);
        ASSERT_EQ(Graphic().W4_SelectedElement, element);
        Unmark();
    }
    void Unmark()
    {
        Graphic().IsBadGraph = false;
        Graphic().IsChangedGraph = false;
        Sink.Clear();
    }
    bool Marked() { return Graphic().IsBadGraph && Graphic().IsChangedGraph; }
    // The layer column of borehole B1 in the frame, calculated.
    TWClass_DrawLog* CalculatedLog()
    {
        QString whyNot;
        EXPECT_TRUE(Stored.Store(ReadFixture(u"B1.tsv"_s), whyNot)) << whyNot.toStdString();
        auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
        loaded->Initialize(Stored.TakeLoaded().release(), false, QString());
        Frame->SetFirstObject(std::move(loaded));
        Frame->ObjectCount = 1;
        TWClass_DrawLog* log = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawLog>());
        log->SetElementPosition(200, 100, 750, 1100);
        log->LogParams()->LogDataSource()->SetDataSource(TStoredBorehole::LayerTable);
        log->CreateElementPictures();
        Frame->CALC_SetMasterElement();
        TWO_DeviceContext information(nullptr);
        log->CalcDraw(information);
        EXPECT_TRUE(log->CalcOK);
        return log;
    }
    // A well of one pipe and backfill of 300 over 10 m in the frame, calculated as its master.
    TWClass_DrawWell* CalculatedWell()
    {
        TWClass_DrawWell* well = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawWell>());
        well->SetElementPosition(300, 100, 800, 1100);
        well->IsMaster = true;
        well->AnyASBExist = true;
        well->ASBMaxT = 10;
        well->ASBMaxDum = 300;
        well->ASBRohrBeg = 150;
        well->ASBRohrAbst = 150;
        well->ASBAPics = std::make_unique<TSVO_BackFillPics>();
        auto* backfill = new TSVO_BackFillPic();
        backfill->HG = 0;
        backfill->LG = 10;
        backfill->Dum = 300;
        well->ASBAPics->Insert(backfill);
        well->ASBRPics = std::make_unique<TSVO_WellPics>();
        auto* pipe = new TSVO_WellPic();
        pipe->Folge = 1;
        pipe->HG = 0;
        pipe->LG = 10;
        pipe->Dum = 100;
        pipe->DrawType = 1;
        pipe->DrawOrder = 1;
        well->ASBRPics->Insert(pipe);
        TWO_DeviceContext information(nullptr);
        well->CalcDraw(information);
        EXPECT_TRUE(well->CalcOK);
        return well;
    }

    QTemporaryDir FFolder;
    QString FPrevious;
    TStoredBorehole Stored;
    TW_FakeSurfaceSink Sink;
    TWG_SurfaceModel Model;
    TWG_PropChangeDispatch Dispatch{Model};
    TW_TestObjectFrame* Frame = nullptr;
};

TEST_F(LogPropertyChange, ANewSignColumnWidthWidensTheColumnAboutItsCentre)
{
    TWClass_DrawLog* log = CalculatedLog();
    ASSERT_TRUE(log->CalcOK);
    SelectOnly(log);
    TWClass_LogLayers* layers = log->LogLayersParams();
    ASSERT_NE(layers, nullptr);
    layers->SetLogWidthAuto(false);
    TWClass_GraphicBasic& basic = *log->Basic();
    ASSERT_EQ(log->TRCBSWide, 100);
    const int32_t xPos = basic.XPos();
    const int32_t xWide = basic.XWide();
    layers->SetLogWidth(151);
    Dispatch.DoPropChange(layers, layers, 210, 0);
    EXPECT_EQ(basic.XPos(), xPos - 51);
    EXPECT_EQ(basic.XWide(), xWide + 51);
    EXPECT_EQ(log->TRCBSWide, 151);
    EXPECT_TRUE(Marked());
    ASSERT_FALSE(Sink.Rects.empty());
    EXPECT_TRUE(Sink.Rects.back().contains(Model.PageRectToPixels(log->ExtR)));
    // The same width again changes nothing: no repaint, the document stays unmarked.
    Unmark();
    Dispatch.DoPropChange(layers, layers, 210, 0);
    EXPECT_EQ(basic.XPos(), xPos - 51);
    EXPECT_FALSE(Marked());
    EXPECT_FALSE(Sink.Repainted());
}

TEST_F(LogPropertyChange, ASwitchedDrawingTypeKeepsTheElementsBoxAndRecalculatesIt)
{
    TWClass_DrawLog* log = CalculatedLog();
    ASSERT_TRUE(log->CalcOK);
    SelectOnly(log);
    TWClass_GraphicBasic& basic = *log->Basic();
    const int32_t xPos = basic.XPos();
    const int32_t xWide = basic.XWide();
    const int32_t oldBase = basic.BasePX();
    ASSERT_NE(oldBase, 50);
    // The tabular shape keeps a base of 50: the switch moves the element by the change of its base
    // and the recalculation, storing the new base, moves it back; the box stays where it was.
    TWClass_LogGraphic* shape = log->LogParams()->LogGraphic();
    shape->SetDrawType(TLogDrawType::dlogdt_table);
    Dispatch.DoPropChange(shape, shape, 211, 0);
    EXPECT_EQ(basic.XPos(), xPos);
    EXPECT_EQ(basic.XWide(), xWide);
    EXPECT_EQ(basic.BasePX(), 50);
    EXPECT_TRUE(log->CalcOK);
    EXPECT_TRUE(Marked());
    EXPECT_TRUE(Sink.Repainted());
    // Back to the column shape with a recalculation alone (202): the box follows the base instead.
    shape->SetDrawType(TLogDrawType::dlogdt_Borhole);
    Unmark();
    Dispatch.DoPropChange(shape, shape, 202, 0);
    EXPECT_EQ(basic.BasePX(), oldBase);
    EXPECT_EQ(basic.XPos(), xPos + 50 - oldBase);
    EXPECT_EQ(basic.XWide(), xWide + oldBase - 50);
}

TEST_F(LogPropertyChange, ANewHorizontalScaleKeepsTheWellAxisAndRepaintsBothAreas)
{
    TWClass_DrawWell* well = CalculatedWell();
    ASSERT_TRUE(well->CalcOK);
    SelectOnly(well);
    TWClass_WellHorScale& scale = *well->WellParams()->WellHorScale();
    scale.SaveParams();
    // Nothing changed: nothing moves, nothing is repainted.
    Dispatch.DoPropChange(&scale, &scale, 212, 0);
    EXPECT_FALSE(Marked());
    EXPECT_FALSE(Sink.Repainted());

    TWClass_GraphicBasic& basic = *well->Basic();
    const int32_t xPos = basic.XPos();
    const int32_t xWide = basic.XWide();
    const TWRect before = well->ExtR;
    scale.SetScale(20);
    Dispatch.DoPropChange(&scale, &scale, 212, 0);
    // From 300 to 150 wide: the axis keeps its place, the element loses 75 at the left.
    EXPECT_EQ(basic.XPos(), xPos + 75);
    EXPECT_EQ(basic.XWide(), xWide - 75);
    EXPECT_EQ(scale.LastGraphicWidth(), 150);
    EXPECT_FALSE(scale.ParamsChanged());
    EXPECT_TRUE(Marked());
    ASSERT_FALSE(Sink.Rects.empty());
    EXPECT_TRUE(Sink.Rects.back().contains(Model.PageRectToPixels(before)));
}

TEST_F(LogPropertyChange, TheCodesOfOtherElementKindsLeaveTheColumnsAlone)
{
    // 210 and 211 belong to the layer column, 212 to the well, 213 to the measured curves.
    TWClass_DrawWell* well = CalculatedWell();
    ASSERT_TRUE(well->CalcOK);
    SelectOnly(well);
    const int32_t xPos = well->Basic()->XPos();
    for (const int32_t code : {210, 211, 213}) {
        SCOPED_TRACE(code);
        Dispatch.DoPropChange(well, well, code, 0);
        EXPECT_EQ(well->Basic()->XPos(), xPos);
        EXPECT_FALSE(Marked());
        EXPECT_FALSE(Sink.Repainted());
    }
}

} // namespace LogPropertyChangeTestDetail
