/*
 * Keeps the list of registered dictionaries and the set of dictionaries loaded into memory. A load
 * request first looks among the loaded ones by descriptor, then reads a database table or a file
 * as the registration item says, and puts the result into FLoaded and its index. Unloading moves a
 * dictionary to FRetired instead of destroying it. Saving takes the ground description and runtime
 * items out of the list for the time of writing and puts them back afterwards. The look-ups at the
 * end work on loaded dictionaries and load nothing themselves.
 */
#include "dictionaries/model/TW_DictionaryRegistration.h"

#include "dictionaries/TW_DictionaryNeighbourHooks.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeDefs.h"
#include "dictionaries/model/TW_DictionaryCodeGraphic.h"
#include "dictionaries/model/TW_DictionaryCodeSign.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_BorlexObjectPathItem.h"
#include "foundation/model/TW_LegacyHandOver.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "foundation/util/TW_ProgressHooks.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DictionaryRegistration, TW_Borlex)

namespace TWDictionaryRegistrationDetail {

TSTMIdf StreamIdentifier()
{
    return TSTMIdf::Make(u"Borlex20-DICREG"_s, 2, 2);
}

const QString Extension = u".WSD"_s;

// The descriptor is no plain file name, so the dictionary has no file: it counts as missing.
[[noreturn]] void RaiseNoFile(const QString& folder, const QString& descriptor)
{
    // Builds the message from folder, descriptor and extension, so the user sees the name that was
    // asked for although no path could be formed.
    throw EBorlexError::CreateResFmt(3692, {QString(folder + descriptor + Extension)});
}

// Lets callers join folder and file name directly: "lib" becomes "lib/" and "lib/" stays as it is.
// An empty folder stays empty, since a lone "/" would point to the root of the file system.
QString WithSlash(const QString& folder)
{
    return folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace TWDictionaryRegistrationDetail

TWClass_DictionaryRegistration::TWClass_DictionaryRegistration() = default;

TWClass_DictionaryRegistration::~TWClass_DictionaryRegistration() = default;

void TWClass_DictionaryRegistration::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_DictionaryRegistrationItems>(PropRegistrationItems);
}

TSTMIdf TWClass_DictionaryRegistration::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = OldStreamClassId;
    return TWDictionaryRegistrationDetail::StreamIdentifier();
}

void TWClass_DictionaryRegistration::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    // The version read here decides the path: an older layout is handed over as a whole and must
    // not also run through the normal loader, as both read from the same stream.
    const TSTMVersion version = stream.CheckStream(TWDictionaryRegistrationDetail::StreamIdentifier());
    if (TW_LegacyHandOver::IsLegacy(TWDictionaryRegistrationDetail::StreamIdentifier().STM_ID, version)) {
        TW_LegacyHandOver::Load(TWDictionaryRegistrationDetail::StreamIdentifier().STM_ID, version, stream,
                                *this);
        return;
    }
    TW_Borlex::LoadBorlexClassFromStream(stream);
}

// Resolves a path step to a dictionary for class number 878; other numbers go to the base class.
// An unregistered descriptor marks the step as invalid, even if a dictionary of that name is in
// memory.
TW_Borlex* TWClass_DictionaryRegistration::ObjectPathFindItem(uint16_t classNumber,
                                                              TWClass_BorlexObjectPathItem* pathItem)
{
    if (classNumber != 878)
        return TW_Borlex::ObjectPathFindItem(classNumber, pathItem);
    const QString descriptor = pathItem->BorlexObjectIdentifier();
    if (!HasRegistrationItem(descriptor)) {
        pathItem->SetStateInvalidObjectIdentifier();
        return nullptr;
    }
    // No database is passed on, so a database dictionary is found here just when it is loaded
    // already.
    TWClass_Dictionary* dictionary = LoadDictionary(descriptor, nullptr);
    pathItem->SetState(cpts_Successful, QString());
    return dictionary;
}

QString TWClass_DictionaryRegistration::SyslibFolder() const
{
    // A folder set by SetSyslibFolder goes before the configured one. Without either the result is
    // empty, and file names are then formed without a folder.
    if (!FSyslibFolder.isEmpty())
        return FSyslibFolder;
    const TWClass_BorlexConfig* config = BorlexConfig();
    return config ? TWDictionaryRegistrationDetail::WithSlash(config->ConfigSystem()->SyslibFolder())
                  : QString();
}

void TWClass_DictionaryRegistration::SetSyslibFolder(const QString& folder)
{
    FSyslibFolder = TWDictionaryRegistrationDetail::WithSlash(folder);
}

// Sets the library folder for later loads as well, then reads the registration from it. On failure
// the list is emptied, so no half-read items remain, and the exception goes on to the caller.
void TWClass_DictionaryRegistration::LoadRegistrationFile(const QString& folder)
{
    SetSyslibFolder(folder);
    const QString name = QString::fromUtf16(FileName);
    const QString fileName = Ext_SystemLibraryFilePath(SyslibFolder(), name);
    // Asked before loading, because the handler must tell a file that is missing from one that
    // exists but cannot be read. Just the second sets FLoadFailed, which later keeps
    // SaveDictionaryRegistration from writing an empty list over that file.
    const bool existed = QFileInfo::exists(fileName);
    try {
        LoadBorlexClassFromFile(fileName, true);
        FLoadFailed = false;
    } catch (...) {
        RegistrationItems()->FreeAll();
        FLoadFailed = existed;
        throw;
    }
}

