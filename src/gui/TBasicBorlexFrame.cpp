#include "shell/ui/TBasicBorlexFrame.h"

TBasicBorlexFrame::TBasicBorlexFrame(QWidget* parent) : TBorlexFrame(parent) {}
