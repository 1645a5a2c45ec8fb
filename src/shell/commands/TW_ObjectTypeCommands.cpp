/*
 * Exports object types into archives, mails and uninstalls them, and changes their creation
 * options and units. Mailing builds on the export, which gathers the layouts in a temporary work
 * folder and then has InstallObjectTypes make the archive. A caller asks for the refusal text
 * before uninstalling, since UninstallObjectTypes does not ask for it itself. Units are edited on
 * copies: ObjectTypeUnitStructures hands them out and TakeOverObjectTypeUnits merges them back.
 * Nothing is kept between calls; changes go into the definitions passed in.
 */
#include "shell/commands/TW_ObjectTypeCommands.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_MailSending.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableStructures.h"
#include "shell/start/TW_ObjectTypeInstall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace TWObjectTypeCommandsDetail {

constexpr uint16_t TextObjectType = 5491;
constexpr uint16_t TextUnableToDeinstall = 8728;
constexpr uint16_t TextLinkedInto = 8727;
constexpr uint16_t TextBadDescriptor = 4169;
constexpr uint16_t TextFolderNotCreated = 1709;

// An empty folder stays empty, because a slash alone would name the root; "C:/SYS" becomes
// "C:/SYS/", and a path ending in a slash is unchanged.
QString ObjectTypeCommandFolder(const QString& folder)
{
    return folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

// A private folder below the temporary folder; raises when it cannot be made.
std::unique_ptr<QTemporaryDir> NewWorkFolder()
{
    // QTemporaryDir replaces the X's with random characters, so parallel runs get separate
    // folders, and it deletes the folder with its content when the pointer goes.
    auto folder = std::make_unique<QTemporaryDir>(QDir(GetTempFolder()).filePath(u"borlex-ot-XXXXXX"_s));
    if (!folder->isValid())
        throw EBorlexError::CreateResFmt(TextFolderNotCreated, {TWVariant(GetTempFolder())});
    return folder;
}

QStringList StringListItems(const TWClass_StringList* list)
{
    QStringList items;
    for (qsizetype i = 0; list && i < list->Count(); ++i)
        items.append(list->GetString(i));
    return items;
}

} // namespace TWObjectTypeCommandsDetail

using namespace TWObjectTypeCommandsDetail;

QString ObjectTypeMailArchiveName(const QString& folder, const QStringList& descriptors)
{
    const QString name = LocalizedString(TextObjectType) + u' ' + descriptors.join(u' ') + u".zip"_s;
    // The descriptors become part of a file name: nothing may lead out of the folder.
    if (!Ext_IsPlainFileName(name))
        throw EBorlexError::CreateRes(TextBadDescriptor);
    return ObjectTypeCommandFolder(folder) + name;
}

void CopyObjectTypeExportLayouts(const QString& layoutFolder, const QString& programDataFolder,
                                 const QString& workFolder)
{
    // Both paths are made absolute and cleaned so that the prefix test compares like with like;
    // cleaning also drops a trailing slash, which is added back there.
    const QString source = QDir::cleanPath(QFileInfo(layoutFolder).absoluteFilePath());
    const QString programData = QDir::cleanPath(QFileInfo(programDataFolder).absoluteFilePath());
    QString base = u"LAYOUTS"_s;
    // The slash keeps "C:/Data2/LAYOUTS" from counting as inside "C:/Data". For
    // "C:/Data/LAYOUTS/A" the cut starts at 7 + 1 = 8 and leaves "LAYOUTS/A".
    if (!programDataFolder.isEmpty() && source.startsWith(programData + u'/', Qt::CaseInsensitive))
        base = source.mid(programData.size() + 1);
    QStringList files;
    FindFilesInFolders(source, u"*.WLO"_s, files, true);
    const QString target = ObjectTypeCommandFolder(workFolder) + base + u'/';
    for (const QString& file : files) {
        // A file "LOG/X.WLO" keeps its sub-folder in the copy, so the target folder is made for
        // each file before copying.
        const QString copy = target + QDir(source).relativeFilePath(file);
        ForceFileFolder(copy);
        CopyFileOrFail(file, copy);
    }
}

void ExportObjectTypes(const QStringList& descriptors, const QString& layoutFolder, const QString& archive)
{
    // The work folder must outlive the call of InstallObjectTypes below; its destructor clears it
    // on return and on a raise alike.
    const std::unique_ptr<QTemporaryDir> work = NewWorkFolder();
    const QString workFolder = ObjectTypeCommandFolder(work->path());
    if (!layoutFolder.isEmpty()) {
        const TWClass_BorlexConfig* config = BorlexConfig();
        CopyObjectTypeExportLayouts(
            layoutFolder,
            config && config->ConfigSystem() ? config->ConfigSystem()->ProgramDataFolder() : QString(),
            workFolder);
    }
    InstallObjectTypes(descriptors, workFolder, archive);
}

int MailObjectTypes(const QStringList& descriptors, const QString& layoutFolder)
{
    // The archive gets a folder of its own, apart from the work folder that the export drops when
    // it returns. The outbox lives until the mail call is over and also goes when the export
    // raises.
    const std::unique_ptr<QTemporaryDir> outbox = NewWorkFolder();
    const QString archive = ObjectTypeMailArchiveName(outbox->path(), descriptors);
    ExportObjectTypes(descriptors, layoutFolder, archive);
    const int result = SendMailWithAttachment(LocalizedString(TextObjectType), QString(), QString(), archive,
                                              QString(), QString(), QString());
    QFile::remove(archive);
    return result;
}

