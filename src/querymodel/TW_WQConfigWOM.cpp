/*
 * Holds two display switches, both on by default, and two lists of command identifiers that
 * restrict what the nodes offer. The lists work as allow lists, one for the query's own node and
 * one for its result objects.
 */
#include "querymodel/TW_WQConfigWOM.h"

#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WQConfigWOM, TW_Borlex)

void TWClass_WQConfigWOM::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(1))
        SetPVBoolean(1, true);
    if (InitProperty<TW_PropertyByte>(2))
        SetPVBoolean(2, true);
    InitBorlexClass<TWClass_IDList>(3);
    InitBorlexClass<TWClass_IDList>(4);
}

TWClass_IDList* TWClass_WQConfigWOM::MethodListQuery() const
{
    return ChildAs<TWClass_IDList>(3);
}

TWClass_IDList* TWClass_WQConfigWOM::MethodListResultObjects() const
{
    return ChildAs<TWClass_IDList>(4);
}

bool TWClass_WQConfigWOM::IsHiddenQueryMethod(int32_t methodIdent) const
{
    const TWClass_IDList* list = MethodListQuery();
    // With 5 and 9 in the list, 7 is hidden and 5 is not; a missing list hides nothing, like an
    // empty one. The cast turns a negative identifier into a large unsigned one before the lookup.
    return list && list->Count() > 0 && !list->HasID(static_cast<uint32_t>(methodIdent));
}

bool TWClass_WQConfigWOM::IsHiddenResultObjectsMethod(int32_t methodIdent) const
{
    const TWClass_IDList* list = MethodListResultObjects();
    return list && list->Count() > 0 && !list->HasID(static_cast<uint32_t>(methodIdent));
}

void TWClass_WQConfigWOM::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7808;
}

QString TWClass_WQConfigWOM::GetUserClassName() const
{
    return LocalizedString(5814);
}
