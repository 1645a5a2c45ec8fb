// Object-type definitions: installing object types, removing them with the files no other object
// type needs, their dependencies (dictionaries, ground-description configurations, input masks,
// sign and symbol libraries) and the installation tree.
//
// Names read from definition files, packages and registrations become file names here. They are
// accepted only as plain names, and every file touched must lie inside the folder it is named
// for, so that a hostile package cannot reach or delete files elsewhere.
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_StringLists.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TObjectTypeEntry.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace TWObjectTypeInstallationDetail {

// Object types whose installed version is checked against the version of the current delivery.
struct TObjectTypeUpdate
{
    // Both are UTF-16 literals, so the table can be constexpr; they become QString when
    // CheckObjectTypesOnlineUpdate reads them.
    const char16_t* Descriptor;
    const char16_t* CurrentVersion;
};

// A further object type comes under the version check by adding a row; the loop that reads the
// table takes its length from the array.
constexpr TObjectTypeUpdate ObjectTypeUpdates[] = {
    {u"ABWASSER", u"1.0.0"},
    {u"TRMALTLA", u"1.0.0"},
};

// Stored folders may come from Windows.
QString NormalisedFolder(const QString& folder)
{
    QString path = folder;
    path.replace(u'\\', u'/');
    // An empty folder stays empty: turned into "/", an unset folder would point at the root of the
    // file system. "D:\lib" becomes "D:/lib/", and "D:/lib/" is left as it is.
    if (!path.isEmpty() && !path.endsWith(u'/'))
        path += u'/';
    return path;
}

// A plain file name that holds no ".." anywhere.
bool IsPlainLibraryName(const QString& name)
{
    return Ext_IsPlainFileName(name) && !name.contains(u".."_s);
}

// The raising form of the test, for callers that must stop before a name becomes part of a path or
// before they change anything.
void CheckPlainLibraryName(const QString& name)
{
    if (!IsPlainLibraryName(name))
        throw EBorlexError::CreateStr(
            u"The name \"%1\" cannot be used as a file name of the system library: only plain names "
            u"without folders are accepted."_s.arg(name));
}

// The folder's canonical path with a trailing "/"; empty when it does not exist.
QString CanonicalFolder(const QString& folder)
{
    // canonicalFilePath resolves links and "..", and gives an empty string for a path that does
    // not exist.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty())
        return QString();
    // CheckInsideFolder compares by prefix and relies on the closing "/": "/lib/" does not match
    // "/library/x.WSD", while "/lib" would. The root folder already ends with "/" and must not get
    // a second one.
    return canonical.endsWith(u'/') ? canonical : canonical + u'/';
}

// A file that exists (or a link that does) must resolve to a place inside the folder.
void CheckInsideFolder(const QString& path, const QString& canonicalFolder)
{
    const QFileInfo info(path);
    // A path where nothing exists passes, since a new file may be created there. A link whose
    // target is missing does not exist either, but must go on to the check: writing through it
    // would create a file wherever it points.
    if (!info.exists() && !info.isSymLink())
        return;
    const QString canonical = info.canonicalFilePath();
    // An empty canonical path here means a link without a target, which is refused. The folder
    // must come from CanonicalFolder, because a folder spelled through a link would not be a
    // prefix of the resolved file path.
    if (canonical.isEmpty() || !canonical.startsWith(canonicalFolder))
        throw EBorlexError::CreateStr(
            u"The file \"%1\" lies outside the folder \"%2\"; it is not used."_s.arg(path, canonicalFolder));
}

// The existing file name + extension of the folder, found whatever its case; empty when the folder
// holds none. Raises for a name that is not plain and for a file that resolves outside the folder.
QString ExistingLibraryFile(const QString& folder, const QString& name, const QString& extension)
{
    // The name is checked before the folder is looked at, so a bad name raises even when the
    // folder is missing and the result would have been empty.
    CheckPlainLibraryName(name);
    const QString canonicalFolder = CanonicalFolder(NormalisedFolder(folder));
    if (canonicalFolder.isEmpty())
        return QString();
    // The search gets the canonical folder, so that a found path and the folder it is checked
    // against are spelled the same way.
    const QString path = Ext_FindSystemLibraryFile(canonicalFolder, name + extension);
    if (!path.isEmpty())
        CheckInsideFolder(path, canonicalFolder);
    return path;
}

// Where name + extension goes in the folder, which is created when missing: the existing file of
// that name in any case, else the name as given.
QString TargetLibraryFile(const QString& folder, const QString& name, const QString& extension)
{
    CheckPlainLibraryName(name);
    const QString normalised = NormalisedFolder(folder);
    // mkpath also succeeds when the folder is already there. The folder has to be created before
    // CanonicalFolder is called, which gives an empty string for a missing one.
    if (!QDir().mkpath(normalised))
        throw EBorlexError::CreateResFmt(2759, {normalised});
    const QString canonicalFolder = CanonicalFolder(normalised);
    if (canonicalFolder.isEmpty())
        throw EBorlexError::CreateResFmt(2759, {normalised});
    // With "abc.wsd" in the folder, the name "ABC" and ".WSD" lead to "abc.wsd". Without this
    // search, a file system that tells upper from lower case would end up with two files for one
    // name.
    QString path = Ext_FindSystemLibraryFile(canonicalFolder, name + extension);
    if (path.isEmpty())
        path = canonicalFolder + name + extension;
    // Checked last, on the path finally chosen: a new name passes because nothing is there yet,
    // while an existing link that leads out of the folder is refused before a caller writes
    // through it.
    CheckInsideFolder(path, canonicalFolder);
    return path;
}

// Reports failure through the result and does not raise. An empty name is how ExistingLibraryFile
// says that there is no file, so it is answered with false and nothing is touched.
bool DeleteLibraryFileQuietly(const QString& fileName)
{
    return !fileName.isEmpty() && QFile::remove(fileName);
}

// Copies the library file from the source folder when it is there.
void CopyLibraryFile(const QString& sourceFolder, const QString& destinationFolder, const QString& name,
                     const QString& extension)
{
    // A file missing in the source folder is no error, and the destination folder is not created
    // for it, because TargetLibraryFile is reached only after a file was found.
    const QString source = ExistingLibraryFile(sourceFolder, name, extension);
    if (source.isEmpty())
        return;
    // Copied when the target is missing or not newer; a read-only library file is replaced and
    // left writable.
    CopyFileIfNewer(source, TargetLibraryFile(destinationFolder, name, extension), 0);
}

// Sorted, without duplicates; names compared ignoring case, as the files they stand for.
std::unique_ptr<TBorlexStringList> CreateNameList()
{
    // The case setting also governs IndexOf, which RemoveNeededDicsUGLFromList uses to compare the
    // names of two lists.
    auto list = std::make_unique<TBorlexStringList>();
    list->SetCaseSensitive(false);
    list->SetDuplicates(dupIgnore);
    list->SetSorted(true);
    return list;
}

// Every file of the name (any case) in the folder and its sub folders, sorted ignoring case.
QStringList FindDefinitionFiles(const QString& folder, const QString& fileName)
{
    if (!QFileInfo(folder).isDir())
        return QStringList();
    const auto found = CreateNameList();
    // Hidden and system files are asked for explicitly, as QDirIterator would otherwise leave them
    // out. The name itself is compared below and not passed as a filter, so that its case does not
    // matter on any platform.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (Ext_SameTextAZ(it.fileName(), fileName))
            found->Add(path);
    }
    return found->ToQStringList();
}

