// The undo steps of TWClass_Graphic.
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/layouts/TWLO_BackStep.h"
#include "graphics/elements/layouts/TWLO_BackSteps.h"

#include <QCoreApplication>
#include <QThread>

#include <optional>

using namespace Qt::StringLiterals;

namespace TWGraphicBackStepsDetail {

constexpr uint16_t TextUndo = 1547;
constexpr uint16_t TextStoreUndoInformation = 3252;
constexpr uint16_t TextUndoMenu = 1667;
constexpr uint16_t TextChange = 1520;
// Steps of larger documents show progress while they are written.
constexpr qint64 ProgressSize = 1024000;

// The document's stream as a step holds it: the graphic form, written while the state says so.
QByteArray StepBytes(TWClass_Graphic& graphic)
{
    // The destructor takes the state away again even when saving throws, so the document cannot
    // stay marked as storing.
    struct TStoringState
    {
        TWClass_Graphic& Graphic;
        explicit TStoringState(TWClass_Graphic& graphic) : Graphic(graphic)
        {
            Graphic.AddGraphicState(gsta_InBackStepStore);
        }
        ~TStoringState() { Graphic.RemoveGraphicState(gsta_InBackStepStore); }
    } storing(graphic);
    TBorlexStream stream;
    graphic.SaveAsGraphicToStream(stream);
    return stream.Data();
}

// Without an application object the answer is false, and StoreToBackStream then shows no progress.
bool OnMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace TWGraphicBackStepsDetail

// Any former history is dropped with its steps.
void TWClass_Graphic::InitialisizeBackSteps()
{
    FBackSteps = std::make_unique<TWLO_BackSteps>();
}

void TWClass_Graphic::ResetBackStream()
{
    if (!FBackSteps)
        return;
    FBackSteps->Clear();
    auto step = std::make_unique<TWLO_BackStep>();
    try {
        step->TheStream->SetData(TWGraphicBackStepsDetail::StepBytes(*this));
    } catch (const std::exception&) {
        // Without a first step there is nothing to undo to; editing goes on.
        return;
    }
    // Serves StoreToBackStream as the estimate for the next step, before that one is written.
    TheSize = step->TheStream->Size();
    FBackSteps->TheSteps.push_back(std::move(step));
    // Steps are counted from 1: ActStep 1 is TheSteps[0], the document as it was when the history
    // began.
    FBackSteps->ActStep = 1;
}

void TWClass_Graphic::PrepareBackFunction()
{
    // Has to come first, as ResetBackStream does nothing without a history object.
    InitialisizeBackSteps();
    ResetBackStream();
}

void TWClass_Graphic::StoreToBackStream(const QString& namePrefix, uint16_t textNumber, bool noProgress)
{
    // A sign design shows its pattern as it stands after every edit.
    SIG_Change();
    using namespace TWGraphicBackStepsDetail;
    const TGraphicEditorOptions& options = GraphicEditorOptions();
    // One step is just the starting state, so with a limit of 1 there would be nothing to go back
    // to.
    if (!FBackSteps || options.UndoStepCount <= 1)
        return;
    // Known too big before the document is written: the size of the last step stands for it.
    if (options.UndoStepMemory < FBackSteps->Memory(true) + TheSize && FBackSteps->Count() <= 1)
        return;
    QByteArray bytes;
    try {
        // Optional, so that the progress display opens when the condition below holds, and closes
        // at the end of the try block on success and failure alike.
        std::optional<TProgressActionScope> progress;
        if (TheSize > ProgressSize && !noProgress && OnMainThread()) {
            progress.emplace(TextUndo, 1, false);
            ProgressAction_SetActionTxtInc(LocalizedString(TextStoreUndoInformation));
        }
        bytes = StepBytes(*this);
    } catch (const std::exception&) {
        // The edit stands without a step.
        return;
    }
    // A step that is not accepted leaves the estimate at the former size.
    if (FBackSteps->AddStep(bytes, namePrefix + LocalizedString(textNumber)))
        TheSize = bytes.size();
}

void TWClass_Graphic::FreezeBackStream()
{
    if (!FBackSteps)
        return;
    FBackSteps->Freeze(false);
}

int32_t TWClass_Graphic::GetActBackStep() const
{
    return FBackSteps ? FBackSteps->ActStep : 0;
}

int32_t TWClass_Graphic::GetBackStepCount() const
{
    return FBackSteps ? int32_t(FBackSteps->Count()) : 0;
}

qint64 TWClass_Graphic::GetBackStepMemory() const
{
    return FBackSteps ? FBackSteps->Memory(false) : 0;
}

bool TWClass_Graphic::AllowBack() const
{
    const int32_t act = GetActBackStep();
    // Step 1 has no predecessor, so going back needs step 2 or later. At step 1 it is allowed only
    // while a changed element is still selected.
    return CanEdit() && (act > 1 || (act > 0 && BackStepInProps()));
}

bool TWClass_Graphic::AllowRecall() const
{
    return CanEdit() && GetActBackStep() < GetBackStepCount();
}

bool TWClass_Graphic::BackStepInProps() const
{
    return IsChangedGraph && W4_SelectedElement;
}

QString TWClass_Graphic::GetBackStepMenuName() const
{
    using namespace TWGraphicBackStepsDetail;
    const QString text = LocalizedString(TextUndoMenu);
    if (!FBackSteps || FBackSteps->TheSteps.empty())
        return text;
    QString description;
    // A change still open on the selected element is named before the current step.
    if (BackStepInProps())
        description = W4_SelectedElement->GetUserClassName() + u' ' + LocalizedString(TextChange);
    else if (FBackSteps->ActStep >= 1 && FBackSteps->ActStep <= FBackSteps->Count())
        description = FBackSteps->TheSteps[size_t(FBackSteps->ActStep - 1)]->StepName;
    // Text behind a tab stays at the end of the entry: "Undo", tab, "Ctrl+Z" with the description
    // "Move" becomes "Undo: Move", tab, "Ctrl+Z".
    const qsizetype tab = text.indexOf(u'\t');
    const qsizetype at = tab < 0 ? text.size() : tab;
    return text.left(at) + u": "_s + description + text.mid(at);
}

// Builds a new document from the step and hands this one's history over to it. The caller owns the
// result and continues with it; after a null answer this document is unchanged.
std::unique_ptr<TWClass_Graphic> TWClass_Graphic::CreateFromBackStep(int32_t position)
{
    if (!FBackSteps || IsQuickLayout() || position < 1 || position > FBackSteps->Count())
        return nullptr;
    TBorlexStream stream(FBackSteps->TheSteps[size_t(position - 1)]->TheStream->Data());
    auto replacement = CreateRoot<TWClass_Graphic>();
    // If loading throws, this document still has its history, because that is moved further down.
    replacement->LoadBorlexClassFromStream(stream);
    // What the window's document is stays with it; only the content comes from the step.
    replacement->SetIsLayout(GetItemOption(PropGraphicOptions, BitIsLayout));
    replacement->SetClassFileName(FClassFileName);
    replacement->IsBadGraph = IsBadGraph;
    replacement->IsNewGraph = IsNewGraph;
    replacement->IsChangedGraph = false;
    replacement->FSessionID = FSessionID;
    replacement->QVLayoutList = QVLayoutList;
    replacement->SetNotifySink(FNotifySink);
    replacement->FBackSteps = std::move(FBackSteps);
    // The steps behind this position are kept, which is what makes a redo possible.
    replacement->FBackSteps->ActStep = position;
    replacement->CALC_Initialization();
    // The session's preview library goes with it and shows the restored drawing.
    replacement->FOwnsSignPreview = FOwnsSignPreview;
    // The ownership mark is held by one document at a time, so it is cleared here after being
    // passed on.
    FOwnsSignPreview = false;
    replacement->SIG_Change();
    return replacement;
}

std::unique_ptr<TWClass_Graphic> TWClass_Graphic::CreateUndoDocument()
{
    // At step 3 of 5, undo loads step 2 and redo loads step 4; at step 1 there is nothing earlier.
    if (GetActBackStep() < 2)
        return nullptr;
    return CreateFromBackStep(GetActBackStep() - 1);
}

std::unique_ptr<TWClass_Graphic> TWClass_Graphic::CreateRedoDocument()
{
    // Also covers a document without a history, where both numbers are 0.
    if (GetActBackStep() >= GetBackStepCount())
        return nullptr;
    return CreateFromBackStep(GetActBackStep() + 1);
}
