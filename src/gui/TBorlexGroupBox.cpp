/*
 * Hands the parent to QGroupBox, which makes it the owner.
 */
#include "gui/TBorlexGroupBox.h"

TBorlexGroupBox::TBorlexGroupBox(QWidget* parent) : QGroupBox(parent) {}
