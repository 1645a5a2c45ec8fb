#include "automationserver/ui/TWFRM_BorlexConfigWebSite.h"

#include "automationserver/service/TW_BorlexConfigWebSite.h"
#include "automationserver/ui/PortalFrameControls.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexEditNotify.h"
#include "gui/TW3PropertyBinders.h"
#include "sql/connection/TWDO_PasswordStore.h"

#include <QComboBox>
#include <QDir>

using namespace Qt::StringLiterals;

namespace TWFRMBorlexConfigWebSiteDetail {

using TSite = TWClass_BorlexConfigWebSite;

constexpr uint16_t ChangeSite = 331;
constexpr uint16_t TextName = 1087;
constexpr uint16_t TextWebSiteRoot = 8427;
constexpr uint16_t TextTmpFileFolder = 3807;
constexpr uint16_t TextTemporaryFiles = 12151;
constexpr uint16_t TextDatabase = 2324;
constexpr uint16_t TextUser = 3001;
constexpr uint16_t TextPassword = 2503;
constexpr uint16_t TextSQLLog = 10051;
constexpr uint16_t TextEncodeURL = 10052;
constexpr int Left = 8;
constexpr int Width = 304;

// The password the site logs in with: the secret store's, else one an older file still holds.
QString ShownPassword(const TSite& site)
{
    QString secret;
    if (site.DBPassWD().isEmpty() && WDO_ReadStoredSecret(site.SecretKey(), secret))
        return secret;
    return TSite::UnprotectPassword(site.DBPassWD());
}

} // namespace TWFRMBorlexConfigWebSiteDetail

TWFRM_BorlexConfigWebSite::TWFRM_BorlexConfigWebSite(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMBorlexConfigWebSiteDetail;
    AlignClient = true;
    SetDesignSize(340, 372);
    QWidget* panel = FindFramePanel();
    FEdName = AddPortalURLNameEdit(panel, TextName, Left, Width, TSite::PropName, FLblNameHint);
    connect(FEdName, &QLineEdit::textEdited, this,
            [this](const QString& text) { ApplicationRunGuarded([&] { NameEdited(text); }); });

    FEdWebSiteRoot = AddPortalPathEdit(
        this, u"WebSiteRoot"_s, TextWebSiteRoot, Left, 98, Width - 24, TSite::PropWebSiteRoot, ChangeSite,
        scm_FolderName, LocalizedString(TextWebSiteRoot), [this] {
            ApplicationRunGuarded([this] { ChooseFolder(FEdWebSiteRoot, LocalizedString(TextWebSiteRoot)); });
        });
    FEdTmpFileFolder = AddPortalPathEdit(
        this, u"TmpFileFolder"_s, TextTmpFileFolder, Left, 144, Width - 24, TSite::PropTmpFileFolder, ChangeSite,
        scm_FolderName, LocalizedString(TextTemporaryFiles), [this] {
            ApplicationRunGuarded([this] { ChooseFolder(FEdTmpFileFolder, LocalizedString(TextTemporaryFiles)); });
        });
    connect(FEdWebSiteRoot, &QLineEdit::textChanged, this, [this] { CheckFolders(); });
    connect(FEdTmpFileFolder, &QLineEdit::textChanged, this, [this] { CheckFolders(); });

    TBorlexLabel::Place(panel, u"lbl_Database"_s, LocalizedStringColon(TextDatabase), Left, 190);
    FDdDatabase = new QComboBox(panel);
    FDdDatabase->setObjectName(u"dd_Database"_s);
    FDdDatabase->setGeometry(Left, 208, Width, 22);
    SetControlIdent(FDdDatabase, TSite::PropDBAlias);
    FEdUser = AddPortalEdit(panel, u"User"_s, TextUser, Left, 236, Width);
    BindText(this, FEdUser, TSite::PropDBUser, btr_NoTrim, ChangeSite);
    FEdPassword = AddPortalEdit(panel, u"Password"_s, TextPassword, Left, 280, Width);
    FEdPassword->setEchoMode(QLineEdit::Password);
    SetControlIdent(FEdPassword, TSite::PropDBPassWD);
    // Handed to the secret store once the field is left, not at every key.
    connect(FEdPassword, &QLineEdit::editingFinished, this, [this] {
        if (FEdPassword->isModified())
            ApplicationRunGuarded([this] { PasswordEdited(FEdPassword->text()); });
    });
    FCbxSQLLog = new TBorlexCheckBox(panel);
    FCbxSQLLog->setObjectName(u"cbx_SQLLog"_s);
    FCbxSQLLog->setText(LocalizedString(TextSQLLog));
    FCbxSQLLog->setGeometry(Left, 326, Width, 19);
    BindCheckBox(this, FCbxSQLLog, TSite::PropEnableSQLLog, ChangeSite);
    FCbxEncodeURL = new TBorlexCheckBox(panel);
    FCbxEncodeURL->setObjectName(u"cbx_EncodeURL"_s);
    FCbxEncodeURL->setText(LocalizedString(TextEncodeURL));
    FCbxEncodeURL->setGeometry(Left, 348, Width, 19);
    BindCheckBox(this, FCbxEncodeURL, TSite::PropEncodeURL, ChangeSite);
}

