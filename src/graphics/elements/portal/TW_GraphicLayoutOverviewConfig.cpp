/*
 * Registers the single string property that holds the object condition and supplies the class's
 * display name; the condition is stored here, not evaluated.
 */
#include "graphics/elements/portal/TW_GraphicLayoutOverviewConfig.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_GraphicLayoutOverviewConfig, TW_Borlex)

void TWClass_GraphicLayoutOverviewConfig::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropObjectCondition);
}

QString TWClass_GraphicLayoutOverviewConfig::GetUserClassName() const
{
    return LocalizedString(8876);
}
