/*
 * Gives the drawing options of a well column their defaults and attaches the line types as a child
 * node. A default is set only when InitProperty returns true for that id; otherwise the value is
 * left as it stands.
 */
#include "logs/params/TW_WellGraphicOptions.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "logs/params/TW_WellGraphicLines.h"

BORLEX_CLASS_IMPL(TWClass_WellGraphicOptions, TW_Borlex)

void TWClass_WellGraphicOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropWellTRC))
        SetWellTRC(0);
    if (InitProperty<TW_PropertyByte>(PropDrawColors))
        SetDrawColors(true);
    if (InitProperty<TW_PropertyByte>(PropSignPenWidth))
        SetSignPenWidth(0);
    if (InitProperty<TW_PropertyByte>(PropDrawCasingWall))
        SetDrawCasingWall(false);
    if (InitProperty<TW_PropertyByte>(PropDrawBorehole))
        SetDrawBorehole(true);
    if (InitProperty<TW_PropertyByte>(PropDrawSpecialCasing))
        SetDrawSpecialCasing(true);
    // All three colour bytes are 200, so the grey is the same whichever end holds red.
    if (InitProperty<TW_PropertyInt32>(PropWallColor))
        SetWallColor(0xC8C8C8);
    InitBorlexClass<TWClass_WellGraphicLines>(PropLines, 1);
}

QString TWClass_WellGraphicOptions::GetUserClassName() const
{
    return LocalizedString(3240);
}

TWClass_WellGraphicLines* TWClass_WellGraphicOptions::Lines() const
{
    return ChildAs<TWClass_WellGraphicLines>(PropLines);
}
