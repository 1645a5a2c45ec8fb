/*
 * Registers the RTF flag and the child string of a symbol text, and reads and writes the text
 * through that child.
 */
#include "graphics/elements/legends/TW_SymbolText.h"

#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_String.h"

BORLEX_CLASS_IMPL(TWClass_SymbolText, TW_Borlex)

void TWClass_SymbolText::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropUseRTFText);
    InitBorlexClass<TWClass_String>(PropSymbolString);
}

TWClass_String* TWClass_SymbolText::SymbolString() const
{
    return ChildAs<TWClass_String>(PropSymbolString);
}

QString TWClass_SymbolText::Text() const
{
    const TWClass_String* text = SymbolString();
    return text ? text->GetStringValue() : QString();
}

void TWClass_SymbolText::SetText(const QString& text)
{
    // Without the child string the call does nothing; no string is created here.
    if (TWClass_String* value = SymbolString())
        value->SetStringValue(text);
}
