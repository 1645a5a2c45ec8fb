#include "shell/ui/commands/TDlg_Sys_ObjectTypeWeb.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_AutomationState.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "shell/objectmanager/TWOMSY_System.h"
#include "shell/start/TW_ObjectTypeInstall.h"
#include "shell/ui/commands/ObjectTypeCommandControls.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgSysObjectTypeWebDetail {

constexpr uint16_t TextInstallObjectType = 1994;
constexpr uint16_t TextTheObjectType = 4606;
constexpr uint16_t TextNotInstalled = 4607;
constexpr uint16_t TextDownload = 4608;
constexpr uint16_t TextInternet = 4609;
constexpr uint16_t TextAskAdministrator = 4715;
constexpr uint16_t TextInstall = 1718;
constexpr uint16_t TextCancel = 1652;
constexpr uint16_t TextClose = 2884;

IBorlexObjectTypeInstallation*& InstalledBefore()
{
    static IBorlexObjectTypeInstallation* replaced = nullptr;
    return replaced;
}

class TObjectTypeWebInstallation : public IBorlexObjectTypeInstallation
{
public:
    bool AutomationRequestRunning() const override { return AutomationState().AutomationQuietMode; }
    bool HasInstallHandler() const override { return true; }
    bool OnUIInstallObjectType(const QString& descriptor, const QString& displayName) override
    {
        return ExecuteObjectTypeWebDialog(descriptor, displayName);
    }
    // The databases' definitions stay with the hook installed before.
    TWClass_ObjectTypeDefinitions* DatabaseObjectTypeDefinitions(TW_Borlex* database) const override
    {
        return InstalledBefore() ? InstalledBefore()->DatabaseObjectTypeDefinitions(database) : nullptr;
    }
};

TObjectTypeWebInstallation& Installation()
{
    static TObjectTypeWebInstallation installation;
    return installation;
}

} // namespace TDlgSysObjectTypeWebDetail

TDlg_Sys_ObjectTypeWeb::TDlg_Sys_ObjectTypeWeb(const QString& descriptor, const QString& displayName,
                                               QWidget* parent)
    : TBorlexDlgForm(parent), NeededObjectType(descriptor)
{
    using namespace TDlgSysObjectTypeWebDetail;
    setWindowTitle(LocalizedString(TextInstallObjectType));
    resize(435, 155);
    auto* layout = new QVBoxLayout(this);
    LBName = AddObjectTypeCommandLabel(this, layout, u"LBName"_s);
    LBName->SetCaption(LocalizedString(TextTheObjectType) + u"\n"_s + displayName + u" ["_s + descriptor +
                       u"]"_s);
    LBExplanation = AddObjectTypeCommandLabel(this, layout, u"LBExplanation"_s);
    layout->addStretch();
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    ButtonInstall = AddObjectTypeCommandButton(this, buttons, u"ButtonInstall"_s, TextInstall);
    ButtonCancel = AddObjectTypeCommandButton(this, buttons, u"ButtonCancel"_s, TextCancel);
    layout->addLayout(buttons);
    if (TWOMSY_System::EditMode()) {
        LBExplanation->SetCaption(LocalizedString(TextNotInstalled) + u"\n"_s +
                                  LocalizedString(TextDownload) + u"\n"_s + LocalizedString(TextInternet));
    } else {
        // Only a user who may change the system definitions installs object types.
        LBExplanation->SetCaption(LocalizedString(TextNotInstalled) + u"\n\n"_s +
                                  LocalizedString(TextAskAdministrator));
        ButtonInstall->hide();
        ButtonCancel->setText(LocalizedString(TextClose));
    }
    connect(ButtonInstall, &QPushButton::clicked, this, [this] { ButtonInstallClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void TDlg_Sys_ObjectTypeWeb::ButtonInstallClick()
{
    if (!TWOMSY_System::EditMode())
        return;
    ButtonInstall->setEnabled(false);
    ButtonCancel->setEnabled(false);
    bool installed = false;
    try {
        installed = UpdateObjectTypesOnline({NeededObjectType});
    } catch (const std::exception& error) {
        ApplicationShowException(error);
    }
    ButtonInstall->setEnabled(true);
    ButtonCancel->setEnabled(true);
    if (installed)
        accept();
}

bool ExecuteObjectTypeWebDialog(const QString& descriptor, const QString& displayName)
{
    if (AutomationState().AutomationQuietMode)
        return false;
    TDlg_Sys_ObjectTypeWeb dialog(descriptor, displayName, QApplication::activeWindow());
    dialog.MoveToParentCenter();
    return dialog.exec() == QDialog::Accepted;
}

void ShellUi_InstallObjectTypeInstallation()
{
    using namespace TDlgSysObjectTypeWebDetail;
    if (&IBorlexObjectTypeInstallation::Current() == &Installation())
        return;
    InstalledBefore() = IBorlexObjectTypeInstallation::Install(&Installation());
}

void ShellUi_RemoveObjectTypeInstallation()
{
    using namespace TDlgSysObjectTypeWebDetail;
    if (&IBorlexObjectTypeInstallation::Current() != &Installation())
        return;
    IBorlexObjectTypeInstallation::Install(InstalledBefore());
    InstalledBefore() = nullptr;
}
