#include "SectionTestSupport.h"

#include "BorlexTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphicswindow/ui/TGRF_Commands.h"
#include "graphicswindow/ui/TGRF_CommandsEdit.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/dialogs/TDLG_GRF_ImportGOK.h"
#include "gui/TBorlexButton.h"
#include "sections/section/TW_SectionObject.h"
#include "sections/section/TW_SectionObjects.h"
#include "sections/section/TW_SectionPoint.h"
#include "sections/section/TW_SectionPoints.h"
#include "sections/section/TW_SectionScenes.h"
#include "sections/section/TW_Sections.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QImage>
#include <QPoint>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;
using namespace SectionTestSupport;

namespace SectionWindowTestDetail {

// A graphic whose master section "A-A" holds two objects on a line of three vertices, and a
// further section "B-B".
void WriteSectionGraphic(const QString& fileName)
{
    TSectionDocument document;
    TWClass_Section& section = document.Section();
    section.SetSectionName(u"A-A"_s);
    AddObjectAt(section, 1, 0, 0, u"North"_s);
    TWClass_SectionObject& south = AddObjectAt(section, 2, 150, 40, u"South"_s);
    auto elements = TW_Borlex::CreateRoot<TWClass_GraphicObjects>();
    auto* polyline = elements->AddClassToCollection<TWClass_DrawPolyLine>();
    for (const QPointF& point : {QPointF(0, 0), QPointF(100, 0), QPointF(200, 0)})
        polyline->PolyPoints()->AddPoint(0, 0, point.x(), point.y(), false);
    section.LoadSectionLine(*elements);
    section.CheckVerticalIntersection(south);
    section.SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_NewObject);
    auto* sections = document.Graphic->ChildAs<TWClass_Sections>(TWClass_Graphic::PropSubSections);
    sections->AddClassToCollection<TWClass_Section>()->SetSectionName(u"B-B"_s);
    document.Graphic->SaveToFile(fileName);
}

// A graphic whose master section runs along (0,0)-(100,0)-(100,100), its page projecting a
// highest elevation of 100 m at 1:100 with the drawing at 500/500 (1:1000 along the line).
void WriteSectionLineGraphic(const QString& fileName)
{
    TSectionDocument document;
    auto elements = TW_Borlex::CreateRoot<TWClass_GraphicObjects>();
    auto* polyline = elements->AddClassToCollection<TWClass_DrawPolyLine>();
    for (const QPointF& point : {QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)})
        polyline->PolyPoints()->AddPoint(0, 0, point.x(), point.y(), false);
    document.Section().LoadSectionLine(*elements);
    document.Section().CalcSectionLineLengths();
    TWClass_ProjectionParams* projection = document.Graphic->Page()->GetProjectionParams();
    projection->SetPaperPosX(500);
    projection->SetPaperPosY(500);
    projection->SetWorldPosY(10000);
    projection->SetScaleY(1);
    document.Graphic->SaveToFile(fileName);
}

std::vector<QPoint> PolylinePoints(const TWClass_Graphic& graphic)
{
    std::vector<QPoint> points;
    for (qsizetype i = 0; i < graphic.GraphicObjects()->Count(); ++i)
        if (const auto* polyline = dynamic_cast<const TWClass_DrawPolyLine*>(graphic.GraphicObjects()->ElementAt(i)))
            for (qsizetype p = 0; p < polyline->PolyPoints()->Count(); ++p)
                points.emplace_back(polyline->PolyPoints()->PointAt(p)->X(), polyline->PolyPoints()->PointAt(p)->Y());
    return points;
}

} // namespace SectionWindowTestDetail

using namespace SectionWindowTestDetail;

