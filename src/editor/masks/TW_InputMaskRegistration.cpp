/*
 * Keeps the registered input masks and the lists that offer them, loads masks on demand and picks
 * the one an editor shows. The items and lists in use are a view that user rights may narrow,
 * while a saved copy keeps the full set; FUserRightsApplied tells whether the two may differ.
 * LoadRegistrationFile fills both, SetUserRights changes the view, and the maintenance methods
 * update both while rights are in force. LoadBorlexEditMask goes from the offered names to a
 * loaded mask, and loaded masks stay in FLoadedInputMasks until they are unloaded.
 */
#include "editor/masks/TW_InputMaskRegistration.h"

#include "editor/masks/TW_InputMaskList.h"
#include "editor/masks/TW_InputMaskLists.h"
#include "editor/masks/TW_InputMaskRegistrationItem.h"
#include "editor/masks/TW_InputMaskRegistrationItems.h"
#include "editor/masks/TW_Mask.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItem_EditValidFloat.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_LegacyHandOver.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_UserRight.h"
#include "schema/objecttypes/TW_UserRights.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_InputMaskRegistration, TW_Borlex)

namespace TWInputMaskRegistrationDetail {

constexpr uint16_t TextOldRegistrationFormat = 9601;
constexpr uint16_t TextNotSavedAfterFailedLoad = 9602;
constexpr uint16_t TextCopyMask = 1977;
// User rights of this kind name a mask: descriptor "=" 0 (deny) or 1 (allow).
constexpr int32_t MaskRightKind = 4;
const QString EditorRegistryKey = u"ChildWindows\\LOCEDIT"_s;
const QString MaskTypesSection = u"Masktypes"_s;

// GetStmIdf and the version checks on loading share this one identifier, so what is written and
// what is accepted cannot drift apart.
TSTMIdf StreamIdentifier()
{
    return TSTMIdf::Make(u"Borlex20-MSKREG"_s, 2, 0);
}

// The message shows the version as high and low part with a dot between them, so 1 and 5 read
// "1.5".
[[noreturn]] void RaiseOldFormat(const TSTMVersion& version)
{
    throw EBorlexError::CreateResFmt(TextOldRegistrationFormat, {QString(QString::number(version.VHi) + u'.' +
                                                                         QString::number(version.VLo))});
}

// Undoes the entry format of GetMaskNames, "name [descriptor]". Taking the last bracket pair keeps
// display names with brackets working: "Rooms [old] [ABC]" gives "ABC".
QString DescriptorOfEntry(const QString& entry)
{
    return Ext_LastBracketContent(entry, u'[', u']');
}

bool ContainsAZ(const TWClass_StringList& list, const QString& text)
{
    return list.HasString(text, true);
}

// One right of the mask kind for the selector: the upper-case descriptor and 0 (deny), 1 (allow)
// or -1 (any other text).
struct MaskRight
{
    QString Descriptor;
    int Number = -1;
};

// Gathers the mask rights in the order they are stored; null rights give an empty result. A value
// "abc= 1" becomes ABC with 1, "abc=x" becomes ABC with -1, and "abc" without an equals sign is
// left out.
std::vector<MaskRight> MaskRightsFor(const TWClass_UserRights* rights, const QString& selector)
{
    std::vector<MaskRight> result;
    for (qsizetype i = 0; rights && i < rights->RightCount(); ++i) {
        const TWClass_UserRight* right = rights->Right(i);
        if (!right || right->RightKind() != MaskRightKind || !Ext_SameTextAZ(right->Selector(), selector))
            continue;
        const QString value = right->Value();
        // The split is at the first equals sign, so "a=b=1" has the descriptor A and the text
        // "b=1", which is no number and gives -1.
        const qsizetype equals = value.indexOf(u'=');
        if (equals < 0)
            continue;
        bool ok = false;
        const int number = value.mid(equals + 1).trimmed().toInt(&ok);
        result.push_back({Ext_UpperCaseAZ(value.left(equals)), ok ? number : -1});
    }
    return result;
}

// A null source yields an empty object rather than null, so SavedItems and SavedLists are set once
// SaveRegistration has run.
template <class T> std::unique_ptr<TW_Borlex> RootCopy(const T* source)
{
    return source ? source->CreateCopy() : TW_Borlex::CreateRoot<T>();
}

} // namespace TWInputMaskRegistrationDetail

TWClass_InputMaskRegistration::TWClass_InputMaskRegistration() = default;

TWClass_InputMaskRegistration::~TWClass_InputMaskRegistration() = default;

// Null when the current registration is of another class, so callers have to check the result.
TWClass_InputMaskRegistration* TWClass_InputMaskRegistration::Installed()
{
    return dynamic_cast<TWClass_InputMaskRegistration*>(&IBorlexInputMaskRegistration::Current());
}

// --- Object model -------------------------------------------------------------------------------

void TWClass_InputMaskRegistration::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_InputMaskRegistrationItems>(PropRegistrationItems);
    InitBorlexClass<TWClass_InputMaskLists>(PropMaskLists);
}

