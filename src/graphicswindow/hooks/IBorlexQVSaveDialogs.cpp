#include "graphicswindow/hooks/IBorlexQVSaveDialogs.h"

namespace IBorlexQVSaveDialogsDetail {

IBorlexQVSaveDialogs*& Installed()
{
    static IBorlexQVSaveDialogs* installed = nullptr;
    return installed;
}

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
    static IBorlexQVSaveDialogs quiet;
    IBorlexQVSaveDialogs* installed = IBorlexQVSaveDialogsDetail::Installed();
    return installed ? *installed : quiet;
}

IBorlexQVSaveDialogs* IBorlexQVSaveDialogs::Install(IBorlexQVSaveDialogs* dialogs)
{
    IBorlexQVSaveDialogs* previous = IBorlexQVSaveDialogsDetail::Installed();
    IBorlexQVSaveDialogsDetail::Installed() = dialogs;
    return previous;
}
