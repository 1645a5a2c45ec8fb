/*
 * Edits an object directly in a modal dialog and restores it from a copy if the user cancels or an
 * exception occurs. ExecuteClassPropertiesDialog makes the copy, fills the dialog's fields and
 * runs it; the first showEvent then connects the panel to the object. Exceptions caught in
 * showEvent and accept wait in Failure until exec has returned and are raised again there. The
 * panel is disconnected before the object is restored. With trpop_EditWithoutBackup the restoring
 * is left out, and changes stay however the dialog ends.
 */
#include "editor/ui/TDlg_TWProp.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlg_TWPropDetail {

// The size the dialog opens with unless the caller passes a width.
constexpr int DesignWidth = 553;
constexpr int DesignHeight = 436;
constexpr int TopPanelHeight = 27;
constexpr int BottomPanelHeight = 40;

TBorlexButton* NewButton(QWidget* parent, const QString& name)
{
    auto* button = new TBorlexButton(parent);
    button->setObjectName(name);
    button->setFixedSize(90, 24);
    return button;
}

} // namespace TDlg_TWPropDetail

TDlg_TWProp::TDlg_TWProp(QWidget* parent) : TBorlexDlgForm(parent)
{
    using namespace TDlg_TWPropDetail;
    setObjectName(u"Dlg_TWProp"_s);
    setMinimumSize(300, 300);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 1, 0, 0);
    layout->setSpacing(0);
    TopPanel = new TBorlexPanel(this);
    TopPanel->setObjectName(u"TopPanel"_s);
    TopPanel->setFixedHeight(TopPanelHeight);
    auto* top = new QHBoxLayout(TopPanel);
    top->setContentsMargins(6, 0, 6, 0);
    LBProps = new TBorlexLabel(TopPanel);
    LBProps->setObjectName(u"LBProps"_s);
    LBProps->setText(LocalizedStringColon(2494));
    top->addWidget(LBProps);
    layout->addWidget(TopPanel);
    FClassEditPanel = new TBorlexClassEditPanel(this);
    layout->addWidget(FClassEditPanel, 1);
    BottomPanel = new TBorlexPanel(this);
    BottomPanel->setObjectName(u"BottomPanel"_s);
    BottomPanel->setFixedHeight(BottomPanelHeight);
    auto* bottom = new QHBoxLayout(BottomPanel);
    // The stretch takes up the spare width and so keeps the buttons at the right edge.
    bottom->addStretch(1);
    ButtonHelp = NewButton(BottomPanel, u"ButtonHelp"_s);
    ButtonHelp->setText(LocalizedString(2684));
    ButtonOK = NewButton(BottomPanel, u"ButtonOK"_s);
    ButtonOK->setText(LocalizedString(1651));
    ButtonOK->setDefault(true);
    ButtonCancel = NewButton(BottomPanel, u"ButtonCancel"_s);
    ButtonCancel->setText(LocalizedString(1652));
    // Help sits left of OK; with OK hidden it takes OK's place.
    bottom->addWidget(ButtonHelp);
    bottom->addWidget(ButtonOK);
    bottom->addWidget(ButtonCancel);
    layout->addWidget(BottomPanel);
    connect(ButtonOK, &QPushButton::clicked, this, &TDlg_TWProp::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &TDlg_TWProp::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    resize(DesignWidth, DesignHeight);
}

TDlg_TWProp::~TDlg_TWProp() = default;

int32_t TDlg_TWProp::GetHelpID() const
{
    return FClassEditPanel->FrameHandler().GetHelpID();
}

void TDlg_TWProp::showEvent(QShowEvent* event)
{
    TBorlexDlgForm::showEvent(event);
    // A dialog can receive this event more than once, but the panel is connected only the first
    // time. The flag is set before the attempt, so a failed connection is not tried again.
    if (FConnected)
        return;
    FConnected = true;
    try {
        // WorkParams and DoSelectItem are read here, so they have to be set before the dialog is
        // shown.
        FClassEditPanel->InitClassConnection(WorkParams);
        FClassEditPanel->CheckExpandNode(DoSelectItem);
        FClassEditPanel->PropertyTV()->setFocus();
    } catch (...) {
        // Exceptions must not pass through Qt's event handling, so this one is kept for
        // ExecuteClassPropertiesDialog to raise again.
        Failure = std::current_exception();
        // The modal loop has not begun while the dialog shows: it ends the dialog once it runs.
        QMetaObject::invokeMethod(
            this, [this] { done(QDialog::Rejected); }, Qt::QueuedConnection);
    }
}

