/*
 * Asks where the duplicate of a record goes and whether the records below it are copied too. The
 * dialog only collects the choices; ExecuteDuplicateRecordDialog reads them from the controls
 * after OK, and the duplicating is left to the caller.
 */
#include "editor/ui/TDlg_Edit_DuplicateRecord.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexPanel.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TDlg_Edit_DuplicateRecord::TDlg_Edit_DuplicateRecord(bool showDetails, QWidget* parent)
    : TBorlexDlgForm(parent)
{
    setObjectName(u"TDlg_Edit_DuplicateRecord"_s);
    setWindowTitle(LocalizedString(2668));
    auto* layout = new QVBoxLayout(this);
    GB = new QGroupBox(this);
    GB->setObjectName(u"GB"_s);
    auto* group = new QVBoxLayout(GB);
    RBLast = new QRadioButton(LocalizedString(2677), GB);
    RBLast->setObjectName(u"RBLast"_s);
    RBNext = new QRadioButton(LocalizedString(2676), GB);
    RBNext->setObjectName(u"RBNext"_s);
    // Radio buttons with the same parent exclude each other, so with this preset one of the two is
    // checked at any time.
    RBLast->setChecked(true);
    CBDetails = new TBorlexCheckBox(GB);
    CBDetails->setObjectName(u"CBDetails"_s);
    CBDetails->setText(LocalizedString(2752));
    group->addWidget(RBLast);
    group->addWidget(RBNext);
    group->addWidget(CBDetails);
    // Without underlying levels the check box goes and the dialog shrinks by its height.
    CBDetails->setVisible(showDetails);
    layout->addWidget(GB);
    PNButtons = new TBorlexPanel(this);
    PNButtons->setObjectName(u"PNButtons"_s);
    auto* buttons = new QVBoxLayout(PNButtons);
    // The outer layout already has margins; a second set would indent the buttons.
    buttons->setContentsMargins(0, 0, 0, 0);
    AddOKCancelButtons(buttons, ButtonOK, ButtonCancel);
    ButtonOK->setText(LocalizedString(1651));
    ButtonCancel->setText(LocalizedString(1652));
    layout->addWidget(PNButtons);
}

bool ExecuteDuplicateRecordDialog(QWidget* parent, bool showDetails, bool& asLast, bool& withDetails,
                                  uint16_t captionId)
{
    TDlg_Edit_DuplicateRecord dialog(showDetails, parent);
    // Replaces the title set by the constructor; with the default captionId both are the same
    // text.
    dialog.setWindowTitle(LocalizedString(captionId));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // On cancel both outputs keep the caller's values. A false asLast means RBNext, as there is no
    // third choice.
    asLast = dialog.RBLast->isChecked();
    // Also read when the check box is hidden; it then still has its initial state, since the user
    // could not reach it.
    withDetails = dialog.CBDetails->isChecked();
    return true;
}
