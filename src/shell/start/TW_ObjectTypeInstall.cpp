/*
 * Copies one object type from a source folder into a target system library and merges it into the
 * registries passed in, which are then saved into the target. The online update and the export
 * both go through InstallObjectType: the update passes the running system's registries and
 * otim_Install, the export passes registries it has just created and otim_Export.
 * InstallObjectType first reads the source into temporary registries of its own and only then
 * writes. Failures raise EBorlexError, except for companion files, whose copy errors are
 * swallowed.
 */
#include "shell/start/TW_ObjectTypeInstall.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_InputMaskSystemLoader.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/net/TBorlexHTTP.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "import/TImportExportFilters.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/objecttypes/TObjectTypeEntry.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

namespace TWObjectTypeInstallDetail {

// Numbers of localized texts. They serve as error numbers, as progress titles and, through
// LocalizedString, as extra lines of an error.
constexpr uint16_t TextBadDescriptor = 4169;
constexpr uint16_t TextObjectTypeNotDefined = 1928;
constexpr uint16_t TextInstallObjectType = 1994;
constexpr uint16_t TextExportObjectType = 4127;
constexpr uint16_t TextNotOnWebsite = 4610;
constexpr uint16_t TextContactAdministrator = 2909;
constexpr uint16_t TextNoObjectTypes = 5450;
constexpr uint16_t TextInformation = 5855;
constexpr uint16_t TextDownloadFailed = 5661;

// An empty folder stays empty instead of becoming "/", because callers test the result with
// isEmpty. "C:\lib" becomes "C:/lib/", so a file name can be appended directly.
QString WithSlash(const QString& folder)
{
    QString path = folder;
    path.replace(u'\\', u'/');
    if (!path.isEmpty() && !path.endsWith(u'/'))
        path += u'/';
    return path;
}

// The descriptor names files ("<descriptor>.WLS") and registry entries: 8 letters, digits or "_".
void CheckDescriptor(const QString& descriptor)
{
    // Length alone is not enough, since the descriptor becomes part of file names: "ABDBSEP3"
    // passes, while "../../ab" also has 8 characters but fails at its first dot.
    bool plain = descriptor.size() == 8;
    for (const QChar c : descriptor) {
        const char16_t u = c.unicode();
        plain = plain && ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') ||
                          u == u'_');
    }
    if (!plain)
        throw EBorlexError::CreateRes(TextBadDescriptor);
}

// The sub-folder of that name, found whatever its case; empty when there is none.
QString FindSubFolder(const QString& folder, const QString& name)
{
    // The folder must already end in "/", as the result is built by plain concatenation. Symbolic
    // links are left out of the search.
    const QStringList folders = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString& candidate : folders) {
        // Returns the spelling found on disk rather than the one asked for, so the path also opens
        // on a case-sensitive file system.
        if (Ext_SameTextAZ(candidate, name))
            return folder + candidate + u'/';
    }
    return QString();
}

// Companion files are a convenience: one that cannot be copied leaves the installation going.
void CopyCompanionFile(const QString& sourceFolder, const QString& name, const QString& targetFolder,
                       int mode)
{
    const QString source = Ext_FindSystemLibraryFile(sourceFolder, name);
    // An empty target means that no folder was given or configured. The file is then skipped, not
    // written to a relative path.
    if (source.isEmpty() || targetFolder.isEmpty())
        return;
    try {
        CopyFileIfNewer(source, Ext_SystemLibraryFilePath(targetFolder, name), mode);
    } catch (const std::exception&) {
    }
}

void CopyCompanionFolder(const QString& sourceFolder, const QString& subFolder, const QString& targetFolder,
                         const QString& masks)
{
    const QString source = FindSubFolder(sourceFolder, subFolder);
    if (source.isEmpty() || targetFolder.isEmpty())
        return;
    try {
        CopyFolderFiles(source, targetFolder, masks, false, 0, false, false);
    } catch (const std::exception&) {
    }
}

// Reads the step's program-wide objects again from the folder; a step without a loader (its
// subsystem not built in) has nothing to read.
void ReloadSystemLibraryStep(TSystemLibraryStep step, const QString& folder)
{
    // A slot without Load returns before Free is reached, so existing objects are not freed when
    // nothing could replace them.
    const TSystemLibraryLoaderSlot& slot = SystemLibraryLoader(step);
    if (!slot.Load)
        return;
    if (slot.Free)
        slot.Free();
    slot.Load(folder);
}

// The copy-if-newer modes of CopyFileIfNewer.
constexpr int CopyWhenNotOlder = 0;
constexpr int CopyWhenNewer = 1;

} // namespace TWObjectTypeInstallDetail

