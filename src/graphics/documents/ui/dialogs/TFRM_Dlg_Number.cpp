/*
 * Asks for one number in a text field at a screen point. TypedValue does the parsing for both
 * ConfirmInput, which refuses to close on a bad number, and InputNumberDialog, which fetches the
 * result after OK.
 */
#include "graphics/documents/ui/dialogs/TFRM_Dlg_Number.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/text/Ext_Numbers.h"
#include "gui/TBorlexSpinEdit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace TFRMDlgNumberDetail {

constexpr uint16_t TextInvalidNumber = 7038; // "Invalid Number!"
constexpr uint16_t TextInputControl = 1635;  // "Input control"

} // namespace TFRMDlgNumberDetail

TFRM_Dlg_Number::TFRM_Dlg_Number(double value, const QString& label, const QPoint& screenPoint, QWidget* parent)
    : TBorlexPointDlgForm(label, screenPoint, parent)
{
    setObjectName(u"TFRM_Dlg_Number"_s);
    Label()->setObjectName(u"LB1"_s);
    FEDNumber = new QLineEdit(this);
    FEDNumber->setObjectName(u"EDNumber"_s);
    FEDNumber->setText(Ext_FloatToStrLocal(value));
    FEDNumber->setMinimumWidth(160);
    SetInput(FEDNumber);
    // With the old number selected, the first key typed replaces it.
    FEDNumber->selectAll();
}

// The text must pass the form test before it is converted, so an entry failing that test leaves
// value untouched.
bool TFRM_Dlg_Number::TypedValue(double& value) const
{
    // Only the user's decimal separator counts: "4,5" is 4.5 where the comma is the separator.
    const QString text = FEDNumber->text();
    return Ext_IsFloatText(text) && Ext_TryStrToFloat(Ext_DecimalSeparatorToDot(text.trimmed()), value);
}

void TFRM_Dlg_Number::ConfirmInput()
{
    double value = 0;
    if (!TypedValue(value)) {
        // The message appears over the middle of the field; afterwards the field has the focus
        // again and the dialog stays open for a correction.
        const QPoint at = FEDNumber->mapToGlobal(FEDNumber->rect().center());
        MessageBoxResAt(TFRMDlgNumberDetail::TextInvalidNumber, TFRMDlgNumberDetail::TextInputControl, mtError,
                        at.x(), at.y());
        FEDNumber->setFocus();
        return;
    }
    accept();
}

// True reports OK, not a change: confirming the number shown also gives true. On cancel value is
// left alone.
bool InputNumberDialog(double& value, const QString& label, const QPoint& screenPoint)
{
    TFRM_Dlg_Number dialog(value, label, screenPoint, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    double typed = 0;
    if (dialog.TypedValue(typed))
        value = typed;
    return true;
}

bool InputNumberAtEdit(double& value, const QString& label, const TBorlexSpinEdit* spinEdit)
{
    // One pixel inside the edit's top-left corner, in screen coordinates; without an edit the
    // point (-1, -1) is passed on.
    const QPoint at = spinEdit ? spinEdit->mapToGlobal(QPoint(1, 1)) : QPoint(-1, -1);
    return InputNumberDialog(value, label, at);
}
