/*
 * Asks a yes-or-no question with two radio buttons, starting from the caller's value, and writes
 * the answer back only after OK.
 */
#include "gui/TFRM_Dlg_YesNo.h"

#include "foundation/resources/LocalizedString.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QRadioButton>

using namespace Qt::StringLiterals;

TFRM_Dlg_YesNo::TFRM_Dlg_YesNo(bool value, const QString& label, const QPoint& screenPoint, QWidget* parent)
    : TBorlexPointDlgForm(label, screenPoint, parent)
{
    setObjectName(u"TFRM_Dlg_YesNo"_s);
    // The form is given one input widget, so both buttons sit in a box. Sharing that parent also
    // makes them exclusive: checking one unchecks the other.
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    FYes = new QRadioButton(LocalizedString(3025), box);
    FYes->setObjectName(u"RBYes"_s);
    FNo = new QRadioButton(LocalizedString(3026), box);
    FNo->setObjectName(u"RBNo"_s);
    row->addWidget(FYes);
    row->addWidget(FNo);
    row->addStretch(1);
    (value ? FYes : FNo)->setChecked(true);
    SetInput(box);
}

bool TFRM_Dlg_YesNo::Value() const
{
    // One button is enough to ask, since the constructor checks one of the two and they exclude
    // each other.
    return FYes->isChecked();
}

bool YesNoDialog(bool& value, const QString& label, const QPoint& screenPoint)
{
    TFRM_Dlg_YesNo dialog(value, label, screenPoint, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.Value();
    return true;
}
