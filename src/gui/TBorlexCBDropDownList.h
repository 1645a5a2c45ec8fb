#pragma once

#include "gui/TBorlexComboBox.h"

// A pick list (not editable); entries usually carry their descriptor in brackets.
class TBorlexCBDropDownList : public TBorlexComboBox
{
public:
    explicit TBorlexCBDropDownList(QWidget* parent = nullptr);
};
