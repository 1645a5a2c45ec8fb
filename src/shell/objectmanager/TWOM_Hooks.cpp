#include "shell/objectmanager/TWOM_Hooks.h"

namespace TWOMHooksDetail {

IWOMOpenMethods*& Installed()
{
    static IWOMOpenMethods* hook = nullptr;
    return hook;
}

} // namespace TWOMHooksDetail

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
