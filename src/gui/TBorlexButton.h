#pragma once

#include <QPoint>
#include <QPushButton>

// The program's push button.
class TBorlexButton : public QPushButton
{
public:
    explicit TBorlexButton(QWidget* parent = nullptr);

    // The screen position of the button's bottom centre, where a message about it is placed.
    QPoint GetMessagePos() const;
};
