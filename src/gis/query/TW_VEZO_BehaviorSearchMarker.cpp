/*
 * Creates the cross colour property, writing 255 only when InitProperty returns true, and supplies
 * the class's localized display name.
 */
#include "gis/query/TW_VEZO_BehaviorSearchMarker.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_BehaviorSearchMarker, TW_Borlex)

void TWClass_VEZO_BehaviorSearchMarker::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyInt32>(PropCrossColor))
        SetCrossColor(255);
}

QString TWClass_VEZO_BehaviorSearchMarker::GetUserClassName() const
{
    return LocalizedString(10061);
}
