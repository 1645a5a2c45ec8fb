#include "measurements/model/inputproperties/TW_InputPropertyFileName.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_InputPropertyFileName, TW_Borlex)

void TWClass_InputPropertyFileName::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropFileType);
    InitProperty<TW_PropertyString>(PropFileExtensions);
    InitProperty<TW_PropertyByte>(PropAllowInputTypeNoValue);
}

QString TWClass_InputPropertyFileName::GetUserClassName() const
{
    return LocalizedString(6464);
}
