#pragma once

#include "graphics/elements/text/ui/TWFRM_FontBasicStack.h"

// A font with the cell alignment of table reports.
class TWFRM_FontBasicSpecialAlign : public TWFRM_FontBasicStack
{
public:
    explicit TWFRM_FontBasicSpecialAlign(QWidget* owner = nullptr);
};
