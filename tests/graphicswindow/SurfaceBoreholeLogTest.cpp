// The printed borehole log on the drawing surface: fixture borehole B1 stored in a registered
// database, the default log layout loaded for it and shown by the surface widget in a plain host
// window, its page pixels at three zoom factors against their reviewed references, and a rubber
// band that comes and goes without touching them.
#include "BoreholeLogProject.h"
#include "TW_ImageCheck.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/documents/editing/TGraphicMouseEditor.h"
#include "graphics/documents/output/TBorlexLayoutPrint.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"

#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SurfaceBoreholeLogTestDetail {

using LayerColumnFixture::ReadFixture;

class SurfaceBoreholeLog : public BoreholeLogProjectTest
{
protected:
    void SetUp() override
    {
        BoreholeLogProjectTest::SetUp();
        FPrevious = ExtReg_RegistryFileName();
        ExtReg_SetRegistryFileName(FDir.filePath(u"registry.ini"_s));
        GraphicEditorOptions() = TGraphicEditorOptions();
    }
    void TearDown() override
    {
        Host.reset();
        GraphicEditorOptions() = TGraphicEditorOptions();
        ExtReg_SetRegistryFileName(FPrevious);
        BoreholeLogProjectTest::TearDown();
    }

    // B1 stored and its log shown on a surface of 800 x 600 in a window of its own; false when
    // the backend cannot be reached.
    bool ShowB1()
    {
        if (!Open({ReadFixture(u"B1.tsv"_s)}))
            return false;
        Host = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(Host.get());
        layout->setContentsMargins(0, 0, 0, 0);
        Form = new TWGPaintForm(Host.get());
        layout->addWidget(Form);
        Host->resize(800, 600);
        Host->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Host.get()));
        Form->Model().AssignGraphicInstance(LoadLayoutForObjects(Layout, Result.get()), Layout);
        return true;
    }
    QWidget* View() { return Form->viewport(); }

    QString FPrevious;
    std::unique_ptr<QWidget> Host;
    TWGPaintForm* Form = nullptr;
};

#define SHOW_B1_OR_END()                                                                                     \
    if (!ShowB1())                                                                                           \
    BORLEX_END_UNREACHABLE(GetParam(), WhyNot)

TEST_P(SurfaceBoreholeLog, TheB1PageMatchesItsReferencesAtZoomOneTwoAndEight)
{
    SHOW_B1_OR_END();
    struct TCase
    {
        double Zoom;
        // The page point (tenths of a millimetre) at the centre of the view.
        int32_t X;
        int32_t Y;
        const char* Reference;
    };
    const TCase cases[] = {
        // The whole page.
        {1, 1050, 1485, "surface_log_B1_zoom1"},
        // The head and the upper metres of the columns.
        {2, 1050, 1000, "surface_log_B1_zoom2"},
        // The layer column around 3 m: signs, colours and texts of the gravel.
        {8, 600, 800, "surface_log_B1_zoom8"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Reference);
        Form->Model().SetZoom(c.X, c.Y, c.Zoom, 0, 0);
        EXPECT_DOUBLE_EQ(Form->Model().ZoomFactor(), c.Zoom);
        const QImage page = Form->PageImage().copy();
        EXPECT_TRUE(ImageMatchesReference(page, QString::fromLatin1(c.Reference)));
        // What the widget shows without an overlay is the page image.
        EXPECT_EQ(Form->GrabView(), page);
    }
}

TEST_P(SurfaceBoreholeLog, DrawingAndErasingARubberBandLeavesThePagePixelsIdentical)
{
    SHOW_B1_OR_END();
    Form->Model().SetZoom(1050, 1485, 1, 0, 0);
    const QImage page = Form->PageImage().copy();
    const QImage view = Form->GrabView();
    ASSERT_EQ(page, view);
    // Left of the page nothing is hit: the select tool draws a selection band over the log.
    const QPoint from(Form->Model().PagePosX() - Form->Model().HorzPos() - 20, 60);
    ASSERT_GT(from.x(), 0);
    QTest::mousePress(View(), Qt::LeftButton, {}, from);
    Form->MouseTimerTick();
    QTest::mouseMove(View(), from + QPoint(180, 140));
    ASSERT_FALSE(Form->MouseEditor().Feedback().empty());
    EXPECT_NE(Form->GrabView(), view);
    EXPECT_EQ(Form->PageImage(), page);
    // The band moves on and leaves no trace where it was.
    QTest::mouseMove(View(), from + QPoint(260, 90));
    EXPECT_EQ(Form->PageImage(), page);
    QTest::mouseMove(View(), from + QPoint(10, 10));
    QTest::mouseRelease(View(), Qt::LeftButton, {}, from + QPoint(10, 10));
    EXPECT_TRUE(Form->MouseEditor().Feedback().empty());
    EXPECT_EQ(Form->PageImage(), page);
    EXPECT_EQ(Form->GrabView(), view);
}

// A layout keeps no objects in its undo steps: an undone change still shows the borehole in the
// frame, drawn as before the change, not the empty layout with its macros.
TEST_P(SurfaceBoreholeLog, AnUndoneChangeKeepsTheBoreholeInTheFrame)
{
    SHOW_B1_OR_END();
    TWG_SurfaceModel& model = Form->Model();
    model.SetZoom(1050, 1485, 1, 0, 0);
    model.Graphic()->PrepareBackFunction();
    const QImage before = Form->PageImage().copy();
    TWClass_GraphicElementar* sheet = model.Graphic()->GraphicObjects()->ElementAt(0);
    ASSERT_NE(sheet, nullptr);
    const TWRect was = sheet->ExtR;
    sheet->SetElementPosition(was.Left + 100, was.Top, was.Right - was.Left, was.Bottom - was.Top);
    model.Graphic()->StoreToBackStream(QString(), 0, true);
    model.RestoreFromBackStream();
    auto* frame = dynamic_cast<TWClass_MObjectFrame*>(model.Graphic()->GraphicObjects()->ElementAt(1));
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->FrameElements(), nullptr);
    EXPECT_EQ(frame->FrameElements()->Objects()->Count(), 1) << "the frame holds B1 again";
    EXPECT_EQ(model.Graphic()->GraphicObjects()->ElementAt(0)->ExtR.Left, was.Left);
    EXPECT_EQ(ImageDifferingPixels(Form->PageImage(), before, 24, nullptr), 0);
}

BORLEX_INSTANTIATE_BACKEND_TESTS(SurfaceBoreholeLog);

} // namespace SurfaceBoreholeLogTestDetail
