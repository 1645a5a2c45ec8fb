#include "gui/TBorlexButton.h"

TBorlexButton::TBorlexButton(QWidget* parent) : QPushButton(parent) {}

QPoint TBorlexButton::GetMessagePos() const
{
    return mapToGlobal(QPoint(width() / 2, height()));
}
