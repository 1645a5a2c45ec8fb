/*
 * Groups three id lists, which InitProperties sets up as children and the accessors fetch by
 * property number.
 */
#include "dictionaries/model/TW_DictionaryCodeTypes.h"

#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_DictionaryCodeTypes, TW_Borlex)

void TWClass_DictionaryCodeTypes::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_IDList>(PropTypes);
    InitBorlexClass<TWClass_IDList>(PropTransitions);
    InitBorlexClass<TWClass_IDList>(PropAttributes);
}

QString TWClass_DictionaryCodeTypes::GetUserClassName() const
{
    return LocalizedString(3469);
}

TWClass_IDList* TWClass_DictionaryCodeTypes::Types() const
{
    return ChildAs<TWClass_IDList>(PropTypes);
}

TWClass_IDList* TWClass_DictionaryCodeTypes::Transitions() const
{
    return ChildAs<TWClass_IDList>(PropTransitions);
}

TWClass_IDList* TWClass_DictionaryCodeTypes::Attributes() const
{
    return ChildAs<TWClass_IDList>(PropAttributes);
}

TWClass_IDList* TWClass_DictionaryCodeTypes::ListByNumber(int32_t listNumber) const
{
    switch (listNumber) {
    case 0:
        return Types();
    case 1:
        return Transitions();
    // Numbers are not checked: 2, 7 and -1 all give the attributes, so a fourth list would need
    // its own case before this one.
    default:
        return Attributes();
    }
}

bool TWClass_DictionaryCodeTypes::HasTypeInfo() const
{
    // The lists are used without a null check, so InitProperties must have run before. One id in
    // one list is enough for true.
    return Types()->Count() + Transitions()->Count() + Attributes()->Count() > 0;
}
