#include "shell/ui/TBorlexTabSheet.h"

TBorlexTabSheet::TBorlexTabSheet(QWidget* parent) : QWidget(parent) {}
