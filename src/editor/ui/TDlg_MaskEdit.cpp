/*
 * Shows one record in an input mask and posts the edit on OK. Setup has to run before the dialog
 * is shown: it loads the mask, fits the window to it and creates the editor inside PNEdit. The
 * editor's controller then feeds the status line, and accept uses the same controller to check and
 * post. Without a mask descriptor there is no editor, and OK simply closes the dialog.
 */
#include "editor/ui/TDlg_MaskEdit.h"

#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_Mask.h"
#include "editor/ui/TBorlexMaskEditor.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCaptionPanel.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlg_MaskEditDetail {

// The fixed heights of the rows around the mask. Setup adds them to the mask's height, so a new
// row or another height has to be counted there too.
constexpr int HeaderHeight = 28;
constexpr int StatusHeight = 20;
constexpr int ButtonsHeight = 40;

} // namespace TDlg_MaskEditDetail

TDlg_MaskEdit::TDlg_MaskEdit(QWidget* parent) : TBorlexDlgForm(parent)
{
    using namespace TDlg_MaskEditDetail;
    setObjectName(u"Dlg_MaskEdit"_s);
    auto* layout = new QVBoxLayout(this);
    // Without margins and spacing the window's height is exactly the sum of its rows, which Setup
    // relies on.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    PNHeader = new TBorlexCaptionPanel(this);
    PNHeader->setObjectName(u"PNHeader"_s);
    PNHeader->setFixedHeight(HeaderHeight);
    layout->addWidget(PNHeader);
    PNEdit = new TBorlexPanel(this);
    PNEdit->setObjectName(u"PNEdit"_s);
    auto* edit = new QVBoxLayout(PNEdit);
    LBEditArea = new TBorlexLabel(PNEdit);
    LBEditArea->setObjectName(u"LBEditArea"_s);
    LBEditArea->setAlignment(Qt::AlignCenter);
    edit->addWidget(LBEditArea);
    layout->addWidget(PNEdit, 1);
    StatusLine = new TBorlexLabel(this);
    StatusLine->setObjectName(u"StatusLine"_s);
    StatusLine->setFixedHeight(StatusHeight);
    layout->addWidget(StatusLine);
    PNButtons = new TBorlexPanel(this);
    PNButtons->setObjectName(u"PNButtons"_s);
    PNButtons->setFixedHeight(ButtonsHeight);
    auto* buttons = new QVBoxLayout(PNButtons);
    AddOKCancelButtons(buttons, ButtonOK, ButtonCancel);
    ButtonOK->setText(LocalizedString(1651));
    ButtonCancel->setText(LocalizedString(1652));
    layout->addWidget(PNButtons);
    resize(400, 300);
}

void TDlg_MaskEdit::Setup(const QString& maskDescriptor, TWClass_TableStructure* structure, bool editRight,
                          TWClass_Record* record)
{
    using namespace TDlg_MaskEditDetail;
    FEditRight = editRight;
    if (maskDescriptor.isEmpty()) {
        LBEditArea->setText(LocalizedString(2749));
        return;
    }
    TWClass_InputMaskRegistration* registration = TWClass_InputMaskRegistration::Installed();
    // A missing registration raises the same error type as a failed load, so both end in the one
    // handler. It puts the message in the edit area and raises the error again, which keeps
    // ExecuteMaskEditDialog from reaching exec.
    try {
        if (!registration)
            throw EBorlexError::CreateRes(2750);
        FMask = registration->LoadBorlexMask(maskDescriptor);
    } catch (const EBorlexError& error) {
        LBEditArea->setText(LocalizedString(2750));
        throw EBorlexError::CreateERes(error, 2750);
    }
    // The label and the panel's margins make way, so that the whole panel belongs to the mask.
    LBEditArea->hide();
    PNEdit->layout()->setContentsMargins(0, 0, 0, 0);
    const int width = FMask->DisplayWidth() + 10;
    const int height = FMask->DisplayHeight();
    PNEdit->setFixedHeight(height);
    // A mask 600 wide and 400 high gives a window of 610 by 488: 10 more in width, and 28 + 20 +
    // 40 more in height.
    resize(width, height + HeaderHeight + StatusHeight + ButtonsHeight);
    const TWClass_LocalizeStrings* caption = FMask->CaptionLocalizeStrings();
    // Without localized caption strings the mask's own name serves as the header.
    PNHeader->SetCaption(caption ? caption->GetUIString(UserLanguage()) : FMask->Name());
    FEditor = TBorlexMaskEditor::CreateBorlexPanelDS(PNEdit, true, editRight, FMask, maskDescriptor, record,
                                                     structure);
    // The handler holds a plain this pointer, so the controller must not call it after the dialog
    // is gone.
    FEditor->Controller().OnStatusBarChange = [this](TMaskEditorController* sender) {
        StatusLine->setText(sender->GetShortHelp());
    };
    MoveToParentCenter();
}

void TDlg_MaskEdit::accept()
{
    // Without the right to edit, or without an editor, there is nothing to post and the dialog
    // closes at once.
    if (FEditor && FEditRight) {
        // A failed check keeps the dialog open and the edit unposted.
        if (!FEditor->Controller().CheckSyntax(false))
            return;
        // Posted before the dialog closes, so the record is up to date when exec returns.
        FEditor->Controller().PostDataEdit();
    }
    TBorlexDlgForm::accept();
}

bool ExecuteMaskEditDialog(const QString& caption, const QString& maskDescriptor,
                           TWClass_TableStructure* structure, bool editRight, TWClass_Record* record,
                           QWidget* parent)
{
    TDlg_MaskEdit dialog(parent);
    dialog.setWindowTitle(caption);
    dialog.Setup(maskDescriptor, structure, editRight, record);
    // Setup returns before its own centring when the descriptor is empty; this call covers that
    // case.
    dialog.MoveToParentCenter();
    return dialog.exec() == QDialog::Accepted;
}
