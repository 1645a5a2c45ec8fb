/*
 * Passes the parent on to TBorlexFrame and adds no behaviour.
 */
#include "gui/TBasicBorlexFrame.h"

TBasicBorlexFrame::TBasicBorlexFrame(QWidget* parent) : TBorlexFrame(parent) {}
