/*
 * Asks for a view name and turns it into a view object of the given user view. The constructor
 * offers the known names in an editable box, ButtonOKClick checks the entry and sets CXView, and
 * ExecuteSaveUserViewDialog hands that pointer to the caller. CXView is set just before accept, so
 * an accepted dialog carries the view that was agreed on.
 */
#include "editor/ui/TDlg_Allg_CxUserViewSave.h"

#include "commands/TW_MessageDialogs.h"
#include "editor/grid/TW_BorlexCxUserView.h"
#include "editor/grid/TW_BorlexCxView.h"
#include "editor/grid/TW_BorlexCxViews.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_Variant.h"
#include "gui/TBorlexButton.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TDlg_Allg_CxUserViewSave::TDlg_Allg_CxUserViewSave(TWClass_BorlexCxUserView& userView, QWidget* parent)
    : TBorlexDlgForm(parent), CXUserView(userView)
{
    setObjectName(u"TDlg_Allg_CxUserViewSave"_s);
    setWindowTitle(LocalizedString(5147));
    auto* layout = new QVBoxLayout(this);
    L1 = new QLabel(LocalizedStringColon(5147), this);
    L1->setObjectName(u"L1"_s);
    DropD = new QComboBox(this);
    DropD->setObjectName(u"DropD"_s);
    DropD->setEditable(true);
    DropD->setMinimumWidth(250);
    TBorlexStringList names;
    userView.Views()->GetViewNames(names, false);
    DropD->addItems(names.ToQStringList());
    // Filling an empty combo box makes its first entry current. The reset keeps that name from
    // standing there as a suggestion when there is no last view.
    DropD->setCurrentIndex(-1);
    if (!userView.LastView().isEmpty())
        DropD->setCurrentText(userView.LastView());
    layout->addWidget(L1);
    layout->addWidget(DropD);
    AddOKCancelButtons(layout, ButtonOK, ButtonCancel);
    ButtonOK->setText(LocalizedString(1651));
    ButtonCancel->setText(LocalizedString(1652));
    // OK checks first.
    disconnect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    // ButtonOKClick calls accept itself once the name has passed. With the direct link still in
    // place, a refused name would close the dialog as well.
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
}

void TDlg_Allg_CxUserViewSave::ButtonOKClick()
{
    const QString text = DropD->currentText();
    if (text.isEmpty()) {
        MessageBoxRes(1643, 5147, mtError);
        DropD->setFocus();
        return;
    }
    // Upper and lower case make no difference here, so the reserved name is refused in any
    // spelling.
    if (text.compare(TWClass_BorlexCxView::AutoSaveUserViewGUIName(), Qt::CaseInsensitive) == 0) {
        MessageBoxResFmt(5148, {TWVariant(text)}, 5147, mtError);
        DropD->setFocus();
        return;
    }
    TWClass_BorlexCxView* existing = CXUserView.FindView(text);
    // A free name needs no question, and a hit on the automatically saved view is treated like a
    // free name; ViewNeeded supplies the view in both cases.
    if (!existing || existing->IsAutoSaveUserView()) {
        CXView = CXUserView.ViewNeeded(text);
        accept();
        return;
    }
    // Any answer but Yes leaves the dialog open with the name still entered, so that it can be
    // changed.
    if (MessageDialogResFmt(5149, {TWVariant(text)}, 5147, {mbYes, mbNo}, mbNo, mtConfirmation) == mrYes) {
        CXView = existing;
        accept();
    }
}

bool ExecuteSaveUserViewDialog(TWClass_BorlexCxUserView& userView, TWClass_BorlexCxView*& view,
                               const QPoint& at)
{
    TDlg_Allg_CxUserViewSave dialog(userView);
    dialog.move(at);
    // When this returns false, the caller's view pointer has not been touched.
    if (dialog.exec() != QDialog::Accepted || !dialog.CXView)
        return false;
    view = dialog.CXView;
    return true;
}
