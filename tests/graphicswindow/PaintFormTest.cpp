// The drawing surface widget, offscreen with real mouse events: the long press, the press point
// of quick releases, polyline limits, the right click, tool changes, the overlay over the cached
// page and painting while the document leaves the window.
#include "TW_ImageCheck.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/editing/TGraphicMouseEditor.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "graphics/elements/portal/TW_LinkMapItem.h"
#include "graphics/elements/portal/TW_LinkMapItems.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/BorlexCursors.h"

#include <QMenu>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>


using namespace Qt::StringLiterals;

namespace PaintFormTestDetail {

class PaintForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FPrevious = ExtReg_RegistryFileName();
        ExtReg_SetRegistryFileName(FFolder.filePath(u"registry.ini"_s));
        GraphicEditorOptions() = TGraphicEditorOptions();
        Form = std::make_unique<TWGPaintForm>();
        Form->resize(800, 600);
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        Form->Model().EnableBackSteps();
        Form->Model().ZoomToPage();
        Form->SetNoticeHandler([this](int32_t code, int32_t detail) { Notices.emplace_back(code, detail); });
    }
    void TearDown() override
    {
        Form.reset();
        GraphicEditorOptions() = TGraphicEditorOptions();
        ExtReg_SetRegistryFileName(FPrevious);
    }
    TWClass_Graphic& Graphic() { return *Form->Model().Graphic(); }
    QWidget* View() { return Form->viewport(); }
    qsizetype ElementCount() { return Graphic().GraphicObjects()->Count(); }
    TWClass_DrawRectangle* AddRectangle(int32_t x, int32_t y, int32_t w, int32_t h)
    {
        auto* element = Graphic().GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
        element->SetElementPosition(x, y, w, h);
        element->Basic()->SetLayer(1);
        element->SetExtention();
        return element;
    }
    void Click(const QPoint& pos)
    {
        QTest::mousePress(View(), Qt::LeftButton, {}, pos);
        QTest::mouseRelease(View(), Qt::LeftButton, {}, pos);
    }
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            Form->MouseTimerTick();
    }
    bool Noticed(int32_t code, int32_t detail) const
    {
        return std::find(Notices.begin(), Notices.end(), std::make_pair(code, detail)) != Notices.end();
    }

    QTemporaryDir FFolder;
    QString FPrevious;
    std::unique_ptr<TWGPaintForm> Form;
    std::vector<std::pair<int32_t, int32_t>> Notices;
};

} // namespace PaintFormTestDetail

using namespace PaintFormTestDetail;

TEST_F(PaintForm, AReleaseBeforeTheFirstTickPassesThePressPoint)
{
    Form->SetObjectType(WLOT_DrawRectangle);
    // Pressed, dragged and released within 150 ms: the document sees no movement.
    QTest::mousePress(View(), Qt::LeftButton, {}, QPoint(200, 200));
    ASSERT_TRUE(Form->MouseTimerActive());
    QTest::mouseMove(View(), QPoint(400, 350));
    QTest::mouseRelease(View(), Qt::LeftButton, {}, QPoint(400, 350));
    EXPECT_FALSE(Form->MouseTimerActive());
    EXPECT_EQ(ElementCount(), 0);
    // After one tick the drag counts.
    QTest::mousePress(View(), Qt::LeftButton, {}, QPoint(200, 200));
    Ticks(1);
    QTest::mouseMove(View(), QPoint(400, 350));
    QTest::mouseRelease(View(), Qt::LeftButton, {}, QPoint(400, 350));
    EXPECT_EQ(ElementCount(), 1);
}

