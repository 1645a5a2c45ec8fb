#pragma once

#include "gui/TBorlexPointDlgForm.h"

#include <cstdint>

class QLabel;
class TBorlexSpinEdit;

// The width and height of a page in centimetres, typed where the page page asks for them.
class TWRF_PageSizes : public TBorlexPointDlgForm
{
public:
    // x and y in hundredths of a centimetre; defField 1 focuses the width, else the height.
    TWRF_PageSizes(int32_t x, int32_t y, int defField, const QPoint& screenPoint, QWidget* parent = nullptr);

    TBorlexSpinEdit* REX() const { return FREX; }
    TBorlexSpinEdit* REY() const { return FREY; }
    // After OK: the checked values in hundredths of a centimetre.
    int32_t FX() const { return FFX; }
    int32_t FY() const { return FFY; }

    static constexpr double MinSize = 1.0;
    static constexpr double MaxSize = 1000.0;

protected:
    // A side outside MinSize..MaxSize centimetres (or no number): a message, and the dialog stays.
    void ConfirmInput() override;

private:
    TBorlexSpinEdit* FREX = nullptr;
    TBorlexSpinEdit* FREY = nullptr;
    int32_t FFX;
    int32_t FFY;
};

// True when the user confirmed with at least one side changed; x and y (hundredths of a
// centimetre) then hold the new sides.
bool EditPageSizeDialog(int32_t& x, int32_t& y, int defField, const QPoint& screenPoint);
