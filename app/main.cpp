#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DefaultDatabase.h"
#include "database/schema/TW_ProjectList.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_MetaClass.h"
#include "foundation/text/TW_BorlexConfig.h"
#include "foundation/text/TW_BorlexConfigSystem.h"
#include "foundation/text/TW_StringResources.h"
#include "foundation/text/TW_SystemUtils.h"
#include "foundation/util/Ext_UserFolders.h"
#include "measurements/TW_InputMaskAndFilterLoaders.h"
#include "measurements/TW_MeasurementSystemLoader.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableStructures.h"
#include "shell/TW_DefaultSystemLibrary.h"
#include "shell/start/BORLEX_StartInfo.h"
#include "shell/start/TBorlexHandOverQueue.h"
#include "shell/start/TBorlexProgramFlags.h"
#include "shell/start/TBorlexSingleInstance.h"
#include "shell/start/TW_BorlexMessages.h"
#include "shell/start/TW_SystemLibraryLoad.h"

#include "BorlexEmbeddedTexts.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace BorlexMainDetail {

// Shown by a further start that finds a running instance it cannot reach.
constexpr char16_t InstanceUnreachableText[] =
    u"A running Borlex instance was found but cannot be displayed.\r\n\r\nIf you have started Borlex as a "
    u"service make sure using\r\nthe command switch -service while starting the Borlex-Service.\r\n\r\nThis "
    u"allows to start a standalone Borlex on this system\r\nadditionally to the service.";

// Without windows, messages go to the error output.
int PrintMessage(const QString& text, const QString& caption, int /*dialogType*/)
{
    QTextStream(stderr) << caption << u": "_s << text << Qt::endl;
    return 1;
}

// Until the main window exists, the program reports what it was asked. A command text is never
// printed: it may hold a user name and a password.
void ReportMessage(const TBorlexMessage& message)
{
    QTextStream out(stdout);
    switch (message.Code) {
    case bmc_BringToFront:
        out << "Hand-over: to the front" << Qt::endl;
        break;
    case bmc_HandOverFile:
    case bmc_LoadGraphicFile:
        out << "Hand-over: open " << message.Text << Qt::endl;
        break;
    case bmc_HandOverCommand:
        out << "Hand-over: run a command (commands run when automation is built)" << Qt::endl;
        break;
    default:
        break;
    }
}

// SIGTERM, SIGINT and SIGHUP end the event loop, so that the instance lock is given back.
int SignalPair[2] = {-1, -1};

void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(SignalPair[0], &byte, 1);
}

void QuitOnSignals(QCoreApplication& app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, SignalPair) != 0)
        return;
    auto* notifier = new QSocketNotifier(SignalPair[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(SignalPair[1], &byte, 1);
        app.quit();
    });
    struct sigaction action
    {
    };
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

// A further start: the requests go to the running instance, which comes to the front first.
int HandOverToRunningInstance(const TBorlexSingleInstance& instance, const BORLEX_StartInfo& info)
{
    std::vector<TBorlexSingleInstance::THandOver> handOvers{{TBorlexSingleInstance::hok_Front, QString()}};
    if (!info.LoadGraphicFile.isEmpty())
        handOvers.push_back({TBorlexSingleInstance::hok_OpenFile, info.LoadGraphicFile});
    if (!info.ExecuteMethod.isEmpty())
        handOvers.push_back({TBorlexSingleInstance::hok_Execute, info.ExecuteMethod});
    if (!instance.HandOver(handOvers))
        MessageBoxText(QString::fromUtf16(InstanceUnreachableText), u"Borlex"_s, 2);
    return 0;
}

