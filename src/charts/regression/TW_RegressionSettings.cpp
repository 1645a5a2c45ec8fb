/*
 * Supplies the defaults of the three test settings and reads the stored cutting type back as a
 * valid enumerator. A default is written just where InitProperty reports a new property, so a
 * value already stored is kept.
 */
#include "charts/regression/TW_RegressionSettings.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_RegressionTTestSettings, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_RegressionFTestSettings, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_RegressionChiTestSettings, TW_Borlex)

void TWClass_RegressionTTestSettings::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyReal>(PropSignifikanz))
        SetSignifikanz(0.05);
    if (InitProperty<TW_PropertyByte>(PropCuttingType))
        SetCuttingType(Calc_TwoSided);
}

QString TWClass_RegressionTTestSettings::GetUserClassName() const
{
    return LocalizedString(1545);
}

// Compares the raw byte before any conversion: a stored 7 gives Calc_TwoSided.
TCuttingType TWClass_RegressionTTestSettings::CuttingType() const
{
    // A stored value outside the enumeration counts as two-sided, the default.
    return GetPVByte(PropCuttingType) == Calc_OneSided ? Calc_OneSided : Calc_TwoSided;
}

void TWClass_RegressionFTestSettings::InitProperties()
{
    TW_Borlex::InitProperties();
    // A probability, not a significance level like the 0.05 of the t-test.
    if (InitProperty<TW_PropertyReal>(PropProbability))
        SetProbability(0.95);
}

QString TWClass_RegressionFTestSettings::GetUserClassName() const
{
    return LocalizedString(1545);
}

void TWClass_RegressionChiTestSettings::InitProperties()
{
    TW_Borlex::InitProperties();
    // Must be at least 1, since a smaller bin count yields no chi-square statistics.
    if (InitProperty<TW_PropertyInt16>(PropBinCount))
        SetBinCount(5);
}

QString TWClass_RegressionChiTestSettings::GetUserClassName() const
{
    return LocalizedString(1545);
}
