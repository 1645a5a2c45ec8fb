/*
 * Checks a section's scale and projection parameters, its list of scenes, and how both are stored
 * and read back. Input comes from hand-written byte records or from a small document made by the
 * test support; the helpers below build such records and flatten a scene list into rows that can
 * be compared. Scene ids are the thread between the parts: a scene gets one when it is added,
 * objects keep the ids and offsets of the scenes they show, and deleting a scene must clear them
 * again. Deleting takes two steps in these tests, first the user-delete hook, which does the
 * cleaning up, then FreeI, which takes the scene out of the list. Tests that may open a message
 * box create a dialog recorder before the call that asks.
 */
#include "SectionTestSupport.h"

#include "BorlexTestSupport.h"
#include "MessageDialogRecorder.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/IBorlexGraphicElementar.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/symbols/TW_DrawSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"
#include "graphics/elements/text/TW_TextOut.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TLogElementKindsHook.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/params/TW_DepthScale.h"
#include "logs/params/TW_DepthScaleAxis.h"
#include "logs/params/TW_DepthScaleGraphic.h"
#include "logs/params/TW_DepthScaleText.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogText.h"
#include "logs/params/TW_LogTextOptions.h"
#include "sections/section/TSectionSceneKinds.h"
#include "sections/section/TW_SectionElevationOptions.h"
#include "sections/section/TW_SectionObject.h"
#include "sections/section/TW_SectionObjectScenePosition.h"
#include "sections/section/TW_SectionObjectScenePositions.h"
#include "sections/section/TW_SectionObjects.h"
#include "sections/section/TW_SectionParams.h"
#include "sections/section/TW_SectionPoint.h"
#include "sections/section/TW_SectionPoints.h"
#include "sections/section/TW_SectionScene.h"
#include "sections/section/TW_SectionScenes.h"
#include "sections/section/TW_SectionSymbol.h"
#include "sections/section/TW_Sections.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace SectionTestSupport;
using namespace SectionSceneKinds;

namespace SectionParamsScenesTestDetail {

// A Word32 value item (tag 7) of a hand-written record.
QByteArray Word32Item(uint8_t ident, uint32_t value)
{
    // The length is given explicitly, so the array holds just the tag byte and does not depend on
    // a terminating zero.
    QByteArray bytes("\x07", 1);
    bytes.append(char(ident));
    // The value goes out with its lowest byte first: 1 becomes 01 00 00 00, which makes an item of
    // six bytes with tag and ident. The mask keeps a single byte of each shift.
    for (int i = 0; i < 4; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
    return bytes;
}

// Loads new parameters from a bare record without a stream header, the way a section embeds them.
// A property with no item in the list keeps what a new object has, so an empty list shows the
// defaults after loading.
std::unique_ptr<TWClass_SectionParams> ParamsFromRecord(const QList<QByteArray>& items)
{
    auto params = TW_Borlex::CreateRoot<TWClass_SectionParams>();
    params->LoadFromBytes(StreamRecord(218, 0, items));
    return params;
}

// Holds copies of the values instead of a scene pointer, so a row stays valid when the list it was
// taken from changes. The id is not part of it; ExpectDefaultScenes checks that against the
// position.
struct TSceneRow
{
    QString Name;
    uint8_t Kind;
    TSectionSceneObjectsType ObjectsType;
    int16_t OffsetX;
    int16_t OffsetY;
};

std::vector<TSceneRow> RowsOf(const TWClass_SectionScenes& scenes)
{
    std::vector<TSceneRow> rows;
    for (qsizetype i = 0; i < scenes.Count(); ++i) {
        const TWClass_SectionScene* scene = scenes.Scene(i);
        rows.push_back({scene->SceneName(), scene->SceneObjectType(), scene->SceneObjectsType(),
                        scene->OffsetX(), scene->OffsetY()});
    }
    return rows;
}

// Shared by new and loaded sections, so both are held to the same names, kinds, sides and offsets.
// A changed default scene has to be changed in the table here as well.
void ExpectDefaultScenes(const TWClass_SectionScenes& scenes)
{
    const std::vector<TSceneRow> expected = {
        {u"Borehole log"_s, KindLog, TSectionSceneObjectsType::ssot_user, 0, 0},
        {u"Borehole name"_s, KindVariableText, TSectionSceneObjectsType::ssot_user, 0, -50},
        {u"Depth scale left"_s, KindDepthScale, TSectionSceneObjectsType::ssot_left, -400, 0},
        {u"Depth scale right"_s, KindDepthScale, TSectionSceneObjectsType::ssot_right, 200, 0},
    };
    const std::vector<TSceneRow> rows = RowsOf(scenes);
    // The sizes must agree before the loop indexes both vectors. A failed ASSERT returns from this
    // helper only; the calling test carries on with its next line.
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].Name, expected[i].Name);
        EXPECT_EQ(rows[i].Kind, expected[i].Kind);
        EXPECT_EQ(rows[i].ObjectsType, expected[i].ObjectsType);
        EXPECT_EQ(rows[i].OffsetX, expected[i].OffsetX);
        EXPECT_EQ(rows[i].OffsetY, expected[i].OffsetY);
        // The default scenes are numbered from 1 in list order, so the row at index 0 has id 1 and
        // the one at index 3 has id 4. Other tests here rely on it when they look up scene 2 or
        // expect "1,2,3,4".
        EXPECT_EQ(scenes.Scene(qsizetype(i))->ID(), i + 1);
    }
}

} // namespace SectionParamsScenesTestDetail

