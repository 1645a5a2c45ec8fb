/*
 * Checks the portal service around its requests: how the configuration, templates, log, statistics
 * and passwords are saved and read back, and how the core starts, reloads and stops. Most tests
 * change a service in a temporary folder, save it or write a file there, and then read that folder
 * again, often with a second service object. The second object finds its files through the
 * executable name, which must be set before the configuration is read. The core test works on
 * global objects, so it needs a process in which no configuration is loaded, and it frees what it
 * loads.
 */
#include "PortalTestSite.h"

#include "ModalDialogAnswers.h"

#include "automationserver/hooks/IBorlexServiceCore.h"
#include "automationserver/portal/TRequestParams.h"
#include "automationserver/portal/web/TBorlexWebRequest.h"
#include "automationserver/service/BorlexServiceConsts.h"
#include "automationserver/service/TW_BorlexConfigWebLayout.h"
#include "automationserver/service/TW_BorlexConfigWebLayouts.h"
#include "automationserver/service/TW_BorlexConfigWebSites.h"
#include "automationserver/service/TW_HTTPServerError.h"
#include "automationserver/service/TW_HTTPServerErrors.h"
#include "automationserver/service/TW_HTTP_JScriptSettings.h"
#include "automationserver/service/TW_HTTP_QVCs.h"
#include "automationserver/service/TW_HTTP_Server.h"
#include "automationserver/service/TW_HTTP_ServerConfig.h"
#include "automationserver/service/TW_HTTP_ServerErrorStack.h"
#include "automationserver/service/TW_HTTP_ServerInfo.h"
#include "automationserver/service/TW_HTTP_Templates.h"
#include "automationserver/service/TW_HTTP_UserSnippet.h"
#include "automationserver/service/TW_HTTP_UserSnippets.h"
#include "database/model/TW_BorlexApplication.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Scramble.h"
#include "help/TW_BorlexHelper.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "shell/TW_DefaultSystemLibrary.h"
#include "shell/start/TW_SystemLibraryLoad.h"
#include "shell/ui/BorlexUiStartup.h"
#include "sql/connection/TWDODatabaseDefs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace PortalServiceConfigTestDetail {

// A file that cannot be opened reads as empty, so a missing file fails the content checks that
// follow.
QByteArray ReadServiceFile(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program's system library load, as the shell installs it at start-up.
class TProgramServiceCore final : public IBorlexServiceCore
{
public:
    // Install hands back the core that was active before. The destructor puts it back, so objects
    // of this class must end in the reverse order of their creation.
    TProgramServiceCore() : FPrevious(IBorlexServiceCore::Install(this)) {}
    ~TProgramServiceCore() override { IBorlexServiceCore::Install(FPrevious); }
    // A copy would restore the previous core a second time, so copying is ruled out.
    TProgramServiceCore(const TProgramServiceCore&) = delete;
    TProgramServiceCore& operator=(const TProgramServiceCore&) = delete;

    // The leading "::" reaches the free function; without it the method would call itself without
    // end.
    void LoadSystemLibrary(const QString& folder) override { ::LoadSystemLibrary(folder); }
    void FreeSystemLibrary() override { ::FreeSystemLibrary(); }

private:
    IBorlexServiceCore* FPrevious;
};

// The system library folder the configuration of an executable in the folder finds.
QString SystemLibraryFolderOf(const QString& programFileFolder)
{
    TBorlexConfigFolders folders;
    folders.ProgramFileFolder = programFileFolder;
    // The folder is copied out before the configuration is freed again, so the caller is left with
    // no global configuration.
    const QString folder = CreateConfiguration(folders).ConfigSystem()->SyslibFolder();
    FreeConfiguration();
    return folder;
}

} // namespace PortalServiceConfigTestDetail

using namespace PortalServiceConfigTestDetail;

