#include "shell/ui/TBorlexListBox.h"

TBorlexListBox::TBorlexListBox(QWidget* parent) : QListWidget(parent) {}
