/*
 * Stores a unit's names, symbols and rule as child properties and reads them back for display,
 * sorting, validation and look-up. SymbolShortName and SymbolLongName fall back to other languages
 * and serve display, whereas SymbolInLanguage takes one language as entered and is what HasSymbol
 * and validation build on.
 */
#include "foundation/units/TW_GUnitSystem_Unit.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"

BORLEX_CLASS_IMPL(TWClass_GUnitSystem_Unit, TW_Borlex)

void TWClass_GUnitSystem_Unit::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_LocalizeStrings>(NameLocalizeStringsIdent);
    InitBorlexClass<TWClass_LocalizeStrings>(SymbolLocalizeStringsIdent);
    InitProperty<TW_PropertyString>(ExpressionIdent);
}

QString TWClass_GUnitSystem_Unit::GetUserClassName() const
{
    return TextOrLocalized(SymbolLongName(), 3469);
}

TWVariant TWClass_GUnitSystem_Unit::GetSortValue() const
{
    // The symbol follows the name, so units with equal names are ordered by symbol.
    return TWVariant(GetUserClassName() + SymbolShortName());
}

bool TWClass_GUnitSystem_Unit::ClassIsValid(TTW_ValidInfo& validInfo)
{
    if (!Expression().isEmpty() && !SymbolInLanguage(gstr_german).isEmpty())
        return true;
    // Filled in only on failure; a valid unit leaves validInfo untouched.
    validInfo.IsValid = false;
    validInfo.InvalidEmpty = true;
    validInfo.InvalidClass = this;
    validInfo.ErrorNumber = 1035;
    validInfo.ErrorMessage = LocalizedString(1035);
    return false;
}

TWClass_LocalizeStrings* TWClass_GUnitSystem_Unit::NameLocalizeStrings() const
{
    return ChildAs<TWClass_LocalizeStrings>(NameLocalizeStringsIdent);
}

TWClass_LocalizeStrings* TWClass_GUnitSystem_Unit::SymbolLocalizeStrings() const
{
    return ChildAs<TWClass_LocalizeStrings>(SymbolLocalizeStringsIdent);
}

QString TWClass_GUnitSystem_Unit::SymbolShortName(TResourceLanguage language) const
{
    const TWClass_LocalizeStrings* symbols = SymbolLocalizeStrings();
    return symbols ? symbols->GetUIString(language) : QString();
}

QString TWClass_GUnitSystem_Unit::SymbolLongName(TResourceLanguage language) const
{
    const TWClass_LocalizeStrings* names = NameLocalizeStrings();
    return names ? names->GetUIString(language) : QString();
}

QString TWClass_GUnitSystem_Unit::SymbolInLanguage(TResourceLanguage language) const
{
    const TWClass_LocalizeStrings* symbols = SymbolLocalizeStrings();
    return symbols ? symbols->GetString(language) : QString();
}

bool TWClass_GUnitSystem_Unit::HasSymbol(const QString& symbol) const
{
    if (symbol.isEmpty())
        return false;
    // Must cover the same languages, through the same accessor, as ForEachUnitSymbol. If it
    // covered fewer, LookUp would reject symbols that the dictionary lists, and FindUnit would
    // rebuild on each such call and still return null.
    for (int language = gstr_german; language <= TResourceLanguageLast; ++language) {
        if (SymbolInLanguage(static_cast<TResourceLanguage>(language)) == symbol)
            return true;
    }
    return false;
}