// The stored port never counts: only the INI file sets another.
TEST(PortalServiceConfig, AdminPortComesFromTheIniOnly)
{
    TPortalTestService portal;
    portal.Service().SetAdminport(8080);
    // Port 8080 goes through a full save, and the service that reads the files still reports its
    // default, 9099.
    portal.Service().SaveAllConfig();

    auto reread = TW_Borlex::CreateRoot<TWClass_BorlexService>();
    reread->SetMyExeName(portal.Path(u"borlexservice"_s));
    reread->ReadBorlexServiceConfig();
    EXPECT_EQ(reread->Adminport(), 9099u);

    portal.WriteFile(u"BorlexService.ini"_s, "[BorlexService]\nAdminPort=8080\n");
    // The same object reads again, now with the INI file in its folder, and takes 8080 from it.
    reread->ReadBorlexServiceConfig();
    EXPECT_EQ(reread->Adminport(), 8080u);
}

TEST(PortalServiceConfig, ConfigurationRoundTripsByteIdentical)
{
    TPortalTestService portal;
    TWClass_BorlexConfigWebSite* site = portal.AddSite(u"S"_s);
    site->Layouts()->AddItem()->SetURLName(u"log"_s);
    portal.Config().SetBaseURL(u"http://portal.example"_s);
    const QByteArray saved = portal.Service().SaveToBytes();
    // The header: old class id 0, the identifier and version 1.0.
    ASSERT_GT(saved.size(), 32);
    EXPECT_EQ(saved.left(2), QByteArray(2, '\0'));
    EXPECT_TRUE(saved.contains("BorlexServiceConfiguration"));

    auto reread = TW_Borlex::CreateRoot<TWClass_BorlexService>();
    reread->LoadFromBytes(saved);
    // Comparing the whole stream also covers values this test does not name. A value lost in the
    // first save would still give equal bytes, which is why the layout name is checked as well.
    EXPECT_EQ(reread->SaveToBytes(), saved);
    EXPECT_EQ(reread->HTTP_Server()->ServerConfig()->ConfigWebSites()->Item(0)->Layouts()->Item(0)->URLName(),
              u"log"_s);
}

// A damaged file gives the stream error, and the tree loaded before stays.
TEST(PortalServiceConfig, DamagedFilesKeepTheTreeLoadedBefore)
{
    TPortalTestService portal;
    portal.AddSite(u"S"_s);
    portal.Service().SaveAllConfig();
    const QByteArray good = ReadServiceFile(portal.Path(u"BorlexService.cfg"_s));
    // Three kinds of damage: a stream cut in half, a text without the header, and the first 40
    // bytes followed by a stray one.
    for (const QByteArray& damaged : QList<QByteArray>{good.left(good.size() / 2), QByteArray("garbage"), good.left(40) + "x"}) {
        portal.WriteFile(u"BorlexService.cfg"_s, damaged);
        const uint16_t error = PortalErrorOf([&] { portal.Service().LoadAllConfig(); });
        // One of three stream errors must come; 0 would mean that the load had passed.
        EXPECT_TRUE(error == 1631 || error == 1633 || error == 1627) << error;
        // The same service is loaded in each round, so a load that cleared its tree before failing
        // would show here as a count of 0.
        EXPECT_EQ(portal.Sites().Count(), 1);
    }
    TWClass_HTTP_JScriptSettings* scripts = portal.Config().JScriptSettings();
    // This snippet is never saved, so after the failed reload it can only come from the templates
    // still in memory.
    scripts->Templates()->HTTP_UserSnippets()->AddItem()->Setid(u"kept"_s);
    portal.WriteFile(u"BorlexService.templates"_s, "not a template stream");
    EXPECT_NE(PortalErrorOf([&] { scripts->ReloadTemplates(); }), 0);
    EXPECT_EQ(scripts->Templates()->HTTP_UserSnippets()->Item(0)->id(), u"kept"_s);
}

