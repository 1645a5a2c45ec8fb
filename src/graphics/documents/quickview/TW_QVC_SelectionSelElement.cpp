#include "graphics/documents/quickview/TW_QVC_SelectionSelElement.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_QVC_SelectionSelElement, TWClass_QVC_Elementar)

void TWClass_QVC_SelectionSelElement::InitProperties()
{
    TWClass_QVC_Elementar::InitProperties();
    InitProperty<TW_PropertyString>(PropSelectorName);
    InitProperty<TW_PropertyString>(PropParam);
    InitProperty<TW_PropertyString>(PropFrameHTML);
}

QString TWClass_QVC_SelectionSelElement::GetUserClassName() const
{
    return LocalizedString(3663);
}
