/*
 * Copies the default files carried in the program's Qt resources into the folders of the system
 * library, and leaves alone files that a folder already holds. Most entry points pair one resource
 * folder with a target and return the names written. Two ways of failing run through the code: the
 * strict installers throw at the first file that cannot be written, while the tolerant ones go on
 * and collect a message per file. RestoreDefaultSystemLayouts also reads the layouts already
 * present and reports damaged ones.
 */
#include "shell/TW_DefaultSystemLibrary.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "foundation/util/TSafeFileWriter.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace TWDefaultSystemLibraryDetail {

constexpr uint16_t TextDamagedDefaultFile = 10222;
constexpr uint16_t TextNotRestored = 10232;

const QString ResourceFolder = u":/syslib/"_s;
const QString QueryResourceFolder = u":/syslib/querydef/"_s;
const QString SourceResourceFolder = u":/syslib/source/"_s;
const QString LayoutResourceFolder = u":/syslib/layouts/"_s;
const QString ConfigResourceFolder = u":/syslib/config/"_s;
const QString HelpResourceFolder = u":/syslib/help/"_s;

// Copies the resource file into the folder; raises when it cannot be written.
void InstallResourceFile(const QString& resource, const QString& destinationPath)
{
    QFile source(resource);
    try {
        const QByteArray bytes = source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
        // Comparing sizes catches a read that stopped early, while an empty resource still passes
        // with 0 bytes on both sides. The error thrown here is caught just below and leaves with
        // the destination path in front of its cause.
        if (!source.isOpen() || bytes.size() != source.size())
            throw EBorlexError::CreateStr(source.errorString());
        TSafeFileWriter::WriteFile(destinationPath, bytes);
    } catch (const EBorlexError& e) {
        EBorlexError error =
            EBorlexError::CreateStr(u"The system library file cannot be written: "_s + destinationPath);
        error.AddLine(e.Message());
        throw error;
    }
}

// Copies the resource files of the folder that the target does not hold yet.
QStringList InstallMissingResourceFiles(const QString& resourceFolder, const QString& targetFolder)
{
    QDir target(targetFolder);
    if (!target.mkpath(u"."_s))
        throw EBorlexError::CreateResFmt(2759, {targetFolder});
    QStringList written;
    for (const QString& name : QDir(resourceFolder).entryList(QDir::Files, QDir::Name)) {
        // A file found under this name is kept, so a copy the user has changed survives. It also
        // makes a repeated call continue after a failure: the files written before the error are
        // found and skipped.
        if (!Ext_FindSystemLibraryFile(target.path(), name).isEmpty())
            continue;
        InstallResourceFile(resourceFolder + name, target.filePath(name));
        written.append(name);
    }
    return written;
}

// Copies the resource files of the folder that the target lacks, each on its own: one that cannot
// be written is left out, with its message in notWritten.
QStringList InstallEachMissingResourceFile(const QString& resourceFolder, const QString& targetFolder,
                                           QStringList& notWritten)
{
    QStringList written;
    const QDir target(targetFolder);
    // A folder that cannot be made does not end the call. Each resource file then takes the throw
    // in the loop, so three files give three messages and an empty result.
    const bool made = QDir().mkpath(targetFolder);
    for (const QString& name : QDir(resourceFolder).entryList(QDir::Files, QDir::Name)) {
        if (made && !Ext_FindSystemLibraryFile(target.path(), name).isEmpty())
            continue;
        try {
            if (!made)
                throw EBorlexError::CreateResFmt(2759, {targetFolder});
            InstallResourceFile(resourceFolder + name, target.filePath(name));
            written.append(name);
        } catch (const EBorlexError&) {
            // The caught error's own text is dropped; the message names only the file and its
            // folder.
            notWritten.append(LocalizedStringFmt(TextNotRestored, {target.filePath(name), targetFolder}));
        }
    }
    return written;
}

// Whether the file reads as a layout (".WLO" and other graphics) or a layout list (".WLL"); a file
// that cannot be opened is no damaged one.
bool IsDamagedLayoutFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    try {
        // The ending picks the class that reads the bytes, in either case: "a.wll" is read as a
        // layout list, anything else as a graphic. The object is only a probe and is discarded
        // after loading.
        if (path.endsWith(u".WLL"_s, Qt::CaseInsensitive))
            TW_Borlex::CreateRoot<TWClass_LayoutList>()->LoadFromBytes(bytes);
        else
            TW_Borlex::CreateRoot<TWClass_Graphic>()->LoadFromBytes(bytes);
    } catch (const EBorlexError& e) {
        // Other load errors do not count as damage, so such a file goes unreported.
        return IsDamagedFileError(e);
    }
    return false;
}

} // namespace TWDefaultSystemLibraryDetail

