// The main window's message dispatcher, its keys, file drops and the mouse wheel.
#include "shell/ui/mainwindow/TBorlexOM.h"

#include "agency/ui/TMeth_KRUV_Adressen.h"
#include "automationserver/ui/update/TMethOnlineUpdate.h"

#include "commands/TBorlexProgramFlags.h"
#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MethodClasses.h"
#include "commands/TW_OpenMethods.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TW_BorlexUsers.h"
#include "database/schema/TW_BorlexUsersConfig.h"
#include "editor/measurementeditor/ui/TMES_Editor.h"
#include "editor/objecteditor/TObjectEditorController.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_String.h"
#include "foundation/util/TW_AutomationState.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "gui/TBorlexMethodForm.h"
#include "gui/TBorlexPageControl.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TBorlexTreeViewNode.h"
#include "help/TW_BorlexHelper.h"
#include "objects/TW_BorlexObject.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "sql/connection/TWDODatabase.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QTreeWidget>
#include <QUrl>
#include <QWheelEvent>

#include <memory>

using namespace Qt::StringLiterals;

namespace TBorlexOMMessagesDetail {

// The local files of a drop; anything else (remote addresses, texts) is not taken.
QStringList DroppedFiles(const QMimeData* data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}

bool UserMayCreateConnections()
{
    const TWClass_BorlexUsersConfig* config = BorlexUsersConfig();
    const TWClass_BorlexUsers* users = config ? config->BorlexUsers() : nullptr;
    return !users || users->CanUseDBConnectionCreate();
}

bool UserMayUseGraphics()
{
    const TWClass_BorlexUsersConfig* config = BorlexUsersConfig();
    const TWClass_BorlexUsers* users = config ? config->BorlexUsers() : nullptr;
    return !users || users->CanUseLayoutMain();
}

} // namespace TBorlexOMMessagesDetail

using namespace TBorlexOMMessagesDetail;

void TBorlexOM::HandleBorlexMessage(const TBorlexMessage& message)
{
    if (message.Code == 0 || message.Code > 83)
        return;
    DispatchCode(message);
}

void TBorlexOM::RunWhenStarted(const TBorlexMessage& message)
{
    // Hand-overs wait for the start-up; they run right after it, in the order they came.
    FWaitingForStartup.push_back(message);
}

