#include "graphicswindow/hooks/IBorlexQVSaveDialogs.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexQVSaveDialogsDetail {

constinit TBorlexHook<IBorlexQVSaveDialogs> Hook(u"IBorlexQVSaveDialogs");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace IBorlexQVSaveDialogsDetail

int32_t IBorlexQVSaveDialogs::SaveQVLayout(TQVLayoutSaveDlgType, const TWClass_QVLayout&, const QPoint&,
                                           QString& newName)
{
    newName.clear();
    return qvlsa_Discard;
}

bool IBorlexQVSaveDialogs::MakeThumb(TWClass_Graphic&, const QPoint&)
{
    return false;
}

IBorlexQVSaveDialogs& IBorlexQVSaveDialogs::Current()
{
    return IBorlexQVSaveDialogsDetail::Hook.Current();
}

IBorlexQVSaveDialogs* IBorlexQVSaveDialogs::Install(IBorlexQVSaveDialogs* dialogs)
{
    return IBorlexQVSaveDialogsDetail::Hook.Install(dialogs);
}
