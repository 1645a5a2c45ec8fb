#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// The hooks through which a lower layer reaches a service of a higher one (a window, a subsystem
// built later). A hook is one object in the file that implements its interface's static members
// or setter: it holds what the program installed, answers with the quiet default until then, and
// stands in the registry by name, so that a test of the program's start can name every hook that
// stayed quiet.
//
//   namespace TWMeasurementHooksDetail {
//   constinit TBorlexHook<IBorlexMeasurementDialogs> Hook(u"IBorlexMeasurementDialogs");
//   const TBorlexHookRegistration Registered(Hook);
//   }
//   IBorlexMeasurementDialogs& IBorlexMeasurementDialogs::Current() { return Hook.Current(); }
//
// Hook objects are constant-initialised: one that a library installs while it loads, before the
// dynamic initialisation of the file that holds the hook, is never overwritten afterwards.

// What a hook does while nothing is installed: answer quietly (nothing is shown, nothing changes:
// the program must install the real service), or serve as the program does, so that only tests
// and special runs install their own.
enum TBorlexHookDefault : uint8_t
{
    bhd_Quiet = 0,
    bhd_Serves = 1,
};

// Every hook of the program by name, for the check that the start-up installed each one.
class TBorlexHookRegistry
{
public:
    struct TEntry
    {
        QString Name;
        std::function<bool()> IsInstalled;
        TBorlexHookDefault Default = bhd_Quiet;
    };
    static void Register(const QString& name, std::function<bool()> isInstalled,
                         TBorlexHookDefault byDefault = bhd_Quiet);
    // Every registered hook in name order.
    static std::vector<TEntry> Hooks();
    // False for a name no hook has.
    static bool IsInstalled(const QString& name);
    static bool IsRegistered(const QString& name);
};

// A hook that holds an implementation of an interface (not owned). The quiet default is the one
// given to Current, or the interface's own when it is a class whose members are the quiet answers.
template <class TInterface> class TBorlexHook
{
public:
    constexpr explicit TBorlexHook(const char16_t* name) : FName(name) {}
    TBorlexHook(const TBorlexHook&) = delete;
    TBorlexHook& operator=(const TBorlexHook&) = delete;

    const char16_t* Name() const { return FName; }
    bool IsInstalled() const { return FInstalled != nullptr; }
    // What is installed; none.
    TInterface* Installed() const { return FInstalled; }
    // The installed implementation, else the quiet one.
    TInterface& Current(TInterface& quiet) const { return FInstalled ? *FInstalled : quiet; }
    TInterface& Current() const
    {
        static TInterface quiet;
        return Current(quiet);
    }
    // Makes the implementation current (none: the quiet default) and returns the one it replaces.
    TInterface* Install(TInterface* hook) { return std::exchange(FInstalled, hook); }

private:
    const char16_t* FName;
    TInterface* FInstalled = nullptr;
};

// Whether a function (or a structure of functions) was given: a structure counts as given.
template <class TFunction> bool IsHookFunctionSet(const TFunction& function)
{
    if constexpr (std::is_constructible_v<bool, const TFunction&>)
        return static_cast<bool>(function);
    else
        return true;
}

// A hook that holds a function (a std::function type, a function pointer type, or a structure of
// std::function members): empty is the quiet default, which the caller answers for.
template <class TFunction> class TBorlexFunctionHook
{
public:
    constexpr explicit TBorlexFunctionHook(const char16_t* name) : FName(name) {}
    TBorlexFunctionHook(const TBorlexFunctionHook&) = delete;
    TBorlexFunctionHook& operator=(const TBorlexFunctionHook&) = delete;

    const char16_t* Name() const { return FName; }
    bool IsInstalled() const { return FInstalled && IsHookFunctionSet(*FInstalled); }
    // The installed function; an empty one while none is.
    const TFunction& Current() const
    {
        static const TFunction none{};
        return FInstalled ? *FInstalled : none;
    }
    // Makes the function current (an empty one: the quiet default) and returns the one it replaces.
    TFunction Install(TFunction hook)
    {
        TFunction replaced = FInstalled ? std::move(*FInstalled) : TFunction{};
        if (!IsHookFunctionSet(hook))
            FInstalled.reset();
        else if (FInstalled)
            *FInstalled = std::move(hook);
        else
            FInstalled = std::make_unique<TFunction>(std::move(hook));
        return replaced;
    }

private:
    const char16_t* FName;
    // On the heap, so that the hook is constant-initialised.
    std::unique_ptr<TFunction> FInstalled;
};

// Enters a hook into the registry (a namespace-scope object beside the hook).
class TBorlexHookRegistration
{
public:
    template <class THook>
    explicit TBorlexHookRegistration(const THook& hook, TBorlexHookDefault byDefault = bhd_Quiet)
    {
        TBorlexHookRegistry::Register(
            QString::fromUtf16(hook.Name()), [&hook] { return hook.IsInstalled(); }, byDefault);
    }
    // A hook kept elsewhere (a member of a program-wide object), with the question whether it is set.
    TBorlexHookRegistration(const char16_t* name, bool (*isInstalled)(),
                            TBorlexHookDefault byDefault = bhd_Quiet)
    {
        TBorlexHookRegistry::Register(QString::fromUtf16(name), isInstalled, byDefault);
    }
};
