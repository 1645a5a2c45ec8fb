#include "automationserver/dbus/TBorlexDBusService.h"
#include "commands/TBorlexProgramFlags.h"
#include "commands/TW_BorlexMessages.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/TW_StringResources.h"
#include "foundation/util/Ext_UserFolders.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "gui/TBorlexGuiApplication.h"
#include "shell/start/BORLEX_StartInfo.h"
#include "shell/start/TBorlexHandOverQueue.h"
#include "shell/start/TBorlexSingleInstance.h"
#include "shell/start/TW_SystemLibraryLoad.h"
#include "shell/ui/BorlexUiStartup.h"
#include "shell/ui/TBorlexSessionEnd.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include "BorlexEmbeddedTexts.h"

#include <QTextStream>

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

// What further starts hand over is reported on the standard output as well. A command text is
// never printed: it may hold a user name and a password.
void ReportMessage(const TBorlexMessage& message)
{
    QTextStream out(stdout);
    switch (message.Code) {
    case bmc_BringToFront:
        out << "Hand-over: to the front" << Qt::endl;
        break;
    case bmc_HandOverFile:
        out << "Hand-over: open " << message.Text << Qt::endl;
        break;
    case bmc_HandOverCommand:
        out << "Hand-over: run a command (commands run when automation is built)" << Qt::endl;
        break;
    default:
        break;
    }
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

} // namespace BorlexMainDetail

int main(int argc, char* argv[])
{
    using namespace BorlexMainDetail;
    // Errors that leave an event handler are shown, and the program goes on.
    TBorlexGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"Borlex"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(BORLEX_VERSION_TEXT));
    SetMessageBoxTextHook(&PrintMessage);

    // Every class number is known before any object (the text tables too) is loaded; the texts
    // come next, since every message, the first ones included, is taken from them.
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
    for (const TBorlexEmbeddedTextTable& table : BorlexEmbeddedTextTables())
        RegisterEmbeddedTextTable(table.Name, table.Record);
    InitStringResources();
    RegisterSystemLibrarySteps();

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
        // From here on messages, errors and progress are shown in windows.
        TBorlexProgramWindows windows(info);
        // A session end or service stop ends the program promptly and writes nothing unconfirmed;
        // the instance lock goes with the event loop's end.
        TBorlexSessionEnd sessionEnd([] { QCoreApplication::quit(); });
        TBorlexOM& window = windows.MainWindow();
        const TBorlexMessageHook windowHook = SetBorlexMessageHook({});
        SetBorlexMessageHook([windowHook](const TBorlexMessage& message) {
            ReportMessage(message);
            windowHook(message);
        });
        // Other programs of the user drive the running program over D-Bus once it has started.
        TBorlexDBusService automation;
        window.OnStartupComplete = [&handOvers, &automation] {
            handOvers.StartupCompleted();
            automation.Start();
            QTextStream(stdout) << "Borlex " << QCoreApplication::applicationVersion() << ": "
                                << BorlexConfig()->ConfigSystem()->ProgramDataFolder() << Qt::endl
                                << "The main window is open. This instance takes over what further "
                                   "starts hand over until it is ended."
                                << Qt::endl;
        };
        window.OnStartupFailed = [&handOvers](const QString& message) {
            // What further starts asked cannot be done without a started program.
            handOvers.StartupFailed();
            QTextStream(stderr) << message << Qt::endl;
            QCoreApplication::exit(1);
        };
        window.ShowMainWindow();
        if (!window.StartupError().isEmpty())
            exitCode = 1;
        else if (!BorlexProgramFlags().SessionEnding) // a signal during the start ends it there
            exitCode = QCoreApplication::exec();
        SetBorlexMessageHook({});
    } catch (const EBorlexError& error) {
        QTextStream(stderr) << error.Message() << Qt::endl;
        exitCode = 1;
    } catch (const std::exception& error) {
        QTextStream(stderr) << QString::fromUtf8(error.what()) << Qt::endl;
        exitCode = 1;
    }
    SetBorlexMessageHook({});
    DoneStringResources();
    return exitCode;
}
