/*
 * Holds one process-wide pair of callbacks through which language settings are read and written as
 * integers. Either callback may be unset: reading then yields nullopt and writing does nothing.
 */
#include "foundation/text/TW_LanguageRegistryHook.h"

#include <utility>

namespace TWLanguageRegistryHookDetail {

TLanguageRegistryHook& Installed()
{
    static TLanguageRegistryHook hook;
    return hook;
}

} // namespace TWLanguageRegistryHookDetail

const TLanguageRegistryHook& LanguageRegistryHook()
{
    return TWLanguageRegistryHookDetail::Installed();
}

// Hands back the previous hook, so a caller can install its own for a while and put the old one
// back.
TLanguageRegistryHook SetLanguageRegistryHook(TLanguageRegistryHook hook)
{
    return std::exchange(TWLanguageRegistryHookDetail::Installed(), std::move(hook));
}

std::optional<int32_t> ReadLanguageRegistryInteger(const QString& name)
{
    const TLanguageRegistryHook& hook = LanguageRegistryHook();
    if (!hook.ReadInteger)
        return std::nullopt;
    return hook.ReadInteger(QString::fromUtf16(LanguageRegistrySection), name);
}

void WriteLanguageRegistryInteger(const QString& name, int32_t value)
{
    const TLanguageRegistryHook& hook = LanguageRegistryHook();
    if (hook.WriteInteger)
        hook.WriteInteger(QString::fromUtf16(LanguageRegistrySection), name, value);
}
