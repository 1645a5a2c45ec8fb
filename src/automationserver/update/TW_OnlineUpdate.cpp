/*
 * Runs the online update from the check to the start of the file exchange. CheckForUpdates weighs
 * the server's list against the local build that LoadLocalBuild has to fetch first. RunUpdate then
 * downloads the package, merges the server's newest build into builds.wol and installs from that
 * file, which is what carries the state from step to step and across a restart. InstallUpdate puts
 * the other files in place, records their marks and leaves the running executable to a separate
 * program. Decisions for the user go through the Questions callbacks, and an unset one counts as
 * no.
 */
#include "automationserver/update/TW_OnlineUpdate.h"

#include "automationserver/update/TW_BuildUpdate.h"
#include "automationserver/update/TW_OwnBuild.h"
#include "automationserver/update/TW_UpdateAction.h"
#include "automationserver/update/TW_UpdateActions.h"
#include "automationserver/update/TW_UpdateSignature.h"
#include "automationserver/update/TW_Updates.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/net/TBorlexHTTP.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/Ext_ZipStreams.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWOnlineUpdateDetail {

constexpr uint16_t TextUpdateBorlex = 5626;    // "Update Borlex"
constexpr uint16_t TextCheckForUpdates = 5634; // "Check for updates."
constexpr uint16_t TextIncorrectList = 5648;   // "Incorrect update-information. ..."
constexpr uint16_t TextConfirmEnd = 5649;      // "Borlex will terminate to replace the file %s ..."
constexpr uint16_t TextListFailed = 5650;      // "The download of the update-information failed. ..."
constexpr uint16_t TextPackageFailed = 5661;   // "The download of the update-package failed. ..."
constexpr uint16_t TextBadSignature = 10962;   // "The signature of the update package does not verify."
constexpr uint16_t TextPackageManager = 10963; // "... through the system's package manager."
const QString FileExchangeName = u"BorlexFileExchange"_s;

// The error raised as the number, keeping the lines of the one caught.
EBorlexError Chained(const std::exception& caught, uint16_t number)
{
    // The caught lines come first and the general text of the number last: a cause "timeout"
    // raised as 5650 reads "timeout", then text 5650. value(0) gives an empty text when there are
    // no lines, where an index would be out of range.
    QStringList lines;
    GetErrorMessages(caught, lines);
    EBorlexError e = EBorlexError::Create(number, lines.value(0));
    for (qsizetype i = 1; i < lines.size(); ++i)
        e.AddLine(lines[i]);
    e.AddLine(LocalizedString(number));
    return e;
}

// Turns a missing configuration into an error, so that callers can use the reference without
// testing it.
const TWClass_BorlexConfigSystem& System()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    if (!config || !config->ConfigSystem())
        throw EBorlexError::CreateStr(u"The configuration is not loaded."_s);
    return *config->ConfigSystem();
}

// "C:\Data" becomes "C:/Data/". An empty folder stays empty, since a lone slash would point to the
// root.
QString WithSlash(QString folder)
{
    folder.replace(u'\\', u'/');
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// Has to cut times exactly as TWClass_BuildUpdate::IsDone does, or the check and the done marks
// could disagree about the same build.
int64_t Hundredths(double time)
{
    return static_cast<int64_t>(std::trunc(time * 100.0));
}

// Moves every file below from into the same place below to, creating the folders.
void MoveTree(const QString& from, const QString& to)
{
    // Only files are visited, hidden ones included, so an empty folder in the source is not
    // created in the target.
    QDirIterator files(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        // The path relative to from is kept: "BIN/a.dll" below from lands at "BIN/a.dll" below to.
        const QString target = WithSlash(to) + QDir(from).relativeFilePath(source);
        const QString folder = QFileInfo(target).absolutePath();
        if (!QDir().mkpath(folder))
            Ext_RaiseFileError(2759, folder, QString());
        MoveFileOrFail(source, target);
    }
}

} // namespace TWOnlineUpdateDetail

TOnlineUpdateRun::TOnlineUpdateRun() : TOnlineUpdateRun(GlobalHTTPClient()) {}

// The HTTP client is held by reference and must outlive the run. FUpdates starts as an empty list,
// not as null.
TOnlineUpdateRun::TOnlineUpdateRun(TBorlexHTTP& http)
    : ServerURL(UpdateServerURL()), PublicKey(MakerUpdatePublicKey()),
      ExecutablePath(QCoreApplication::applicationFilePath()),
      ExecutableFolder(QCoreApplication::applicationDirPath()), FHttp(http),
      FUpdates(TW_Borlex::CreateRoot<TWClass_Updates>())
{
}

