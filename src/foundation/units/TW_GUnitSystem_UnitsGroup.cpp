/*
 * Ties a name in several languages to the list of units it stands for. Both are child objects set
 * up in InitProperties and fetched again by ident; every reader tests the fetched child for null
 * before using it.
 */
#include "foundation/units/TW_GUnitSystem_UnitsGroup.h"

#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/units/TW_GUnitSystem_Units.h"

BORLEX_CLASS_IMPL(TWClass_GUnitSystem_UnitsGroup, TW_Borlex)

void TWClass_GUnitSystem_UnitsGroup::InitProperties()
{
    TW_Borlex::InitProperties();
    // The class and ident of each child must agree with the ones its accessor passes to ChildAs
    // below.
    InitBorlexClass<TWClass_LocalizeStrings>(NameLocalizeStringsIdent);
    InitBorlexClass<TWClass_GUnitSystem_Units>(UnitsIdent, 1);
}

QString TWClass_GUnitSystem_UnitsGroup::GetUserClassName() const
{
    const TWClass_LocalizeStrings* names = NameLocalizeStrings();
    return names ? names->GetUIString(gstr_automatic) : QString();
}

TWClass_LocalizeStrings* TWClass_GUnitSystem_UnitsGroup::NameLocalizeStrings() const
{
    return ChildAs<TWClass_LocalizeStrings>(NameLocalizeStringsIdent);
}

TWClass_GUnitSystem_Units* TWClass_GUnitSystem_UnitsGroup::Units() const
{
    return ChildAs<TWClass_GUnitSystem_Units>(UnitsIdent);
}

void TWClass_GUnitSystem_UnitsGroup::GetSymbolsAsList(QStringList& list) const
{
    // Without a units child the caller's list stays as it was.
    if (const TWClass_GUnitSystem_Units* units = Units())
        units->GetSymbolsAsList(list);
}
