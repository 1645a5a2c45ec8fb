#include "shell/ui/TBorlexCBDropDownList.h"

TBorlexCBDropDownList::TBorlexCBDropDownList(QWidget* parent) : TBorlexComboBox(parent)
{
    setEditable(false);
}
