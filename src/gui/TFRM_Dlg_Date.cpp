/*
 * Asks for a date, or a date and time, in a dialog at a screen point and exchanges it as a double.
 * Each select function runs a dialog on the stack and writes to the caller's variable only when it
 * returns true. The two that take a text number also apply limits and report an unchanged value as
 * false. ConfirmInput decides whether confirming closes the dialog, and the edit keeps the value
 * until the function reads it back.
 */
#include "gui/TFRM_Dlg_Date.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "gui/TBorlexDateEdit.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TFRMDlgDateDetail {

constexpr uint16_t TextPointInTime = 3395;

// The date and time of a program date-time number.
QDateTime DateTimeOf(double value)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    // A number that cannot be decoded gives an invalid QDateTime instead of one built from zeros.
    if (!Ext_DecodeDateTime(value, year, month, day, hour, minute, second, msec))
        return {};
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec));
}

// The text's label with a colon.
QString LabelOf(uint16_t labelText)
{
    QString label = LocalizedString(labelText);
    // "Date" becomes "Date:", while a text that already ends in a colon stays as it is.
    if (!label.endsWith(u':'))
        label += u':';
    return label;
}

// The edit kept within the limits (0 or less: none) and set to the value; the lowest value is a
// value like the others, not the edit's empty state.
void LimitEdit(TBorlexDateEdit& edit, double value, double maximum, double minimum)
{
    edit.setCalendarPopup(false);
    if (minimum > 0) {
        edit.setMinimumDateTime(DateTimeOf(minimum));
        // Qt shows a special value text in place of the minimum when one is set; with an empty
        // text the lowest date is displayed as a date.
        edit.setSpecialValueText(QString());
    }
    if (maximum > 0)
        edit.setMaximumDateTime(DateTimeOf(maximum));
    // Qt moves an edit's value into a newly set range, so the limits may have shifted the value
    // from the constructor. It is set again once they are in place.
    edit.SetValue(value);
}

} // namespace TFRMDlgDateDetail

TFRM_Dlg_Date::TFRM_Dlg_Date(double date, const QString& label, bool dateTime, const QPoint& screenPoint,
                             QWidget* parent)
    : TBorlexPointDlgForm(label, screenPoint, parent)
{
    setObjectName(u"TFRM_Dlg_Date"_s);
    Label()->setObjectName(u"LB1"_s);
    FDateEdit = new TBorlexDateEdit(this);
    FDateEdit->setObjectName(u"DateEdit"_s);
    // The kind is switched before the value is set, so a value with a time of day meets an edit
    // that is ready for it.
    if (dateTime)
        FDateEdit->CxDateEditSetDateTimeKind();
    FDateEdit->SetValue(date);
    FDateEdit->setMinimumWidth(dateTime ? 180 : 120);
    SetInput(FDateEdit);
}

void TFRM_Dlg_Date::ConfirmInput()
{
    // Text that is not a date leaves the dialog open, with the input still there to correct.
    if (!FDateEdit->TextIsDate())
        return;
    // Validation comes before accept, so the caller reads the value only after it.
    FDateEdit->ValidateSilently();
    accept();
}

TWRF_WDTimeAxisTime::TWRF_WDTimeAxisTime(double dateTime, const QString& label, const QPoint& screenPoint,
                                         QWidget* parent)
    : TFRM_Dlg_Date(dateTime, label, true, screenPoint, parent)
{
    // The base constructor has already given the dialog and label its own object names; these
    // replace them.
    setObjectName(u"TWRF_WDTimeAxisTime"_s);
    Label()->setObjectName(u"LBTime"_s);
}

bool SelectDateValue(double& date, const QString& label, const QPoint& screenPoint)
{
    TFRM_Dlg_Date dialog(date, label, false, screenPoint, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The dialog has closed but is still alive on the stack, so its edit can be read.
    date = dialog.DateEdit()->GetValue();
    return true;
}

bool SelectDateTimeValue(double& dateTime, const QPoint& screenPoint)
{
    TWRF_WDTimeAxisTime dialog(dateTime, LocalizedStringColon(TFRMDlgDateDetail::TextPointInTime),
                               screenPoint, QApplication::activeWindow());
    // The calendar is switched on for this function; the variants with limits switch it off in
    // LimitEdit.
    dialog.DateEdit()->setCalendarPopup(true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dateTime = dialog.DateEdit()->GetValue();
    return true;
}

bool SelectTimeAxisDateTime(uint16_t labelText, double& dateTime, const QPoint& screenPoint, double maximum,
                            double minimum)
{
    TWRF_WDTimeAxisTime dialog(dateTime, TFRMDlgDateDetail::LabelOf(labelText), screenPoint,
                               QApplication::activeWindow());
    TBorlexDateEdit* edit = dialog.DateEdit();
    TFRMDlgDateDetail::LimitEdit(*edit, dateTime, maximum, minimum);
    // Confirming the preset unchanged counts like a cancel, so a true result means there is a new
    // value to apply.
    if (dialog.exec() != QDialog::Accepted || edit->GetValue() == dateTime)
        return false;
    dateTime = edit->GetValue();
    return true;
}

bool SelectDateInRange(uint16_t labelText, double& date, const QPoint& screenPoint, double maximum,
                       double minimum)
{
    TFRM_Dlg_Date dialog(date, TFRMDlgDateDetail::LabelOf(labelText), false, screenPoint,
                         QApplication::activeWindow());
    // For a date of 45000.75 and a maximum of 45010.5, the edit starts at 45000 and stops at
    // 45010. Limits of 0 or less are passed on as they are and mean no limit.
    TBorlexDateEdit* edit = dialog.DateEdit();
    // Whole days: the limits' and the preset's.
    TFRMDlgDateDetail::LimitEdit(*edit, std::trunc(date), maximum > 0 ? std::trunc(maximum) : maximum,
                                 minimum > 0 ? std::trunc(minimum) : minimum);
    // An emptied edit counts as a cancel. The comparison uses the truncated preset: 45000.75
    // confirmed as day 45000 returns false, and the caller's date keeps its time of day.
    if (dialog.exec() != QDialog::Accepted || edit->IsNull() || edit->GetValue() == std::trunc(date))
        return false;
    date = edit->GetValue();
    return true;
}
