/*
 * Answers the program's questions about its open command windows, passes events on to them and
 * closes them. The lists hold commands, not windows: they are rebuilt from the live forms, and a
 * command is resolved to its window again right before use. Broadcasts walk all windows, while
 * questions stop at the first window that settles them. A close that may be refused asks the
 * window, brings a successor or the place holder to the front and sends a message. The close that
 * does not ask stores the position, takes the window out of the command area and frees it.
 */
#include "gui/commands/TBorlexOpenMethods.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MethodClasses.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "gui/TBorlexCommandArea.h"
#include "gui/TBorlexMethodForm.h"
#include "gui/commands/TMethodPlaceHolder.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TBorlexOpenMethodsDetail {

// Windows of these two show types sit in the command area, so closing one also has to take it out
// there.
bool IsNoModal(TMethodShowType showType)
{
    return showType == CWS_NoModal || showType == CWS_NoModalObj;
}

} // namespace TBorlexOpenMethodsDetail

TBorlexOpenMethods::TBorlexOpenMethods() = default;

TBorlexOpenMethods::~TBorlexOpenMethods()
{
    // The place holder is made without a parent, so it is freed here. If a parent widget has
    // already destroyed it, the QPointer is null and the delete does nothing.
    delete FPlaceHolder.data();
}

// The list shows one moment and does not follow windows that open or close later, so the methods
// below call this before they read it.
void TBorlexOpenMethods::RefreshActiveScreenMethods()
{
    ActiveScreenMethods.clear();
    for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms()) {
        // A window still being made has no command yet.
        if (form->MIdent != CWT_Unknown)
            ActiveScreenMethods.push_back(form->MIdent);
    }
}

void TBorlexOpenMethods::RefreshActiveNoModalMethods()
{
    // The screen list is rebuilt too, so both lists agree in order; the second merely leaves out
    // windows of the other show types.
    RefreshActiveScreenMethods();
    ActiveNoModalMethods.clear();
    for (TMethodIdent ident : ActiveScreenMethods) {
        TBorlexMethodForm* form = FindMethodForm(ident);
        if (form && TBorlexOpenMethodsDetail::IsNoModal(form->MShowType))
            ActiveNoModalMethods.push_back(ident);
    }
}

TMethodPlaceHolder* TBorlexOpenMethods::PlaceHolder()
{
    // Also true when an earlier place holder was destroyed together with its parent; a new one is
    // then made.
    if (!FPlaceHolder)
        FPlaceHolder = new TMethodPlaceHolder;
    return FPlaceHolder.data();
}

TBorlexMethodForm* TBorlexOpenMethods::FindMethodForm(TMethodIdent ident)
{
    // Without this check a search for no command would return a window that is still being made.
    if (ident == CWT_Unknown)
        return nullptr;
    for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms()) {
        if (form->MIdent == ident)
            return form;
    }
    return nullptr;
}

void TBorlexOpenMethods::ForEachWindow(const std::function<void(TBorlexMethodForm&)>& action)
{
    RefreshActiveScreenMethods();
    // A snapshot: a window may open or close another one while it is told.
    const std::vector<TMethodIdent> snapshot = ActiveScreenMethods;
    // A window opened during the walk is not in the snapshot and is not told.
    for (TMethodIdent ident : snapshot) {
        if (TBorlexMethodForm* form = FindMethodForm(ident))
            action(*form);
    }
}

TBorlexMethodForm* TBorlexOpenMethods::FirstWindow(const std::function<bool(TBorlexMethodForm&)>& test)
{
    RefreshActiveScreenMethods();
    // The copy keeps the loop valid when the test itself leads to a rebuild of
    // ActiveScreenMethods.
    const std::vector<TMethodIdent> snapshot = ActiveScreenMethods;
    for (TMethodIdent ident : snapshot) {
        TBorlexMethodForm* form = FindMethodForm(ident);
        if (form && test(*form))
            return form;
    }
    return nullptr;
}

