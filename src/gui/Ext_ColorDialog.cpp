/*
 * Runs Qt's colour dialog on the program's stored colours. ChooseColorDlg copies the stored custom
 * colours into the dialog, runs it through the hook or exec(), and copies back only after
 * acceptance. The two converters translate at both ends.
 */
#include "gui/Ext_ColorDialog.h"

#include "foundation/hooks/TBorlexHook.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"

#include <QColorDialog>

#include <utility>

namespace ExtColorDialogDetail {

// Empty: the dialog runs modally.
constinit TBorlexFunctionHook<TColorDialogRun> RunHook(u"ColorDialogRun");
const TBorlexHookRegistration RunHookRegistered(RunHook, bhd_Serves);

} // namespace ExtColorDialogDetail

QColor BorlexColorToQColor(uint32_t color)
{
    // The low byte is red: 0x000080FF gives red 255, green 128, blue 0. The top byte is dropped.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

uint32_t QColorToBorlexColor(const QColor& color)
{
    return uint32_t(color.red()) | (uint32_t(color.green()) << 8) | (uint32_t(color.blue()) << 16);
}

bool ChooseColorDlg(QWidget* owner, uint32_t& color)
{
    // A reference, so the loop after acceptance changes the options themselves, which must happen
    // before WriteColorDialogColors. Refilling the dialog at each call also discards custom
    // colours edited in a cancelled run.
    auto& custom = GraphicEditorOptions().ColorDialogColors;
    // The dialog's custom colours are shared by all its instances: they get a copy of ours.
    for (int i = 0; i < int(custom.size()); ++i)
        QColorDialog::setCustomColor(i, BorlexColorToQColor(custom[size_t(i)]));
    QColorDialog dialog(BorlexColorToQColor(color), owner);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setObjectName(QStringLiteral("ColorDialog"));
    const TColorDialogRun& run = ExtColorDialogDetail::RunHook.Current();
    const int result = run ? run(dialog) : dialog.exec();
    if (result != QDialog::Accepted)
        return false;
    color = QColorToBorlexColor(dialog.currentColor());
    for (int i = 0; i < int(custom.size()); ++i)
        custom[size_t(i)] = QColorToBorlexColor(QColorDialog::customColor(i));
    WriteColorDialogColors();
    return true;
}

TColorDialogRun SetColorDialogRun(TColorDialogRun run)
{
    return ExtColorDialogDetail::RunHook.Install(std::move(run));
}
