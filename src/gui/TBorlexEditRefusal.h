#pragma once

#include <QString>

class QWidget;

// Refusing what was typed into an editor when the user leaves it: the message stands under the
// field, and only when the user moved on within the window (not when the window itself goes).
void RefuseEditValueAt(QWidget* field, const QString& message);

// The message that a value lies outside minimum..maximum, the bounds written with the user's
// decimal separator and the editor's number of decimals (integers for 0 or less).
QString OutOfRangeMessage(double minimum, double maximum, int decimals);