bool IsSameFolder(const QString& a, const QString& b)
{
    // An empty path matches nothing, not even another empty one. BuildObjectTypesTV relies on this
    // when no system library folder is configured: no source folder is then taken for it.
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    if (!canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath())
        return true;
    // Reached when the folders do not resolve to the same place, for instance because one does not
    // exist. The cleaned texts then decide, ignoring case, so "D:/Lib/" and "d:/lib" count as one
    // folder.
    return Ext_SameTextAZ(QDir::cleanPath(a), QDir::cleanPath(b));
}

// Each step may be null; a missing configuration gives the same empty string as a folder that is
// not set.
QString ConfiguredSystemLibraryFolder()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    return system ? system->SyslibFolder() : QString();
}

// False as long as no configuration is loaded, so BuildDictionaryList then leaves out the
// dictionaries that depend on this switch.
bool NetworkYIRMConfigured()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSpecialFunctions* special = config ? config->ConfigSpecialFunctions() : nullptr;
    return special && special->NetworkYIRM();
}

bool ContainsAZ(const QStringList& list, const QString& text)
{
    for (const QString& item : list) {
        if (Ext_SameTextAZ(item, text))
            return true;
    }
    return false;
}

// Only dictionary fields count, and the name is compared ignoring case. A structure without field
// definitions uses no dictionary, as the loop condition ends at once on null.
bool FieldsUseDictionary(const TWClass_TableStructure& structure, const QString& dictionary)
{
    const TWClass_FieldDefs* fields = structure.FieldDefs();
    for (qsizetype i = 0; fields && i < fields->Count(); ++i) {
        const TWClass_FieldDef* field = fields->FieldDef(i);
        if (field && field->IsDicField() && Ext_SameTextAZ(field->Field_Dic(), dictionary))
            return true;
    }
    return false;
}

// The masks the registration lists for the object type's tables and for the object type itself.
void CollectObjectTypeMasks(const TWClass_ObjectType& objectType, TBorlexStringList& list)
{
    const IBorlexInputMaskRegistration& registration = IBorlexInputMaskRegistration::Current();
    QStringList owners;
    if (const TWClass_StringList* tables = objectType.TableNames()) {
        for (qsizetype i = 0; i < tables->Count(); ++i)
            owners.append(tables->GetString(i));
    }
    // The object type comes after its tables, because masks can be registered under either kind of
    // name. In an unsorted list the masks of the tables therefore stand first.
    owners.append(objectType.Descriptor());
    for (const QString& owner : owners) {
        for (const QString& mask : registration.MaskDescriptors(owner)) {
            // DisplayDependencies passes a plain list that does not drop duplicates by itself, so
            // a mask shared by two tables has to be caught here.
            if (!mask.isEmpty() && list.IndexOf(mask) < 0)
                list.Add(mask);
        }
    }
}

// The file of every listed name in the folder (empty for a name without a file), checked before
// anything changes.
std::map<QString, QString> ExistingFiles(const TBorlexStringList& names, const QString& folder,
                                         const QString& extension)
{
    // The keys keep the spelling of the list, and std::map tells upper from lower case. Look-ups
    // must therefore use the strings of the same list, as DeleteObjectType does. Names without a
    // file get an entry too, so at() finds each name that was listed.
    std::map<QString, QString> files;
    for (int i = 0; i < names.Count(); ++i)
        files[names[i]] = ExistingLibraryFile(folder, names[i], extension);
    return files;
}

// The folder of the file split into its parts below the source folder; a file directly in the
// source folder is shown under the source folder's own name.
QStringList RelativeFolderParts(const QString& sourceFolder, const QString& fileFolder)
{
    QStringList sourceParts;
    QStringList folderParts;
    Ext_SplitByChar(QDir::cleanPath(sourceFolder), u'/', sourceParts, false, true);
    Ext_SplitByChar(QDir::cleanPath(fileFolder), u'/', folderParts, false, true);
    if (folderParts.isEmpty())
        return QStringList();
    // Only the number of parts is compared, so the file's folder must lie in the source folder and
    // both must be absolute. With "C:/pkg" and "C:/pkg/a/b", 2 of 4 parts are dropped and "a", "b"
    // remain; "C:/pkg" itself gives "pkg".
    if (sourceParts.size() < folderParts.size())
        return folderParts.mid(sourceParts.size());
    return {folderParts.constLast()};
}

// Looks at direct children only and compares exactly, so "Water" and "WATER" get a node each.
TWClass_BorlexTreeNode* ChildByText(const TWClass_BorlexTreeNode* node, const QString& text)
{
    for (TWClass_BorlexTreeNode* child = node->GetFirstChild(); child; child = node->GetNextChild(child)) {
        if (child->Text() == text)
            return child;
    }
    return nullptr;
}

constexpr int32_t FolderImage = 129;
constexpr int32_t ObjectTypesImage = 170;
constexpr int32_t ObjectTypeImage = 171;
// A damaged file's node shows no image.
constexpr int32_t DamagedFileImage = -1;
// Values for a tree node's StateIndex. Nodes that are given neither, such as the root and the node
// of a damaged file, keep the state the tree gives them.
constexpr int32_t StateChecked = 1;
constexpr int32_t StateUnchecked = 2;

} // namespace TWObjectTypeInstallationDetail

