#pragma once

#include "automationserver/ui/TWFRM_PortalMacroFrame.h"

// The page of a show-document link: the data source or parameter text, written as the address page's is.
class TWFRM_WLShowDocument : public TWFRM_PortalMacroFrame
{
public:
    explicit TWFRM_WLShowDocument(QWidget* owner = nullptr);
};
