/*
 * Edits two paths of the script settings, the script folder and the HTML master template. Shared
 * helpers build each path field with its property, change number and kind of path, and the button
 * beside it opens a folder or file chooser. SetupEdits fills both fields from the object, and the
 * help mode replaces their text with samples.
 */
#include "automationserver/ui/service/TWFRM_HTTP_JScriptSettings.h"

#include "automationserver/service/TW_HTTP_JScriptSettings.h"
#include "automationserver/ui/PortalFrameControls.h"
#include "foundation/errors/TW_ApplicationException.h"

using namespace Qt::StringLiterals;

namespace TWFRMHTTPJScriptSettingsDetail {

using TSettings = TWClass_HTTP_JScriptSettings;

constexpr uint16_t ChangeSettings = 331;
constexpr uint16_t TextJScriptFolder = 10101;
constexpr uint16_t TextMasterTemplate = 10102;
constexpr uint16_t FilterWebPage = 8846;
constexpr int Left = 8;
constexpr int Width = 304;

} // namespace TWFRMHTTPJScriptSettingsDetail

TWFRM_HTTP_JScriptSettings::TWFRM_HTTP_JScriptSettings(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMHTTPJScriptSettingsDetail;
    AlignClient = true;
    SetDesignSize(340, 96);
    // The kind of path and the chooser belong together: scm_FolderName goes with
    // ChoosePortalFolder here, scm_FileName with ChoosePortalFile below.
    FBtnEditJScriptFolder = AddPortalPathEdit(
        this, u"JScriptFolder"_s, TextJScriptFolder, Left, 4, Width - 24, TSettings::PropJSPath,
        ChangeSettings, scm_FolderName, LocalizedString(TextJScriptFolder), [this] {
            ApplicationRunGuarded([this] {
                ChoosePortalFolder(*this, FBtnEditJScriptFolder, LocalizedStringColon(TextJScriptFolder));
            });
        });
    FBtnEditHTMLMasterTemplate =
        AddPortalPathEdit(this, u"HTMLMasterTemplate"_s, TextMasterTemplate, Left, 50, Width - 24,
                          TSettings::PropHTMLMasterTemplate, ChangeSettings, scm_FileName,
                          LocalizedString(TextMasterTemplate), [this] {
                              ApplicationRunGuarded([this] {
                                  // Passes the field itself, read from the member at the time of
                                  // the click, when the constructor has long since set it.
                                  ChoosePortalFile(*this, FBtnEditHTMLMasterTemplate, FilterWebPage);
                              });
                          });
}

void TWFRM_HTTP_JScriptSettings::SetupEdits()
{
    const auto* settings = dynamic_cast<const TWClass_HTTP_JScriptSettings*>(FPropBorlex);
    if (!settings)
        return;
    // The property given here must be the one the field was built with, or the page would show one
    // path and store another.
    FillPortalPathEdit(FBtnEditJScriptFolder, *settings, TWClass_HTTP_JScriptSettings::PropJSPath);
    FillPortalPathEdit(FBtnEditHTMLMasterTemplate, *settings,
                       TWClass_HTTP_JScriptSettings::PropHTMLMasterTemplate);
}

void TWFRM_HTTP_JScriptSettings::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Keeps the setup state up while the sample paths are written, so that they count as filling
    // the page and not as the user's input.
    const TSetupGuard guard(this);
    FBtnEditJScriptFolder->setText(u"D:\\Borlex\\wwwroot\\jquery.mobile-1.4.5\\"_s);
    FBtnEditHTMLMasterTemplate->setText(u"D:\\Borlex\\wwwroot\\templates\\masterpage.html"_s);
}
