/*
 * Carries out requests from automation clients on the main window: selecting objects in the
 * databases tree, starting commands by number, listing the offered commands, showing, hiding and
 * closing. An instance installs itself as the automation shell and acts through the window and the
 * program-wide list of open command windows. Most commands are posted as main-window messages, so
 * the request returns before they run; a few are sent or called directly because later steps need
 * their result. Refusals raised here store a number in the shared automation state and then throw.
 */
#include "shell/ui/mainwindow/TBorlexOM_Automation.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MethodClasses.h"
#include "commands/TW_OpenMethods.h"
#include "foundation/config/TExtMemIniFile.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_String.h"
#include "foundation/util/TW_AutomationState.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace TBorlexOMAutomationDetail {

// "The current object in the Borlex Object Manager can not be deselected."
constexpr uint16_t TextNotDeselected = 2681;
// "Unable to open file %s."
constexpr uint16_t TextCannotOpen = 1686;
// "The object selection names no object."
constexpr uint16_t TextEmptySelection = 11501;
// These numbers go into AutomationErrorValue. A refused close (17) carries the same text as a
// refused deselection (15), so only the number tells the two apart.
constexpr int32_t CodeNotLoaded = 4;
constexpr int32_t CodeSelectionFailed = 13;
constexpr int32_t CodeNotDeselected = 15;
constexpr int32_t CodeCloseRefused = 17;

// The number is stored before the throw, so whoever catches the exception already finds it set.
// Since this never returns, callers may use a checked pointer right after it.
[[noreturn]] void Fail(int32_t value, uint16_t text, const TWVariants& args = {})
{
    AutomationState().AutomationErrorValue = value;
    throw args.empty() ? EBorlexError::CreateRes(text) : EBorlexError::CreateResFmt(text, args);
}

// The cast yields null both for a tree that is not built and for a root of another type, so either
// case ends with error 15.
TWOMDB_Databases& DatabasesRoot(const TBorlexOM& window)
{
    auto* databases = dynamic_cast<TWOMDB_Databases*>(window.DatabasesRoot());
    if (!databases)
        Fail(CodeNotDeselected, TextNotDeselected);
    return *databases;
}

// The open command windows let the selection change without asking, and no modal one is open.
void CheckSelectionCanBeLeft()
{
    // An open modal command refuses at once; the other windows are then not asked.
    TBorlexMethods& methods = BorlexMethods();
    if (methods.HasModalMethods() || !methods.CheckAllowChange(true, false))
        Fail(CodeNotDeselected, TextNotDeselected);
}

// Trimming also drops the carriage return of a Windows line end: "A\r\nB" gives "A". Empty text
// stays empty.
QString FirstLine(const QString& text)
{
    return text.section(u'\n', 0, 0).trimmed();
}

void PostStart(TMethodIdent ident, const QString& text = QString())
{
    PostBorlexMessage({bmc_StartMethod, ident, text});
}

} // namespace TBorlexOMAutomationDetail

using namespace TBorlexOMAutomationDetail;

// Install returns the shell that was active before; it is kept for the destructor to put back.
// Nested instances must therefore be destroyed in reverse order of creation.
TBorlexOM_Automation::TBorlexOM_Automation(TBorlexOM& window)
    : FWindow(window), FPrevious(IBorlexAutomationShell::Install(this))
{
}

TBorlexOM_Automation::~TBorlexOM_Automation()
{
    IBorlexAutomationShell::Install(FPrevious);
}

// The root is expanded before the check, so the tree stays expanded even when the selection is
// refused.
void TBorlexOM_Automation::SelectObject(const QString& params)
{
    TWOMDB_Databases& databases = DatabasesRoot(FWindow);
    databases.Expand();
    CheckSelectionCanBeLeft();
    databases.COM_SelectObject(params);
}

