/*
 * Keeps one program-wide list of hooks, filled by registrations and queried by name. An entry
 * holds a question rather than an answer, so whether a hook is installed is found out at the
 * moment of asking.
 */
#include "foundation/hooks/TBorlexHook.h"

#include <algorithm>

namespace TBorlexHookDetail {

std::vector<TBorlexHookRegistry::TEntry>& Entries()
{
    // Built on first use, because registrations in other source files may run before this file's
    // own statics are initialised.
    static std::vector<TBorlexHookRegistry::TEntry> entries;
    return entries;
}

const TBorlexHookRegistry::TEntry* Find(const QString& name)
{
    const std::vector<TBorlexHookRegistry::TEntry>& entries = Entries();
    const auto found =
        std::find_if(entries.begin(), entries.end(),
                     [&name](const TBorlexHookRegistry::TEntry& entry) { return entry.Name == name; });
    // Points into the vector, so a later Register may invalidate it; the callers here use it at
    // once.
    return found == entries.end() ? nullptr : &*found;
}

} // namespace TBorlexHookDetail

void TBorlexHookRegistry::Register(const QString& name, std::function<bool()> isInstalled,
                                   TBorlexHookDefault byDefault)
{
    TBorlexHookDetail::Entries().push_back({name, std::move(isInstalled), byDefault});
}

std::vector<TBorlexHookRegistry::TEntry> TBorlexHookRegistry::Hooks()
{
    std::vector<TEntry> hooks = TBorlexHookDetail::Entries();
    // Sorts the copy, not the registry; being stable, it keeps hooks of equal name in registration
    // order.
    std::stable_sort(hooks.begin(), hooks.end(),
                     [](const TEntry& a, const TEntry& b) { return a.Name < b.Name; });
    return hooks;
}

bool TBorlexHookRegistry::IsInstalled(const QString& name)
{
    const TEntry* entry = TBorlexHookDetail::Find(name);
    return entry && entry->IsInstalled();
}

bool TBorlexHookRegistry::IsRegistered(const QString& name)
{
    return TBorlexHookDetail::Find(name) != nullptr;
}
