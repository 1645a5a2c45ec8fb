#pragma once

#include "foundation/model/TW_Borlex.h"

// Selects the page of a quick-view selector's HTML frame text: a selector of the portal service's
// quick-settings templates answers this class from GetFrameClass (in a layout it keeps its own
// page), and the frame registry maps it to that page. It carries nothing itself.
class TWFrame_QVC_PortalHTML : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_QVC_PortalHTML)
};