// The old class id goes out through the parameter, the current identifier through the return
// value.
TSTMIdf TWClass_InputMaskRegistration::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = OldStreamClassId;
    return TWInputMaskRegistrationDetail::StreamIdentifier();
}

// Reads the stream header first and branches on its version: a legacy stream goes to the
// registered converter, which fills this object, or raises the old-format error if there is none.
// Other versions take the ordinary load.
void TWClass_InputMaskRegistration::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    using namespace TWInputMaskRegistrationDetail;
    const TSTMVersion version = stream.CheckStream(StreamIdentifier());
    const QString identifier = StreamIdentifier().STM_ID;
    if (TW_LegacyHandOver::IsLegacy(identifier, version)) {
        if (!TW_LegacyHandOver::CanConvert(identifier))
            RaiseOldFormat(version);
        TW_LegacyHandOver::Load(identifier, version, stream, *this);
        return;
    }
    TW_Borlex::LoadBorlexClassFromStream(stream);
}

// Looks at the version before the real load, so that an old file without a converter is reported
// together with its name. If the version cannot be read, the ordinary load below deals with the
// file.
void TWClass_InputMaskRegistration::LoadBorlexClassFromFile(const QString& fileName, bool checkHeader)
{
    using namespace TWInputMaskRegistrationDetail;
    TSTMVersion version;
    if (ReadFileStreamVersion(fileName, StreamIdentifier(), version) &&
        TW_LegacyHandOver::IsLegacy(StreamIdentifier().STM_ID, version) &&
        !TW_LegacyHandOver::CanConvert(StreamIdentifier().STM_ID)) {
        // The error is thrown and caught on the spot because RaiseChainedErrorRes needs an
        // exception as its cause to add the file name to.
        try {
            RaiseOldFormat(version);
        } catch (const std::exception& e) {
            RaiseChainedErrorRes(e, 2, 1686, -1, {fileName});
        }
    }
    TW_Borlex::LoadBorlexClassFromFile(fileName, checkHeader);
}

// A folder set by SetSyslibFolder wins over the configured one. Without either the result is
// empty.
QString TWClass_InputMaskRegistration::SyslibFolder() const
{
    if (!FSyslibFolder.isEmpty())
        return FSyslibFolder;
    const TWClass_BorlexConfig* config = BorlexConfig();
    return config ? BuildFolderPath(config->ConfigSystem()->SyslibFolder(), QString()) : QString();
}

void TWClass_InputMaskRegistration::SetSyslibFolder(const QString& folder)
{
    FSyslibFolder = BuildFolderPath(folder, QString());
}

// Loads the registration and takes the full set from it. On failure the registration is left empty
// and the error goes on to the caller.
void TWClass_InputMaskRegistration::LoadRegistrationFile(const QString& folder)
{
    SetSyslibFolder(folder);
    // A missing file is named by the load.
    const QString fileName = Ext_SystemLibraryFilePath(SyslibFolder(), QString::fromUtf16(FileName));
    // Asked before the load, because the failure branch has to tell a missing file from one that
    // is there but cannot be read.
    const bool existed = QFileInfo::exists(fileName);
    try {
        LoadBorlexClassFromFile(fileName, true);
        FLoadFailed = false;
    } catch (...) {
        // A load that broke off may have left some items or lists behind; both collections are
        // emptied so that no half-read registration is used.
        RegistrationItems()->FreeAll();
        MaskLists()->FreeAll();
        // For an existing file this blocks SaveInputMaskRegistration, which would otherwise write
        // the emptied registration over it. With a missing file there is nothing to lose, and
        // saving may create it.
        FLoadFailed = existed;
        // The saved copy must be emptied too, or RestoreRegistration would bring back the contents
        // from before the failed load.
        SaveRegistration();
        throw;
    }
    SaveRegistration();
}

// An empty result means that the descriptor cannot be a file name. LoadBorlexMask turns that into
// an error, and CopyObjectTypeMasks skips the copy.
QString TWClass_InputMaskRegistration::MaskFileName(const QString& folder, const QString& descriptor)
{
    if (!Ext_IsPlainFileName(descriptor))
        return QString();
    return Ext_SystemLibraryFilePath(folder, descriptor + QString::fromUtf16(TWClass_Mask::Extension));
}

// --- Registration items and mask lists --------------------------------------------------------

TWClass_InputMaskRegistrationItems* TWClass_InputMaskRegistration::RegistrationItems() const
{
    return ChildAs<TWClass_InputMaskRegistrationItems>(PropRegistrationItems);
}

TWClass_InputMaskLists* TWClass_InputMaskRegistration::MaskLists() const
{
    return ChildAs<TWClass_InputMaskLists>(PropMaskLists);
}

// Null until SaveRegistration has run for the first time. The cast relies on RootCopy, which puts
// an object of exactly this class into the holder.
TWClass_InputMaskRegistrationItems* TWClass_InputMaskRegistration::SavedItems() const
{
    return static_cast<TWClass_InputMaskRegistrationItems*>(FSavedRegistrationItems.get());
}

TWClass_InputMaskLists* TWClass_InputMaskRegistration::SavedLists() const
{
    return static_cast<TWClass_InputMaskLists*>(FSavedMaskLists.get());
}

