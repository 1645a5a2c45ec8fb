#pragma once

#include <cstdint>
#include <functional>

class QCheckBox;
class QLineEdit;
class TBorlexComboBox;
class TBorlexCxNumericEdit;
class TBorlexSpinEdit;
class TW3PropertyFrame;

// Declarative bindings of a frame's controls to numbered properties of its object. A bound
// control carries the ident; the frame fills every bound control before its own SetupEdits (under
// the setup guard), and a change outside set-up writes the value back, runs the optional follow-up
// and reports PropertyChange with the change code. Most frames are only declarations of these.

// How a bound text is trimmed before it is written.
enum TBindTrim : uint8_t
{
    btr_NoTrim,
    btr_TrimRight, // trailing blanks go, leading blanks stay
    btr_Trim,
};

using TBindFollowUp = std::function<void()>;

void BindText(TW3PropertyFrame* frame, QLineEdit* edit, uint8_t ident, TBindTrim trim, uint16_t changeCode,
              TBindFollowUp followUp = {});
// A spin edit: integers or decimals as the edit's value type says. An emptied field keeps the
// stored value: leaving it brings that back with a refusal at the field.
void BindNumber(TW3PropertyFrame* frame, TBorlexSpinEdit* edit, uint8_t ident, uint16_t changeCode,
                TBindFollowUp followUp = {});
// A numeric editor: decimals when it has any, else integers. An empty text is 0 where 0 shows
// empty (EmptyZero); elsewhere an emptied field is refused as a spin edit's is.
void BindNumber(TW3PropertyFrame* frame, TBorlexCxNumericEdit* edit, uint8_t ident, uint16_t changeCode,
                TBindFollowUp followUp = {});
void BindCheckBox(TW3PropertyFrame* frame, QCheckBox* checkBox, uint8_t ident, uint16_t changeCode,
                  TBindFollowUp followUp = {});
// A combo box of "name [descriptor]" entries: the property holds the descriptor (as an integer
// when numeric).
void BindDescriptorCombo(TW3PropertyFrame* frame, TBorlexComboBox* combo, uint8_t ident, bool numeric,
                         uint16_t changeCode, TBindFollowUp followUp = {});

// A length stored in tenths of a millimetre and shown in millimetres: ÷ 10 with the edit's decimals
// (an integer edit shows the whole tenths, 25 as 2). A typed value is stored as round(value × 10),
// halves to the even neighbour; a value that rounds to the stored one changes nothing. The change
// code is asked at each change, as some depend on the object's neighbours.
using TBindChangeCode = std::function<uint16_t()>;
void BindTenths(TW3PropertyFrame* frame, TBorlexSpinEdit* edit, uint8_t ident, TBindChangeCode changeCode,
                TBindFollowUp followUp = {});
// The stored tenths of a millimetre of a typed millimetre value.
int32_t TenthsOfMillimetres(double millimetres);

// Fills every bound control of the frame (not of its sub-frames) from the frame's object.
void FillBoundControls(TW3PropertyFrame* frame);
