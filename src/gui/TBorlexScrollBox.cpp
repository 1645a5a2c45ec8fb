#include "shell/ui/TBorlexScrollBox.h"

TBorlexScrollBox::TBorlexScrollBox(QWidget* parent) : QScrollArea(parent) {}
