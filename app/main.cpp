#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_MetaClass.h"
#include "foundation/text/TW_BorlexConfig.h"
#include "foundation/text/TW_BorlexConfigSystem.h"
#include "foundation/text/TW_StringResources.h"
#include "foundation/text/TW_SystemUtils.h"
#include "foundation/util/Ext_UserFolders.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableStructures.h"
#include "shell/TW_DefaultSystemLibrary.h"
#include "shell/start/TW_SystemLibraryLoad.h"

#include "BorlexEmbeddedTexts.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace BorlexMainDetail {

// "-af DIR" names the program-data folder; otherwise the user's data folder.
QString ProgramDataFolderFromArguments(const QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(u"-af"_s);
    if (at >= 0 && at + 1 < arguments.size())
        return QDir(arguments[at + 1]).absolutePath();
    return Ext_UserDataFolder() + u"/borlex"_s;
}

// Without windows, messages go to the error output.
int PrintMessage(const QString& text, const QString& caption, int /*dialogType*/)
{
    QTextStream(stderr) << caption << u": "_s << text << Qt::endl;
    return 1;
}

} // namespace BorlexMainDetail

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"Borlex"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(BORLEX_VERSION_TEXT));
    QTextStream out(stdout);

    TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    RegisterBorlexClasses(registry);
    qsizetype built = 0;
    for (uint16_t number : registry.Numbers()) {
        if (!registry.GetBorlexClass(number)->IsStandIn())
            ++built;
    }
    for (const TBorlexEmbeddedTextTable& table : BorlexEmbeddedTextTables())
        RegisterEmbeddedTextTable(table.Name, table.Record);
    InitStringResources();

    SetMessageBoxTextHook(&BorlexMainDetail::PrintMessage);
    int exitCode = 0;
    try {
        // Files go below the user's home folder only; without one the program stops here.
        Ext_SetUpUserHomeFolder();
        TBorlexConfigFolders folders;
        folders.ProgramFileFolder = QCoreApplication::applicationDirPath();
        folders.ProgramDataFolder =
            BorlexMainDetail::ProgramDataFolderFromArguments(QCoreApplication::arguments());
        TWClass_BorlexConfig& config = CreateConfiguration(folders);
        const QString syslibFolder = config.ConfigSystem()->SyslibFolder();
        out << "Borlex " << QCoreApplication::applicationVersion() << Qt::endl;
        out << "Program-data folder: " << config.ConfigSystem()->ProgramDataFolder() << Qt::endl;
        out << "Class numbers registered: " << registry.Count() << ", of which built: " << built
            << " (content of the others is kept unchanged when files are loaded and saved)" << Qt::endl;
        out << "Text numbers loaded: " << GlobalStringResources()->Count() << Qt::endl;
        const QStringList installed = InstallDefaultSystemLibrary(syslibFolder);
        if (!installed.isEmpty())
            out << "Default system library installed: " << installed.join(u", "_s) << Qt::endl;
        LoadSystemLibrary(syslibFolder);
        const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
        out << "System library: " << syslibFolder << Qt::endl;
        out << "Object types: " << definitions->ObjectTypes()->Count()
            << ", table structures: " << definitions->TableStructures()->Count() << Qt::endl;
        out << "The main window and database access are not built yet; the program ends here." << Qt::endl;
    } catch (const EBorlexError& error) {
        QTextStream(stderr) << error.Message() << Qt::endl;
        exitCode = 1;
    }
    FreeSystemLibrary();
    FreeConfiguration();
    DoneStringResources();
    return exitCode;
}