void TWClass_DictionaryRegistration::SortItemsByDisplayName()
{
    TWClass_DictionaryRegistrationItems* items = RegistrationItems();
    // The items leave the collection with their ownership, are sorted outside it and are moved
    // back, so pointers to the items stay valid. The stable sort keeps items with equal names in
    // their former order.
    ItemList list = items->DeleteAll();
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return Ext_CompareTextAZ(
                   static_cast<const TWClass_DictionaryRegistrationItem*>(a.get())->DisplayNameCLDefault(),
                   static_cast<const TWClass_DictionaryRegistrationItem*>(b.get())->DisplayNameCLDefault()) <
               0;
    });
    for (auto& item : list)
        items->Insert(std::move(item));
    // Without new sort numbers the stored ones would still describe the order before sorting.
    items->SetSortIDsByOrder();
}

// --- Registration items ---------------------------------------------------------------------

TWClass_DictionaryRegistrationItems* TWClass_DictionaryRegistration::RegistrationItems() const
{
    return ChildAs<TWClass_DictionaryRegistrationItems>(PropRegistrationItems);
}

// The central search for registration items, on which most methods here rely. It ignores case and
// gives the first match, so a second item with the same descriptor would stay hidden. The pointer
// belongs to the collection and ends with the item.
TWClass_DictionaryRegistrationItem*
TWClass_DictionaryRegistration::GetRegistrationItemByDescriptor(const QString& descriptor) const
{
    const TWClass_DictionaryRegistrationItems* items = RegistrationItems();
    for (qsizetype i = 0; i < items->Count(); ++i) {
        TWClass_DictionaryRegistrationItem* item = items->Item(i);
        if (item && Ext_SameTextAZ(item->Descriptor(), descriptor))
            return item;
    }
    return nullptr;
}

bool TWClass_DictionaryRegistration::HasRegistrationItem(const QString& descriptor) const
{
    return GetRegistrationItemByDescriptor(descriptor) != nullptr;
}

TWClass_DictionaryRegistrationItem*
TWClass_DictionaryRegistration::GetRegistrationItemByDisplayName(const QString& displayName) const
{
    const TWClass_DictionaryRegistrationItems* items = RegistrationItems();
    for (qsizetype i = 0; i < items->Count(); ++i) {
        TWClass_DictionaryRegistrationItem* item = items->Item(i);
        // Compares the class-language default name, not the localized one shown to the user.
        if (item && Ext_SameTextAZ(item->DisplayNameCLDefault(), displayName))
            return item;
    }
    return nullptr;
}

// Adds without looking for an existing item of that descriptor; callers that must avoid duplicates
// test HasRegistrationItem first, as AddRuntimeDictionaries does.
TWClass_DictionaryRegistrationItem* TWClass_DictionaryRegistration::AddRegistrationItem(
    const QString& descriptor, const QString& displayName, const QString& uglConfigDescriptor,
    uint16_t classLanguage, uint32_t options, const QString& delimiters)
{
    auto* item = RegistrationItems()->AddClassToCollection<TWClass_DictionaryRegistrationItem>();
    item->SetDescriptor(descriptor);
    item->SetDisplayNameCLDefault(displayName);
    item->SetOptions(options);
    item->SetClassLanguage(classLanguage);
    item->SetDelimiters(delimiters);
    // A plain run-time member, set directly and not through a property setter like the values
    // above.
    item->Dic_UGLConfigDescriptor = uglConfigDescriptor;
    return item;
}

void TWClass_DictionaryRegistration::UpdateObjectRegistrationItem(
    const TWClass_DictionaryRegistrationItem& item)
{
    // The given item is a copy with changed values, found again by its descriptor. If the
    // descriptor itself was changed, no registered item matches and nothing happens.
    if (TWClass_DictionaryRegistrationItem* registered = GetRegistrationItemByDescriptor(item.Descriptor()))
        registered->AssignClass(&item);
}

void TWClass_DictionaryRegistration::RemoveRegistrationItemByDescriptor(const QString& descriptor)
{
    if (TWClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor)) {
        // Frees the registration item alone; a loaded dictionary of this descriptor stays in
        // FLoaded.
        RegistrationItems()->FreeI(item);
        RegistrationItems()->SetSortIDsByOrder();
    }
}

QString TWClass_DictionaryRegistration::GetDictionaryName(const QString& descriptor) const
{
    const TWClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor);
    return item ? item->DisplayNameCLDefault() : QString();
}

QString TWClass_DictionaryRegistration::GetDictionaryNameIPLocalized(const QString& descriptor) const
{
    const TWClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor);
    return item ? item->DisplayNameIPLocalized() : QString();
}

bool TWClass_DictionaryRegistration::IsSEP3Dictionary(const QString& descriptor) const
{
    const TWClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor);
    return item && item->IsSEP3();
}

bool TWClass_DictionaryRegistration::IsKA4Dictionary(const QString& descriptor) const
{
    const TWClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor);
    return item && item->IsKA4();
}

void TWClass_DictionaryRegistration::GetDictionaryNameDescList(TBorlexStringList& list) const
{
    const TWClass_DictionaryRegistrationItems* items = RegistrationItems();
    for (qsizetype i = 0; i < items->Count(); ++i) {
        TWClass_DictionaryRegistrationItem* item = items->Item(i);
        // An entry reads like "(KVD S-H) DGK 5 [SHDGK5]". The item pointer goes along with the
        // text, so the list must not be used after the item has been removed.
        list.AddObject(item->DisplayNameCLDefault() + u" ["_s + item->Descriptor() + u']', item);
    }
}