void TBorlexOM_Automation::ExecuteMethodParams(int32_t methodID, const QString& methodParams)
{
    // -1 stands for no command: CreateObjectSelection can pass it to make a selection only.
    if (methodID == -1)
        return;
    TBorlexMethods& methods = BorlexMethods();
    // These ids must be offered by the selected node. Id 3 belongs here only without text: with
    // text it skips this check and opens the editor on that text.
    const bool offeredCommand = methodID == 1 || methodID == 2 || (methodID >= 5 && methodID <= 8) ||
                                (methodID == 3 && methodParams.isEmpty());
    if (offeredCommand) {
        // The node's list is rebuilt first so that the check works on the present selection. A
        // refusal leaves by exception, before the window is shown.
        if (TWOM_Elementar* node = FWindow.SelectedWOMNode())
            node->BuildMethodList();
        methods.COM_CheckCalledMethodReferenz(methodID);
        // Only a hidden window has its panels folded away before it appears; one already shown
        // keeps its panel state.
        if (FWindow.isHidden())
            FWindow.WOM_HideFull();
        FWindow.show();
        FWindow.BringApplicationToFront();
    }
    switch (methodID) {
    case 1: {
        PostStart(CWT_BASEditor);
        bool ok = false;
        // A missing, non-numeric or non-positive page sends no page message. The start is posted
        // first, so the editor's start precedes the page change.
        const int32_t page = TExtMemIniFile::ValueInAnySection(methodParams, u"EditType"_s).toInt(&ok);
        if (ok && page > 0)
            PostBorlexMessage({bmc_ObjectEditorPage, page, QString()});
        return;
    }
    case 2: {
        // The graphics window opens (or switches to its layout list) before its layout is chosen.
        SendBorlexMessage({bmc_StartMethod,
                           methods.FindMethodForm(CWT_GrfMain) ? CWT_SwitchToWll : CWT_GrfMain, QString()});
        const QString layout = FirstLine(methodParams);
        if (auto* graphics = dynamic_cast<TGRF_MAIN*>(methods.FindMethodForm(CWT_GrfMain));
            graphics && !layout.isEmpty())
            graphics->QuickView_COMLayoutNeeded(layout);
        return;
    }
    case 3:
        if (methodParams.isEmpty()) {
            PostStart(CWT_MESEditor);
            return;
        }
        // An open measurement editor closes first (it may keep its changes); the new one starts on
        // the text before the call returns.
        if (methods.FindMethodForm(CWT_MESEditor)) {
            CheckSelectionCanBeLeft();
            if (!methods.TryCloseBorlexMethod(CWT_MESEditor, false))
                Fail(CodeNotDeselected, TextNotDeselected);
        }
        SendBorlexMessage({bmc_StartMesEditorWithText, 0, methodParams});
        return;
    case 4: {
        TExtMemIniFile ini;
        ini.SetStringsFromString(methodParams);
        // The parameters may be INI text with a FileName entry or simply a path. When the entry
        // names no existing file, the first line of the whole text is tried instead; empty
        // parameters become "< >", which fails the test below and appears in the error text. A
        // relative path is refused with error 4 even if the file exists.
        QString file = ini.ReadString(u"Params"_s, u"FileName"_s, QString()).trimmed();
        if (file.isEmpty() || !QFileInfo(file).isFile())
            file = methodParams.isEmpty() ? u"< >"_s : FirstLine(methodParams);
        const QFileInfo info(file);
        if (!info.isAbsolute() || !info.isFile())
            Fail(CodeNotLoaded, TextCannotOpen, {file});
        FWindow.BringApplicationToFront();
        PostBorlexMessage({bmc_LoadGraphicFile, 0, info.absoluteFilePath()});
        return;
    }
    case 5:
        PostStart(CWT_StartSchnitt);
        return;
    case 6:
        PostStart(CWT_StartLageplan);
        return;
    case 7:
        PostStart(CWT_ADCPreview);
        return;
    case 8:
        PostStart(CWT_ADCStartMethod);
        return;
    case 13:
        // Without an open graphics window the request ends with no effect and no error.
        if (auto* graphics = dynamic_cast<TGRF_MAIN*>(methods.FindMethodForm(CWT_GrfMain)))
            graphics->Print_COMPrint(methodParams);
        return;
    case 14: {
        TExtMemIniFile ini;
        ini.SetStringsFromString(methodParams);
        const TW3_MethodReferenz* record = methods.COM_CheckCalledPluginReferenz(
            ini.ReadString(u"Params"_s, u"Plugin"_s, QString()).trimmed());
        FWindow.BringApplicationToFront();
        // This object lives only until the case ends, and the command is started directly, not
        // through a posted message. The record's position is passed along with its ident to name
        // the exact entry.
        auto params = TW_Borlex::CreateRoot<TWClass_String>();
        params->SetStringValue(methodParams);
        FWindow.WOM_StartMethod(record->MethodIdent,
                                static_cast<int32_t>(BorlexMethodReferenzes().IndexOf(record)),
                                FWindow.WOM_GetSelNodePos(), ewpt_TopLeft, {}, params.get());
        return;
    }
    case 39:
        PostStart(CWT_CreateLoc, methodParams);
        return;
    case 53:
        PostStart(CWT_CheckImportValues, methodParams);
        return;
    case 60:
        PostStart(CWT_Publication, methodParams);
        return;
    case 12:
        // The automatic measurement import runs before the request returns.
        RunMesAutoImportRequest(methodParams);
        return;
    default: {
        // Any other id is the public number of a command: it runs where the selected node offers
        // it (and the user holds its right); else the check refuses it with 2469.
        if (TWOM_Elementar* node = FWindow.SelectedWOMNode())
            node->BuildMethodList();
        const TW3_MethodReferenz* record = methods.COM_CheckCalledMethodReferenz(methodID);
        PostStart(record->MethodIdent, methodParams);
        return;
    }
    }
}

