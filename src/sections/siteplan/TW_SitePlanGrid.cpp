/*
 * Sets up the grid's properties and their defaults: both line directions on, a step of 1000
 * coordinate units and a count of 5 cells.
 */
#include "sections/siteplan/TW_SitePlanGrid.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SitePlanGrid, TW_Borlex)

void TWClass_SitePlanGrid::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropDrawHorizontalGrid))
        SetDrawHorizontalGrid(true);
    if (InitProperty<TW_PropertyByte>(PropDrawVerticalGrid))
        SetDrawVerticalGrid(true);
    if (InitProperty<TW_PropertyReal>(PropGridStep))
        SetGridStep(1000);
    InitBorlexClass<TWClass_Line>(PropGridLine);
    // No default is set for this flag here. Step and count are kept side by side, and the frame's
    // Style passes both on with the flag, so switching between them loses neither value.
    InitProperty<TW_PropertyByte>(PropUseStepCount);
    if (InitProperty<TW_PropertyInt16>(PropStepCount))
        SetStepCount(5);
}

QString TWClass_SitePlanGrid::GetUserClassName() const
{
    return LocalizedString(1479);
}

TWClass_Line* TWClass_SitePlanGrid::GridLine() const
{
    return ChildAs<TWClass_Line>(PropGridLine);
}
