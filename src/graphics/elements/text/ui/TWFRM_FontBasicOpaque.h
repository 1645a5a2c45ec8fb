#pragma once

#include "graphics/elements/text/ui/TWFRM_FontBasicStack.h"

// A font with its background: chart point labels, site-plan scenes.
class TWFRM_FontBasicOpaque : public TWFRM_FontBasicStack
{
public:
    explicit TWFRM_FontBasicOpaque(QWidget* owner = nullptr);
};
