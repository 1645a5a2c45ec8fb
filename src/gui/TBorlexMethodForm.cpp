/*
 * Takes a command window through its life: creation, binding to a node, loading, showing and
 * release. TreeViewChange stores the node and loads it at once or, in a hidden window, leaves a
 * flag that BringMeToFront and ShowInFront settle through LoadPendingWOMClass. Windows enter one
 * shared list when constructed and leave it when freed. FreeMethodForm runs DoneMethod before the
 * deletion and puts both off during a network wait.
 */
#include "gui/TBorlexMethodForm.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_OpenMethods.h"
#include "foundation/net/TBorlexHTTP.h"

#include <QCloseEvent>

namespace TBorlexMethodFormDetail {

std::vector<TBorlexMethodForm*>& LiveFormList()
{
    // Built on first use, so it exists before the first window registers.
    static std::vector<TBorlexMethodForm*> forms;
    return forms;
}

} // namespace TBorlexMethodFormDetail

TBorlexMethodForm::TBorlexMethodForm(QWidget* parent) : TBorlexSubForm(parent)
{
    TBorlexMethodFormDetail::LiveFormList().push_back(this);
}

TBorlexMethodForm::~TBorlexMethodForm()
{
    // Does nothing if FreeMethodForm has already taken the window out of the list.
    std::erase(TBorlexMethodFormDetail::LiveFormList(), this);
}

const std::vector<TBorlexMethodForm*>& TBorlexMethodForm::LiveForms()
{
    return TBorlexMethodFormDetail::LiveFormList();
}

void TBorlexMethodForm::AfterCreate()
{
    // The handler sets the identity only after this, so these hooks run without it.
    TBorlexSubForm::AfterCreate();
    CreateHintsAndTags();
    InitMethod();
    SetControlStatus();
    SetControlText();
    FIsNodeChanging = false;
}

void TBorlexMethodForm::ClearMethod()
{
    SetControlStatus();
    SetControlText();
}

void TBorlexMethodForm::RemoveObjFromMethod()
{
    SetControlStatus();
    SetControlText();
}

bool TBorlexMethodForm::TreeViewChange(TWOM_Elementar* node)
{
    // These kinds of window refuse a further node until BeforeClose or ReleaseWOMClass has reset
    // the binding.
    if ((MShowType == CWS_NoModalObj || MShowType == CWS_Modal || MShowType == CWS_Function) && FWOMClass)
        return false;
    // Stored before the question is asked, since AcceptWOMClass has no parameter and finds the
    // node through WOMClass().
    FWOMClass = node;
    FIsNodeChanging = true;
    // Drops a load still pending for the previous node.
    FHandleWOMObjectOnBringToFront = false;
    try {
        bool accepted = AcceptWOMClass();
        if (accepted) {
            if (isVisible())
                LoadWOMClass();
            else
                FHandleWOMObjectOnBringToFront = true;
        } else {
            ClearMethod();
        }
        FIsNodeChanging = false;
        return accepted;
    } catch (...) {
        // An exception from the clean-up must not replace the first one, which is passed on to the
        // caller below.
        try {
            ClearMethod();
        } catch (...) {
        }
        FIsNodeChanging = false;
        throw;
    }
}

void TBorlexMethodForm::ShowEffectForm(TBorlexTransition transition)
{
    // Without an installed command area the window is shown plainly and the transition has no
    // effect.
    if (TBorlexCommandArea* area = TBorlexCommandArea::Installed())
        area->ShowForm(this, transition, MPositionType == MPS_All);
    else
        show();
}

void TBorlexMethodForm::BringMeToFront()
{
    if (isVisible())
        return;
    SetRememberedFrontMethod(MIdent);
    ShowEffectForm(btr_Blend);
    PostBorlexMessage({bmc_HighlightMethod, MIdent, {}});
    LoadPendingWOMClass();
}

void TBorlexMethodForm::ShowInFront(TBorlexTransition transition)
{
    ShowEffectForm(transition);
    LoadPendingWOMClass();
}

void TBorlexMethodForm::LoadPendingWOMClass()
{
    if (!FHandleWOMObjectOnBringToFront)
        return;
    // Reset before the load, so that a nested call or a call after a failed load does not load the
    // node again.
    FHandleWOMObjectOnBringToFront = false;
    LoadWOMClass();
}

void TBorlexMethodForm::BeforeClose()
{
    // The order matters: the edits go into the object before it is stored, and the controls are
    // reset only after that. The node is dropped last because the hooks may still use it.
    UpdateObjFromMethod();
    SaveObjChanges();
    RemoveObjFromMethod();
    FWOMClass = nullptr;
}

void TBorlexMethodForm::ObjDataChanged()
{
    PostBorlexMessage({bmc_ObjDataChanged, MIdent, {}});
}

void TBorlexMethodForm::ReleaseWOMClass()
{
    FWOMClass = nullptr;
    FHandleWOMObjectOnBringToFront = false;
}

void TBorlexMethodForm::RunDoneMethod()
{
    if (FDoneMethodRun)
        return;
    // Set before the hook runs, so a call from inside DoneMethod or a second path to the release
    // does not run it again.
    FDoneMethodRun = true;
    DoneMethod();
}

bool TBorlexMethodForm::event(QEvent* event)
{
    // deleteLater() arrives as this event while the object is still complete, so the descendant's
    // DoneMethod can be reached.
    if (event->type() == QEvent::DeferredDelete)
        RunDoneMethod();
    return TBorlexSubForm::event(event);
}

void TBorlexMethodForm::closeEvent(QCloseEvent* event)
{
    // Only modal windows are asked; the open-command list asks the others itself.
    if (MShowType == CWS_Modal && !CanDestroyMethod()) {
        event->ignore();
        return;
    }
    TBorlexSubForm::closeEvent(event);
}

void TBorlexMethodForm::showEvent(QShowEvent* event)
{
    SubFormsShow();
    TBorlexSubForm::showEvent(event);
}

void TBorlexMethodForm::hideEvent(QHideEvent* event)
{
    SubFormsHide();
    TBorlexSubForm::hideEvent(event);
}

TBorlexMethodForm* ContainerMethodForm()
{
    TBorlexCommandArea* area = TBorlexCommandArea::Installed();
    // The cast gives null when the front form is of another kind or there is none.
    return area ? dynamic_cast<TBorlexMethodForm*>(area->FrontForm()) : nullptr;
}

void FreeMethodForm(TBorlexMethodForm* form)
{
    if (!form)
        return;
    // Closed while code up the stack waits for a network answer (a map drawing its web layers):
    // that code still uses the window, which goes once the wait has returned. It is no open
    // command any more meanwhile.
    if (TNetworkWaitScope::Running()) {
        form->hide();
        std::erase(TBorlexMethodFormDetail::LiveFormList(), form);
        // The repeated call checks for a running wait again, so a new wait by then puts the
        // release off once more.
        TNetworkWaitScope::AfterWaits(form, [form] { FreeMethodForm(form); });
        return;
    }
    form->RunDoneMethod();
    delete form;
}
