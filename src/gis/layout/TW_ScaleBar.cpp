/*
 * Sets up a scale bar's properties, with defaults for the divider count and the units.
 */
#include "gis/layout/TW_ScaleBar.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ScaleBar, TW_Borlex)

void TWClass_ScaleBar::InitProperties()
{
    TW_Borlex::InitProperties();
    // Defaults go in just where InitProperty returns true; 4 dividers make 4 + 1 = 5 segments.
    if (InitProperty<TW_PropertyByte>(PropDividers))
        SetDividers(4);
    if (InitProperty<TW_PropertyString>(PropMapUnits))
        SetPVString(PropMapUnits, u"m"_s);
    InitProperty<TW_PropertyByte>(PropAlignment);
}

void TWClass_ScaleBar::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 10572;
}

QString TWClass_ScaleBar::GetUserClassName() const
{
    return LocalizedString(1117);
}
