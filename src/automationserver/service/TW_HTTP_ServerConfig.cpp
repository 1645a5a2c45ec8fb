/*
 * Sets up the server's preferences with their defaults and gives typed access to the two child
 * objects, web sites and script settings. The plain values are read and written by the inline
 * accessors of the class.
 */
#include "automationserver/service/TW_HTTP_ServerConfig.h"

#include "automationserver/service/TW_BorlexConfigWebSites.h"
#include "automationserver/service/TW_HTTP_JScriptSettings.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_HTTP_ServerConfig, TW_Borlex)

void TWClass_HTTP_ServerConfig::InitProperties()
{
    TW_Borlex::InitProperties();
    // The default is set only when InitProperty returns true. Port 80 is the standard port for
    // HTTP.
    if (InitProperty<TW_PropertyWord32>(PropPort))
        SetPort(80);
    // The log folder gets no default here, and while it is empty the error stack writes no log and
    // no statistics are loaded.
    InitProperty<TW_PropertyString>(PropLogFileFolder);
    InitProperty<TW_PropertyString>(PropErrorPageHTML);
    InitProperty<TW_PropertyString>(PropBaseURL);
    InitBorlexClass<TWClass_BorlexConfigWebSites>(ChildConfigWebSites, 1);
    InitProperty<TW_PropertyByte>(PropUseJScript);
    InitBorlexClass<TWClass_HTTP_JScriptSettings>(ChildJScriptSettings);
    if (InitProperty<TW_PropertyString>(PropMainPageTitle))
        SetMainPageTitle(u"Borlex Server"_s);
    if (InitProperty<TW_PropertyByte>(PropServerLanguageID))
        SetServerLanguageID(gstr_english);
}

QString TWClass_HTTP_ServerConfig::GetUserClassName() const
{
    return LocalizedString(1545);
}

TWClass_BorlexConfigWebSites* TWClass_HTTP_ServerConfig::ConfigWebSites() const
{
    return ChildAs<TWClass_BorlexConfigWebSites>(ChildConfigWebSites);
}

TWClass_HTTP_JScriptSettings* TWClass_HTTP_ServerConfig::JScriptSettings() const
{
    return ChildAs<TWClass_HTTP_JScriptSettings>(ChildJScriptSettings);
}
