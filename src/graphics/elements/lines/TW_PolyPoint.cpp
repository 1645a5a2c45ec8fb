/*
 * Stores a point twice, as whole page coordinates and as real ones, and shows the real pair in its
 * caption. The editor is chosen by looking up the parents, so it depends on where the point sits.
 */
#include "graphics/elements/lines/TW_PolyPoint.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "graphics/elements/lines/TW_UserPolyLine.h"

BORLEX_CLASS_IMPL(TWClass_PolyPoint, TW_Borlex)
BORLEX_CLASS_IMPL(TWFrame_PolyPointAbs, TW_Borlex)

void TWClass_PolyPoint::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyInt32>(PropX);
    InitProperty<TW_PropertyInt32>(PropY);
    InitProperty<TW_PropertyReal>(PropRX);
    InitProperty<TW_PropertyReal>(PropRY);
    InitProperty<TW_PropertyByte>(PropUnstetig);
}

QString TWClass_PolyPoint::GetUserClassName() const
{
    return LocalizedString(3460) + QStringLiteral(" (") + Ext_FloatToStrFixed(RX(), 6) +
           QStringLiteral("  ") + Ext_FloatToStrFixed(RY(), 6) + QStringLiteral(")");
}

const TW_MetaClass& TWClass_PolyPoint::GetFrameClass(const TW_Borlex* referenceType) const
{
    const auto* polyLine =
        static_cast<const TWClass_UserPolyLine*>(GetParentClass(TWClass_UserPolyLine::StaticClass()));
    // The flag is read at each call, so switching the polyline's mode changes the answer. A point
    // outside any user polyline falls through to the base class.
    if (polyLine && polyLine->AbsoluteCoords())
        return TWFrame_PolyPointAbs::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}
