// Plug-ins of the main INI file as the user starts them from the tree: programs that record what
// they receive, the wait dialog, the refusal while other windows are open, plug-ins that start on
// expanding a node, and a plug-in server on a D-Bus of the test's own.
#include "BorlexTestSupport.h"
#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TestChildProcess.h"

#include "commands/TW_MethodClasses.h"
#include "commands/TW_MethodIdent.h"
#include "database/ui/TDlg_PluginProcess.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "dictionaries/model/TW_DictionaryRegistrationItems.h"
#include "foundation/model/TW_String.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexTreeView.h"
#include "shell/objectmanager/TWOM_Elementar.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QToolButton>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ProgramPluginsTestDetail {

const QString Root = u"Databases"_s;

// A plug-in program that writes its arguments (one per line, in brackets) and the password
// variable into the file named after the script + ".out"; while a file named after it + ".hold"
// exists, it waits.
QString WriteRecorder(const QString& folder, const QString& name)
{
    const QString file = folder + name;
    QFile script(file);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n"
                 "while [ -f \"$0.hold\" ]; do sleep 0.05; done\n"
                 "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$0.tmp\"\n"
                 "printf 'PW=%s\\n' \"$BORLEX_PLUGIN_PASSWORD\" >> \"$0.tmp\"\n"
                 "mv \"$0.tmp\" \"$0.out\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return file;
}

void Hold(const QString& script)
{
    QFile hold(script + u".hold"_s);
    EXPECT_TRUE(hold.open(QIODevice::WriteOnly));
}

// The lines the program wrote, in brackets for arguments; empty when it did not run in time.
QStringList Output(TBorlexWindowDriver& driver, const QString& script, int timeoutMs = 15000)
{
    QFile out(script + u".out"_s);
    driver.WaitFor([&out] { return out.exists(); }, timeoutMs);
    if (!out.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(out.readAll()).split(u'\n');
    lines.removeAll(QString());
    out.close();
    out.remove();
    return lines;
}

// Starts the program once to install its folder, adds the plug-in sections to its main INI file
// and starts it again.
void StartWithPlugins(TBorlexWindowDriver& driver, const QString& sections)
{
    driver.Start();
    driver.Stop();
    QFile ini(driver.ProgramDataFolder() + u"BORLEX.INI"_s);
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write(sections.toUtf8());
    ini.close();
    driver.Start();
}

qsizetype PluginIndex(const QString& section)
{
    const TW3_MethodReferenzes& records = BorlexMethodReferenzes();
    for (qsizetype i = 0; i < records.Count(); ++i) {
        const TW3_PluginReferenz* plugin = records.At(i)->MethodPlugin.get();
        if (plugin && plugin->SectionName == section)
            return i;
    }
    ADD_FAILURE() << "no plug-in " << section.toStdString();
    return -1;
}

// A dictionary registration marked as one of a database, so that a refresh of the database
// dictionaries shows: the mark's database name goes.
TWClass_DictionaryRegistrationItem* MarkDatabaseDictionary()
{
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    if (!registration || registration->RegistrationItems()->Count() == 0)
        return nullptr;
    TWClass_DictionaryRegistrationItem* item = registration->RegistrationItems()->Item(0);
    item->SetIsDatabaseDictionary(true);
    item->Dic_DatabaseName = u"Site A"_s;
    return item;
}

// ---- The plug-in server: a child process on the test's bus that writes the text it receives

const QString ServerName = u"org.borlex.TestPluginServer"_s;

class TRecordingServer : public QDBusVirtualObject
{
public:
    explicit TRecordingServer(const QString& file) : FFile(file) {}
    QString introspect(const QString&) const override { return QString(); }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() != u"BorlexExecutePlugin"_s || message.arguments().size() != 1)
            return false;
        QFile out(FFile);
        if (out.open(QIODevice::WriteOnly))
            out.write(message.arguments().first().toString().toUtf8());
        out.close();
        connection.send(message.createReply());
        Received = true;
        return true;
    }
    bool Received = false;

private:
    QString FFile;
};

int ServePlugin(const QString& file)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    TRecordingServer server(file);
    if (!bus.registerVirtualObject(u"/"_s, &server) || !bus.registerService(ServerName))
        return 2;
    std::fputs("serving\n", stdout);
    std::fflush(stdout);
    QDeadlineTimer deadline(60000);
    while (!server.Received && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return server.Received ? 0 : 3;
}

const TTestChildRegistration ServePluginChild("ServePlugin", ServePlugin);

} // namespace ProgramPluginsTestDetail

