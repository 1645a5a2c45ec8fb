#include "shell/start/TW_ProgramDataInstall.h"

#include "database/model/TW_BorlexApplication.h"
#include "export/gridding/TW_InterpolationExport.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DefaultDatabase.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "shell/TW_DefaultSystemLibrary.h"
#include "shell/start/TW_SystemLibraryLoad.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace TWProgramDataInstallDetail {

constexpr uint16_t TextInstalling = 10253; // "Setting up the program for its first start"
constexpr uint16_t TextNoParent = 10254;   // "... cannot be made: the folder %s above it does not exist."
constexpr uint16_t TextParentLocked =
    10255;                              // "... cannot be made: the folder %s above it may not be written."
constexpr uint16_t TextForeign = 10256; // "The folder %s holds files but no main INI file ..."
constexpr uint16_t TextNotInstalled = 10257; // "The program-data folder %s could not be installed."

// Empty: the steps of the installation are not reported (a test follows them).
constinit TBorlexFunctionHook<TProgramDataInstallHook> Hook(u"ProgramDataInstallHook");
const TBorlexHookRegistration HookRegistered(Hook, bhd_Serves);

QString Clean(const QString& folder)
{
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

bool IsEmptyFolder(const QString& folder)
{
    return QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// The folder beside the program-data folder in which the installation is made.
QString StagingFolder(const QString& folder)
{
    const QFileInfo info(folder);
    return info.absolutePath() + u"/."_s + info.fileName() + u".installing"_s;
}

bool HasMarker(const QString& folder)
{
    return QFileInfo::exists(folder + u'/' + ProgramDataInstallMarker());
}

void Reached(TProgramDataInstallStep step, const QString& folder)
{
    // A copy: a hook that replaces itself finishes safely.
    const TProgramDataInstallHook hook = Hook.Current();
    if (hook)
        hook(step, folder + u'/');
}

// Everything in the folder goes; the folder stays.
void EmptyFolder(const QString& folder)
{
    QDir dir(folder);
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.absoluteFilePath()).removeRecursively();
        else
            QFile::remove(entry.absoluteFilePath());
    }
}

// The configuration, application root and system library of the folder being installed, freed
// at the end whatever happens.
class TInstallScope
{
public:
    TInstallScope(const QString& folder, const QString& programFileFolder)
    {
        TBorlexConfigFolders folders;
        folders.ProgramFileFolder = programFileFolder;
        folders.ProgramDataFolder = folder + u'/';
        CreateConfiguration(folders);
        RefreshConfigDatabase();
        CreateBorlexApplication();
    }
    ~TInstallScope()
    {
        if (FLoaded)
            FreeSystemLibrary();
        FreeBorlexApplication();
        FreeConfiguration();
        RefreshConfigDatabase();
    }
    TInstallScope(const TInstallScope&) = delete;
    TInstallScope& operator=(const TInstallScope&) = delete;

    void LoadSystemLibrary(const QString& folder)
    {
        FLoaded = true;
        ::LoadSystemLibrary(folder);
    }

private:
    bool FLoaded = false;
};

// The installation's own steps in the folder (which holds the marker already).
void InstallInto(const QString& folder, const QString& programFileFolder, const QString& loginName)
{
    TInstallScope scope(folder, programFileFolder);
    TWClass_BorlexConfig* config = BorlexConfig();
    const QString syslib = config->ConfigSystem()->SyslibFolder();
    InstallDefaultSystemLibrary(syslib);
    InstallDefaultSystemQueries(config->ConfigSystem()->QueryDefFolder());
    InstallDefaultSystemSources(config->ConfigSystem()->SourceFolder());
    InstallDefaultSystemLayouts(config->ConfigSystem()->LayoutFolder());
    InstallDefaultConfigFiles(config->ConfigSystem()->ConfigFolder());
    InstallDefaultInterpolationTemplates(config->ConfigSystem()->SurferTemplateFile(), InstalledGridHost());
    InstallDefaultHelp();
    Reached(TProgramDataInstallStep::SystemLibraryCopied, folder);
    config->WriteString(u"Database"_s, u"DefaultDB"_s, DefaultDatabaseName());
    Reached(TProgramDataInstallStep::IniFileWritten, folder);
    // The default database needs the object types.
    scope.LoadSystemLibrary(syslib);
    Reached(TProgramDataInstallStep::SystemLibraryLoaded, folder);
    TWClass_Database* database = PrepareDefaultDatabase(loginName);
    // Closed, so that nothing of it stays open in the folder that is renamed.
    database->BorlexClose();
    Reached(TProgramDataInstallStep::DatabaseMade, folder);
}

} // namespace TWProgramDataInstallDetail

