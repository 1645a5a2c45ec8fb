#include "automation/links/TW_WLLinkParams.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_WLLinkParams, TW_Borlex)

void TWClass_WLLinkParams::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropBorlexServiceAction);
    InitProperty<TW_PropertyString>(PropURLParams);
    InitProperty<TW_PropertyString>(PropHREFMacro);
}
