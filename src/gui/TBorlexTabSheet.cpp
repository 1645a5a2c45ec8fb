/*
 * Hands the parent on to QWidget; the page adds no behaviour here.
 */
#include "gui/TBorlexTabSheet.h"

TBorlexTabSheet::TBorlexTabSheet(QWidget* parent) : QWidget(parent) {}