void TWFRM_BorlexConfigWebSite::SetupEdits()
{
    using namespace TWFRMBorlexConfigWebSiteDetail;
    const auto* site = dynamic_cast<const TSite*>(FPropBorlex);
    if (!site)
        return;
    if (FEdName->text() != site->Name())
        FEdName->setText(site->Name());
    FEdName->Notify()->DoChange(FEdName->text());
    FillPortalPathEdit(FEdWebSiteRoot, *site, TSite::PropWebSiteRoot);
    FillPortalPathEdit(FEdTmpFileFolder, *site, TSite::PropTmpFileFolder);
    FDdDatabase->clear();
    FDdDatabase->addItem(site->DBAlias());
    FEdPassword->setText(ShownPassword(*site));
    CheckFolders();
}

void TWFRM_BorlexConfigWebSite::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FEdName->setText(u"Boreholes"_s);
    FEdWebSiteRoot->setText(u"D:\\Server\\Borlex\\"_s);
    FEdTmpFileFolder->setText(u"D:\\Server\\Borlex\\Temp\\"_s);
    FDdDatabase->clear();
    FDdDatabase->addItem(u"Borlex Boreholes"_s);
    FEdUser->clear();
    FEdPassword->clear();
    FCbxSQLLog->setChecked(false);
    FCbxEncodeURL->setChecked(true);
}

void TWFRM_BorlexConfigWebSite::NameEdited(const QString& text)
{
    auto* site = dynamic_cast<TWClass_BorlexConfigWebSite*>(FPropBorlex);
    if (InSetup() || !site)
        return;
    // The stored password is kept under the site's name: it moves with the name.
    QString secret;
    const bool hadSecret = site->DBPassWD().isEmpty() && WDO_ReadStoredSecret(site->SecretKey(), secret);
    site->SetName(text);
    if (hadSecret)
        WDO_StoreSecret(site->SecretKey(), secret);
    RefreshClassName();
    PropertyChange(TWFRMBorlexConfigWebSiteDetail::ChangeSite);
}

void TWFRM_BorlexConfigWebSite::PasswordEdited(const QString& text)
{
    auto* site = dynamic_cast<TWClass_BorlexConfigWebSite*>(FPropBorlex);
    if (InSetup() || !site)
        return;
    // Only the secret store keeps it; where none runs the password is asked for when needed.
    FEdPassword->setModified(false);
    WDO_StoreSecret(site->SecretKey(), text);
    site->SetDBPassWD(QString());
    PropertyChange(TWFRMBorlexConfigWebSiteDetail::ChangeSite);
}

void TWFRM_BorlexConfigWebSite::ChooseFolder(TBorlexButtonEdit* edit, const QString& caption)
{
    if (InSetup() || !FPropBorlex)
        return;
    QString folder = edit->text();
    if (SelectFolderDialog(caption, folder, QString(), true))
        edit->setText(folder);
    SetFocusToTreeView();
}

void TWFRM_BorlexConfigWebSite::CheckFolders()
{
    auto* site = dynamic_cast<TWClass_BorlexConfigWebSite*>(FPropBorlex);
    if (!site)
        return;
    site->DirectoryValid = !FEdWebSiteRoot->text().isEmpty() && QDir(FEdWebSiteRoot->text()).exists();
    site->TmpFileFolderExists = !FEdTmpFileFolder->text().isEmpty() && QDir(FEdTmpFileFolder->text()).exists();
}
