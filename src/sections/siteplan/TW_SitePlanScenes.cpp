/*
 * Keeps a site plan's list of scenes and the ways scenes enter it. AddScene joins a scene to the
 * list, then names it and prepares its template by kind; CheckPropertyValues uses it to fill an
 * empty list. The "New" choice builds detached, prepared scenes instead and hands them to the
 * caller. A scene file is read into a temporary list first, and its items move over once reading
 * has succeeded. The queries walk the list in order and look into each scene's template or layer
 * number.
 */
#include "sections/siteplan/TW_SitePlanScenes.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_CurrentStreamRead.h"
#include "foundation/model/TW_LegacyHandOver.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "sections/siteplan/TW_SitePlan.h"
#include "sections/siteplan/TW_SitePlanFrame.h"
#include "sections/siteplan/TW_SitePlanGrid.h"
#include "sections/siteplan/TW_SitePlanScene.h"

#include <QStringList>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SitePlanScenes, TW_Borlex)

namespace TWSitePlanScenesDetail {
// Text numbers are resolved through LocalizedString when needed; ChangeScenes goes into PropsMsg
// and HelpScenes into FHelpClassID instead.
constexpr uint16_t TextScenes = 3654;
constexpr uint16_t TextMapFrame = 1476;
constexpr uint16_t TextPointSymbol = 1455;
constexpr uint16_t TextTagLine = 1468;
constexpr uint16_t TextBoreholeName = 1360;
constexpr uint16_t TextHintDoubleClick = 3256;
constexpr uint16_t ChangeScenes = 238;
constexpr int32_t HelpScenes = 7438;
constexpr uint16_t TextOldestFormat = 10650;
constexpr uint16_t TextNew = 1084;

// The lookup runs on the first call and its result is kept. The identifier must be registered by
// then, because the found entry is dereferenced at once.
const TSTMIdf& ScenesIdf()
{
    static const TSTMIdf idf = FindStreamIdentifier(u"Borlex20-PSCENE"_s)->Idf;
    return idf;
}
} // namespace TWSitePlanScenesDetail

void TWClass_SitePlanScenes::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_SitePlanScene::StaticClass());
}

// One scene of whatever kind is enough to leave the list alone; missing kinds are not topped up.
// The order of the four calls matters, since the list order is the drawing order: the frame comes
// first and the borehole name last.
void TWClass_SitePlanScenes::CheckPropertyValues()
{
    using namespace TWSitePlanScenesDetail;
    TW_Borlex::CheckPropertyValues();
    if (Count() > 0)
        return;
    DefaultScenesAdded = true;
    AddScene(LocalizedString(TextMapFrame), TWClass_SitePlanScene::KindFrame);
    AddScene(LocalizedString(TextPointSymbol), TWClass_SitePlanScene::KindSymbol);
    AddScene(LocalizedString(TextTagLine), TWClass_SitePlanScene::KindLine);
    AddScene(LocalizedString(TextBoreholeName), TWClass_SitePlanScene::KindText);
}

void TWClass_SitePlanScenes::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = TWSitePlanScenesDetail::HelpScenes;
}

QString TWClass_SitePlanScenes::GetUserClassName() const
{
    return LocalizedString(TWSitePlanScenesDetail::TextScenes);
}

void TWClass_SitePlanScenes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    using namespace TWSitePlanScenesDetail;
    TW_Borlex::GetCollectionClassInfo(options);
    // The base fills the options first, so the values set from here on replace its choices.
    options.CollectionFrameOption =
        TCollectionFrameOption::tcfb_addnewclassinstance | TCollectionFrameOption::tcfb_SpecialButtonSet;
    // Add, Duplicate, Delete, Up and Down.
    options.CollectionFrameButton = TCollectionFrameButton::tcfbtn_Add | TCollectionFrameButton::tcfbtn_Duplicate |
                                    TCollectionFrameButton::tcfbtn_Delete | TCollectionFrameButton::tcfbtn_Up |
                                    TCollectionFrameButton::tcfbtn_Down;
    options.CollectionClass = &TWClass_SitePlanScene::StaticClass();
    options.PropsMsg = ChangeScenes;
    options.HintRes = TextHintDoubleClick;
    // Zero sets no lower limit, so the user may delete even the last scene.
    options.MinItemCount = 0;
}

// The clean-up needs both a scene and a parent plan. A list without a parent, such as the
// temporary one used for loading, skips it, and the deletion is allowed all the same.
bool TWClass_SitePlanScenes::BeforeUserDeleteCollectionItem(TW_Borlex* item)
{
    auto* scene = dynamic_cast<TWClass_SitePlanScene*>(item);
    auto* plan = dynamic_cast<TWClass_SitePlan*>(ParentBorlex());
    if (scene && plan)
        plan->RemoveScene(*scene);
    return true;
}

