/*
 * Asks for one decimal number in a small dialog and hands it back only after OK. The constructor
 * fills the spin edit and keeps its own ordered copy of the range; ConfirmInput tests the typed
 * text against that copy and closes the dialog only when nothing is refused. EditRealDialog wraps
 * the modal run and writes the caller's value last.
 */
#include "graphics/documents/ui/dialogs/TWRF_EditReal.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexSpinEdit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWRFEditRealDetail {

constexpr uint16_t TextNoRealNumber = 6064;

} // namespace TWRFEditRealDetail

TWRF_EditReal::TWRF_EditReal(double value, const QString& label, const QString& unitLabel,
                             const QPoint& screenPoint, double increment, int decimals, double maximum,
                             double minimum, QWidget* parent)
    : TBorlexPointDlgForm(label, screenPoint, parent)
{
    setObjectName(u"TWRF_EditReal"_s);
    Label()->setObjectName(u"LB1"_s);
    auto* row = new QWidget(this);
    row->setObjectName(u"PNValue"_s);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    FLB2 = new QLabel(unitLabel, row);
    FLB2->setObjectName(u"LB2"_s);
    FEDReal = new TBorlexSpinEdit(row);
    FEDReal->setObjectName(u"EDReal"_s);
    FEDReal->SetSpinValueType(vtFloat);
    FEDReal->Editor()->setMaxLength(10);
    // Clamped before the cast, since -1 would otherwise turn into 255 as a uint8_t; 25 becomes 18.
    FEDReal->SetFloatDecimals(uint8_t(std::clamp(decimals, 0, 18)));
    // Bounds given in reverse order still form a proper range for ConfirmInput: 10 and 2 are kept
    // as 2 to 10.
    FMinimum = std::min(minimum, maximum);
    FMaximum = std::max(minimum, maximum);
    FDecimals = std::clamp(decimals, 0, 18);
    FEDReal->SetMinValue(minimum);
    FEDReal->SetMaxValue(maximum);
    FEDReal->SetIncrement(increment);
    FEDReal->SetValue(value);
    layout->addWidget(FLB2);
    layout->addWidget(FEDReal, 1);
    SetInput(row);
    FEDReal->setFocus();
}

void TWRF_EditReal::ConfirmInput()
{
    // Comes first because the range check below compares Value(), which means something only for a
    // text that is a number.
    if (!FEDReal->HasValidText()) {
        RefuseEditValueAt(FEDReal, LocalizedString(TWRFEditRealDetail::TextNoRealNumber));
        FEDReal->setFocus();
        return;
    }
    // A number outside the range is refused as typed, never changed into a bound.
    if (!FEDReal->IsEmpty() && FMinimum != FMaximum &&
        (FEDReal->Value() < FMinimum || FEDReal->Value() > FMaximum)) {
        // Reached only with a filled field and two different bounds; equal bounds, such as 0 and
        // 0, switch the range check off.
        RefuseEditValueAt(FEDReal, OutOfRangeMessage(FMinimum, FMaximum, FDecimals));
        FEDReal->setFocus();
        return;
    }
    accept();
}

bool EditRealDialog(double& value, const QString& label, const QString& unitLabel, const QPoint& screenPoint,
                    double increment, int decimals, double maximum, double minimum)
{
    TWRF_EditReal dialog(value, label, unitLabel, screenPoint, increment, decimals, maximum, minimum,
                         QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Cancel has already returned, so the caller's number is then left as it was.
    value = dialog.EDReal()->CheckedValue();
    return true;
}
