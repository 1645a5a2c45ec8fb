// The program's start installs the logs subsystem's element classes for the mouse editing's log
// tools; its end puts the quiet default back.

#include "charts/element/TW_DrawWDChart.h"
#include "graphics/documents/editing/TGraphicMouseEditor.h"
#include "graphics/documents/hooks/IBorlexElementKinds.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "logdata/TSVO_SpecialPics.h"
#include "logs/elements/TW_DrawDataSequence.h"
#include "logs/elements/TW_DrawGraphicLegend.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/elements/TW_DrawWell.h"
#include "reports/element/TW_DrawReport.h"
#include "shell/ui/BorlexUiStartup.h"

#include <gtest/gtest.h>

namespace LogElementKindsInstallTest {

TEST(LogElementKindsInstall, TheProgramsHooksGiveTheLogToolsTheirClasses)
{
    BorlexUi_InstallHooks();
    EXPECT_EQ(TGraphicMouseEditor::DefaultElementClass(WLOT_DrawLog), &TWClass_DrawLog::StaticClass());
    EXPECT_EQ(TGraphicMouseEditor::DefaultElementClass(WLOT_DrawWell), &TWClass_DrawWell::StaticClass());
    EXPECT_EQ(TGraphicMouseEditor::DefaultElementClass(WLOT_DrawGraphicLegend),
              &TWClass_DrawGraphicLegend::StaticClass());
    BorlexUi_RemoveHooks();
    EXPECT_EQ(TGraphicMouseEditor::DefaultElementClass(WLOT_DrawLog), nullptr);
    EXPECT_EQ(TGraphicMouseEditor::DefaultElementClass(WLOT_DrawWell), nullptr);
}

// The table reports' and the charts' kinds come from their hooks; a kind no program hook knows
// (here a stand-in for a subsystem still to come) reaches the hook the program's hooks were put in
// front of, and their removal leaves that hook in place.
TEST(LogElementKindsInstall, KindsOfOtherSubsystemsPassOnToTheHookBehind)
{
    constexpr uint16_t UnknownKind = 99;
    class TReportKinds : public IBorlexElementKinds
    {
    public:
        const TW_MetaClass* ElementClass(uint16_t kind) const override
        {
            return kind == UnknownKind ? &TWClass_DrawRectangle::StaticClass() : nullptr;
        }
    };
    const TReportKinds reports;
    const IBorlexElementKinds* before = IBorlexElementKinds::Install(&reports);
    BorlexUi_InstallHooks();
    EXPECT_EQ(TGraphicMouseEditor::DefaultElementClass(UnknownKind), &TWClass_DrawRectangle::StaticClass());
    EXPECT_EQ(TGraphicMouseEditor::DefaultElementClass(WLOT_DrawWDChart), &TWClass_DrawWDChart::StaticClass());
    EXPECT_EQ(TGraphicMouseEditor::DefaultElementClass(WLOT_DrawReport), &TWClass_DrawReport::StaticClass());
    EXPECT_EQ(TGraphicMouseEditor::DefaultElementClass(WLOT_DrawLog), &TWClass_DrawLog::StaticClass());
    EXPECT_EQ(TGraphicMouseEditor::DefaultElementClass(WLOT_DrawDataSequence),
              &TWClass_DrawDataSequence::StaticClass());
    BorlexUi_RemoveHooks();
    EXPECT_EQ(&IBorlexElementKinds::Current(), &reports);
    IBorlexElementKinds::Install(before);
}

} // namespace LogElementKindsInstallTest