using namespace ProgramPluginsTestDetail;

// A program plug-in on the database node: the first argument is a single blank without a module,
// then the start position and the node id; a waiting one shows its dialog until it ends and then
// refreshes the database dictionaries, a non-waiting one never does.
TEST(ProgramPlugins, ProgramPluginsGetPositionNodeAndWaitAsConfigured)
{
    TBorlexWindowDriver driver;
    const QString recorder = WriteRecorder(driver.Folder(), u"recorder.sh"_s);
    const QString waiter = WriteRecorder(driver.Folder(), u"waiter.sh"_s);
    StartWithPlugins(driver, u"\n[Plugins]\nA=Rec\nB=Mod\nC=Wait\n"
                             u"[Rec]\nName=Recorder\nExecute="_s +
                                 recorder +
                                 u"\nRefreshDatabaseDictionaries=True\nDBNode1=2\n"
                                 u"[Mod]\nName=Module recorder\nModule=Part two\nExecute="_s +
                                 recorder + u"\nDBNode1=2\n[Wait]\nName=Waiting tool\nWait=True\nExecute="_s +
                                 waiter + u"\nRefreshDatabaseDictionaries=True\nDBNode1=2\n"_s);
    CreateDatabaseWithProject(driver, u"Site A"_s, driver.Folder() + u"site.db"_s, u"Pit 7"_s, u"PIT007"_s);
    TWClass_DictionaryRegistrationItem* mark = MarkDatabaseDictionary();
    ASSERT_NE(mark, nullptr);

    driver.SelectNode({Root, u"Site A"_s});
    driver.ClickCommand(u"Recorder"_s);
    driver.ExpectAllWindowsSeen();
    QStringList args = Output(driver, recorder);
    ASSERT_GE(args.size(), 5) << args.join(u'|').toStdString();
    EXPECT_EQ(args[0], u"[ ]"_s);
    bool numbers = false;
    args[1].mid(1, args[1].size() - 2).toInt(&numbers);
    EXPECT_TRUE(numbers) << args[1].toStdString();
    args[2].mid(1, args[2].size() - 2).toInt(&numbers);
    EXPECT_TRUE(numbers) << args[2].toStdString();
    EXPECT_EQ(args[3], u"[2]"_s);
    EXPECT_EQ(args.last().trimmed(), u"PW="_s) << "a file database has no password";
    EXPECT_EQ(mark->Dic_DatabaseName, u"Site A"_s) << "a plug-in not waited for refreshes nothing";

    driver.ClickCommand(u"Module recorder"_s);
    driver.ExpectAllWindowsSeen();
    args = Output(driver, recorder);
    ASSERT_FALSE(args.isEmpty());
    EXPECT_EQ(args[0], u"[Part two]"_s);

    Hold(waiter);
    bool dialogSeen = false;
    driver.OnWindow<TDlg_PluginProcess>([&](TDlg_PluginProcess& dialog) {
        dialogSeen = true;
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(10131));
        EXPECT_EQ(dialog.LB_Progress()->text(), u"Waiting tool"_s);
        EXPECT_TRUE(dialog.Panel_Image()->isVisible());
        EXPECT_EQ(mark->Dic_DatabaseName, u"Site A"_s);
        QFile::remove(waiter + u".hold"_s);
        EXPECT_TRUE(driver.WaitFor([&dialog] { return !dialog.isVisible(); }))
            << "the dialog closes when the program ends";
    });
    driver.ClickCommand(u"Waiting tool"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(dialogSeen);
    EXPECT_FALSE(Output(driver, waiter).isEmpty());
    EXPECT_TRUE(mark->Dic_DatabaseName.isEmpty()) << "the database dictionaries are read again";

    // The user stops waiting: the program runs on, its end reaches no window.
    Hold(waiter);
    driver.OnWindow<TDlg_PluginProcess>(
        [&](TDlg_PluginProcess& dialog) { driver.Click(dialog.Img_Cancel()); });
    driver.ClickCommand(u"Waiting tool"_s);
    driver.ExpectAllWindowsSeen();
    QFile::remove(waiter + u".hold"_s);
    EXPECT_FALSE(Output(driver, waiter).isEmpty());
    driver.Settle();
}

