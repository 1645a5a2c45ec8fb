// A borehole's log through the windows, end to end: the borehole entered as the first walk enters
// it, its log shown in the quick view of the graphics window, printed to a PDF file and exported
// as pictures and a drawing through the window's commands; on the embedded SQLite database and on
// a PostgreSQL server. What the program wrote is then read by the tools of the trade.
#include "BoreholeLogWalk.h"
#include "BoreholeWalk.h"

#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TW_GuidePictures.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphicswindow/ui/TGRF_Commands.h"
#include "graphicswindow/ui/TGRF_CommandsEdit.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "logdata/TSVO_GWaterPics.h"
#include "logs/elements/TW_DrawGWater.h"
#include "logs/elements/TW_DrawGraphicLegend.h"
#include "logs/params/TW_GWater.h"
#include "logs/params/TW_GWaterGraphicOptions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include <QDir>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;
using namespace BoreholeLogWalk;

namespace BoreholeLogWalkTestDetail {

// The first element of the class on the page, inside frames too; none.
template <class T> T* FindElement(TWClass_GraphicElementar& element)
{
    if (auto* found = dynamic_cast<T*>(&element))
        return found;
    if (auto* group = dynamic_cast<TWClass_GraphicGroup*>(&element))
        for (qsizetype i = 0; i < group->ChildCount(); ++i)
            if (TWClass_GraphicElementar* child = group->ChildAt(i))
                if (T* found = FindElement<T>(*child))
                    return found;
    return nullptr;
}

template <class T> T* FindElement(TWClass_Graphic& graphic)
{
    for (qsizetype i = 0; i < graphic.GraphicObjects()->Count(); ++i)
        if (TWClass_GraphicElementar* element = graphic.GraphicObjects()->ElementAt(i))
            if (T* found = FindElement<T>(*element))
                return found;
    return nullptr;
}

// A drag with the left button from one page point to another, through the surface's mapping.
void Drag(TBorlexWindowDriver& driver, TGraphicsWindowSteps& steps, QPoint fromPage, QPoint toPage)
{
    QWidget* view = steps.Surface().viewport();
    const QPoint from = steps.PixelOf(fromPage.x(), fromPage.y());
    const QPoint to = steps.PixelOf(toPage.x(), toPage.y());
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    // A user holds the button a moment before the element follows the mouse (a release before
    // the surface's first tick counts as a click).
    QTest::qWait(TWGPaintForm::LongPressIntervalMs + 50);
    for (int step = 1; step <= 4; ++step) {
        const QPoint at = from + (to - from) * step / 4;
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(view->mapToGlobal(at)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        driver.Settle();
    }
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    driver.Settle();
}

// The page of the panel that holds the control; empty (and a failed test) without one.
QString PageWith(TGraphicsWindowSteps& steps, const QString& control)
{
    for (const QString& caption : steps.PageCaptions()) {
        steps.PickPage(caption);
        if (steps.HasControl(control))
            return caption;
    }
    ADD_FAILURE() << "no page with " << control.toStdString() << ": "
                  << steps.PageCaptions().join(u", "_s).toStdString();
    return {};
}

// The pixels of the page rectangle in the view's picture.
QImage PartOf(TGraphicsWindowSteps& steps, const QImage& view, const TWRect& pageRect)
{
    const QPoint topLeft = steps.PixelOf(pageRect.Left, pageRect.Top);
    const QPoint bottomRight = steps.PixelOf(pageRect.Right, pageRect.Bottom);
    return view.copy(QRect(topLeft, bottomRight));
}

// The class XML of a document without what the window works out anew when it shows the page:
// the page's views and the one shown (a window adds its own), and the size of each variable text,
// which is measured from the text it shows (without the borehole it shows its macros).
QString DocumentContent(QString xml)
{
    xml.remove(QRegularExpression(u"<PageViews\\b.*</PageViews>"_s, QRegularExpression::DotMatchesEverythingOption));
    xml.remove(QRegularExpression(u"<PageViews\\b[^>]*/>"_s));
    xml.replace(QRegularExpression(u"(<GraphicPage\\b[^>]*) P08BY=\"\\d+\""_s), u"\\1"_s);
    QStringList lines = xml.split(u'\n');
    const QRegularExpression measured(u" P(07IL|08IL|09IL|10IL|13FL|14FL)=\"[^\"]*\""_s);
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (lines[i - 1].contains(u"<DrawVarText"_s) && lines[i].contains(u"<GraphicBasic"_s))
            lines[i].remove(measured);
    return lines.join(u'\n');
}

// Options > All layers, unless the document draws on all layers already: the log's columns lie
// on another layer than the active one.
void UseAllLayers(TGraphicsWindowSteps& steps)
{
    if (!steps.Graphic().GraphicLayers()->UseAllLayers())
        steps.ChooseMenuCommand(TGRF_EditCommands::CmdOptLay);
    EXPECT_TRUE(steps.Graphic().GraphicLayers()->UseAllLayers());
}

// Step 3 on the log taken into the editor: "Draw tag" of the groundwater column unticked on its
// page (the log redraws without the tag), Undo (it draws as before, with its data), the legend
// dragged 10 mm down (100 units), saved as "C1.WLO".
void EditAndSaveAs(TBorlexWindowDriver& driver, TGraphicsWindowSteps& steps, const QString& file)
{
    UseAllLayers(steps);
    TWClass_DrawGWater* water = FindElement<TWClass_DrawGWater>(steps.Graphic());
    ASSERT_NE(water, nullptr);
    const TWRect column = water->ExtR;
    // A double click on its mark at the first groundwater (the log's zero at 500, 1:100).
    const int32_t waterY = 500 + int32_t(std::lround(FirstGroundwater.toDouble() * 100));
    const int32_t waterX = (column.Left + column.Right) / 2;
    steps.DoubleClickAt(TWRect{waterX, waterY, waterX, waterY});
    ASSERT_EQ(steps.Panel().PropertyObject(), water) << "the panel shows the groundwater column";
    const QImage before = PartOf(steps, steps.GrabSurface(), column);
    ASSERT_FALSE(PageWith(steps, u"CBTicks"_s).isEmpty());
    auto* tag = qobject_cast<QAbstractButton*>(steps.Control(u"CBTicks"_s));
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->text().remove(u'&'), LocalizedString(1207));
    ASSERT_TRUE(tag->isChecked());
    driver.Click(tag);
    driver.Settle();
    EXPECT_FALSE(tag->isChecked());
    EXPECT_FALSE(FindElement<TWClass_DrawGWater>(steps.Graphic())->GWaterParams()->GraphicOptions()->DrawTicks());
    const QImage unticked = PartOf(steps, steps.GrabSurface(), column);
    EXPECT_GT(ImageDifferingPixels(unticked, before, 24, nullptr), 0) << "the log redrew without the tag";
    steps.Undo();
    water = FindElement<TWClass_DrawGWater>(steps.Graphic());
    ASSERT_NE(water, nullptr);
    EXPECT_TRUE(water->GWaterParams()->GraphicOptions()->DrawTicks()) << "Undo ticked it again";
    const QImage undone = PartOf(steps, steps.GrabSurface(), column);
    EXPECT_EQ(ImageDifferingPixels(undone, before, 24, nullptr), 0) << "the column drawn as before, with its data";

    UseAllLayers(steps);
    TWClass_DrawGraphicLegend* legend = FindElement<TWClass_DrawGraphicLegend>(steps.Graphic());
    ASSERT_NE(legend, nullptr);
    const TWRect was = legend->ExtR;
    const QPoint grip((was.Left + was.Right) / 2, (was.Top + was.Bottom) / 2);
    steps.ClickAt(was);
    EXPECT_EQ(steps.Graphic().W4_SelectedElement, legend) << "the click selected the legend";
    Drag(driver, steps, grip, grip + QPoint(0, 100));
    legend = FindElement<TWClass_DrawGraphicLegend>(steps.Graphic());
    ASSERT_NE(legend, nullptr);
    // The mouse moves in whole pixels of the view: 10 mm down as near as a pixel reaches.
    const double unitsPerPixel = 100.0 / (steps.PixelOf(0, 100).y() - steps.PixelOf(0, 0).y());
    EXPECT_NEAR(legend->ExtR.Top - was.Top, 100, unitsPerPixel) << "10 mm down";
    EXPECT_EQ(legend->ExtR.Left, was.Left);

    steps.SaveAs(file);
    ASSERT_TRUE(QFileInfo::exists(file));
}

// The end of step 3: the page closed, the file opened again from the File menu: the document
// reads to the class XML of the file, the legend where it was dragged to.
void CloseAndReopen(TGraphicsWindowSteps& steps, const QString& file, int32_t legendTop)
{
    steps.ChooseMenuCommand(TGRF_Commands::CmdFileClose);
    steps.OpenFile(file);
    auto written = TW_Borlex::CreateRoot<TWClass_Graphic>();
    written->LoadFromFileExt(file, nullptr);
    EXPECT_EQ(DocumentContent(steps.Graphic().SaveToClassXMLString()), DocumentContent(written->SaveToClassXMLString()))
        << "the file reloads to the same class XML";
    TWClass_DrawGraphicLegend* legend = FindElement<TWClass_DrawGraphicLegend>(steps.Graphic());
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(legend->ExtR.Top, legendTop);
}

} // namespace BoreholeLogWalkTestDetail

