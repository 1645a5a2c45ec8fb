/*
 * Builds the node for the user's settings with the proxy configuration as its child, created in
 * InitProperties and shown in the tree on demand.
 */
#include "shell/TW_User_Config.h"

#include "foundation/net/TW_HTTP_ProxyConfig.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_User_Config, TW_Borlex)

void TWClass_User_Config::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_HTTP_ProxyConfig>(PropHTTP_ProxyConfig);
}

QString TWClass_User_Config::GetUserClassName() const
{
    return LocalizedString(5451);
}

void TWClass_User_Config::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection())
        return;
    // The child is tested first, so a missing one simply adds no node.
    if (TWClass_HTTP_ProxyConfig* proxy = HTTP_ProxyConfig())
        TreeViewUI_AddChildClass(proxy);
}

TWClass_HTTP_ProxyConfig* TWClass_User_Config::HTTP_ProxyConfig() const
{
    return ChildAs<TWClass_HTTP_ProxyConfig>(PropHTTP_ProxyConfig);
}
