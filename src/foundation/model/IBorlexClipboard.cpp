#include "foundation/model/IBorlexClipboard.h"

#include "foundation/hooks/TBorlexHook.h"
#include "foundation/model/TBorlexMemoryClipboard.h"
#include "foundation/model/TBorlexQtClipboard.h"

#include <QGuiApplication>

namespace IBorlexClipboardDetail {

constinit TBorlexHook<IBorlexClipboard> Hook(u"IBorlexClipboard");
// Without one installed the desktop clipboard serves (the process's own without a GUI).
const TBorlexHookRegistration HookRegistered(Hook, bhd_Serves);

} // namespace IBorlexClipboardDetail

IBorlexClipboard* IBorlexClipboard::Install(IBorlexClipboard* hook)
{
    return IBorlexClipboardDetail::Hook.Install(hook);
}

IBorlexClipboard& IBorlexClipboard::Current()
{
    if (IBorlexClipboard* installed = IBorlexClipboardDetail::Hook.Installed())
        return *installed;
    // The desktop clipboard needs the GUI application; core also runs under a QCoreApplication.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        static TBorlexQtClipboard desktop;
        return desktop;
    }
    static TBorlexMemoryClipboard local;
    return local;
}

TBorlexClipboardScope::TBorlexClipboardScope(IBorlexClipboard& clipboard)
    : FPrevious(IBorlexClipboard::Install(&clipboard))
{
}

TBorlexClipboardScope::~TBorlexClipboardScope()
{
    IBorlexClipboard::Install(FPrevious);
}