// Copies one object type and the table structures it names from the source definitions. An object
// type that is already here is left alone, so a newer one can only come in after RemoveObjectType.
// Files and registrations are not touched; dictionaries and sign libraries have their own copy
// methods.
void TWClass_ObjectTypeDefinitions::AddObjectType(const TWClass_ObjectTypeDefinitions& source,
                                                  const QString& objectTypeDescriptor, bool removeSystemData,
                                                  bool updateStructures)
{
    using namespace TWObjectTypeInstallationDetail;
    const TWClass_ObjectType* sourceType = source.FindObjectType(objectTypeDescriptor);
    TWClass_ObjectTypes* objectTypes = ObjectTypes();
    TWClass_TableStructures* structures = TableStructures();
    const TWClass_TableStructures* sourceStructures = source.TableStructures();
    // Does nothing, without an error, when the source does not know the object type, when it is
    // present here already, or when one of the collections is missing.
    if (!sourceType || !objectTypes || !structures || !sourceStructures ||
        FindObjectType(objectTypeDescriptor))
        return;
    // Every name is checked before anything changes: a refused package leaves no half copy.
    CheckPlainLibraryName(sourceType->Descriptor());
    QStringList tableNames;
    if (const TWClass_StringList* names = sourceType->TableNames()) {
        for (qsizetype i = 0; i < names->Count(); ++i) {
            // A table that is named but not described in the source is passed over, so the object
            // type can arrive with a table name that has no structure.
            if (!sourceStructures->TableStructureByDescriptor(names->GetString(i)))
                continue;
            CheckPlainLibraryName(names->GetString(i));
            tableNames.append(names->GetString(i));
        }
    }
    objectTypes->AddClassCopyToCollection(sourceType);
    for (const QString& table : tableNames) {
        const TWClass_TableStructure* sourceStructure = sourceStructures->TableStructureByDescriptor(table);
        if (TWClass_TableStructure* present = structures->TableStructureByDescriptor(table)) {
            // A structure may already be here because another object type shares the table.
            // Without updateStructures that one stays as it is; with it, the present one is freed
            // and built anew from the source, for the other object types too.
            if (!updateStructures)
                continue;
            structures->FreeCollectionItem(present);
        }
        // The new structure is filled part by part and not copied as a whole, so that its
        // plausibilities and formulas can be left out.
        auto* structure = structures->AddClassToCollection<TWClass_TableStructure>();
        if (structure->Description() && sourceStructure->Description())
            structure->Description()->AssignClass(sourceStructure->Description());
        if (TWClass_FieldDefs* fields = structure->FieldDefs()) {
            const TWClass_FieldDefs* sourceFields = sourceStructure->FieldDefs();
            for (qsizetype i = 0; sourceFields && i < sourceFields->Count(); ++i) {
                if (const TWClass_FieldDef* field = sourceFields->FieldDef(i))
                    fields->AddClassCopyToCollection(field);
            }
        }
        // Plausibilities and formulas are the delivering system's own data; a caller that takes
        // over only the structure leaves them behind.
        for (const uint8_t ident :
             {TWClass_TableStructure::PropPlausibilities, TWClass_TableStructure::PropCalcFormulas}) {
            TW_Borlex* destination = structure->GetChildObject(ident);
            if (!destination)
                continue;
            const TW_Borlex* from = sourceStructure->GetChildObject(ident);
            // FreeAll empties the child but keeps the object itself, so the structure has the same
            // parts whether or not the data was taken over. A source without this part leads to an
            // empty one as well.
            if (removeSystemData || !from)
                destination->FreeAll();
            else
                destination->AssignClass(from);
        }
    }
    CheckObjectTypeStructures();
}

// Removes the object type and then those table structures that no remaining object type names. It
// changes only the definitions in memory; DeleteObjectType handles registrations, files and
// saving.
void TWClass_ObjectTypeDefinitions::RemoveObjectType(const QString& objectTypeDescriptor)
{
    TWClass_ObjectTypes* objectTypes = ObjectTypes();
    TWClass_ObjectType* objectType = FindObjectType(objectTypeDescriptor);
    if (!objectTypes || !objectType)
        return;
    // Must come before the structures are examined: NeedStructure asks the object types still in
    // the collection and would otherwise find each table needed by the one being removed.
    objectTypes->FreeCollectionItem(objectType);
    TWClass_TableStructures* structures = TableStructures();
    // Runs backwards because freeing an item moves the later ones down; a forward loop would skip
    // the item after each freed one. Without structures it starts at -1 and does not run.
    for (qsizetype i = structures ? structures->Count() - 1 : -1; i >= 0; --i) {
        const TWClass_TableStructure* structure = structures->Structure(i);
        const TWClass_TableDescription* description = structure ? structure->Description() : nullptr;
        if (structure && !NeedStructure(description ? description->Tab_Desc() : QString()))
            structures->FreeCollectionItem(structure);
    }
}

// A table is needed as soon as one object type in the collection names it. RemoveObjectType
// depends on the answer reflecting the collection as it is at the moment of the call.
bool TWClass_ObjectTypeDefinitions::NeedStructure(const QString& tableDescriptor) const
{
    const TWClass_ObjectTypes* objectTypes = ObjectTypes();
    for (qsizetype i = 0; objectTypes && i < objectTypes->Count(); ++i) {
        const TWClass_ObjectType* objectType = objectTypes->ObjectType(i);
        const TWClass_StringList* tables = objectType ? objectType->TableNames() : nullptr;
        if (tables && tables->HasString(tableDescriptor, true))
            return true;
    }
    return false;
}

bool TWClass_ObjectTypeDefinitions::NeedMask(const QString& maskDescriptor) const
{
    const IBorlexInputMaskRegistration& registration = IBorlexInputMaskRegistration::Current();
    for (const QString& owner : registration.MaskListOwners()) {
        // Mask lists belong to object types or to tables, so both kinds of owner are tried. An
        // owner that is no longer defined here does not count, even while its list is still
        // registered; that is why a removed object type does not hold on to its own masks.
        if ((HasObjectType(owner) || HasTableStructureByDescriptor(owner)) &&
            TWObjectTypeInstallationDetail::ContainsAZ(registration.MaskDescriptors(owner), maskDescriptor))
            return true;
    }
    return false;
}