using namespace SectionParamsScenesTestDetail;

// Later tests calculate with these values without setting them: the horizontal scale of 1000 and
// the position 500/500 come back in the projection test. A changed default therefore shows up
// there too.
TEST(SectionParams, ANewParameterObjectHasTheDefaults)
{
    auto params = TW_Borlex::CreateRoot<TWClass_SectionParams>();
    EXPECT_DOUBLE_EQ(params->HorizontalScale(), 1000);
    EXPECT_EQ(params->XPosition(), 500);
    EXPECT_EQ(params->YPosition(), 500);
    EXPECT_TRUE(params->KonfigurePage());
    EXPECT_TRUE(params->KonfigureProjection());
    EXPECT_FALSE(params->KonfigureLayers());
    EXPECT_DOUBLE_EQ(params->CoordFactor(), 1);
    EXPECT_EQ(params->GroundLevelScale(), 100u);
    EXPECT_EQ(params->CoordinateHandlingMode(), TCoordinateHandlingMode::chm_None);
    EXPECT_EQ(params->EPSG(), 0u);
    EXPECT_DOUBLE_EQ(params->Meridian(), 0);
    EXPECT_FALSE(params->LinkToObjects());
    EXPECT_EQ(params->GetUserClassName(), u"Scales / Position"_s);
    ASSERT_NE(params->SectionElevationOptions(), nullptr);
    // The options are a child of the parameters, and their parent link must point back to this
    // very object, not merely to one of the same class.
    EXPECT_EQ(params->SectionElevationOptions()->ParentBorlex(), params.get());
}

// A section stored before the coordinate-handling modes kept its meridian alone: the meridians of
// the strips become their modes, any other is dropped; a stored mode is left as it is.
TEST(SectionParams, AStoredMeridianBecomesItsMode)
{
    struct TCase
    {
        QList<QByteArray> Items;
        TCoordinateHandlingMode Mode;
        double Meridian;
    };
    // Item 3 carries the meridian and item 19 the mode. Without item 19 the mode is derived: 9
    // gives chm_Meridian9, while 7 belongs to no mode and is reset to 0. With item 19 nothing is
    // derived, so the meridian 9 survives beside chm_UseEPSG, although setting that mode by its
    // setter would make it 0.
    const TCase cases[] = {
        {{StreamRealItem(3, 9)}, TCoordinateHandlingMode::chm_Meridian9, 9},
        {{StreamRealItem(3, 15)}, TCoordinateHandlingMode::chm_Meridian15, 15},
        {{StreamRealItem(3, 7)}, TCoordinateHandlingMode::chm_None, 0},
        {{StreamRealItem(3, 12), StreamByteItem(19, 3)}, TCoordinateHandlingMode::chm_Meridian12, 12},
        {{StreamRealItem(3, 9), StreamByteItem(19, 5)}, TCoordinateHandlingMode::chm_UseEPSG, 9},
        {{}, TCoordinateHandlingMode::chm_None, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Meridian);
        const auto params = ParamsFromRecord(c.Items);
        EXPECT_EQ(params->CoordinateHandlingMode(), c.Mode);
        EXPECT_DOUBLE_EQ(params->Meridian(), c.Meridian);
    }
    // A stored mode beyond the known ones reads as none and is written back as read.
    const auto odd = ParamsFromRecord({StreamByteItem(19, 9)});
    EXPECT_EQ(odd->CoordinateHandlingMode(), TCoordinateHandlingMode::chm_None);
    // The getter maps the unknown 9 to chm_None, but the property itself still holds the raw byte.
    // Normalising it on loading would lose the value at the next save.
    EXPECT_EQ(odd->GetPVByte(TWClass_SectionParams::PropCoordinateHandlingMode), 9);
}