// A plug-in that must run alone: refused while another command window is open; its wait dialog
// names it and offers no cancel image. A program that cannot be started shows why.
TEST(ProgramPlugins, PluginsThatMustRunAloneAndProgramsThatCannotStart)
{
    TBorlexWindowDriver driver;
    const QString alone = WriteRecorder(driver.Folder(), u"alone.sh"_s);
    const QString broken = WriteRecorder(driver.Folder(), u"broken.sh"_s);
    StartWithPlugins(driver, u"\n[Plugins]\nA=Alone\nB=Broken\n"
                             u"[Alone]\nName=Alone tool\nWait=True\nAllowOpenMethods=False\nExecute="_s +
                                 alone + u"\nDBNode1=2\n[Broken]\nName=Broken tool\nExecute="_s + broken +
                                 u"\nDBNode1=2\n"_s);
    QFile(broken).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    CreateDatabaseWithProject(driver, u"Site A"_s, driver.Folder() + u"site.db"_s, u"Pit 7"_s, u"PIT007"_s);

    driver.SelectNode({Root, u"Site A"_s});
    driver.OnErrorDialog([&](const QStringList& lines) {
        const QString text = lines.join(u'\n');
        EXPECT_TRUE(text.contains(broken)) << text.toStdString();
    });
    driver.ClickCommand(u"Broken tool"_s);
    driver.ExpectAllWindowsSeen();

    Hold(alone);
    driver.OnWindow<TDlg_PluginProcess>([&](TDlg_PluginProcess& dialog) {
        EXPECT_EQ(dialog.LB_Progress()->text(), LocalizedStringFmt(10178, {u"Alone tool"_s}));
        EXPECT_FALSE(dialog.Panel_Image()->isVisible());
        QFile::remove(alone + u".hold"_s);
        EXPECT_TRUE(driver.WaitFor([&dialog] { return !dialog.isVisible(); }));
    });
    driver.ClickCommand(u"Alone tool"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(Output(driver, alone).isEmpty());

    // A dictionary editor stays open beside the tree.
    const QString systemRoot = driver.Window().SY_TreeView()->topLevelItem(0)->text(0);
    QStringList dictionaries{systemRoot};
    driver.ExpandNode(dictionaries);
    for (const QString& caption : driver.ChildCaptions({systemRoot}))
        if (caption.contains(u"ictionar"_s))
            dictionaries.append(caption);
    ASSERT_EQ(dictionaries.size(), 2);
    driver.ExpandNode(dictionaries);
    const QStringList first = dictionaries + QStringList{driver.ChildCaptions(dictionaries).value(0)};
    driver.SelectNode(first);
    driver.ClickCommand(u"Edit"_s);
    driver.ExpectAllWindowsSeen();
    driver.SelectNode({Root, u"Site A"_s});
    driver.OnMessageBox([](const QString& text) {
        // The box wraps its text (at the hyphen, with characters of its own).
        EXPECT_EQ(LettersOf(text), LettersOf(LocalizedString(2570)));
    });
    driver.ClickCommand(u"Alone tool"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(Output(driver, alone, 1000).isEmpty()) << "the refused plug-in did not run";
}

// A plug-in that starts on expanding a project gets the project node's screen position; on a
// server database the password is in its environment and in no argument.
TEST(ProgramPlugins, ExpandingAProjectStartsItsPluginAtTheNode)
{
    TTestServerSettings server;
    {
        QString whyNot;
        if (!RecreateTestServerDatabase(TTestBackend::PostgreSQL, u"borlex_test_shell_window"_s, server,
                                        whyNot))
            BORLEX_END_UNREACHABLE(TTestBackend::PostgreSQL, whyNot);
    }
    TBorlexWindowDriver driver;
    const QString recorder = WriteRecorder(driver.Folder(), u"auto.sh"_s);
    StartWithPlugins(driver, u"\n[Plugins]\nA=Auto\n[Auto]\nName=On opening\nExecuteAfterExpanding=True\n"
                             u"Execute="_s +
                                 recorder + u"\nDBNode1=3\n"_s);
    RegisterServerConnection(driver, u"Site A"_s, u"PostgreSQL"_s, server);
    ExpectLogin(driver, server.Password);
    ExpectPrepareQuestion(driver, u"Site A"_s);
    driver.ExpandNode({Root, u"Site A"_s});
    CreateProject(driver, {Root, u"Site A"_s}, u"Pit 7"_s, u"Ann Field"_s, u"PIT007"_s);
    driver.ExpectAllWindowsSeen();
    Output(driver, recorder, 2000); // a new project may open at once
    QStringList project{Root, u"Site A"_s};
    for (const QString& caption : driver.ChildCaptions(project))
        if (caption.contains(u"Pit 7"_s))
            project.append(caption);
    ASSERT_EQ(project.size(), 3);
    driver.CollapseNode(project);
    driver.SelectNode({Root, u"Site A"_s});
    QTreeWidgetItem* item = driver.ExpandNode(project);
    driver.Settle();
    const QStringList args = Output(driver, recorder);
    ASSERT_GE(args.size(), 5) << args.join(u'|').toStdString();
    auto* node = dynamic_cast<TWOM_Elementar*>(TBorlexTreeView::NodeData(item));
    ASSERT_NE(node, nullptr);
    const QPoint position = node->TreeViewUI_ScreenPosition();
    EXPECT_EQ(args[1], u'[' + QString::number(position.x()) + u']');
    EXPECT_EQ(args[2], u'[' + QString::number(position.y()) + u']');
    EXPECT_EQ(args[3], u"[3]"_s);
    EXPECT_EQ(args.last(), u"PW="_s + server.Password);
    for (qsizetype i = 0; i + 1 < args.size(); ++i)
        EXPECT_FALSE(args[i].contains(server.Password)) << args[i].toStdString();
}

// A plug-in server on a D-Bus the test starts: it receives the node's "[Params]" text, with the
// "[PluginParams]" of the start parameters only when started with them.
TEST(ProgramPlugins, PluginServersReceiveTheParamsTextOverDBus)
{
    QProcess daemon;
    daemon.start(u"dbus-daemon"_s, {u"--session"_s, u"--nofork"_s, u"--print-address=1"_s});
    // scripts/setup installs the daemon.
    ASSERT_TRUE(daemon.waitForStarted(10000))
        << "dbus-daemon did not start: " << daemon.errorString().toStdString();
    ASSERT_TRUE(daemon.waitForReadyRead(10000));
    const QByteArray address = daemon.readLine().trimmed();
    ASSERT_FALSE(address.isEmpty());
    // Set before the process first asks for its session bus (nothing else in it uses one).
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);

    TBorlexWindowDriver driver;
    StartWithPlugins(driver, u"\n[Plugins]\nA=Server\n[Server]\nName=Server tool\nServer="_s + ServerName +
                                 u"\nModule=Reports\nDBNode1=2\n"_s);
    CreateDatabaseWithProject(driver, u"Site A"_s, driver.Folder() + u"site.db"_s, u"Pit 7"_s, u"PIT007"_s);
    const qsizetype index = PluginIndex(u"Server"_s);
    for (const bool withParams : {false, true}) {
        SCOPED_TRACE(withParams);
        const QString file = driver.Folder() + u"received"_s + QString::number(withParams);
        std::unique_ptr<QProcess> child = StartTestChild("ServePlugin", file);
        ASSERT_TRUE(child);
        QByteArray output;
        while (!output.contains("serving") && child->state() == QProcess::Running &&
               child->waitForReadyRead(30000))
            output += child->readAllStandardOutput();
        ASSERT_TRUE(output.contains("serving")) << child->readAllStandardError().toStdString();
        driver.SelectNode({Root, u"Site A"_s});
        if (withParams) {
            auto params = TW_Borlex::CreateRoot<TWClass_String>();
            params->SetStringValue(u"[Other]\nX=1\n[PluginParams]\nReport=Daily\nDays=7\n"_s);
            driver.Window().WOM_StartMethod(CWT_ExecutePIFunc, static_cast<int32_t>(index), QPoint(40, 50),
                                            ewpt_TopLeft, {}, params.get());
        } else {
            driver.ClickCommand(u"Server tool"_s);
        }
        driver.ExpectAllWindowsSeen();
        // The server may have ended already while the window was handled: waitForFinished then
        // answers false, though the process is done.
        ASSERT_TRUE(child->state() == QProcess::NotRunning || child->waitForFinished(30000));
        EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child->exitCode(), 0);
        QFile received(file);
        ASSERT_TRUE(received.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(received.readAll());
        EXPECT_TRUE(text.startsWith(u"[Params]\r\n"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"PluginName=Server tool\r\n"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"Module=Reports\r\n"_s));
        EXPECT_TRUE(text.contains(u"DBNode=2\r\n"_s));
        EXPECT_EQ(text.contains(u"[PluginParams]\r\nReport=Daily\r\nDays=7\r\n"_s), withParams)
            << text.toStdString();
        EXPECT_FALSE(text.contains(u"[Other]"_s));
        if (withParams)
            EXPECT_TRUE(text.contains(u"Left=40\r\nTop=50\r\n"_s)) << text.toStdString();
    }
    driver.Stop();
    daemon.terminate();
    daemon.waitForFinished(10000);
}
