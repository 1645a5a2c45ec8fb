#include "TLegacyGraphicComposer.h"
#include "TLegacyStreamComposer.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "graphics/elements/text/TW_TextOut.h"
#include "sections/siteplan/TW_SitePlan.h"
#include "sections/siteplan/TW_SitePlanBorders.h"
#include "sections/siteplan/TW_SitePlanFrame.h"
#include "sections/siteplan/TW_SitePlanGrid.h"
#include "sections/siteplan/TW_SitePlanScene.h"
#include "sections/siteplan/TW_SitePlanScenes.h"
#include "sections/siteplan/TW_SitePlanSymbol.h"
#include "sections/siteplan/TW_SitePlanSymbolType.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SitePlanOldestScenesTestDetail {

// A scene list file of the oldest format: frame, label text (kind 34 then), tag line, point symbol
// and a log column, which site plans do not draw.
QByteArray OldestSceneFile(uint8_t minor)
{
    TLegacyStreamComposer c;
    LegacyGraphicComposer::SitePlanScenes(
        c, minor, {{u"Frame"_s, 21}, {u"Name"_s, 34}, {u"Tag"_s, 25}, {u"Point"_s, 38}, {u"Log"_s, 29}});
    return c.Data();
}

} // namespace SitePlanOldestScenesTestDetail

using namespace SitePlanOldestScenesTestDetail;

// A site plan's scene file of the oldest format reads through its converter: the kinds site plans
// draw come over in order with their templates (the old text kind 34 as 24), the log column is left.
TEST(SitePlanOldestScenes, AnOldestSceneFileConvertsTheKindsSitePlansDraw)
{
    for (const uint8_t minor : {uint8_t(9), uint8_t(15)}) {
        SCOPED_TRACE(minor);
        auto plan = TW_Borlex::CreateRoot<TWClass_SitePlan>();
        TWClass_SitePlanScenes* scenes = plan->SitePlanScenes();
        TBorlexStream stream(OldestSceneFile(minor));
        scenes->LoadBorlexClassFromStream(stream);
        ASSERT_EQ(scenes->Count(), 4);
        const std::vector<std::pair<QString, uint8_t>> expected = {
            {u"Frame"_s, 21}, {u"Name"_s, 24}, {u"Tag"_s, 25}, {u"Point"_s, 38}};
        for (qsizetype i = 0; i < scenes->Count(); ++i) {
            EXPECT_EQ(scenes->Scene(i)->SceneName(), expected[size_t(i)].first);
            EXPECT_EQ(scenes->Scene(i)->SceneType(), expected[size_t(i)].second);
        }
        const auto* frame = dynamic_cast<TWClass_SitePlanFrame*>(scenes->Scene(0)->SceneObject());
        ASSERT_TRUE(frame);
        EXPECT_TRUE(frame->Borders()->DrawLeftBorder());
        EXPECT_FALSE(frame->Borders()->DrawRightBorder());
        EXPECT_TRUE(frame->Borders()->DrawBottomBorder());
        EXPECT_EQ(frame->Grid()->GridStep(), 100.0);
        EXPECT_FALSE(frame->Grid()->UseStepCount());
        const auto* symbol = dynamic_cast<TWClass_SitePlanSymbol*>(scenes->Scene(3)->SceneObject());
        ASSERT_TRUE(symbol);
        EXPECT_EQ(symbol->SymbolType()->SymbTab(), u"SYMBOLS"_s);
        EXPECT_EQ(symbol->SymbolType()->Index(), 2);
        EXPECT_TRUE(symbol->SymbolType()->MustReadFromData());
        EXPECT_EQ(symbol->SymbolType()->DataSource(), u"SYM"_s);
        EXPECT_TRUE(dynamic_cast<TWClass_TextOut*>(scenes->Scene(1)->SceneObject()));
    }
}

// A cut oldest file is refused and the plan keeps its scenes.
TEST(SitePlanOldestScenes, ACutOldestFileIsRefusedAndTheScenesStay)
{
    auto plan = TW_Borlex::CreateRoot<TWClass_SitePlan>();
    TWClass_SitePlanScenes* scenes = plan->SitePlanScenes();
    scenes->Scene(2)->SetOffsetX(7);
    const QByteArray file = OldestSceneFile(15);
    TBorlexStream stream(file.left(file.size() - 20));
    EXPECT_THROW(scenes->LoadBorlexClassFromStream(stream), EBorlexError);
    ASSERT_EQ(scenes->Count(), 4);
    EXPECT_EQ(scenes->Scene(2)->OffsetX(), 7);
    EXPECT_EQ(scenes->Scene(0)->SceneType(), TWClass_SitePlanScene::KindFrame);
}