bool CopyImportExportFilters(const QString& sourceFolder, const QString& targetFolder, bool reload)
{
    using namespace TWObjectTypeInstallDetail;
    const QString name = u"IMEXFLTR.SYS"_s;
    const QString source = Ext_FindSystemLibraryFile(WithSlash(sourceFolder), name);
    if (source.isEmpty())
        return false;
    const QString target = WithSlash(targetFolder);
    // When nothing was copied the loaded filters are not read again either, and the caller gets
    // false.
    if (!CopyFileIfNewer(source, Ext_SystemLibraryFilePath(target, name), CopyWhenNotOlder))
        return false;
    // Only a loaded set is read again, and it is replaced only by one that reads: a damaged copy
    // raises the loader's error and the program keeps working with the filters it had.
    if (reload && SystemSEPFilters())
        LoadImportExportFilters(target);
    return true;
}

// Works in two phases: up to the folder defaults it only reads, and from CopyImportExportFilters
// on it writes files and changes the target registries. A new check that can reject the source
// belongs in the first phase.
void InstallObjectType(const QString& sourceFolder, const QString& targetFolder, const QString& descriptor,
                       bool copyLayouts, TWClass_MeasurementDescription& targetDescription,
                       TWClass_InputMaskRegistration& targetMasks,
                       TWClass_DictionaryRegistration& targetDictionaries,
                       TWClass_ObjectTypeDefinitions& targetObjectTypes, int32_t mode,
                       const TObjectTypeInstallFolders& folders)
{
    using namespace TWObjectTypeInstallDetail;
    CheckDescriptor(descriptor);
    const QString source = WithSlash(sourceFolder);
    const QString target = WithSlash(targetFolder);
    // True for every mode but otim_Export, whereas other tests below ask for otim_Install. The two
    // agree for the two defined modes; a third mode would need a decision at each test.
    const bool intoRunningSystem = mode != otim_Export;

    // Everything of the source is read and checked first: a damaged package or one without the
    // object type leaves the target as it was.
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    definitions->LoadBorlexClassFromFile(
        Ext_SystemLibraryFilePath(source, QString::fromUtf16(TWClass_ObjectTypeDefinitions::FileName)), true);
    if (!definitions->FindObjectType(descriptor))
        throw EBorlexError::CreateResFmt(TextObjectTypeNotDefined, {descriptor});
    // The mask and dictionary files are optional. Without one the registration stays empty and is
    // still passed on below, so the later calls need no special case.
    auto masks = TW_Borlex::CreateRoot<TWClass_InputMaskRegistration>();
    if (!Ext_FindSystemLibraryFile(source, QString::fromUtf16(TWClass_InputMaskRegistration::FileName))
             .isEmpty())
        masks->LoadRegistrationFile(source);
    auto dictionaries = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
    if (!Ext_FindSystemLibraryFile(source, QString::fromUtf16(TWClass_DictionaryRegistration::FileName))
             .isEmpty())
        dictionaries->LoadRegistrationFile(source);
    // Stays null when the source has no measurement description; the last step then neither merges
    // nor saves one.
    std::unique_ptr<TWClass_MeasurementDescription> description;
    if (!Ext_FindSystemLibraryFile(source, QString::fromUtf16(TWClass_MeasurementDescription::FileName))
             .isEmpty()) {
        description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
        description->DESCRIPTION_LoadFromFolder(source);
        description->DESCRIPTION_RemoveUselessDataTypes(*definitions, descriptor);
    }

    // A folder given by the caller wins, and the configured one only fills a gap. If both are
    // lacking the path stays empty and the copy helpers skip that target.
    QString layoutFolder = WithSlash(folders.LayoutFolder);
    QString queryDefFolder = WithSlash(folders.QueryDefFolder);
    if (const TWClass_BorlexConfig* config = BorlexConfig(); config && config->ConfigSystem()) {
        if (layoutFolder.isEmpty())
            layoutFolder = config->ConfigSystem()->LayoutFolder();
        if (queryDefFolder.isEmpty())
            queryDefFolder = config->ConfigSystem()->QueryDefFolder();
    }

    const bool existed = targetObjectTypes.HasObjectType(descriptor);
    // Runs before the registries change, so a filter file that fails to load ends the installation
    // with targetObjectTypes still unmodified. An export copies the file without reloading the
    // program's filters.
    CopyImportExportFilters(source, target, mode == otim_Install);
    // The old entry goes first, so that the descriptor is not in the registry twice after the add.
    if (existed)
        targetObjectTypes.RemoveObjectType(descriptor);
    targetObjectTypes.AddObjectType(*definitions, descriptor, false, true);
    if (intoRunningSystem)
        targetObjectTypes.LoadUGLConfigs(target);
    definitions->CopyObjectTypeDictionaries(descriptor, *dictionaries, target, source, targetDictionaries);
    masks->CopyObjectTypeMasks(*definitions, descriptor, target, source, targetMasks);
    // Mind the argument order: this call takes source before target, the two calls above take
    // target before source.
    definitions->CopyObjectTypeSign(descriptor, source, target);
    targetObjectTypes.SaveUpdates(target);
    // Has to follow CopyObjectTypeSign, because the reload reads the files in the target folder.
    if (intoRunningSystem)
        ReloadSystemLibraryStep(TSystemLibraryStep::sls_SymbolsAndSigns, target);

    // The PDF goes along in both modes, but the layout belongs to the running system's layout
    // folder and is left out of an export.
    if (Ext_SameTextAZ(descriptor, u"ABDBSEP3"_s)) {
        CopyCompanionFile(source, u"ABVZVKQ.PDF"_s, target, CopyWhenNotOlder);
        if (mode == otim_Install)
            CopyCompanionFile(source, u"PTK25_SC.WLO"_s, layoutFolder, CopyWhenNotOlder);
    }
    if (Ext_SameTextAZ(descriptor, u"W1BORLOG"_s)) {
        CopyCompanionFile(source, u"AGSLegend.WLQ"_s, target, CopyWhenNotOlder);
        CopyCompanionFile(source, u"AGSExport.SYS"_s, target, CopyWhenNotOlder);
    }
    // In an export copyLayouts has no effect, as layouts and queries live outside the system
    // library folder.
    if (copyLayouts && mode == otim_Install)
        CopyCompanionFolder(source, u"LAYOUTS"_s, layoutFolder, u"*.WLO;*.WLL"_s);
    if (mode == otim_Install)
        CopyCompanionFolder(source, u"QUERYDEF"_s, queryDefFolder, u"*.WLQ;*.WSQ"_s);
    CopyCompanionFile(source, descriptor + u".WLS"_s, target, CopyWhenNewer);

    if (description) {
        // The source dictionaries are lent as a plain pointer and stay owned by this function,
        // which frees them on return.
        targetDescription.DESCRIPTION_SYSTEM_Update(*description, dictionaries.get(), target, source,
                                                    targetDictionaries);
        targetDescription.DESCRIPTION_SaveToFolder(target);
    }
}

