#include "shell/ui/TBorlexDlgForm.h"

TBorlexDlgForm::TBorlexDlgForm(QWidget* parent) : TBorlexSubForm(parent) {}
