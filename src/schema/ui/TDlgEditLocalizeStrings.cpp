/*
 * Runs the translations frame in a modal dialog that works directly on the caller's texts. Execute
 * takes a copy first, hands the live object to the frame and writes the copy back unless the
 * dialog was accepted.
 */
#include "schema/ui/TDlgEditLocalizeStrings.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexPanel.h"
#include "schema/ui/TBorlexDataGrid.h"
#include "schema/ui/TWFRM_LocalizeStrings.h"

#include <QApplication>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

TDlgEditLocalizeStrings::TDlgEditLocalizeStrings(QWidget* parent) : TBorlexDlgForm(parent)
{
    setObjectName(u"TDlgEditLocalizeStrings"_s);
    resize(420, 440);
    auto* layout = new QVBoxLayout(this);
    FPanLocalize = new TBorlexPanel(this);
    FPanLocalize->setObjectName(u"pan_Localize"_s);
    auto* panelLayout = new QVBoxLayout(FPanLocalize);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FPanLocalize, 1);
    FLocalizeFrame =
        static_cast<TWFRM_LocalizeStrings*>(FrameClassOf<TWFRM_LocalizeStrings>().Create(FPanLocalize));
    FLocalizeFrame->setObjectName(u"SubFrameLoc"_s);
    FLocalizeFrame->ClientAlignFramePanel();
    panelLayout->addWidget(FLocalizeFrame);
    AddOKCancelButtons(layout, FButtonOK, FButtonCancel);
    FButtonOK->setText(LocalizedString(1651));
    FButtonOK->setDefault(true);
    // An auto-default button becomes the default when focused; with this off for both, Enter stays
    // with OK.
    FButtonOK->setAutoDefault(false);
    FButtonCancel->setAutoDefault(false);
}

void TDlgEditLocalizeStrings::accept()
{
    // The open cell editor must be posted before the base class closes the dialog, or the text
    // being typed would be missing from the result.
    if (TBorlexDataGrid* grid = FLocalizeFrame->EditGrid())
        grid->PostEditValue();
    TBorlexDlgForm::accept();
}

bool TDlgEditLocalizeStrings::Execute(TWClass_LocalizeStrings* strings, const QString& caption,
                                      const QPoint& at)
{
    if (!strings)
        return false;
    // The copy must be made before the frame receives the texts, since edits reach them at once.
    const std::unique_ptr<TW_Borlex> copy = strings->CreateCopy();
    TDlgEditLocalizeStrings dialog(QApplication::activeWindow());
    if (at.x() == -1)
        dialog.MoveToParentCenter();
    else
        dialog.MoveToPosition(at, ewpt_TopLeft);
    dialog.setWindowTitle(caption);
    dialog.LocalizeFrame()->SetPropertyClassObject(strings, nullptr);
    dialog.LocalizeFrame()->RunSetupEdits();
    dialog.ButtonCancel()->setText(LocalizedString(1652));
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    // Any result other than Accepted lands here, so closing the window restores the texts just as
    // Cancel does.
    if (!confirmed)
        strings->AssignClass(copy.get());
    return confirmed;
}