// The meridian follows the mode at each call of the setter: chm_Meridian6 makes it 6, and the
// change to chm_UseEPSG takes it back to 0 instead of leaving the old 6.
TEST(SectionParams, TheModeSetsItsMeridian)
{
    auto params = TW_Borlex::CreateRoot<TWClass_SectionParams>();
    params->SetCoordinateHandlingMode(TCoordinateHandlingMode::chm_Meridian6);
    EXPECT_DOUBLE_EQ(params->Meridian(), 6);
    params->SetCoordinateHandlingMode(TCoordinateHandlingMode::chm_UseEPSG);
    EXPECT_DOUBLE_EQ(params->Meridian(), 0);
}

// The page projection of a section: centimetres of distance and elevation; the ground-level scale
// takes the vertical scale when it is used, while the frames keep the scale of the parameters.
TEST(SectionParams, TheProjectionTakesTheGroundLevelScale)
{
    auto params = TW_Borlex::CreateRoot<TWClass_SectionParams>();
    // The two vertical scales differ on purpose, so the result tells which one was taken: 250 /
    // 100 gives the 2.5 expected for ScaleY, while 200 would give 2.
    params->ScaleParams()->SetScale(200);
    params->SetUseGroundLevelScale(true);
    params->SetGroundLevelScale(250);
    auto projection = TW_Borlex::CreateRoot<TWClass_ProjectionParams>();
    params->PrepareProjectionParams(*projection, 45.5);
    EXPECT_DOUBLE_EQ(projection->ScaleY(), 2.5);
    // The horizontal scale was not touched, so its default of 1000 gives 1000 / 100 = 10. The
    // elevation 45.5 turns into centimetres below, 45.5 * 100 = 4550.
    EXPECT_DOUBLE_EQ(projection->ScaleX(), 10);
    EXPECT_EQ(projection->PaperPosX(), 500);
    EXPECT_EQ(projection->PaperPosY(), 500);
    EXPECT_DOUBLE_EQ(projection->WorldPosX(), 0);
    EXPECT_DOUBLE_EQ(projection->WorldPosY(), 4550);
    EXPECT_TRUE(projection->XDirectionRight());
    EXPECT_FALSE(projection->YDirectionDown());
    EXPECT_TRUE(projection->UseProjection());
    // Preparing the projection must only read the parameters. If the ground-level scale were
    // written into ScaleParams, the frames would change with it and the second call below could
    // not come back to 2.
    EXPECT_EQ(params->ScaleParams()->Scale(), 200u);
    params->SetUseGroundLevelScale(false);
    // The same projection object is filled a second time, so this also shows that the earlier 2.5
    // is overwritten.
    params->PrepareProjectionParams(*projection, 45.5);
    EXPECT_DOUBLE_EQ(projection->ScaleY(), 2);
}

// A new section has exactly the four default scenes, and so has a loaded one whose list is empty;
// a loaded list with scenes keeps its own.
TEST(SectionScenes, ANewOrLoadedEmptySectionGetsTheFourDefaultScenes)
{
    auto section = TW_Borlex::CreateRoot<TWClass_Section>();
    ExpectDefaultScenes(*section->SectionScenes());
    auto loaded = TW_Borlex::CreateRoot<TWClass_Section>();
    // Record 222 is the scene list, present but without scenes. A list that was stored empty is
    // thus filled with the defaults just as in a new section.
    loaded->LoadFromBytes(StreamRecord(223, 0, {StreamRecord(222, 5, {})}));
    ExpectDefaultScenes(*loaded->SectionScenes());
    // This loads into the section that already has the four defaults; a count of 1 afterwards
    // proves that loading replaces the list and does not append to it. The stored id 7 is kept,
    // not renumbered to the position. The record has no scene object, hence KindNone and the image
    // 1, the same pair that the kind test expects for a class that makes no element.
    loaded->LoadFromBytes(StreamRecord(
        223, 0,
        {StreamRecord(222, 5,
                      {StreamRecord(221, 0, {StreamByteItem(1, 7), StreamStringItem(3, u"Own"_s)})})}));
    ASSERT_EQ(loaded->SectionScenes()->Count(), 1);
    EXPECT_EQ(loaded->SectionScenes()->Scene(0)->ID(), 7);
    EXPECT_EQ(loaded->SectionScenes()->Scene(0)->SceneObjectType(), KindNone);
    EXPECT_EQ(loaded->SectionScenes()->Scene(0)->ClassImageIndex(), 1);
}

