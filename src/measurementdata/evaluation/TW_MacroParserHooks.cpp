#include "measurementdata/evaluation/TW_MacroParserHooks.h"

#include <utility>

namespace TWMacroParserHooksDetail {

const IMacroIonBalance*& InstalledIonBalance()
{
    static const IMacroIonBalance* installed = nullptr;
    return installed;
}

const IMacroCoordinateConversion*& InstalledCoordinateConversion()
{
    static const IMacroCoordinateConversion* installed = nullptr;
    return installed;
}

} // namespace TWMacroParserHooksDetail

bool IMacroIonBalance::IonBalance(const TWClass_FieldDefs& fieldDefs, const TWClass_Record& record,
                                  double& balance) const
{
    (void)fieldDefs;
    (void)record;
    balance = 0.0;
    return false;
}

const IMacroIonBalance& IMacroIonBalance::Current()
{
    static const IMacroIonBalance quiet;
    const IMacroIonBalance* installed = TWMacroParserHooksDetail::InstalledIonBalance();
    return installed ? *installed : quiet;
}

const IMacroIonBalance* IMacroIonBalance::Install(const IMacroIonBalance* hook)
{
    return std::exchange(TWMacroParserHooksDetail::InstalledIonBalance(), hook);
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
    static const IMacroCoordinateConversion quiet;
    const IMacroCoordinateConversion* installed = TWMacroParserHooksDetail::InstalledCoordinateConversion();
    return installed ? *installed : quiet;
}

const IMacroCoordinateConversion* IMacroCoordinateConversion::Install(const IMacroCoordinateConversion* hook)
{
    return std::exchange(TWMacroParserHooksDetail::InstalledCoordinateConversion(), hook);
}
