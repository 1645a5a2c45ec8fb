// The first activation of the main window and the start-up commands it queues.
#include "shell/ui/mainwindow/TBorlexOM.h"

#include "automationserver/update/TW_OnlineUpdate.h"
#include "commands/TBorlexProgramFlags.h"
#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MethodClasses.h"
#include "commands/TW_MethodHandler.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_DefaultDatabase.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/config/TW_SolutionDesign.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_UserFolders.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/TBorlexPageControl.h"
#include "gui/TBorlexTreeView.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "shell/TW_DefaultSystemLibrary.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "shell/objectmanager/TWOMSY_ObjectTypes.h"
#include "shell/start/TW_ProgramDataInstall.h"
#include "shell/start/TW_SystemLibraryLoad.h"
#include "shell/ui/WE_FrameClassRegistration.h"
#include "shell/ui/commands/TLTManager.h"
#include "shell/ui/commands/TSysSync.h"
#include "shell/ui/mainwindow/TSplashForm.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSystemTrayIcon>
#include <QThread>

using namespace Qt::StringLiterals;

namespace TBorlexOMStartDetail {

constexpr uint16_t TextWarning = 6291;

// Pending events are handled until the condition holds.
void ProcessEventsUntil(const std::function<bool()>& done)
{
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
}

} // namespace TBorlexOMStartDetail

using namespace TBorlexOMStartDetail;

void TBorlexOM::Init_FirstActivate(bool visibleForm)
{
    if (!FFirstActivate)
        return;
    FFirstActivate = false;
    QElapsedTimer splashTime;
    const auto closeSplash = [this] {
        if (FSplash) {
            FSplash->hide();
            delete FSplash.data();
        }
        setEnabled(true);
    };
    try {
        if (FFirstStart)
            Init_InstallFirstStart();
        TWClass_BorlexConfig* config = BorlexConfig();
        if (!config || !QFileInfo::exists(config->BorlexIniFileName())) {
            EBorlexError missing =
                EBorlexError::CreateResFmt(1044, {config ? config->BorlexIniFileName() : u"BORLEX.INI"_s});
            // Why the program does not install there: the folder holds files of someone else's.
            if (config && ProgramDataFolderState(config->ConfigSystem()->ProgramDataFolder()) ==
                              TProgramDataState::Foreign)
                missing.AddLine(LocalizedStringFmt(10256, {config->ConfigSystem()->ProgramDataFolder()}));
            throw missing;
        }
        const TWClass_BorlexConfigSystem* system = config->ConfigSystem();
        if (QDir(config->ExecuteFolder()).exists())
            QDir::setCurrent(config->ExecuteFolder());

        InitSolutionDesignAtStartup(system->SyslibFolder());
        Init_PositionFromRegistry();
        Init_SetControlResources();

        if (visibleForm) {
            FSplash = new TSplashForm(this);
            splashTime.start();
            setEnabled(false);
            FSplash->move(GetCenterPos() - QPoint(FSplash->width() / 2, FSplash->height() / 2));
            FSplash->show();
            QCoreApplication::processEvents();
        }

        // A default file the folder lacks (removed after a damage, or one this program version
        // brings that an older installation has not) is installed before the library loads; files
        // that are there are the user's and stay as they are. When one cannot be written, the
        // load that misses it says why it did not come back.
        QStringList notRestored;
        if (!FFirstStart)
            InstallMissingDefaultSystemLibrary(system->SyslibFolder(), &notRestored);
        try {
            LoadSystemLibrary(system->SyslibFolder(), visibleForm);
        } catch (EBorlexError& error) {
            for (const QString& line : notRestored)
                error.AddLine(line);
            throw;
        }
        FSystemLibraryLoaded = true;
        // The default layouts as the library's files: a missing one comes back, a damaged one is
        // named with the way back; the start goes on without them.
        if (!FFirstStart) {
            QStringList layoutMessages = RestoreDefaultSystemLayouts(system->LayoutFolder());
            // The help packages of an installation made before the help came with the program,
            // or removed since; without them the help shows its note that it is not installed.
            try {
                InstallDefaultHelp();
            } catch (const EBorlexError& error) {
                layoutMessages.append(error.Message());
            }
            if (!layoutMessages.isEmpty())
                MessageBoxText(layoutMessages.join(u"\n\n"_s), LocalizedString(TextWarning), 0);
        }
        // The database the installation made opens at once, so that the program works from the start.
        if (FFirstStart)
            PrepareDefaultDatabase(Ext_PasswordDatabaseEntry().UserName);
        Init_ReadRegConfig();
        RegisterFrameClasses();

        if (visibleForm && FSplash) {
            ProcessEventsUntil([&] { return !FSplash || splashTime.elapsed() >= SplashMinimumMs; });
            closeSplash();
            activateWindow();
        }
        Init_RebuildMethodClasses();
        Init_UIEvents();
    } catch (const std::exception& error) {
        closeSplash();
        FStartupError = error.what() ? QString::fromUtf8(error.what()) : QString();
        if (const auto* borlexError = dynamic_cast<const EBorlexError*>(&error))
            FStartupError = borlexError->Message();
        if (visibleForm) {
            QCoreApplication::processEvents();
            ApplicationShowException(error);
        }
        // Every line, the reasons included, for the error output.
        if (OnStartupFailed)
            OnStartupFailed(GetErrorMessageText(error, true));
        return;
    }

    try {
        std::deque<TW3_StartupMethod>& queue = BorlexMethodHandler().StartupMethods();
        const auto add = [&queue](int32_t code) { queue.push_back({code, 0}); };
        if (queue.empty()) {
            const TWClass_BorlexConfigSystem* system = BorlexConfig()->ConfigSystem();
            if (QFileInfo::exists(system->SysUpdateLstFile()))
                add(34);
            const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
            if (!definitions || definitions->ObjectTypes()->Count() == 0)
                add(32);
            if (queue.empty()) {
                if (!FCOMMethodParams.isEmpty())
                    add(16);
                else if (!FCurrentStartInfo.ExecuteMethod.isEmpty())
                    add(60);
            }
        }
        FStartUpMethodsCount = static_cast<qsizetype>(queue.size());
        SysStart_CheckStartUpMethods();
    } catch (const std::exception& error) {
        if (visibleForm)
            ApplicationShowException(error);
    }
    FinishStartup();
}

