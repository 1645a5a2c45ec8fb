#include "measurements/evaluation/TW_MacroParserHooks.h"

#include <utility>

namespace TWMacroParserHooksDetail {

const IMacroIonBalance*& InstalledIonBalance()
{
    static const IMacroIonBalance* installed = nullptr;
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