TWClass_InputMaskRegistrationItem*
TWClass_InputMaskRegistration::GetRegistrationItemByDescriptor(const QString& descriptor) const
{
    return RegistrationItems()->ItemByDescriptor(descriptor);
}

TWClass_InputMaskRegistrationItem*
TWClass_InputMaskRegistration::AddRegistrationItem(const QString& descriptor, const QString& displayName,
                                                   TBorlexMaskType maskType, bool isPrimaryMask)
{
    auto* item = RegistrationItems()->AddClassToCollection<TWClass_InputMaskRegistrationItem>();
    item->SetDescriptor(descriptor);
    item->SetDisplayNameCLDefault(displayName);
    item->SetMaskType(maskType);
    item->SetIsPrimaryMask(isPrimaryMask);
    // While rights are in force the new item must also reach the full set, or RestoreRegistration
    // would drop it. Changes the caller makes to the returned item later are not in this copy;
    // MergeViewItemsIntoSaved carries them over on saving.
    if (FUserRightsApplied && SavedItems())
        SavedItems()->AddClassCopyToCollection(item);
    return item;
}

// Ignores case, unlike the maintenance methods, which look for the exact descriptor. If two lists
// differ in case alone, this one returns the first.
TWClass_InputMaskList* TWClass_InputMaskRegistration::FindMaskList(const QString& searchDescriptor) const
{
    return MaskLists()->FindList(searchDescriptor, true);
}

// Returns the owner of the first list that offers the mask, even if later lists offer it as well,
// and an empty string if none does.
QString TWClass_InputMaskRegistration::FindMaskLink(const QString& maskDescriptor) const
{
    const TWClass_InputMaskLists* lists = MaskLists();
    for (qsizetype i = 0; i < lists->Count(); ++i) {
        const TWClass_InputMaskList* list = lists->List(i);
        if (TWInputMaskRegistrationDetail::ContainsAZ(*list->MaskDescriptors(), maskDescriptor))
            return list->Descriptor();
    }
    return QString();
}

// Gives -1 when no object type definitions are available. A mask that is in no list is looked up
// with an empty link.
int32_t TWClass_InputMaskRegistration::FindMaskTranslationID(const QString& maskDescriptor) const
{
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    return definitions ? definitions->FindMaskTranslationID(FindMaskLink(maskDescriptor)) : -1;
}

// The owner has to match exactly here, as it does in AddToMaskLists and DeleteFromMaskLists.
bool TWClass_InputMaskRegistration::InputMaskListHasItem(const QString& objectTypeDescriptor,
                                                         const QString& itemDescriptor) const
{
    const TWClass_InputMaskList* list = MaskLists()->FindList(objectTypeDescriptor, false);
    return list && TWInputMaskRegistrationDetail::ContainsAZ(*list->MaskDescriptors(), itemDescriptor);
}

QString TWClass_InputMaskRegistration::GetCurrentMaskDisplayName(TBorlexMaskType maskType) const
{
    // The mask type is used as an index into LastUsedMasks, so values past the end have to be
    // turned away first.
    if (maskType >= MaskTypeCount)
        return QString();
    // Looks among the loaded masks without loading one, so the name is empty once the last used
    // mask has been unloaded.
    const TWClass_Mask* mask = FindLoadBorlexMask(LastUsedMasks[maskType]);
    return mask ? mask->Name() : QString();
}

// --- Loaded masks ----------------------------------------------------------------------------

TWClass_Mask* TWClass_InputMaskRegistration::FindLoadBorlexMask(const QString& descriptor) const
{
    for (const auto& mask : FLoadedInputMasks) {
        if (Ext_SameTextAZ(mask->Descriptor(), descriptor))
            return mask.get();
    }
    return nullptr;
}

// Returns the loaded mask if there is one and otherwise reads it from its file. The registration
// keeps ownership, and the pointer is valid until UnloadBorlexMask is called for it. A failed load
// throws and leaves nothing in the cache.
TWClass_Mask* TWClass_InputMaskRegistration::LoadBorlexMask(const QString& descriptor)
{
    if (TWClass_Mask* loaded = FindLoadBorlexMask(descriptor))
        return loaded;
    auto mask = TW_Borlex::CreateRoot<TWClass_Mask>();
    mask->SetDescriptor(descriptor);
    const QString fileName = MaskFileName(SyslibFolder(), descriptor);
    if (fileName.isEmpty()) // no plain file name: there is no such file
        throw EBorlexError::CreateResFmt(
            3692, {QString(SyslibFolder() + descriptor + QString::fromUtf16(TWClass_Mask::Extension))});
    mask->LoadBorlexClassFromFile(fileName, true);
    // Set again because the load may have replaced it with the descriptor stored in the file.
    // FindLoadBorlexMask has to find the mask under the name it was requested by.
    mask->SetDescriptor(descriptor);
    // The registered type overrides the one from the file. A mask without a registration item
    // keeps its own.
    if (const TWClass_InputMaskRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor))
        mask->MaskType = item->MaskType();
    FLoadedInputMasks.push_back(std::move(mask));
    return FLoadedInputMasks.back().get();
}

