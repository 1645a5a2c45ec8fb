/*
 * Hands the parent to QListWidget and adds no behaviour of its own.
 */
#include "gui/TBorlexListBox.h"

TBorlexListBox::TBorlexListBox(QWidget* parent) : QListWidget(parent) {}
