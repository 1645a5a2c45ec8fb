/*
 * Hooks the map's windows and dialogs into the rest of the program: a window factory per command
 * ident, the save dialog for GIS exports and the countdown for repeated requests. The two
 * functions mirror each other, so an ident added to the first belongs in the list of the second as
 * well.
 */
#include "gis/ui/window/GisUiRegistration.h"

#include "commands/TW_MethodHandler.h"
#include "gis/formats/TW_GisFormatHooks.h"
#include "gis/tools/TVEZOElevationTool.h"
#include "gis/ui/tools/TDlgVEZORepeatRequest.h"
#include "gis/ui/window/TFunc_RebuildVEZO.h"
#include "gis/ui/window/TMethVEZOChooseMap.h"
#include "gis/ui/window/TMethVEzoWindow.h"
#include "gis/ui/window/TMethWebMap.h"
#include "gui/Ext_FileDialogs.h"

#include <QApplication>

namespace GisUiRegistrationDetail {

// The file of a GIS export, asked with the program's save dialog.
class TGisSaveFileDialog : public IGISSaveFileDialog
{
public:
    bool Execute(const QString& filter, const QString& registryKey, QString& fileName) const override
    {
        return ExecuteSaveFileDialog(filter, fileName, registryKey);
    }
};

// Install receives the address of this object, so it must outlive the registration; static storage
// ensures that.
const TGisSaveFileDialog SaveFileDialog;

} // namespace GisUiRegistrationDetail

void GisUi_RegisterMethodForms()
{
    // Each lambda builds its window when it is called; registering creates none.
    RegisterMethodForm(CWT_VEZO, [] { return CreateBorlexForm<TMethVEzoWindow>(); });
    RegisterMethodForm(CWT_RebuildVEZO, [] { return CreateBorlexForm<TFunc_RebuildVEZO>(); });
    RegisterMethodForm(CWT_VEZO_ChooseMap, [] { return CreateBorlexForm<TMethVEZOChooseMap>(); });
    RegisterMethodForm(CWT_WebMap, [] { return CreateBorlexForm<TMethWebMap>(); });
    IGISSaveFileDialog::Install(&GisUiRegistrationDetail::SaveFileDialog);
    // A service that asks to wait counts down over the window in front, and may be cancelled.
    SetVEZORepeatCountdownHook(
        [](int seconds) { return TDlgVEZORepeatRequest::ShowRepeatRequest(seconds, QApplication::activeWindow()); });
}

void GisUi_UnregisterMethodForms()
{
    for (const TMethodIdent ident : {CWT_VEZO, CWT_RebuildVEZO, CWT_VEZO_ChooseMap, CWT_WebMap})
        BorlexMethodHandler().UnregisterMethodForm(ident);
    // The dialog pointer and the countdown hook are taken back too, so neither stays in place
    // after the windows are unregistered.
    IGISSaveFileDialog::Install(nullptr);
    SetVEZORepeatCountdownHook({});
}