// Destroys the mask, so pointers to it that were handed out earlier must no longer be used. An
// unknown descriptor is ignored.
void TWClass_InputMaskRegistration::UnloadBorlexMask(const QString& descriptor)
{
    const auto found =
        std::find_if(FLoadedInputMasks.begin(), FLoadedInputMasks.end(),
                     [&](const auto& mask) { return Ext_SameTextAZ(mask->Descriptor(), descriptor); });
    if (found != FLoadedInputMasks.end())
        FLoadedInputMasks.erase(found);
}

// Throws when the load fails, despite its name; callers that want to go on catch it.
TWClass_Mask* TWClass_InputMaskRegistration::TryLoadBorlexMask(TBorlexMaskType maskType,
                                                               const QString& descriptor)
{
    TWClass_Mask* mask = LoadBorlexMask(descriptor);
    // Reached after a successful load, so a failed one leaves the mask used before in place.
    if (maskType < MaskTypeCount)
        LastUsedMasks[maskType] = descriptor;
    return mask;
}

// Takes the first mask offered for the table without looking at its registration item or mask
// type. No list, an empty list and a failed load all give null.
TWClass_Mask* TWClass_InputMaskRegistration::TryLoadGridMask(const QString& gridTableDescriptor)
{
    const TWClass_InputMaskList* list = FindMaskList(gridTableDescriptor);
    if (!list || list->MaskDescriptors()->Count() == 0)
        return nullptr;
    try {
        return TryLoadBorlexMask(gmaskt_GridData, list->MaskDescriptors()->GetString(0));
    } catch (const std::exception&) {
        return nullptr;
    }
}

// --- Choosing the mask of an editor --------------------------------------------------------------

void TWClass_InputMaskRegistration::GetMaskNames(const QString& searchDescriptor, TBorlexMaskType maskType,
                                                 TBorlexStringList& list, const QString& inputCategory)
{
    // Brackets the changes for the whole method, including the early return. The list is cleared
    // first, so an unknown descriptor leaves it empty instead of keeping old names.
    TBorlexStringListUpdate update(list);
    list.Clear();
    const TWClass_InputMaskList* maskList = FindMaskList(searchDescriptor);
    if (!maskList)
        return;
    const TWClass_StringList* descriptors = maskList->MaskDescriptors();
    for (qsizetype i = 0; i < descriptors->Count(); ++i) {
        const QString descriptor = descriptors->GetString(i);
        TWClass_InputMaskRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor);
        // A listed descriptor without a registration item has no type or display name and is
        // passed over.
        if (!item || item->MaskType() != maskType)
            continue;
        // The input category is known to the mask itself, so filtering by it loads the candidates,
        // and they stay in the cache afterwards. Without a category no file is read.
        if (!inputCategory.isEmpty()) {
            TWClass_Mask* mask = nullptr;
            try {
                mask = LoadBorlexMask(descriptor);
            } catch (const std::exception&) {
                continue; // a mask that does not load is not offered
            }
            if (!mask->HasInputCategory(inputCategory))
                continue;
        }
        // The attached item still belongs to the registration, so the entry must not be used as an
        // object after that item has been freed. A mask "Main form" with descriptor ABC is listed
        // as "Main form [ABC]".
        list.AddObject(item->DisplayNameIPLocalized() + u" ["_s + descriptor + u']', item);
    }
}

// Tries the primary masks in offering order, as the names are not sorted here. One that fails to
// load is skipped in favour of the next; null means that none could be loaded.
TWClass_Mask* TWClass_InputMaskRegistration::PreparePrimaryMask(const QString& searchDescriptor,
                                                                TBorlexMaskType maskType,
                                                                const QString& inputCategory)
{
    TBorlexStringList names;
    GetMaskNames(searchDescriptor, maskType, names, inputCategory);
    for (int i = 0; i < names.Count(); ++i) {
        const QString descriptor = TWInputMaskRegistrationDetail::DescriptorOfEntry(names[i]);
        const TWClass_InputMaskRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor);
        if (!item || !item->IsPrimaryMask())
            continue;
        try {
            return TryLoadBorlexMask(maskType, descriptor);
        } catch (const std::exception&) {
            continue;
        }
    }
    return nullptr;
}

// Returns 0 if there is no primary mask, no such edit field or no real-number validation, so 0
// does not prove that the field exists. Loading the mask also makes it the last used one for
// general data.
int32_t TWClass_InputMaskRegistration::PrimaryMaskFieldDecimals(const QString& searchDescriptor,
                                                                const QString& fieldName)
{
    const TWClass_Mask* mask = PreparePrimaryMask(searchDescriptor, gmaskt_GeneralData, QString());
    const TWClass_MaskItem_Edit* edit = mask ? mask->FindItem_Edit(fieldName) : nullptr;
    return edit && edit->ValidationType() == VRealV ? edit->EditValidFloat()->MaxDecimals() : 0;
}

QString TWClass_InputMaskRegistration::GetIniMask(const QString& searchDescriptor,
                                                  TBorlexMaskType maskType) const
{
    // Sublayer masks are remembered under the descriptor with an underscore added, so "PERSON" and
    // "PERSON_" can hold different masks for the same object type.
    return MaskInitRegistry.Values(searchDescriptor + (maskType == gmaskt_SubLayerData ? u"_"_s : QString()));
}

