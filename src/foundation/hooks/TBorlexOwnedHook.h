#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A service the program makes, installs over a hook and removes again, while another one (an
// automation request's, a test's) may stand over it at that moment and put it back when it ends.
// Freed then, the one standing over it would put back a freed service. So a service removed while
// it is not current stays alive, retired (release frees what it holds), and answers if it comes
// back; the next removal of a current one passes over the retired ones below it to what they had
// replaced. Retired services live until the program ends.
//
// THook is the hook's interface with its static Install and Current, TService the program's one.
template <class THook, class TService> class TBorlexOwnedHook
{
public:
    // What Install returns: the replaced one, const for the hooks that hold a const one.
    using TPointer = decltype(THook::Install(nullptr));

    explicit TBorlexOwnedHook(std::function<void(TService&)> release = {}) : FRelease(std::move(release)) {}
    TBorlexOwnedHook(const TBorlexOwnedHook&) = delete;
    TBorlexOwnedHook& operator=(const TBorlexOwnedHook&) = delete;

    // The one Install made and Remove did not remove yet; none.
    TService* Installed() const { return FInstalled; }

    // Installs a new one unless the installed one is current already; one that another stands over
    // stays alive below it.
    TService& Install()
    {
        if (FInstalled && IsCurrent(FInstalled))
            return *FInstalled;
        if (FInstalled)
            Retire(*EntryOf(FInstalled), false);
        FInstalled = &Install(std::make_unique<TService>());
        return *FInstalled;
    }

    // Puts back what the installed one replaced (passing over retired ones) and frees it; while
    // another stands over it, retires it instead.
    void Remove() { Remove(std::exchange(FInstalled, nullptr)); }

    // The same for services of which several may be installed at a time (one of each window).
    TService& Install(std::unique_ptr<TService> service)
    {
        TService& installed = *service;
        FEntries.push_back({std::move(service), THook::Install(&installed), false});
        return installed;
    }

    void Remove(const TService* service)
    {
        TEntry* entry = EntryOf(service);
        if (!entry)
            return;
        if (!IsCurrent(service)) {
            Retire(*entry, true);
            return;
        }
        TPointer replaced = entry->Replaced;
        // What it replaced may be a retired one that came back; what that one replaced is meant.
        while (TEntry* retired = RetiredOne(replaced)) {
            Release(*retired->Service);
            replaced = retired->Replaced;
        }
        // Put back before it is freed: the hook never points at a freed one, not even while its
        // destructor runs.
        THook::Install(replaced);
        std::erase_if(FEntries, [service](const TEntry& each) { return each.Service.get() == service; });
    }

private:
    struct TEntry
    {
        std::unique_ptr<TService> Service;
        TPointer Replaced = nullptr;
        bool Retired = false;
    };

    static bool IsCurrent(const TService* service) { return &THook::Current() == service; }

    TEntry* EntryOf(const TService* service)
    {
        for (TEntry& entry : FEntries)
            if (entry.Service.get() == service)
                return &entry;
        return nullptr;
    }

    TEntry* RetiredOne(TPointer service)
    {
        for (TEntry& entry : FEntries)
            if (entry.Retired && service && entry.Service.get() == service)
                return &entry;
        return nullptr;
    }

    void Retire(TEntry& entry, bool release) const
    {
        if (release)
            Release(*entry.Service);
        entry.Retired = true;
    }

    void Release(TService& service) const
    {
        if (FRelease)
            FRelease(service);
    }

    std::function<void(TService&)> FRelease;
    TService* FInstalled = nullptr;
    // Installed and retired ones: retired ones live until the program ends.
    std::vector<TEntry> FEntries;
};
