/*
 * Manages the scenes of a cross section: it adds them, finds them by id, loads them from a stream
 * and offers new ones to the user. Ids run from 1 to MaxSceneID, and the lowest unused one is
 * handed out, so the id of a deleted scene comes into use again. A full list is detected before a
 * scene is added, with a message box on the user's path and an exception in AddScene. The id
 * itself is assigned when the scene joins its collection, not by AddScene.
 */
#include "sections/section/TW_SectionScenes.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_CurrentStreamRead.h"
#include "foundation/resources/LocalizedString.h"
#include "sections/section/TSectionSceneKinds.h"
#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionScene.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SectionScenes, TW_Borlex)

namespace TWSectionScenesDetail {
constexpr uint16_t TextScenarios = 3652;
constexpr uint16_t TextHintDoubleClick = 3256;
constexpr uint16_t TextNew = 1084;
constexpr uint16_t TextBoreholeLog = 1064;
constexpr uint16_t TextBoreholeName = 1360;
constexpr uint16_t TextDepthScale = 1214;
constexpr uint16_t TextLeft = 1017;
constexpr uint16_t TextRight = 1019;
constexpr uint16_t TextOldestFormat = 10650;
// "The cross section already has 50 scenes; no further scene is added."
constexpr uint16_t TextNoFreeSceneID = 10912;
constexpr uint16_t ChangeScenes = 225;
constexpr uint16_t TextWarning = 6291;
} // namespace TWSectionScenesDetail

void TWClass_SectionScenes::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_SectionScene::StaticClass());
}

void TWClass_SectionScenes::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7404;
}

QString TWClass_SectionScenes::GetUserClassName() const
{
    return LocalizedString(TWSectionScenesDetail::TextScenarios);
}

void TWClass_SectionScenes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    using namespace TWSectionScenesDetail;
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption =
        TCollectionFrameOption::tcfb_addnewclassinstance | TCollectionFrameOption::tcfb_SpecialButtonSet;
    options.CollectionFrameButton = TCollectionFrameButton::tcfbtn_Add |
                                    TCollectionFrameButton::tcfbtn_Duplicate |
                                    TCollectionFrameButton::tcfbtn_Delete |
                                    TCollectionFrameButton::tcfbtn_Up | TCollectionFrameButton::tcfbtn_Down;
    options.CollectionClass = &TWClass_SectionScene::StaticClass();
    options.PropsMsg = ChangeScenes;
    options.HintRes = TextHintDoubleClick;
    options.MinItemCount = 0;
}

void TWClass_SectionScenes::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

bool TWClass_SectionScenes::BeforeUserAddCollectionItem()
{
    if (GetFreeSceneID() > 0)
        return true;
    MessageBoxRes(TWSectionScenesDetail::TextNoFreeSceneID, TWSectionScenesDetail::TextWarning, mtWarning);
    return false;
}

bool TWClass_SectionScenes::BeforeUserDuplicateCollectionItem(const TW_Borlex*)
{
    // A copy needs an id of its own just as a new scene does, so the same limit applies.
    return BeforeUserAddCollectionItem();
}

bool TWClass_SectionScenes::BeforeUserDeleteCollectionItem(TW_Borlex* item)
{
    auto* scene = dynamic_cast<TWClass_SectionScene*>(item);
    // The section hears of the deletion while the scene still exists and its id can be read. The
    // result is true in every case, so this notice cannot stop the deletion.
    if (auto* section = dynamic_cast<TWClass_Section*>(ParentBorlex()); section && scene)
        section->BeforeUserDeleteCollectionItem(scene);
    return true;
}

QString TWClass_SectionScenes::ListViewUI_SelectNewClass(std::vector<std::unique_ptr<TW_Borlex>>& newClasses)
{
    using namespace SectionSceneKinds;
    const TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    for (int i = 0; i < NewSceneKindCount; ++i) {
        const TNewSceneKind& offered = NewSceneKinds()[i];
        const TSectionSceneKind* kind = Find(offered.Ident);
        const TW_MetaClass* cls = kind ? registry.GetBorlexClass(kind->ClassNumber) : nullptr;
        // A kind whose class is not built yet would make a scene that draws nothing.
        if (!cls || cls->IsStandIn())
            continue;
        // Each candidate is a root object outside the list, so it has no id from the list yet;
        // AfterAddCollectionItem takes care of that once it is added.
        auto scene = CreateRoot<TWClass_SectionScene>();
        scene->SetSceneName(LocalizedString(offered.NameText));
        scene->PrepareScene(offered.Ident, TSectionSceneObjectsType::ssot_user);
        // This has to follow PrepareScene, which replaces the scene object; a value set earlier
        // would be lost with the old one. AddScene keeps the same order.
        scene->SceneObject()->SortID = 1;
        newClasses.push_back(std::move(scene));
    }
    return LocalizedString(TWSectionScenesDetail::TextNew);
}