// Changes the remembered choice in memory; WriteMaskInitRegistry makes it lasting. The key must be
// built as in GetIniMask.
void TWClass_InputMaskRegistration::PutIniMask(const QString& searchDescriptor, const QString& maskDescriptor,
                                               TBorlexMaskType maskType)
{
    MaskInitRegistry.SetValue(searchDescriptor + (maskType == gmaskt_SubLayerData ? u"_"_s : QString()),
                              maskDescriptor);
}

// Without a handler there is no dialog and the result is null, the same as when the handler
// returns no mask.
TWClass_Mask* TWClass_InputMaskRegistration::SelectWithDialog(const TBorlexStringList& names,
                                                              TBorlexMaskType maskType,
                                                              const QString& inputCategoryName)
{
    return OnSelectInputMask ? OnSelectInputMask(this, names, maskType, inputCategoryName) : nullptr;
}

// Tries the sources in a fixed order: the primary mask if asked for, a forced dialog, the last
// used mask, the one remembered for this descriptor, an allowed dialog, and finally the primary or
// first name. If the last used mask is A, the names hold B and C, and "c" is remembered, then C is
// loaded and maskChanged becomes true.
TWClass_Mask* TWClass_InputMaskRegistration::LoadBorlexEditMask(const QString& searchDescriptor,
                                                                TBorlexMaskType maskType, bool& maskChanged,
                                                                TMaskSelectionOptions options)
{
    using namespace TWInputMaskRegistrationDetail;
    using O = TMaskSelectionOption;
    if (maskType >= MaskTypeCount)
        return nullptr;
    // Both values are copied before any choice is made, because TryLoadBorlexMask overwrites
    // LastUsedMasks and the comparison in chosen needs the state from before.
    const QString rememberedMask = LastUsedMasks[maskType];
    const int32_t rememberedDimension = TWClass_Mask::EditDimension();
    maskChanged = false;
    QString inputCategory;
    QString inputCategoryName;
    if (OnGetInputCategory)
        OnGetInputCategory(this, inputCategory, inputCategoryName);
    // Common exit for a picked mask: works out maskChanged and remembers the choice. What it
    // stores is LastUsedMasks, so the mask must have been made the last used one by then. A null
    // mask passes through and changes nothing.
    const auto chosen = [&](TWClass_Mask* mask) {
        if (mask) {
            maskChanged = !Ext_SameTextAZ(mask->Descriptor(), rememberedMask) ||
                          TWClass_Mask::EditDimension() != rememberedDimension;
            PutIniMask(searchDescriptor, LastUsedMasks[maskType], maskType);
        }
        return mask;
    };
    const auto tryLoad = [&](const QString& descriptor) -> TWClass_Mask* {
        try {
            return TryLoadBorlexMask(maskType, descriptor);
        } catch (const std::exception&) {
            return nullptr;
        }
    };

    // If no primary mask can be loaded, the search goes on with the steps below instead of giving
    // up.
    if (maskType == gmaskt_GeneralData && options.testFlag(O::mslop_AutoSelectPrimaryMask)) {
        if (TWClass_Mask* mask = PreparePrimaryMask(searchDescriptor, maskType, inputCategory))
            return chosen(mask);
    }
    TBorlexStringList names;
    // Sorting puts the entries in order of their text for the dialog and means that the first
    // entry is not necessarily the first mask offered.
    names.SetSorted(true);
    names.SetDuplicates(dupIgnore);
    GetMaskNames(searchDescriptor, maskType, names, inputCategory);
    if (options.testFlag(O::mslop_ShowDialog)) {
        TWClass_Mask* mask = chosen(SelectWithDialog(names, maskType, inputCategoryName));
        // Set after chosen has run, so a forced dialog reports a change even if the same mask or
        // none was picked.
        maskChanged = true;
        return mask;
    }
    // The last used mask counts if it is offered for this descriptor and still loaded. Comparing
    // with the names keeps a mask of another object type, or one removed by user rights, from
    // being reused.
    for (int i = 0; i < names.Count(); ++i) {
        const QString descriptor = DescriptorOfEntry(names[i]);
        if (!rememberedMask.isEmpty() && Ext_SameTextAZ(descriptor, rememberedMask)) {
            if (TWClass_Mask* mask = FindLoadBorlexMask(descriptor))
                return chosen(mask);
            // The mask is offered but no longer in memory, so the remembered one below gets its
            // turn.
            break;
        }
    }
    const QString iniMask = GetIniMask(searchDescriptor, maskType);
    if (!iniMask.isEmpty()) {
        // The remembered descriptor may come from an earlier session, so it is used if it is still
        // among the offered names.
        for (int i = 0; i < names.Count(); ++i) {
            const QString descriptor = DescriptorOfEntry(names[i]);
            if (Ext_SameTextAZ(descriptor, iniMask)) {
                if (TWClass_Mask* mask = tryLoad(descriptor))
                    return chosen(mask);
                break;
            }
        }
    }
    // The dialog's answer is final: if it yields null, the automatic choice below is not made.
    if (options.testFlag(O::mslop_AllowDialog))
        return chosen(SelectWithDialog(names, maskType, inputCategoryName));
    if (names.IsEmpty())
        return nullptr;
    // No dialog is allowed at this point, so a primary mask is preferred and the first name in
    // sorted order is the last resort. If that does not load either, the result is null.
    TWClass_Mask* mask = PreparePrimaryMask(searchDescriptor, maskType, inputCategory);
    if (!mask)
        mask = tryLoad(DescriptorOfEntry(names[0]));
    return chosen(mask);
}