QStringList ObjectTypesLinkingTo(const TWClass_ObjectTypeDefinitions& definitions, const QString& descriptor)
{
    QStringList linking;
    const TWClass_ObjectTypes* objectTypes = definitions.ObjectTypes();
    for (qsizetype i = 0; objectTypes && i < objectTypes->Count(); ++i) {
        const TWClass_ObjectType* other = objectTypes->ObjectType(i);
        if (!other || other->Descriptor() == descriptor)
            continue;
        const TWClass_StringList* links = other->LinkedObjectTypes();
        if (links && links->HasString(descriptor, false))
            linking.append(other->Descriptor());
    }
    return linking;
}

QString ObjectTypesUninstallRefusal(const TWClass_ObjectTypeDefinitions& definitions,
                                    const QStringList& descriptors)
{
    // The first blocked descriptor decides the text. With A and B to go, where B and C link A, B
    // is passed over and only C is named; without C both may go.
    for (const QString& descriptor : descriptors) {
        QStringList names;
        for (const QString& linking : ObjectTypesLinkingTo(definitions, descriptor)) {
            if (!descriptors.contains(linking))
                names.append(definitions.ObjectTypeDisplayNameUILocalized(linking));
        }
        if (!names.isEmpty())
            return LocalizedString(TextUnableToDeinstall) + u' ' +
                   LocalizedStringFmt(TextLinkedInto, {TWVariant(names.join(u"\r\n"_s))});
    }
    return QString();
}

void UninstallObjectTypes(TWClass_ObjectTypeDefinitions& definitions, const QStringList& descriptors,
                          bool withFiles, const QString& folder)
{
    // Each call works on the definitions the earlier ones left; a raise ends the loop with the
    // earlier types already gone.
    for (const QString& descriptor : descriptors)
        definitions.DeleteObjectType(descriptor, withFiles, folder);
}

void DeleteObjectTypeManual(const QString& descriptor, const QString& folder)
{
    const QString manual = descriptor.compare(u"ABDBSEP3"_s, Qt::CaseInsensitive) == 0
                               ? Ext_FindSystemLibraryFile(folder, u"ABVZVKQ.PDF"_s)
                               : QString();
    if (!manual.isEmpty())
        QFile::remove(manual);
}

bool SetObjectTypeCreationOptions(TWClass_ObjectTypeDefinitions& definitions, const QString& descriptor,
                                  bool canCreate, bool canCreateMesProgramms, const QString& folder)
{
    // An unknown descriptor, or flags that already have these values, ends the call before
    // anything is set or saved.
    TWClass_ObjectType* objectType = definitions.FindObjectType(descriptor);
    if (!objectType)
        return false;
    if (objectType->CanCreate() == canCreate && objectType->CanCreateMesProgramms() == canCreateMesProgramms)
        return false;
    uint32_t options = objectType->Options();
    // Changes one bit and leaves the other options alone: with options 5 (binary 101), clearing
    // bit 0 gives 4 and setting bit 1 gives 7.
    const auto setBit = [&options](int bit, bool on) {
        options = on ? options | (1u << bit) : options & ~(1u << bit);
    };
    setBit(TWClass_ObjectType::otopt_CanCreate, canCreate);
    setBit(TWClass_ObjectType::otopt_CanCreateMesProgramms, canCreateMesProgramms);
    objectType->SetOptions(options);
    definitions.SaveUpdates(ObjectTypeCommandFolder(folder));
    return true;
}

bool ObjectTypeHasUnitTables(const TWClass_ObjectTypeDefinitions& definitions, const QString& descriptor)
{
    const TWClass_ObjectType* objectType = definitions.FindObjectType(descriptor);
    return objectType && definitions.TableStructures() &&
           TWClass_TableStructures::CanHaveUnits(StringListItems(objectType->TableNames()),
                                                 *definitions.TableStructures());
}

std::unique_ptr<TWClass_TableStructures>
ObjectTypeUnitStructures(const TWClass_ObjectTypeDefinitions& definitions, const QString& descriptor)
{
    const TWClass_ObjectType* objectType = definitions.FindObjectType(descriptor);
    if (!objectType || !definitions.TableStructures())
        return nullptr;
    // The structures form a root of their own that the caller owns; edits reach the definitions
    // only through TakeOverObjectTypeUnits.
    auto structures = TW_Borlex::CreateRoot<TWClass_TableStructures>();
    structures->AddTableStructuresForUnits(StringListItems(objectType->TableNames()),
                                           *definitions.TableStructures());
    structures->SortUp(true);
    return structures;
}

void TakeOverObjectTypeUnits(TWClass_ObjectTypeDefinitions& definitions,
                             const TWClass_TableStructures& edited, const QString& folder)
{
    // The merge changes the definitions in memory before they are saved; the edited copies are
    // only read and stay with the caller.
    if (TWClass_TableStructures* structures = definitions.TableStructures())
        structures->InsertStructures(&edited);
    definitions.SaveUpdates(ObjectTypeCommandFolder(folder));
}
