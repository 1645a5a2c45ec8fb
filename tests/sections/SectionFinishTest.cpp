#include "SectionTestSupport.h"

#include "sections/section/TSectionSceneKinds.h"
#include "sections/section/TW_SectionObject.h"
#include "sections/section/TW_SectionParams.h"
#include "sections/section/TW_SectionScenes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace SectionTestSupport;

namespace SectionFinishTestDetail {

// The finish dialog of a test: what it was shown, and its answer.
struct TFakeFinishDialog
{
    TSectionFinishDialog Callback()
    {
        return [this](TW_Borlex&, bool canChooseLink, bool& linkToObjects) {
            ++Calls;
            SeenCanChooseLink = canChooseLink;
            SeenLinkToObjects = linkToObjects;
            if (Accept)
                linkToObjects = Choice;
            return Accept;
        };
    }

    bool Accept = true;
    bool Choice = false;
    int Calls = 0;
    bool SeenCanChooseLink = false;
    bool SeenLinkToObjects = false;
};

// A started section with one object on its line.
struct TWorkingSection
{
    explicit TWorkingSection(bool withChart)
    {
        TWClass_Section& section = Document.Section();
        TWClass_SectionObject& object = AddObjectAt(section, 1, 0, 0, u"P"_s);
        object.SetPositionType(TSectionPositionType::spt_direct);
        if (withChart)
            section.SectionScenes()->AddScene(u"Chart"_s, SectionSceneKinds::KindChart,
                                              TSectionSceneObjectsType::ssot_user);
        section.SectionStart();
    }

    TSectionDocument Document;
};

} // namespace SectionFinishTestDetail

using namespace SectionFinishTestDetail;

// A chart needs the objects' link: the dialog cannot choose, and sees the link set. A cancel
// changes nothing, not even the forced link; OK keeps it.
TEST(SectionFinish, AChartSceneForcesTheLinkAndACancelChangesNothing)
{
    TWorkingSection working(true);
    TWClass_Section& section = working.Document.Section();
    EXPECT_TRUE(section.RequiresObjectLink());
    EXPECT_TRUE(section.MustShowFinishSectionDialog());
    TFakeFinishDialog dialog;
    dialog.Accept = false;
    EXPECT_FALSE(section.FinishSection(false, dialog.Callback()));
    EXPECT_EQ(dialog.Calls, 1);
    EXPECT_FALSE(dialog.SeenCanChooseLink);
    EXPECT_TRUE(dialog.SeenLinkToObjects);
    EXPECT_FALSE(section.SectionParams()->LinkToObjects());
    // Stopping asks the same and stays at work after a cancel.
    EXPECT_FALSE(section.SectionStop(dialog.Callback()));
    EXPECT_TRUE(section.WorkStarted);
    EXPECT_FALSE(section.SectionParams()->LinkToObjects());

    dialog.Accept = true;
    dialog.Choice = true;
    EXPECT_TRUE(section.SectionStop(dialog.Callback()));
    EXPECT_FALSE(section.WorkStarted);
    EXPECT_TRUE(section.SectionParams()->LinkToObjects());
    EXPECT_TRUE(section.CanBreakoff());
}

// Without a scene that needs the link the dialog may choose to keep the objects' data.
TEST(SectionFinish, WithoutSuchASceneTheDialogMayChooseData)
{
    TWorkingSection working(false);
    TWClass_Section& section = working.Document.Section();
    EXPECT_FALSE(section.RequiresObjectLink());
    EXPECT_FALSE(section.MustShowFinishSectionDialog());
    TFakeFinishDialog dialog;
    dialog.Choice = false;
    EXPECT_TRUE(section.FinishSection(true, dialog.Callback()));
    EXPECT_TRUE(dialog.SeenCanChooseLink);
    EXPECT_FALSE(dialog.SeenLinkToObjects);
    EXPECT_FALSE(section.SectionParams()->LinkToObjects());
    dialog.Choice = true;
    EXPECT_TRUE(section.FinishSection(true, dialog.Callback()));
    EXPECT_TRUE(section.SectionParams()->LinkToObjects());
    // Without a dialog the choice stands.
    EXPECT_TRUE(section.FinishSection(false, {}));
    EXPECT_TRUE(section.SectionParams()->LinkToObjects());
}
