#include "shell/start/BORLEX_StartInfo.h"

#include "foundation/text/Ext_Strings.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

void ParseCommandLine(const QStringList& arguments, BORLEX_StartInfo& info)
{
    if (!arguments.isEmpty())
        info.ApplicationEXE = QFileInfo(arguments.front()).absoluteFilePath();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString argument = Ext_RemoveQuotes(arguments[i]);
        if (argument.compare(u"-service"_s, Qt::CaseInsensitive) == 0) {
            info.StartAsService = true;
        } else if (argument.compare(u"-automation"_s, Qt::CaseInsensitive) == 0) {
            info.StartByAutomation = true;
        } else if (argument.startsWith(u"-ti"_s)) {
            info.StartAsTray = true;
        } else if (argument.startsWith(u"-af"_s)) {
            // A folder that does not exist yet is taken too: the first start installs into it
            // (ignoring it would put the user's data into another folder than the one named).
            const QString folder = argument.mid(3);
            if (!folder.isEmpty() && !QFileInfo(folder).isFile()) {
                const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
                info.AF_Folder = path.endsWith(u'/') ? path : path + u'/';
            }
        } else if (argument.startsWith(u"-em"_s)) {
            info.ExecuteMethod = argument.mid(3);
        } else if (QFileInfo(argument).isFile()) {
            info.LoadGraphicFile = QFileInfo(argument).absoluteFilePath();
        }
    }
}

QString BorlexInstanceName(const BORLEX_StartInfo& info)
{
    return info.StartAsService ? u"BorlexServiceInstance"_s : u"BorlexInstance"_s;
}
