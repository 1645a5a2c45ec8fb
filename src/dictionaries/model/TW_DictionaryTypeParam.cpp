/*
 * Registers the four properties of a code type after those of the base class and hands out the
 * nested code types through the child kept under PropTypeTypes.
 */
#include "dictionaries/model/TW_DictionaryTypeParam.h"

#include "dictionaries/model/TW_DictionaryCodeTypes.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_DictionaryTypeParam, TW_Borlex)

void TWClass_DictionaryTypeParam::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord32>(PropTypeID);
    InitProperty<TW_PropertyString>(PropTypeName);
    InitProperty<TW_PropertyWord32>(PropTypeOption);
    InitBorlexClass<TWClass_DictionaryCodeTypes>(PropTypeTypes);
}

QString TWClass_DictionaryTypeParam::GetUserClassName() const
{
    const QString name = TypeName();
    // A type without a name still needs a caption, so text 1778 stands in.
    return name.isEmpty() ? LocalizedString(1778) : name;
}

TWClass_DictionaryCodeTypes* TWClass_DictionaryTypeParam::TypeTypes() const
{
    return ChildAs<TWClass_DictionaryCodeTypes>(PropTypeTypes);
}