TEST(PortalServiceConfig, TemplatesSaveAndLoadWithTheService)
{
    TPortalTestService portal;
    TWClass_HTTP_Templates* templates = portal.Config().JScriptSettings()->Templates();
    // New templates already hold a form: one text opens it and the other closes it around the
    // generated fields.
    EXPECT_TRUE(templates->HTTP_QVCs()->BeforeQVC().startsWith(u"<form class=\"userform\" method=\"post\""_s));
    EXPECT_TRUE(templates->HTTP_QVCs()->AfterQVC().endsWith(u"</Button>\r\n</form>"_s));
    TWClass_HTTP_UserSnippet* snippet = templates->HTTP_UserSnippets()->AddItem();
    snippet->Setid(u"footer"_s);
    snippet->SetContent(u"<p>f</p>"_s);
    // One call writes the configuration and the templates, each to a file of its own; the second
    // service reads both back.
    portal.Service().SaveAllConfig();
    const QByteArray file = ReadServiceFile(portal.Path(u"BorlexService.templates"_s));
    EXPECT_EQ(file.left(2), QByteArray(2, '\0'));
    EXPECT_TRUE(file.contains("Borlex-HTML-Templates"));

    auto reread = TW_Borlex::CreateRoot<TWClass_BorlexService>();
    reread->SetMyExeName(portal.Path(u"borlexservice"_s));
    reread->ReadBorlexServiceConfig();
    TWClass_HTTP_UserSnippets* snippets =
        reread->HTTP_Server()->ServerConfig()->JScriptSettings()->Templates()->HTTP_UserSnippets();
    ASSERT_EQ(snippets->Count(), 1);
    EXPECT_EQ(snippets->ById(u"footer"_s)->Content(), u"<p>f</p>"_s);
    // Ids are matched with their case, and an unknown id gives a null pointer.
    EXPECT_EQ(snippets->ById(u"Footer"_s), nullptr);
}

TEST(PortalServiceConfig, OneStartLayoutPerSite)
{
    TPortalTestService portal;
    TWClass_BorlexConfigWebSite* site = portal.AddSite(u"S"_s);
    TWClass_BorlexConfigWebLayout* first = site->Layouts()->AddItem();
    TWClass_BorlexConfigWebLayout* second = site->Layouts()->AddItem();
    first->SetIsStartLayout(true);
    EXPECT_EQ(site->StartLayout(), first);
    // Choosing a second start layout takes the mark from the first, so callers need not clear it
    // themselves.
    second->SetIsStartLayout(true);
    EXPECT_FALSE(first->IsStartLayout());
    EXPECT_EQ(site->StartLayout(), second);
    second->SetIsStartLayout(false);
    // Clearing the mark does not hand it to another layout; a site can be without a start layout,
    // and the result is then null.
    EXPECT_EQ(site->StartLayout(), nullptr);
    // No name was given to this layout, so it shows as "untitled".
    EXPECT_EQ(first->GetUserClassName(), u"untitled"_s);
}

TEST(PortalServiceConfig, SiteRootReadsBackWithADelimiter)
{
    TPortalTestService portal;
    TWClass_BorlexConfigWebSite* site = portal.AddSite(u"S"_s);
    site->SetWebSiteRoot(u"/srv/portal"_s);
    // The delimiter is added when it is missing and not doubled when the root already ends with
    // one.
    EXPECT_EQ(site->WebSiteRoot(), u"/srv/portal/"_s);
    site->SetWebSiteRoot(u"/srv/portal/"_s);
    EXPECT_EQ(site->WebSiteRoot(), u"/srv/portal/"_s);
    // Encoding of URLs is on for a new site, as nothing here has set it.
    EXPECT_TRUE(site->EncodeURL());
}

