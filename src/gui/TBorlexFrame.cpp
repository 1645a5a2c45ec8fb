#include "foundation/ui/TBorlexFrame.h"

TBorlexFrame::TBorlexFrame(QWidget* parent) : QWidget(parent) {}

TBorlexFrame::~TBorlexFrame() = default;