void TBorlexOM::DispatchCode(const TBorlexMessage& message)
{
    const auto param = message.Param;
    switch (message.Code) {
    case 1:
        BorlexMethods().CloseBorlexMethod(static_cast<TMethodIdent>(param));
        WOM_ShowMethods();
        WOM_RefreshActiveMethodList();
        break;
    case 48:
        BorlexMethods().TryCloseBorlexMethod(static_cast<TMethodIdent>(param), false);
        QCoreApplication::processEvents();
        WOM_ShowMethods();
        break;
    case 4:
        BorlexMethods().ObjDataChanged(static_cast<TMethodIdent>(param));
        break;
    case 5:
        if (TWOM_Elementar* node = SelectedWOMNode())
            BorlexMethods().WOMClassRemove(node);
        break;
    case 2: {
        // A text with the message is the command's start parameters (automation requests).
        std::unique_ptr<TWClass_String> startParams;
        if (!message.Text.isEmpty()) {
            startParams = TW_Borlex::CreateRoot<TWClass_String>();
            startParams->SetStringValue(message.Text);
        }
        WOM_StartMethod(static_cast<TMethodIdent>(param), -1, WOM_GetSelNodePos(), ewpt_TopLeft, {},
                        startParams.get());
        WOM_RefreshActiveMethodList();
        break;
    }
    case 3:
        if (param == 0 || (param == 1 && DatabasesPageActive()) || (param == 2 && !DatabasesPageActive())) {
            WOM_SetFocus();
            WOM_ShowMethods();
        }
        break;
    case 6:
        WOM_ShowMethods();
        break;
    case 8:
    case 41:
        WOM_StartMethod(CWT_BASEditor, -1, WOM_GetSelNodePos(), ewpt_TopLeft, {}, nullptr);
        break;
    case 11:
    case 12:
        // The graphics window of the selected node begins the cross section (site plan).
        WOM_StartGraphics(false, QString());
        if (auto* graphics = dynamic_cast<TGRF_MAIN*>(BorlexMethods().FindMethodForm(CWT_GrfMain))) {
            if (message.Code == 11)
                graphics->DoGeoProfil(true);
            else
                graphics->DoLageplan(true);
        }
        WOM_RefreshActiveMethodList();
        break;
    case 16: {
        // Graphic files open in the graphics window.
        WOM_ExpandDataBases();
        const QString file = message.Text.isEmpty() ? FCOMMethodParams : message.Text;
        FCOMMethodParams.clear();
        WOM_StartGraphics(false, file);
        break;
    }
    case 17:
        if (!BorlexProgramFlags().StartupComplete) {
            RunWhenStarted(message);
            break;
        }
        BringApplicationToFront();
        FCOMMethodParams = message.Text;
        PostBorlexMessage({16, 0, message.Text});
        break;
    case 19:
        // A hidden window's close ends no event loop by itself: a program an automation client
        // started ends with it.
        if (close() && BorlexProgramFlags().AutomationStarted)
            QCoreApplication::quit();
        break;
    case 23:
        BringApplicationToFront();
        break;
    case 26:
        // The client window of the object editor's mask button: centred on the open editor, on
        // the database the editor works on.
        if (auto* editor = dynamic_cast<TBAS_EDITOR*>(BorlexMethods().FindMethodForm(CWT_BASEditor))) {
            const TWClass_BorlexObject* object = editor->Controller().BorlexObject();
            const TWClass_Database* database = object ? object->ParentDatabase() : nullptr;
            TPJO_Database* physical = database ? database->WDODatabase() : nullptr;
            WOM_StartMethod(CWT_KRUVAdd, -1, editor->mapToGlobal(editor->rect().center()), ewpt_Center,
                            [physical](TBorlexMethodForm* form) {
                                if (auto* window = dynamic_cast<TMeth_KRUV_Adressen*>(form))
                                    window->SetDatabase(physical);
                            },
                            nullptr);
        }
        break;
    case 28:
        Init_RebuildMethodClasses();
        break;
    case 30:
        WOM_StartMethod(CWT_ADCManager, -1, WOM_GetSelNodePos(), ewpt_TopLeft, {}, nullptr);
        break;
    case 32:
    case 82:
        SysStart_InstallLoctypes();
        break;
    case 33:
        SysStart_CheckStartUpMethods();
        break;
    case 34:
        SysStart_DoSysUpdate();
        break;
    case 35:
        WOM_StartMethod(CWT_Shutdown, -1, WOM_GetSelNodePos(), ewpt_TopLeft, {}, nullptr);
        break;
    case 47:
        WOM_RefreshActiveMethodList();
        break;
    case 49:
        WOM_HighlightActiveMethod(static_cast<int32_t>(param));
        break;
    case 57:
        WOM_StartMethod(CWT_ExecutePIFunc, static_cast<int32_t>(param), WOM_GetSelNodePos(), ewpt_TopLeft, {},
                        nullptr);
        WOM_RefreshActiveMethodList();
        break;
    case bmc_SaveObjectEditor:
        // An analysis run wrote its results and messages into the object's tables.
        if (auto* editor = dynamic_cast<TBAS_EDITOR*>(BorlexMethods().FindMethodForm(CWT_BASEditor)))
            editor->Controller().SaveBaseEditChanges();
        break;
    case bmc_ObjectEditorPage:
        // An automation client or an analysis run chose the page of the open object data editor.
        if (auto* editor = dynamic_cast<TBAS_EDITOR*>(BorlexMethods().FindMethodForm(CWT_BASEditor)))
            editor->COMSwitchToEditor(static_cast<int32_t>(param));
        break;
    case 60:
        if (!BorlexProgramFlags().StartupComplete) {
            RunWhenStarted(message);
            break;
        }
        // The text itself stays in memory only: the object it names is selected and its command
        // queued; a failure is shown with its text.
        FCOMMethodParams = message.Text.isEmpty() ? FCurrentStartInfo.ExecuteMethod : message.Text;
        if (auto* databases = dynamic_cast<TWOMDB_Databases*>(FDatabasesRoot.get())) {
            AutomationState().AutomationErrorValue = 0;
            try {
                databases->COM_ExecuteMethodParams(FCOMMethodParams);
            } catch (const std::exception& error) {
                ApplicationShowException(error);
            }
        }
        break;
    case bmc_ExecuteURLMethod:
        // A portal link's command on the node its selection left selected.
        FCOMMethodParams = message.Text;
        if (TWOM_Elementar* node = SelectedWOMNode()) {
            try {
                node->BuildMethodList();
                const TW3_MethodReferenz* record =
                    BorlexMethods().COM_CheckCalledMethodReferenz(static_cast<int32_t>(param));
                WOM_StartMethod(record->MethodIdent, -1, WOM_GetSelNodePos(), ewpt_TopLeft, {}, nullptr);
                WOM_RefreshActiveMethodList();
            } catch (const std::exception& error) {
                ApplicationShowException(error);
            }
        }
        break;
    case 62:
        // After the document manager closed: its last entry is selected in the tree.
        if (TWOM_Elementar* node = SelectedWOMNode())
            node->TrySelectDocEntry();
        SysStart_CheckStartUpMethods();
        break;
    case 63:
        WOM_HideFull();
        break;
    case 64: {
        const QString name = Ext_RegReadString(u"System\\"_s, QString(), u"ProjectConvertDB"_s, QString());
        if (name.isEmpty())
            break;
        Ext_RegWriteString(u"System\\"_s, QString(), u"ProjectConvertDB"_s, QString());
        if (TWClass_BorlexApplication* application = BorlexApplication()) {
            application->Databases()->AddDatabase(ADO_DataBase, name, QString(), true);
            AddDatabaseNode(name);
        }
        break;
    }
    case 65: {
        const QString name = Ext_RegReadString(u"System\\"_s, QString(), u"ProjectConvertDB"_s, QString());
        if (name.isEmpty())
            break;
        Ext_RegWriteString(u"System\\"_s, QString(), u"ProjectConvertDB"_s, QString());
        if (auto* databases = dynamic_cast<TWOMDB_Databases*>(FDatabasesRoot.get())) {
            if (TWOMDB_Database* node = databases->FindDatabaseByName(name))
                node->Close();
        }
        break;
    }
    case bmc_DictionariesChanged:
    case bmc_SystemTypesChanged:
        RefreshSystemNodes(message.Code == bmc_DictionariesChanged);
        break;
    case 69:
        if (TWOM_Elementar* node = SelectedWOMNode())
            node->Refresh(false, false);
        break;
    case 42:
        ToggleHelpWindow();
        break;
    case bmc_MesAutoImport: {
        // The import runs on the databases page, with the job text as the command's parameters;
        // the text (it holds a login) is not kept.
        WOM_ExpandDataBases();
        auto jobText = TW_Borlex::CreateRoot<TWClass_String>();
        jobText->SetStringValue(message.Text.isEmpty() ? FCOMMethodParams : message.Text);
        FCOMMethodParams.clear();
        WOM_StartMethod(CWT_MesAutoImport, -1, WOM_GetSelNodePos(), ewpt_TopLeft, {}, jobText.get());
        break;
    }
    case bmc_StartMesEditorWithText: {
        // The editor takes the text before it takes its data; the text stays in memory only. An
        // open editor goes first, unless it keeps a record.
        if (BorlexMethods().HasMethodForm(CWT_MESEditor) &&
            !BorlexMethods().TryCloseBorlexMethod(CWT_MESEditor, true))
            break;
        const QString text = message.Text;
        WOM_StartMethod(
            CWT_MESEditor, -1, WOM_GetSelNodePos(), ewpt_TopLeft,
            [text](TBorlexMethodForm* form) {
                if (auto* editor = dynamic_cast<TMES_Editor*>(form))
                    editor->SetStartText(text);
            },
            nullptr);
        WOM_RefreshActiveMethodList();
        break;
    }
    case 83:
        ShowHelpWindow(static_cast<int32_t>(param));
        break;
    case bmc_FinishOnlineUpdate:
    case 74: {
        // The start-up continues an incomplete installation (68), or runs the update at once (74).
        const bool finish = message.Code == bmc_FinishOnlineUpdate;
        WOM_StartMethod(
            CWT_OnlineUpdate, -1, WOM_GetSelNodePos(), ewpt_TopLeft,
            [finish](TBorlexMethodForm* form) {
                if (auto* update = dynamic_cast<TMethOnlineUpdate*>(form)) {
                    update->DoFinishOnlineUpdate = finish;
                    update->DoOnlineUpdate = !finish;
                }
            },
            nullptr);
        WOM_RefreshActiveMethodList();
        break;
    }
    case 81:
        if (auto* node =
                dynamic_cast<TWOM_Elementar*>(TBorlexTreeView::NodeData(FDB_TreeView->currentItem())))
            node->CloseCurrentDatabase();
        break;
    default:
        // Codes whose target (graphics window, editors, help, automation) is not part of the
        // program yet do nothing, as when that window is not open.
        break;
    }
}

