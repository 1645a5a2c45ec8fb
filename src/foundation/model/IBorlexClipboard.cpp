#include "foundation/model/IBorlexClipboard.h"

#include "foundation/model/TBorlexMemoryClipboard.h"
#include "foundation/model/TBorlexQtClipboard.h"

#include <QGuiApplication>

IBorlexClipboard*& IBorlexClipboard::InstalledPointer()
{
    static IBorlexClipboard* installed = nullptr;
    return installed;
}

IBorlexClipboard& IBorlexClipboard::Current()
{
    if (IBorlexClipboard* installed = InstalledPointer())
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
    : FPrevious(IBorlexClipboard::InstalledPointer())
{
    IBorlexClipboard::InstalledPointer() = &clipboard;
}

TBorlexClipboardScope::~TBorlexClipboardScope()
{
    IBorlexClipboard::InstalledPointer() = FPrevious;
}
