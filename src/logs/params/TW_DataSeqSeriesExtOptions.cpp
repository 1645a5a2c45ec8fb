/*
 * Registers the properties behind the options for cutting curves and for the drawing order, and
 * supplies the class's help id and display name.
 */
#include "logs/params/TW_DataSeqSeriesExtOptions.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_DataSeqSeriesExtOptions, TW_Borlex)

void TWClass_DataSeqSeriesExtOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropCutCurve);
    // The default of 1 metre is set just when InitProperty returns true.
    if (InitProperty<TW_PropertyReal>(PropCutCurveDistance))
        SetCutCurveDistance(1);
    InitProperty<TW_PropertyByte>(PropOriginalDrawOrder);
}

void TWClass_DataSeqSeriesExtOptions::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 1607;
}

QString TWClass_DataSeqSeriesExtOptions::GetUserClassName() const
{
    return LocalizedString(3167);
}