// ---- Drops

void TBorlexOM::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TBorlexOM::dropEvent(QDropEvent* event)
{
    const QStringList files = DroppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    WOM_CheckDragDropFromExplorer(files);
}

int TBorlexOM::WOM_CheckDragDropFromExplorer(const QStringList& fileNames)
{
    int added = 0;
    QString lastAdded;
    for (const QString& fileName : fileNames) {
        if (fileName.size() > 255)
            continue;
        const QFileInfo info(fileName);
        const QString extension = info.suffix().toUpper();
        if (extension == u"MDB"_s || extension == u"ACCDB"_s) {
            TWClass_BorlexApplication* application = BorlexApplication();
            if (!application || !BorlexConfigDatabase().UserADODatabases || !UserMayCreateConnections())
                continue;
            TWClass_Databases* databases = application->Databases();
            databases->InitConfigDataBases();
            const QString name = databases->GetUniqueDatabaseName(info.completeBaseName());
            // The connection layer reads Access files through a read-only ODBC connection.
            ExtReg_WriteString(u"Database"_s, name, u"ADOConnection"_s,
                               ADOConnectionStringForFile(info.absoluteFilePath(), QString()));
            databases->AddDatabase(ADO_DataBase, name, QString(), true);
            if (AddDatabaseNode(name))
                lastAdded = name;
            ++added;
        } else if (extension == u"WLO"_s || extension == u"WGF"_s || extension == u"WLL"_s) {
            if (!UserMayUseGraphics())
                continue;
            WOM_StartGraphics(false, info.absoluteFilePath());
        }
    }
    // The drop has finished before the new database opens: its node is selected and expanded from
    // the event loop.
    if (!lastAdded.isEmpty()) {
        QMetaObject::invokeMethod(
            this,
            [this, lastAdded] {
                auto* databases = dynamic_cast<TWOMDB_Databases*>(FDatabasesRoot.get());
                TWOMDB_Database* database = databases ? databases->FindDatabaseByName(lastAdded) : nullptr;
                auto* node =
                    database ? dynamic_cast<QTreeWidgetItem*>(database->TreeViewUI_TreeNode()) : nullptr;
                if (!node)
                    return;
                Guarded([&] {
                    FDB_TreeView->setCurrentItem(node);
                    node->setExpanded(true);
                });
            },
            Qt::QueuedConnection);
    }
    return added;
}

