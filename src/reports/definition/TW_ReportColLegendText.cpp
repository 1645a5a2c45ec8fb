/*
 * Sets up the two stored properties of a legend label and supplies its help id and localized name.
 */
#include "reports/definition/TW_ReportColLegendText.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_ReportColLegendText, TW_Borlex)

void TWClass_ReportColLegendText::InitProperties()
{
    TW_Borlex::InitProperties();
    // No start values are set here, unlike for some properties of TWClass_ReportColParams.
    InitProperty<TW_PropertyByte>(PropShowAlways);
    InitProperty<TW_PropertyString>(PropLegendText);
}

void TWClass_ReportColLegendText::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(10442);
}

QString TWClass_ReportColLegendText::GetUserClassName() const
{
    return LocalizedString(3597);
}