// The last 500 lines of a long log, in file order; lines that do not parse keep their text.
TEST(PortalServiceConfig, ErrorLogLoadsItsLast500Lines)
{
    TPortalTestService portal;
    QByteArray log;
    // The loop writes 1200 lines and two more follow, 1202 in all. The last 500 therefore start at
    // index 702, whose category is 702 % 4 = 2.
    for (int i = 0; i < 1200; ++i)
        log += "01.02.2024 10:11:12:013|" + QByteArray::number(i % 4) + "|message " + QByteArray::number(i) +
               "|/getimage?LAYOUT=a|b\n";
    // The number 5 stands for no category the reader accepts, so the entry becomes unknown but
    // keeps its message.
    log += "02.02.2024 10:11:12:013|5|category five|src\n";
    log += "no separators here\n";
    portal.WriteFile(u"log/HTTP-Server.log"_s, log);
    TWClass_HTTP_ServerErrorStack* stack = portal.Server().ServerErrorStack();
    // The result is false although 500 entries are loaded, so it must not be read as "nothing
    // found".
    EXPECT_FALSE(stack->LoadFromLog(portal.Path(u"log"_s)));
    TWClass_HTTPServerErrors* errors = stack->HTTPServerErrors();
    ASSERT_EQ(errors->Count(), 500);
    EXPECT_EQ(errors->Item(0)->EMessage(), u"message 702"_s);
    EXPECT_EQ(errors->Item(0)->ErrorType(), EC_WebService_Config_Error);
    // Only the first three separators split a line, so a "|" inside the source is kept.
    EXPECT_EQ(errors->Item(0)->ESource(), u"/getimage?LAYOUT=a|b"_s);
    // Item 497 is the last line of the loop, message 1199, with category 1199 % 4 = 3.
    EXPECT_EQ(errors->Item(497)->ErrorType(), EC_WebService_System_Error);
    EXPECT_EQ(errors->Item(498)->ErrorType(), EC_Unknown);
    EXPECT_EQ(errors->Item(498)->EMessage(), u"category five"_s);
    EXPECT_EQ(errors->Item(499)->ErrorType(), EC_Unknown);
    // A line without separators becomes the message as a whole.
    EXPECT_EQ(errors->Item(499)->EMessage(), u"no separators here"_s);
    EXPECT_GT(stack->LastChange(), 0.0);
}

TEST(PortalServiceConfig, AnErrorIsOneLogLine)
{
    TPortalTestService portal;
    // A line break in the message turns into one space, and one in the source is dropped; a break
    // left in would split the entry when the log is read.
    portal.Server().AddHTTPError(EC_WebService_URL_Error, u"first\r\nsecond"_s, u"/getimage?\nA=1"_s);
    portal.Server().AddHTTPError(EC_Unknown, u"again"_s, QString());
    const QList<QByteArray> lines = ReadServiceFile(portal.Path(u"log/HTTP-Server.log"_s)).split('\n');
    // Two lines, and the empty piece after the last line end.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith("|1|first second|/getimage?A=1")) << lines[0].constData();
    // The time stamp takes 23 characters, as in "01.02.2024 10:11:12:013".
    EXPECT_EQ(lines[0].size(), 23 + QByteArray("|1|first second|/getimage?A=1").size());
    // An empty source still leaves its separator, so each line has the same number of fields.
    EXPECT_TRUE(lines[1].endsWith("|0|again|"));
    EXPECT_TRUE(lines[2].isEmpty());
    EXPECT_TRUE(portal.Server().ServerErrorStack()->HTTPServerErrors()->Item(0)->WasSaved);
}

TEST(PortalServiceConfig, StatisticsAndRequestCount)
{
    TPortalTestService portal;
    TWClass_HTTP_ServerInfo* info = portal.Server().ServerInfo();
    info->Inc_GetImage();
    info->Inc_GetPortalPage();
    info->Inc_GetPortalPage();
    EXPECT_EQ(info->RequestCount(), 3u);
    portal.WriteFile(u"log/HTTP-Server.stats"_s, "[Request]\nGetImage=7\nShowDocument=2\n");
    portal.Server().LoadServerStatistics();
    // Loading replaces the counters and does not add to them: 7, not 8.
    EXPECT_EQ(info->Counter(TWClass_HTTP_ServerInfo::PropSTATISTIC_GetImage), 7u);
    // A counter the file does not name goes back to 0, so the two page requests counted above are
    // gone and the sum is 7 + 2 = 9.
    EXPECT_EQ(info->Counter(TWClass_HTTP_ServerInfo::PropSTATISTIC_GetPortalPage), 0u);
    EXPECT_EQ(info->RequestCount(), 9u);
}