// Defined here because the header only declares TWClass_Updates, and unique_ptr needs the complete
// class to delete it.
TOnlineUpdateRun::~TOnlineUpdateRun() = default;

QString TOnlineUpdateRun::BuildsFile()
{
    return TWOnlineUpdateDetail::WithSlash(TWOnlineUpdateDetail::System().ProgramDataFolder()) +
           u"builds.wol"_s;
}

QString TOnlineUpdateRun::UpdateListURL() const
{
    QString base = ServerURL;
    // Trailing slashes are removed first, so a base address with or without them gives the same
    // result.
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + u"/onlineupdate/80/builds.wol"_s;
}

QString TOnlineUpdateRun::UpdatePackageURL() const
{
    QString base = ServerURL;
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + u"/onlineupdate/80/borlex.zip"_s;
}

// The local build belongs to FUpdates. A pointer taken from LocalBuild() must not be used after
// another call, because the list it points into is replaced.
void TOnlineUpdateRun::LoadLocalBuild()
{
    // A list that does not load leaves no build pointing into the list it replaced.
    FLocalBuildUpdate = nullptr;
    FUpdates = TW_Borlex::CreateRoot<TWClass_Updates>();
    FLocalBuildUpdate = FUpdates->GetLastUpdateFromFileByUpdateFile(BuildsFile(), UpdateMainProgramFile,
                                                                    UpdateMajorVersion, 0);
}

QByteArray TOnlineUpdateRun::DownloadUpdateList()
{
    using namespace TWOnlineUpdateDetail;
    QByteArray bytes;
    bool complete = false;
    try {
        complete = FHttp.Get(TextCheckForUpdates, UpdateListURL(), bytes);
    } catch (const std::exception& e) {
        throw Chained(e, TextListFailed);
    }
    // A cancelled download raises the same error as a failed one, since there is no list to go on
    // with; DownloadUpdatePackage reports a cancel as false instead.
    if (!complete)
        throw EBorlexError::CreateRes(TextListFailed);
    return bytes;
}

// When the server's newest build equals the local one, the local done marks decide whether an
// installation has to be finished. Otherwise the server's build is compared with this program's
// own tag and time.
TOnlineUpdateCheck TOnlineUpdateRun::CheckForUpdates()
{
    using namespace TWOnlineUpdateDetail;
    const QByteArray list = DownloadUpdateList();
    auto server = TW_Borlex::CreateRoot<TWClass_Updates>();
    server->LoadFromBytes(list);
    const TWClass_BuildUpdate* serverBuild = server->GetLastBuildUpdate();
    if (!serverBuild)
        throw EBorlexError::CreateRes(TextIncorrectList);
    TOnlineUpdateCheck check;
    // Equality also proves that there is a local build, because CompareWith is false for null; the
    // lines below depend on that.
    if (serverBuild->CompareWith(FLocalBuildUpdate)) {
        check.SameAsLocal = true;
        bool changed = false;
        if (FLocalBuildUpdate->IsDone(true, changed)) {
            // The build is installed whether or not the list can record it: a save error is
            // shown and the check still says so.
            if (changed) {
                try {
                    FUpdates->SaveBorlexClassToFile(BuildsFile());
                } catch (const std::exception& e) {
                    ApplicationShowException(e);
                }
            }
        } else {
            // Saved even when no mark changed, and here a save error goes to the caller:
            // InstallUpdate reads the build from this file.
            FUpdates->SaveBorlexClassToFile(BuildsFile());
            check.ToUpdate = true;
            check.FinishUpdate = true;
            check.BuildNr = FLocalBuildUpdate->BuildNr();
            check.BuildTime = FLocalBuildUpdate->BuildTime();
        }
        return check;
    }
    // Without a tag and a time nothing can be compared, and the result keeps its defaults: no
    // update, Compared false.
    if (serverBuild->BuildNr().isEmpty() || serverBuild->BuildTime() <= 0)
        return check;
    check.Compared = true;
    // Under the same tag a later time makes the build newer: 4500051 against 4500050 hundredths is
    // an update, equal values are not. Different tags are ordered by CompareBuildNr, which raises
    // an error for a malformed one.
    const bool newer = serverBuild->BuildNr().compare(OwnBuildTag(), Qt::CaseInsensitive) == 0
                           ? Hundredths(serverBuild->BuildTime()) > Hundredths(OwnBuildTime())
                           : serverBuild->CompareBuildNr(OwnBuildTag()) == 1;
    if (newer) {
        check.ToUpdate = true;
        check.BuildNr = serverBuild->BuildNr();
        check.BuildTime = serverBuild->BuildTime();
    }
    return check;
}