// Works in a fixed order: collect what the object type uses, locate the files, remove the
// definition, drop from the lists what others still need, clear the registrations, save, and
// delete files last. withFiles decides about dictionary and mask files only; files of ground
// descriptions that are no longer needed go in either case.
void TWClass_ObjectTypeDefinitions::DeleteObjectType(const QString& objectTypeDescriptor, bool withFiles,
                                                     const QString& folder)
{
    using namespace TWObjectTypeInstallationDetail;
    const TWClass_ObjectType* objectType = FindObjectType(objectTypeDescriptor);
    if (!objectType)
        return;
    const QString libraryFolder = NormalisedFolder(folder);
    auto dictionaries = CreateNameList();
    auto groundDescriptions = CreateNameList();
    auto masks = CreateNameList();
    // Both collections must be filled while the object type still exists: BuildDictionaryList adds
    // nothing for an unknown descriptor, and the masks are read through objectType.
    BuildDictionaryList(objectTypeDescriptor, false, groundDescriptions.get(), *dictionaries, {}, {});
    CollectObjectTypeMasks(*objectType, *masks);

    // Names and files are checked before anything changes.
    const std::map<QString, QString> groundDescriptionFiles =
        ExistingFiles(*groundDescriptions, libraryFolder, u".UGL"_s);
    std::map<QString, QString> dictionaryFiles;
    std::map<QString, QString> maskFiles;
    if (withFiles) {
        dictionaryFiles = ExistingFiles(*dictionaries, libraryFolder, u".WSD"_s);
        maskFiles = ExistingFiles(*masks, libraryFolder, u".WBM"_s);
    }

    // From here on objectType points to a freed item and must not be used.
    RemoveObjectType(objectTypeDescriptor);
    // Works only after the removal, as it compares with what the remaining object types need. If X
    // uses D1 and D2 and a remaining Y uses D2, only D1 stays in the list and is deleted.
    RemoveNeededDicsUGLFromList(dictionaries.get(), groundDescriptions.get());

    IBorlexGroundDescriptions& configurations = IBorlexGroundDescriptions::Current();
    for (int i = 0; i < groundDescriptions->Count(); ++i)
        configurations.DeleteUGL((*groundDescriptions)[i]);

    IBorlexDictionaryRegistrationFiles& dictionaryRegistration =
        IBorlexDictionaryRegistrationFiles::Current();
    for (int i = 0; i < dictionaries->Count(); ++i)
        dictionaryRegistration.RemoveRegistrationItemByDescriptor((*dictionaries)[i]);

    IBorlexInputMaskRegistration& maskRegistration = IBorlexInputMaskRegistration::Current();
    // Backwards, because entries are deleted on the way. What remains in the list afterwards is
    // exactly what the file loop at the end deletes.
    for (int i = masks->Count() - 1; i >= 0; --i) {
        if (NeedMask((*masks)[i]))
            masks->Delete(i); // another object type still uses it: registration and file stay
        else
            maskRegistration.RemoveRegistrationItemByDescriptor((*masks)[i]);
    }
    // Lists of owners that no longer exist are freed after the loop above, since NeedMask reads
    // these same lists to decide.
    for (const QString& owner : maskRegistration.MaskListOwners()) {
        if (!HasObjectType(owner) && !HasTableStructureByDescriptor(owner))
            maskRegistration.FreeMaskList(owner);
    }

    // The definitions and both registrations are on disk before any file goes: should a save
    // fail, the files the old state still names are all there.
    SaveUpdates(libraryFolder);
    dictionaryRegistration.SaveDictionaryRegistration(libraryFolder);
    maskRegistration.SaveInputMaskRegistration(libraryFolder);

    // The lists have only become shorter since the files were looked up, so at() finds each
    // remaining name. A name without a file has an empty path, which is passed over.
    for (int i = 0; i < groundDescriptions->Count(); ++i)
        DeleteLibraryFileQuietly(groundDescriptionFiles.at((*groundDescriptions)[i]));
    // Without withFiles the two maps below are empty and at() would throw, so the method has to
    // end here.
    if (!withFiles)
        return;
    TProgressActionScope progress(1983, dictionaries->Count() + masks->Count() + 1, true);
    for (int i = 0; i < dictionaries->Count(); ++i) {
        // Cancelling stops only the deletion of files. The definitions and registrations are saved
        // by then, so the files not yet reached stay in the folder although nothing in them names
        // these files any more.
        if (UserAbortRequested())
            RaiseUserCancelled();
        ProgressAction_SetActionTxtInc((*dictionaries)[i]);
        DeleteLibraryFileQuietly(dictionaryFiles.at((*dictionaries)[i]));
    }
    for (int i = 0; i < masks->Count(); ++i) {
        if (UserAbortRequested())
            RaiseUserCancelled();
        ProgressAction_SetActionTxtInc((*masks)[i]);
        DeleteLibraryFileQuietly(maskFiles.at((*masks)[i]));
    }
}

// Answers whether the object type is in the system definitions, or asks the user interface to
// install it. The result is then whatever the handler returns.
bool TWClass_ObjectTypeDefinitions::CheckInstallObjectType(const QString& objectTypeDescriptor) const
{
    const TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
    if (system && system->HasObjectType(objectTypeDescriptor))
        return true;
    IBorlexObjectTypeInstallation& installation = IBorlexObjectTypeInstallation::Current();
    // During an automation request nobody can answer a question, so the object type simply counts
    // as not installed. The same holds when no handler is set.
    if (installation.AutomationRequestRunning() || !installation.HasInstallHandler())
        return false;
    const TWClass_ObjectType* objectType = FindObjectType(objectTypeDescriptor);
    return installation.OnUIInstallObjectType(objectTypeDescriptor,
                                              objectType ? objectType->DisplayNameUILocalized() : u"???"_s);
}

