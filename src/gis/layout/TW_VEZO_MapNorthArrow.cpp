/*
 * Holds the settings of a map's north arrow and works out the point the map turns about; arrow
 * position and size get defaults, while angle, rotation type and user point are created without
 * one.
 */
#include "gis/layout/TW_VEZO_MapNorthArrow.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_MapNorthArrow, TW_Borlex)

void TWClass_VEZO_MapNorthArrow::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropDrawNorthArrow);
    if (InitProperty<TW_PropertyInt16>(PropX1))
        SetPVInt16(PropX1, 50);
    if (InitProperty<TW_PropertyInt16>(PropY1))
        SetPVInt16(PropY1, 50);
    if (InitProperty<TW_PropertyInt16>(PropWidth))
        SetPVInt16(PropWidth, 70);
    if (InitProperty<TW_PropertyInt16>(PropHeight))
        SetPVInt16(PropHeight, 70);
    InitProperty<TW_PropertyInt32>(PropAngle);
    InitProperty<TW_PropertyByte>(PropRotationType);
    InitProperty<TW_PropertyReal>(PropUserRotationPointX);
    InitProperty<TW_PropertyReal>(PropUserRotationPointY);
}

void TWClass_VEZO_MapNorthArrow::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 10576;
}

QString TWClass_VEZO_MapNorthArrow::GetUserClassName() const
{
    return LocalizedString(10095);
}

// An extent of 0 to 100 by 0 to 50 gives (50, 25). The limits are ignored for rpt_UserPoint, and a
// stored type other than that one falls back to the centre.
QPointF TWClass_VEZO_MapNorthArrow::GetRotationPoint(double xMin, double yMin, double xMax, double yMax) const
{
    if (RotationType() == rpt_UserPoint)
        return QPointF(UserRotationPointX(), UserRotationPointY());
    return QPointF((xMin + xMax) / 2, (yMin + yMax) / 2);
}