using namespace BoreholeLogWalkTestDetail;

TEST(BoreholeLogWalk, OnTheEmbeddedDatabase)
{
    TBorlexWindowDriver driver;
    TWalkSite site = StartOnEmbeddedDatabase(driver);
    ASSERT_FALSE(HasFatalFailure());
    ExpectDefaultLayoutsInstalled(driver);
    EnterBorehole(driver, site, false, true, THabits(), BoreholeName, LogLayers());
    ASSERT_FALSE(HasFatalFailure());
    EnterGroundwaterAndWell(driver, site, BoreholeName);
    ASSERT_FALSE(HasFatalFailure());
    ExpectStoredLogData(site);

    TGRF_MAIN* window = ShowLogInQuickView(driver, site);
    ASSERT_NE(window, nullptr);
    driver.Settle();
    SaveGuidePicture(u"borehole-log-quick-view.png"_s, *window->window());
    EXPECT_TRUE(ImageMatchesReference(SurfacePicture(*window), u"e2e_borehole_log_quick_view"_s));
    driver.ExpectAllWindowsSeen();
    TakeIntoEditor(driver, *window);
    ASSERT_FALSE(HasFatalFailure());
    const QString files = driver.Folder() + u"output/"_s;
    QDir().mkpath(files);
    TGraphicsWindowSteps steps(driver);
    const QString layoutCopy = files + u"C1.WLO"_s;
    EditAndSaveAs(driver, steps, layoutCopy);
    ASSERT_FALSE(HasFatalFailure());
    TWClass_DrawGraphicLegend* legend = FindElement<TWClass_DrawGraphicLegend>(steps.Graphic());
    ASSERT_NE(legend, nullptr);
    const int32_t legendTop = legend->ExtR.Top;

    const QString pdf = files + u"BH-LOG-1.pdf"_s;
    steps.PrintToPdfFile(pdf);
    ExpectPrintedLog(pdf);
    // The printed page as pdftoppm draws it at 72 dpi.
    QTemporaryDir printed;
    const QString page = printed.filePath(u"page"_s);
    ASSERT_TRUE(OutsideToolSucceeded(
        RunOutsideTool(u"pdftoppm"_s, {u"-r"_s, u"72"_s, u"-png"_s, u"-singlefile"_s, pdf, page})));
    SaveGuidePicture(u"borehole-log-printed.png"_s, QImage(page + u".png"_s));

    const QString png = files + u"BH-LOG-1.png"_s;
    steps.ExportPage(LocalizedString(1546), png);
    ExpectExportedPng(png);
    const QString emf = files + u"BH-LOG-1.emf"_s;
    steps.ExportPage(LocalizedString(2903), emf);
    ExpectExportedEmf(emf);
    const QString dxf = files + u"BH-LOG-1.dxf"_s;
    steps.ExportPage(LocalizedString(2614), dxf);
    ExpectExportedDxf(dxf);

    // The reopened copy holds the layout without the borehole (a layout keeps no objects).
    CloseAndReopen(steps, layoutCopy, legendTop);
}