QString TWClass_DictionaryRegistration::DatabaseLoadError(const QString& descriptor) const
{
    const TWClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor);
    return item ? item->Dic_DatabaseLoadError : QString();
}

bool TWClass_DictionaryRegistration::CanUseDictionary(const QString& descriptor) const
{
    // A registered dictionary must be loaded, and one from a database must also have been read
    // successfully, since LoadDatabaseDictionary keeps a dictionary whose load failed. An
    // unregistered one counts just when it is an in-memory dictionary.
    const TWClass_Dictionary* loaded = GetDictionaryByDescriptor(descriptor);
    if (const TWClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor))
        return (!item->IsDatabaseDictionary() || item->Dic_DatabaseSuccLoad) && loaded;
    return loaded && loaded->Description()->IsInMem();
}

// Copies the values into info, so the caller holds no pointer into the list. When the result is
// false, info is left as it was.
bool TWClass_DictionaryRegistration::GetRegistrationItem(const QString& descriptor,
                                                         TDictionaryRegistrationInfo& info) const
{
    const TWClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor);
    if (!item)
        return false;
    info.Descriptor = item->Descriptor();
    info.DisplayNameUILocalized = item->DisplayNameUILocalized();
    info.UGLDict = item->Dic_UGLDict();
    info.UGLConfigDescriptor = item->Dic_UGLConfigDescriptor;
    return true;
}

// --- Loaded dictionaries --------------------------------------------------------------------

void TWClass_DictionaryRegistration::RebuildLoadedIndex() const
{
    FLoadedIndex.clear();
    for (const auto& dictionary : FLoaded) {
        const QString key = Ext_UpperCaseAZ(dictionary->Descriptor());
        if (!FLoadedIndex.contains(key))
            FLoadedIndex.insert(key, dictionary.get());
    }
}

TWClass_Dictionary* TWClass_DictionaryRegistration::GetDictionaryByDescriptor(const QString& descriptor) const
{
    // The index key was made when the dictionary was added. If its descriptor has changed since,
    // the hit no longer fits the name, so the index is rebuilt and asked once more.
    TWClass_Dictionary* found = FLoadedIndex.value(Ext_UpperCaseAZ(descriptor));
    if (found && !Ext_SameTextAZ(found->Descriptor(), descriptor)) {
        RebuildLoadedIndex();
        found = FLoadedIndex.value(Ext_UpperCaseAZ(descriptor));
    }
    return found;
}

// The general entry for loading. It gives null for an empty descriptor and for one beginning with
// "$", and this test comes first, so "$GEGTYPE" gives null here even when it is loaded.
TWClass_Dictionary* TWClass_DictionaryRegistration::LoadDictionary(const QString& descriptor,
                                                                   TW_Borlex* database)
{
    const QString trimmed = descriptor.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u'$'))
        return nullptr;
    if (TWClass_Dictionary* loaded = GetDictionaryByDescriptor(descriptor))
        return loaded;
    // A descriptor without a registration item is still tried as a file.
    const TWClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor);
    if (item && item->IsDatabaseDictionary())
        return LoadDatabaseDictionary(descriptor, database);
    return NeedStreamDictionary(descriptor);
}

TWClass_Dictionary* TWClass_DictionaryRegistration::TryLoadDictionary(const QString& descriptor,
                                                                      TW_Borlex* database)
{
    // For callers that can do without the dictionary: a load error becomes null, the same result
    // as for a descriptor that is not loadable.
    try {
        return LoadDictionary(descriptor, database);
    } catch (const std::exception&) {
        return nullptr;
    }
}

void TWClass_DictionaryRegistration::LoadDictionaryList(const QStringList& list, TW_Borlex* database)
{
    // An exception ends the loop; the dictionaries loaded before it stay loaded, and those after
    // it are not tried.
    for (const QString& descriptor : list)
        LoadDictionary(descriptor, database);
}

TWClass_Dictionary* TWClass_DictionaryRegistration::NeedStreamDictionary(const QString& descriptor)
{
    if (TWClass_Dictionary* loaded = GetDictionaryByDescriptor(descriptor))
        return loaded;
    return LoadStreamDictionary(descriptor);
}

// An empty result means that the descriptor cannot serve as a file name, for example because it
// would lead into another folder. Callers must test for it before they open or write a file.
QString TWClass_DictionaryRegistration::DictionaryFileName(const QString& folder, const QString& descriptor)
{
    if (!Ext_IsPlainFileName(descriptor))
        return QString();
    const QString name = descriptor + TWDictionaryRegistrationDetail::Extension;
    return Ext_SystemLibraryFilePath(folder, name);
}

