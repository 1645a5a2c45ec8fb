#include "shell/ui/database/TFunc_ExecutePlugin.h"

#include "commands/TW_MessageDialogs.h"
#include "commands/TW_MethodClasses.h"
#include "commands/TW_OpenMethods.h"
#include "database/plugins/TPluginProcess.h"
#include "database/plugins/TPluginServerCall.h"
#include "database/ui/TDlg_PluginProcess.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/config/TBorlexIniDocument.h"
#include "foundation/model/TW_String.h"
#include "foundation/resources/LocalizedString.h"
#include "shell/objectmanager/TWOM_Elementar.h"

using namespace Qt::StringLiterals;

TFunc_ExecutePlugin::TFunc_ExecutePlugin(QWidget* parent) : TBorlexMethodForm(parent) {}

TFunc_ExecutePlugin::~TFunc_ExecutePlugin()
{
    // A program still running no longer reports to this command.
    if (FPluginProc)
        FPluginProc->OnFinished = nullptr;
    delete FPluginProcessDialog.data();
}

void TFunc_ExecutePlugin::InitMethod()
{
    FInParams.clear();
    FExpandingPos = QPoint(-1, -1);
}

void TFunc_ExecutePlugin::DoneMethod()
{
    if (FPluginProc)
        FPluginProc->OnFinished = nullptr;
    delete FPluginProcessDialog.data();
}

TW3_PluginReferenz* TFunc_ExecutePlugin::Plugin() const
{
    if (GlobalMethodIndex < 0)
        return nullptr;
    const TW3_MethodReferenz* record = BorlexMethodReferenzes().At(GlobalMethodIndex);
    return record ? record->MethodPlugin.get() : nullptr;
}

void TFunc_ExecutePlugin::AssignStartParams(TW_Borlex* params)
{
    if (const auto* text = dynamic_cast<TWClass_String*>(params))
        FInParams = text->GetStringValue();
}

bool TFunc_ExecutePlugin::AcceptWOMClass()
{
    TW3_PluginReferenz* plugin = Plugin();
    if (!plugin)
        return false;
    FNode = WOMClass();
    if (auto* expanded = dynamic_cast<TWOM_Elementar*>(plugin->ExpandingNode)) {
        FNode = expanded;
        FExpandingPos = expanded->TreeViewUI_ScreenPosition();
    }
    plugin->ExpandingNode = nullptr;
    return FNode != nullptr;
}

QString TFunc_ExecutePlugin::ServerParams(int32_t left, int32_t top) const
{
    const TW3_PluginReferenz* plugin = Plugin();
    if (!plugin || !FNode)
        return QString();
    if (plugin->CallAPI)
        return FNode->GetAPIPluginServerParams(left, top, plugin->VisibleName, plugin->ModuleName);
    QString text = FNode->GetPluginServerParams(left, top, plugin->VisibleName, plugin->ModuleName);
    if (!FInParams.isEmpty()) {
        TBorlexIniDocument ini;
        ini.SetText(FInParams);
        if (!text.endsWith(u"\r\n"_s))
            text += u"\r\n"_s;
        text += u"[PluginParams]\r\n"_s;
        for (const QString& line : ini.SectionLines(u"PluginParams"_s))
            text += line + u"\r\n"_s;
    }
    return text;
}

QStringList TFunc_ExecutePlugin::ProgramArguments(int32_t left, int32_t top) const
{
    const TW3_PluginReferenz* plugin = Plugin();
    if (!plugin || !FNode)
        return {};
    // Without a module the first argument is a single blank, as plug-ins have always received.
    QStringList arguments{plugin->ModuleName.isEmpty() ? u" "_s : plugin->ModuleName};
    arguments += FNode->GetPluginExecuteArgs(left, top);
    return arguments;
}

void TFunc_ExecutePlugin::PluginEnded()
{
    if (FPluginProcessDialog && FPluginProcessDialog->isVisible())
        FPluginProcessDialog->done(QDialog::Accepted);
    const TW3_PluginReferenz* plugin = Plugin();
    if (plugin && plugin->RefreshDBDictionaries) {
        if (TWClass_DictionaryRegistration* registration = DictionaryRegistration())
            registration->UnLoadDatabaseDictionaries();
    }
}

void TFunc_ExecutePlugin::ExecuteModalOK(bool& treeFocus)
{
    TW3_PluginReferenz* plugin = Plugin();
    if (!plugin || !FNode)
        return;
    if (FExpandingPos.x() != -1)
        move(FExpandingPos);
    const int32_t left = x();
    const int32_t top = y();
    if (!plugin->AllowOpenMethods && BorlexMethods().ActiveMethodCount() >= 2) {
        MessageBoxTextAt(LocalizedString(2570), plugin->VisibleName, mtInformation, -1, -1);
        return;
    }
    if (plugin->EXEFileName.isEmpty()) {
        CallPluginServer(plugin->COMServerName, ServerParams(left, top));
        if (plugin->RefreshDBDictionaries) {
            if (TWClass_DictionaryRegistration* registration = DictionaryRegistration())
                registration->UnLoadDatabaseDictionaries();
        }
        return;
    }
    auto* process = new TPluginProcess(plugin->EXEFileName, ProgramArguments(left, top),
                                       FNode->GetPluginPassword(), plugin->Waiting);
    try {
        process->Start();
    } catch (...) {
        delete process;
        throw;
    }
    if (!plugin->Waiting)
        return;
    FPluginProc = process;
    auto* dialog = CreateBorlexForm<TDlg_PluginProcess>(ActiveProgramForm());
    FPluginProcessDialog = dialog;
    dialog->SetWorkerThread(process);
    if (plugin->AllowOpenMethods) {
        dialog->SetOnUserTerminate([this] { PluginEnded(); });
        dialog->SetProcessCaption(plugin->VisibleName);
    } else {
        dialog->SetProcessCaption(LocalizedStringFmt(10178, {plugin->VisibleName}));
    }
    QPointer<TFunc_ExecutePlugin> self(this);
    process->OnFinished = [self] {
        if (self)
            self->PluginEnded();
    };
    // A program that ended meanwhile reports from the dialog's event loop and closes it.
    dialog->MoveToParentCenter();
    dialog->exec();
    // Whoever ended the wait, the program no longer reports to this command.
    if (FPluginProc)
        FPluginProc->OnFinished = nullptr;
    FPluginProc = nullptr;
    treeFocus = true;
}
