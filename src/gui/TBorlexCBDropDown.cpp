/*
 * Starts editable; SetBorlexHelpText ends editing before the base class takes the text.
 */
#include "gui/TBorlexCBDropDown.h"

TBorlexCBDropDown::TBorlexCBDropDown(QWidget* parent) : TBorlexComboBox(parent)
{
    setEditable(true);
}

void TBorlexCBDropDown::SetBorlexHelpText(const QString& value)
{
    setEditable(false);
    TBorlexComboBox::SetBorlexHelpText(value);
}
