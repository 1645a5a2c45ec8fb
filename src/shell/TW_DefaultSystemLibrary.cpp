#include "shell/TW_DefaultSystemLibrary.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "foundation/util/TSafeFileWriter.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace TWDefaultSystemLibraryDetail {

const QString ResourceFolder = u":/syslib/"_s;
const QString QueryResourceFolder = u":/syslib/querydef/"_s;
const QString SourceResourceFolder = u":/syslib/source/"_s;
const QString LayoutResourceFolder = u":/syslib/layouts/"_s;

// Copies the resource file into the folder; raises when it cannot be written.
void InstallResourceFile(const QString& resource, const QString& destinationPath)
{
    QFile source(resource);
    try {
        const QByteArray bytes = source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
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
        if (!Ext_FindSystemLibraryFile(target.path(), name).isEmpty())
            continue;
        InstallResourceFile(resourceFolder + name, target.filePath(name));
        written.append(name);
    }
    return written;
}

} // namespace TWDefaultSystemLibraryDetail

QStringList DefaultSystemLibraryFiles()
{
    return QDir(TWDefaultSystemLibraryDetail::ResourceFolder).entryList(QDir::Files, QDir::Name);
}

QStringList InstallDefaultSystemLibrary(const QString& folder)
{
    using namespace TWDefaultSystemLibraryDetail;
    QDir target(folder);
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

QStringList InstallMissingDefaultSystemLibrary(const QString& folder)
{
    if (!QDir(folder).exists())
        return {};
    try {
        return InstallDefaultSystemLibrary(folder);
    } catch (const EBorlexError&) {
        return {};
    }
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
    return TWDefaultSystemLibraryDetail::InstallMissingResourceFiles(
        TWDefaultSystemLibraryDetail::LayoutResourceFolder, layoutFolder);
}
