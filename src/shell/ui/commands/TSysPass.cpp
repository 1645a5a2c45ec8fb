/*
 * Asks for the system password, or sets a new one, and then unlocks the system objects.
 * AcceptWOMClass picks the mode from the state of the configuration and keeps it in NewPassword,
 * which decides whether BtnOKClick compares one entry with the stored password or checks and
 * stores two equal entries. Both ways end in Unlock, the one place that closes the form as
 * accepted. A refused entry shows a message, empties the fields and leaves the form open.
 */
#include "shell/ui/commands/TSysPass.h"

#include "commands/TW_MessageDialogs.h"
#include "database/ui/DatabaseUiControls.h"
#include "foundation/config/Ext_SystemPassword.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "shell/objectmanager/TWOMSY_System.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TSysPassDetail {

constexpr uint16_t TextRemoveEditSecurity = 2501;
constexpr uint16_t TextFirstPassword = 2502;
constexpr uint16_t TextPassword = 2503;
constexpr uint16_t TextConfirmation = 2504;
constexpr uint16_t TextDifferent = 2505;
constexpr uint16_t TextEnterPassword = 2506;
constexpr uint16_t TextChangePassword = 2507;
constexpr uint16_t TextWrongPassword = 2508;
constexpr uint16_t TextNewPassword = 2509;
constexpr uint16_t TextLettersAndDigits = 2510;

// Accepts ASCII letters and digits only, unlike QChar::isLetterOrNumber: "Abc9" passes, "Abc 9"
// and "Käse" do not. An empty text passes, because all_of is true for an empty range.
bool LettersAndDigitsOnly(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9');
    });
}

// Null when there is no configuration or it has no system part, so callers have to test the
// result.
TWClass_BorlexConfigSystem* ConfigSystem()
{
    TWClass_BorlexConfig* config = BorlexConfig();
    return config ? config->ConfigSystem() : nullptr;
}

} // namespace TSysPassDetail

TSysPass::TSysPass(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace TSysPassDetail;
    resize(460, 200);
    FLabPrompt = PlaceDatabaseTextRow(this, u"LabPrompt"_s, QString(), 12, 40);
    PlaceDatabaseLabel(this, u"LabPassword"_s, LocalizedString(TextPassword), 12, 64, 120);
    FEdPassword = new TBorlexEdit(this);
    FEdPassword->setObjectName(u"EdPassword"_s);
    FEdPassword->setEchoMode(QLineEdit::Password);
    FEdPassword->setGeometry(140, 62, 300, 22);
    FLabConfirmation =
        PlaceDatabaseLabel(this, u"LabConfirmation"_s, LocalizedString(TextConfirmation), 12, 94, 120);
    FEdConfirmation = new TBorlexEdit(this);
    FEdConfirmation->setObjectName(u"EdConfirmation"_s);
    FEdConfirmation->setEchoMode(QLineEdit::Password);
    FEdConfirmation->setGeometry(140, 92, 300, 22);
    FBtnOK = PlaceDatabaseButton(this, u"BtnOK"_s, 1651, 270, 150);
    FBtnOK->setDefault(true);
    FBtnCancel = PlaceDatabaseButton(this, u"BtnCancel"_s, 1652, 360, 150);
    connect(FBtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(FBtnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

bool TSysPass::AcceptWOMClass()
{
    using namespace TSysPassDetail;
    if (!dynamic_cast<TWOMSY_System*>(WOMClass()))
        return false;
    const TWClass_BorlexConfigSystem* system = ConfigSystem();
    if (!system)
        return false;
    // Starts with the case that no password is stored yet; the branches below change it for the
    // other two.
    uint16_t prompt = TextFirstPassword;
    FCaptionText = TextRemoveEditSecurity;
    NewPassword = true;
    // Tested before the stored password: once the password counts as confirmed, the form offers to
    // change it instead of asking for it again.
    if (system->SystemPasswordOK()) {
        FCaptionText = TextChangePassword;
        prompt = TextNewPassword;
    } else if (!system->SystemPassword().isEmpty()) {
        prompt = TextEnterPassword;
        NewPassword = false;
    }
    // FCaptionText is a member because BtnOKClick uses the same text as title of its messages.
    setWindowTitle(LocalizedString(FCaptionText));
    FLabPrompt->SetCaption(LocalizedString(prompt));
    FLabConfirmation->setVisible(NewPassword);
    FEdConfirmation->setVisible(NewPassword);
    return true;
}

void TSysPass::ClearFields()
{
    FEdPassword->clear();
    FEdConfirmation->clear();
    FEdPassword->setFocus();
}

// Callers have to store a new password before this call, since it closes the form.
void TSysPass::Unlock()
{
    if (TWClass_BorlexConfigSystem* system = TSysPassDetail::ConfigSystem())
        system->FreeLookSysObjects();
    accept();
}

void TSysPass::BtnOKClick()
{
    using namespace TSysPassDetail;
    TWClass_BorlexConfig* config = BorlexConfig();
    TWClass_BorlexConfigSystem* system = ConfigSystem();
    if (!config || !system)
        return;
    const QString password = FEdPassword->text();
    // Nothing is written in this mode; the entry is only compared with the stored password.
    if (!NewPassword) {
        if (!Ext_SystemPasswordMatches(password, system->SystemPassword())) {
            MessageBoxRes(TextWrongPassword, FCaptionText, mtError);
            ClearFields();
            return;
        }
        Unlock();
        return;
    }
    // Both fields are checked before they are compared, so "ab-1" with "ab1" reports the character
    // and not the difference.
    if (!LettersAndDigitsOnly(password) || !LettersAndDigitsOnly(FEdConfirmation->text())) {
        MessageBoxRes(TextLettersAndDigits, FCaptionText, mtError);
        ClearFields();
        return;
    }
    if (password != FEdConfirmation->text()) {
        MessageBoxRes(TextDifferent, FCaptionText, mtError);
        ClearFields();
        return;
    }
    // An empty first password is accepted: it unlocks, and no hash is kept for it.
    const QString stored = password.isEmpty() ? QString() : Ext_HashSystemPassword(password);
    // Written to the configuration and to the system object in memory, so that a later
    // AcceptWOMClass or comparison works with the new value at once.
    config->WriteString(u"System"_s, u"SysPassword"_s, stored);
    system->SetSystemPassword(stored);
    Unlock();
}