TWClass_Mask* TWClass_InputMaskRegistration::LoadBorlexEditMask(const QString& searchDescriptor,
                                                                TBorlexMaskType maskType,
                                                                TMaskSelectionOptions options)
{
    // Serves callers that do not care about a change; the flag is dropped.
    bool maskChanged = false;
    return LoadBorlexEditMask(searchDescriptor, maskType, maskChanged, options);
}

bool TWClass_InputMaskRegistration::SelectNewBorlexEditMask(const QString& searchDescriptor,
                                                            TBorlexMaskType maskType, bool forceDialog,
                                                            bool& maskChanged)
{
    using O = TMaskSelectionOption;
    // A forced dialog comes before the remembered masks, an allowed one after them. Test the
    // return value and not maskChanged to learn whether there is a mask, since a forced dialog
    // sets the flag in either case.
    return LoadBorlexEditMask(searchDescriptor, maskType, maskChanged,
                              forceDialog ? O::mslop_ShowDialog : O::mslop_AllowDialog) != nullptr;
}

// --- Maintenance --------------------------------------------------------------------------------

void TWClass_InputMaskRegistration::AddToMaskLists(const QString& objectTypeDescriptor,
                                                   const QString& itemDescriptor)
{
    // Creates the list if needed and adds the mask once, so repeated calls do no harm. The same
    // step runs on the full set while rights are in force, as the view is thrown away on
    // restoring.
    const auto add = [&](TWClass_InputMaskLists& lists) {
        TWClass_InputMaskList* list = lists.FindList(objectTypeDescriptor, false);
        if (!list)
            list = lists.AddList(objectTypeDescriptor);
        if (!TWInputMaskRegistrationDetail::ContainsAZ(*list->MaskDescriptors(), itemDescriptor))
            list->MaskDescriptors()->AddString(itemDescriptor);
    };
    add(*MaskLists());
    if (FUserRightsApplied && SavedLists())
        add(*SavedLists());
}

void TWClass_InputMaskRegistration::DeleteFromMaskLists(const QString& objectTypeDescriptor,
                                                        const QString& itemDescriptor)
{
    const auto remove = [&](TWClass_InputMaskLists& lists) {
        TWClass_InputMaskList* list = lists.FindList(objectTypeDescriptor, false);
        if (!list)
            return;
        list->MaskDescriptors()->DeleteString(itemDescriptor, true);
        // A list that has become empty is removed with its last mask, so the pointer must not be
        // used after this.
        if (list->MaskDescriptors()->Count() == 0)
            lists.FreeCollectionItem(list);
    };
    remove(*MaskLists());
    if (FUserRightsApplied && SavedLists())
        remove(*SavedLists());
}

// Collects the masks of the object type's tables first and then those of the object type itself.
// Names are added to what the list already holds. With a destination, the same links are entered
// there too; an unknown object type changes nothing.
void TWClass_InputMaskRegistration::GetObjectTypeMaskList(const TWClass_ObjectTypeDefinitions& objectTypes,
                                                          const QString& objectTypeDescriptor,
                                                          TWClass_InputMaskRegistration* destination,
                                                          TBorlexStringList& list) const
{
    const TWClass_ObjectType* objectType = objectTypes.FindObjectType(objectTypeDescriptor);
    if (!objectType)
        return;
    QStringList owners;
    if (const TWClass_StringList* tables = objectType->TableNames()) {
        for (qsizetype i = 0; i < tables->Count(); ++i)
            owners.append(tables->GetString(i));
    }
    owners.append(objectType->Descriptor());
    TBorlexStringListUpdate update(list);
    for (const QString& owner : owners) {
        const TWClass_InputMaskList* maskList = FindMaskList(owner);
        if (!maskList)
            continue;
        const TWClass_StringList* descriptors = maskList->MaskDescriptors();
        for (qsizetype i = 0; i < descriptors->Count(); ++i) {
            list.Add(descriptors->GetString(i));
            if (destination)
                destination->AddToMaskLists(maskList->Descriptor(), descriptors->GetString(i));
        }
    }
}

