/*
 * Holds the descriptive properties of a dictionary and derives the cut characters from its
 * delimiters and options. PrepareDelimiters fills these run-time fields, so each change to its two
 * inputs made through the methods here ends by calling it.
 */
#include "dictionaries/model/TW_DictionaryDescription.h"

#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_Strings.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DictionaryDescription, TW_Borlex)

void TWClass_DictionaryDescription::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDescriptor);
    InitProperty<TW_PropertyString>(PropDisplayName);
    InitProperty<TW_PropertyWord32>(PropOptions);
    InitProperty<TW_PropertyWord16>(PropClassLanguage);
    InitProperty<TW_PropertyString>(PropDelimiters);
}

void TWClass_DictionaryDescription::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    PrepareDelimiters();
}

void TWClass_DictionaryDescription::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    PrepareDelimiters();
}

void TWClass_DictionaryDescription::SetOptions(uint32_t value)
{
    SetPVWord32(PropOptions, value);
    // The new value replaces all option bits at once, dicopt_MainDelimiter possibly among them.
    PrepareDelimiters();
}

void TWClass_DictionaryDescription::SetDelimiters(const QString& value)
{
    SetPVString(PropDelimiters, value);
    PrepareDelimiters();
}

void TWClass_DictionaryDescription::SetOption(int bit, bool value)
{
    SetItemOption(PropOptions, bit, value);
    if (bit == dicopt_MainDelimiter)
        PrepareDelimiters();
}

void TWClass_DictionaryDescription::PrepareDelimiters()
{
    FCutChar = Delimiters();
    // Both are cleared first so that no character from earlier settings remains when the
    // delimiters are now shorter.
    FCutMain = QChar();
    FCutDef = QChar();
    // With the option, delimiters "/-" give FCutMain "/" and FCutDef "-". Without it, FCutDef is
    // "/" and FCutMain stays null.
    if (Option(dicopt_MainDelimiter)) {
        if (FCutChar.size() > 0)
            FCutMain = FCutChar.at(0);
        if (FCutChar.size() > 1)
            FCutDef = FCutChar.at(1);
    } else if (!FCutChar.isEmpty()) {
        FCutDef = FCutChar.at(0);
    }
}

bool TWClass_DictionaryDescription::IsInMemDescriptor(const QString& descriptor)
{
    // The first name is tested as a prefix, so "%IMD1" matches; the other two must match in full.
    return Ext_SameTextAZ(descriptor.left(4), u"%IMD"_s) || Ext_SameTextAZ(descriptor, u"$GEGTYPE"_s) ||
           Ext_SameTextAZ(descriptor, u"$GEGBEHA"_s);
}

bool TWClass_DictionaryDescription::IsInMem() const
{
    return IsInMemDescriptor(Descriptor());
}

bool TWClass_DictionaryDescription::YIRM_IsDGK5() const
{
    return Ext_SameTextAZ(Descriptor(), u"SHDGK5"_s);
}

bool TWClass_DictionaryDescription::CheckSpaces(const QString& text) const
{
    // Here a text passes when trimming removes nothing, so "a b" is accepted. For other
    // dictionaries one blank at any place fails, while an empty text passes.
    if (YIRM_IsDGK5())
        return text.size() == Ext_TrimBlanks(text).size();
    return !text.contains(u' ');
}
