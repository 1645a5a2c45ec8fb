#include "gui/TDlgInpStr.h"

#include "gui/TBorlexButton.h"
#include "gui/TW_DialogPlacement.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TDlgInpStr::TDlgInpStr(const QString& caption, const QString& label, const QString& text, QWidget* parent)
    : TBorlexDlgForm(parent)
{
    setObjectName(u"TDlgInpStr"_s);
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* labelControl = new QLabel(label, this);
    labelControl->setObjectName(u"LabelText"_s);
    layout->addWidget(labelControl);
    FEdit = new QLineEdit(this);
    FEdit->setObjectName(u"EditText"_s);
    FEdit->setText(text);
    FEdit->selectAll();
    FEdit->setMinimumWidth(300);
    labelControl->setBuddy(FEdit);
    layout->addWidget(FEdit);
    AddOKCancelButtons(layout, FButtonOK, FButtonCancel);
    FButtonOK->setDefault(true);
}

void TDlgInpStr::showEvent(QShowEvent* event)
{
    PlaceDialogAtActiveControl(this);
    TBorlexDlgForm::showEvent(event);
}

bool InputStringDialog(const QString& caption, const QString& label, QString& text)
{
    TDlgInpStr dialog(caption, label, text, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = dialog.Edit()->text();
    return true;
}