// Steps 1, 2 and 4 with the project on a PostgreSQL server registered through the connection
// dialog.
TEST(BoreholeLogWalk, OnPostgreSQL)
{
    TTestServerSettings server;
    QString whyNot;
    if (!RecreateTestServerDatabase(TTestBackend::PostgreSQL, u"borlex_test_e2e_log_walk"_s, server, whyNot))
        BORLEX_END_UNREACHABLE(TTestBackend::PostgreSQL, whyNot);
    TBorlexWindowDriver driver;
    TWalkSite site = StartOnServerDatabase(driver, server);
    ASSERT_FALSE(HasFatalFailure());
    ExpectDefaultLayoutsInstalled(driver);
    EnterBorehole(driver, site, false, true, THabits(), BoreholeName, LogLayers());
    ASSERT_FALSE(HasFatalFailure());
    EnterGroundwaterAndWell(driver, site, BoreholeName);
    ASSERT_FALSE(HasFatalFailure());
    ExpectStoredLogData(site);

    TGRF_MAIN* window = ShowLogInQuickView(driver, site);
    ASSERT_NE(window, nullptr);
    // The same log as from the embedded database.
    EXPECT_TRUE(ImageMatchesReference(SurfacePicture(*window), u"e2e_borehole_log_quick_view"_s));
    TakeIntoEditor(driver, *window);
    ASSERT_FALSE(HasFatalFailure());
    const QString pdf = driver.Folder() + u"BH-LOG-1.pdf"_s;
    TGraphicsWindowSteps(driver).PrintToPdfFile(pdf);
    ExpectPrintedLog(pdf);
    driver.ExpectAllWindowsSeen();
}