// Adds to the lists without clearing them, which lets GetCompleteDictUGLList gather several object
// types in one list. The sources are the fields of the tables, the ground descriptions of class
// data tables, the object type's own list and a few fixed names. Whether a name can appear twice
// depends on how the caller set up the list.
void TWClass_ObjectTypeDefinitions::BuildDictionaryList(const QString& objectTypeDescriptor,
                                                        bool loadTableDictionaries,
                                                        TBorlexStringList* groundDescriptions,
                                                        TBorlexStringList& dictionaries,
                                                        const TTableTypeSet& tablesToSkip,
                                                        const TTableTypeSet& tablesToLoad) const
{
    const TWClass_ObjectType* objectType = FindObjectType(objectTypeDescriptor);
    if (!objectType)
        return;
    const IBorlexGroundDescriptions& configurations = IBorlexGroundDescriptions::Current();
    for (const TWClass_TableStructure* structure : TablesOf(objectTypeDescriptor)) {
        const TWClass_TableDescription* description = structure->Description();
        const uint16_t type = description ? description->Tab_Type() : 0;
        // The two sets matter only with loadTableDictionaries. An empty tablesToLoad sets no
        // limit, and tablesToSkip wins over it: with {3, 5} to load and {5} to skip, type 3 is
        // read, 5 and 7 are not. A table without a description counts as type 0.
        if (loadTableDictionaries && ((tablesToLoad.any() && !TableTypeInSet(tablesToLoad, type)) ||
                                      TableTypeInSet(tablesToSkip, type)))
            continue;
        if (const TWClass_FieldDefs* fields = structure->FieldDefs())
            fields->GetDictionaryList(&dictionaries);
        if (description && description->IsClassData()) {
            QStringList used;
            configurations.GetDictionaryList(description->Tab_Desc(), used);
            for (const QString& dictionary : used) {
                if (!dictionary.isEmpty())
                    dictionaries.Add(dictionary);
            }
            // A ground description goes by the descriptor of its table, so it is the table's name
            // that is listed. The list is optional, and callers that want dictionaries alone pass
            // null.
            if (groundDescriptions)
                groundDescriptions->Add(description->Tab_Desc());
        }
    }
    // Neither this list nor the fixed names below pass the table filter: they belong to the object
    // type as a whole and are added even when each of its tables was skipped.
    if (const TWClass_StringList* own = objectType->ObjectTypeDictionaries()) {
        for (qsizetype i = 0; i < own->Count(); ++i) {
            if (!own->GetString(i).isEmpty())
                dictionaries.Add(own->GetString(i));
        }
    }
    // Dictionaries these object types read through their own code, not through a field.
    if (Ext_SameTextAZ(objectTypeDescriptor, u"DSEEMBRK"_s)) {
        dictionaries.Add(u"DSE2TRM"_s);
    } else if (Ext_SameTextAZ(objectTypeDescriptor, u"SHSTDAGD"_s)) {
        dictionaries.Add(u"SHDGK5R"_s);
    } else if (Ext_SameTextAZ(objectTypeDescriptor, u"ABDBKWEP"_s)) {
        dictionaries.Add(u"BL55817"_s);
        dictionaries.Add(u"BL55897"_s);
    } else if (Ext_SameTextAZ(objectTypeDescriptor, u"ABDBSEP3"_s) &&
               TWObjectTypeInstallationDetail::NetworkYIRMConfigured()) {
        dictionaries.Add(u"SHDGK5"_s);
        dictionaries.Add(u"SHDGK5R"_s);
    }
}

// Gathers what all object types present here use together, without any table filter. The lists
// passed in are switched to sorted and without duplicates, and what they already hold is kept.
void TWClass_ObjectTypeDefinitions::GetCompleteDictUGLList(TBorlexStringList& dictionaries,
                                                           TBorlexStringList* groundDescriptions) const
{
    // groundDescriptions may be null and then stands as a null entry in this loop. Whether case
    // matters is left as the caller set it.
    for (TBorlexStringList* list : {&dictionaries, groundDescriptions}) {
        if (!list)
            continue;
        list->SetDuplicates(dupIgnore);
        list->SetSorted(true);
    }
    const TWClass_ObjectTypes* objectTypes = ObjectTypes();
    for (qsizetype i = 0; objectTypes && i < objectTypes->Count(); ++i) {
        if (const TWClass_ObjectType* objectType = objectTypes->ObjectType(i))
            BuildDictionaryList(objectType->Descriptor(), false, groundDescriptions, dictionaries, {}, {});
    }
}

// Takes out of the lists what the object types still defined here use, so that the rest can be
// deleted. Call it after RemoveObjectType; before that, the object type's own names would all
// count as needed. Either list may be null.
void TWClass_ObjectTypeDefinitions::RemoveNeededDicsUGLFromList(TBorlexStringList* dictionaries,
                                                                TBorlexStringList* groundDescriptions) const
{
    auto neededDictionaries = TWObjectTypeInstallationDetail::CreateNameList();
    auto neededGroundDescriptions = TWObjectTypeInstallationDetail::CreateNameList();
    GetCompleteDictUGLList(*neededDictionaries, neededGroundDescriptions.get());
    // Backwards because of the deletions; a null list starts at -1 and is passed over. The look-up
    // ignores case, as the needed lists come from CreateNameList.
    const auto removeNeeded = [](TBorlexStringList* list, const TBorlexStringList& needed) {
        for (int i = list ? list->Count() - 1 : -1; i >= 0; --i) {
            if (needed.IndexOf((*list)[i]) >= 0)
                list->Delete(i);
        }
    };
    removeNeeded(dictionaries, *neededDictionaries);
    removeNeeded(groundDescriptions, *neededGroundDescriptions);
}

// Appends descriptors or localized display names, depending on descriptors. Only fields are
// examined, so this answers a narrower question than BuildDictionaryList, which also adds an
// object type's own list and the fixed names.
void TWClass_ObjectTypeDefinitions::ListOfObjectTypesUseDictionary(const TDictionaryRegistrationInfo& item,
                                                                   QStringList& list, bool descriptors) const
{
    const auto nameOf = [descriptors](const TWClass_ObjectType& objectType) {
        return descriptors ? objectType.Descriptor() : objectType.DisplayNameUILocalized();
    };
    // A dictionary of a ground description belongs to one table, so the owner is found through
    // that table and at most one name is added. The fields are not searched in this case.
    if (item.UGLDict) {
        if (const TWClass_ObjectType* objectType = FindObjectTypeByTable(item.UGLConfigDescriptor))
            list.append(nameOf(*objectType));
        return;
    }
    const TWClass_ObjectTypes* objectTypes = ObjectTypes();
    for (qsizetype i = 0; objectTypes && i < objectTypes->Count(); ++i) {
        const TWClass_ObjectType* objectType = objectTypes->ObjectType(i);
        if (!objectType)
            continue;
        for (const TWClass_TableStructure* structure : TablesOf(objectType->Descriptor())) {
            if (TWObjectTypeInstallationDetail::FieldsUseDictionary(*structure, item.Descriptor)) {
                list.append(nameOf(*objectType));
                // One table is enough: an object type that uses the dictionary in three tables is
                // still listed once.
                break;
            }
        }
    }
}

