/*
 * Installs one file of an update build. DoAction gets the target from GetDestFile and the source
 * from SourceFile, backs up what is installed, copies by the mode and notes the outcome in Done
 * and ErrorMsg. Names from the update list may use either slash, so the path functions pass them
 * through Normalized before they look for folders.
 */
#include "automationserver/update/TW_UpdateAction.h"

#include "automationserver/update/TW_OwnBuild.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_UpdateAction, TW_Borlex)

namespace TWUpdateActionDetail {

constexpr uint16_t TextFileMissing = 3692;   // "The file %s does not exist."
constexpr uint16_t TextCannotReplace = 5637; // "Can't replace file %s. ..."
constexpr uint16_t TextNameRefused = 10961;  // "The update file %s would lie outside ..."

QString Normalized(const QString& name)
{
    QString path = name;
    path.replace(u'\\', u'/');
    return path;
}

// The last folder name of a folder path ("/x/SYSLIB/" gives "SYSLIB").
QString LastFolderName(const QString& folder)
{
    // Trailing slashes go first, or the last part would be empty. Without any slash lastIndexOf
    // gives -1, so mid starts at 0 and the whole text is returned.
    QString path = Normalized(folder);
    while (path.endsWith(u'/'))
        path.chop(1);
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// True for a name that stays inside the folder it is put below.
bool IsRelativeInside(const QString& name)
{
    const QString path = Normalized(name);
    if (path.isEmpty() || path.startsWith(u'/') || (path.size() >= 2 && path[1] == u':'))
        return false;
    // Whole parts are compared: "a/../b" is refused, while "a..b" is an ordinary name.
    for (const QString& part : path.split(u'/'))
        if (part == u".."_s)
            return false;
    return true;
}

const TWClass_BorlexConfigSystem* System()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    return config ? config->ConfigSystem() : nullptr;
}

QString WithSlash(const QString& folder)
{
    QString path = Normalized(folder);
    // An empty folder stays empty, because a lone "/" would point to the root.
    if (!path.isEmpty() && !path.endsWith(u'/'))
        path += u'/';
    return path;
}

} // namespace TWUpdateActionDetail

void TWClass_UpdateAction::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropFileName);
    InitProperty<TW_PropertyString>(PropStatus);
    InitProperty<TW_PropertyString>(PropErrorMsg);
    InitProperty<TW_PropertyDateTime>(PropFileDate);
    // A byte of 0 would mean umSameOrNewer, so the wanted default has to be set explicitly.
    if (InitProperty<TW_PropertyByte>(PropUpdatemode))
        SetUpdatemode(umAlways);
    InitProperty<TW_PropertyByte>(PropDone);
    InitProperty<TW_PropertyString>(PropNameGerman);
    InitProperty<TW_PropertyString>(PropNameEnglish);
}

bool TWClass_UpdateAction::IsMainProgram() const
{
    const QString file = QFileInfo(TWUpdateActionDetail::Normalized(FileName())).fileName();
    return file == UpdateMainProgramFile || file == u"wtramlo.exe"_s;
}

QString TWClass_UpdateAction::SourceFile() const
{
    const TWClass_BorlexConfigSystem* system = TWUpdateActionDetail::System();
    // Nothing is put between the two parts, so UpdateFolder must end with a separator.
    return system ? system->UpdateFolder() + TWUpdateActionDetail::Normalized(FileName()) : QString();
}

QString TWClass_UpdateAction::GetDestFile() const
{
    using namespace TWUpdateActionDetail;
    const QString name = FileName();
    // Comes before the test for the main program, so that "../borlex.exe" is refused too.
    if (!IsRelativeInside(name))
        return QString();
    if (IsMainProgram())
        return QCoreApplication::applicationFilePath();
    const TWClass_BorlexConfigSystem* system = System();
    if (!system)
        return QString();
    const QString path = Normalized(name);
    const qsizetype slash = path.indexOf(u'/');
    const QString head = slash >= 0 ? path.left(slash) : QString();
    const QString rest = slash >= 0 ? path.mid(slash + 1) : QString();
    const QString programData = WithSlash(system->ProgramDataFolder());
    // With a system library in "/x/SYSLIB/", "syslib\a\b.txt" becomes "/x/SYSLIB/a/b.txt". A first
    // folder that matches nothing is dropped: "DOC/a.txt" lands as "a.txt" in the program-data
    // folder.
    if (!head.isEmpty()) {
        for (const QString& folder :
             {system->SyslibFolder(), system->ConfigFolder(), system->SourceFolder(), system->TramloFolder()})
            if (head.compare(LastFolderName(folder), Qt::CaseInsensitive) == 0)
                return WithSlash(folder) + rest;
        if (head.compare(u"BIN"_s, Qt::CaseInsensitive) == 0)
            return programData + u"BIN/"_s + rest;
    }
    return programData + (slash >= 0 ? rest : path);
}

void TWClass_UpdateAction::DoAction(const QString& backupFolder)
{
    using namespace TWUpdateActionDetail;
    const QString target = GetDestFile();
    if (target.isEmpty()) {
        SetDone(false);
        SetErrorMsg(LocalizedStringFmt(TextNameRefused, {FileName()}));
        return;
    }
    // A finished action is run again only when its target has since disappeared.
    if (Done() && QFileInfo::exists(target))
        return;
    const QString source = SourceFile();
    if (!QFileInfo(source).isFile()) {
        SetErrorMsg(LocalizedStringFmt(TextFileMissing, {source}));
        return;
    }
    // The backup repeats the path of the update package, not that of the target: "BIN\x.dll" goes
    // to "BIN/x.dll" below backupFolder. It must be complete before the copy below overwrites the
    // target.
    if (QFileInfo::exists(target)) {
        const QString backup = WithSlash(backupFolder) + Normalized(FileName());
        const QString backupDir = QFileInfo(backup).absolutePath();
        if (!QDir().mkpath(backupDir))
            Ext_RaiseFileError(2759, backupDir, QString());
        CopyFileOrFail(target, backup);
    }
    const uint8_t mode = Updatemode();
    if (CopyFileIfNewer(source, target, mode)) {
        SetDone(true);
    } else {
        // Nothing was copied, which is still a success if the mode asked for that. With umOnlyNew,
        // equal dates count as done; with umSameOrNewer the installed file must be newer. Dates of
        // 0 or less prove nothing, and umAlways has no such excuse.
        const double sourceDate = GetFileDate(source);
        const double targetDate = GetFileDate(target);
        const bool dates = sourceDate > 0 && targetDate > 0;
        if ((mode == umSameOrNewer && dates && sourceDate < targetDate) ||
            (mode == umOnlyNew && dates && sourceDate <= targetDate) || mode == umNever)
            SetDone(true);
    }
    if (Done())
        SetErrorMsg(QString());
    else
        SetErrorMsg(LocalizedStringFmt(TextCannotReplace, {source}));
}
