#include "measurements/ui/TDlgRostBL.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"

#include <QDoubleSpinBox>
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
    FSEBaseLine = new QDoubleSpinBox(this);
    FSEBaseLine->setObjectName(u"SEBaseLine"_s);
    FSEBaseLine->setRange(0.0, 100.0);
    FSEBaseLine->setDecimals(1);
    FSEBaseLine->setSingleStep(1.0);
    FSEBaseLine->setValue(value);
    row->addWidget(FSEBaseLine);
    layout->addLayout(row);
    AddOKCancelButtons(layout, FButtonOK, FButtonCancel);
    FButtonOK->setText(LocalizedString(1651));
    FButtonCancel->setText(LocalizedString(1652));
}

double TDlgRostBL::Value() const
{
    return FSEBaseLine->value();
}

bool ExecuteRostBaseLineDialog(double& value, const QPoint& position)
{
    TDlgRostBL dialog(value);
    dialog.adjustSize();
    dialog.MoveToPosition(position, ewpt_Center);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.Value();
    return true;
}
