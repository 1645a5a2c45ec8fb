/*
 * Holds a descriptor and a string list of mask names; InitProperties creates both, so it has to
 * run before MaskDescriptors is used.
 */
#include "editor/masks/TW_InputMaskList.h"

#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"

BORLEX_CLASS_IMPL(TWClass_InputMaskList, TW_Borlex)

void TWClass_InputMaskList::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDescriptor);
    InitBorlexClass<TWClass_StringList>(PropMaskDescriptors);
}

TWClass_StringList* TWClass_InputMaskList::MaskDescriptors() const
{
    return ChildAs<TWClass_StringList>(PropMaskDescriptors);
}
