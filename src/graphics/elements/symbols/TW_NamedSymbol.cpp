/*
 * Holds the name of a palette entry and its symbol as a child object. The replacement for an empty
 * name sits in SetEntryName itself, so SetUserClassName only forwards to it and both store the
 * same text.
 */
#include "graphics/elements/symbols/TW_NamedSymbol.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"

BORLEX_CLASS_IMPL(TWClass_NamedSymbol, TW_Borlex)

namespace TWNamedSymbolDetail {

constexpr uint16_t TextUntitled = 1042;

} // namespace TWNamedSymbolDetail

void TWClass_NamedSymbol::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropEntryName);
    InitBorlexClass<TWClass_GraphicSymbol>(PropSymbol, 2);
}

QString TWClass_NamedSymbol::GetUserClassName() const
{
    // A name not yet set through SetEntryName may be empty, so the fallback is needed here too.
    return EntryName().isEmpty() ? LocalizedString(TWNamedSymbolDetail::TextUntitled) : EntryName();
}

void TWClass_NamedSymbol::SetEntryName(const QString& name)
{
    SetPVString(PropEntryName, name.isEmpty() ? LocalizedString(TWNamedSymbolDetail::TextUntitled) : name);
}

TWClass_GraphicSymbol* TWClass_NamedSymbol::Symbol() const
{
    return ChildAs<TWClass_GraphicSymbol>(PropSymbol);
}
