#pragma once

#include "gui/TBorlexDlgForm.h"

#include <cstdint>

class TBorlexButton;
class TBorlexLabel;
class TBorlexSpinEdit;

// The tiling dialog: the page is larger than the printer's paper; OK prints it on several
// sheets that overlap by the amount shown (millimetres), Cancel prints nothing.
class TDlgOverlap : public TBorlexDlgForm
{
public:
    explicit TDlgOverlap(QWidget* parent = nullptr);

    int32_t GetHelpID() const override { return 3413; }

    // The overlap in tenths of a millimetre: shown on showing, taken on OK.
    int32_t OverLap = 100;

    TBorlexSpinEdit* REOver() const { return FREOver; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }
    TBorlexButton* ButtonHelp() const { return FButtonHelp; }

    // The dialog centred on its parent; true on OK, and the overlap written back then.
    static bool Execute(QWidget* parent, int32_t& overlap);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OKClick();

    TBorlexLabel* FLB1 = nullptr;
    TBorlexLabel* FLB2 = nullptr;
    TBorlexLabel* FLB3 = nullptr;
    TBorlexLabel* FLBOver = nullptr;
    TBorlexSpinEdit* FREOver = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
