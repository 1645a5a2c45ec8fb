#pragma once

#include "graphics/elements/text/ui/TWFRM_FontBasicStack.h"

// A font with its horizontal alignment and angle: the texts of time axes.
class TWFRM_FontBasicAngleHorAlign : public TWFRM_FontBasicStack
{
public:
    explicit TWFRM_FontBasicAngleHorAlign(QWidget* owner = nullptr);
};
