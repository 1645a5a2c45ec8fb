/*
 * Lays out the settings of one HTTP server object and ties each control to a property of it.
 * Number, text and box go through the generic binders, and the two path fields through the portal
 * helpers with a dialog callback each. The path texts are filled in SetupEdits; the dialogs only
 * write into their field, from where the binding takes the value on. Help mode replaces some
 * contents by sample values.
 */
#include "automationserver/ui/TWFRM_HTTP_ServerConfig.h"

#include "automationserver/service/TW_HTTP_ServerConfig.h"
#include "automationserver/ui/PortalFrameControls.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexEditNotify.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TW3PropertyBinders.h"

using namespace Qt::StringLiterals;

namespace TWFRMHTTPServerConfigDetail {

using TServer = TWClass_HTTP_ServerConfig;

// The port field alone reports its edits with ChangePort; the other bound fields of the page
// report ChangeServer.
constexpr uint16_t ChangeServer = 331;
constexpr uint16_t ChangePort = 330;
constexpr uint16_t TextPort = 5952;
constexpr uint16_t TextBaseURL = 10073;
constexpr uint16_t TextMainPageTitle = 10107;
constexpr uint16_t TextLogFiles = 10046;
constexpr uint16_t TextLogFolder = 10032;
constexpr uint16_t TextErrorPage = 10031;
constexpr uint16_t FilterWebPage = 8846;
constexpr uint16_t TextUseJScript = 10103;
constexpr int Left = 8;
constexpr int Width = 304;

} // namespace TWFRMHTTPServerConfigDetail

TWFRM_HTTP_ServerConfig::TWFRM_HTTP_ServerConfig(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMHTTPServerConfigDetail;
    AlignClient = true;
    SetDesignSize(340, 254);
    QWidget* panel = FindFramePanel();
    TBorlexLabel::Place(panel, u"lbl_Port"_s, LocalizedStringColon(TextPort), Left, 4);
    FEdPort = new TBorlexSpinEdit(panel);
    FEdPort->setObjectName(u"ed_Port"_s);
    FEdPort->setGeometry(Left, 22, 90, 21);
    FEdPort->SetSpinValueType(vtInteger);
    // A TCP port is a 16-bit number and 0 names no fixed port, so the field accepts 1 to 65535.
    FEdPort->SetMinValue(1);
    FEdPort->SetMaxValue(65535);
    BindNumber(this, FEdPort, TServer::PropPort, ChangePort);
    FEdBaseURL = AddPortalEdit(panel, u"BaseURL"_s, TextBaseURL, Left, 48, Width);
    BindText(this, FEdBaseURL, TServer::PropBaseURL, btr_NoTrim, ChangeServer);
    FEdMainPageTitle = AddPortalEdit(panel, u"MainPageTitle"_s, TextMainPageTitle, Left, 92, Width);
    BindText(this, FEdMainPageTitle, TServer::PropMainPageTitle, btr_NoTrim, ChangeServer);
    // The path fields are 280 wide and end at 288, 24 short of the right edge at 312 that the
    // plain edits above reach.
    FEdLogFileFolder = AddPortalPathEdit(this, u"LogFileFolder"_s, TextLogFiles, Left, 136, Width - 24,
                                         TServer::PropLogFileFolder, ChangeServer, scm_FolderName,
                                         LocalizedString(TextLogFolder),
                                         [this] { ApplicationRunGuarded([this] { ChooseLogFolder(); }); });
    FEdErrorPage = AddPortalPathEdit(this, u"ErrorPage"_s, TextErrorPage, Left, 182, Width - 24,
                                     TServer::PropErrorPageHTML, ChangeServer, scm_FileName,
                                     LocalizedString(TextErrorPage),
                                     [this] { ApplicationRunGuarded([this] { ChooseErrorPage(); }); });
    FCbxUseJScript = new TBorlexCheckBox(panel);
    FCbxUseJScript->setObjectName(u"cbx_UseJScript"_s);
    FCbxUseJScript->setText(LocalizedString(TextUseJScript));
    FCbxUseJScript->setGeometry(Left, 230, Width, 19);
    // The script settings appear or go with the box.
    BindCheckBox(this, FCbxUseJScript, TServer::PropUseJScript, ChangeServer, [this] {
        if (FPropBorlex)
            FPropBorlex->TreeViewUI_RefreshChildNodes(false);
    });
}

void TWFRM_HTTP_ServerConfig::SetupEdits()
{
    using namespace TWFRMHTTPServerConfigDetail;
    const auto* server = dynamic_cast<const TServer*>(FPropBorlex);
    if (!server)
        return;
    // The constructor gives these two fields their property but no text, so they are filled from
    // the server here. With no server object the method has already returned and the fields keep
    // their text.
    FillPortalPathEdit(FEdLogFileFolder, *server, TServer::PropLogFileFolder);
    FillPortalPathEdit(FEdErrorPage, *server, TServer::PropErrorPageHTML);
}

void TWFRM_HTTP_ServerConfig::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Handlers that test InSetup take the sample values below as filling, not as input. Without
    // the guard a sample port or folder could be handled like something the user typed.
    const TSetupGuard guard(this);
    FEdPort->SetIntValue(80);
    FEdLogFileFolder->setText(u"D:\\WebServer\\Borlex\\Logfiles\\"_s);
}

void TWFRM_HTTP_ServerConfig::ChooseLogFolder()
{
    // Does nothing while the page is being filled or when it shows no object.
    if (InSetup() || !FPropBorlex)
        return;
    // The dialog starts from the text in the field and changes this local copy. The field is set
    // only when the dialog returns true, so a cancelled choice leaves the setting as it was.
    QString folder = FEdLogFileFolder->text();
    if (SelectFolderDialog(LocalizedStringColon(TWFRMHTTPServerConfigDetail::TextLogFolder), folder, QString(), true))
        FEdLogFileFolder->setText(folder);
    SetFocusToTreeView();
}

void TWFRM_HTTP_ServerConfig::ChooseErrorPage()
{
    if (InSetup() || !FPropBorlex)
        return;
    QString file = FEdErrorPage->text();
    if (ExecuteOpenFileDialog(LocalizedString(TWFRMHTTPServerConfigDetail::FilterWebPage), file))
        FEdErrorPage->setText(file);
    // The focus goes back to the tree after a cancelled dialog as well as after a choice.
    SetFocusToTreeView();
}
