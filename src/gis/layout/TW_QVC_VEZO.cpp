/*
 * Gives the quick-view container a single child, the map rotation selector, which is set up with
 * the properties and later fetched by its property number.
 */
#include "gis/layout/TW_QVC_VEZO.h"

#include "gis/layout/TW_QVC_MapRotation.h"

#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_QVC_VEZO, TW_Borlex)

void TWClass_QVC_VEZO::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_QVC_MapRotation>(PropMapRotation, 1);
}

QString TWClass_QVC_VEZO::GetUserClassName() const
{
    return LocalizedString(4958);
}

TWClass_QVC_MapRotation* TWClass_QVC_VEZO::QVC_MapRotation() const
{
    return ChildAs<TWClass_QVC_MapRotation>(PropMapRotation);
}
