#pragma once

#include "gui/TBorlexCxNumericEdit.h"

// The numeric editor of forms: 0 is shown as "0".
class TBorlexNumericEdit : public TBorlexCxNumericEdit
{
public:
    explicit TBorlexNumericEdit(QWidget* parent = nullptr);
};
