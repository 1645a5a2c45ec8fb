/*
 * Registers the label choice of a sample and the macro text that goes with it.
 */
#include "logs/params/TW_SampleTextMacro.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_SampleTextMacro, TW_Borlex)

void TWClass_SampleTextMacro::InitProperties()
{
    TW_Borlex::InitProperties();
    // Type 0 selects the built-in text, so a macro takes effect only once the type is 1.
    if (InitProperty<TW_PropertyByte>(PropTextType))
        SetTextType(0);
    InitProperty<TW_PropertyString>(PropTextMacro);
}

QString TWClass_SampleTextMacro::GetUserClassName() const
{
    return LocalizedString(1142);
}
