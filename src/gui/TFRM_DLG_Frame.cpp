/*
 * Edits an object in a modal dialog without changing it before OK. EditObjectInFrameDialog finds
 * the frame class registered for the object, Setup sizes the window and stores a copy, and the
 * first show binds that copy to the frame. After acceptance the copy is assigned back to the
 * original; a cancel just drops it. Setup therefore has to run before exec.
 */
#include "gui/TFRM_DLG_Frame.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCaptionPanel.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexPanel.h"
#include "gui/TW3PropertyFrame.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TFRM_DLG_FrameDetail {

constexpr uint16_t TextHint = 3059;
// The constructor gives the panels these fixed heights and Setup adds the same constants to the
// window height, so the two must stay in step.
constexpr int ButtonPanelHeight = 36;
constexpr int HintHeight = 24;

} // namespace TFRM_DLG_FrameDetail

TFRM_DLG_Frame::TFRM_DLG_Frame(const TW3PropertyFrameClass& frameClass, QWidget* parent)
    : TBorlexDlgForm(parent)
{
    using namespace TFRM_DLG_FrameDetail;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FPNHint = new TBorlexCaptionPanel(this);
    FPNHint->setObjectName(u"PNHint"_s);
    FPNHint->SetCaption(LocalizedString(TextHint));
    FPNHint->setFixedHeight(HintHeight);
    // Hidden by default; Setup shows it and adds its height only when pdeop_ShowHint is set.
    FPNHint->hide();
    layout->addWidget(FPNHint);
    FBorderPanel = new TBorlexPanel(this);
    FBorderPanel->setObjectName(u"BorderPanel"_s);
    layout->addWidget(FBorderPanel, 1);
    FPNButtons = new TBorlexPanel(this);
    FPNButtons->setObjectName(u"PNButtons"_s);
    FPNButtons->setFixedHeight(ButtonPanelHeight);
    auto* buttons = new QVBoxLayout(FPNButtons);
    AddOKCancelButtons(buttons, FBtOK, FBtCancel);
    FBtOK->setDefault(true);
    layout->addWidget(FPNButtons);

    FDlgFrame = CreatePropertySubFrame(frameClass, FBorderPanel, u"DlgFrame"_s, 5, 5);
    FDlgFrame->PostPropertyChange = false;
    FDlgFrame->InDialog = true;
}

// Left to Qt, the frame would be deleted as a child widget in the base destructor, after the
// member FEditClass is gone. Deleting it here also removes it from its parent, so it is not
// deleted twice.
TFRM_DLG_Frame::~TFRM_DLG_Frame()
{
    // The frame goes before the copy it shows.
    delete FDlgFrame;
}

void TFRM_DLG_Frame::Setup(TW_Borlex* object, const QPoint& position, int width, const QString& caption,
                           TPropertyDlgEditOptions options)
{
    using namespace TFRM_DLG_FrameDetail;
    setWindowTitle(caption);
    // This replaces the whole set of window flags. Qt hides a visible window on such a change, so
    // it is done before the dialog is shown.
    if (options.testFlag(pdeop_DlgWindow))
        setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The frame's height is read only after its new width is set, so a height that depends on the
    // width is counted. With width 300 the frame gets 290; at a frame height of 200 the window
    // becomes 200 + 36 + 10 = 246 high, or 270 with the hint.
    FDlgFrame->SetNewWidth(width - 10);
    int clientHeight = FDlgFrame->height() + ButtonPanelHeight + 10;
    if (options.testFlag(pdeop_ShowHint)) {
        FPNHint->show();
        clientHeight += HintHeight;
    }
    resize(width, clientHeight);
    move(position);
    EditOptions = options;
    // The object must not be null here; EditObjectInFrameDialog tests that before it creates the
    // dialog.
    FEditClass = object->CreateCopy();
}

void TFRM_DLG_Frame::showEvent(QShowEvent* event)
{
    // FBound limits the binding to the first show after Setup, so hiding and showing the dialog
    // again does not reload the edits. A show without a copy binds nothing and leaves the flag
    // clear.
    if (!FBound && FEditClass) {
        FBound = true;
        FDlgFrame->SetPropertyClassObject(FEditClass.get(), nullptr);
        FDlgFrame->RunSetupEdits();
    }
    TBorlexDlgForm::showEvent(event);
}

// The object check runs only once the frame check has passed. Without pdeop_CheckValid, OK closes
// with neither.
void TFRM_DLG_Frame::accept()
{
    // The frame shows its own message when the check fails; the dialog stays open.
    if (EditOptions.testFlag(pdeop_CheckValid) &&
        (!FDlgFrame->FrameIsValid(true) || !FDlgFrame->CheckClassValid(true)))
        return;
    TBorlexDlgForm::accept();
}

bool EditObjectInFrameDialog(TW_Borlex* object, const QPoint& position, int width, const QString& caption,
                             TPropertyDlgEditOptions options)
{
    if (!object)
        return false;
    const TW3PropertyFrameClass* frameClass = FrameClassRegistry().FindClass(object, nullptr);
    if (!frameClass)
        return false;
    TFRM_DLG_Frame dialog(*frameClass);
    dialog.Setup(object, position, width, caption, options);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The dialog still owns the copy at this point and frees it on return, so the object has to
    // take the contents now.
    object->AssignClass(dialog.EditClass());
    return true;
}
