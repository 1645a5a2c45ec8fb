#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TBorlexHTTP;
class TWClass_BuildUpdate;
class TWClass_Updates;

// What the online update asks its window: each answer has a careful default (abort, no, nothing
// shown, the program keeps running), so that a run without a window never replaces anything on a
// guess.
struct TOnlineUpdateQuestions
{
    // After a file could not be installed (its reason): true retries, false aborts.
    std::function<bool(const QString& reason)> Retry;
    // Before the program ends for the file exchange (the question): true goes on.
    std::function<bool(const QString& question)> ConfirmEnd;
    // An information for the user.
    std::function<void(const QString& text)> Notice;
    // Ends the program once the file-exchange program runs.
    std::function<void()> EndProgram;
};

// The result of a check for updates.
struct TOnlineUpdateCheck
{
    // A newer build is on the server (or the last installation is incomplete).
    bool ToUpdate = false;
    // The last installation is incomplete; the window continues it.
    bool FinishUpdate = false;
    // The server's newest build is the local list's newest: the local list decided.
    bool SameAsLocal = false;
    // The server's build carries a tag and a time and was compared with this program's own.
    bool Compared = false;
    // The build the window names (the server's, or the local one when incomplete).
    QString BuildNr;
    double BuildTime = 0;
};

// The online update of the program's files: downloads the update list and the signed update
// package from the update server, records the build in the program's own list "builds.wol", puts
// every file of the build in place (with a backup) and hands the program's executable to the
// file-exchange program when one is installed beside it. The update package is unpacked only after
// its detached signature ("borlex.zip.sig") verifies under the maker's public key.
class TOnlineUpdateRun
{
public:
    explicit TOnlineUpdateRun(TBorlexHTTP& http);
    TOnlineUpdateRun();
    ~TOnlineUpdateRun();
    TOnlineUpdateRun(const TOnlineUpdateRun&) = delete;
    TOnlineUpdateRun& operator=(const TOnlineUpdateRun&) = delete;

    // The base address of the update server (default: the setting of the main INI file).
    QString ServerURL;
    // The public key the package's signature is checked with (default: the maker's).
    QByteArray PublicKey;
    // The running executable and its folder, where the file-exchange program is looked for.
    QString ExecutablePath;
    QString ExecutableFolder;
    TOnlineUpdateQuestions Questions;

    // The program's list: the program-data folder + "builds.wol".
    static QString BuildsFile();
    // The addresses on the update server.
    QString UpdateListURL() const;
    QString UpdatePackageURL() const;

    // Loads the local list and its newest build of the main program (none without a list).
    void LoadLocalBuild();
    TWClass_BuildUpdate* LocalBuild() const { return FLocalBuildUpdate; }

    // Compares the server's newest build with the local list, or without a local list with this
    // program's own build tag and time. A failed download raises 5650; a list without a build of
    // the main program 5648.
    TOnlineUpdateCheck CheckForUpdates();
    // Downloads (withDownload) and installs; true when the file-exchange program was started.
    bool RunUpdate(bool withDownload);
    // Continues an incomplete installation: downloads again only when files of the build are
    // missing from the update folder.
    bool ContinueUpdate();

    // The steps of RunUpdate.
    QByteArray DownloadUpdateList();
    // False when the download was cancelled (nothing unpacked); a failed download or a signature
    // that does not verify raises 5661, with the update folder as it was.
    bool DownloadUpdatePackage();
    void MergeUpdateList();
    bool InstallUpdate();
    bool StartFileExchange(const QString& backupFolder);
    QStringList FileExchangeArguments(const QString& backupFolder) const;
    QString FileExchangeProgram() const;

private:
    TBorlexHTTP& FHttp;
    std::unique_ptr<TWClass_Updates> FUpdates;
    TWClass_BuildUpdate* FLocalBuildUpdate = nullptr;
};

// The start-up check: true when the program's list names a build of the main program whose
// installation is incomplete. Marks found installed files done (saving the list when a mark
// changed) and removes the update folder once the build is complete.
bool OnlineUpdateIncomplete();
