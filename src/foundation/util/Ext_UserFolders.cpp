/*
 * Works out the user's folders from environment variables, with the home folder as the base for
 * data and settings when theirs are not usable. The home folder itself comes from HOME or else
 * from the password database.
 */
#include "foundation/util/Ext_UserFolders.h"

#include "foundation/errors/EBorlexError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace ExtUserFoldersDetail {

constexpr uint16_t TextNoHomeFolder = 10223;

QString AbsoluteEnvironmentFolder(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    // A relative value counts as not set, since it would depend on the current folder.
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : QString();
}

} // namespace ExtUserFoldersDetail

QString Ext_HomeFolderFrom(const QString& environmentHome, const QString& passwordDatabaseHome)
{
    if (QDir::isAbsolutePath(environmentHome))
        return QDir::cleanPath(environmentHome);
    // Cleaned before the comparison, so that a spelling such as "/." is also recognised as the
    // root. An empty entry is not absolute and leads to the error below.
    const QString entry = QDir::cleanPath(passwordDatabaseHome);
    // The root is nobody's home: files written there would lie outside every user's folders.
    if (QDir::isAbsolutePath(entry) && entry != u"/"_s && QFileInfo(entry).isDir())
        return entry;
    throw EBorlexError::CreateRes(ExtUserFoldersDetail::TextNoHomeFolder);
}

TPasswordDatabaseEntry Ext_PasswordDatabaseEntry()
{
    // The system may report no fixed size, as -1; the buffer then gets 16384 bytes.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size <= 0)
        size = 16384;
    std::vector<char> buffer(static_cast<size_t>(size));
    struct passwd entry
    {
    };
    struct passwd* result = nullptr;
    TPasswordDatabaseEntry found;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &result) != 0 || !result)
        return found;
    // The entry's texts point into the local buffer, so they are copied out before it goes away.
    if (result->pw_name)
        found.UserName = QFile::decodeName(result->pw_name);
    if (result->pw_dir)
        found.HomeFolder = QFile::decodeName(result->pw_dir);
    return found;
}

QString Ext_UserHomeFolder()
{
    return Ext_HomeFolderFrom(qEnvironmentVariable("HOME"), Ext_PasswordDatabaseEntry().HomeFolder);
}

void Ext_SetUpUserHomeFolder()
{
    const QString home = Ext_UserHomeFolder();
    // A relative HOME is replaced as well, because Ext_UserHomeFolder did not accept it.
    if (!QDir::isAbsolutePath(qEnvironmentVariable("HOME")))
        qputenv("HOME", QFile::encodeName(home));
}

QString Ext_UserDataFolder()
{
    const QString folder = ExtUserFoldersDetail::AbsoluteEnvironmentFolder("XDG_DATA_HOME");
    // The home folder is looked up only when the variable gives none, so a missing home raises
    // only then.
    return folder.isEmpty() ? Ext_UserHomeFolder() + u"/.local/share"_s : folder;
}

QString Ext_UserConfigFolder()
{
    const QString folder = ExtUserFoldersDetail::AbsoluteEnvironmentFolder("XDG_CONFIG_HOME");
    return folder.isEmpty() ? Ext_UserHomeFolder() + u"/.config"_s : folder;
}

QString Ext_UserRuntimeFolder()
{
    const QString folder = ExtUserFoldersDetail::AbsoluteEnvironmentFolder("XDG_RUNTIME_DIR");
    return folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : folder;
}