void TBorlexOM::FinishStartup()
{
    try {
        WriteRegistryInteger(u"System\\"_s, QString(), u"Handle"_s,
                             static_cast<int32_t>(QCoreApplication::applicationPid()));
    } catch (const std::exception&) {
        // The hand-over runs through the instance socket; the value is for outside programs only.
    }
    BorlexProgramFlags().StartupComplete = true;
    FStartResidentSize = BorlexResidentSize();
    // Hand-overs that arrived during the start-up run now, in the order they came.
    std::vector<TBorlexMessage> waiting;
    waiting.swap(FWaitingForStartup);
    for (const TBorlexMessage& message : waiting)
        PostBorlexMessage(message);
    if (OnStartupComplete)
        OnStartupComplete();
}

void TBorlexOM::SysStart_CheckStartUpMethods()
{
    std::deque<TW3_StartupMethod>& queue = BorlexMethodHandler().StartupMethods();
    if (queue.empty()) {
        // An installation of an online update that stopped before its end is continued: the
        // online update opens in its finishing state.
        const TWClass_BorlexConfig* config = BorlexConfig();
        const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
        if (system && system->SystemEdit() && OnlineUpdateIncomplete())
            PostBorlexMessage({bmc_FinishOnlineUpdate, 0, {}});
        return;
    }
    const TW3_StartupMethod entry = queue.front();
    queue.pop_front();
    PostBorlexMessage({static_cast<uint16_t>(entry.MethodIdent), entry.MethodParam, {}});
}

void TBorlexOM::Init_RebuildMethodClasses()
{
    UnRegisterMethodClasses();
    const TWClass_BorlexConfig* config = BorlexConfig();
    RegisterMethodClasses(config ? config->ConfigSpecialFunctions() : nullptr);
    // Plug-ins after the built-in commands; an automation start reads them only when asked to.
    const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    if (config && (!BorlexProgramFlags().AutomationStarted || (system && system->ComServerPlugins())))
        BorlexMethodHandler().PLUGINS_ReadFromConfig(config->BorlexIniFileName());
    WOM_ShowMethods();
}

void TBorlexOM::Init_UIEvents() {}

void TBorlexOM::SysStart_InstallLoctypes()
{
    MainPageControl()->setCurrentIndex(1);
    WOM_ExpandSystem();
    // The installation window works on the object-types node and learns that it runs for a
    // first start.
    QTreeWidgetItem* root = SY_TreeView()->topLevelItemCount() > 0 ? SY_TreeView()->topLevelItem(0) : nullptr;
    for (int i = 0; root && i < root->childCount(); ++i) {
        if (dynamic_cast<TWOMSY_ObjectTypes*>(TBorlexTreeView::NodeData(root->child(i))))
            SY_TreeView()->setCurrentItem(root->child(i));
    }
    try {
        WOM_StartMethod(
            CWT_ManagLT, -1, WOM_GetSelNodePos(), ewpt_TopLeft,
            [](TBorlexMethodForm* form) {
                if (auto* manager = dynamic_cast<TLTManager*>(form))
                    manager->SetStartType(ltst_Install);
            },
            nullptr);
    } catch (const std::exception&) {
        // Start-up commands never stop the start-up.
    }
}

void TBorlexOM::SysStart_DoSysUpdate()
{
    MainPageControl()->setCurrentIndex(1);
    if (SY_TreeView()->topLevelItemCount() > 0)
        SY_TreeView()->setCurrentItem(SY_TreeView()->topLevelItem(0));
    try {
        WOM_StartMethod(
            CWT_SysSync, -1, WOM_GetSelNodePos(), ewpt_TopLeft,
            [](TBorlexMethodForm* form) {
                if (auto* comparison = dynamic_cast<TSysSync*>(form))
                    comparison->StartAutomaticUpdate();
            },
            nullptr);
    } catch (const std::exception&) {
        // Start-up commands never stop the start-up.
    }
}

void TBorlexOM::BorlexTrayIconDblClick()
{
    show();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    FTrayIcon->setVisible(false);
}

void TBorlexOM::BringApplicationToFront()
{
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    if (!isVisible() && !(FTrayIcon && FTrayIcon->isVisible()))
        show();
    raise();
    activateWindow();
}
