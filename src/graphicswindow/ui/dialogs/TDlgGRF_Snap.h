#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QPoint>

#include <cstdint>

class TBorlexButton;
class TBorlexSpinEdit;
class TGRFDialogFieldCheck;

// How close, in whole millimetres, a point must come to another element's point to snap to it.
class TDLG_GRF_ObjectSnap : public TBorlexDlgForm
{
public:
    // The distance in tenths of a millimetre; the dialog shows it in millimetres.
    TDLG_GRF_ObjectSnap(int32_t distance, QWidget* parent = nullptr);

    // Sets the spin to 2 (for the help's picture of the dialog).
    void SetHelpCtrlClassMode(int mode);
    // The distance in tenths of a millimetre the spin holds.
    int32_t Distance() const;

    TBorlexSpinEdit* REAbstand() const { return FREAbstand; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }
    TBorlexButton* ButtonHelp() const { return FButtonHelp; }

private:
    void Confirm();

    TBorlexSpinEdit* FREAbstand = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
    TGRFDialogFieldCheck* FFieldCheck = nullptr;
};

// Shows the distance (tenths of a millimetre) centred on the screen point; on OK the distance
// becomes the chosen millimetres x 10 and the result is true.
bool ExecuteObjectSnapDialog(int32_t& distance, const QPoint& screenPoint, QWidget* parent);
