/*
 * Hands the parent on to QScrollArea, which does all the scrolling.
 */
#include "gui/TBorlexScrollBox.h"

TBorlexScrollBox::TBorlexScrollBox(QWidget* parent) : QScrollArea(parent) {}
