#pragma once

#include "graphics/elements/text/ui/TWFRM_FontBasicStack.h"

// A font with its alignment, angle and background: texts, log texts, report headers, user texts.
class TWFRM_Font : public TWFRM_FontBasicStack
{
public:
    explicit TWFRM_Font(QWidget* owner = nullptr);
};