// Copies the mask files, registration items and list entries of one object type and then saves the
// destination registration. The items and links come from the current view, so masks denied by
// user rights are not copied.
void TWClass_InputMaskRegistration::CopyObjectTypeMasks(const TWClass_ObjectTypeDefinitions& objectTypes,
                                                        const QString& objectTypeDescriptor,
                                                        const QString& destinationFolder,
                                                        const QString& sourceFolder,
                                                        TWClass_InputMaskRegistration& destination) const
{
    using namespace TWInputMaskRegistrationDetail;
    if (!objectTypes.FindObjectType(objectTypeDescriptor))
        return;
    TBorlexStringList masks;
    // Tables and object type may share a mask; sorting with duplicates ignored makes sure it is
    // handled once.
    masks.SetSorted(true);
    masks.SetDuplicates(dupIgnore);
    GetObjectTypeMaskList(objectTypes, objectTypeDescriptor, &destination, masks);
    TProgressActionScope progress(TextCopyMask, masks.Count() + 1, false);
    for (int i = 0; i < masks.Count(); ++i) {
        const QString descriptor = masks[i];
        ProgressAction_SetActionTxtInc(descriptor);
        const QString source = MaskFileName(sourceFolder, descriptor);
        // Without a usable file name the file copy is left out, but the registration item is still
        // transferred.
        if (!source.isEmpty())
            CopyFileIfNewer(source, MaskFileName(destinationFolder, descriptor), 0);
        const TWClass_InputMaskRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor);
        if (!item)
            continue;
        // An existing item is updated in place. For a new one the empty name, type and flag are
        // placeholders that AssignClass overwrites.
        if (TWClass_InputMaskRegistrationItem* target =
                destination.GetRegistrationItemByDescriptor(descriptor))
            target->AssignClass(item);
        else
            destination.AddRegistrationItem(descriptor, QString(), gmaskt_GeneralData, false)
                ->AssignClass(item);
    }
    destination.SaveInputMaskRegistration(destinationFolder);
}

// Brings edits made in the view into the full set without removing what the rights hide. With A, B
// and C saved and a view of a changed A, C and a new D, the result is the changed A, B, C and D.
// The mask lists need no such step, as the methods that edit them update both sides.
void TWClass_InputMaskRegistration::MergeViewItemsIntoSaved()
{
    TWClass_InputMaskRegistrationItems* saved = SavedItems();
    const TWClass_InputMaskRegistrationItems* view = RegistrationItems();
    for (qsizetype i = 0; saved && i < view->Count(); ++i) {
        const TWClass_InputMaskRegistrationItem* item = view->Item(i);
        if (TWClass_InputMaskRegistrationItem* full = saved->ItemByDescriptor(item->Descriptor()))
            full->AssignClass(item);
        else
            saved->AddClassCopyToCollection(item);
    }
}

void TWClass_InputMaskRegistration::SaveInputMaskRegistration(const QString& destinationFolder)
{
    using namespace TWInputMaskRegistrationDetail;
    // After a failed load of an existing file the registration is empty, and saving it would
    // destroy the file's contents.
    if (FLoadFailed)
        throw EBorlexError::CreateResFmt(TextNotSavedAfterFailedLoad, {QString::fromUtf16(FileName)});
    // An existing file is written over whatever the case of its name.
    const QString fileName = Ext_SystemLibraryFilePath(destinationFolder, QString::fromUtf16(FileName));
    // Without rights the view is the full set: it is written directly and then becomes the new
    // saved copy.
    if (!FUserRightsApplied) {
        RegistrationItems()->SetSortIDsByOrder();
        SaveBorlexClassToFile(fileName);
        SaveRegistration();
        return;
    }
    MergeViewItemsIntoSaved();
    // The full set is written through a temporary object, so the narrowed view and the rights in
    // force stay as they are.
    auto full = TW_Borlex::CreateRoot<TWClass_InputMaskRegistration>();
    full->RegistrationItems()->AssignClass(SavedItems());
    full->MaskLists()->AssignClass(SavedLists());
    full->SaveBorlexClassToFile(fileName);
}

// Makes the current view the full set. It must not run while rights are in force, because the
// masks they hide would be missing from the new copy and could not be restored.
void TWClass_InputMaskRegistration::SaveRegistration()
{
    using TWInputMaskRegistrationDetail::RootCopy;
    FSavedRegistrationItems = RootCopy(RegistrationItems());
    FSavedMaskLists = RootCopy(MaskLists());
    FUserRightsApplied = false;
}

// Undoes the user rights by assigning the saved copy to the view. Before the first
// SaveRegistration there is no copy, and the view stays as it is.
void TWClass_InputMaskRegistration::RestoreRegistration()
{
    if (SavedItems())
        RegistrationItems()->AssignClass(SavedItems());
    if (SavedLists())
        MaskLists()->AssignClass(SavedLists());
    FUserRightsApplied = false;
}