bool TWClass_ObjectTypeDefinitions::ObjectTypesUseDictionary(const TDictionaryRegistrationInfo& item) const
{
    QStringList list;
    // Descriptors are asked for because only the presence of an entry matters, which spares the
    // localized names.
    ListOfObjectTypesUseDictionary(item, list, true);
    return !list.isEmpty();
}

// Gathers the dictionaries of the fields alone, across all object types. Ground descriptions, the
// object types' own lists and the fixed names are not included; GetCompleteDictUGLList covers
// those.
void TWClass_ObjectTypeDefinitions::BuildDictionariesList(TBorlexStringList& list) const
{
    const TWClass_ObjectTypes* objectTypes = ObjectTypes();
    for (qsizetype i = 0; objectTypes && i < objectTypes->Count(); ++i) {
        const TWClass_ObjectType* objectType = objectTypes->ObjectType(i);
        if (!objectType)
            continue;
        for (const TWClass_TableStructure* structure : TablesOf(objectType->Descriptor())) {
            if (const TWClass_FieldDefs* fields = structure->FieldDefs())
                fields->GetDictionaryList(&list);
        }
    }
}

// Walks the structures directly and not by object type, so a table shared by two object types is
// not listed once for each of them.
void TWClass_ObjectTypeDefinitions::BuildTableList(const QString& dictionaryDescriptor,
                                                   QStringList& list) const
{
    for (const TWClass_TableStructure* structure : AllStructures()) {
        // A structure without a description still adds a line, an empty one, so the number of
        // lines equals the number of tables found.
        if (TWObjectTypeInstallationDetail::FieldsUseDictionary(*structure, dictionaryDescriptor))
            list.append(structure->Description() ? structure->Description()->DisplayNameCLDefault()
                                                 : QString());
    }
}

// True when the ground description of some class data table uses the dictionary. The
// configurations are asked anew for each table, and the first match ends the search.
bool TWClass_ObjectTypeDefinitions::IsUGLDictionary(const QString& dictionaryDescriptor) const
{
    const IBorlexGroundDescriptions& configurations = IBorlexGroundDescriptions::Current();
    for (const TWClass_TableStructure* structure : AllStructures()) {
        const TWClass_TableDescription* description = structure->Description();
        if (!description || !description->IsClassData())
            continue;
        QStringList used;
        configurations.GetDictionaryList(description->Tab_Desc(), used);
        if (TWObjectTypeInstallationDetail::ContainsAZ(used, dictionaryDescriptor))
            return true;
    }
    return false;
}

// Loads dictionaries, sign libraries and symbol libraries for one object type and remembers it in
// a flag on that object type. The table sets limit the dictionaries only, and only with
// dilopt_LoadTableDictionaries; the libraries are loaded for each of its tables.
void TWClass_ObjectTypeDefinitions::LoadObjectTypeDictionaries(TW_Borlex* database,
                                                               const QString& objectTypeDescriptor,
                                                               const TTableTypeSet& tablesToSkip,
                                                               const TTableTypeSet& tablesToLoad,
                                                               uint32_t loadOptions)
{
    using namespace TWObjectTypeInstallationDetail;
    if (loadOptions & dilopt_CheckObjectTypeInstalled) {
        // The offer alone counts: whatever the user answers, the dictionaries are loaded.
        if (const TWClass_ObjectTypeDefinitions* databaseDefinitions =
                IBorlexObjectTypeInstallation::Current().DatabaseObjectTypeDefinitions(database))
            databaseDefinitions->CheckInstallObjectType(objectTypeDescriptor);
    }
    TWClass_ObjectType* objectType = FindObjectType(objectTypeDescriptor);
    // The flag stands for the object type as a whole and not for a set of tables: once it is set,
    // a later call with other sets loads nothing more. The installation offer above is made before
    // this test, so it can appear even when everything is loaded.
    if (!objectType || objectType->DICSIGNLoaded())
        return;
    try {
        TBorlexStringList dictionaries;
        BuildDictionaryList(objectTypeDescriptor, (loadOptions & dilopt_LoadTableDictionaries) != 0, nullptr,
                            dictionaries, tablesToSkip, tablesToLoad);
        IBorlexDictionaryRegistrationFiles::Current().LoadDictionaryList(dictionaries.ToQStringList(),
                                                                         database);
        if (Ext_SameTextAZ(objectTypeDescriptor, u"W1GRANLY"_s) ||
            Ext_SameTextAZ(objectTypeDescriptor, u"W1GRPANL"_s))
            IBorlexGroundDescriptions::Current().PrepareAnalysisDictionaries();
        IBorlexSignLibraries& libraries = IBorlexSignLibraries::Current();
        for (const TWClass_TableStructure* structure : TablesOf(objectTypeDescriptor)) {
            const int32_t translationType =
                structure->Description() ? structure->Description()->Tab_Language() : 0;
            // The language of the table picks its libraries, with 0 for a table without a
            // description. Several tables may lead to the same library, which is then requested
            // again.
            const QString signTable = libraries.GetSignTable(translationType);
            if (!signTable.isEmpty()) {
                // These names come from the registration and not from this code, so they are
                // checked before they reach the loader. The fixed name further down needs no
                // check.
                CheckPlainLibraryName(signTable);
                libraries.LoadSignLib(signTable, true);
            }
            const QString symbolTable = libraries.GetSymbTable(translationType);
            if (!symbolTable.isEmpty()) {
                CheckPlainLibraryName(symbolTable);
                libraries.LoadSymbolLib(symbolTable, true);
            }
            // Tables of translation type 1 need this symbol library in addition to the one
            // registered for the type, even when none is registered.
            if (translationType == 1)
                libraries.LoadSymbolLib(u"SLAYSYMB"_s, true);
        }
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 2, 2678, -1, {objectType->DisplayNameUILocalized()});
    }
    // Set after the loading, so that an exception leaving the block above keeps the flag unset and
    // the next call tries again.
    objectType->SetDICSIGNLoaded(true);
}

