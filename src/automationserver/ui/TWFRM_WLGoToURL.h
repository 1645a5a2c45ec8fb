#pragma once

#include "automationserver/ui/TWFRM_PortalMacroFrame.h"

// The page of a go-to-website link: the address, a macro text written in the macro editor that entering the field opens.
class TWFRM_WLGoToURL : public TWFRM_PortalMacroFrame
{
public:
    explicit TWFRM_WLGoToURL(QWidget* owner = nullptr);
};