// Applies the rights of one selector to the view. An empty selector starts again from the full
// set; any other builds on the current view, so calls for several selectors add up.
void TWClass_InputMaskRegistration::SetUserRights(const TWClass_UserRights* userRights,
                                                  const QString& selector)
{
    using namespace TWInputMaskRegistrationDetail;
    if (selector.isEmpty())
        RestoreRegistration();
    const std::vector<MaskRight> rights = MaskRightsFor(userRights, selector);
    TWClass_InputMaskLists* lists = MaskLists();
    // Denials run before permissions, so for a mask with both "M=0" and "M=1" the permission wins
    // whatever their stored order. Rights with -1 match neither loop.
    for (const MaskRight& right : rights) {
        if (right.Number != 0)
            continue;
        // A list stays even if this empties it, because the second loop adds masks to lists that
        // exist and does not create them.
        for (qsizetype i = 0; i < lists->Count(); ++i)
            lists->List(i)->MaskDescriptors()->DeleteString(right.Descriptor, false);
        if (TWClass_InputMaskRegistrationItem* item = GetRegistrationItemByDescriptor(right.Descriptor))
            RegistrationItems()->FreeCollectionItem(item);
        FUserRightsApplied = true;
    }
    const TWClass_InputMaskRegistrationItems* savedItems = SavedItems();
    const TWClass_InputMaskLists* savedLists = SavedLists();
    for (const MaskRight& right : rights) {
        if (right.Number != 1 || !savedItems || !savedLists)
            continue;
        // Allowing what is offered already changes nothing: every mask is listed once.
        const TWClass_InputMaskRegistrationItem* saved = savedItems->ItemByDescriptor(right.Descriptor);
        // The item comes back as a copy from the full set, with the name, type and primary flag it
        // had there.
        if (saved && !GetRegistrationItemByDescriptor(right.Descriptor))
            RegistrationItems()->AddClassCopyToCollection(saved);
        // The mask returns to the lists that offer it in the full set. It is added at the end, so
        // its place in the offering order can differ from before.
        for (qsizetype i = 0; i < savedLists->Count(); ++i) {
            const TWClass_InputMaskList* savedList = savedLists->List(i);
            if (!savedList->MaskDescriptors()->HasString(right.Descriptor, false))
                continue;
            TWClass_InputMaskList* list = lists->FindList(savedList->Descriptor(), true);
            if (list && !list->MaskDescriptors()->HasString(right.Descriptor, false))
                list->MaskDescriptors()->AddString(right.Descriptor);
        }
        FUserRightsApplied = true;
    }
}

void TWClass_InputMaskRegistration::ReadMaskInitRegistry()
{
    using namespace TWInputMaskRegistrationDetail;
    QStringList lines;
    ReadRegistrySection(EditorRegistryKey, MaskTypesSection, lines);
    // Clearing first drops choices made since the last read or write, and keeps old entries from
    // mixing with the ones just read.
    MaskInitRegistry.Clear();
    MaskInitRegistry.AddStrings(lines);
}

void TWClass_InputMaskRegistration::WriteMaskInitRegistry() const
{
    using namespace TWInputMaskRegistrationDetail;
    // Writes the whole section from memory, including the choices PutIniMask has recorded.
    QStringList lines;
    for (int i = 0; i < MaskInitRegistry.Count(); ++i)
        lines.append(MaskInitRegistry[i]);
    WriteRegistrySection(EditorRegistryKey, MaskTypesSection, lines);
}

// --- The mask-registration hook -------------------------------------------------------------------

QStringList TWClass_InputMaskRegistration::MaskListOwners() const
{
    // Returns the names as a copy, so a caller can go through them and free lists on the way.
    QStringList owners;
    const TWClass_InputMaskLists* lists = MaskLists();
    for (qsizetype i = 0; i < lists->Count(); ++i)
        owners.append(lists->List(i)->Descriptor());
    return owners;
}

QStringList TWClass_InputMaskRegistration::MaskDescriptors(const QString& owner) const
{
    QStringList masks;
    // An unknown owner gives an empty result, the same as a list without masks.
    if (const TWClass_InputMaskList* list = FindMaskList(owner)) {
        for (qsizetype i = 0; i < list->MaskDescriptors()->Count(); ++i)
            masks.append(list->MaskDescriptors()->GetString(i));
    }
    return masks;
}

void TWClass_InputMaskRegistration::FreeMaskList(const QString& owner)
{
    // The owner is found whatever its case, and a missing list is ignored. Both sides are changed
    // while rights are in force, so that the list does not return on restoring or saving.
    const auto free = [&](TWClass_InputMaskLists& lists) {
        if (TWClass_InputMaskList* list = lists.FindList(owner, true))
            lists.FreeCollectionItem(list);
    };
    free(*MaskLists());
    if (FUserRightsApplied && SavedLists())
        free(*SavedLists());
}

// Removes the item but not the mask's entries in the lists; GetMaskNames passes over entries
// without an item.
void TWClass_InputMaskRegistration::RemoveRegistrationItemByDescriptor(const QString& mask)
{
    const auto remove = [&](TWClass_InputMaskRegistrationItems& items) {
        if (TWClass_InputMaskRegistrationItem* item = items.ItemByDescriptor(mask))
            items.FreeCollectionItem(item);
    };
    remove(*RegistrationItems());
    if (FUserRightsApplied && SavedItems())
        remove(*SavedItems());
}

bool TWClass_InputMaskRegistration::GetMaskDisplayName(const QString& mask, QString& name) const
{
    const TWClass_InputMaskRegistrationItem* item = GetRegistrationItemByDescriptor(mask);
    // On false the name is left untouched, so the caller keeps its own default.
    if (!item)
        return false;
    name = item->DisplayNameUILocalized();
    return true;
}
