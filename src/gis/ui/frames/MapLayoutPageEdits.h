#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;
class TBorlexSpinEdit;
class TW3PropertyFrame;

// An edit of millimetres with one decimal for a distance kept in tenths of a millimetre: each
// valid keystroke hands the stored value (the clamped millimetres x 10, rounded) to the store
// function, outside the frame's setup.
TBorlexSpinEdit* AddMillimetreEdit(TW3PropertyFrame& frame, QWidget* panel, const QString& name,
                                   uint8_t ident, int x, int y, double minimum, double maximum,
                                   const std::function<void(int16_t tenths)>& store);
// The millimetres shown for tenths of a millimetre: the remainder is dropped.
double ShownMillimetres(int16_t tenths);
