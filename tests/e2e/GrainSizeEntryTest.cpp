// A sieve analysis entered in the measurement editor the way a user enters it, end to end on
// each backend: the borehole "B1" with its sample "BP1" made and saved, the sample's measuring
// point selected and "Measurement data" pressed, the grain-size page's property panel filled key
// by key (a decimal comma, an initial weight the page refuses, the residues Tab by Tab), the
// soil's key name and its group after DIN 18196 calculated, saved; the stored analysis read back
// with the backend's own client and xmllint.
#include "MeasurementWalk.h"

#include "ButtonEditClick.h"
#include "DatabaseClientRows.h"
#include "DatabaseTestServers.h"
#include "GridTyping.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TW_GuidePictures.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartSeries.h"

#include "editor/measurementeditor/ui/TMES_Editor.h"
#include "editor/ui/TBorlexClassEditPanel.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grainsize/TW_GrainAnalysis.h"
#include "geotechnics/grainsize/TW_GrainAlluviumAnalysis.h"
#include "geotechnics/ui/TWFRM_GrainAddon.h"
#include "geotechnics/ui/TWFRM_GrainAlluviumAnalysis.h"
#include "geotechnics/ui/TWFRM_GrainChartSetup.h"
#include "geotechnics/ui/TWFRM_GrainFilterAnalysis.h"
#include "geotechnics/ui/TWFRM_GrainMain.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/elements/base/TGraphicDataServices.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/legends/TW_GraphicLegend.h"
#include "graphics/elements/legends/TW_LegendOptions.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVLoader.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "graphicswindow/ui/thumbs/TQV_ThumbView.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCaptionPanel.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TBorlexTreeView.h"
#include "logs/elements/TW_DrawGraphicLegend.h"
#include "logs/params/TW_LegendMacros.h"
#include "schema/ui/TBorlexDataGrid.h"
#include "shell/objectmanager/TWOMDB_MesPoint.h"
#include "shell/objectmanager/TWOMDB_MesPoints.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"
#include "shell/objectmanager/TWOMDB_Project.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidgetItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItem>

#include <functional>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;
using namespace MeasurementWalk;
using namespace GridTyping;

// The program's loading of objects and measurement data for graphics, which its start installs
// (the test executable's start does not), for the test's lifetime.
class GrainSizeEntryTest : public ::testing::TestWithParam<TTestBackend>
{
protected:
    void SetUp() override
    {
        FPrevious = IBorlexGraphicDataServices::Install(nullptr);
        InstallGraphicDataServices();
    }
    void TearDown() override { IBorlexGraphicDataServices::Install(FPrevious); }

private:
    IBorlexGraphicDataServices* FPrevious = nullptr;
};

