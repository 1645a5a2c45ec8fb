#include "gui/commands/TBorlexMethodWindowSide.h"

#include "commands/TDigitizeData.h"
#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MethodClasses.h"
#include "commands/TW_OpenMethods.h"
#include "gui/TBorlexCommandArea.h"
#include "gui/TBorlexMethodForm.h"

#include <QPointer>

namespace TBorlexMethodWindowSideDetail {

const TW3_MethodReferenz* RecordOf(const TMethodStartRequest& request)
{
    const TW3_MethodReferenzes& records = BorlexMethodReferenzes();
    // A plug-in command is told apart by the index of its record.
    if (request.GlbIndex >= 0) {
        const TW3_MethodReferenz* record = records.At(request.GlbIndex);
        if (record && record->MethodIdent == request.MethodIdent)
            return record;
    }
    return records.FindMethodReferenz(request.MethodIdent);
}

} // namespace TBorlexMethodWindowSideDetail

TBorlexMethodForm* TBorlexMethodWindowSide::ShowMethod(const TMethodStartRequest& request,
                                                       const TMethodFormCreator* creator)
{
    // An open window comes to the front with the new start parameters; it keeps its node.
    if (TBorlexMethodForm* open = BorlexMethods().FindMethodForm(request.MethodIdent)) {
        open->BringMeToFront();
        AssignStartParams(*open, request);
        return open;
    }
    const TW3_MethodReferenz* record = TBorlexMethodWindowSideDetail::RecordOf(request);
    if (!record || !creator || !*creator)
        return nullptr;
    switch (record->MethodShowType) {
    case CWS_NoModal:
    case CWS_NoModalObj:
        return ShowNoModal(request, *record, *creator);
    case CWS_Modal:
    case CWS_Function:
        RunModalOrFunction(request, *record, *creator);
        return nullptr;
    case CWS_Unknown:
        break;
    }
    return nullptr;
}

void TBorlexMethodWindowSide::InitMethodForm(TBorlexMethodForm& form, const TW3_MethodReferenz& record,
                                             const TMethodStartRequest& request)
{
    form.MIdent = request.MethodIdent;
    form.MPositionType = record.MPosSaveType;
    form.MShowType = record.MethodShowType;
    form.WOMDB_Databases = BorlexMethodHandler().DatabasesRoot();
    form.WOMSY_System = BorlexMethodHandler().SystemRoot();
    form.GlobalMethodIndex = request.GlbIndex;
    AssignStartParams(form, request);
}

void TBorlexMethodWindowSide::AssignStartParams(TBorlexMethodForm& form, const TMethodStartRequest& request)
{
    form.AssignStartParams(request.MethodParams);
    if (request.DigitizeData)
        form.AssignDigitizeData(*request.DigitizeData);
}

void TBorlexMethodWindowSide::CallOnCreate(TBorlexMethodForm& form, const TMethodStartRequest& request)
{
    if (!request.OnCreate)
        return;
    // The caller's extra set-up must not stop the command.
    try {
        request.OnCreate(&form);
    } catch (...) {
    }
}

TBorlexMethodForm* TBorlexMethodWindowSide::ShowNoModal(const TMethodStartRequest& request,
                                                        const TW3_MethodReferenz& record,
                                                        const TMethodFormCreator& creator)
{
    // The bar of open commands follows in every case, also when the window fails.
    try {
        TBorlexMethodForm* form = ShowNoModalSteps(request, record, creator);
        PostBorlexMessage({bmc_RefreshActiveMethods, 0, {}});
        return form;
    } catch (...) {
        PostBorlexMessage({bmc_RefreshActiveMethods, 0, {}});
        throw;
    }
}