// Package and signature are both in memory before anything is written to disk. The order is
// download, verify, unpack into a private folder, move to the update folder; unpacking earlier
// would put unverified files on the disk.
bool TOnlineUpdateRun::DownloadUpdatePackage()
{
    using namespace TWOnlineUpdateDetail;
    QByteArray package;
    QByteArray signature;
    try {
        if (!FHttp.Get(TextUpdateBorlex, UpdatePackageURL(), package))
            return false;
        if (!FHttp.Get(TextUpdateBorlex, UpdatePackageURL() + u".sig"_s, signature))
            return false;
    } catch (const std::exception& e) {
        throw Chained(e, TextPackageFailed);
    }
    // The package holds program files that are put in place: it is unpacked only when it comes
    // unaltered from the maker.
    if (!VerifyUpdateSignature(package, signature, PublicKey))
        throw Chained(EBorlexError::CreateRes(TextBadSignature), TextPackageFailed);
    const TWClass_BorlexConfigSystem& system = System();
    const QString programData = WithSlash(system.ProgramDataFolder());
    // QTemporaryDir creates just its own folder, so the one above it has to exist.
    if (!QDir().mkpath(programData))
        Ext_RaiseFileError(2759, programData, QString());
    // Unpacked privately first, with the zip layer's checks of every entry, so that a refused or
    // broken package leaves nothing in the update folder.
    QTemporaryDir unpacked(programData + u".update-XXXXXX"_s);
    if (!unpacked.isValid())
        throw EBorlexError::CreateStr(unpacked.errorString());
    // If this throws, the destructor of QTemporaryDir removes whatever was already unpacked.
    ExtractZipStreamToFolder(package, unpacked.path(), 0);
    MoveTree(unpacked.path(), system.UpdateFolder());
    return true;
}

// An existing local list keeps its earlier builds and gains the server's newest one; without a
// local list the server's is saved whole. The work is done on lists of its own, so FUpdates and
// FLocalBuildUpdate do not show the merge.
void TOnlineUpdateRun::MergeUpdateList()
{
    using namespace TWOnlineUpdateDetail;
    const QByteArray list = DownloadUpdateList();
    auto server = TW_Borlex::CreateRoot<TWClass_Updates>();
    server->LoadFromBytes(list);
    const TWClass_BuildUpdate* serverBuild = server->GetLastBuildUpdate();
    if (QFileInfo(BuildsFile()).isFile()) {
        auto local = TW_Borlex::CreateRoot<TWClass_Updates>();
        local->LoadBorlexClassFromFile(BuildsFile(), true);
        local->AddBuildUpdate(serverBuild);
        local->SaveBorlexClassToFile(BuildsFile());
    } else {
        server->SaveBorlexClassToFile(BuildsFile());
    }
}

// Works on the list as saved in builds.wol, not on FUpdates. False means that the file exchange
// was not started; the other files may be in place all the same.
bool TOnlineUpdateRun::InstallUpdate()
{
    using namespace TWOnlineUpdateDetail;
    auto list = TW_Borlex::CreateRoot<TWClass_Updates>();
    list->LoadBorlexClassFromFile(BuildsFile(), true);
    TWClass_BuildUpdate* build = list->GetLastBuildUpdate();
    if (!build)
        throw EBorlexError::CreateRes(TextIncorrectList);
    // Chosen once and saved with the list, so a continued installation puts its backups into the
    // same folder. MakeValidFileName is needed because the time contains colons, which Windows
    // does not allow in file names.
    if (build->BackupFolder().isEmpty())
        build->SetBackupFolder(WithSlash(System().ProgramDataFolder()) +
                               MakeValidFileName(u"BACKUP_"_s + QDateTime::currentDateTime().toString(
                                                                    u"yyyy-MM-dd HH:mm:ss"_s)));
    TWClass_UpdateActions* actions = build->GetUpdateActions();
    for (qsizetype i = 0; actions && i < actions->Count(); ++i) {
        TWClass_UpdateAction* action = actions->Action(i);
        // The running program is never replaced from inside: the file exchange does that.
        if (!action || QFileInfo(QString(action->FileName()).replace(u'\\', u'/'))
                               .fileName()
                               .compare(UpdateMainProgramFile, Qt::CaseInsensitive) == 0)
            continue;
        // Repeats one file until it is done or the user gives up; without a Retry callback the
        // first failure ends the installation.
        for (;;) {
            action->DoAction(build->BackupFolder());
            if (action->Done())
                break;
            if (!Questions.Retry || !Questions.Retry(action->ErrorMsg())) {
                // Saved before leaving, so that the marks of the files already installed are there
                // for the next attempt.
                list->SaveBorlexClassToFile(BuildsFile());
                return false;
            }
        }
    }
    // Saved before the question, because a yes may end the program.
    list->SaveBorlexClassToFile(BuildsFile());
    const QString question = LocalizedStringFmt(TextConfirmEnd, {ExecutablePath});
    if (Questions.ConfirmEnd && Questions.ConfirmEnd(question))
        return StartFileExchange(WithSlash(build->BackupFolder()));
    return false;
}