TEST_F(PaintForm, HoldingStillActsAsADoubleClickButOnePixelOfMovementDoesNot)
{
    for (const bool moved : {true, false}) {
        SCOPED_TRACE(moved);
        Form->SetObjectType(WLOT_DrawPolyLine);
        Notices.clear();
        Click(QPoint(100, 100));
        Click(QPoint(300, 120));
        QTest::mousePress(View(), Qt::LeftButton, {}, QPoint(300, 300));
        if (moved)
            QTest::mouseMove(View(), QPoint(301, 300));
        Ticks(TWGPaintForm::LongPressTicks - 1);
        EXPECT_TRUE(Form->MouseTimerActive());
        EXPECT_EQ(Form->ObjectType(), WLOT_DrawPolyLine);
        Ticks(1);
        EXPECT_FALSE(Form->MouseTimerActive());
        if (moved) {
            EXPECT_EQ(Form->ObjectType(), WLOT_DrawPolyLine);
            EXPECT_TRUE(Graphic().W4_PolyStarted);
            QTest::mouseRelease(View(), Qt::LeftButton, {}, QPoint(301, 300));
            // The polyline ends by a real double-click.
            QTest::mouseDClick(View(), Qt::LeftButton, {}, QPoint(301, 300));
            EXPECT_EQ(Form->ObjectType(), WLOT_Null);
        } else {
            // The polyline is finished, the tool back to selecting, the release swallowed.
            EXPECT_EQ(Form->ObjectType(), WLOT_Null);
            EXPECT_FALSE(Graphic().W4_PolyStarted);
            EXPECT_TRUE(Noticed(IBorlexSurfaceSink::SelectionChanged, 0));
            QTest::mouseRelease(View(), Qt::LeftButton, {}, QPoint(300, 300));
        }
    }
    EXPECT_EQ(ElementCount(), 2);
}

TEST_F(PaintForm, ThePolylineEndsAtItsLastAllowedPoint)
{
    Form->SetObjectType(WLOT_DrawPolyLine);
    const qsizetype limit = TGraphicMouseEditor::MaxPolyPoints;
    Click(QPoint(20, 20));
    Click(QPoint(40, 25));
    ASSERT_TRUE(Graphic().W4_PolyStarted);
    auto* polyLine = dynamic_cast<TWClass_DrawPolyLine*>(Graphic().W4_SelectedElement);
    ASSERT_NE(polyLine, nullptr);
    // The points between come straight into the line; the last two by clicking.
    const TWO_System world = Form->Model().ScreenWorld();
    for (qsizetype i = polyLine->PolyPoints()->Count(); i < limit - 2; ++i)
        polyLine->PolyPoints()->AddSimplePoint(int32_t(world.ConXW(50 + int(i % 700))),
                                               int32_t(world.ConYW(40 + int(i / 700) * 3 + int(i % 2))));
    Click(QPoint(100, 400));
    EXPECT_EQ(Form->ObjectType(), WLOT_DrawPolyLine);
    EXPECT_TRUE(Graphic().W4_PolyStarted);
    EXPECT_EQ(polyLine->PolyPoints()->Count(), limit - 1);
    Click(QPoint(300, 420));
    EXPECT_EQ(Form->ObjectType(), WLOT_Null);
    EXPECT_FALSE(Graphic().W4_PolyStarted);
    ASSERT_EQ(ElementCount(), 1);
    EXPECT_EQ(polyLine->PolyPoints()->Count(), limit);
    EXPECT_TRUE(Noticed(IBorlexSurfaceSink::SelectionChanged, 0));
}

TEST_F(PaintForm, ARightClickWithThePolylineToolOpensNoMenu)
{
    TWClass_DrawRectangle* element = AddRectangle(800, 800, 600, 600);
    const QPoint onElement = Form->Model().ScreenWorld().ConWX(1100) > 0
                                 ? QPoint(Form->Model().ScreenWorld().ConWX(1100), Form->Model().ScreenWorld().ConWY(1100))
                                 : QPoint(300, 300);
    for (const uint16_t tool : {uint16_t(WLOT_DrawPolyLine), uint16_t(WLOT_PolyEdit)}) {
        Form->SetObjectType(tool);
        QTest::mouseClick(View(), Qt::RightButton, {}, onElement);
        EXPECT_EQ(Form->PopupRequests(), 0);
        EXPECT_FALSE(Form->PopupMenu()->isVisible());
    }
    // The select tool asks the document what lies there.
    Form->SetObjectType(WLOT_Null);
    QTest::mouseClick(View(), Qt::RightButton, {}, onElement);
    EXPECT_EQ(Form->PopupRequests(), 1);
    EXPECT_EQ(Form->RightInfo().RightElement, element);
}

