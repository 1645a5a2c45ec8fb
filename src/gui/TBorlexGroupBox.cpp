#include "shell/ui/TBorlexGroupBox.h"

TBorlexGroupBox::TBorlexGroupBox(QWidget* parent) : QGroupBox(parent) {}