bool TBorlexOpenMethods::MethodHandleWOMClass(TMethodIdent ident, const TWOM_Elementar* node)
{
    TBorlexMethodForm* form = FindMethodForm(ident);
    return form && form->HandleThisWOMClass(node);
}

bool TBorlexOpenMethods::HasModalMethods()
{
    // Qt reports any modal widget of the application here, so a message box or a modal file dialog
    // counts as well as a command window.
    return QApplication::activeModalWidget() != nullptr;
}

int TBorlexOpenMethods::ActiveMethodCount()
{
    RefreshActiveScreenMethods();
    return static_cast<int>(ActiveScreenMethods.size());
}

int TBorlexOpenMethods::CurrentActiveNoModalMethodIndex()
{
    RefreshActiveScreenMethods();
    // With one window or none the answer is -1, even if that window is visible. Otherwise it is
    // the position of the first visible window in ActiveScreenMethods: 1 when the first is hidden
    // and the second visible.
    if (ActiveScreenMethods.size() <= 1)
        return -1;
    for (size_t i = 0; i < ActiveScreenMethods.size(); ++i) {
        TBorlexMethodForm* form = FindMethodForm(ActiveScreenMethods[i]);
        if (form && form->isVisible())
            return static_cast<int>(i);
    }
    return -1;
}

int TBorlexOpenMethods::CountHandleOfThisWOMClass(const TWOM_Elementar* node)
{
    int count = 0;
    ForEachWindow([&count, node](TBorlexMethodForm& form) {
        if (form.HandleThisWOMClass(node))
            ++count;
    });
    return count;
}

void TBorlexOpenMethods::BringChildToFront(TMethodIdent ident)
{
    if (TBorlexMethodForm* form = FindMethodForm(ident))
        form->BringMeToFront();
}

void TBorlexOpenMethods::KeyPress(QKeyEvent* event)
{
    // sendEvent delivers at once and does not take ownership, so the event still belongs to the
    // caller.
    if (TBorlexMethodForm* front = ContainerMethodForm(); front && event)
        QApplication::sendEvent(front, event);
}

void TBorlexOpenMethods::KeyUp(QKeyEvent* event)
{
    // The event carries its own type, so a release takes the same way as a press and still arrives
    // as a release.
    KeyPress(event);
}

void TBorlexOpenMethods::BeforeLanguageChanged()
{
    ForEachWindow([](TBorlexMethodForm& form) { form.BeforeLanguageChanged(); });
}

void TBorlexOpenMethods::AfterLanguageChanged()
{
    ForEachWindow([](TBorlexMethodForm& form) { form.AfterLanguageChanged(); });
}

void TBorlexOpenMethods::LanguageChanged()
{
    ForEachWindow([](TBorlexMethodForm& form) { form.LanguageChanged(); });
}

void TBorlexOpenMethods::UnitSystemChanged()
{
    ForEachWindow([](TBorlexMethodForm& form) { form.UnitSystemChanged(); });
}

void TBorlexOpenMethods::WOMClassExpanded(TWOM_Elementar* node)
{
    ForEachWindow([node](TBorlexMethodForm& form) { form.WOMClassExpanded(node); });
}

void TBorlexOpenMethods::TreeViewUpdateBeforeChange()
{
    ForEachWindow([](TBorlexMethodForm& form) { form.UpdateObjFromMethod(); });
}

void TBorlexOpenMethods::TreeViewSaveBeforeChange()
{
    ForEachWindow([](TBorlexMethodForm& form) { form.SaveObjChanges(); });
}

void TBorlexOpenMethods::TreeViewFreeBeforeChange()
{
    ForEachWindow([](TBorlexMethodForm& form) { form.RemoveObjFromMethod(); });
}

void TBorlexOpenMethods::TreeViewChange(TWOM_Elementar* node)
{
    ForEachWindow([node](TBorlexMethodForm& form) { form.TreeViewChange(node); });
}

void TBorlexOpenMethods::TreeViewChangeException()
{
    ForEachWindow([](TBorlexMethodForm& form) { form.ClearMethod(); });
}

