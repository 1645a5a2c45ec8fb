/*
 * Pairs a stored name with a child line; reading and writing an empty name use different
 * substitute texts, and only the one used for writing is stored.
 */
#include "graphics/elements/lines/TW_NamedLine.h"

#include "foundation/model/TW_Property.h"
#include "graphics/elements/lines/TW_Line.h"

BORLEX_CLASS_IMPL(TWClass_NamedLine, TW_Borlex)

void TWClass_NamedLine::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropEntryName);
    InitBorlexClass<TWClass_Line>(PropLine);
}

QString TWClass_NamedLine::GetUserClassName() const
{
    return TextOrLocalized(EntryName(), 1025);
}

void TWClass_NamedLine::SetUserClassName(const QString& name)
{
    SetEntryName(TextOrLocalized(name, 1042));
}

TWClass_Line* TWClass_NamedLine::Line() const
{
    return ChildAs<TWClass_Line>(PropLine);
}