// A password of the file serves the site and moves into the secret store; the file keeps none.
TEST(PortalServiceConfig, PasswordsMoveIntoTheSecretStore)
{
    // Declared before the service, so the store is in place when passwords are moved and outlives
    // the objects that use it.
    TPortalSecretStore store;
    TPortalTestService portal;
    portal.AddSite(u"Plain"_s)->SetDBPassWD(u"geheim"_s);
    // The second site holds its password scrambled behind the prefix "CryptPwd:"; it must reach
    // the store as plain "s3cret", like the unscrambled one.
    portal.AddSite(u"Crypt"_s)->SetDBPassWD(u"CryptPwd:"_s + Ext_ScrambleKeyed(u"s3cret"_s, WDO_PasswordScrambleKey()));
    portal.Service().SaveBorlexClassToFile(portal.Service().ConfigFileName_CFG());

    auto service = TW_Borlex::CreateRoot<TWClass_BorlexService>();
    service->SetMyExeName(portal.Path(u"borlexservice"_s));
    // Reading is the step that moves the passwords: it fills the store under the site's name and
    // leaves the file without them.
    service->ReadBorlexServiceConfig();
    EXPECT_EQ(store.Secrets.value(u"BorlexService\\Website\\Plain"_s), u"geheim"_s);
    EXPECT_EQ(store.Secrets.value(u"BorlexService\\Website\\Crypt"_s), u"s3cret"_s);
    const QByteArray file = ReadServiceFile(portal.Path(u"BorlexService.cfg"_s));
    // Texts may be stored as 8-bit or UTF-16 text.
    const auto holds = [&file](const QString& text) {
        return file.contains(text.toUtf8()) ||
               file.contains(QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
    };
    // The site name must be found first; this shows that the search works, so the two negative
    // results below mean something.
    EXPECT_TRUE(holds(u"Plain"_s));
    EXPECT_FALSE(holds(u"geheim"_s));
    EXPECT_FALSE(holds(u"CryptPwd"_s));

    TWClass_HTTP_ServerConfig* config = service->HTTP_Server()->ServerConfig();
    const TBorlexWebRequest request = TBorlexWebRequest::FromTarget(u"GET"_s, u"/getimage?WEBSITE=Plain"_s,
                                                                    u"localhost"_s, 80);
    TRequestParams params(request, config);
    // The request is decoded first, as the site is then chosen by its WEBSITE field.
    params.DecodeRequest();
    params.PrepareWebSiteInfo(false);
    EXPECT_EQ(params.Password(), u"geheim"_s);
    // The site's own password is empty after the move, so the one in the parameters was taken from
    // the store.
    EXPECT_TRUE(config->ConfigWebSites()->Item(0)->DBPassWD().isEmpty());
}

// The administration vocabulary a service host answers.
TEST(PortalServiceConfig, AdministrationCommands)
{
    QStringList objects;
    for (const TServerAdminCommand& command : ServerAdminCommands) {
        // Collects the commands that answer with an object, in table order; the comparison below
        // allows just these two.
        if (command.CmdResultType == crt_ServiceInfoObject)
            objects.append(QString::fromUtf16(command.Cmd));
    }
    ASSERT_EQ(ServerAdminCommandCount, 10u);
    EXPECT_EQ(QString::fromUtf16(ServerAdminCommands[0].Cmd), u"STARTUPTIME"_s);
    EXPECT_EQ(QString::fromUtf16(ServerAdminCommands[9].Cmd), u"GET_DatabaseList"_s);
    EXPECT_EQ(objects, (QStringList{u"GET_HTTPSERVERINFOOBJECT"_s, u"GET_ServiceMessages"_s}));
}

// The core start loads the model of the service's installation; the stop frees it all, and a
// reload comes back with it.
TEST(PortalServiceConfig, CoreStartStopAndReload)
{
    // A configuration left behind by another test would make the checks for null further down
    // meaningless.
    ASSERT_EQ(BorlexConfig(), nullptr);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bin = dir.filePath(u"bin/"_s);
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString syslib = SystemLibraryFolderOf(bin);
    // The default library is written to this folder later, so the test ends here if it does not
    // lie in the temporary directory.
    ASSERT_TRUE(syslib.startsWith(dir.path())) << syslib.toStdString();
    // The core must be installed before the service starts, and it is restored only after the
    // service object is gone.
    TProgramServiceCore core;
    auto service = TW_Borlex::CreateRoot<TWClass_BorlexService>();
    service->SetMyExeName(bin + u"borlex-service"_s);

    // Without its system library the start fails with the missing folder and leaves nothing.
    try {
        service->Start_BorlexCore();
        // FAIL leaves the test at once, so nothing below runs with a core that started
        // unexpectedly.
        FAIL() << "started without a system library";
    } catch (const EBorlexError& error) {
        // The last character, the delimiter, is cut off so that the message may name the folder
        // with or without it.
        EXPECT_TRUE(error.Message().contains(syslib.chopped(1))) << error.Message().toStdString();
    }
    EXPECT_FALSE(TWClass_BorlexService::WasInitialize());
    EXPECT_EQ(BorlexConfig(), nullptr);
    EXPECT_EQ(BorlexApplication(), nullptr);

    ASSERT_EQ(InstallDefaultSystemLibrary(syslib), DefaultSystemLibraryFiles());
    // The same object starts again after its failure, so a failed start must not block a later
    // one.
    service->Start_BorlexCore();
    ASSERT_TRUE(TWClass_BorlexService::WasInitialize());
    ASSERT_NE(BorlexConfig(), nullptr);
    EXPECT_EQ(BorlexConfig()->ConfigSystem()->SyslibFolder(), syslib);
    EXPECT_NE(BorlexApplication(), nullptr);
    ASSERT_NE(SystemObjectTypeDefinitions(), nullptr);
    // Finding a known object type shows that the library was really read and not just created
    // empty.
    EXPECT_NE(SystemObjectTypeDefinitions()->FindObjectType(u"BOREHOLE"_s), nullptr);
    EXPECT_NE(GlobalHelpHelper(), nullptr);

    service->Reload_BorlexCore();
    EXPECT_TRUE(TWClass_BorlexService::WasInitialize());
    // The definitions are fetched anew after the reload, because a pointer taken before it would
    // refer to a freed model.
    ASSERT_NE(SystemObjectTypeDefinitions(), nullptr);
    EXPECT_NE(SystemObjectTypeDefinitions()->FindObjectType(u"BOREHOLE"_s), nullptr);
    EXPECT_NE(GlobalHelpHelper(), nullptr);

    // Reloads asked by several request threads at once run one after the other: each comes back
    // with a whole core.
    {
        std::vector<std::thread> threads;
        // Shared by the three threads without a lock, hence atomic.
        std::atomic<int> failures{0};
        for (int t = 0; t < 3; ++t) {
            threads.emplace_back([&] {
                // An exception that leaves a thread's function ends the whole program, so it is
                // caught and counted here.
                try {
                    for (int i = 0; i < 2; ++i)
                        service->Reload_BorlexCore();
                } catch (...) {
                    ++failures;
                }
            });
        }
        // All threads are joined before the count is read and before the locals they hold by
        // reference go out of scope. Together they make 3 * 2 = 6 reloads.
        for (std::thread& thread : threads)
            thread.join();
        EXPECT_EQ(failures.load(), 0);
    }
    EXPECT_TRUE(TWClass_BorlexService::WasInitialize());
    ASSERT_NE(SystemObjectTypeDefinitions(), nullptr);
    EXPECT_NE(SystemObjectTypeDefinitions()->FindObjectType(u"BOREHOLE"_s), nullptr);

    service->Stop_BorlexCore();
    EXPECT_FALSE(TWClass_BorlexService::WasInitialize());
    EXPECT_EQ(BorlexConfig(), nullptr);
    EXPECT_EQ(BorlexApplication(), nullptr);
    EXPECT_EQ(SystemObjectTypeDefinitions(), nullptr);
    EXPECT_EQ(GlobalHelpHelper(), nullptr);
    // A second stop has nothing to free.
    service->Stop_BorlexCore();
    EXPECT_FALSE(TWClass_BorlexService::WasInitialize());
}

// The import button takes the ".WLO" files directly in the chosen folder, whatever the case of
// their extension; sub folders, other files and links leading out of the folder stay out.
TEST(PortalServiceConfig, LayoutFolderImport)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(u"layouts"_s);
    const QString outside = dir.filePath(u"outside.wlo"_s);
    ASSERT_TRUE(QDir().mkpath(folder + u"/sub"_s));
    for (const QString& name : QStringList{folder + u"/wells.wlo"_s, folder + u"/Log.WLO"_s, folder + u"/notes.txt"_s,
                                            folder + u"/sub/deep.wlo"_s, outside}) {
        QFile file(name);
        // The files are created empty, and the import still takes two of them, so it goes by name
        // and place and not by content.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The link has the right extension and lies in the folder, but its target is outside.
    ASSERT_TRUE(QFile::link(outside, folder + u"/escape.wlo"_s));

    auto layouts = TW_Borlex::CreateRoot<TWClass_BorlexConfigWebLayouts>();
    // Without the program's windows the button answers cancelled.
    EXPECT_FALSE(layouts->ImportCollectionClass());
    // The program's folder dialog.
    BorlexUi_InstallHooks();
    // Removes the hooks in its destructor, so they also go when a failed ASSERT leaves the test
    // early.
    struct TRemoveHooks
    {
        ~TRemoveHooks() { BorlexUi_RemoveHooks(); }
    } removeHooks;
    // Cancelled: nothing is added.
    bool seen = false;
    // The answer is set up before the call, because the import waits in the modal dialog until it
    // is closed.
    OnModal<QFileDialog>([](QFileDialog& dialog) { static_cast<QDialog&>(dialog).reject(); }, &seen);
    EXPECT_FALSE(layouts->ImportCollectionClass());
    EXPECT_TRUE(seen);
    EXPECT_EQ(layouts->Count(), 0);

    // Reset, as the first dialog has already set it and a second one that never opened would go
    // unnoticed.
    seen = false;
    QString title;
    OnModal<QFileDialog>(
        [&](QFileDialog& dialog) {
            title = dialog.windowTitle();
            dialog.setDirectory(folder);
            // accept() is protected in QFileDialog but public in QDialog. The cast makes the call
            // possible, and as the method is virtual the file dialog's own version still runs.
            static_cast<QDialog&>(dialog).accept();
        },
        &seen);
    ASSERT_TRUE(layouts->ImportCollectionClass());
    EXPECT_TRUE(seen);
    EXPECT_EQ(title, u"Folder"_s);
    // Of the six entries with a name in play, only wells.wlo and Log.WLO count: notes.txt has
    // another extension, deep.wlo is in a sub folder, and outside.wlo and the link to it are out.
    ASSERT_EQ(layouts->Count(), 2);
    // The URL name is the file name without its extension, with its case kept.
    EXPECT_EQ(layouts->Item(0)->URLName(), u"Log"_s);
    EXPECT_EQ(layouts->Item(0)->FileName(), folder + u"/Log.WLO"_s);
    EXPECT_EQ(layouts->Item(1)->URLName(), u"wells"_s);
    EXPECT_EQ(layouts->Item(1)->FileName(), folder + u"/wells.wlo"_s);
    // A folder that does not exist adds nothing.
    EXPECT_EQ(layouts->ImportFolder(dir.filePath(u"missing"_s)), 0);
}