const TSTMIdf& TWClass_SectionScenes::ScenesIdf()
{
    // Looked up on the first call and kept for the rest of the run. The stream name must be
    // registered by then, because the result is dereferenced at once.
    static const TSTMIdf idf = FindStreamIdentifier(u"Borlex20-SSCENE"_s)->Idf;
    return idf;
}

TSTMIdf TWClass_SectionScenes::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = OldStreamClassID;
    return ScenesIdf();
}

void TWClass_SectionScenes::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    const TSTMVersion version = stream.CheckStream(ScenesIdf());
    // Version 0.15 and older are refused; 0.16 and 1.0 pass.
    if (version.VHi == 0 && version.VLo <= 15)
        throw EBorlexError::CreateRes(TWSectionScenesDetail::TextOldestFormat);
    // The record is read into a separate shell first, so an exception while reading leaves this
    // list as it was. The scenes move over only after the whole record has been read.
    std::unique_ptr<TW_Borlex> loaded = CreateShell(StaticClass(), nullptr);
    ReadCurrentStreamRecord(*loaded, stream, version);
    MoveCollectionItems(loaded.get());
}

TWClass_SectionScene* TWClass_SectionScenes::Scene(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_SectionScene::StaticClass())
               ? static_cast<TWClass_SectionScene*>(item)
               : nullptr;
}

void TWClass_SectionScenes::RaiseNoFreeSceneID()
{
    throw EBorlexError::CreateRes(TWSectionScenesDetail::TextNoFreeSceneID);
}

TWClass_SectionScene* TWClass_SectionScenes::AddScene(const QString& name, uint8_t type,
                                                      TSectionSceneObjectsType objectsType)
{
    // Tested before anything is added, so a full list raises the error and stays unchanged.
    if (GetFreeSceneID() < 0)
        RaiseNoFreeSceneID();
    auto* scene = AddClassToCollection<TWClass_SectionScene>();
    scene->SetSceneName(name);
    scene->PrepareScene(type, objectsType);
    scene->SceneObject()->SortID = 1;
    return scene;
}

TWClass_SectionScene* TWClass_SectionScenes::FindSceneByID(uint32_t id) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_SectionScene* scene = Scene(i);
        // ID() is a byte, so a search for a value above 255 finds nothing.
        if (scene && scene->ID() == id)
            return scene;
    }
    return nullptr;
}

int32_t TWClass_SectionScenes::GetFreeSceneID() const
{
    // With the ids 1, 2 and 4 in use this returns 3. Callers must test for -1 before they narrow
    // the result to a byte.
    for (int32_t id = 1; id <= MaxSceneID; ++id)
        if (!FindSceneByID(uint32_t(id)))
            return id;
    return -1;
}

bool TWClass_SectionScenes::RequiresObjectLink() const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_SectionScene* scene = Scene(i); scene && scene->RequiresObjectLink())
            return true;
    return false;
}

void TWClass_SectionScenes::ResetFrameInfoHandler()
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_SectionScene* scene = Scene(i))
            scene->FrameInfoHandler = nullptr;
}

void TWClass_SectionScenes::AddDefaultLogAndName()
{
    using namespace TWSectionScenesDetail;
    using namespace SectionSceneKinds;
    AddScene(LocalizedString(TextBoreholeLog), KindLog, TSectionSceneObjectsType::ssot_user);
    AddScene(LocalizedString(TextBoreholeName), KindVariableText, TSectionSceneObjectsType::ssot_user)
        ->SetOffsetY(-50);
}

void TWClass_SectionScenes::CheckDefaultScenes()
{
    using namespace TWSectionScenesDetail;
    using namespace SectionSceneKinds;
    // A single scene is enough to suppress the defaults, so a list the user has cut down is not
    // filled up again.
    if (Count() > 0)
        return;
    AddDefaultLogAndName();
    const QString depthScale = LocalizedString(TextDepthScale) + u' ';
    // The offsets are set on the returned scene because PrepareScene has already written -300 for
    // a depth scale. The left scale ends at -400, which is 40 mm, and the right one at 200, which
    // is 20 mm.
    AddScene(depthScale + LocalizedString(TextLeft), KindDepthScale, TSectionSceneObjectsType::ssot_left)
        ->SetOffsetX(-400);
    AddScene(depthScale + LocalizedString(TextRight), KindDepthScale, TSectionSceneObjectsType::ssot_right)
        ->SetOffsetX(200);
}

void TWClass_SectionScenes::CheckDefaultScenesView3D()
{
    // Unlike CheckDefaultScenes, this drops whatever the list holds, so pointers to its earlier
    // scenes must not be used afterwards.
    FreeAll();
    AddDefaultLogAndName();
}
