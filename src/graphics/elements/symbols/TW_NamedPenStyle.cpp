/*
 * Pairs a named Windows pen style with a child object for its dashes, and replaces an empty name
 * when reading or setting the user class name.
 */
#include "graphics/elements/symbols/TW_NamedPenStyle.h"

#include "foundation/model/TW_Property.h"
#include "graphics/elements/symbols/TW_UserPenStyleItems.h"

BORLEX_CLASS_IMPL(TWClass_NamedPenStyle, TW_Borlex)

void TWClass_NamedPenStyle::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropEntryName);
    InitProperty<TW_PropertyWord32>(PropWinPenStyle);
    // InitPenStylePalette adds dashes right after creating an entry, so this child must exist once
    // the entry is initialised.
    InitBorlexClass<TWClass_UserPenStyleItems>(PropUserPenStyleItems);
}

QString TWClass_NamedPenStyle::GetUserClassName() const
{
    return TextOrLocalized(EntryName(), 1025);
}

void TWClass_NamedPenStyle::SetUserClassName(const QString& name)
{
    SetEntryName(TextOrLocalized(name, 1042));
}

TWClass_UserPenStyleItems* TWClass_NamedPenStyle::UserPenStyleItems() const
{
    return ChildAs<TWClass_UserPenStyleItems>(PropUserPenStyleItems);
}
