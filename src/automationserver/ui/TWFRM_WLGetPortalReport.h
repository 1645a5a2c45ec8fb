#pragma once

#include "automationserver/ui/TWFRM_PortalMacroFrame.h"

// The page of a portal-report link: the layout list and the report, each typed or written in the macro editor.
class TWFRM_WLGetPortalReport : public TWFRM_PortalMacroFrame
{
public:
    explicit TWFRM_WLGetPortalReport(QWidget* owner = nullptr);
};