using namespace TWProgramDataInstallDetail;

QString ProgramDataInstallMarker()
{
    return u"BORLEX.INSTALLING"_s;
}

TProgramDataState ProgramDataFolderState(const QString& folder)
{
    const QString path = Clean(folder);
    const QFileInfo info(path);
    if (!info.exists())
        return TProgramDataState::Missing;
    if (HasMarker(path))
        return TProgramDataState::Unfinished;
    if (IsEmptyFolder(path))
        return TProgramDataState::Empty;
    if (QFileInfo::exists(path + u"/BORLEX.INI"_s))
        return TProgramDataState::Installed;
    return TProgramDataState::Foreign;
}

bool ProgramDataFolderNeedsInstall(const QString& folder)
{
    const TProgramDataState state = ProgramDataFolderState(folder);
    return state == TProgramDataState::Missing || state == TProgramDataState::Empty ||
           state == TProgramDataState::Unfinished;
}

void InstallProgramDataFolder(const QString& folder, const QString& programFileFolder,
                              const QString& loginName)
{
    const QString target = Clean(folder);
    const QString parent = QFileInfo(target).absolutePath();
    // As the messages name them: folders with a trailing "/".
    const QString targetName = target + u'/';
    const QString parentName = parent.endsWith(u'/') ? parent : parent + u'/';
    const TProgramDataState state = ProgramDataFolderState(target);
    if (state == TProgramDataState::Installed)
        return;
    if (state == TProgramDataState::Foreign)
        throw EBorlexError::CreateResFmt(TextForeign, {targetName});
    TProgressActionScope progress(TextInstalling, 6, false);

    // What an earlier start left unfinished goes first.
    const QString staging = StagingFolder(target);
    if (QFileInfo::exists(staging) && HasMarker(staging))
        QDir(staging).removeRecursively();
    if (state == TProgramDataState::Unfinished)
        EmptyFolder(target);

    if (!QFileInfo(parent).isDir())
        throw EBorlexError::CreateResFmt(TextNoParent, {targetName, parentName});
    const bool parentWritable = QFileInfo(parent).isWritable();
    const bool inPlace = !parentWritable && QFileInfo(target).isDir() && QFileInfo(target).isWritable();
    if (!parentWritable && !inPlace)
        throw EBorlexError::CreateResFmt(TextParentLocked, {targetName, parentName});
    const QString work = inPlace ? target : staging;

    try {
        if (!inPlace && !QDir().mkpath(work))
            throw EBorlexError::CreateResFmt(TextParentLocked, {targetName, parentName});
        QFile marker(work + u'/' + ProgramDataInstallMarker());
        if (!marker.open(QIODevice::WriteOnly))
            throw EBorlexError::CreateResFmt(1709, {marker.fileName()});
        marker.close();
        Reached(TProgramDataInstallStep::FolderMade, work);
        ProgressAction_SetActionTxtInc(LocalizedString(TextInstalling));

        InstallInto(work, programFileFolder, loginName);

        // Complete: the marker goes, then the folder takes its place (an empty folder there is
        // replaced in one step).
        if (!QFile::remove(marker.fileName()))
            throw EBorlexError::CreateResFmt(1709, {marker.fileName()});
        if (!inPlace) {
            std::error_code error;
            std::filesystem::rename(work.toStdString(), target.toStdString(), error);
            if (error) {
                // Put back, so that the next start redoes it.
                QFile restore(work + u'/' + ProgramDataInstallMarker());
                if (restore.open(QIODevice::WriteOnly))
                    restore.close();
                throw EBorlexError::CreateResFmt(TextParentLocked, {targetName, parentName});
            }
        }
        Reached(TProgramDataInstallStep::Complete, target);
    } catch (const EBorlexError& error) {
        if (inPlace)
            EmptyFolder(work);
        else
            QDir(work).removeRecursively();
        throw EBorlexError::CreateEResFmt(error, {targetName}, TextNotInstalled);
    } catch (const std::exception& error) {
        if (inPlace)
            EmptyFolder(work);
        else
            QDir(work).removeRecursively();
        EBorlexError chained = EBorlexError::CreateStr(QString::fromUtf8(error.what()));
        throw EBorlexError::CreateEResFmt(chained, {targetName}, TextNotInstalled);
    }
}

TProgramDataInstallHook SetProgramDataInstallHook(TProgramDataInstallHook hook)
{
    return TWProgramDataInstallDetail::Hook.Install(std::move(hook));
}
