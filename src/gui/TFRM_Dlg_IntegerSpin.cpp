/*
 * Asks for one whole number in a modal dialog at a screen point. SelectIntegerValue builds the
 * dialog, runs it and reads the spin edit afterwards. ConfirmInput closes the dialog only when the
 * spin edit has nothing against the typed text.
 */
#include "gui/TFRM_Dlg_IntegerSpin.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexSpinEdit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace TFRMDlgIntegerSpinDetail {

constexpr uint16_t TextNoInteger = 6067;

} // namespace TFRMDlgIntegerSpinDetail

TFRM_Dlg_IntegerSpin::TFRM_Dlg_IntegerSpin(int value, const QString& label, int minimum, int maximum,
                                           const QPoint& screenPoint, QWidget* parent)
    : TBorlexPointDlgForm(label, screenPoint, parent)
{
    setObjectName(u"TFRM_Dlg_IntegerSpin"_s);
    Label()->setObjectName(u"LB1"_s);
    FSpInteger = new TBorlexSpinEdit(this);
    FSpInteger->setObjectName(u"SpInteger"_s);
    FSpInteger->SetSpinValueType(vtInteger);
    FSpInteger->SetIncrement(1);
    FSpInteger->Editor()->setMaxLength(20);
    // Both bounds are in place before the starting value is set.
    FSpInteger->SetMinValue(minimum);
    FSpInteger->SetMaxValue(maximum);
    FSpInteger->SetIntValue(value);
    SetInput(FSpInteger);
}

void TFRM_Dlg_IntegerSpin::ConfirmInput()
{
    // A typed number outside the range is refused, never moved to the nearest bound; an emptied
    // field is no number either (it would read as the minimum).
    const QString refusal = FSpInteger->IsEmpty() ? LocalizedString(TFRMDlgIntegerSpinDetail::TextNoInteger)
                                                  : FSpInteger->TypedTextRefusal();
    // An empty refusal means the text can be taken. Otherwise returning without accept() leaves
    // exec() in SelectIntegerValue running, so the user can correct the number.
    if (!refusal.isEmpty()) {
        RefuseEditValueAt(FSpInteger, refusal);
        FSpInteger->setFocus();
        return;
    }
    accept();
}

bool SelectIntegerValue(int& value, const QString& label, int minimum, const QPoint& screenPoint, int maximum)
{
    TFRM_Dlg_IntegerSpin dialog(value, label, minimum, maximum, screenPoint, QApplication::activeWindow());
    // Confirming an unchanged number counts as no change: with 5 given, OK on 5 returns false just
    // as Cancel does, and the caller's variable is not written.
    if (dialog.exec() != QDialog::Accepted || dialog.SpInteger()->CheckedIntValue() == value)
        return false;
    value = dialog.SpInteger()->CheckedIntValue();
    return true;
}
