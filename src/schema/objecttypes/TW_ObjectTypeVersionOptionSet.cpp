/*
 * Describes one version rule as stored properties, plus three plain strings that are filled in on
 * copies used as messages. The strings lie outside the property system, so they have their own
 * step in AssignRuntime.
 */
#include "schema/objecttypes/TW_ObjectTypeVersionOptionSet.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"

BORLEX_CLASS_IMPL(TWClass_ObjectTypeVersionOptionSet, TW_Borlex)

void TWClass_ObjectTypeVersionOptionSet::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropActionType);
    InitProperty<TW_PropertyByte>(PropErrorType);
    InitBorlexClass<TWClass_LocalizeStrings>(PropVersionMessage);
    InitProperty<TW_PropertyString>(PropValidVersion);
}

QString TWClass_ObjectTypeVersionOptionSet::GetUserClassName() const
{
    return TextOrLocalized(ValidVersion(), 8763);
}

void TWClass_ObjectTypeVersionOptionSet::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // A source of another class, or null, leaves the three strings as they are.
    if (const auto* set = dynamic_cast<const TWClass_ObjectTypeVersionOptionSet*>(source)) {
        FOTLongName = set->FOTLongName;
        FDBVersionStr = set->FDBVersionStr;
        FSysVersionStr = set->FSysVersionStr;
    }
}

TWClass_LocalizeStrings* TWClass_ObjectTypeVersionOptionSet::VersionMessage() const
{
    return ChildAs<TWClass_LocalizeStrings>(PropVersionMessage);
}

QStringList TWClass_ObjectTypeVersionOptionSet::ErrorTypeNames()
{
    // The position in the list is the ErrorType value, 0 first, so the order must not change.
    return {LocalizedString(2787), LocalizedString(6291)};
}
