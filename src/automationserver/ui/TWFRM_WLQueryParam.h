#pragma once

#include "automationserver/ui/TWFRM_PortalMacroFrame.h"

// The page of one parameter of a portal request's query: its macro text.
class TWFRM_WLQueryParam : public TWFRM_PortalMacroFrame
{
public:
    explicit TWFRM_WLQueryParam(QWidget* owner = nullptr);
};