// The 3D check runs on a list that has already been through the ordinary one and must leave
// exactly these two scenes, without depth scales. The name keeps the offset of -50 it has among
// the ordinary defaults.
TEST(SectionScenes, TheThreeDimensionalListHoldsTheLogAndTheName)
{
    auto scenes = TW_Borlex::CreateRoot<TWClass_SectionScenes>();
    scenes->CheckDefaultScenes();
    scenes->CheckDefaultScenesView3D();
    ASSERT_EQ(scenes->Count(), 2);
    EXPECT_EQ(scenes->Scene(0)->SceneObjectType(), KindLog);
    EXPECT_EQ(scenes->Scene(1)->SceneObjectType(), KindVariableText);
    EXPECT_EQ(scenes->Scene(1)->OffsetY(), -50);
}

// The kind of a scene follows the class number of its scene object, in the table's order: a
// stand-in of a class not built yet reads as its kind. The element class comes from the document's
// own kinds and those of the logs subsystem.
TEST(SectionScenes, TheKindFollowsTheClassNumberOfTheSceneObject)
{
    struct TCase
    {
        uint16_t ClassNumber;
        uint8_t Kind;
        int32_t Image;
        bool RequiresLink;
    };
    // Each row creates a scene object by its class number alone and reads everything else back
    // from the scene. Only the report and the chart need an object link. The last row is the
    // fallback for a class that is no scene kind.
    const TCase cases[] = {
        {177, KindLog, 23, false},
        {191, KindVariableText, 50, false},
        {227, KindDepthScale, 51, false},
        {134, KindDataSequence, 57, false},
        {198, KindSymbolLog, 40, false},
        {261, KindSamples, 77, false},
        {278, KindGroundwater, 78, false},
        {263, KindWell, 83, false},
        {251, KindReport, 71, true},
        {310, KindChart, 114, true},
        {1009, KindSymbol, 19, false},
        {1010, KindGroundLevel, 421, false},
        {1100, KindDistanceRuler, 407, false},
        {1320, KindHorizontalScale, 6, false},
        {472, KindLegend, 186, false},
        // Any other class makes no element.
        {104, KindNone, 1, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.ClassNumber);
        auto scene = TW_Borlex::CreateRoot<TWClass_SectionScene>();
        scene->SetObject(TWClass_SectionScene::PropSceneObject,
                         TW_ClassRegistry::Current().CreateClassByNumber(c.ClassNumber));
        EXPECT_EQ(scene->SceneObjectType(), c.Kind);
        EXPECT_EQ(scene->ClassImageIndex(), c.Image);
        EXPECT_EQ(scene->RequiresObjectLink(), c.RequiresLink);
    }
    // The hook is global state: while it is installed, a log scene finds its element class. The
    // checks up to Remove are EXPECTs, which do not leave the test when they fail, so the hook
    // does not stay installed for later tests; an ASSERT in between could leave it behind.
    TLogElementKindsHook::Install();
    auto scenes = TW_Borlex::CreateRoot<TWClass_SectionScenes>();
    EXPECT_EQ(scenes->AddScene(u"Log"_s, KindLog, TSectionSceneObjectsType::ssot_user)->SceneElementClass(),
              &TWClass_DrawLog::StaticClass());
    EXPECT_EQ(scenes->AddScene(u"Ground"_s, KindGroundLevel, TSectionSceneObjectsType::ssot_user)
                  ->SceneElementClass(),
              &TWClass_DrawPolyLine::StaticClass());
    EXPECT_EQ(
        scenes->AddScene(u"Symbol"_s, KindSymbol, TSectionSceneObjectsType::ssot_user)->SceneElementClass(),
        &TWClass_DrawSymbol::StaticClass());
    // The kind is known, but no element class is registered for it, so the answer is null even
    // with the hook installed. Callers have to expect that.
    EXPECT_EQ(
        scenes->AddScene(u"Chart"_s, KindChart, TSectionSceneObjectsType::ssot_user)->SceneElementClass(),
        nullptr);
    TLogElementKindsHook::Remove();
    // This is the same scene that returned the log's element class above. The class is looked up
    // at each call and not stored in the scene, so it vanishes with the hook.
    EXPECT_EQ(scenes->Scene(0)->SceneElementClass(), nullptr);
    // One scene that needs a link is enough for the whole list; here it is the chart.
    EXPECT_TRUE(scenes->RequiresObjectLink());
}