// Reads a dictionary from its file and lays the registration's values over it. The new object is
// held locally until it is complete, so a failure leaves FLoaded and the index unchanged.
TWClass_Dictionary* TWClass_DictionaryRegistration::LoadStreamDictionary(const QString& descriptor)
{
    if (TWClass_Dictionary* loaded = GetDictionaryByDescriptor(descriptor))
        return loaded;
    try {
        std::unique_ptr<TWClass_Dictionary> dictionary = TW_Borlex::CreateRoot<TWClass_Dictionary>();
        const QString fileName = DictionaryFileName(SyslibFolder(), descriptor);
        if (fileName.isEmpty())
            TWDictionaryRegistrationDetail::RaiseNoFile(SyslibFolder(), descriptor);
        const TWClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor);
        if (item && item->ClassXMLFormat()) {
            // A dictionary registered as class XML may still lie on disk in the stream format, so
            // a failed XML read is followed by a stream read. If that fails too, its exception is
            // the one reported.
            try {
                dictionary->LoadFromClassXMLFile(fileName);
            } catch (const std::exception&) {
                dictionary->LoadBorlexClassFromFile(fileName, true);
            }
        } else {
            dictionary->LoadBorlexClassFromFile(fileName, true);
        }
        TWClass_DictionaryDescription* description = dictionary->Description();
        // Must be set before AppendLoaded, which takes the index key from it. With a differing
        // descriptor from the file, the next request would miss the entry and load the file again.
        description->SetDescriptor(descriptor);
        if (item) {
            // The registration wins over the file.
            description->SetDisplayName(item->DisplayNameCLDefault());
            description->SetAllowCodeChange(item->AllowCodeChange());
            description->SetIsSEP3(item->IsSEP3());
            description->SetIsKA4(item->IsKA4());
            description->SetClassXMLFormat(item->ClassXMLFormat());
            description->SetUniqueCodeInput(item->UniqueCodeInput());
            // Just ground description dictionaries take their delimiters from the registration;
            // others keep those from their file.
            if (item->Dic_UGLDict())
                description->SetDelimiters(item->Delimiters());
        }
        // Taken before the move, since the local pointer is empty afterwards; the list then owns
        // the dictionary.
        TWClass_Dictionary* result = dictionary.get();
        AppendLoaded(std::move(dictionary));
        return result;
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 2, 1745, -1, {descriptor});
    }
}

TWClass_Dictionary* TWClass_DictionaryRegistration::LoadDatabaseDictionary(const QString& descriptor,
                                                                           TW_Borlex* database)
{
    if (TWClass_Dictionary* loaded = GetDictionaryByDescriptor(descriptor))
        return loaded;
    TWClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor);
    // Without a database or a fitting item nothing is loaded and the item's load state is not
    // touched.
    if (!database || !item || !item->IsDatabaseDictionary())
        return nullptr;
    std::unique_ptr<TWClass_Dictionary> dictionary = TW_Borlex::CreateRoot<TWClass_Dictionary>();
    TWClass_DictionaryDescription* description = dictionary->Description();
    description->SetDescriptor(item->Descriptor());
    description->SetDisplayName(item->DisplayNameCLDefault());
    // Options, class language and delimiters come from the registration item; the table supplies
    // the codes.
    description->SetOptions(item->Options());
    description->SetClassLanguage(item->ClassLanguage());
    description->SetDelimiters(item->Delimiters());
    // Cleared before the attempt, so that an exception during loading cannot leave the success
    // mark of an earlier load.
    item->Dic_DatabaseSuccLoad = false;
    item->Dic_DatabaseName = IBorlexDictionaryDatabase::Current().DatabaseName(database);
    // The result is just noted in the item, with the error text beside it. The dictionary is added
    // even after a failure, so later requests find it and do not read the table again;
    // CanUseDictionary tells the two cases apart.
    item->Dic_DatabaseSuccLoad = dictionary->LoadFromDataBase(
        database, item->DatabaseSource(), item->Dic_DatabaseLoadError, item->DatabaseFieldNorm(),
        item->DatabaseFieldLong(), item->DatabaseFieldCode());
    TWClass_Dictionary* result = dictionary.get();
    AppendLoaded(std::move(dictionary));
    return result;
}

void TWClass_DictionaryRegistration::AppendLoaded(std::unique_ptr<TWClass_Dictionary> dictionary)
{
    // The key must be read before the move. The index holds plain pointers, which stay valid
    // because moving the owning pointer does not move the dictionary. A key that exists already is
    // kept, so the first loaded dictionary stays the one found.
    const QString key = Ext_UpperCaseAZ(dictionary->Descriptor());
    if (!FLoadedIndex.contains(key))
        FLoadedIndex.insert(key, dictionary.get());
    FLoaded.push_back(std::move(dictionary));
    ++FChangeCount;
}

void TWClass_DictionaryRegistration::Retire(qsizetype index)
{
    // The dictionary is moved and not destroyed, so pointers that callers got from an earlier load
    // do not dangle while FRetired holds it.
    FRetired.push_back(std::move(FLoaded[static_cast<size_t>(index)]));
    FLoaded.erase(FLoaded.begin() + index);
    // The index still points to the retired dictionary. Rebuilding it also brings forward another
    // loaded dictionary with the same descriptor, if there is one.
    RebuildLoadedIndex();
    ++FChangeCount;
}

void TWClass_DictionaryRegistration::UnLoadDictionary(const QString& descriptor)
{
    // Walks the list itself rather than the index, so the present descriptor counts. The loop must
    // end after Retire, which shortens the list.
    for (size_t i = 0; i < FLoaded.size(); ++i) {
        if (Ext_SameTextAZ(FLoaded[i]->Descriptor(), descriptor)) {
            Retire(static_cast<qsizetype>(i));
            return;
        }
    }
}

void TWClass_DictionaryRegistration::UnLoadDatabaseDictionaries()
{
    const TWClass_DictionaryRegistrationItems* items = RegistrationItems();
    for (qsizetype i = 0; i < items->Count(); ++i) {
        TWClass_DictionaryRegistrationItem* item = items->Item(i);
        if (item->IsDatabaseDictionary()) {
            UnLoadDictionary(item->Descriptor());
            // With the name cleared, CheckNewDBLocTypeDictionary sees a different database the
            // next time and loads the dictionary again.
            item->Dic_DatabaseName.clear();
        }
    }
}

