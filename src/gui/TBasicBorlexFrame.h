#pragma once

#include "gui/TBorlexFrame.h"

// The base of the program's designed frames.
class TBasicBorlexFrame : public TBorlexFrame
{
public:
    explicit TBasicBorlexFrame(QWidget* parent = nullptr);
};