TEST_F(PaintForm, LeavingTheSectionToolForPanKeepsItForRectangleDropsIt)
{
    Form->SetObjectType(WLOT_SectionTool);
    ASSERT_TRUE(Graphic().SectionToolStarted());
    for (const uint16_t keeping : {uint16_t(47), uint16_t(WLOT_ZoomIn), uint16_t(2)}) {
        SCOPED_TRACE(keeping);
        Form->SetObjectType(keeping);
        EXPECT_TRUE(Graphic().SectionToolStarted());
        Form->SetObjectType(WLOT_SectionTool);
    }
    Form->SetObjectType(WLOT_DrawRectangle);
    EXPECT_FALSE(Graphic().SectionToolStarted());
    // A pan step between the picks keeps them for the section tool only.
    Form->SetObjectType(WLOT_SectionTool);
    Form->SetObjectType(47);
    Form->SetObjectType(WLOT_Null);
    EXPECT_FALSE(Graphic().SectionToolStarted());
}

TEST_F(PaintForm, EveryToolShowsACursorOfItsOwn)
{
    std::vector<QImage> pictures;
    int tools = 0;
    for (uint16_t tool = 0; tool <= 60; ++tool) {
        const int id = TWGPaintForm::CursorIdOfTool(tool);
        if (id <= 0)
            continue;
        ++tools;
        Form->SetObjectType(tool);
        const QCursor cursor = View()->cursor();
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << tool;
        EXPECT_FALSE(cursor.pixmap().isNull()) << tool;
        pictures.push_back(cursor.pixmap().toImage());
        EXPECT_EQ(BorlexCursor(id).pixmap().toImage(), cursor.pixmap().toImage());
    }
    EXPECT_EQ(tools, 27);
    // Each tool has a picture of its own.
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_NE(pictures[i], pictures[j]) << i << " " << j;
    Form->SetObjectType(WLOT_Null);
    EXPECT_EQ(View()->cursor().shape(), Qt::ArrowCursor);
    // An element kind without a cursor keeps the current one.
    Form->SetObjectType(WLOT_DrawRectangle);
    Form->SetObjectType(WLOT_GraphicGroup);
    EXPECT_EQ(View()->cursor().pixmap().toImage(), BorlexCursor(3406).pixmap().toImage());
}

TEST_F(PaintForm, ARubberBandLeavesThePagePixelsAsTheyWere)
{
    AddRectangle(1500, 2000, 300, 300);
    Form->Model().FullScreenRedraw();
    const QImage page = Form->PageImage().copy();
    const QImage view = Form->GrabView();
    ASSERT_EQ(page, view);
    // An empty spot of the page: the select tool draws a selection band.
    QTest::mousePress(View(), Qt::LeftButton, {}, QPoint(300, 100));
    Ticks(1);
    QTest::mouseMove(View(), QPoint(420, 220));
    ASSERT_FALSE(Form->MouseEditor().Feedback().empty());
    const QImage withBand = Form->GrabView();
    EXPECT_NE(withBand, view);
    EXPECT_EQ(Form->PageImage(), page);
    QTest::mouseRelease(View(), Qt::LeftButton, {}, QPoint(420, 220));
    EXPECT_TRUE(Form->MouseEditor().Feedback().empty());
    EXPECT_EQ(Form->PageImage(), page);
    EXPECT_EQ(Form->GrabView(), view);
}

TEST_F(PaintForm, APaintWhileTheDocumentLeavesTheWindowDrawsNothing)
{
    Graphic().AddGraphicState(gsta_InRemoveFromUI);
    Notices.clear();
    View()->repaint();
    EXPECT_FALSE(Noticed(IBorlexSurfaceSink::PropertiesRefresh, 7));
    Graphic().RemoveGraphicState(gsta_InRemoveFromUI);
    View()->repaint();
    EXPECT_TRUE(Noticed(IBorlexSurfaceSink::PropertiesRefresh, 7));
}