void TWClass_DictionaryRegistration::CheckReLoadDBLocTypeDictionary(const QString& descriptor,
                                                                    TW_Borlex* database)
{
    const TWClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor);
    if (!item || !item->IsDatabaseDictionary())
        return;
    // Unloading has to come first, because LoadDatabaseDictionary returns an already loaded
    // dictionary without reading the table. With a null database the dictionary stays unloaded.
    UnLoadDictionary(descriptor);
    LoadDatabaseDictionary(descriptor, database);
}

// Brings the listed dictionaries in line with a newly opened database. Registered items that are
// not in dbDictionaries are left alone.
void TWClass_DictionaryRegistration::CheckNewDBLocTypeDictionary(TW_Borlex* database,
                                                                 const QStringList& dbDictionaries)
{
    if (!database)
        return;
    const QString databaseName = IBorlexDictionaryDatabase::Current().DatabaseName(database);
    const TWClass_DictionaryRegistrationItems* items = RegistrationItems();
    for (qsizetype i = 0; i < items->Count(); ++i) {
        const TWClass_DictionaryRegistrationItem* item = items->Item(i);
        const QString descriptor = item->Descriptor();
        const bool listed =
            std::any_of(dbDictionaries.begin(), dbDictionaries.end(),
                        [&descriptor](const QString& d) { return Ext_SameTextAZ(d, descriptor); });
        if (!listed)
            continue;
        // A dictionary last read from database "A" is read again when "B" is opened, but not for
        // "a", as case is ignored.
        if (item->IsDatabaseDictionary() && !Ext_SameTextAZ(item->Dic_DatabaseName, databaseName)) {
            UnLoadDictionary(descriptor);
            LoadDatabaseDictionary(descriptor, database);
        } else if (item->ClassXMLFormat()) {
            // A class XML dictionary is read from its file again on each call, without a look at
            // the database name.
            UnLoadDictionary(descriptor);
            LoadStreamDictionary(descriptor);
        }
    }
}

void TWClass_DictionaryRegistration::CheckLoadCUWADictionaries(TW_Borlex* database)
{
    if (!database)
        return;
    const QString databaseName = IBorlexDictionaryDatabase::Current().DatabaseName(database);
    for (const QString& descriptor : {u"CUWADICL"_s, u"CUWADICO"_s, u"CUWALTP"_s}) {
        // The try block lies inside the loop, so an error with one descriptor does not keep the
        // next from loading.
        try {
            const TWClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor);
            if (item && !Ext_SameTextAZ(item->Dic_DatabaseName, databaseName)) {
                UnLoadDictionary(descriptor);
                LoadDictionary(descriptor, database);
            }
        } catch (const std::exception&) {
            // Each agency dictionary loads on its own; one that fails stays unloaded.
        }
    }
}

// Builds a dictionary from text lines of the form code, long text and optional norm text,
// separated by tabs. A null list gives a dictionary without codes. The registration owns the
// result.
TWClass_Dictionary* TWClass_DictionaryRegistration::CreateInMemDic(const QString& descriptor,
                                                                   const QString& name,
                                                                   const QStringList* items,
                                                                   uint16_t translationLanguage)
{
    // An older dictionary of this name must go first: the index keeps the first entry of a key, so
    // the new one would not be found.
    UnLoadDictionary(descriptor);
    std::unique_ptr<TWClass_Dictionary> dictionary = TW_Borlex::CreateRoot<TWClass_Dictionary>();
    TWClass_DictionaryDescription* description = dictionary->Description();
    description->SetDescriptor(descriptor);
    description->SetDisplayName(name);
    description->SetClassLanguage(translationLanguage);
    dictionary->MaxLongLen = 0;
    if (items) {
        QSet<QString> codesUsed;
        QSet<QString> longsUsed;
        TWClass_DictionaryCodes* codes = dictionary->Codes();
        for (const QString& line : *items) {
            QStringList parts;
            // Parts are trimmed and empty ones dropped, which moves later parts forward: "A", an
            // empty part and "Sand" are read as code "A" with long text "Sand".
            for (const QString& part : line.split(u'\t')) {
                const QString trimmed = part.trimmed();
                if (!trimmed.isEmpty())
                    parts.append(trimmed);
            }
            // A line needs a code and a long text. For a repeated code the first line wins; the
            // comparison is case-sensitive.
            if (parts.size() < 2 || codesUsed.contains(parts.at(0)))
                continue;
            QString longText = parts.at(1);
            // Makes equal long texts distinguishable: after "A" with "Sand", code "B" with "Sand"
            // gets "Sand [B]". That text has 8 characters, and MaxLongLen counts the extended
            // form.
            if (longsUsed.contains(longText))
                longText += u" ["_s + parts.at(0) + u']';
            TWClass_DictionaryCode* code = codes->AddCode(parts.at(0));
            code->SetDefaultLong(longText);
            if (parts.size() > 2)
                code->SetDefaultNormText(parts.at(2));
            dictionary->MaxLongLen =
                std::max<int32_t>(dictionary->MaxLongLen, static_cast<int32_t>(longText.size()));
            codesUsed.insert(parts.at(0));
            // The text from the line is remembered, not the extended one, so a third code "C" with
            // "Sand" is recognised too and becomes "Sand [C]".
            longsUsed.insert(parts.at(1));
        }
    }
    // Runs after the last code is added, so that the run-time data covers all of them.
    dictionary->Codes()->PrepareRuntimes();
    TWClass_Dictionary* result = dictionary.get();
    AppendLoaded(std::move(dictionary));
    return result;
}

