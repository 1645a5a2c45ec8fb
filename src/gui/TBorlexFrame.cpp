#include "gui/TBorlexFrame.h"

TBorlexFrame::TBorlexFrame(QWidget* parent) : QWidget(parent) {}

TBorlexFrame::~TBorlexFrame() = default;