// Copies the dictionaries of one object type between two registrations and writes the
// destination's registration file. No table filter applies, so the dictionaries of all its tables
// are included. An object type unknown here leads to no copy and no save.
void TWClass_ObjectTypeDefinitions::CopyObjectTypeDictionaries(
    const QString& objectTypeDescriptor, IBorlexDictionaryRegistrationFiles& source,
    const QString& destinationFolder, const QString& sourceFolder,
    IBorlexDictionaryRegistrationFiles& destination) const
{
    if (!FindObjectType(objectTypeDescriptor))
        return;
    auto dictionaries = Ext_CreateSortedList();
    BuildDictionaryList(objectTypeDescriptor, false, nullptr, *dictionaries, {}, {});
    // A loop of its own before the copy: one bad name at the end of the list must stop the whole
    // copy and not leave the first half of it in the destination.
    for (int i = 0; i < dictionaries->Count(); ++i)
        TWObjectTypeInstallationDetail::CheckPlainLibraryName((*dictionaries)[i]);
    const QString folder = TWObjectTypeInstallationDetail::NormalisedFolder(destinationFolder);
    destination.CopyDictionariesByList(dictionaries->ToQStringList(), source, folder,
                                       TWObjectTypeInstallationDetail::NormalisedFolder(sourceFolder));
    // Saved after the copy, so that a copy that raises does not leave a registration file naming
    // dictionaries that never arrived.
    destination.SaveDictionaryRegistration(folder);
}

// Copies the sign and symbol files that belong to the translation types of the object type's
// tables. Which names these are comes from the current registration, not from the source folder. A
// file the source folder does not hold is passed over.
void TWClass_ObjectTypeDefinitions::CopyObjectTypeSign(const QString& objectTypeDescriptor,
                                                       const QString& sourceFolder,
                                                       const QString& destinationFolder) const
{
    using namespace TWObjectTypeInstallationDetail;
    if (!FindObjectType(objectTypeDescriptor))
        return;
    // The types pass through a string list and back through toInt, because the list holds text.
    // Its order is therefore that of text, with "10" before "2"; the copy does not depend on it.
    auto translationTypes = Ext_CreateSortedList();
    for (const TWClass_TableStructure* structure : TablesOf(objectTypeDescriptor))
        translationTypes->Add(
            QString::number(structure->Description() ? structure->Description()->Tab_Language() : 0));
    const IBorlexSignLibraries& libraries = IBorlexSignLibraries::Current();
    TProgressActionScope progress(1978, translationTypes->Count() + 1, false);
    for (int i = 0; i < translationTypes->Count(); ++i) {
        const int32_t translationType = (*translationTypes)[i].toInt();
        const QString signTable = libraries.GetSignTable(translationType);
        if (!signTable.isEmpty()) {
            ProgressAction_SetActionTxtInc(signTable);
            CopyLibraryFile(sourceFolder, destinationFolder, signTable, u".SGN"_s);
        }
        const QString symbolTable = libraries.GetSymbTable(translationType);
        if (!symbolTable.isEmpty())
            CopyLibraryFile(sourceFolder, destinationFolder, symbolTable, u".SYM"_s);
    }
}

// Searches the source folder for definition files and builds a tree of folders and object types.
// Each object type shown gets an entry in entries, and its node carries that entry as its object.
// The entries must therefore live as long as the tree is used.
void TWClass_ObjectTypeDefinitions::BuildObjectTypesTV(const QString& sourceFolder, TWClass_BorlexTree& tree,
                                                       LTPBuildTypes buildTypes, const QString& selection,
                                                       TObjectTypeEntries& entries) const
{
    using namespace TWObjectTypeInstallationDetail;
    entries.FreeAll();
    const bool selectLTP = buildTypes.testFlag(LTPBuildType::bt_SelectLTP);
    // bt_DisplayOnlySelected hides object types only together with bt_SelectLTP. With both set and
    // an empty selection, no object type is offered.
    const bool onlySelected = selectLTP && buildTypes.testFlag(LTPBuildType::bt_DisplayOnlySelected);
    QStringList selected;
    if (selectLTP && !selection.isEmpty())
        Ext_SplitByChar(selection, u',', selected, true, true);

    // Made absolute and clean so that RelativeFolderParts can count folder parts. The inner call
    // turns "\" into "/" first; the outer one puts back the closing "/" that cleanPath removes.
    const QString source =
        NormalisedFolder(QDir::cleanPath(QFileInfo(NormalisedFolder(sourceFolder)).absoluteFilePath()));
    const QStringList files = FindDefinitionFiles(source, QString::fromUtf16(FileName));
    if (files.isEmpty())
        return;
    // Created before the files are examined, so the tree can end up with this root alone when each
    // file is filtered out. Without any definition file the tree stays untouched.
    TWClass_BorlexTreeNode* root =
        tree.AddNameNode(nullptr, LocalizedString(1982), nullptr, ObjectTypesImage);
    const QString systemLibraryFolder = ConfiguredSystemLibraryFolder();

    for (const QString& file : files) {
        const QFileInfo info(file);
        if (!info.exists())
            continue;
        const QString fileFolder = QDir::cleanPath(info.absolutePath());
        // The system library is not offered as a source for itself, except for an export, where it
        // is a valid one.
        if (!buildTypes.testFlag(LTPBuildType::bt_ExportLTP) && IsSameFolder(fileFolder, systemLibraryFolder))
            continue;
        // The whole path is tested and not just the file name, so a folder with this word in its
        // name hides everything below it.
        if (!buildTypes.testFlag(LTPBuildType::bt_OnlineUpdate) && file.toUpper().contains(u"DISCONTINUED"_s))
            continue;
        // A damaged or too new file is shown with its error where its object types would be; the
        // other files are still offered.
        auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        QString loadError;
        try {
            definitions->LoadBorlexClassFromFile(file, true);
        } catch (const EBorlexError& e) {
            // Kept as text for the node made at the end of this pass. Only EBorlexError is caught;
            // any other exception ends the building of the tree.
            loadError = GetErrorTextSingleLine(e);
        }
        TBorlexStringList names;
        names.SetSorted(true);
        if (loadError.isEmpty())
            definitions->GetObjectTypeNames(names);

        std::vector<TObjectTypeEntry*> made;
        for (int i = 0; i < names.Count(); ++i) {
            // The object belongs to definitions, which is local to this pass of the loop. Entries
            // and nodes are therefore built from its strings and must not keep this pointer.
            const auto* objectType = static_cast<const TWClass_ObjectType*>(names.Objects(i));
            const QString descriptor = objectType ? objectType->Descriptor() : QString();
            // A descriptor that cannot be installed safely is not offered.
            if (!IsPlainLibraryName(descriptor))
                continue;
            const bool inSelection = ContainsAZ(selected, descriptor);
            if (onlySelected && !inSelection)
                continue;
            made.push_back(entries.AddEntry(NormalisedFolder(fileFolder), descriptor,
                                            Ext_TextBeforeSeparator(names[i], u'[', false),
                                            selectLTP && inSelection));
        }
        // A file without anything to show gets no folder nodes, so no empty branches appear. A
        // damaged file goes on, as its error has to be shown.
        if (made.empty() && loadError.isEmpty())
            continue;

        QStringList path;
        // The last entry speaks for the whole file: when only selected object types are shown,
        // each entry made is checked, and without bt_SelectLTP none is. With
        // bt_DisplayOnlySelected alone the path thus stays empty and the object types hang
        // directly below the root.
        if (!buildTypes.testFlag(LTPBuildType::bt_DisplayOnlySelected) || made.empty() ||
            made.back()->Checked)
            path = RelativeFolderParts(source, fileFolder);
        TWClass_BorlexTreeNode* node = root;
        for (const QString& part : path) {
            TWClass_BorlexTreeNode* child = ChildByText(node, part);
            // Existing folder nodes are used again, so files from "a/b" and "a/c" share the node
            // "a".
            if (!child) {
                child = tree.AddNameNode(node, part, nullptr, FolderImage);
                child->StateIndex = StateUnchecked;
            }
            node = child;
        }
        for (TObjectTypeEntry* entry : made) {
            TWClass_BorlexTreeNode* entryNode = tree.AddNameNode(
                node, entry->LTPName + u" ["_s + entry->LTPDesc + u"]"_s, entry, ObjectTypeImage);
            entryNode->StateIndex = entry->Checked ? StateChecked : StateUnchecked;
        }
        // Without an entry and a check box: nothing of it can be picked.
        if (!loadError.isEmpty())
            tree.AddNameNode(node, info.fileName() + u": "_s + loadError, nullptr, DamagedFileImage);
    }
}