// A new scene is prepared for its kind: the log without depth and data texts, the depth scale with
// the section's range and its ticks on the object's side, the object's name above it, a small
// symbol, and the section-wide kinds on the last object.
TEST(SectionScenes, ANewSceneTakesTheDefaultsOfItsKind)
{
    auto scenes = TW_Borlex::CreateRoot<TWClass_SectionScenes>();
    // Appends to the one list shared by the whole test. The order of the calls matters, because
    // the help ids at the end are read by index.
    const auto add = [&](uint8_t kind, TSectionSceneObjectsType type = TSectionSceneObjectsType::ssot_user) {
        return scenes->AddScene(u"Scene"_s, kind, type);
    };
    TWClass_SectionScene* log = add(KindLog);
    // The cast is unchecked and relies on AddScene having created the class that belongs to the
    // kind. The same holds for the casts further down.
    const auto* logObject = static_cast<TWClass_Log*>(log->SceneObject());
    EXPECT_FALSE(logObject->LogText()->LogTextOptions()->DrawDepth());
    EXPECT_FALSE(logObject->LogText()->LogTextOptions()->DrawData());
    EXPECT_EQ(log->SceneObject()->SortID, 1);

    for (const auto side : {TSectionSceneObjectsType::ssot_left, TSectionSceneObjectsType::ssot_right}) {
        TWClass_SectionScene* scale = add(KindDepthScale, side);
        const auto* depth = static_cast<TWClass_DepthScale*>(scale->SceneObject());
        EXPECT_EQ(depth->Graphic()->DrawType(), TDepthScaleDrawType::dsdt_rectangles);
        EXPECT_TRUE(depth->Axis()->CrossSectionHeight());
        EXPECT_TRUE(depth->Axis()->UserRange());
        EXPECT_EQ(depth->Axis()->Direction(), TDepthScaleDirection::dsc_absolute);
        EXPECT_EQ(depth->Text()->TickOrientation(), side == TSectionSceneObjectsType::ssot_right
                                                        ? TDepthScaleTickOrientation::dsto_right
                                                        : TDepthScaleTickOrientation::dsto_left);
        // Both sides start at -300; only the tick orientation follows the side. The offsets -400
        // and 200 of the default scenes are not what AddScene gives.
        EXPECT_EQ(scale->OffsetX(), -300);
    }

    TWClass_SectionScene* text = add(KindVariableText);
    const auto* textObject = static_cast<TWClass_TextOut*>(text->SceneObject());
    EXPECT_EQ(textObject->TextParams()->Text(), u"$LONGNAME$"_s);
    EXPECT_EQ(textObject->Font()->TextAlign(), 6);
    EXPECT_EQ(text->OffsetY(), -50);

    TWClass_SectionScene* symbol = add(KindSymbol);
    EXPECT_EQ(
        static_cast<TWClass_SectionSymbol*>(symbol->SceneObject())->GraphicSymbol()->SymbolDefs()->Index(),
        69);
    EXPECT_EQ(symbol->UserWide(), 20);
    EXPECT_EQ(symbol->UserHeight(), 20);
    // The offset is minus half the height: 20 / 2 = 10.
    EXPECT_EQ(symbol->OffsetY(), -10);

    TWClass_SectionScene* chart = add(KindChart);
    EXPECT_EQ(chart->UserWide(), 600);
    EXPECT_EQ(chart->UserHeight(), 500);

    struct TWide
    {
        uint8_t Kind;
        int16_t Height;
    };
    // These kinds are added as ssot_user, the default of the lambda, and still come out as
    // ssot_right. AddScene overrides the requested type for them, so a caller cannot rely on
    // getting the type it passed.
    for (const TWide& wide : {TWide{KindGroundLevel, 400}, TWide{KindHorizontalScale, 20},
                              TWide{KindLegend, 300}, TWide{KindDistanceRuler, 50}}) {
        TWClass_SectionScene* scene = add(wide.Kind);
        EXPECT_EQ(scene->SceneObjectsType(), TSectionSceneObjectsType::ssot_right) << int(wide.Kind);
        EXPECT_EQ(scene->UserHeight(), wide.Height) << int(wide.Kind);
    }
    // The last four scenes are ground level, horizontal scale, legend and distance ruler, so
    // Count() - 3 is the horizontal scale and Count() - 1 the distance ruler. Another add() before
    // these lines would shift both.
    EXPECT_EQ(scenes->Scene(scenes->Count() - 3)->HelpClassID(), 10728);
    EXPECT_EQ(scenes->Scene(scenes->Count() - 1)->HelpClassID(), 10724);
    EXPECT_EQ(scenes->Scene(0)->HelpClassID(), 7406);
}

