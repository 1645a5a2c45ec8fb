/*
 * Reads and writes the integer language settings, either through an installed hook or directly
 * through the registry layer. Both functions fetch the current hook at every call, so a newly
 * installed one takes effect with the next access.
 */
#include "foundation/resources/TW_LanguageRegistryHook.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/hooks/TBorlexHook.h"

#include <limits>

#include <utility>

namespace TWLanguageRegistryHookDetail {

// Empty members: the language settings are read from and written to the registry.
constinit TBorlexFunctionHook<TLanguageRegistryHook> Hook(u"LanguageRegistryHook");
const TBorlexHookRegistration HookRegistered(Hook, bhd_Serves);

} // namespace TWLanguageRegistryHookDetail

const TLanguageRegistryHook& LanguageRegistryHook()
{
    return TWLanguageRegistryHookDetail::Hook.Current();
}

TLanguageRegistryHook SetLanguageRegistryHook(TLanguageRegistryHook hook)
{
    return TWLanguageRegistryHookDetail::Hook.Install(std::move(hook));
}

// The two hook functions are tested separately, so a hook with only ReadInteger still writes to
// the registry.
std::optional<int32_t> ReadLanguageRegistryInteger(const QString& name)
{
    const TLanguageRegistryHook& hook = LanguageRegistryHook();
    const QString section = QString::fromUtf16(LanguageRegistrySection);
    if (hook.ReadInteger)
        return hook.ReadInteger(section, name);
    // The registry call knows no "missing" answer, so the smallest 32-bit integer is passed as
    // default and recognised afterwards. A stored value of exactly -2147483648 therefore also
    // reads as missing.
    constexpr int32_t missing = std::numeric_limits<int32_t>::min();
    const int32_t value = ExtReg_ReadInteger(QString(), section, name, missing);
    if (value == missing)
        return std::nullopt;
    return value;
}

void WriteLanguageRegistryInteger(const QString& name, int32_t value)
{
    const TLanguageRegistryHook& hook = LanguageRegistryHook();
    const QString section = QString::fromUtf16(LanguageRegistrySection);
    if (hook.WriteInteger)
        hook.WriteInteger(section, name, value);
    else
        ExtReg_WriteInteger(QString(), section, name, value);
}
