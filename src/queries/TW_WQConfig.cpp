
/*
 * Builds a configuration object with three child objects under idents 1 to 3 and gives typed
 * access to them; each getter must ask for the ident its child was set up with.
 */
#include "foundation/model/TW_StringList.h"

BORLEX_CLASS_IMPL(TWClass_WQConfig, TW_Borlex)

void TWClass_WQConfig::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_StringList>(1);
    InitBorlexClass<TWClass_WQConfigSysExecute>(2);
    InitBorlexClass<TWClass_WQConfigWOM>(3);
}

TWClass_StringList* TWClass_WQConfig::QueryConditions() const
{
    return ChildAs<TWClass_StringList>(1);
}

TWClass_WQConfigSysExecute* TWClass_WQConfig::ConfigSysExecute() const
{
    return ChildAs<TWClass_WQConfigSysExecute>(2);
}

TWClass_WQConfigWOM* TWClass_WQConfig::ConfigWOM() const
{
    return ChildAs<TWClass_WQConfigWOM>(3);
}
