/*
 * Asks for one number in a small modal dialog that is built afresh for each call. The caller's
 * variable gives the starting value and gets the edited one back when the dialog is accepted.
 */
#include "measurements/ui/TDlgRostBL.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TDlgRostBL::TDlgRostBL(double value, QWidget* parent) : TBorlexDlgForm(parent)
{
    setObjectName(u"DlgRostBL"_s);
    setWindowTitle(LocalizedString(2646));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout();
    auto* label = new TBorlexLabel(this);
    label->setText(LocalizedString(2645));
    row->addWidget(label);
    FSEBaseLine = new TBorlexSpinEdit(this);
    FSEBaseLine->setObjectName(u"SEBaseLine"_s);
    FSEBaseLine->SetSpinValueType(vtFloat);
    FSEBaseLine->SetFloatDecimals(1);
    FSEBaseLine->SetMinValue(0.0);
    FSEBaseLine->SetMaxValue(100.0);
    FSEBaseLine->SetIncrement(1.0);
    FSEBaseLine->SetValue(value);
    row->addWidget(FSEBaseLine);
    layout->addLayout(row);
    AddOKCancelButtons(layout, FButtonOK, FButtonCancel);
    FButtonOK->setText(LocalizedString(1651));
    FButtonCancel->setText(LocalizedString(1652));
}

double TDlgRostBL::Value() const
{
    return FSEBaseLine->CheckedValue();
}

bool ExecuteRostBaseLineDialog(double& value, const QPoint& position)
{
    TDlgRostBL dialog(value);
    // The layout size has to be settled before the dialog is placed, since centring on the point
    // depends on its width and height.
    dialog.adjustSize();
    dialog.MoveToPosition(position, ewpt_Center);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Reached on OK alone; after Cancel or closing the window the caller's value is still the one
    // passed in.
    value = dialog.Value();
    return true;
}
