#pragma once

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

    // The one installed and not removed; none.
    TService* Installed() const { return FInstalled.Service.get(); }

    // Installs a new one unless the installed one is current already; one that another stands over
    // stays alive below it.
    TService& Install()
    {
        if (FInstalled.Service && IsCurrent(FInstalled.Service.get()))
            return *FInstalled.Service;
        if (FInstalled.Service)
            FRetired.push_back(std::move(FInstalled));
        FInstalled.Service = std::make_unique<TService>();
        FInstalled.Replaced = THook::Install(FInstalled.Service.get());
        return *FInstalled.Service;
    }

    // Puts back what the installed one replaced (passing over retired ones) and frees it; while
    // another stands over it, retires it instead.
    void Remove()
    {
        if (!FInstalled.Service)
            return;
        if (!IsCurrent(FInstalled.Service.get())) {
            Release(*FInstalled.Service);
            FRetired.push_back(std::move(FInstalled));
            FInstalled = TEntry();
            return;
        }
        TPointer replaced = FInstalled.Replaced;
        while (TEntry* retired = RetiredOne(replaced)) {
            Release(*retired->Service);
            replaced = retired->Replaced;
        }
        THook::Install(replaced);
        FInstalled = TEntry();
    }

private:
    struct TEntry
    {
        std::unique_ptr<TService> Service;
        TPointer Replaced = nullptr;
    };

    static bool IsCurrent(const TService* service) { return &THook::Current() == service; }

    TEntry* RetiredOne(TPointer service)
    {
        for (TEntry& retired : FRetired)
            if (service && retired.Service.get() == service)
                return &retired;
        return nullptr;
    }

    void Release(TService& service) const
    {
        if (FRelease)
            FRelease(service);
    }

    std::function<void(TService&)> FRelease;
    TEntry FInstalled;
    std::vector<TEntry> FRetired;
};