// Each offered scene is a root object outside this list, and ownership passes to the caller
// through newClasses. With a tag-line scene already present, three scenes are offered instead of
// four.
QString TWClass_SitePlanScenes::ListViewUI_SelectNewClass(std::vector<std::unique_ptr<TW_Borlex>>& newClasses)
{
    using namespace TWSitePlanScenesDetail;
    struct TOffered
    {
        uint16_t NameText;
        uint8_t Kind;
    };
    // An object gets one tag line only, so a second tag-line scene is not offered.
    for (const TOffered offered : {TOffered{TextMapFrame, TWClass_SitePlanScene::KindFrame},
                                   TOffered{TextPointSymbol, TWClass_SitePlanScene::KindSymbol},
                                   TOffered{TextBoreholeName, TWClass_SitePlanScene::KindText},
                                   TOffered{TextTagLine, TWClass_SitePlanScene::KindLine}}) {
        if (offered.Kind == TWClass_SitePlanScene::KindLine && HasAnstrichScene())
            continue;
        auto scene = CreateRoot<TWClass_SitePlanScene>();
        scene->SetSceneName(LocalizedString(offered.NameText));
        // Must run before the next line, which dereferences the template that this call creates.
        scene->PrepareScene(offered.Kind);
        scene->SceneObject()->SortID = 1;
        newClasses.push_back(std::move(scene));
    }
    return LocalizedString(TextNew);
}

// Gives null when the item is not a scene, so the loops below test each result before using it.
TWClass_SitePlanScene* TWClass_SitePlanScenes::Scene(qsizetype index) const
{
    return dynamic_cast<TWClass_SitePlanScene*>(CollectionItemClass(index));
}

// The collection holds the new scene and the caller gets a plain pointer to it. PrepareScene
// ignores an unknown kind, so such a scene would join the list with its name but without a new
// template.
TWClass_SitePlanScene* TWClass_SitePlanScenes::AddScene(const QString& name, uint8_t type)
{
    auto* scene = AddClassToCollection<TWClass_SitePlanScene>();
    scene->SetSceneName(name);
    scene->PrepareScene(type);
    return scene;
}

// Judges by the class of the template through SceneType, so renaming a scene makes no difference.
bool TWClass_SitePlanScenes::HasAnstrichScene() const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_SitePlanScene* scene = Scene(i); scene && scene->SceneType() == TWClass_SitePlanScene::KindLine)
            return true;
    return false;
}

int32_t TWClass_SitePlanScenes::MinGridStepCount() const
{
    // Zero stands for "none found yet", so the first counting grid is taken whatever its size.
    // With step counts 8 and 5 and a third grid that does not count, least goes 0, 8, 5 and the
    // result is 5.
    int32_t least = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_SitePlanScene* scene = Scene(i);
        // Only a frame template has a grid; for the other kinds the cast gives null and the scene
        // is skipped.
        const auto* frame = scene ? dynamic_cast<const TWClass_SitePlanFrame*>(scene->SceneObject()) : nullptr;
        const TWClass_SitePlanGrid* grid = frame ? frame->Grid() : nullptr;
        if (!grid || !grid->UseStepCount())
            continue;
        if (least == 0 || grid->StepCount() < least)
            least = grid->StepCount();
    }
    return least;
}

// Scenes on layers 4, 7 and 0 give "4,7,0": a scene whose number was reset still takes its place
// in the text.
QString TWClass_SitePlanScenes::GetLayersIDs() const
{
    QStringList ids;
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_SitePlanScene* scene = Scene(i))
            ids.append(QString::number(scene->GraphicLayerID()));
    return ids.join(u',');
}

// Clears the numbers held by the scenes; the layers of the graphic are not touched here.
void TWClass_SitePlanScenes::ResetLayerIDs()
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_SitePlanScene* scene = Scene(i))
            scene->SetGraphicLayerID(0);
}

TSTMIdf TWClass_SitePlanScenes::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = OldStreamClassID;
    return TWSitePlanScenesDetail::ScenesIdf();
}

void TWClass_SitePlanScenes::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    using namespace TWSitePlanScenesDetail;
    // The version decides between the converter for old files and the current record format, so it
    // has to be read before either starts.
    const TSTMVersion version = stream.CheckStream(ScenesIdf());
    if (TW_LegacyHandOver::IsLegacy(ScenesIdf().STM_ID, version)) {
        // The oldest files go through their converter into a fresh list, so that a refused one
        // leaves this list as it was.
        if (!TW_LegacyHandOver::CanConvert(ScenesIdf().STM_ID))
            throw EBorlexError::CreateRes(TextOldestFormat);
        std::unique_ptr<TW_Borlex> converted = CreateShell(StaticClass(), nullptr);
        TW_LegacyHandOver::Load(ScenesIdf().STM_ID, version, stream, *converted);
        // Reached only if the converter did not throw. The return below keeps the current reader
        // off a stream that has already been consumed.
        MoveCollectionItems(converted.get());
        return;
    }
    // Read into a parentless list for the same reason: an exception on the way leaves the present
    // scenes in place. The default check runs on that list, not on this one, so its flag has to be
    // carried over by hand.
    std::unique_ptr<TW_Borlex> loaded = CreateShell(StaticClass(), nullptr);
    ReadCurrentStreamRecord(*loaded, stream, version);
    // Whether the file held no scene and the read list was given the default ones.
    DefaultScenesAdded = static_cast<const TWClass_SitePlanScenes*>(loaded.get())->DefaultScenesAdded;
    MoveCollectionItems(loaded.get());
}