void TBorlexOM_Automation::CreateObjectSelection(const QString& database, const QString& userName,
                                                 const QString& password, const QString& objectIDs,
                                                 int32_t objectType, const QString& refName, int32_t methodID,
                                                 const QString& methodParams)
{
    // The database is opened before the selection is checked, so a later refusal does not undo the
    // opening.
    TWOMDB_Databases& databases = DatabasesRoot(FWindow);
    databases.Expand();
    TWOMDB_Database* node = databases.COM_OpenDatabase(database, userName, password);
    CheckSelectionCanBeLeft();
    // Without an id nothing would be selected, and the command would run on whatever node is.
    if (objectIDs.trimmed().isEmpty())
        Fail(CodeSelectionFailed, TextEmptySelection);
    try {
        node->PrepareExtendedObjectNodes();
        // Only object type 1 is passed as 1; every other value, such as 2, becomes 0.
        node->AddExtendedObjectNodes(objectIDs, objectType == 1 ? uint8_t(1) : uint8_t(0), refName, {});
    } catch (...) {
        // The original exception goes on unchanged; only the number is set to 13. The command
        // below starts outside this block, so its failures are not reported as 13.
        AutomationState().AutomationErrorValue = CodeSelectionFailed;
        throw;
    }
    ExecuteMethodParams(methodID, methodParams);
}

QString TBorlexOM_Automation::MethodListAsString()
{
    if (TWOM_Elementar* node = FWindow.SelectedWOMNode())
        node->BuildMethodList();
    const TW3_MethodReferenzes& records = BorlexMethodReferenzes();
    QStringList lines;
    const TW3_Methods& offered = BorlexNodeMethodList();
    for (qsizetype i = 0; i < offered.Count(); ++i) {
        const TW3_Method& method = offered.At(i);
        // A negative index means the entry has no direct position, so its record is looked up by
        // ident.
        const TW3_MethodReferenz* record = method.GlobalMethodIndex >= 0
                                               ? records.At(method.GlobalMethodIndex)
                                               : records.FindMethodReferenz(method.MethodIdent);
        // Commands without a public number (-1) or without a record are left out. Number 39 with
        // the name "Create" gives the line "39,Create".
        if (record && record->MethodVUID != -1)
            lines << QString::number(record->MethodVUID) + u',' + method.MethodName;
    }
    return lines.join(u"\r\n"_s);
}

void TBorlexOM_Automation::SetObjectManagerVisible(bool visible)
{
    if (visible) {
        FWindow.WOM_ShowFull();
        FWindow.show();
        return;
    }
    // With command windows open, the main window stays and only its panels are hidden; with none
    // open, the whole window disappears.
    if (BorlexMethods().ActiveMethodCount() > 0)
        FWindow.WOM_HideFull();
    else
        FWindow.hide();
}

void TBorlexOM_Automation::CloseApplication()
{
    // The open windows are asked during the call, so a refusal reaches the caller as error 17.
    // Message 19 is posted only after consent, which lets the request return first.
    if (!FWindow.FormCloseQuery())
        Fail(CodeCloseRefused, TextNotDeselected);
    PostBorlexMessage({19, 0, QString()});
}
