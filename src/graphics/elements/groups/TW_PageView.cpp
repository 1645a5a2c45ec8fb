/*
 * Registers the stored centre and zoom of a view, without setting defaults of its own.
 */
#include "graphics/elements/groups/TW_PageView.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_PageView, TW_Borlex)

void TWClass_PageView::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyInt32>(PropCenterX);
    InitProperty<TW_PropertyInt32>(PropCenterY);
    InitProperty<TW_PropertyReal>(PropZoom);
}
