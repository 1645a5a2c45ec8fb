#include "graphicswindow/ui/dialogs/TQVSaveDialogs.h"

#include "graphicswindow/ui/dialogs/TDLGGRF_SaveQVLayout.h"
#include "graphicswindow/ui/dialogs/TDlg_GRF_MakeThumb.h"
#include "graphicswindow/ui/dialogs/TQVOutputDialogs.h"

#include <memory>

namespace TQVSaveDialogsDetail {

struct TInstalled
{
    std::unique_ptr<TQVOutputDialogs> Output;
    std::unique_ptr<TQVSaveDialogs> Save;
    IBorlexQVOutputDialogs* PreviousOutput = nullptr;
    IBorlexQVSaveDialogs* PreviousSave = nullptr;
};

std::unique_ptr<TInstalled>& Installed()
{
    static std::unique_ptr<TInstalled> installed;
    return installed;
}

} // namespace TQVSaveDialogsDetail

int32_t TQVSaveDialogs::SaveQVLayout(TQVLayoutSaveDlgType dialogType, const TWClass_QVLayout& entry,
                                     const QPoint& point, QString& newName)
{
    return TDLGGRF_SaveQVLayout::Execute(dialogType, entry, point, newName);
}

bool TQVSaveDialogs::MakeThumb(TWClass_Graphic& graphic, const QPoint& point)
{
    return TDlg_GRF_MakeThumb::Execute(graphic, point);
}

void QVDialogsUi_InstallHooks()
{
    using namespace TQVSaveDialogsDetail;
    if (Installed())
        return;
    auto installed = std::make_unique<TInstalled>();
    installed->Output = std::make_unique<TQVOutputDialogs>();
    installed->Save = std::make_unique<TQVSaveDialogs>();
    installed->PreviousOutput = IBorlexQVOutputDialogs::Install(installed->Output.get());
    installed->PreviousSave = IBorlexQVSaveDialogs::Install(installed->Save.get());
    Installed() = std::move(installed);
}

void QVDialogsUi_RemoveHooks()
{
    using namespace TQVSaveDialogsDetail;
    if (!Installed())
        return;
    IBorlexQVOutputDialogs::Install(Installed()->PreviousOutput);
    IBorlexQVSaveDialogs::Install(Installed()->PreviousSave);
    Installed().reset();
}
