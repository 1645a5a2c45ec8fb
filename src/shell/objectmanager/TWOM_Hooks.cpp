#include "shell/objectmanager/TWOM_Hooks.h"

namespace TWOMHooksDetail {

IWOMOpenMethods*& Installed()
{
    static IWOMOpenMethods* hook = nullptr;
    return hook;
}

IWOMObjectDialogs*& InstalledDialogs()
{
    static IWOMObjectDialogs* hook = nullptr;
    return hook;
}

} // namespace TWOMHooksDetail

IWOMObjectDialogs& WOMObjectDialogs()
{
    static IWOMObjectDialogs quiet;
    IWOMObjectDialogs* hook = TWOMHooksDetail::InstalledDialogs();
    return hook ? *hook : quiet;
}

IWOMObjectDialogs* SetWOMObjectDialogs(IWOMObjectDialogs* hook)
{
    IWOMObjectDialogs* previous = TWOMHooksDetail::InstalledDialogs();
    TWOMHooksDetail::InstalledDialogs() = hook;
    return previous;
}

IWOMOpenMethods& WOMOpenMethods()
{
    static IWOMOpenMethods quiet;
    IWOMOpenMethods* hook = TWOMHooksDetail::Installed();
    return hook ? *hook : quiet;
}

IWOMOpenMethods* SetWOMOpenMethods(IWOMOpenMethods* hook)
{
    IWOMOpenMethods* previous = TWOMHooksDetail::Installed();
    TWOMHooksDetail::Installed() = hook;
    return previous;
}
