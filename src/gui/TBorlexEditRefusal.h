#pragma once

#include <QString>

class QWidget;
class TBorlexSpinEdit;

// Refusing what was typed into an editor when the user leaves it: the message stands under the
// field, and only when the user moved on within the window (not when the window itself goes).
void RefuseEditValueAt(QWidget* field, const QString& message);

// The message that a value lies outside minimum..maximum, the bounds written with the user's
// decimal separator and the editor's number of decimals (integers for 0 or less).
QString OutOfRangeMessage(double minimum, double maximum, int decimals);

// Why a number with more decimals than a field keeps is refused (storing it would change it);
// empty when it has no more. Numbers read from typed text count within a billionth of their size.
QString DecimalsRefusal(double number, int decimals);
// The decimals a shown number keeps when it is stored as a whole number of scale units per shown
// unit: 1 for tenths (10), 2 for hundredths (100), none for whole units (1).
int ScaleDecimals(double scale);
// Refuses, with its message at the field, a spin edit's number with more decimals than the stored
// scale units hold; the field shows storedShown (the stored value as shown) again. False when the
// number fits.
bool RefuseSurplusDecimals(TBorlexSpinEdit* edit, double scale, double storedShown);