// Shows in three branches what the object type depends on: dictionaries, input masks, and sign and
// symbol libraries. The branch nodes are added even when nothing follows below them. Nothing is
// loaded or changed apart from the tree.
void TWClass_ObjectTypeDefinitions::DisplayDependencies(const QString& objectTypeDescriptor,
                                                        TWClass_BorlexTree& tree) const
{
    const TWClass_ObjectType* objectType = FindObjectType(objectTypeDescriptor);
    if (!objectType)
        return;
    TWClass_BorlexTreeNode* root = tree.AddNameNode(nullptr, objectType->DisplayNameUILocalized(), nullptr,
                                                    TWObjectTypeInstallationDetail::ObjectTypeImage);

    TWClass_BorlexTreeNode* dictionaryNode = tree.AddNameNode(root, LocalizedString(1781), nullptr, 168);
    auto dictionaries = Ext_CreateSortedList();
    BuildDictionaryList(objectTypeDescriptor, false, nullptr, *dictionaries, {}, {});
    const IBorlexDictionaryRegistrationFiles& dictionaryRegistration =
        IBorlexDictionaryRegistrationFiles::Current();
    for (int i = 0; i < dictionaries->Count(); ++i) {
        TDictionaryRegistrationInfo item;
        // A dictionary that is used but not registered has no display name and is left out, so the
        // branch can be shorter than the list from BuildDictionaryList. Masks are treated the same
        // way below.
        if (dictionaryRegistration.GetRegistrationItem((*dictionaries)[i], item))
            tree.AddNameDescriptorNode(dictionaryNode, item.DisplayNameUILocalized, nullptr, 169,
                                       (*dictionaries)[i]);
    }

    TWClass_BorlexTreeNode* maskNode = tree.AddNameNode(root, LocalizedString(4130), nullptr, 107);
    TBorlexStringList masks;
    TWObjectTypeInstallationDetail::CollectObjectTypeMasks(*objectType, masks);
    const IBorlexInputMaskRegistration& maskRegistration = IBorlexInputMaskRegistration::Current();
    for (int i = 0; i < masks.Count(); ++i) {
        QString name;
        if (maskRegistration.GetMaskDisplayName(masks[i], name))
            tree.AddNameDescriptorNode(maskNode, name, nullptr, 107, masks[i]);
    }

    TWClass_BorlexTreeNode* libraryNode =
        tree.AddNameNode(root, LocalizedString(2556) + u"/"_s + LocalizedString(2557), nullptr, 30);
    const IBorlexSignLibraries& libraries = IBorlexSignLibraries::Current();
    // One translation type stands for the whole object type here, whereas CopyObjectTypeSign goes
    // through the type of each table.
    const int32_t translationType = FindObjectTypeTranslationID(objectTypeDescriptor);
    const QString signTable = libraries.GetSignTable(translationType);
    if (!signTable.isEmpty())
        tree.AddNameNode(libraryNode, signTable, nullptr, 172);
    const QString symbolTable = libraries.GetSymbTable(translationType);
    if (!symbolTable.isEmpty())
        tree.AddNameNode(libraryNode, symbolTable, nullptr, 173);
}

bool TWClass_ObjectTypeDefinitions::CheckObjectTypesOnlineUpdate()
{
    for (const auto& update : TWObjectTypeInstallationDetail::ObjectTypeUpdates) {
        const QString descriptor = QString::fromUtf16(update.Descriptor);
        const TWClass_ObjectType* objectType = FindObjectType(descriptor);
        // An object type that is not defined here is passed over, since there is nothing to
        // update. One that already has the version from the table, such as 1.0.0, is not lower and
        // is not listed.
        if (objectType && objectType->VersionIsLower(QString::fromUtf16(update.CurrentVersion)))
            UpdateList().append(descriptor);
    }
    return !UpdateList().isEmpty();
}