// Only the kinds whose class is built are offered for a new scene, in the order of the choice.
TEST(SectionScenes, NewScenesAreOfferedForTheBuiltKinds)
{
    auto scenes = TW_Borlex::CreateRoot<TWClass_SectionScenes>();
    // The vector owns the offered scenes, and those not taken are destroyed with it.
    std::vector<std::unique_ptr<TW_Borlex>> offered;
    EXPECT_EQ(scenes->ListViewUI_SelectNewClass(offered), u"New"_s);
    QStringList names;
    for (const auto& scene : offered) {
        names.append(scene->GetUserClassName());
        EXPECT_EQ(static_cast<TWClass_SectionScene*>(scene.get())->SceneObject()->SortID, 1);
    }
    // The order is part of the check and differs from the class number table above: the legend
    // comes before the symbol here.
    EXPECT_EQ(names, (QStringList{u"Borehole log"_s, u"Variable text"_s, u"Depth scale"_s, u"Data sequence"_s,
                                  u"Special symbol"_s, u"Samples"_s, u"Groundwater"_s, u"Well design"_s,
                                  u"Report"_s, u"Measurement value graphic"_s, u"Legend"_s, u"Symbol"_s, u"Ground level"_s,
                                  u"Distance ruler"_s, u"Horizontal scale"_s}));
}

// Scene ids run from 1 to 50: a 51st scene is refused and nothing is added, whether a program or
// the user adds it.
TEST(SectionScenes, TheFiftyFirstSceneIsRefused)
{
    TSectionDocument document;
    TWClass_Section& section = document.Section();
    // The object must exist before the loop, because it collects the ids of scenes added while it
    // is in the section.
    TWClass_SectionObject& object = AddObjectAt(section, 1, 0, 0, u"P"_s);
    TWClass_SectionScenes* scenes = section.SectionScenes();
    while (scenes->Count() < 50)
        scenes->AddScene(u"Scene"_s, KindSymbol, TSectionSceneObjectsType::ssot_user);
    EXPECT_EQ(scenes->Scene(49)->ID(), 50);
    EXPECT_EQ(scenes->GetFreeSceneID(), -1);
    // 50 scenes less the 4 defaults that were there before the object gives 46. The defaults are
    // not among its ids, since nothing here calls SetFullSceneUsing.
    EXPECT_EQ(object.SceneIDs()->Count(), 46);
    try {
        scenes->AddScene(u"One too many"_s, KindSymbol, TSectionSceneObjectsType::ssot_user);
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& error) {
        EXPECT_EQ(error.WDError(), 10912);
        EXPECT_EQ(error.Message().trimmed(), LocalizedString(10912));
    }
    EXPECT_EQ(scenes->Count(), 50);
    // -1, the answer for "no free id", becomes 255 when it is cut to an unsigned byte. The refused
    // scene must not have left that as an id in the object.
    EXPECT_FALSE(object.SceneIDs()->HasID(255));

    // From here on the refusal is a message to the user instead of an exception. The recorder has
    // to be alive before the calls, as it takes the messages that are counted below, one for each
    // call.
    TMessageDialogRecorder dialogs;
    EXPECT_FALSE(scenes->BeforeUserAddCollectionItem());
    EXPECT_FALSE(scenes->BeforeUserDuplicateCollectionItem(scenes->Scene(0)));
    ASSERT_EQ(dialogs.Texts().size(), 2);
    for (const QString& text : dialogs.Texts())
        EXPECT_EQ(text.simplified(), LocalizedString(10912));
    // A free id again: the next scene takes it.
    scenes->BeforeUserDeleteCollectionItem(scenes->Scene(2));
    // Index 2 is the scene with id 3. The hook before it leaves the scene in the list, so the
    // index still finds the same one here. With 3 as the only gap, the next scene must get 3 and
    // not 51.
    scenes->FreeI(scenes->Scene(2));
    EXPECT_TRUE(scenes->BeforeUserAddCollectionItem());
    EXPECT_EQ(scenes->AddScene(u"Again"_s, KindLog, TSectionSceneObjectsType::ssot_user)->ID(), 3);
}

