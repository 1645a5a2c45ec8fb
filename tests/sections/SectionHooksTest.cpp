// The program's start installs the cross sections' hooks of the graphic document; its end puts
// the quiet defaults back.

#include "SectionTestSupport.h"

#include "BorlexTestSupport.h"
#include "ObjectTestSupport.h"

#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/hooks/IBorlexSections.h"
#include "graphics/documents/hooks/IBorlexSingleFrameServices.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "objects/TW_BorlexObject.h"
#include "sections/section/TW_SectionObject.h"
#include "sections/section/TW_SectionPoints.h"
#include "shell/ui/BorlexUiStartup.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace SectionTestSupport;

TEST(SectionHooks, TheProgramsStartLetsTheDocumentAskItsSections)
{
    TSectionDocument document;
    TWClass_Graphic& graphic = *document.Graphic;
    TWClass_Section& section = document.Section();
    TWClass_SectionObject& object = AddObjectAt(section, 1, 0, 0, u"P"_s);
    object.SetPositionType(TSectionPositionType::spt_direct);
    object.SetGraphicLayerID(7);
    section.SectionPoints()->AddPoint(0, 0, 0, 0, u"PRJ001"_s, 1);
    section.SectionPoints()->AddPoint(100, 0, 0, 0, QString(), -1);
    section.SectionStart();

    BorlexUi_InstallHooks();
    EXPECT_TRUE(graphic.SECTION_Running());
    // The start gave the positioned object a layer of its own (layer 7 does not exist: a new one).
    const uint8_t layer = uint8_t(object.GraphicLayerID());
    EXPECT_NE(layer, 0);
    EXPECT_EQ(graphic.LAYER_GetName(layer), section.GetUserClassName() + u": P"_s);
    EXPECT_EQ(graphic.SECTION_FindByLayer(layer), &section);
    EXPECT_EQ(graphic.SECTION_FindByLayer(uint8_t(layer + 1)), nullptr);
    EXPECT_EQ(IBorlexSections::Current().LayerNumbers(section), std::vector<uint8_t>{layer});
    EXPECT_TRUE(IBorlexSections::Current().HasSectionPoints(section));
    int32_t paperX = 0;
    EXPECT_TRUE(IBorlexSections::Current().CalculatePaperX(section, 50, 5, paperX));
    QTemporaryDir folder;
    EXPECT_TRUE(IBorlexSections::Current().SaveAsUngenerateLin(section, folder.filePath(u"line.lin"_s)));
    EXPECT_EQ(ReadFileBytes(folder.filePath(u"line.lin"_s)),
              "1\r\n0.00000 0.00000\r\n100.00000 0.00000\r\nEND\r\nEND\r\n");
    // A site plan is no section: the quiet answers.
    EXPECT_FALSE(IBorlexSections::Current().SaveAsUngenerateLin(*graphic.MasterSitePlan(),
                                                                folder.filePath(u"plan.lin"_s)));
    EXPECT_TRUE(IBorlexSections::Current().LayerNumbers(*graphic.MasterSitePlan()).empty());

    // The projection check: the object's frame holds no object (its project is in no list), so
    // it gives no elevation; no more does a frame whose object has no log.
    auto projection = TW_Borlex::CreateRoot<TWClass_ProjectionParams>();
    EXPECT_EQ(IBorlexSections::Current().SectionProjectionOK(section, *projection), 2);
    auto* frame = graphic.GraphicObjects()->AddClassToCollection<TWClass_SObjectFrame>();
    frame->DATA_SetDataObject(TestBorehole(), QString());
    EXPECT_EQ(IBorlexSections::Current().SectionProjectionOK(section, *projection), 2);

    // The single-frame services: a data frame is joined to no location.
    EXPECT_FALSE(IBorlexSingleFrameServices::Current().IsJoinedTo(*frame, u"PRJ001"_s, 42));
    TFrameElevationInfo info;
    EXPECT_FALSE(IBorlexSingleFrameServices::Current().ElevationInfo(*frame, info));

    // The break-off turns the section into plain elements: its objects and line go.
    graphic.SECTION_BreakOff(section);
    EXPECT_EQ(section.SectionPoints()->Count(), 0);
    EXPECT_FALSE(section.WorkStarted);
    BorlexUi_RemoveHooks();

    section.SectionStart();
    EXPECT_FALSE(graphic.SECTION_Running());
}
