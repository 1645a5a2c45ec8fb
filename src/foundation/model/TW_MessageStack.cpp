#include "foundation/model/TW_MessageStack.h"

#include "foundation/model/TW_StringList.h"

BORLEX_CLASS_IMPL(TWClass_MessageStack, TW_Borlex)

void TWClass_MessageStack::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_StringList>(PropMessages);
}

TWClass_StringList* TWClass_MessageStack::Messages() const
{
    return ChildAs<TWClass_StringList>(PropMessages);
}
