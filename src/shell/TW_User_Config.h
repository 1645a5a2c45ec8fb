#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_HTTP_ProxyConfig;

// The settings of the user at this workstation, edited by the user-settings command: for now the
// proxy of the program's downloads. Only the parts say where they are kept; the object itself is
// never stored.
class TWClass_User_Config : public TW_Borlex
{
    BORLEX_CLASS(TWClass_User_Config)

    enum : uint8_t
    {
        PropHTTP_ProxyConfig = 1,
    };

    void InitProperties() override;
    // "User settings".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 334; }
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    void TreeViewUI_CreateChildNodes() override;

    TWClass_HTTP_ProxyConfig* HTTP_ProxyConfig() const;
};
