/*
 * Adds the bottom edge in the parent's coordinates to QGroupBox: y 10 and height 50 give 60.
 */
#pragma once

#include <QGroupBox>

// The program's group box.
class TBorlexGroupBox : public QGroupBox
{
public:
    explicit TBorlexGroupBox(QWidget* parent = nullptr);

    int BottomEnd() const { return y() + height(); }
};
