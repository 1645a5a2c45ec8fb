/*
 * Builds the configuration archive, mails it and removes it, all within BtnOKClick.
 * UpdatePasswordState derives the state of the password controls from the recipient choice and the
 * check box; it runs once at the end of the constructor and again on each toggle. BtnOKClick
 * relies on that state: it takes the password only from an enabled edit.
 */
#include "shell/ui/commands/TMethSendSysData.h"

#include "commands/TW_MessageDialogs.h"
#include "database/ui/DatabaseUiControls.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/config/TW_ConfigurationPackage.h"
#include "foundation/errors/TW_MailSending.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"

#include <QCoreApplication>
#include <QFile>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace TMethSendSysDataDetail {

constexpr uint16_t TextSendConfiguration = 5472;
constexpr uint16_t TextExplanation = 5462;
constexpr uint16_t TextYourConfiguration = 5471;
constexpr uint16_t TextToSupport = 5358;
constexpr uint16_t TextOtherAddress = 5410;
constexpr uint16_t TextUsePassword = 5357;
constexpr uint16_t TextAddFolder = 5473;
constexpr uint16_t TextSubject = 5360;

} // namespace TMethSendSysDataDetail

TMethSendSysData::TMethSendSysData(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace TMethSendSysDataDetail;
    resize(460, 250);
    setWindowTitle(LocalizedString(TextSendConfiguration));
    PlaceDatabaseTextRow(this, u"LBExplanation"_s,
                         LocalizedStringFmt(TextExplanation, {LocalizedString(TextYourConfiguration)}), 8,
                         40);
    FRBSupport = new QRadioButton(LocalizedString(TextToSupport), this);
    FRBSupport->setObjectName(u"RBSupport"_s);
    FRBSupport->setGeometry(12, 56, 436, 20);
    // Checked before toggled is connected, so no handler runs for it; the call at the end of the
    // constructor brings the password controls into line.
    FRBSupport->setChecked(true);
    FRBOther = new QRadioButton(LocalizedString(TextOtherAddress), this);
    FRBOther->setObjectName(u"RBOther"_s);
    FRBOther->setGeometry(12, 80, 436, 20);
    FCBxPassword = new TBorlexCheckBox(this);
    FCBxPassword->setObjectName(u"CBxPassword"_s);
    FCBxPassword->setText(LocalizedString(TextUsePassword));
    FCBxPassword->setGeometry(12, 110, 200, 20);
    FEdPassword = new TBorlexEdit(this);
    FEdPassword->setObjectName(u"EdPassword"_s);
    FEdPassword->setEchoMode(QLineEdit::Password);
    FEdPassword->setGeometry(220, 108, 228, 22);
    FCBxLayouts = new TBorlexCheckBox(this);
    FCBxLayouts->setObjectName(u"CBxLayouts"_s);
    // Without a configuration or its system part the caption is built with an empty folder name,
    // so the dialog can still open.
    const TWClass_BorlexConfig* config = BorlexConfig();
    FCBxLayouts->setText(LocalizedStringFmt(
        TextAddFolder,
        {config && config->ConfigSystem() ? config->ConfigSystem()->LayoutFolder() : QString()}));
    FCBxLayouts->setGeometry(12, 140, 436, 20);
    FBtnOK = PlaceDatabaseButton(this, u"BtnOK"_s, 1651, 270, 200);
    FBtnCancel = PlaceDatabaseButton(this, u"BtnCancel"_s, 1652, 360, 200);
    // Cancel is the default button, so Enter in the password field closes the dialog and does not
    // send.
    FBtnCancel->setDefault(true);
    // Radio buttons with the same parent exclude each other: choosing RBOther switches RBSupport
    // off, so this one connection covers both directions.
    connect(FRBSupport, &QRadioButton::toggled, this, [this] { UpdatePasswordState(); });
    connect(FCBxPassword, &QCheckBox::toggled, this, [this] { UpdatePasswordState(); });
    connect(FBtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(FBtnCancel, &QPushButton::clicked, this, [this] { reject(); });
    UpdatePasswordState();
}

void TMethSendSysData::UpdatePasswordState()
{
    // A password only for mail that does not go to the support.
    FCBxPassword->setEnabled(!FRBSupport->isChecked());
    // Unticking a ticked box emits toggled and runs this method a second time from inside. The
    // inner run finds the box already clear, disables and empties the edit, and the outer run then
    // repeats that without effect.
    if (FRBSupport->isChecked())
        FCBxPassword->setChecked(false);
    const bool withPassword = FCBxPassword->isEnabled() && FCBxPassword->isChecked();
    FEdPassword->setEnabled(withPassword);
    // A typed password is dropped as soon as it no longer applies; after switching to the support
    // and back it has to be typed again.
    if (!withPassword)
        FEdPassword->clear();
}

void TMethSendSysData::BtnOKClick()
{
    using namespace TMethSendSysDataDetail;
    QString archive;
    try {
        // The call fills in archive, the path that is mailed and deleted below. A disabled edit
        // passes a null string as the password.
        ZipConfiguration(FCBxLayouts->isChecked(), archive,
                         FEdPassword->isEnabled() ? FEdPassword->text() : QString());
    } catch (const std::exception& e) {
        // Cancelling is no error: the dialog stays open with its settings. Anything else is thrown
        // on unchanged, and no mail is made.
        if (IsUserCancelledError(e))
            return;
        throw;
    }
    // With application version 3.1 the subject ends in "; Borlex-Build: 3.1".
    const QString subject = LocalizedStringFmt(TextSubject, {GetComputerNameText()}) + u"; Borlex-Build: "_s +
                            QCoreApplication::applicationVersion();
    const bool toSupport = FRBSupport->isChecked();
    SendMailWithAttachment(subject, QString(), QString(), archive,
                           toSupport ? SupportMailAddress() : QString(),
                           toSupport ? u"BorlexSupport"_s : QString(), QString());
    // Deleted as soon as the mail call returns, so that call must have finished with the file by
    // then.
    QFile::remove(archive);
    accept();
}
