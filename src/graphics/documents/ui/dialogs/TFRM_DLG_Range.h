#pragma once

#include "gui/TBorlexPointDlgForm.h"

class TBorlexSpinEdit;

// The small borderless dialog of a value range: "from" and "to", OK only when "to" lies above
// "from"; Enter confirms, Escape cancels.
class TFRM_DLG_Range : public TBorlexPointDlgForm
{
public:
    // The values may lie this far either side of 0.
    static constexpr double Limit = 500000000;

    TFRM_DLG_Range(double from, double to, bool focusTo, const QPoint& screenPoint, QWidget* parent = nullptr);

    TBorlexSpinEdit* REVon() const { return FREVon; }
    TBorlexSpinEdit* REBis() const { return FREBis; }
    // The values as confirmed; the given ones until then.
    double From() const;
    double To() const;

protected:
    void ConfirmInput() override;
    void showEvent(QShowEvent* event) override;

private:
    TBorlexSpinEdit* FREVon = nullptr;
    TBorlexSpinEdit* FREBis = nullptr;
    double FFrom = 0;
    double FTo = 0;
    bool FFocusTo = false;
};

// Shows the dialog with its top-left corner at the point; on OK the two values are handed back
// and true is returned, on cancel both stay.
bool SelectRangeValues(double& from, double& to, bool focusTo, const QPoint& screenPoint);
