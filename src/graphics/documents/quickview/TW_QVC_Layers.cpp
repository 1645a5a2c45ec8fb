#include "graphics/documents/quickview/TW_QVC_Layers.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_QVC_Layers, TWClass_QVC_Elementar)

QString TWClass_QVC_Layers::GetUserClassName() const
{
    return LocalizedString(1083);
}
