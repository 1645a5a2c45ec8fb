/*
 * Holds one program-wide hook for each of the two interfaces; the static `Current` and `Install`
 * functions only forward to it. `constinit` sets the hooks up before any dynamic initialization,
 * so an `Install` made from another source's static initializer already finds a valid hook. The
 * base-class methods double as the fallback behaviour, reporting failure and leaving defined
 * outputs.
 */
#include "measurementdata/evaluation/TW_MacroParserHooks.h"

#include "foundation/hooks/TBorlexHook.h"

namespace TWMacroParserHooksDetail {

// Must stand before its registration object, which is constructed from a reference to it.
constinit TBorlexHook<const IMacroIonBalance> IMacroIonBalanceHook(u"IMacroIonBalance");
const TBorlexHookRegistration IMacroIonBalanceHookRegistered(IMacroIonBalanceHook);

constinit TBorlexHook<const IMacroCoordinateConversion>
    IMacroCoordinateConversionHook(u"IMacroCoordinateConversion");
const TBorlexHookRegistration IMacroCoordinateConversionHookRegistered(IMacroCoordinateConversionHook);

} // namespace TWMacroParserHooksDetail

bool IMacroIonBalance::IonBalance(const TWClass_FieldDefs& fieldDefs, const TWClass_Record& record,
                                  double& balance) const
{
    (void)fieldDefs;
    (void)record;
    // The return value, not this 0.0, tells whether a balance exists, since 0.0 is also a possible
    // balance.
    balance = 0.0;
    return false;
}

void IMacroIonBalance::CheckIonBalance(const TWClass_FieldDefs&, const TWClass_Record&, QStringList&) const
{
}

const IMacroIonBalance& IMacroIonBalance::Current()
{
    return TWMacroParserHooksDetail::IMacroIonBalanceHook.Current();
}

const IMacroIonBalance* IMacroIonBalance::Install(const IMacroIonBalance* hook)
{
    return TWMacroParserHooksDetail::IMacroIonBalanceHook.Install(hook);
}

bool IMacroCoordinateConversion::CoordConvert2D(int32_t, int32_t, double, double, double& convertedX,
                                                double& convertedY) const
{
    convertedX = 0.0;
    convertedY = 0.0;
    return false;
}

const IMacroCoordinateConversion& IMacroCoordinateConversion::Current()
{
    return TWMacroParserHooksDetail::IMacroCoordinateConversionHook.Current();
}

const IMacroCoordinateConversion* IMacroCoordinateConversion::Install(const IMacroCoordinateConversion* hook)
{
    return TWMacroParserHooksDetail::IMacroCoordinateConversionHook.Install(hook);
}