TEST_F(PaintForm, TheWheelZoomsAroundTheMouse)
{
    // Deep enough that the scroll area does not hold the page still.
    Form->Model().SetZoom(1050, 1485, 4, 0, 0);
    const QPoint at(300, 200);
    const QPoint before = Form->Model().ClientToPage(at);
    QWheelEvent wheel(QPointF(at), QPointF(View()->mapToGlobal(at)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(View(), &wheel);
    EXPECT_DOUBLE_EQ(Form->Model().ZoomFactor(), 4.8);
    const QPoint after = Form->Model().ClientToPage(at);
    EXPECT_NEAR(after.x(), before.x(), 6);
    EXPECT_NEAR(after.y(), before.y(), 6);
    EXPECT_EQ(Form->horizontalScrollBar()->value(), Form->Model().HorzPos());
}

TEST_F(PaintForm, LinksOpenOnlyWebAndMailAddresses)
{
    for (const QString& address : {u"file:///etc/passwd"_s, u"/usr/bin/xterm"_s, u"ftp://example.org/x"_s,
                                   u"javascript:alert(1)"_s, u"smb://server/share"_s})
        EXPECT_FALSE(TWGPaintForm::OpenLinkAddress(address)) << address.toStdString();
}

TEST_F(PaintForm, ArrowKeysMoveTheSelectionAndRepaintIt)
{
    TWClass_DrawRectangle* element = AddRectangle(600, 600, 400, 300);
    Form->Model().SetSelectionToThisElement(element);
    ASSERT_EQ(Graphic().W4_SelectedElement, element);
    const QImage before = Form->PageImage().copy();
    const TWRect was = element->ExtR;
    ASSERT_TRUE(Form->KeyboardMoveSelected(10, 0));
    EXPECT_EQ(element->ExtR.Left, was.Left + 10);
    EXPECT_EQ(element->ExtR.Top, was.Top);
    EXPECT_NE(Form->PageImage(), before);
    EXPECT_FALSE(Form->KeyboardMoveSelected(0, 0));
}

TEST_F(PaintForm, DraggingIntoTheBorderScrollsTheView)
{
    Form->Model().SetZoom(1050, 1485, 4, 0, 0);
    const QPoint start(Form->Model().HorzPos(), Form->Model().VertPos());
    ASSERT_GT(start.y(), 16);
    // Without a button held the border does nothing.
    QTest::mouseMove(View(), QPoint(300, 5));
    EXPECT_EQ(Form->Model().VertPos(), start.y());
    QTest::mousePress(View(), Qt::LeftButton, {}, QPoint(300, 200));
    Ticks(1);
    QTest::mouseMove(View(), QPoint(300, 5));
    EXPECT_EQ(Form->Model().VertPos(), start.y() - 16);
    EXPECT_EQ(Form->Model().HorzPos(), start.x());
    EXPECT_EQ(Form->verticalScrollBar()->value(), Form->Model().VertPos());
    QTest::mouseMove(View(), QPoint(View()->width() - 3, 300));
    EXPECT_EQ(Form->Model().HorzPos(), start.x() + 16);
    QTest::mouseRelease(View(), Qt::LeftButton, {}, QPoint(400, 300));
}

TEST_F(PaintForm, HoveringALinkShowsItsHint)
{
    Graphic().ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig)->SetEnablePortalFunctions(true);
    TWClass_LinkMapItem* item = Graphic().LinkMapItems()->AddItem();
    item->SetRectangle(500, 500, 1500, 1500);
    item->SetHintText(u"Borehole B1"_s);
    item->SetURLParams(u"ID=1"_s);
    const TWO_System world = Form->Model().ScreenWorld();
    const QPoint onLink(world.ConWX(1000), world.ConWY(1000));
    QTest::mouseMove(View(), onLink);
    EXPECT_EQ(View()->toolTip(), u"Borehole B1"_s);
    EXPECT_EQ(Form->LastHint(), item->FullURL());
    // In a layout the hand only with Alt and Ctrl held.
    EXPECT_EQ(View()->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(View(), QPoint(world.ConWX(1900), world.ConWY(1900)));
    EXPECT_TRUE(View()->toolTip().isEmpty());
    EXPECT_TRUE(Form->LastHint().isEmpty());
}

TEST_F(PaintForm, ThePageIsPaintedWithItsElementsAtEachZoom)
{
    AddRectangle(300, 400, 900, 600);
    TWClass_DrawRectangle* selected = AddRectangle(1200, 1500, 500, 900);
    Form->Model().SetSelectionToThisElement(selected);
    for (const double zoom : {1.0, 2.0}) {
        SCOPED_TRACE(zoom);
        Form->Model().SetZoom(1050, 1485, zoom, 0, 0);
        EXPECT_TRUE(ImageMatchesReference(Form->PageImage(),
                                          u"surface_page_zoom%1"_s.arg(int(zoom))));
    }
}
