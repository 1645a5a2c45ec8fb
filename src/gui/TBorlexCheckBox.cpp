/*
 * Sets a check box's caption, position and width in one call, where 100 pixels of text give a
 * width of 130, and recolours the caption through the widget's palette.
 */
#include "gui/TBorlexCheckBox.h"

TBorlexCheckBox::TBorlexCheckBox(QWidget* parent) : QCheckBox(parent) {}

void TBorlexCheckBox::AutoDimension(int left, int top, int textWidth, const QString& text)
{
    setText(text);
    setGeometry(left, top, textWidth + 30, height());
}

void TBorlexCheckBox::SetFontColor(const QColor& colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    colours.setColor(QPalette::ButtonText, colour);
    setPalette(colours);
}