namespace TWObjectTypeInstallDetail {

QString SystemLibraryFolder()
{
    // Gives an empty string while there is no configuration; TSystemRegistries::Check treats that
    // as a system library that is not loaded.
    const TWClass_BorlexConfig* config = BorlexConfig();
    return config && config->ConfigSystem() ? config->ConfigSystem()->SyslibFolder() : QString();
}

// The running system's registries; an installation needs every one of them.
struct TSystemRegistries
{
    // The pointers are fetched once, when the struct is created, and are not owned. They may be
    // null until Check has passed, and the registries must not be replaced while the struct is in
    // use.
    TWClass_MeasurementDescription* Description = SystemMeasurementDescription();
    TWClass_InputMaskRegistration* Masks = InputMaskRegistration();
    TWClass_DictionaryRegistration* Dictionaries = DictionaryRegistration();
    TWClass_ObjectTypeDefinitions* ObjectTypes = SystemObjectTypeDefinitions();

    void Check() const
    {
        if (!Description || !Masks || !Dictionaries || !ObjectTypes || SystemLibraryFolder().isEmpty())
            throw EBorlexError::CreateStr(u"The system library is not loaded."_s);
    }
};

// The address below the update server's object-type folder.
QString ObjectTypeAddress(const QString& server, const QString& fileName)
{
    QString base = server;
    // Strips every trailing slash, so a server text ending in "//" still gives exactly one "/"
    // before "objecttypes".
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + u"/objecttypes/"_s + fileName;
}

} // namespace TWObjectTypeInstallDetail