TWClass_Dictionary*
TWClass_DictionaryRegistration::CreateInMemDBDic(const QString& descriptor, const QString& name,
                                                 TW_Borlex* database, const QString& fieldNorm,
                                                 const QString& fieldLong, const QString& fieldCode,
                                                 const QString& tableName, uint16_t translationLanguage)
{
    // As in CreateInMemDic, the old dictionary must leave the index before the new one is added.
    UnLoadDictionary(descriptor);
    std::unique_ptr<TWClass_Dictionary> dictionary = TW_Borlex::CreateRoot<TWClass_Dictionary>();
    TWClass_DictionaryDescription* description = dictionary->Description();
    description->SetDescriptor(descriptor);
    description->SetDisplayName(name);
    description->SetClassLanguage(translationLanguage);
    QString error;
    // The dictionary is added and returned whatever the load result is, so a pointer that is not
    // null does not prove that the table could be read.
    dictionary->LoadFromDataBase(database, tableName, error, fieldNorm, fieldLong, fieldCode);
    TWClass_Dictionary* result = dictionary.get();
    AppendLoaded(std::move(dictionary));
    return result;
}

void TWClass_DictionaryRegistration::UGL_AddDictionaries()
{
    IBorlexDictionaryGroundDescriptions::Current().AddUGLDictionaries(*this);
}

TWClass_Dictionary* TWClass_DictionaryRegistration::UGL_GetDictionary(const QString& uglDescriptor,
                                                                      const QString& fieldName)
{
    QString descriptor;
    // The ground descriptions translate descriptor and field name into a dictionary descriptor. No
    // mapping gives null, while an error in the load that follows is thrown.
    if (!IBorlexDictionaryGroundDescriptions::Current().GetDictionaryDescriptor(uglDescriptor, fieldName,
                                                                                descriptor))
        return nullptr;
    return LoadDictionary(descriptor, nullptr);
}

// --- Writing --------------------------------------------------------------------------------