namespace GrainSizeEntryTestDetail {

template <class F> F* ShownFrame(TBorlexClassEditPanel& panel)
{
    for (TBorlexCaptionPanel* caption : panel.FrameHandler().ActivePropertyFrames())
        if (auto* frame = dynamic_cast<F*>(TBorlexFrameHandler::FrameOf(caption)))
            return frame;
    return nullptr;
}

// The node of the object in the panel's tree clicked (its parents expanded).
void ClickPanelNode(TBorlexWindowDriver& driver, TBorlexClassEditPanel& panel, TW_Borlex* object)
{
    panel.PropertyTV()->expandAll();
    QTreeWidgetItem* item = panel.PropertyTV()->SearchNodeByData(object, true);
    ASSERT_NE(item, nullptr);
    panel.PropertyTV()->scrollToItem(item);
    QTest::mouseClick(panel.PropertyTV()->viewport(), Qt::LeftButton, {},
                      panel.PropertyTV()->visualItemRect(item).center());
    driver.Settle();
    ASSERT_EQ(panel.PropertyTV()->currentItem(), item);
}

// The spin edit's text replaced key by key and the edit left by Tab.
void TypeAndTab(TBorlexWindowDriver& driver, TBorlexSpinEdit* edit, const QString& text)
{
    ASSERT_NE(edit, nullptr);
    driver.Type(edit->Editor(), text);
    PressKey(driver, Qt::Key_Tab);
    driver.Settle();
}

// The sieve analysis as the client prints it: the result's XML (its lines joined again) and the
// key name.
QString ClientText(const TWalkSite& site, const QString& field)
{
    return DatabaseClientRows(site.Backend, site.DatabaseFile,
                              u"SELECT v."_s + field + u" FROM BORLEX_MES_G78TAB01 v"_s, site.Server.Database)
        .join(u'\n');
}

// What xmllint finds at the path of the file.
QString XPath(const QString& file, const QString& path)
{
    const TOutsideToolRun run = RunOutsideTool(u"xmllint"_s, {u"--xpath"_s, path, file});
    EXPECT_TRUE(OutsideToolSucceeded(run));
    return run.Output.trimmed();
}

// The borehole "B1" with its sample "BP1" saved, the grain-size analysis added for samples, the
// sample's measuring point (in the measuring points' query of samples) selected and "Measurement
// data" pressed; the editor on the grain-size page (none, with the failure, when it did not come).
TMES_Editor* OpenSamplePoint(TBorlexWindowDriver& driver, const TWalkSite& site, TWOMDB_MesPoint*& point,
                             const std::function<void()>& beforeOpening = {}, QStringList* pointPath = nullptr)
{
    const THabits habits = GermanHabits();
    if (!SaveNamedBorehole(driver, site, {}, {{u"1"_s, u"1.5"_s, u"BP1"_s, u"17.05.2024"_s}}, habits, u"B1"_s))
        return nullptr;
    TPJO_Database* physical = DatabaseOf(driver, site.DatabasePath());
    EXPECT_TRUE(physical && AddWaterAnalysis(*physical, u"G78"_s, {}, {u"PRB"_s}));
    const QStringList sampleRows = PlainRows(site, u"SELECT INVID FROM BORLEX_LOC_BHSAMPLE"_s);
    EXPECT_EQ(sampleRows.size(), 1);
    QTreeWidgetItem* projectItem = nullptr;
    TWOMDB_MesPoints* folder = ExpandedMesPointsFolder(driver, site, projectItem);
    TWOMDB_MesQuery* sampleQuery = folder ? folder->GetDescMesQuery(u"PRB"_s) : nullptr;
    EXPECT_NE(sampleQuery, nullptr);
    if (!physical || sampleRows.size() != 1 || !sampleQuery)
        return nullptr;
    driver.ExpandNode(PathOf(ItemOf(projectItem, sampleQuery)));
    point = sampleQuery->GetMesPointNode(sampleRows.first());
    EXPECT_NE(point, nullptr);
    if (!point)
        return nullptr;
    const QStringList path = PathOf(ItemOf(projectItem, point));
    if (pointPath)
        *pointPath = path;
    driver.SelectNode(path);
    if (beforeOpening)
        beforeOpening();
    driver.ClickCommand(LocalizedString(6210));
    driver.Settle();
    TMES_Editor* editor = MeasurementEditor();
    EXPECT_NE(editor, nullptr) << "the measurement editor opened";
    if (!editor)
        return nullptr;
    const int page = int(editor->PageDataTypes().indexOf(u"G78"_s));
    EXPECT_GE(page, 0) << editor->PageDataTypes().join(u',').toStdString();
    if (page >= 0 && editor->ActiveDataType() != u"G78"_s) {
        QTest::mouseClick(editor->Pages(), Qt::LeftButton, {}, editor->Pages()->tabRect(page).center());
        driver.Settle();
    }
    return page >= 0 ? editor : nullptr;
}

const QString CurveLayoutFile = u"GRAINCURVE.WLO"_s;
const QString CurveLayoutName = u"Grain-size curve"_s;

// The layout of the quick view: an object frame holding a grain-size chart of the frame's first
// sample, its series' legend the uniformity coefficient, and the legend of that chart.
void InstallGrainCurveLayout(const QString& layoutFolder)
{
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    layout->SetIsLayout(true);
    layout->SetDescription(CurveLayoutName);
    auto* frame = layout->GraphicObjects()->AddClassToCollection<TWClass_SObjectFrame>();
    frame->SetElementPosition(100, 100, 1900, 2770);
    frame->Basic()->SetLayer(1);
    auto* chart = frame->Children()->AddClassToCollection<TWClass_DrawWDChart>();
    chart->SetElementPosition(200, 200, 1500, 1100);
    chart->Basic()->SetElementName(u"Curve"_s);
    chart->Basic()->SetLayer(1);
    chart->WDChart()->SetChartType(wdtGrain);
    TWClass_WDChartSerie& serie = *chart->WDChartParams()->Series()->AddSerie();
    auto& macros = *serie.ChildAs<TWClass_LegendMacros>(TWClass_WDChartSerie::PropLegendMacros);
    while (macros.Count() > 0)
        macros.AtFree(0);
    macros.AddMacro(u"U = $%GRAIN_U$"_s);
    auto* legend = frame->Children()->AddClassToCollection<TWClass_DrawGraphicLegend>();
    legend->SetElementPosition(200, 1400, 1000, 300);
    legend->Basic()->SetLayer(1);
    legend->GraphicLegend()->LegendOptions()->SetSourceElementName(u"Curve"_s);
    layout->SaveToFile(layoutFolder + CurveLayoutFile);
}

// U = d60 / d10 of the residues on the sieves of the set "Standard", as python3 computes it: the
// passing of each sieve, the diameters at 60 % and 10 % read linearly between the two sieves
// around them; four decimals with a decimal comma, as a German legend writes it.
QString UniformityByPython()
{
    const QString script = uR"py(
d = [63, 31.5, 16, 8, 4, 2, 1, 0.5, 0.25, 0.125, 0.063]
r = [0, 0, 50, 80, 100, 120, 150, 200, 150, 80, 40]
passing, total = [], 0
for residue in r:
    total += residue
    passing.append(100 - total / 1000 * 100)
def diameter(p):
    for i in range(len(d) - 1):
        if passing[i + 1] <= p <= passing[i]:
            return d[i + 1] + (d[i] - d[i + 1]) * (p - passing[i + 1]) / (passing[i] - passing[i + 1])
print(("%.4f" % (diameter(60) / diameter(10))).replace(".", ","))
)py"_s;
    const TOutsideToolRun run = RunOutsideTool(u"python3"_s, {u"-c"_s, script});
    EXPECT_TRUE(OutsideToolSucceeded(run));
    return run.Output.trimmed();
}

} // namespace GrainSizeEntryTestDetail