// A graphic with cross sections opens in the graphics window and Save As writes them back as they
// were.
TEST(SectionWindow, AGraphicKeepsItsCrossSectionsThroughTheGraphicsWindow)
{
    TBorlexWindowDriver driver;
    driver.Start();
    driver.Window().resize(1280, 800);
    const QString file = driver.Folder() + u"section.WGF"_s;
    WriteSectionGraphic(file);
    TGraphicsWindowSteps steps(driver);
    steps.Open();
    steps.OpenFile(file);
    // The sections have no pages yet: the document's tree does not offer them as empty pages.
    steps.ChooseMenuCommand(TGRF_Commands::CmdFilePage);
    driver.Settle();
    EXPECT_FALSE(steps.PageCaptions().contains(u"Cross sections"_s))
        << steps.PageCaptions().join(u", "_s).toStdString();

    const QString copy = driver.Folder() + u"copy.WGF"_s;
    steps.SaveAs(copy);
    auto reloaded = TW_Borlex::CreateRoot<TWClass_Graphic>();
    reloaded->LoadFromFileExt(copy, nullptr);
    const auto* section = static_cast<const TWClass_Section*>(reloaded->MasterCross());
    EXPECT_EQ(section->SectionName(), u"A-A"_s);
    ASSERT_EQ(section->SectionObjects()->Count(), 2);
    EXPECT_EQ(section->SectionObjects()->Object(0)->LongName(), u"North"_s);
    EXPECT_EQ(section->SectionObjects()->Object(0)->PositionType(), TSectionPositionType::spt_direct);
    EXPECT_EQ(section->SectionObjects()->Object(1)->PositionType(), TSectionPositionType::spt_projection);
    EXPECT_DOUBLE_EQ(section->SectionObjects()->Object(1)->XIntersectCoord(), 150);
    ASSERT_EQ(section->SectionPoints()->Count(), 3);
    EXPECT_EQ(section->SectionPoints()->Point(0)->LocationID(), 1);
    EXPECT_EQ(section->SectionScenes()->Count(), 4);
    const auto* sections = reloaded->ChildAs<TWClass_Sections>(TWClass_Graphic::PropSubSections);
    ASSERT_EQ(sections->Count(), 1);
    EXPECT_EQ(sections->Section(0)->SectionName(), u"B-B"_s);
    steps.CloseWindow();
}

// File > Import > Layer boundaries from the menu: the points of the file are projected onto the
// section line into the page (50 m along and 5 m below the top is 1000/1000; 150 m along and
// 10 m below is 2000/1500) and the boundary taken becomes a polyline of the graphic; a file whose
// points all lie beside the line is refused with its message and adds nothing.
TEST(SectionWindow, LayerBoundariesFromTheMenuFollowTheSectionLine)
{
    TBorlexWindowDriver driver;
    driver.Start();
    driver.Window().resize(1280, 800);
    const QString file = driver.Folder() + u"section.WGF"_s;
    WriteSectionLineGraphic(file);
    TGraphicsWindowSteps steps(driver);
    steps.Open();
    steps.OpenFile(file);
    driver.Settle();

    const QString ground = driver.Folder() + u"ground.pnt"_s;
    WriteFileBytes(ground, "1 50 0 95\n2 100 50 90\nEND\n");
    driver.OnWindow<TDLG_GRF_ImportGOK>([&](TDLG_GRF_ImportGOK& dialog) {
        driver.OnFileDialog(ground);
        driver.Click(dialog.BTLoadFile());
        ASSERT_NE(dialog.Boundary(), nullptr);
        EXPECT_TRUE(dialog.BTNimmPl()->isEnabled());
        driver.Click(dialog.BTNimmPl());
        driver.Click(dialog.BTEnd());
    });
    steps.ChooseMenuCommand(TGRF_EditCommands::CmdFileImportGOK);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(PolylinePoints(steps.Graphic()), (std::vector<QPoint>{{1000, 1000}, {2000, 1500}}));

    const QString beside = driver.Folder() + u"beside.pnt"_s;
    WriteFileBytes(beside, "1 -10 -10 95\n2 200 -30 90\nEND\n");
    QStringList messages;
    driver.OnWindow<TDLG_GRF_ImportGOK>([&](TDLG_GRF_ImportGOK& dialog) {
        driver.OnFileDialog(beside);
        driver.OnMessageBox([&](const QString& text) { messages.append(text); });
        driver.Click(dialog.BTLoadFile());
        EXPECT_EQ(dialog.Boundary(), nullptr);
        EXPECT_FALSE(dialog.BTNimmPl()->isEnabled());
        driver.Click(dialog.BTEnd());
    });
    steps.ChooseMenuCommand(TGRF_EditCommands::CmdFileImportGOK);
    driver.ExpectAllWindowsSeen();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.front().simplified(), LocalizedString(1499).simplified());
    EXPECT_EQ(PolylinePoints(steps.Graphic()).size(), 2u);
}
