#pragma once

#include "automationserver/ui/TWFRM_PortalMacroFrame.h"

// The page of one object ID of a portal request: its macro text.
class TWFRM_WLObjectID : public TWFRM_PortalMacroFrame
{
public:
    explicit TWFRM_WLObjectID(QWidget* owner = nullptr);
};