bool IsDamagedFileError(const EBorlexError& e)
{
    // Decides for IsDamagedLayoutFile which load errors mean damage; any code but these two does
    // not.
    return e.WDError() == 1631 || e.WDError() == 1633;
}

QStringList DefaultSystemLibraryFiles()
{
    return QDir(TWDefaultSystemLibraryDetail::ResourceFolder).entryList(QDir::Files, QDir::Name);
}

QStringList InstallDefaultSystemLibrary(const QString& folder)
{
    using namespace TWDefaultSystemLibraryDetail;
    QDir target(folder);
    // mkpath also succeeds when the folder already exists, so a repeated installation passes here.
    if (!target.mkpath(u"."_s))
        throw EBorlexError::CreateStr(u"The system library folder cannot be created: "_s + folder);
    QStringList written;
    for (const QString& name : DefaultSystemLibraryFiles()) {
        if (!Ext_FindSystemLibraryFile(target.path(), name).isEmpty())
            continue;
        InstallResourceFile(ResourceFolder + name, target.filePath(name));
        written.append(name);
    }
    return written;
}

QStringList InstallMissingDefaultSystemLibrary(const QString& folder, QStringList* notRestored)
{
    // Unlike InstallDefaultSystemLibrary, this does not create the folder: without one, nothing is
    // copied and no message is given.
    if (!QDir(folder).exists())
        return {};
    QStringList notWritten;
    const QStringList written = TWDefaultSystemLibraryDetail::InstallEachMissingResourceFile(
        TWDefaultSystemLibraryDetail::ResourceFolder, folder, notWritten);
    // Messages are appended, so the caller's earlier entries stay. With a null notRestored they
    // are dropped, and the result alone does not show that a file failed.
    if (notRestored)
        notRestored->append(notWritten);
    return written;
}

QStringList InstallDefaultSystemQueries(const QString& queryDefFolder)
{
    return TWDefaultSystemLibraryDetail::InstallMissingResourceFiles(
        TWDefaultSystemLibraryDetail::QueryResourceFolder, queryDefFolder);
}

QStringList InstallDefaultSystemSources(const QString& sourceFolder)
{
    return TWDefaultSystemLibraryDetail::InstallMissingResourceFiles(
        TWDefaultSystemLibraryDetail::SourceResourceFolder, sourceFolder);
}

QStringList InstallDefaultSystemLayouts(const QString& layoutFolder)
{
    // Strict: the first layout that cannot be written throws. RestoreDefaultSystemLayouts covers
    // the same resources but returns messages instead.
    return TWDefaultSystemLibraryDetail::InstallMissingResourceFiles(
        TWDefaultSystemLibraryDetail::LayoutResourceFolder, layoutFolder);
}

QStringList InstallDefaultConfigFiles(const QString& configFolder)
{
    return TWDefaultSystemLibraryDetail::InstallMissingResourceFiles(
        TWDefaultSystemLibraryDetail::ConfigResourceFolder, configFolder);
}

QStringList InstallDefaultHelp()
{
    // Without a configuration or its system part there is no folder to choose, so nothing is
    // installed and the list is empty.
    TWClass_BorlexConfig* config = BorlexConfig();
    if (!config || !config->ConfigSystem())
        return {};
    if (config->LocalRTFFolder().isEmpty()) {
        const QStringList written = TWDefaultSystemLibraryDetail::InstallMissingResourceFiles(
            TWDefaultSystemLibraryDetail::HelpResourceFolder,
            config->ConfigSystem()->ProgramDataFolder() + u"HELP/"_s);
        // Set only after the files are in place. If the installation throws, the setting stays
        // empty and the next call takes this branch again.
        config->SetLocalRTF(u"$%BORLEXROOT$HELP\\"_s);
        return written;
    }
    return TWDefaultSystemLibraryDetail::InstallMissingResourceFiles(
        TWDefaultSystemLibraryDetail::HelpResourceFolder, config->LocalRTFFolder());
}

QStringList RestoreDefaultSystemLayouts(const QString& layoutFolder)
{
    using namespace TWDefaultSystemLibraryDetail;
    QStringList messages;
    // Missing layouts are copied first, so the loop below has to examine only files that were
    // there before.
    const QStringList written = InstallEachMissingResourceFile(LayoutResourceFolder, layoutFolder, messages);
    for (const QString& name : QDir(LayoutResourceFolder).entryList(QDir::Files, QDir::Name)) {
        const QString path = Ext_FindSystemLibraryFile(layoutFolder, name);
        // An empty path means the layout is still missing, which the copying step has already
        // reported. Freshly written files are not read again. A damaged file is only named in the
        // messages; it is not replaced.
        if (!path.isEmpty() && !written.contains(name) && IsDamagedLayoutFile(path))
            messages.append(LocalizedStringFmt(TextDamagedDefaultFile, {path}));
    }
    return messages;
}
