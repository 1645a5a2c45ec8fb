#pragma once

#include "commands/TW_OpenMethods.h"

#include <QPointer>

#include <functional>

class TMethodPlaceHolder;

// The open-command list over the command windows of the program: it walks the windows alive in
// screen order, finds each anew by its command, and closes them through the command area.
class TBorlexOpenMethods : public TBorlexMethods
{
public:
    TBorlexOpenMethods();
    ~TBorlexOpenMethods() override;

    // Rebuilds ActiveNoModalMethods as the main window's bar shows them: the non-modal windows in
    // screen order.
    void RefreshActiveNoModalMethods();
    // The form shown in the command area while no command window is in front (made on demand).
    TMethodPlaceHolder* PlaceHolder();

    void RefreshActiveScreenMethods() override;
    TBorlexMethodForm* FindMethodForm(TMethodIdent ident) override;
    bool MethodHandleWOMClass(TMethodIdent ident, const TWOM_Elementar* node) override;
    bool HasModalMethods() override;
    int ActiveMethodCount() override;
    int CurrentActiveNoModalMethodIndex() override;
    int CountHandleOfThisWOMClass(const TWOM_Elementar* node) override;

    void BringChildToFront(TMethodIdent ident) override;
    void KeyPress(QKeyEvent* event) override;
    void KeyUp(QKeyEvent* event) override;

    void BeforeLanguageChanged() override;
    void AfterLanguageChanged() override;
    void LanguageChanged() override;
    void UnitSystemChanged() override;
    void WOMClassExpanded(TWOM_Elementar* node) override;
    void TreeViewUpdateBeforeChange() override;
    void TreeViewSaveBeforeChange() override;
    void TreeViewFreeBeforeChange() override;
    void TreeViewChange(TWOM_Elementar* node) override;
    void TreeViewChangeException() override;
    void ADCProjectDelete(const QString& dataBaseName, const QString& projectId) override;
    void DatabaseOpenEvent(const QString& dataBaseName) override;

    void ObjDataChanged(TMethodIdent sender) override;
    void HandleObjDataChanged(TMethodIdent ident) override;
    void WOMClassRemove(const TWOM_Elementar* node) override;
    void WOMClassDestroy(const TWOM_Elementar* node) override;

    bool CanChangeNode(bool showMessage, TMethodIdent& childWindowType) override;
    void AllowAllClosing(bool& allowClose, TMethodIdent& childWindowType) override;
    void CallHelp() override;
    bool CrossSection_CanShowMethod() override;
    bool ObjectGroup_CanAddToGroup(TWOM_Elementar* node) override;
    bool AddToProject_CanAdd(TWOM_Elementar* node) override;
    bool VEZO_CanCall(const QString& dataBaseName, int32_t adcId) override;
    bool ADCUsedInMethod(const QString& dataBaseName, int32_t adcId) override;
    bool ADCCanDatabaseClose(const QString& dataBaseName) override;

    void CloseBorlexMethod(TMethodIdent ident) override;
    void CloseAllBorlexMethods() override;
    bool TryCloseBorlexMethod(TMethodIdent ident, bool withoutTransition) override;
    void TryCloseAllBorlexMethods() override;

private:
    // Calls the action on every open window, each found anew (windows gone meanwhile skipped).
    void ForEachWindow(const std::function<void(TBorlexMethodForm&)>& action);
    // The first open window for which the test is true; none.
    TBorlexMethodForm* FirstWindow(const std::function<bool(TBorlexMethodForm&)>& test);
    // The window to show when the one of ident closes; none.
    TBorlexMethodForm* NextInFront(TMethodIdent closing);
    void ShowPlaceHolder(bool withTransition);
    // A modal window's position goes into its record and the per-user settings.
    void StorePosition(TBorlexMethodForm& form);

    QPointer<TMethodPlaceHolder> FPlaceHolder;
};
