#pragma once

#include "automationserver/ui/TWFRM_WLQueryParam.h"

// The page of one parameter handed to a quick-view configuration class: edited as a query
// parameter is.
class TWFRM_WLQLSettingParam : public TWFRM_WLQueryParam
{
public:
    explicit TWFRM_WLQLSettingParam(QWidget* owner = nullptr) : TWFRM_WLQueryParam(owner) {}
};