void TWClass_DictionaryRegistration::SaveDictionaryRegistration(bool holdUGLDictionaries,
                                                                bool refreshUGLDictionariesOnly,
                                                                const QString& destinationFolder)
{
    // Stands before the first change to the list, so a refused save leaves the items as they are.
    // A mere refresh writes nothing and is allowed.
    if (FLoadFailed && !refreshUGLDictionariesOnly)
        throw EBorlexError::CreateStr(
            u"The dictionary registration could not be loaded and is not saved, so that the file \"%1\" "
            u"stays as it is."_s.arg(QString::fromUtf16(FileName)));
    TWClass_DictionaryRegistrationItems* items = RegistrationItems();
    ItemList kept;
    // Runs backwards so that removing an item does not shift those still to be visited. Inserting
    // at the front of kept restores the original order: with U1 before U2, U2 is taken first and
    // U1 is then put ahead of it.
    for (qsizetype i = items->Count() - 1; i >= 0; --i) {
        if (items->Item(i)->Dic_UGLDict()) {
            std::unique_ptr<TW_Object> item = items->AtDelete(i);
            if (holdUGLDictionaries)
                kept.insert(kept.begin(), std::move(item));
        }
    }
    RemoveRuntimeDictionaries();
    // A write error is held back until the list is complete again; thrown at once, it would leave
    // the registration without the items removed above.
    std::exception_ptr failure;
    if (!refreshUGLDictionariesOnly) {
        try {
            items->SetSortIDsByOrder();
            SaveBorlexClassToFile(TWDictionaryRegistrationDetail::WithSlash(destinationFolder) +
                                  QString::fromUtf16(FileName));
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (holdUGLDictionaries) {
        for (auto& item : kept)
            items->Insert(std::move(item));
    } else {
        UGL_AddDictionaries();
    }
    items->SetSortIDsByOrder();
    // Follows the file write, so the runtime items are in the list again but not in the file.
    AddRuntimeDictionaries();
    if (failure)
        std::rethrow_exception(failure);
}

void TWClass_DictionaryRegistration::SaveDictionaryRegistration(const QString& folder)
{
    SaveDictionaryRegistration(true, false, folder);
}

void TWClass_DictionaryRegistration::SaveDictionary(const QString& descriptor, const QString& folder)
{
    // Just a loaded dictionary can be saved; for another descriptor the call ends without an
    // error.
    TWClass_Dictionary* dictionary = GetDictionaryByDescriptor(descriptor);
    if (!dictionary)
        return;
    try {
        const QString target = TWDictionaryRegistrationDetail::WithSlash(folder);
        // An existing file is written over whatever the case of its name.
        const QString fileName = DictionaryFileName(target, descriptor);
        if (fileName.isEmpty())
            TWDictionaryRegistrationDetail::RaiseNoFile(target, descriptor);
        if (dictionary->Description()->ClassXMLFormat())
            dictionary->SaveToClassXMLFile(fileName);
        else
            dictionary->SaveBorlexClassToFile(fileName);
        // Saving the map-sheet dictionary also updates its companion "SHDGK5R" and writes it to
        // the same folder. By then the main file is written, so an error in this step is reported
        // although that file already has the new content.
        if (dictionary->Description()->YIRM_IsDGK5()) {
            if (TWClass_Dictionary* sheets = NeedStreamDictionary(u"SHDGK5R"_s)) {
                sheets->YIRM_ReplaceDGK5R(*dictionary);
                sheets->SaveBorlexClassToFile(target + u"SHDGK5R"_s +
                                              TWDictionaryRegistrationDetail::Extension);
            }
        }
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 2, 1868, -1, {dictionary->Description()->DisplayName()});
    }
}

// Copies dictionary files and brings their registration items over from another registration.
// Without a source nothing happens, not even the file copies.
void TWClass_DictionaryRegistration::CopyDictionariesByList(const QStringList& list,
                                                            const TWClass_DictionaryRegistration* source,
                                                            const QString& destinationFolder,
                                                            const QString& sourceFolder)
{
    if (!source)
        return;
    TProgressActionScope progress(1976, static_cast<int32_t>(list.size()) + 1, false);
    const QString target = TWDictionaryRegistrationDetail::WithSlash(destinationFolder);
    const QString from = TWDictionaryRegistrationDetail::WithSlash(sourceFolder);
    for (const QString& descriptor : list) {
        ProgressAction_SetActionTxtInc(descriptor);
        // The file is copied before the source item is looked up, so a descriptor without an item
        // there still gets its file. A descriptor that is no plain file name is left out of the
        // copying, but its item is still handled.
        if (Ext_IsPlainFileName(descriptor)) {
            const QString name = descriptor + TWDictionaryRegistrationDetail::Extension;
            CopyFileIfNewer(from + name, target + name, 0);
        }
        const TWClass_DictionaryRegistrationItem* sourceItem =
            source->GetRegistrationItemByDescriptor(descriptor);
        if (!sourceItem)
            continue;
        TWClass_DictionaryRegistrationItem* item = GetRegistrationItemByDescriptor(descriptor);
        if (!item)
            item = static_cast<TWClass_DictionaryRegistrationItem*>(
                RegistrationItems()->AddClassCopyToCollection(sourceItem));
        // Read before AssignClass, which overwrites them. For an item just added as a copy these
        // are the source's own values, so putting them back changes nothing.
        const QString table = item->DatabaseSource();
        const QString fieldCode = item->DatabaseFieldCode();
        const QString fieldLong = item->DatabaseFieldLong();
        const QString fieldNorm = item->DatabaseFieldNorm();
        item->AssignClass(sourceItem);
        // Tested after the assignment, so the source's kind of dictionary counts. If the source
        // names no table, the assigned values are left in place.
        if (item->IsDatabaseDictionary() && !sourceItem->DatabaseSource().isEmpty()) {
            // The destination keeps its own table and field names.
            item->SetDatabaseSource(table);
            item->SetDatabaseFieldCode(fieldCode);
            item->SetDatabaseFieldLong(fieldLong);
            item->SetDatabaseFieldNorm(fieldNorm);
        }
    }
}

void TWClass_DictionaryRegistration::CopyDictionariesByList(const QStringList& list,
                                                            IBorlexDictionaryRegistrationFiles& source,
                                                            const QString& destinationFolder,
                                                            const QString& sourceFolder)
{
    // A source of another class gives null in the cast, and the called overload then does nothing.
    CopyDictionariesByList(list, dynamic_cast<const TWClass_DictionaryRegistration*>(&source),
                           destinationFolder, sourceFolder);
}

// Creates a file for registered dictionaries that have none in the folder. An empty
// singleDicDescriptor means all items; otherwise the first item with exactly that descriptor is
// handled, here with case respected.
void TWClass_DictionaryRegistration::CreateEmptyFiles(const QString& folderName,
                                                      const QString& singleDicDescriptor)
{
    const QString folder = TWDictionaryRegistrationDetail::WithSlash(folderName);
    const TWClass_DictionaryRegistrationItems* items = RegistrationItems();
    for (qsizetype i = 0; i < items->Count(); ++i) {
        const TWClass_DictionaryRegistrationItem* item = items->Item(i);
        if (!singleDicDescriptor.isEmpty() && item->Descriptor() != singleDicDescriptor)
            continue;
        if (Ext_IsPlainFileName(item->Descriptor())) {
            const QString fileName = folder + item->Descriptor() + TWDictionaryRegistrationDetail::Extension;
            // An existing file is never replaced, so the call can be repeated without losing
            // codes.
            if (!QFileInfo::exists(fileName)) {
                std::unique_ptr<TWClass_Dictionary> dictionary = TW_Borlex::CreateRoot<TWClass_Dictionary>();
                dictionary->PrepareEmptyDictionary(item->Descriptor(), item->DisplayNameCLDefault(),
                                                   item->ClassLanguage(), item->Options(),
                                                   item->Delimiters());
                dictionary->SaveBorlexClassToFile(fileName);
            }
        }
        if (!singleDicDescriptor.isEmpty())
            return;
    }
}

// --- Agency and conversion dictionaries -------------------------------------------------------

bool TWClass_DictionaryRegistration::NetworkYIRM() const
{
    // A value set in this object goes before the configuration, even when it is false. Without a
    // configuration the answer is false.
    if (FNetworkYIRM)
        return *FNetworkYIRM;
    const TWClass_BorlexConfig* config = BorlexConfig();
    return config && config->ConfigSpecialFunctions()->NetworkYIRM();
}

void TWClass_DictionaryRegistration::AddRuntimeDictionaries()
{
    if (!NetworkYIRM())
        return;
    // The test keeps a repeated call from adding a second item, for instance when the file already
    // brought one.
    if (!HasRegistrationItem(u"SHDGK5"_s))
        AddRegistrationItem(u"SHDGK5"_s, u"(KVD S-H) DGK 5"_s, QString(), 1, 0, QString());
    if (!HasRegistrationItem(u"SHBPKART"_s))
        AddRegistrationItem(u"SHBPKART"_s, u"(KVD S-H) Bohrpunktkarte"_s, QString(), 1, 0, QString());
}

void TWClass_DictionaryRegistration::RemoveRuntimeDictionaries()
{
    // Uses the same condition as AddRuntimeDictionaries, so without the agency network items with
    // these descriptors are treated as ordinary ones and stay in the list.
    if (!NetworkYIRM())
        return;
    RemoveRegistrationItemByDescriptor(u"SHDGK5"_s);
    RemoveRegistrationItemByDescriptor(u"SHBPKART"_s);
}

void TWClass_DictionaryRegistration::SEP3_PrepareDicsForConv()
{
    static const QString groundwaterCodes[] = {u"gwa"_s, u"gwg"_s, u"sik"_s, u"gw"_s,
                                               u"gwf"_s, u"gws"_s, u"gwr"_s, u"ow"_s};
    // Belongs to groundwaterCodes by position, so both arrays need the same length and order:
    // "gwa" gets 11, "gw" gets 1 and "ow" gets 14.
    static const uint16_t signTypes[] = {11, 12, 13, 1, 2, 3, 4, 14};
    for (const QString& descriptor : {u"SGZUSA"_s, u"KLEZUSA"_s, u"LBZUSA"_s}) {
        // Changes just dictionaries that are loaded already, and in memory alone; the callers must
        // load them before the conversion.
        TWClass_Dictionary* dictionary = GetDictionaryByDescriptor(descriptor);
        if (!dictionary)
            continue;
        for (size_t i = 0; i < std::size(groundwaterCodes); ++i) {
            TWClass_DictionaryCode* code = dictionary->Codes()->SEARCH_SearchCode(groundwaterCodes[i], false);
            if (!code)
                continue;
            code->SetSymbolLogGroup(2);
            // Makes sure that a default definition can exist before it is fetched; the result is
            // tested all the same, as it may still be null.
            code->CodeDefs()->CheckDefaultItem();
            if (TWClass_DictionaryCodeDef* def = code->DefaultCodeDef())
                def->Graphic()->SetGraphicType(signTypes[i]);
        }
    }
    if (TWClass_Dictionary* sart = GetDictionaryByDescriptor(u"S3SART"_s))
        sart->Codes()->CODE_DeleteCode(u"c"_s);
}

// --- Look-ups -------------------------------------------------------------------------------

void TWClass_DictionaryRegistration::GetDefaultLongs(const QString& descriptor, TBorlexStringList& list,
                                                     bool addEmptyEntry) const
{
    const TWClass_Dictionary* dictionary = GetDictionaryByDescriptor(descriptor);
    if (!dictionary) {
        // A dictionary that is not loaded still yields the empty entry if it was asked for, so a
        // selection list keeps its blank choice.
        if (addEmptyEntry)
            list.Add(QString());
        return;
    }
    TDictionaryBuildListOptions options;
    if (addEmptyEntry)
        options |= TDictionaryBuildListOption::dicblo_AddEmptyEntry;
    dictionary->GetDefaultLongs(list, options, gstr_automatic, nullptr);
}

// Finds the definition of a code in one language and hands out its sign. The result is null if the
// code is empty, the dictionary is not loaded, or the code or its definition is missing.
TWClass_DictionaryCodeDef*
TWClass_DictionaryRegistration::SIGN_CalculateSingleSign(const QString& code, const QString& descriptor,
                                                         bool& topDepthOnly, TDrawSign& createdSign,
                                                         int32_t translateLanguage) const
{
    // The outputs are reset before the first return, so the caller never sees values from an
    // earlier call.
    createdSign = TDrawSign();
    createdSign.Reset();
    topDepthOnly = false;
    const TWClass_Dictionary* dictionary = code.isEmpty() ? nullptr : GetDictionaryByDescriptor(descriptor);
    const TWClass_DictionaryCode* found =
        dictionary ? dictionary->Codes()->SEARCH_SearchCode(code, false) : nullptr;
    if (!found)
        return nullptr;
    // Set from the code itself, so it is valid even when the language has no definition and the
    // result is null.
    topDepthOnly = found->TranslateOptionTopDepthOnly();
    TWClass_DictionaryCodeDef* def = found->CodeDefs()->FindCodeDef(
        translateLanguage == 0 ? dictionary->GetLanguageID() : translateLanguage);
    if (def)
        createdSign = def->Sign()->DrawSign();
    return def;
}

QString TWClass_DictionaryRegistration::GetDefaultNormText(const QString& code,
                                                           const QString& descriptor) const
{
    // An empty code is answered without a look-up; an unloaded dictionary gives an empty text too.
    const TWClass_Dictionary* dictionary = code.isEmpty() ? nullptr : GetDictionaryByDescriptor(descriptor);
    return dictionary ? dictionary->SEARCH_CODEGetDefaultNormText(code) : QString();
}

bool TWClass_DictionaryRegistration::CODEIsMeasurementPointCode(const QString& code,
                                                                const QString& descriptor) const
{
    const TWClass_Dictionary* dictionary = GetDictionaryByDescriptor(descriptor);
    // False also covers a dictionary that is not loaded, so it does not prove that the code lacks
    // the option.
    return dictionary && dictionary->SEARCH_CODEIsMeasurementPointCode(code);
}

bool TWClass_DictionaryRegistration::CODEIsWellDesignPoint(const QString& code,
                                                           const QString& descriptor) const
{
    const TWClass_Dictionary* dictionary = GetDictionaryByDescriptor(descriptor);
    return dictionary && dictionary->SEARCH_CODEIsWellDesignPoint(code);
}