void TBorlexOpenMethods::ADCProjectDelete(const QString& dataBaseName, const QString& projectId)
{
    ForEachWindow([&](TBorlexMethodForm& form) { form.ADCProjectDelete(dataBaseName, projectId); });
}

void TBorlexOpenMethods::DatabaseOpenEvent(const QString& dataBaseName)
{
    ForEachWindow([&](TBorlexMethodForm& form) { form.DatabaseOpenEvent(dataBaseName); });
}

void TBorlexOpenMethods::ObjDataChanged(TMethodIdent sender)
{
    // The sender is not told of its own change. With CWT_Unknown as sender no window is left out,
    // since the walk skips windows without a command.
    ForEachWindow([sender](TBorlexMethodForm& form) {
        if (form.MIdent != sender)
            form.HandleObjDataChange(sender);
    });
}

void TBorlexOpenMethods::HandleObjDataChanged(TMethodIdent ident)
{
    // No window is named as the source of the change, hence CWT_Unknown.
    if (TBorlexMethodForm* form = FindMethodForm(ident))
        form->HandleObjDataChange(CWT_Unknown);
}

void TBorlexOpenMethods::WOMClassRemove(const TWOM_Elementar* node)
{
    // Unlike in WOMClassDestroy the windows stay open, and an exception goes on to the caller and
    // ends the walk.
    ForEachWindow([node](TBorlexMethodForm& form) {
        if (form.HandleThisWOMClass(node))
            form.RemoveObjFromMethod();
    });
}

void TBorlexOpenMethods::WOMClassDestroy(const TWOM_Elementar* node)
{
    if (!node)
        return;
    // Every window lets go of the node at once (the node may be half gone: it is only compared)
    // and then drops what it took from it; the windows made for that node alone are then asked
    // to close, later, on a clean call stack.
    // The node's destructor runs this: what a window's letting go raises is shown, never passed
    // on (an exception must not leave a destructor).
    ForEachWindow([node](TBorlexMethodForm& form) {
        if (!form.HandleThisWOMClass(node))
            return;
        form.ReleaseWOMClass();
        // The guard is inside the walk, so a window that fails does not keep the following ones
        // from letting go of the node.
        ApplicationRunGuarded([&form] { form.RemoveObjFromMethod(); });
        // The message names the command rather than the window, so no pointer is left dangling if
        // the window is gone when the message is handled.
        if (form.MIdent == CWT_ProjectAddObj || form.MIdent == CWT_BuildLocGroup)
            PostBorlexMessage({bmc_TryCloseMethod, form.MIdent, {}});
    });
}

bool TBorlexOpenMethods::CanChangeNode(bool showMessage, TMethodIdent& childWindowType)
{
    // The walk ends at the first refusal, so windows after it are not asked and show no message of
    // their own.
    TBorlexMethodForm* refusing =
        FirstWindow([showMessage](TBorlexMethodForm& form) { return !form.CanChangeNode(showMessage); });
    childWindowType = refusing ? refusing->MIdent : CWT_Unknown;
    return refusing == nullptr;
}

void TBorlexOpenMethods::AllowAllClosing(bool& allowClose, TMethodIdent& childWindowType)
{
    // This only asks and closes nothing; the caller learns the first window that refuses, or
    // CWT_Unknown when all agree.
    TBorlexMethodForm* refusing =
        FirstWindow([](TBorlexMethodForm& form) { return !form.CanDestroyMethod(); });
    allowClose = refusing == nullptr;
    childWindowType = refusing ? refusing->MIdent : CWT_Unknown;
}

void TBorlexOpenMethods::CallHelp()
{
    // The cast gives null both when no form is active and when the active one is of another kind;
    // the general help is called then.
    if (auto* form = dynamic_cast<TBorlexSubForm*>(ActiveProgramForm()))
        form->CallHelp();
    else
        TBorlexMethods::CallHelp();
}

bool TBorlexOpenMethods::CrossSection_CanShowMethod()
{
    TBorlexMethodForm* graphics = FindMethodForm(CWT_GrfMain);
    // A window that is not open cannot object, so the answer is true without it. The two methods
    // that follow need an open window to receive the node and answer false without one.
    return !graphics || graphics->CrossSection_CanShowMethod();
}