QString TOnlineUpdateRun::FileExchangeProgram() const
{
    return TWOnlineUpdateDetail::WithSlash(ExecutableFolder) + TWOnlineUpdateDetail::FileExchangeName;
}

QStringList TOnlineUpdateRun::FileExchangeArguments(const QString& backupFolder) const
{
    // Each argument reaches the other program as one piece without a shell, so paths with spaces
    // need no quotes. The language is passed as its number.
    return {u"-Source=BIN\\borlex.exe"_s, u"-Dest="_s + ExecutablePath,
            u"-UpdateFolder="_s + TWOnlineUpdateDetail::System().UpdateFolder(),
            u"-BackupFolder="_s + TWOnlineUpdateDetail::WithSlash(backupFolder),
            u"-Language="_s + QString::number(static_cast<int>(EffectiveLanguageID()))};
}

bool TOnlineUpdateRun::StartFileExchange(const QString& backupFolder)
{
    using namespace TWOnlineUpdateDetail;
    const QString program = FileExchangeProgram();
    // This is also false when the file does not exist.
    if (!QFileInfo(program).isExecutable()) {
        // A program installed by the system's packages is updated by them; the data files are in
        // place already, and the program's own action stays not done.
        if (Questions.Notice)
            Questions.Notice(LocalizedString(TextPackageManager));
        return false;
    }
    const QString binFolder = WithSlash(System().ProgramDataFolder()) + u"BIN/"_s;
    // The folder becomes the working directory of the started program and has to exist by then.
    QDir().mkpath(binFolder);
    // Started detached so that it lives on after this program ends; the executable is replaced
    // only then.
    if (!QProcess::startDetached(program, FileExchangeArguments(backupFolder), binFolder))
        throw EBorlexError::CreateResFmt(1044, {program});
    // Reached only after a successful start, so a failed one leaves this program running.
    if (Questions.EndProgram)
        Questions.EndProgram();
    return true;
}

// A package download that fails raises before the merge, and builds.wol then stays as it was.
bool TOnlineUpdateRun::RunUpdate(bool withDownload)
{
    if (withDownload) {
        DownloadUpdatePackage();
        MergeUpdateList();
    }
    return InstallUpdate();
}

// One missing source file is enough to download the whole package again. If all are there, or no
// local build is loaded, the installation goes on without a download.
bool TOnlineUpdateRun::ContinueUpdate()
{
    bool missing = false;
    const TWClass_UpdateActions* actions =
        FLocalBuildUpdate ? FLocalBuildUpdate->GetUpdateActions() : nullptr;
    for (qsizetype i = 0; actions && i < actions->Count(); ++i)
        if (const TWClass_UpdateAction* action = actions->Action(i);
            action && !QFileInfo::exists(action->SourceFile()))
            missing = true;
    return RunUpdate(missing);
}

// Needs no TOnlineUpdateRun and no server, just the saved list. A missing file or a list without a
// build means that nothing is left to finish.
bool OnlineUpdateIncomplete()
{
    const QString file = TOnlineUpdateRun::BuildsFile();
    if (!QFileInfo(file).isFile())
        return false;
    auto list = TW_Borlex::CreateRoot<TWClass_Updates>();
    list->LoadBorlexClassFromFile(file, true);
    TWClass_BuildUpdate* build = list->GetLastBuildUpdate();
    if (!build)
        return false;
    bool shouldSave = false;
    // Besides answering, this call corrects the marks and removes the update folder when all is
    // done, so the list has to be saved afterwards if a mark changed.
    const bool done = build->IsDone(true, shouldSave);
    if (shouldSave)
        list->SaveBorlexClassToFile(file);
    return !done;
}
