#pragma once

#include "gui/CPR_GlyphsImages1.h"
#include "gui/TW3PropertyFrame.h"

#include <span>
#include <vector>

class TBorlexLabel;
class TBorlexSpeedButton;

// A page of command buttons, one under the other, each with its caption beside it: a click reports
// the row's change code, and the graphics window does the work when it hears it. The buttons are
// enabled only while the page may change its object.
class TWFRM_ChangeButtonsFrame : public TW3PropertyFrame
{
public:
    struct TRow
    {
        const char16_t* Name; // "SB_<Name>"; its caption label is "LB<Name>"
        uint16_t Text;
        CPR_GlyphsImages1 Glyph;
        uint16_t Change;
    };

    void SetupEdits() override;

    TBorlexSpeedButton* Button(int index) const { return FButtons[index]; }
    TBorlexLabel* Label(int index) const { return FLabels[index]; }

protected:
    explicit TWFRM_ChangeButtonsFrame(QWidget* owner) : TW3PropertyFrame(owner) {}
    // The rows from firstTop down, 28 pixels apart.
    void AddChangeButtons(std::span<const TRow> rows, int firstTop);

private:
    std::vector<TBorlexSpeedButton*> FButtons;
    std::vector<TBorlexLabel*> FLabels;
};