bool TBorlexOpenMethods::ObjectGroup_CanAddToGroup(TWOM_Elementar* node)
{
    TBorlexMethodForm* form = FindMethodForm(CWT_BuildLocGroup);
    return form && form->CanAddToGroup(node);
}

bool TBorlexOpenMethods::AddToProject_CanAdd(TWOM_Elementar* node)
{
    // The first window takes precedence: while it is open, its answer counts and the second one is
    // not asked, even after a refusal.
    TBorlexMethodForm* form = FindMethodForm(CWT_ProjectAddObj);
    if (!form)
        form = FindMethodForm(CWT_DatabaseAddObjects);
    return form && form->CanAddToProject(node);
}

bool TBorlexOpenMethods::VEZO_CanCall(const QString& dataBaseName, int32_t adcId)
{
    TBorlexMethodForm* map = FindMethodForm(CWT_VEZO);
    return !map || !map->ADCUsedInMethod(dataBaseName, adcId);
}

bool TBorlexOpenMethods::ADCUsedInMethod(const QString& dataBaseName, int32_t adcId)
{
    return FirstWindow([&](TBorlexMethodForm& form) { return form.ADCUsedInMethod(dataBaseName, adcId); }) !=
           nullptr;
}

bool TBorlexOpenMethods::ADCCanDatabaseClose(const QString& dataBaseName)
{
    // True when no window objects, and so also when none is open.
    return FirstWindow([&](TBorlexMethodForm& form) { return !form.ADCCanDatabaseClose(dataBaseName); }) ==
           nullptr;
}

void TBorlexOpenMethods::StorePosition(TBorlexMethodForm& form)
{
    TW3_MethodReferenz* record = BorlexMethodReferenzes().FindMethodReferenz(form.MIdent);
    // Only modal windows whose record keeps a position go further. The name is needed as well,
    // because without it the key below would be the bare parent key, not one for this window.
    if (!record || record->MethodShowType != CWS_Modal || record->MPosSaveType == MPS_None ||
        record->RegName.isEmpty())
        return;
    // The position the window was moved to (its frame) and the size it was given (its inside).
    QRect geometry(form.pos(), form.size());
    // A maximized window is stored as the whole screen from the origin: on a screen of 1920 x 1080
    // that is top 0, left 0, height 1080 and width 1920.
    if (form.isMaximized()) {
        const QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
        geometry = QRect(QPoint(0, 0), screen ? screen->geometry().size() : geometry.size());
    }
    const QString key = u"ChildWindows\\"_s + record->RegName;
    // The record is updated along with the settings because PlaceModal reads the record when the
    // window is started again in the same run.
    record->DefaultTop = geometry.top();
    record->DefaultLeft = geometry.left();
    ExtReg_WriteInteger(key, QString(), u"Top"_s, record->DefaultTop);
    ExtReg_WriteInteger(key, QString(), u"Left"_s, record->DefaultLeft);
    // Without MPS_All the window had a fixed size, so only its place is worth keeping.
    if (record->MPosSaveType != MPS_All)
        return;
    record->DefaultHeight = geometry.height();
    record->DefaultWidth = geometry.width();
    ExtReg_WriteInteger(key, QString(), u"Height"_s, record->DefaultHeight);
    ExtReg_WriteInteger(key, QString(), u"Width"_s, record->DefaultWidth);
}

void TBorlexOpenMethods::CloseBorlexMethod(TMethodIdent ident)
{
    if (TBorlexMethodForm* form = FindMethodForm(ident)) {
        // The position has to be read while the window still exists, and the area has to give the
        // window up before it is freed.
        StorePosition(*form);
        if (TBorlexOpenMethodsDetail::IsNoModal(form->MShowType)) {
            if (TBorlexCommandArea* area = TBorlexCommandArea::Installed())
                area->RemoveForm(form);
        }
        FreeMethodForm(form);
    }
    // Runs also when no window with this command was found.
    AfterCloseBorlexMethod();
}

