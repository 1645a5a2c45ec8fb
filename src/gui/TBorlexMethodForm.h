#pragma once

#include "commands/TW_MethodIdent.h"
#include "gui/TBorlexCommandArea.h"
#include "gui/TBorlexSubForm.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

class TWOM_Elementar;
class TW_Borlex;
struct TDigitizeData;

// The base of the command windows. The command handler creates the window, sets its identity and
// binds it to the object-manager node it works on; the open-command list drives it through the
// hooks below. Descendants override only the hooks they need.
class TBorlexMethodForm : public TBorlexSubForm
{
public:
    explicit TBorlexMethodForm(QWidget* parent = nullptr);
    ~TBorlexMethodForm() override;

    // ---- Identity (set by the command handler after construction)
    TMethodIdent MIdent = CWT_Unknown;
    TMethodShowType MShowType = CWS_Unknown;
    TMethodPosSaveType MPositionType = MPS_None;
    int32_t GlobalMethodIndex = -1; // registration index of a plug-in command
    TWOM_Elementar* WOMDB_Databases = nullptr;
    TWOM_Elementar* WOMSY_System = nullptr;
    // The bound node (not owned); none.
    TWOM_Elementar* WOMClass() const { return FWOMClass; }
    // A node was bound while the window was hidden; it is loaded when the window comes to front.
    bool HandleWOMObjectOnBringToFront() const { return FHandleWOMObjectOnBringToFront; }
    bool IsNodeChanging() const { return FIsNodeChanging; }
    // The window runs without showing: binding the node need not size it (set by the command
    // handler; cleared before the window is placed to show after all).
    bool RunsUnplaced = false;

    // ---- Hooks
    virtual void SetControlStatus() {}
    virtual void InitMethod() {}
    virtual void DoneMethod() {}
    // Whether the bound node is one the command can work on.
    virtual bool AcceptWOMClass() { return false; }
    virtual bool HasActiveEditor() { return false; }
    virtual void LoadWOMClass() { SetControlStatus(); }
    virtual void InitAfterShow() {}
    // True lets a modal command run ExecuteModalOK without being shown.
    virtual bool ExecuteWithoutShow() { return false; }
    // True when the start parameters already tell that ExecuteWithoutShow will run the command
    // without the window showing: the window is then neither sized nor placed until it shows
    // after all (asked after the start parameters, before the node is bound).
    virtual bool ExpectsExecuteWithoutShow() { return false; }
    // The window that ran unplaced shows after all: what it put off while unplaced is done now,
    // before it is sized and placed.
    virtual void ShowsAfterAll() {}
    // Carries out the command; clearing treeFocus keeps the focus off the tree.
    virtual void ExecuteModalOK(bool& treeFocus) { treeFocus = true; }
    virtual bool CanChangeNode(bool /*showMessage*/) { return true; }
    virtual void UpdateObjFromMethod() {}
    virtual void SaveObjChanges() {}
    virtual void ClearMethod();
    virtual bool CanDestroyMethod() { return true; }
    virtual bool IsInEditMode() { return false; }
    virtual void Action_EditEnd(bool /*buttonUpEvent*/) {}
    // Another command (senderType, 0 = unspecified) changed object data.
    virtual void HandleObjDataChange(TMethodIdent /*senderType*/) {}
    virtual bool ADCUsedInMethod(const QString& /*dataBaseName*/, int32_t /*adcId*/) { return false; }
    virtual bool ADCCanDatabaseClose(const QString& /*dataBaseName*/) { return true; }
    virtual void ADCProjectDelete(const QString& /*dataBaseName*/, const QString& /*projectId*/) {}
    virtual bool ADCLoadDocument(TW_Borlex* /*adcObject*/, int32_t /*extraData*/) { return false; }
    virtual void DatabaseOpenEvent(const QString& /*dataBaseName*/) {}
    virtual bool CrossSection_CanShowMethod() { return true; }
    // Start parameters (for example a text property); none for a start without them.
    virtual void AssignStartParams(TW_Borlex* /*params*/) {}
    // A point digitised on the map for the object the window creates, handed over with the start
    // parameters.
    virtual void AssignDigitizeData(const TDigitizeData& /*data*/) {}
    // False stops a non-modal window before it is shown.
    virtual bool CanShowNoModalMethod() { return true; }
    virtual bool CanAddToGroup(TWOM_Elementar* /*node*/) { return false; }
    virtual bool CanAddToProject(TWOM_Elementar* /*node*/) { return false; }
    virtual void RemoveObjFromMethod();
    virtual int32_t GetControlStatus(int32_t /*tag*/) { return 0; }
    virtual void DoToolButtonClick(QObject* /*sender*/) {}
    virtual void SetFocusToEditElement() {}
    virtual void HandleMouseWheelDown(Qt::KeyboardModifiers /*modifiers*/, const QPoint& /*position*/,
                                      bool& handled)
    {
        handled = false;
    }
    virtual void HandleMouseWheelUp(Qt::KeyboardModifiers /*modifiers*/, const QPoint& /*position*/,
                                    bool& handled)
    {
        handled = false;
    }
    virtual void WOMClassExpanded(TWOM_Elementar* /*node*/) {}
    // Show / hide the window's tool windows with it.
    virtual void SubFormsShow() {}
    virtual void SubFormsHide() {}

    // ---- Operations
    // Binds the node: true when the window accepts it. Modal, function and object-keeping
    // windows keep a node once bound. A hidden window loads the node when it comes to front.
    bool TreeViewChange(TWOM_Elementar* node);
    bool HandleThisWOMClass(const TWOM_Elementar* node) const { return node && node == FWOMClass; }
    // Shows the window in front of the command area (fills it with MPS_All, else centred).
    void ShowEffectForm(TBorlexTransition transition);
    // A hidden window comes to front: remembered as the front window, highlighted in the bar of
    // open commands, and a node bound meanwhile is loaded.
    void BringMeToFront();
    // The window closes for good: edits go into the object, are stored, the object is released.
    void BeforeClose();
    // Tells the other command windows that this one changed object data.
    void ObjDataChanged();
    // Releases the bound node without any hook (the node is about to be freed).
    void ReleaseWOMClass();
    // Shows the window in front of the command area with the transition and loads a node that was
    // bound while it was hidden.
    void ShowInFront(TBorlexTransition transition);

    // Every command window alive, in the order they were made (the program's screen order).
    static const std::vector<TBorlexMethodForm*>& LiveForms();

    void AfterCreate() override;
    // Runs DoneMethod once. A destructor cannot reach the descendant's override, so the window
    // is freed through FreeMethodForm or deleteLater, which call it first.
    void RunDoneMethod();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void LoadPendingWOMClass();

    TWOM_Elementar* FWOMClass = nullptr;
    bool FHandleWOMObjectOnBringToFront = false;
    bool FIsNodeChanging = false;
    bool FDoneMethodRun = false;
};

// DoneMethod, then the window is freed; while a network wait runs (TNetworkWaitScope) it is hidden
// and freed after the wait.
void FreeMethodForm(TBorlexMethodForm* form);

// The form in front of the command area when it is a command window; none otherwise.
TBorlexMethodForm* ContainerMethodForm();
