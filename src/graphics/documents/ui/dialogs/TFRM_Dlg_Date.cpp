/*
 * Asks for a date, or a date with time, as a program date-time number in a dialog at a screen
 * point. The three Select functions create the dialog, run it and write the edit's value back
 * after acceptance; they differ in label, calendar popup, limits and in whether an unchanged value
 * counts as success.
 */
#include "graphics/documents/ui/dialogs/TFRM_Dlg_Date.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "gui/TBorlexDateEdit.h"

#include <QApplication>
#include <QLabel>
#include <QDateTime>

using namespace Qt::StringLiterals;

namespace TFRMDlgDateDetail {

constexpr uint16_t TextPointInTime = 3395;

// The date and time of a program date-time number.
QDateTime DateTimeOf(double value)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    if (!Ext_DecodeDateTime(value, year, month, day, hour, minute, second, msec))
        return {};
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec));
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
    // The kind is switched before the value is set, so the edit already handles times when it
    // receives one.
    if (dateTime)
        FDateEdit->CxDateEditSetDateTimeKind();
    FDateEdit->SetValue(date);
    FDateEdit->setMinimumWidth(dateTime ? 180 : 120);
    SetInput(FDateEdit);
}

// Text that is no date keeps the dialog open. Validation runs before accept, as the callers read
// the value once exec has returned.
void TFRM_Dlg_Date::ConfirmInput()
{
    if (!FDateEdit->TextIsDate())
        return;
    FDateEdit->ValidateSilently();
    accept();
}

TWRF_WDTimeAxisTime::TWRF_WDTimeAxisTime(double dateTime, const QString& label, const QPoint& screenPoint,
                                         QWidget* parent)
    : TFRM_Dlg_Date(dateTime, label, true, screenPoint, parent)
{
    setObjectName(u"TWRF_WDTimeAxisTime"_s);
    Label()->setObjectName(u"LBTime"_s);
}

// True on every OK, even when the date is the same as before.
bool SelectDateValue(double& date, const QString& label, const QPoint& screenPoint)
{
    TFRM_Dlg_Date dialog(date, label, false, screenPoint, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    date = dialog.DateEdit()->GetValue();
    return true;
}

bool SelectDateTimeValue(double& dateTime, const QPoint& screenPoint)
{
    TWRF_WDTimeAxisTime dialog(dateTime, LocalizedStringColon(TFRMDlgDateDetail::TextPointInTime), screenPoint,
                               QApplication::activeWindow());
    dialog.DateEdit()->setCalendarPopup(true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dateTime = dialog.DateEdit()->GetValue();
    return true;
}

// The maximum stands before the minimum in the parameter list, so take care with the order at the
// call. A limit of 0 or less means no limit on that side.
bool SelectTimeAxisDateTime(uint16_t labelText, double& dateTime, const QPoint& screenPoint, double maximum,
                            double minimum)
{
    QString label = LocalizedString(labelText);
    // The colon is added only if the resource text lacks one: "Start" becomes "Start:", while
    // "Start:" stays.
    if (!label.endsWith(u':'))
        label += u':';
    TWRF_WDTimeAxisTime dialog(dateTime, label, screenPoint, QApplication::activeWindow());
    TBorlexDateEdit* edit = dialog.DateEdit();
    edit->setCalendarPopup(false);
    if (minimum > 0)
        edit->setMinimumDateTime(TFRMDlgDateDetail::DateTimeOf(minimum));
    if (maximum > 0)
        edit->setMaximumDateTime(TFRMDlgDateDetail::DateTimeOf(maximum));
    // Setting limits can move the value the constructor put in, so it is given again once both are
    // in place.
    edit->SetValue(dateTime);
    // Confirming an unchanged value answers false like a cancel, so true means that dateTime has
    // really changed.
    if (dialog.exec() != QDialog::Accepted || edit->GetValue() == dateTime)
        return false;
    dateTime = edit->GetValue();
    return true;
}
