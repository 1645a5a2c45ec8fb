/*
 * Creates a new site plan for each test and works on its scene list, where a scene pairs a name
 * and a kind with a template object. The tests follow three user actions: choosing a new scene,
 * pasting a copied object onto a scene, and opening a scene's tree. What is expected depends on
 * the scene's kind. The two cases of the choice test share one plan, so their order matters.
 */
#include "foundation/model/TTW_ClipboardInfo.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/text/TW_TextOut.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "sections/siteplan/TW_SitePlan.h"
#include "sections/siteplan/TW_SitePlanFrame.h"
#include "sections/siteplan/TW_SitePlanScene.h"
#include "sections/siteplan/TW_SitePlanScenes.h"
#include "sections/siteplan/TW_SitePlanSymbol.h"
#include "TW_FakeViewHandlers.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace SitePlanScenesTestDetail {

struct TOfferedScene
{
    QString Name;
    uint8_t Kind;
};

// Returns what the choice offers, in the same order. The local vector owns the offered objects and
// frees them on return, so name and kind are copied out and nothing returned may point into them.
// An item that is no scene counts as a failure and is skipped; a fatal assertion is not possible
// here because the function returns a value.
std::vector<TOfferedScene> Offered(TWClass_SitePlanScenes& scenes, QString& title)
{
    std::vector<std::unique_ptr<TW_Borlex>> classes;
    title = scenes.ListViewUI_SelectNewClass(classes);
    std::vector<TOfferedScene> offered;
    for (const std::unique_ptr<TW_Borlex>& item : classes) {
        const auto* scene = dynamic_cast<const TWClass_SitePlanScene*>(item.get());
        EXPECT_NE(scene, nullptr);
        if (!scene)
            continue;
        EXPECT_EQ(scene->SceneObject()->SortID, 1) << scene->SceneName().toStdString();
        offered.push_back({scene->SceneName(), scene->SceneType()});
    }
    return offered;
}

} // namespace SitePlanScenesTestDetail

using namespace SitePlanScenesTestDetail;

// "New" offers a frame, a point symbol and a label, each with its template ready; a tag line only
// while the plan has none, since an object gets one tag line at most.
TEST(SitePlanScenes, TheNewSceneChoiceOffersATagLineOnlyOnce)
{
    auto plan = TW_Borlex::CreateRoot<TWClass_SitePlan>();
    TWClass_SitePlanScenes* scenes = plan->SitePlanScenes();
    ASSERT_EQ(scenes->Count(), 4);
    ASSERT_TRUE(scenes->HasAnstrichScene());

    struct TCase
    {
        bool RemoveTagLine;
        std::vector<uint8_t> Kinds;
        QStringList Names;
    };
    // The tag line comes last when it is offered, so the first three keep their places in both
    // rows.
    const TCase cases[] = {
        {false,
         {TWClass_SitePlanScene::KindFrame, TWClass_SitePlanScene::KindSymbol, TWClass_SitePlanScene::KindText},
         {u"Map frame"_s, u"Point symbol"_s, u"Borehole name"_s}},
        {true,
         {TWClass_SitePlanScene::KindFrame, TWClass_SitePlanScene::KindSymbol, TWClass_SitePlanScene::KindText,
          TWClass_SitePlanScene::KindLine},
         {u"Map frame"_s, u"Point symbol"_s, u"Borehole name"_s, u"Tag line to symbol"_s}},
    };
    // Both rows work on the same plan: the row that keeps the tag line must come first, since the
    // second removes it for good.
    for (const TCase& c : cases) {
        if (c.RemoveTagLine)
            for (qsizetype i = scenes->Count() - 1; i >= 0; --i)
                if (scenes->Scene(i)->SceneType() == TWClass_SitePlanScene::KindLine)
                    scenes->FreeI(scenes->Scene(i));
        QString title;
        const std::vector<TOfferedScene> offered = Offered(*scenes, title);
        EXPECT_EQ(title, u"New"_s);
        std::vector<uint8_t> kinds;
        QStringList names;
        for (const TOfferedScene& scene : offered) {
            kinds.push_back(scene.Kind);
            names.append(scene.Name);
        }
        EXPECT_EQ(kinds, c.Kinds) << c.RemoveTagLine;
        EXPECT_EQ(names, c.Names) << c.RemoveTagLine;
    }

    // The offered label shows the long name, like the default one.
    std::vector<std::unique_ptr<TW_Borlex>> classes;
    // The plan has lost its tag line by now, so four scenes are offered; the label is still at
    // index 2, after frame and symbol. The vector has to live as long as label and text, which
    // point into it.
    scenes->ListViewUI_SelectNewClass(classes);
    const auto* label = dynamic_cast<const TWClass_SitePlanScene*>(classes.at(2).get());
    ASSERT_NE(label, nullptr);
    const auto* text = dynamic_cast<const TWClass_TextOut*>(label->SceneObject());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->TextParams()->Text(), u"$LONGNAME$"_s);
}