// A deleted scene's id leaves every object with its offsets; the offsets of other scenes stay.
TEST(SectionScenes, DeletingASceneDropsItsIdAndPositionsEverywhere)
{
    TSectionDocument document;
    TWClass_Section& section = document.Section();
    TWClass_SectionObject& first = AddObjectAt(section, 1, 0, 0, u"P1"_s);
    TWClass_SectionObject& second = AddObjectAt(section, 2, 10, 0, u"P2"_s);
    // Gives both objects the ids of the scenes that exist already; objects added after the default
    // scenes would otherwise lack them, and the expected "1,3,4" could not come about.
    section.SetFullSceneUsing();
    for (TWClass_SectionObject* object : {&first, &second}) {
        // Only one coordinate is set for each scene and the other stays 0, which is why scene 3
        // reads back as (0, -7) below.
        object->ScenePositions()->PositionNeed(2)->SetX(15);
        object->ScenePositions()->PositionNeed(3)->SetY(-7);
    }
    TWClass_SectionScenes* scenes = section.SectionScenes();
    TWClass_SectionScene* scene = scenes->FindSceneByID(2);
    ASSERT_TRUE(scenes->BeforeUserDeleteCollectionItem(scene));
    // Checked before the scene is freed: ids and offsets are cleared by the user-delete hook, not
    // by FreeI. Code that only frees a scene must not count on this cleaning.
    for (const TWClass_SectionObject* object : {&first, &second}) {
        EXPECT_EQ(object->SceneIDs()->GetSeparatedIDs(u','), u"1,3,4"_s);
        EXPECT_EQ(object->ScenePositions()->FindPosition(2), nullptr);
        EXPECT_EQ(object->ScenePositions()->GetPosition(3), QPoint(0, -7));
    }
    // A start drops ids of scenes that are gone.
    first.SceneIDs()->AddID(42);
    scenes->FreeI(scene);
    // No scene has the id 42, so the start has to drop it. It runs after FreeI, and the scene
    // pointer must not be used any more by then.
    section.SectionStart();
    EXPECT_FALSE(first.SceneIDs()->HasID(42));
    EXPECT_TRUE(section.WorkStarted);
}

// A section whose objects lie on its line takes its drawing with it: the user is asked first, with
// No preselected, and No keeps it; Yes clears it. A section without positioned objects goes
// without a question.
TEST(SectionScenes, DeletingASectionWithObjectsAsksFirst)
{
    TSectionDocument document;
    auto* sections = document.Graphic->ChildAs<TWClass_Sections>(TWClass_Graphic::PropSubSections);
    ASSERT_NE(sections, nullptr);
    auto* section = sections->AddClassToCollection<TWClass_Section>();
    TMessageDialogRecorder dialogs(mrNo);
    // The section is still empty, so the hook agrees without a dialog, even though the recorder
    // would have answered No.
    EXPECT_TRUE(sections->BeforeUserDeleteCollectionItem(section));
    EXPECT_TRUE(dialogs.Requests.empty());

    TWClass_SectionObject& object = AddObjectAt(*section, 1, 0, 0, u"P"_s);
    // Position and vertex are set by hand instead of loading a line. The vertex carries the
    // project and location id meant to tie it to the object.
    object.SetPositionType(TSectionPositionType::spt_direct);
    section->SectionPoints()->AddPoint(0, 0, 0, 0, u"PRJ001"_s, 1);
    EXPECT_FALSE(sections->BeforeUserDeleteCollectionItem(section));
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    const TMessageDialogRequest& request = dialogs.Requests[0];
    EXPECT_EQ(request.Caption, LocalizedString(1732));
    ASSERT_EQ(request.Buttons, (std::vector<TMsgDlgBtn>{mbYes, mbNo}));
    // The position counts from 1, so 2 is the second button, mbNo.
    EXPECT_EQ(request.DefaultButton, 2);
    // Whitespace is collapsed on both sides, so line breaks in the message do not matter and the
    // three texts are found wherever they stand in it.
    const QString text = request.Text.simplified();
    for (const uint16_t number : {4311, 4312, 4313})
        EXPECT_TRUE(text.contains(LocalizedString(number).simplified())) << number;
    EXPECT_EQ(object.PositionType(), TSectionPositionType::spt_direct);
    EXPECT_EQ(section->SectionPoints()->Count(), 1);

    dialogs.Answer = mrYes;
    // Yes clears the line and the object's position within the hook. The section itself is still
    // there, so it can be examined afterwards; removing it from the list is left to the caller.
    EXPECT_TRUE(sections->BeforeUserDeleteCollectionItem(section));
    EXPECT_EQ(object.PositionType(), TSectionPositionType::spt_none);
    EXPECT_EQ(section->SectionPoints()->Count(), 0);
}