using namespace GrainSizeEntryTestDetail;

// Expected values from the residues, by python3 (tests/fixtures/grainsize/ref/grain.R restates
// them): 1000 g sieved, 350 g retained down to the 2 mm sieve, so 65 % pass it; sand 0.063-2 mm
// holds 620 g (62 %), gravel 2-63 mm 350 g (35 %), the fines 30 g; d60 = 1.6667 mm and d10 =
// 0.171875 mm, read off the passing curve between its points, give U = 9.6970 (UniformityByPython
// below), a poorly graded sand with at most 5 % fines: "SI".
TEST_P(GrainSizeEntryTest, ASieveAnalysisIsTypedClassifiedAndStored)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    ASSERT_TRUE(StartOn(driver, GetParam(), site));
    TWOMDB_MesPoint* point = nullptr;
    QStringList pointPath;
    TMES_Editor* editor = OpenSamplePoint(driver, site, point, {}, &pointPath);
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->ActiveDataType(), u"G78"_s);
    EXPECT_EQ(editor->Grid(), nullptr) << "the analysis is no grid";
    TBorlexClassEditPanel* panel = editor->ClassPanel();
    ASSERT_NE(panel, nullptr);
    auto* grain = dynamic_cast<TWClass_GrainMain*>(editor->GrainMain());
    ASSERT_NE(grain, nullptr);
    ClickEditorButton(driver, *editor, MesTB_Edit);
    ASSERT_FALSE(HasFatalFailure());

    // The analysis: a sieve analysis.
    ClickPanelNode(driver, *panel, grain);
    ASSERT_FALSE(HasFatalFailure());
    TWFRM_GrainMain* mainFrame = ShownFrame<TWFRM_GrainMain>(*panel);
    ASSERT_NE(mainFrame, nullptr);
    driver.Choose(mainFrame->DdlAnalysisType(), LocalizedString(5794));
    driver.Settle();
    ASSERT_EQ(grain->AnalysisType(), an_Filter);

    // Its sieves: the set, the dry weight, an initial weight above it refused, then the residues.
    ClickPanelNode(driver, *panel, grain->FilterAnalysis());
    ASSERT_FALSE(HasFatalFailure());
    auto* sieveFrame = ShownFrame<TWFRM_GrainFilterAnalysis>(*panel);
    ASSERT_NE(sieveFrame, nullptr);
    driver.Choose(sieveFrame->DdlFilterSets(), u"Standard"_s);
    driver.Settle();
    TWClass_GrainFilterAnalysis* sieves = grain->FilterAnalysis();
    ASSERT_EQ(sieves->Filters()->Count(), 12) << "eleven sieves and the pan";
    TypeAndTab(driver, sieveFrame->TbxProbeWeight(), u"1000,0"_s);
    EXPECT_DOUBLE_EQ(sieves->Value(TWClass_GrainFilterAnalysis::PropProbeWeight), 1000);
    const double storedNet = sieves->Value(TWClass_GrainFilterAnalysis::PropNetWeight);
    QString refusal;
    driver.OnMessageBox([&refusal](const QString& text) { refusal = text; });
    TypeAndTab(driver, sieveFrame->TbxNetWeight(), u"1200"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(refusal.simplified(), LocalizedStringFmt(11461, {u"1200"_s, u"1000"_s}).simplified());
    EXPECT_DOUBLE_EQ(sieves->Value(TWClass_GrainFilterAnalysis::PropNetWeight), storedNet);
    EXPECT_DOUBLE_EQ(sieveFrame->TbxNetWeight()->Value(), storedNet) << "the stored value is shown again";
    TypeAndTab(driver, sieveFrame->TbxNetWeight(), u"1000"_s);
    EXPECT_DOUBLE_EQ(sieves->Value(TWClass_GrainFilterAnalysis::PropNetWeight), 1000);
    TBorlexDataGrid* grid = sieveFrame->Grid();
    ASSERT_NE(grid, nullptr);
    driver.Activate(grid);
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    driver.Settle();
    const QStringList residues{u"0"_s,   u"0"_s,   u"50,0"_s, u"80"_s, u"100"_s, u"120"_s,
                               u"150"_s, u"200"_s, u"150"_s,  u"80"_s, u"40"_s,  u"30"_s};
    // Each residue left by Tab, then Tab on through the row's computed cells to the next residue.
    for (int row = 0; row < residues.size(); ++row) {
        SCOPED_TRACE(residues[row].toStdString());
        ASSERT_EQ(grid->currentIndex().row(), row);
        ASSERT_EQ(grid->currentIndex().column(), 1);
        TypeKeys(driver, residues[row]);
        for (int step = 0; step < 8; ++step) {
            PressKey(driver, Qt::Key_Tab);
            driver.Settle();
            if (grid->currentIndex().row() != row && grid->currentIndex().column() == 1)
                break;
        }
    }
    const double expected[] = {0, 0, 50, 80, 100, 120, 150, 200, 150, 80, 40, 30};
    for (int i = 0; i < 12; ++i)
        EXPECT_DOUBLE_EQ(sieves->Filters()->Item(i)->Value(TWClass_GrainFilter::PropRemainder), expected[i])
            << "sieve " << i;
    EXPECT_DOUBLE_EQ(sieves->Filters()->Item(5)->Value(TWClass_GrainFilter::PropPassPercent), 65);

    // The rule of the key name, then the group after DIN 18196 and the key name calculated.
    ClickPanelNode(driver, *panel, grain->GrainChartSetup());
    ASSERT_FALSE(HasFatalFailure());
    auto* setupFrame = ShownFrame<TWFRM_GrainChartSetup>(*panel);
    ASSERT_NE(setupFrame, nullptr);
    driver.Choose(setupFrame->DdlRegulation(), u"T/U/S/G/X"_s);
    driver.Settle();
    ClickPanelNode(driver, *panel, grain->GrainAddon());
    ASSERT_FALSE(HasFatalFailure());
    auto* addonFrame = ShownFrame<TWFRM_GrainAddon>(*panel);
    ASSERT_NE(addonFrame, nullptr);
    ClickEditButton(*addonFrame->TbxDIN18196());
    driver.Settle();
    EXPECT_EQ(addonFrame->TbxDIN18196()->text(), u"SI"_s);
    ClickPanelNode(driver, *panel, grain);
    ASSERT_FALSE(HasFatalFailure());
    mainFrame = ShownFrame<TWFRM_GrainMain>(*panel);
    ASSERT_NE(mainFrame, nullptr);
    ClickEditButton(*mainFrame->TbxRates());
    driver.Settle();
    EXPECT_EQ(mainFrame->TbxRates()->text(), u"S*(62%),g*(35%)"_s);
    ClickEditorButton(driver, *editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
    if (site.Backend == TTestBackend::SQLite)
        EXPECT_FALSE(SaveGuidePicture(u"grain-size-measurement-editor.png"_s, driver.Window()).isEmpty());

    // What the database holds, as the backend's client and xmllint read it.
    EXPECT_EQ(ClientText(site, u"GRZSOIL"_s), u"S*(62%),g*(35%)"_s);
    // The first analysis of the point is a new sample named as the point's node.
    EXPECT_EQ(PlainRows(site, u"SELECT r.SMPNAME FROM BORLEX_MES_MESREG r WHERE r.DAT_TYPE = 'G78'"_s),
              QStringList{point->GetUserClassName()});
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString xmlFile = dir.filePath(u"result.xml"_s);
    {
        QFile out(xmlFile);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(ClientText(site, u"GRZRESULT"_s).toUtf8());
    }
    // Class XML names properties by number: the derived values' 9 is the group after DIN 18196, a
    // sieve's 5 its mesh and 4 its passing, of the sieve analysis (child 9 of the analysis).
    EXPECT_EQ(XPath(xmlFile, u"string(/BorlexClass/GrainMain/GrainAddon/@P09ST)"_s), u"SI"_s);
    EXPECT_EQ(XPath(xmlFile, u"string(/BorlexClass/GrainMain/GrainFilterAnalysis[@ID='9']"
                             u"//GrainFilter[@P05FL='2']/@P04FL)"_s),
              u"65"_s);

    // Leaving the record again writes nothing: the row keeps what another client wrote since.
    DatabaseClientRows(site.Backend, site.DatabaseFile,
                       u"UPDATE BORLEX_MES_G78TAB01 SET GRZSOIL = 'elsewhere'"_s, site.Server.Database);
    ClickEditorButton(driver, *editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(ClientText(site, u"GRZSOIL"_s), u"elsewhere"_s);
    CloseMeasurementEditor(driver);

    // The quick view of the sample's measuring point with the curve's layout: the layout's frame
    // shows the borehole and that point, so its chart draws the point's stored analysis, and the
    // print names U with a decimal comma. (A frame that shows the borehole alone has no sample
    // whose analysis it could draw.)
    InstallGrainCurveLayout(driver.ProgramDataFolder() + u"LAYOUTS/"_s);
    driver.SelectNode(pointPath);
    TGraphicsWindowSteps steps(driver);
    TGRF_MAIN* window = &steps.Open(u"TB_QV"_s);
    ASSERT_TRUE(window->QuickView_Visible());
    ASSERT_NE(steps.PickPage(u"LAYOUTS"_s), nullptr);
    TQV_ThumbView& thumbs = *window->QVThumbView();
    QListWidgetItem* thumb = nullptr;
    for (int row = 0; row < thumbs.count() && !thumb; ++row) {
        const TQVThumbObject object = thumbs.ObjectOf(thumbs.item(row));
        if (object.Layout && QFileInfo(object.Layout->LayoutFileName()).fileName() == CurveLayoutFile)
            thumb = thumbs.item(row);
    }
    ASSERT_NE(thumb, nullptr) << "the folder shows the curve's layout";
    thumbs.scrollToItem(thumb);
    const QPoint centre = thumbs.visualItemRect(thumb).center();
    QTest::mouseClick(thumbs.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(thumbs.viewport(), Qt::LeftButton, {}, centre);
    driver.Settle();
    EXPECT_TRUE(driver.WaitFor([window] {
        return window->CurrentQVLayout() && window->ActSurface() && window->ActSurface()->Model().Graphic();
    })) << "the layout came";
    ASSERT_NE(window->CurrentQVLayout(), nullptr);
    EXPECT_EQ(window->CurrentQVLayout()->GetUserClassName(), CurveLayoutName);
    ASSERT_TRUE(TQVLoader::WaitForAll(QDeadlineTimer(60000))) << "the folder's loaders end";
    driver.Settle();
    EXPECT_EQ(window->ActSurface()->Model().Graphic()->ExceptionStack.join(u'\n'), QString());
    if (site.Backend == TTestBackend::SQLite) {
        EXPECT_TRUE(ImageMatchesReference(steps.GrabSurface(), u"e2e_grain_size_curve_quick_view"_s));
        EXPECT_FALSE(SaveGuidePicture(u"grain-size-curve-quick-view.png"_s, *window).isEmpty());
    }
    driver.Click(qobject_cast<QAbstractButton*>(TBorlexWindowDriver::Child(*window, u"SBQV_Work"_s)));
    driver.Settle();
    ASSERT_FALSE(window->IsQuickViewMode()) << "the layout went into the editor";
    const QString files = driver.Folder() + u"output/"_s;
    QDir().mkpath(files);
    const QString pdf = files + u"grain_curve.pdf"_s;
    steps.PrintToPdfFile(pdf);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const TOutsideToolRun text = PdfToText(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    const QString uniformity = UniformityByPython();
    EXPECT_EQ(uniformity, u"9,6970"_s);
    EXPECT_TRUE(text.Output.contains(u"U = "_s + uniformity)) << text.Output.toStdString();
    driver.ExpectAllWindowsSeen();
}

// A hydrometer reading's time is typed into its cell as a German user writes a date and time;
// its run time follows from the analysis's start, and a text that is no time is refused.
TEST_P(GrainSizeEntryTest, AHydrometerReadingsTimeIsTypedInItsCell)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    ASSERT_TRUE(StartOn(driver, GetParam(), site));
    TWOMDB_MesPoint* point = nullptr;
    TMES_Editor* editor = OpenSamplePoint(driver, site, point, {});
    ASSERT_NE(editor, nullptr);
    TBorlexClassEditPanel* panel = editor->ClassPanel();
    ASSERT_NE(panel, nullptr);
    auto* grain = dynamic_cast<TWClass_GrainMain*>(editor->GrainMain());
    ASSERT_NE(grain, nullptr);
    ClickEditorButton(driver, *editor, MesTB_Edit);
    ASSERT_FALSE(HasFatalFailure());
    ClickPanelNode(driver, *panel, grain);
    ASSERT_FALSE(HasFatalFailure());
    TWFRM_GrainMain* mainFrame = ShownFrame<TWFRM_GrainMain>(*panel);
    ASSERT_NE(mainFrame, nullptr);
    // A new analysis starts as a sieve analysis: its data go, after asking.
    QString asked;
    driver.OnMessageBox([&asked](const QString& text) { asked = text; }, u"OK"_s);
    driver.Choose(mainFrame->DdlAnalysisType(), LocalizedString(5795));
    driver.Settle();
    EXPECT_EQ(asked, LocalizedString(5368));
    ASSERT_EQ(grain->AnalysisType(), an_Areometer);
    TWClass_GrainAlluviumAnalysis* hydrometer = grain->AlluviumAnalysis();
    ClickPanelNode(driver, *panel, hydrometer);
    ASSERT_FALSE(HasFatalFailure());
    auto* frame = ShownFrame<TWFRM_GrainAlluviumAnalysis>(*panel);
    ASSERT_NE(frame, nullptr);
    TWClass_GrainAreometers* readings = hydrometer->Areometers();
    ASSERT_GE(readings->Count(), 2) << "one reading per default time of the catalogue";
    const double storedTime = readings->Item(1)->Time();

    TBorlexDataGrid* grid = frame->Grid();
    ASSERT_NE(grid, nullptr);
    driver.Activate(grid);
    const struct
    {
        const char* Name;
        QString Typed;
        double Expected;
        bool Refused;
    } cases[] = {
        // python3: (date(2024,5,20) - date(1899,12,30)).days + 10.5/24
        {"a date and time", u"20.05.2024 10:30"_s, 45432.4375, false},
        {"no time", u"bald"_s, 45432.4375, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QString refusal;
        if (c.Refused)
            driver.OnMessageBox([&refusal](const QString& text) { refusal = text; });
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(1, 0));
        driver.Settle();
        TypeKeys(driver, c.Typed);
        PressKey(driver, Qt::Key_Tab);
        driver.Settle();
        driver.ExpectAllWindowsSeen();
        EXPECT_EQ(refusal.isEmpty(), !c.Refused) << refusal.toStdString();
        if (c.Refused) {
            EXPECT_TRUE(refusal.contains(u"bald"_s)) << refusal.toStdString();
            PressKey(driver, Qt::Key_Escape);
            driver.Settle();
        }
        EXPECT_NE(readings->Item(1)->Time(), storedTime);
        EXPECT_DOUBLE_EQ(readings->Item(1)->Time(), c.Expected);
        EXPECT_DOUBLE_EQ(readings->Item(1)->TimeD(), c.Expected - hydrometer->StartTime());
    }
    driver.ExpectAllWindowsSeen();
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(GrainSizeEntryTest);

// Without the grain-size configuration the page names the missing file; no panel, nothing to edit.
TEST(GrainSizeEntry, WithoutTheConfigurationFileThePageNamesIt)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    ASSERT_TRUE(StartOn(driver, TTestBackend::SQLite, site));
    const QString configFile = BorlexConfig()->ConfigSystem()->GrainConfFile();
    QStringList lines;
    TWOMDB_MesPoint* point = nullptr;
    TMES_Editor* editor = OpenSamplePoint(driver, site, point, [&] {
        ASSERT_TRUE(QFile::remove(configFile)) << configFile.toStdString();
        driver.OnErrorDialog([&lines](const QStringList& shown) { lines = shown; });
    });
    ASSERT_NE(editor, nullptr);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(lines.contains(LocalizedStringFmt(5811, {configFile}))) << lines.join(u" | "_s).toStdString();
    EXPECT_EQ(editor->ClassPanel(), nullptr);
    EXPECT_EQ(editor->GrainMain(), nullptr);
    EXPECT_FALSE(editor->Button(MesTB_Edit)->isEnabled());
    EXPECT_TRUE(PlainRows(site, u"SELECT SMPID FROM BORLEX_MES_MESREG"_s).isEmpty());
    CloseMeasurementEditor(driver);
}
