#pragma once

#include "automationserver/ui/TWFRM_PortalMacroFrame.h"

class TBorlexEdit;

// The page of one query of a portal request: the query's name and the text that extends its
// parameters.
class TWFRM_WLQuery : public TWFRM_PortalMacroFrame
{
public:
    explicit TWFRM_WLQuery(QWidget* owner = nullptr);

    TBorlexEdit* EdExtendedParams() const { return FEdExtendedParams; }

private:
    TBorlexEdit* FEdExtendedParams = nullptr;
};
