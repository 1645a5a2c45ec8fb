/*
 * Switches editing off, so entries are picked and not typed.
 */
#include "gui/TBorlexCBDropDownList.h"

TBorlexCBDropDownList::TBorlexCBDropDownList(QWidget* parent) : TBorlexComboBox(parent)
{
    setEditable(false);
}