// A copied object of the template's class pastes its properties into the template; an object of
// another class is not offered and changes nothing.
TEST(SitePlanScenes, PastingOntoASceneTakesOnlyItsTemplatesClass)
{
    auto plan = TW_Borlex::CreateRoot<TWClass_SitePlan>();
    TWClass_SitePlanScenes* scenes = plan->SitePlanScenes();
    TWClass_SitePlanScene* tagLine = nullptr;
    TWClass_SitePlanScene* frame = nullptr;
    for (qsizetype i = 0; i < scenes->Count(); ++i) {
        TWClass_SitePlanScene* scene = scenes->Scene(i);
        if (scene->SceneType() == TWClass_SitePlanScene::KindLine)
            tagLine = scene;
        if (scene->SceneType() == TWClass_SitePlanScene::KindFrame)
            frame = scene;
    }
    ASSERT_NE(tagLine, nullptr);
    ASSERT_NE(frame, nullptr);

    auto copied = TW_Borlex::CreateRoot<TWClass_Line>();
    copied->SetColor(0x0000ff);
    copied->SetWidthHMM(35);

    TTW_ClipboardInfo info;
    tagLine->GetClipboardInfo(&TWClass_Line::StaticClass(), info);
    EXPECT_EQ(info.ClipboardInfo, TClipInsertOptions(TClipInsertOption::tclpo_PasteClass));
    EXPECT_EQ(info.ClassChangeMsg, 203);
    EXPECT_EQ(info.ItemClassName, u"Site plan scene"_s);
    tagLine->ExecutePasteFromClipboard(copied.get(), TClipInsertOption::tclpo_PasteClass);
    const auto* pen = dynamic_cast<const TWClass_Line*>(tagLine->SceneObject());
    ASSERT_NE(pen, nullptr);
    // The template takes over colour and width but not the object: the copied line stays with the
    // test, which pastes it again below.
    EXPECT_NE(pen, copied.get());
    EXPECT_EQ(pen->Color(), 0x0000ff);
    EXPECT_EQ(pen->WidthHMM(), 35);

    // A line is no frame: nothing offered, the frame stays.
    frame->GetClipboardInfo(&TWClass_Line::StaticClass(), info);
    // The same info was filled by the tag line before, so the empty set also shows that a refusal
    // clears the earlier offer.
    EXPECT_EQ(info.ClipboardInfo, TClipInsertOptions());
    // The address is kept to show that the paste leaves the very same template, not an equal new
    // one. The paste is called although nothing was offered, so the method itself has to turn down
    // the wrong class.
    const TW_Borlex* frameTemplate = frame->SceneObject();
    frame->ExecutePasteFromClipboard(copied.get(), TClipInsertOption::tclpo_PasteClass);
    EXPECT_EQ(frame->SceneObject(), frameTemplate);
    EXPECT_TRUE(frame->SceneObject()->InheritsFrom(TWClass_SitePlanFrame::StaticClass()));
    // Nothing on the clipboard offers nothing.
    tagLine->GetClipboardInfo(nullptr, info);
    EXPECT_EQ(info.ClipboardInfo, TClipInsertOptions());
}

// Below each scene of a new plan the user finds the parts of its template he sets, each with the
// help of its scene kind: a label's text and font, a symbol's four parts, a frame's borders, grid
// and grid text, and the tag line itself.
TEST(SitePlanScenes, TheTreeShowsThePartsOfEachScenesTemplate)
{
    auto plan = TW_Borlex::CreateRoot<TWClass_SitePlan>();
    TWClass_SitePlanScenes* scenes = plan->SitePlanScenes();
    // Counts the scenes that reached the checks, so a plan without scenes cannot pass by never
    // entering the loop.
    int kindsSeen = 0;
    for (qsizetype i = 0; i < scenes->Count(); ++i) {
        TWClass_SitePlanScene* scene = scenes->Scene(i);
        TW_Borlex* object = scene->SceneObject();
        ASSERT_NE(object, nullptr);
        SCOPED_TRACE(scene->SceneName().toStdString());
        std::vector<TW_Borlex*> expected;
        int32_t helpId = 0;
        // The parts are listed in the order the tree has to show them, since the lists are
        // compared element by element.
        switch (scene->SceneType()) {
        case TWClass_SitePlanScene::KindText:
            expected = {object->GetChildObject(TWClass_TextOut::PropTextParams),
                        object->GetChildObject(TWClass_TextOut::PropFont)};
            helpId = 7458;
            break;
        case TWClass_SitePlanScene::KindSymbol:
            expected = {object->GetChildObject(TWClass_SitePlanSymbol::PropSymbolType),
                        object->GetChildObject(TWClass_SitePlanSymbol::PropColorType),
                        object->GetChildObject(TWClass_SitePlanSymbol::PropSizeType),
                        object->GetChildObject(TWClass_SitePlanSymbol::PropSymbolParams)};
            helpId = 7456;
            break;
        case TWClass_SitePlanScene::KindFrame:
            expected = {object->GetChildObject(TWClass_SitePlanFrame::PropBorders),
                        object->GetChildObject(TWClass_SitePlanFrame::PropGrid),
                        object->GetChildObject(TWClass_SitePlanFrame::PropGridText)};
            helpId = 7460;
            break;
        case TWClass_SitePlanScene::KindLine:
            expected = {object};
            helpId = 7462;
            break;
        default:
            ADD_FAILURE() << "a new plan holds a scene of no kind";
            continue;
        }
        ++kindsSeen;
        // A missing child has to stop the test here, because HelpClassID is called on each part
        // below.
        for (const TW_Borlex* part : expected)
            ASSERT_NE(part, nullptr);

        // A new handler for each scene, so that the single root counted below can only come from
        // this scene.
        TW_FakeTreeViewHandler handler;
        scene->TreeViewUI_AddRootClassTree(&handler);
        ASSERT_EQ(handler.Roots.size(), 1u);
        EXPECT_EQ(ChildObjects(*handler.Roots.at(0)), expected);
        for (const TW_Borlex* part : expected)
            EXPECT_EQ(part->HelpClassID(), helpId);
        // The handler ends with this pass while the scene lives on in the plan, so the connection
        // is cleared first.
        scene->TreeViewUI_ClearConnection();
    }
    EXPECT_EQ(kindsSeen, 4);
}
