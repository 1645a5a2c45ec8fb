/*
 * Stores when and in what order a system query shows up under an object-tree node. Slot 3 is
 * created as a byte property but read and written as a boolean by the inline accessors, so the
 * slot numbers and types set here must stay in step with them.
 */
#include "querymodel/TW_WQConfigSysExecute.h"

#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WQConfigSysExecute, TW_Borlex)

void TWClass_WQConfigSysExecute::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(1);
    InitBorlexClass<TWClass_StringList>(2);
    InitProperty<TW_PropertyByte>(3);
    InitProperty<TW_PropertyInt32>(4);
}

TWClass_StringList* TWClass_WQConfigSysExecute::NodeConditions() const
{
    return ChildAs<TWClass_StringList>(2);
}

void TWClass_WQConfigSysExecute::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7806;
}

QString TWClass_WQConfigSysExecute::GetUserClassName() const
{
    return LocalizedString(3488);
}