void TDlg_TWProp::accept()
{
    try {
        TBorlexFrameHandler& handler = FClassEditPanel->FrameHandler();
        // Invalid input comes first: it is reported, and the dialog stays open without the class
        // being asked for warnings.
        if (!handler.CheckValid()) {
            handler.ShowValidMsg(true);
            return;
        }
        QString caption;
        QString message;
        // A false result from CheckClassWarning means there is a warning to show. Yes keeps the
        // dialog open for corrections; any other answer accepts the object as it is.
        if (WorkParams && !WorkParams->CheckClassWarning(caption, message) &&
            MessageDialogText(message, caption, {mbYes, mbNo}, mbYes, mtWarning) == mrYes)
            return;
        FClassEditPanel->GetStateIndexes();
    } catch (...) {
        Failure = std::current_exception();
        // done ends the dialog directly, without the question that reject might ask.
        done(QDialog::Rejected);
        return;
    }
    TBorlexDlgForm::accept();
}

void TDlg_TWProp::reject()
{
    // The question appears only if it was requested, nothing has failed and the object differs
    // from its copy; an unchanged object closes at once. Any answer but Yes returns to editing.
    // Escape comes through here as well as the Cancel button.
    if (ConfirmAbort && !Failure && WorkParams && SavedParams &&
        !WorkParams->Compare_ClassIdenticalWith(const_cast<TW_Borlex*>(SavedParams)) &&
        MessageDialogRes(8318, 1732, {mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
        return;
    TBorlexDlgForm::reject();
}

bool ExecuteClassPropertiesDialog(TW_Borlex* object, const QString& caption, TW_Borlex* selectItem,
                                  const QPoint& point, TEW_PosType posType, TPropertyEditOptions editOptions,
                                  int width, int height, int propertyPanelWidth,
                                  const TFrameNotifyHook& notify, QWidget* parent)
{
    if (!object)
        return false;
    // Declared before the dialog and therefore destroyed after it, as the dialog keeps a plain
    // pointer to this copy in SavedParams. It is created with the object's own class and filled
    // further down.
    std::unique_ptr<TW_Borlex> source = TW_Borlex::CreateRoot(object->ClassType());
    std::unique_ptr<TDlg_TWProp> dialog(CreateBorlexForm<TDlg_TWProp>(parent));
    TBorlexClassEditPanel* panel = dialog->ClassEditPanel();
    panel->InitLink(notify, false);
    if (editOptions.testFlag(trpop_EffectDesign))
        dialog->AddModalTransition();
    panel->PrepareEditOptions(editOptions);
    if (editOptions.testFlag(trpop_RemoveTopPanel))
        dialog->TopPanel->hide();
    if (editOptions.testFlag(tprop_ShowSaveButton))
        dialog->ButtonOK->setText(LocalizedString(1374));
    // For display only, OK disappears and the remaining button gets another text. The dialog then
    // closes as rejected, and the function returns false.
    if (editOptions.testFlag(tprop_ShowDisabled) && !editOptions.testFlag(trpop_QuickSettings)) {
        dialog->ButtonOK->hide();
        dialog->ButtonCancel->setText(LocalizedString(2730));
    }
    // Here too only one button is left and the result is false, yet the edits stay in the object
    // because restore is off below.
    if (editOptions.testFlag(trpop_EditWithoutBackup)) {
        dialog->ButtonOK->hide();
        dialog->ButtonCancel->setText(LocalizedString(2730));
    }
    // With a width of -1, height and propertyPanelWidth are ignored as well.
    if (width != -1) {
        dialog->resize(width, height);
        panel->SetPropertyPanelWidth(propertyPanelWidth);
    }
    dialog->MoveToPosition(point, posType);
    dialog->WorkParams = object;
    // The copy is taken before exec, and so before showEvent connects the panel; it holds the
    // state from before the first edit.
    source->AssignClass(object);
    dialog->SavedParams = source.get();
    dialog->ConfirmAbort = editOptions.testFlag(trpop_ConfirmAbort);
    dialog->setWindowTitle(caption.isEmpty() ? object->GetUserClassName() : caption);
    dialog->DoSelectItem = selectItem;
    dialog->ButtonHelp->setVisible(object->HelpClassID() != -1);

    const bool restore = !editOptions.testFlag(trpop_EditWithoutBackup);
    int result = QDialog::Rejected;
    try {
        result = dialog->exec();
        // Raised inside the try block, so a kept exception takes the same way out as one thrown by
        // exec: disconnect, restore, pass on.
        if (dialog->Failure)
            std::rethrow_exception(dialog->Failure);
    } catch (...) {
        // The frames are gone before the object changes under them.
        dialog->ClassEditPanel()->ClearClassConnection();
        if (restore)
            object->AssignClass(source.get());
        throw;
    }
    // The same order as in the handler above, now for a normal end: the frames let go of the
    // object first, then a cancelled edit is undone.
    dialog->ClassEditPanel()->ClearClassConnection();
    if (result != QDialog::Accepted && restore)
        object->AssignClass(source.get());
    return result == QDialog::Accepted;
}