void TBorlexOpenMethods::CloseAllBorlexMethods()
{
    RefreshActiveScreenMethods();
    // Each window is closed without being asked; the copy is needed because closing may rebuild
    // the list.
    const std::vector<TMethodIdent> snapshot = ActiveScreenMethods;
    for (TMethodIdent ident : snapshot)
        CloseBorlexMethod(ident);
}

TBorlexMethodForm* TBorlexOpenMethods::NextInFront(TMethodIdent closing)
{
    const TMethodIdent remembered = RememberedFrontMethod();
    // The remembered window is preferred unless it is the one closing or is no longer open.
    // CWT_Unknown finds no window and leads on to the neighbours.
    if (remembered != closing) {
        if (TBorlexMethodForm* form = FindMethodForm(remembered))
            return form;
    }
    // This reads the list as last rebuilt by RefreshActiveNoModalMethods, where the closing window
    // must still stand. The right neighbour wins, then the left: of three windows, closing the
    // second gives the third, closing the third gives the second, and a single window gives none.
    const auto at = std::find(ActiveNoModalMethods.begin(), ActiveNoModalMethods.end(), closing);
    if (at == ActiveNoModalMethods.end())
        return nullptr;
    const auto neighbour = std::next(at) != ActiveNoModalMethods.end() ? std::next(at)
                           : at != ActiveNoModalMethods.begin()        ? std::prev(at)
                                                                       : ActiveNoModalMethods.end();
    return neighbour == ActiveNoModalMethods.end() ? nullptr : FindMethodForm(*neighbour);
}

void TBorlexOpenMethods::ShowPlaceHolder(bool withTransition)
{
    // Without a command area nothing happens, and the place holder is not even made.
    if (TBorlexCommandArea* area = TBorlexCommandArea::Installed())
        area->ShowForm(PlaceHolder(), withTransition ? btr_Wipe : btr_None, true);
}

bool TBorlexOpenMethods::TryCloseBorlexMethod(TMethodIdent ident, bool withoutTransition)
{
    // Guarded, because the window may be deleted while the message below is handled. An unknown
    // command and a refusal both give false, which TryCloseAllBorlexMethods relies on to move on.
    QPointer<TBorlexMethodForm> form = FindMethodForm(ident);
    if (!form || !form->CanDestroyMethod())
        return false;
    form->BeforeClose();
    // Closing a hidden window leaves the one in front as it is, so no successor is needed.
    if (!withoutTransition && form->isVisible()) {
        TBorlexMethodForm* next = NextInFront(ident);
        SetRememberedFrontMethod(next ? next->MIdent : CWT_Unknown);
        if (next)
            next->ShowInFront(btr_Wipe);
        else
            ShowPlaceHolder(true);
    }
    // The main window closes the window and refreshes its lists; without one it is closed here.
    SendBorlexMessage({bmc_CloseMethod, ident, {}});
    // The pointer is null once the window has been deleted in answer to the message.
    if (form)
        CloseBorlexMethod(ident);
    return true;
}

void TBorlexOpenMethods::TryCloseAllBorlexMethods()
{
    // The visible window goes first, with its transition, and its refusal ends the whole attempt.
    // A hidden window that refuses below is only passed over.
    if (TBorlexMethodForm* visible = FirstWindow([](TBorlexMethodForm& form) { return form.isVisible(); })) {
        if (!TryCloseBorlexMethod(visible->MIdent, false))
            return;
    }
    RefreshActiveScreenMethods();
    const std::vector<TMethodIdent> snapshot = ActiveScreenMethods;
    size_t position = 0;
    // If the first of two windows closes and the second refuses, the tries are position 0
    // (closed), 0 (not found) and 1 (refused), and one window stays open.
    while (position < snapshot.size()) {
        // After a close the same position is tried again: its window is gone and fails then.
        if (!TryCloseBorlexMethod(snapshot[position], true))
            ++position;
    }
    // The closes in the loop skip the change of front, so the place holder is brought up here, but
    // only if no window remained.
    if (ActiveMethodCount() == 0)
        ShowPlaceHolder(false);
}
