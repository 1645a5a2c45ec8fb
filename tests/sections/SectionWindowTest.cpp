#include "SectionTestSupport.h"

#include "BorlexTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphicswindow/ui/TGRF_Commands.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "sections/section/TW_SectionObject.h"
#include "sections/section/TW_SectionObjects.h"
#include "sections/section/TW_SectionPoint.h"
#include "sections/section/TW_SectionPoints.h"
#include "sections/section/TW_SectionScenes.h"
#include "sections/section/TW_Sections.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QImage>

#include <gtest/gtest.h>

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
