#include "graphics/elements/pictures/TW_PictureCreateFromURL.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_PictureCreateFromURL, TW_Borlex)

void TWClass_PictureCreateFromURL::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropCreateFromURL);
}

QString TWClass_PictureCreateFromURL::GetUserClassName() const
{
    return LocalizedString(3167);
}