bool UpdateObjectTypesOnline(const QStringList& descriptors)
{
    using namespace TWObjectTypeInstallDetail;
    const QString server = UpdateServerURL();
    if (server.isEmpty()) {
        EBorlexError e = EBorlexError::Create(
            TextDownloadFailed,
            u"No update server is set (\"UpdateServerURL\" in the section \"System\")."_s);
        e.AddLine(LocalizedString(TextDownloadFailed));
        throw e;
    }
    const TSystemRegistries system;
    system.Check();
    // One step more than there are descriptors: 3 descriptors give 4 steps, of which the loop
    // below takes 3.
    TProgressActionScope progress(TextInstallObjectType, static_cast<int32_t>(descriptors.size()) + 1, false);
    // Qt replaces the XXXXXX with random characters and deletes the folder when this object goes
    // out of scope, also when an exception leaves the function.
    QTemporaryDir temporary(GetTempFolder() + u"ObjectTypesAll-XXXXXX"_s);
    if (!temporary.isValid())
        throw EBorlexError::CreateStr(temporary.errorString());
    const QString folder = WithSlash(temporary.path());
    bool installed = false;
    // The system tree shows what was installed, also when a later object type failed.
    struct TRefreshWhenInstalled
    {
        // A reference, so the destructor sees the value at exit and not the false it had at
        // creation. Being declared after the temporary folder, this object is destroyed before it.
        const bool& Installed;
        ~TRefreshWhenInstalled()
        {
            if (Installed)
                PostBorlexMessage({bmc_SystemTypesChanged, 0, QString()});
        }
    } refresh{installed};

    TBorlexHTTP& http = GlobalHTTPClient();
    // A cancelled download stops here as a cancel.
    if (!http.DownloadAndUnzip(TextInstallObjectType, ObjectTypeAddress(server, u"ObjectTypesAll.zip"_s), folder,
                               true))
        RaiseUserCancelled();
    TObjectTypeEntries entries;
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    // Fills entries from the unpacked package. The tree is required by the call but not used
    // afterwards.
    system.ObjectTypes->BuildObjectTypesTV(folder, *tree, LTPBuildType::bt_OnlineUpdate, QString(), entries);
    if (entries.Count() == 0) {
        MessageBoxRes(TextNoObjectTypes, TextInformation, mtInformation);
        return false;
    }
    // Object types are installed one by one without a rollback: if the second of three raises, the
    // first stays installed and the third is not tried.
    for (const QString& descriptor : descriptors) {
        const TObjectTypeEntry* entry = entries.FindEntry(descriptor);
        if (!entry) {
            EBorlexError e = EBorlexError::CreateResFmt(TextNotOnWebsite, {descriptor});
            e.AddLine(LocalizedString(TextContactAdministrator));
            throw e;
        }
        ProgressAction_SetActionTxtInc(entry->LTPName);
        // The archive is named after the last part of the entry's source folder, so a SourceDir
        // ending in "/ABC" leads to "ABC.zip".
        const QString archive = QDir(entry->SourceDir).dirName();
        // Checked before the name goes into the address, since it comes from the package's content
        // and not from the caller.
        if (!Ext_IsPlainFileName(archive))
            throw EBorlexError::CreateResFmt(TextNotOnWebsite, {descriptor});
        if (!http.DownloadAndUnzip(TextInstallObjectType, ObjectTypeAddress(server, archive + u".zip"_s), folder,
                                   true))
            RaiseUserCancelled();
        // SourceDir is read only now, after the type's own archive was unpacked into the same
        // temporary folder. No folders are passed, so layouts and queries go to the configured
        // ones.
        InstallObjectType(entry->SourceDir, SystemLibraryFolder(), entry->LTPDesc, true, *system.Description,
                          *system.Masks, *system.Dictionaries, *system.ObjectTypes, otim_Install);
        // Set only once InstallObjectType has returned, so a failure on the first descriptor posts
        // no refresh.
        installed = true;
    }
    return installed;
}

void InstallObjectTypes(const QStringList& descriptors, const QString& targetFolder,
                        const QString& zipFileName)
{
    using namespace TWObjectTypeInstallDetail;
    const TSystemRegistries system;
    system.Check();
    // One set of registries serves the whole loop, so each save also contains the earlier object
    // types: after the second descriptor the saved definitions hold both.
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto dictionaries = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
    auto masks = TW_Borlex::CreateRoot<TWClass_InputMaskRegistration>();
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    const QString target = WithSlash(targetFolder);
    {
        // The inner block ends this progress action before ZipFolder starts showing its own.
        TProgressActionScope progress(TextExportObjectType, static_cast<int32_t>(descriptors.size()) + 1,
                                      false);
        for (const QString& descriptor : descriptors) {
            // Looked up only for the name on display. An unknown descriptor is shown as it is, and
            // InstallObjectType then raises if the library's definition file lacks it too.
            const TWClass_ObjectType* objectType = system.ObjectTypes->FindObjectType(descriptor);
            ProgressAction_SetActionTxtInc(objectType ? objectType->DisplayNameUILocalized() : descriptor);
            InstallObjectType(SystemLibraryFolder(), target, descriptor, false, *description, *masks,
                              *dictionaries, *definitions, otim_Export);
        }
    }
    // The target is passed twice: as the folder to pack and as the base the archive's entries are
    // relative to.
    ZipFolder(target, target, zipFileName, zipo_ShowProgress | zipo_AllowCancel);
}
