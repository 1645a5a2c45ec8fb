#pragma once

#include "gui/TBorlexPointDlgForm.h"

#include <cstdint>

class TBorlexDateEdit;

// A date (or, in the time-axis variant, a date and time) on a date edit. OK closes only while the
// edit holds a date it accepts.
class TFRM_Dlg_Date : public TBorlexPointDlgForm
{
public:
    TFRM_Dlg_Date(double date, const QString& label, bool dateTime, const QPoint& screenPoint,
                  QWidget* parent = nullptr);

    TBorlexDateEdit* DateEdit() const { return FDateEdit; }

protected:
    void ConfirmInput() override;

private:
    TBorlexDateEdit* FDateEdit = nullptr;
};

// The date and time of a point on a time axis.
class TWRF_WDTimeAxisTime : public TFRM_Dlg_Date
{
public:
    TWRF_WDTimeAxisTime(double dateTime, const QString& label, const QPoint& screenPoint,
                        QWidget* parent = nullptr);
};

// The label of the text number (with a colon), the day kept within minimum..maximum and preset with
// the date's day; true only on OK (or Enter) with another day, which the date then is (without a
// time of day). Escape cancels.
bool SelectDateInRange(uint16_t labelText, double& date, const QPoint& screenPoint, double maximum,
                       double minimum);
// True whenever OK was chosen (the date is then the one shown, changed or not).
bool SelectDateValue(double& date, const QString& label, const QPoint& screenPoint);
// "Point in time:"; true whenever OK was chosen.
bool SelectDateTimeValue(double& dateTime, const QPoint& screenPoint);
// The label of the text number (with a colon), the date kept within minimum..maximum; true only on
// OK with a date-time other than the one given.
bool SelectTimeAxisDateTime(uint16_t labelText, double& dateTime, const QPoint& screenPoint, double maximum,
                            double minimum);
