#pragma once

#include "shell/ui/TBorlexSubForm.h"

// The base of the program's modal dialogs.
class TBorlexDlgForm : public TBorlexSubForm
{
public:
    explicit TBorlexDlgForm(QWidget* parent = nullptr);
};