// ---- Keys and wheel

void TBorlexOM::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    switch (event->key()) {
    case Qt::Key_F8:
        WOM_ShowF8ActiveMethod(modifiers & Qt::ControlModifier);
        return;
    case Qt::Key_F1:
        // Alt+F1 shows or hides the help window; F1 alone asks for the help of the command in use.
        if (!(modifiers & Qt::ControlModifier)) {
            if (modifiers & Qt::AltModifier)
                ToggleHelpWindow();
            else
                BorlexMethods().CallHelp();
            return;
        }
        break;
    case Qt::Key_F9:
        if (modifiers & Qt::ControlModifier) {
            if (TreesShown() || MethodListShown())
                WOM_HideFull();
            else
                WOM_ShowFull();
        } else {
            StepPanelState();
        }
        return;
    default:
        break;
    }
    QMainWindow::keyPressEvent(event);
}

void TBorlexOM::wheelEvent(QWheelEvent* event)
{
    if (TBorlexMethodForm* form = ContainerMethodForm()) {
        bool handled = false;
        if (event->angleDelta().y() < 0)
            form->HandleMouseWheelDown(event->modifiers(), event->position().toPoint(), handled);
        else
            form->HandleMouseWheelUp(event->modifiers(), event->position().toPoint(), handled);
        if (handled) {
            event->accept();
            return;
        }
    }
    QMainWindow::wheelEvent(event);
}
