/*
 * Registers the fields of the page-to-world mapping with their defaults and checks that the scales
 * can be inverted.
 */
#include "graphics/elements/groups/TW_ProjectionParams.h"

#include "foundation/model/TW_Property.h"

#include <cmath>

BORLEX_CLASS_IMPL(TWClass_ProjectionParams, TW_Borlex)

void TWClass_ProjectionParams::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyInt32>(PropPaperPosX);
    InitProperty<TW_PropertyInt32>(PropPaperPosY);
    InitProperty<TW_PropertyReal>(PropWorldPosX);
    InitProperty<TW_PropertyReal>(PropWorldPosY);
    // At 0.01 world units per page unit, 250 page units (25 mm) make 2.5 world units.
    if (InitProperty<TW_PropertyReal>(PropScaleX))
        SetScaleX(0.01);
    if (InitProperty<TW_PropertyReal>(PropScaleY))
        SetScaleY(0.01);
    if (InitProperty<TW_PropertyByte>(PropXDirectionRight))
        SetXDirectionRight(true);
    if (InitProperty<TW_PropertyByte>(PropYDirectionDown))
        SetYDirectionDown(true);
    InitProperty<TW_PropertyByte>(PropUseProjection);
}

bool TWClass_ProjectionParams::ProjectionValid() const
{
    const double x = ScaleX();
    const double y = ScaleY();
    // NaN would pass the tests against 0, hence isfinite. Negative scales count as valid.
    return std::isfinite(x) && std::isfinite(y) && x != 0 && y != 0;
}