// The list of further sections shows the document's master section first.
TEST(SectionScenes, TheSectionListShowsTheMasterSectionFirst)
{
    TSectionDocument document;
    auto* sections = document.Graphic->ChildAs<TWClass_Sections>(TWClass_Graphic::PropSubSections);
    auto* further = sections->AddClassToCollection<TWClass_Section>();
    further->SetSectionName(u"B-B"_s);
    std::vector<TW_Object*> shown;
    sections->ListViewUI_AddClasses(shown);
    ASSERT_EQ(shown.size(), 2u);
    // The master section belongs to the graphic and not to this collection; it is only put in
    // front for display. The list therefore has two entries although one section was added.
    EXPECT_EQ(shown[0], document.Graphic->MasterCross());
    EXPECT_EQ(shown[1], further);
    // Without a name of its own a section shows the name of its class, with one it shows that
    // name. Only the master may prepare the page.
    EXPECT_EQ(document.Section().GetUserClassName(), u"Cross-section"_s);
    EXPECT_EQ(further->GetUserClassName(), u"B-B"_s);
    EXPECT_TRUE(document.Section().AllowPreparePage());
    EXPECT_FALSE(further->AllowPreparePage());
}

// A section as a file keeps it (written while the program knew the section class only as a
// stand-in that kept its items): the section classes read every part and write them back alike.
TEST(SectionScenes, AStoredSectionReadsIntoItsClassesAndIsWrittenBack)
{
    const QByteArray object =
        StreamRecord(216, 0,
                     {StreamStringItem(1, u"PRJ001"_s), StreamInt16Item(2, 5), StreamStringItem(4, u"B 5"_s),
                      StreamRealItem(5, 3500100), StreamRealItem(6, 5800100), StreamByteItem(14, 1),
                      StreamRecord(207, 15, {Word32Item(0, 1)})});
    // The vertex repeats the object's project id and location id 5. This pair, and not the equal
    // coordinates, is what the record stores as the tie between them.
    const QByteArray point = StreamRecord(219, 0,
                                          {StreamRealItem(1, 3500100), StreamRealItem(2, 5800100),
                                           StreamStringItem(3, u"PRJ001"_s), StreamInt16Item(4, 5)});
    // The items are the objects (1), the parameters (3), the points (4) and the name (6). Item 5,
    // the scene list, is left out on purpose, so loading has to add the default scenes.
    const QByteArray section =
        StreamRecord(223, 8,
                     {StreamRecord(217, 1, {object}),
                      StreamRecord(218, 3, {StreamRealItem(2, 2500), StreamByteItem(19, 5)}),
                      StreamRecord(220, 4, {point}), StreamStringItem(6, u"A-A"_s)});
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    // A whole graphic needs the stream header in front of its record, unlike the bare records
    // loaded in the tests above.
    graphic->LoadFromBytes(StreamHeader(u"Borlex20-CADGRF"_s, 0, 17) + StreamRecord(135, 0, {section}));
    // The graphic returns its master section by a more general type, so the checked cast is itself
    // a test: it gives null if the record was read into some other class.
    const auto* loaded = dynamic_cast<const TWClass_Section*>(graphic->MasterCross());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->SectionName(), u"A-A"_s);
    EXPECT_DOUBLE_EQ(loaded->SectionParams()->HorizontalScale(), 2500);
    EXPECT_EQ(loaded->SectionParams()->CoordinateHandlingMode(), TCoordinateHandlingMode::chm_UseEPSG);
    ASSERT_EQ(loaded->SectionObjects()->Count(), 1);
    const TWClass_SectionObject* first = loaded->SectionObjects()->Object(0);
    EXPECT_EQ(first->LongName(), u"B 5"_s);
    EXPECT_EQ(first->PositionType(), TSectionPositionType::spt_direct);
    // The section had no scenes: it gets the defaults, which every object shows.
    EXPECT_EQ(first->SceneIDs()->GetSeparatedIDs(u','), u"1,2,3,4"_s);
    ASSERT_EQ(loaded->SectionPoints()->Count(), 1);
    EXPECT_EQ(loaded->SectionPoints()->Point(0)->LocationID(), 5);
    EXPECT_EQ(loaded->SectionScenes()->Count(), 4);
    // The whole writes back alike.
    const QByteArray saved = graphic->SaveToBytes();
    auto again = TW_Borlex::CreateRoot<TWClass_Graphic>();
    again->LoadFromBytes(saved);
    // The first save is compared with the second and not with the hand-written bytes, which lack
    // the default scenes added on loading. Equal bytes show that a save and a load lose nothing
    // and add nothing more.
    EXPECT_EQ(again->SaveToBytes(), saved);
    // The section hands its legend items to legends.
    auto* producer = dynamic_cast<IBorlexLegendItemProducer*>(again->MasterCross());
    ASSERT_NE(producer, nullptr);
    // Compares pointers: legends must get the section's own list and not a copy of it.
    EXPECT_EQ(producer->LEGEND_GetItems(),
              static_cast<TWClass_Section*>(again->MasterCross())->LegendItems());
}
