/*
 * Colours the caption through the button's own palette, in both text roles, and leaves its other
 * colours alone.
 */
#include "gui/TBorlexRadioButton.h"

TBorlexRadioButton::TBorlexRadioButton(QWidget* parent) : QRadioButton(parent) {}

void TBorlexRadioButton::SetFontColor(const QColor& colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    colours.setColor(QPalette::ButtonText, colour);
    setPalette(colours);
}