TBorlexMethodForm* TBorlexMethodWindowSide::ShowNoModalSteps(const TMethodStartRequest& request,
                                                             const TW3_MethodReferenz& record,
                                                             const TMethodFormCreator& creator)
{
    const TBorlexMethodForm* front = ContainerMethodForm();
    SetRememberedFrontMethod(front ? front->MIdent : CWT_Unknown);
    TBorlexMethodForm* form = creator();
    if (!form)
        return nullptr;
    TBorlexCommandArea* area = TBorlexCommandArea::Installed();
    if (area)
        form->setParent(area, Qt::Widget);
    InitMethodForm(*form, record, request);
    CallOnCreate(*form, request);
    if (!form->CanShowNoModalMethod()) {
        if (area)
            area->RemoveForm(form);
        FreeMethodForm(form);
        return nullptr;
    }
    form->ShowEffectForm(btr_Blend);
    form->InitAfterShow();
    form->TreeViewChange(request.WOMClass);
    return form;
}

void TBorlexMethodWindowSide::PlaceModal(TBorlexMethodForm& form, const TW3_MethodReferenz& record,
                                         const TMethodStartRequest& request)
{
    // The designed size: the one the window set itself, else what its layout asks for.
    if (!form.testAttribute(Qt::WA_Resized))
        form.adjustSize();
    if (record.MPosSaveType == MPS_All && record.DefaultHeight != -1 && record.DefaultWidth != -1)
        form.resize(record.DefaultWidth, record.DefaultHeight);
    if (record.DefaultTop != -1 && record.DefaultLeft != -1)
        form.MoveToPosition(QPoint(record.DefaultLeft, record.DefaultTop), ewpt_TopLeft);
    else
        form.MoveToPosition(request.Pos, request.PosType);
}

void TBorlexMethodWindowSide::FixModalSize(TBorlexMethodForm& form, const TW3_MethodReferenz& record)
{
    if (record.MPosSaveType == MPS_All) {
        form.setSizeGripEnabled(true);
    } else {
        form.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
        form.setFixedSize(form.size());
    }
}

void TBorlexMethodWindowSide::RunModalOrFunction(const TMethodStartRequest& request,
                                                 const TW3_MethodReferenz& record,
                                                 const TMethodFormCreator& creator)
{
    QPointer<TBorlexMethodForm> form = creator();
    if (!form)
        return;
    bool treeFocus = false;
    // Afterwards, also after an exception: the window is closed (a modal one stores its
    // position), and the tree gets the focus when the command asked for it.
    const auto finish = [&form, &treeFocus, ident = request.MethodIdent] {
        if (form)
            BorlexMethods().CloseBorlexMethod(ident);
        if (treeFocus)
            PostBorlexMessage({bmc_FocusTree, 0, {}});
    };
    try {
        RunModalOrFunctionSteps(*form, request, record, treeFocus);
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void TBorlexMethodWindowSide::RunModalOrFunctionSteps(TBorlexMethodForm& form,
                                                      const TMethodStartRequest& request,
                                                      const TW3_MethodReferenz& record, bool& treeFocus)
{
    InitMethodForm(form, record, request);
    CallOnCreate(form, request);
    if (record.MethodShowType == CWS_Function) {
        if (!form.TreeViewChange(request.WOMClass))
            return;
        form.MoveToPosition(request.Pos, request.PosType);
        treeFocus = true;
        form.ExecuteModalOK(treeFocus);
        return;
    }
    // A window that runs without showing is neither sized nor placed: nothing of its geometry is
    // seen or kept (its record stores no position).
    const bool unplaced = record.MPosSaveType == MPS_None && form.ExpectsExecuteWithoutShow();
    form.RunsUnplaced = unplaced;
    if (!unplaced)
        PlaceModal(form, record, request);
    if (!form.TreeViewChange(request.WOMClass))
        return;
    if (!unplaced)
        FixModalSize(form, record);
    form.InitAfterShow();
    treeFocus = true;
    if (form.ExecuteWithoutShow()) {
        form.ExecuteModalOK(treeFocus);
        return;
    }
    if (unplaced) {
        // It shows after all: sized to what it holds now and placed as a shown window is.
        form.RunsUnplaced = false;
        form.ShowsAfterAll();
        PlaceModal(form, record, request);
        FixModalSize(form, record);
    }
    form.AddModalTransition();
    // The window stays alive until the handler closes it; exec returns when it is hidden.
    if (form.exec() == QDialog::Accepted)
        form.ExecuteModalOK(treeFocus);
}
