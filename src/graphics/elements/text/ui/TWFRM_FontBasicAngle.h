#pragma once

#include "graphics/elements/text/ui/TWFRM_FontBasicStack.h"

// A font with its angle.
class TWFRM_FontBasicAngle : public TWFRM_FontBasicStack
{
public:
    explicit TWFRM_FontBasicAngle(QWidget* owner = nullptr);
};
