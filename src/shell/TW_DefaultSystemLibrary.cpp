#include "shell/TW_DefaultSystemLibrary.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace TWDefaultSystemLibraryDetail {

const QString ResourceFolder = u":/syslib/"_s;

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
        QFile source(ResourceFolder + name);
        QSaveFile destination(target.filePath(name));
        if (!source.open(QIODevice::ReadOnly) || !destination.open(QIODevice::WriteOnly) ||
            destination.write(source.readAll()) != source.size() || !destination.commit())
            throw EBorlexError::CreateStr(u"The system library file cannot be written: "_s +
                                          target.filePath(name));
        written.append(name);
    }
    return written;
}
