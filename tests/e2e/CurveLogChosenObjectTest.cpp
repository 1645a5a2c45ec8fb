// The measured curves of three boreholes in one multi-object frame, from the click: the boreholes
// stored in a SQLite file registered through the main window, all of them selected, the quick
// view opened on a curve log whose series shows every object of its frame, and a borehole chosen
// in the layout page's object list: its curve is drawn again, red and over the others.
#include "BoreholeLogFaults.h"
#include "CurveLogSupport.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "foundation/model/TBorlexStream.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWFRM_QVLayout.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/TBorlexListView.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace BoreholeLogFaults;

namespace CurveLogChosenObjectTestDetail {

const QString CurvesLog = u"BOREHOLE_LOG_CURVES.WLO"_s;

// A copy of the installed curve log whose series draws every object of the frame as a line.
void InstallAllObjectsCurveLog(const QString& layoutFolder)
{
    auto log = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TBorlexStream stream;
    stream.LoadFromFile(layoutFolder + u"BOREHOLE_LOG_CURVE.WLO"_s);
    log->LoadBorlexClassFromStream(stream);
    TWClass_DrawDataSequence* curve = CurveLogSupport::FirstCurveColumn(*log);
    ASSERT_NE(curve, nullptr);
    CurveLogSupport::DrawEveryFrameObjectAsLine(*curve);
    log->SetIsLayout(true);
    log->SetDescription(u"Measured curves of all boreholes"_s);
    log->SaveToFile(layoutFolder + CurvesLog);
}

int RedPixels(const QImage& image)
{
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            red += qRed(pixel) > 170 && qGreen(pixel) < 120 && qBlue(pixel) < 120 ? 1 : 0;
        }
    return red;
}

} // namespace CurveLogChosenObjectTestDetail

using namespace CurveLogChosenObjectTestDetail;

TEST(CurveLogChosenObject, TheBoreholeChosenInTheLayoutPageIsDrawnRedOverTheOthers)
{
    TBorlexWindowDriver driver;
    const std::vector<TFixtureBorehole> boreholes{
        LayerColumnFixture::ReadFixture(u"B1.tsv"_s),
        CurveLogSupport::B1Variant(u"B2"_s, [](double, double value) { return value / 2; }),
        CurveLogSupport::B1Variant(u"B3"_s, [](double depth, double value) { return depth > 5.0 ? value + 8 : value; }),
    };
    TLogSite site = StartOnFixtureDatabase(driver, boreholes);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    InstallAllObjectsCurveLog(driver.ProgramDataFolder() + u"LAYOUTS/"_s);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    SelectAllBoreholes(driver, site);
    TGRF_MAIN* window = OpenBoreholeLogQuickView(driver, CurvesLog);
    ASSERT_NE(window, nullptr);
    TGraphicsWindowSteps steps(driver);
    steps.PickPage(u"Measured curves of all boreholes"_s);
    TWFRM_QVLayout& page = steps.QuickViewLayoutPage();
    ASSERT_EQ(page.ObjectList()->topLevelItemCount(), 3);

    TWGPaintForm* surface = window->ActSurface();
    ASSERT_NE(surface, nullptr);
    const QImage before = surface->PageImage().copy();
    EXPECT_EQ(RedPixels(before), 0) << "no borehole chosen: every curve in its own colour";

    // The third borehole chosen with the mouse: its curve is drawn again, red.
    steps.ClickLayoutPageObject(2);
    surface->viewport()->repaint();
    const QImage chosen = surface->PageImage().copy();
    const int red = RedPixels(chosen);
    EXPECT_GT(red, 200) << "the chosen borehole's curve is red";

    // The second one instead: the red curve moves (B 2 runs at half the values of B 1 and B 3).
    steps.ClickLayoutPageObject(1);
    surface->viewport()->repaint();
    const QImage second = surface->PageImage().copy();
    EXPECT_GT(RedPixels(second), 200);
    int moved = 0;
    for (int y = 0; y < chosen.height(); ++y)
        for (int x = 0; x < chosen.width(); ++x)
            moved += chosen.pixel(x, y) != second.pixel(x, y) ? 1 : 0;
    EXPECT_GT(moved, 200) << "another curve is red now";
    driver.ExpectAllWindowsSeen();
}