// Configuration, default system library and system library; what was loaded is printed.
void StartUp(const BORLEX_StartInfo& info, qsizetype builtClasses)
{
    QTextStream out(stdout);
    TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    TBorlexConfigFolders folders;
    folders.ProgramFileFolder = QCoreApplication::applicationDirPath();
    folders.ProgramDataFolder =
        info.AF_Folder.isEmpty() ? Ext_UserDataFolder() + u"/borlex"_s : info.AF_Folder;
    TWClass_BorlexConfig& config = CreateConfiguration(folders);
    const QString syslibFolder = config.ConfigSystem()->SyslibFolder();
    out << "Borlex " << QCoreApplication::applicationVersion() << Qt::endl;
    out << "Program-data folder: " << config.ConfigSystem()->ProgramDataFolder() << Qt::endl;
    out << "Class numbers registered: " << registry.Count() << ", of which built: " << builtClasses
        << " (content of the others is kept unchanged when files are loaded and saved)" << Qt::endl;
    out << "Text numbers loaded: " << GlobalStringResources()->Count() << Qt::endl;
    const QStringList installed = InstallDefaultSystemLibrary(syslibFolder);
    if (!installed.isEmpty())
        out << "Default system library installed: " << installed.join(u", "_s) << Qt::endl;
    RegisterDictionarySystemLibraryStep();
    LoadSystemLibrary(syslibFolder);
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    out << "System library: " << syslibFolder << Qt::endl;
    out << "Object types: " << definitions->ObjectTypes()->Count()
        << ", table structures: " << definitions->TableStructures()->Count() << Qt::endl;

    // The embedded default database: made on the first start, opened on every start.
    RefreshConfigDatabase();
    CreateBorlexApplication();
    TWClass_Database* database = PrepareDefaultDatabase(Ext_PasswordDatabaseEntry().UserName);
    out << "Database: " << database->DatabaseName() << " (" << config.ConfigSystem()->ProgramDataFolder()
        << "databases/borlex.sqlite), projects: " << database->ProjectList()->Count() << Qt::endl;
}

} // namespace BorlexMainDetail

int main(int argc, char* argv[])
{
    using namespace BorlexMainDetail;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"Borlex"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(BORLEX_VERSION_TEXT));
    SetMessageBoxTextHook(&PrintMessage);

    // Every class number is known before any object (the text tables too) is loaded; the texts
    // come next, since every message, the first ones included, is taken from them.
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
    RegisterMeasurementSystemLibraryLoader();
    RegisterInputMaskAndFilterLoaders();

    BORLEX_StartInfo info;
    ParseCommandLine(QCoreApplication::arguments(), info);
    int exitCode = 0;
    try {
        // Files go below the user's home folder only; without one the program stops here.
        Ext_SetUpUserHomeFolder();
        TBorlexSingleInstance instance(BorlexInstanceName(info));
        if (!instance.TryBecomeFirst()) {
            exitCode = HandOverToRunningInstance(instance, info);
            DoneStringResources();
            return exitCode;
        }

        TBorlexHandOverQueue handOvers;
        instance.SetReceiver(
            [&handOvers](const TBorlexSingleInstance::THandOver& handOver) { handOvers.Receive(handOver); });
        SetBorlexMessageHook(&ReportMessage);
        QuitOnSignals(app);

        try {
            StartUp(info, built);
        } catch (const std::exception&) {
            // What further starts asked cannot be done without a started program.
            handOvers.StartupFailed();
            throw;
        }
        handOvers.StartupCompleted();
        // This start's own request, as a further start would hand it over.
        if (!info.LoadGraphicFile.isEmpty())
            PostBorlexMessage({bmc_LoadGraphicFile, 0, info.LoadGraphicFile});
        else if (!info.ExecuteMethod.isEmpty())
            PostBorlexMessage({bmc_HandOverCommand, 0, info.ExecuteMethod});
        QTextStream(stdout) << "The main window is not built yet. This instance takes over "
                               "what further starts hand over until it is ended (Ctrl+C)."
                            << Qt::endl;
        exitCode = QCoreApplication::exec();
    } catch (const EBorlexError& error) {
        QTextStream(stderr) << error.Message() << Qt::endl;
        exitCode = 1;
    } catch (const std::exception& error) {
        QTextStream(stderr) << QString::fromUtf8(error.what()) << Qt::endl;
        exitCode = 1;
    }
    SetBorlexMessageHook({});
    FreeBorlexApplication();
    FreeSystemLibrary();
    FreeConfiguration();
    DoneStringResources();
    return exitCode;
}
