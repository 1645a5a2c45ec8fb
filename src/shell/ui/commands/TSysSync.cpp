#include "shell/ui/commands/TSysSync.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"
#include "commands/TW_MethodHandler.h"
#include "database/ui/DatabaseUiControls.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexMethodForm.h"
#include "gui/TBorlexTextButton.h"
#include "shell/commands/TW_SystemComparison.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace TSysSyncDetail {

constexpr uint16_t TextSystemComparison = 2567;
constexpr uint16_t TextCloseOtherCommands = 2570;
constexpr uint16_t TextNotAnInstallation = 2571;
constexpr uint16_t TextObjectTypesPart = 2572;
constexpr uint16_t TextLayoutsPart = 2573;
constexpr uint16_t TextQuitAfterComparison = 2575;
constexpr uint16_t TextNothingChosen = 2577;
constexpr uint16_t TextReallyCompare = 2578;
constexpr uint16_t TextFolder = 1658;
constexpr uint16_t TextNoFolderChosen = 2491;
constexpr uint16_t TextInstallation = 3078;
// The start-up step that ends the program.
constexpr int32_t StartupStepShutdown = 35;
// The main window's message that closes it.
constexpr uint16_t CodeCloseMainWindow = 19;

TBorlexCheckBox* PlaceCheckBox(QWidget* parent, const QString& name, const QString& caption, int y)
{
    auto* box = new TBorlexCheckBox(parent);
    box->setObjectName(name);
    box->setText(caption);
    box->setGeometry(12, y, 436, 20);
    return box;
}

QString CurrentSyslibFolder()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    return config && config->ConfigSystem() ? config->ConfigSystem()->SyslibFolder() : QString();
}

} // namespace TSysSyncDetail

TSysSync::TSysSync(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace TSysSyncDetail;
    resize(460, 240);
    setWindowTitle(LocalizedString(TextSystemComparison));
    PlaceDatabaseLabel(this, u"LabFolder"_s, LocalizedString(TextFolder), 12, 14, 80);
    FEdFolder = new TBorlexEdit(this);
    FEdFolder->setObjectName(u"EdFolder"_s);
    FEdFolder->setPlaceholderText(u"<"_s + LocalizedString(TextNoFolderChosen) + u">"_s);
    FEdFolder->setGeometry(96, 12, 320, 22);
    FBtnFolder = new TBorlexButton(this);
    FBtnFolder->setObjectName(u"BtnFolder"_s);
    SetChooseButton(FBtnFolder, LocalizedString(8309));
    FBtnFolder->setGeometry(420, 12, 28, 22);
    FCBxIniFile = PlaceCheckBox(this, u"CBxIniFile"_s, u"BORLEX.INI"_s, 50);
    FCBxObjectTypes = PlaceCheckBox(this, u"CBxObjectTypes"_s, LocalizedString(TextObjectTypesPart), 76);
    FCBxLayouts = PlaceCheckBox(this, u"CBxLayouts"_s, LocalizedString(TextLayoutsPart), 102);
    FBtnOK = PlaceDatabaseButton(this, u"BtnOK"_s, 1651, 270, 190);
    FBtnOK->setEnabled(false);
    FBtnCancel = PlaceDatabaseButton(this, u"BtnCancel"_s, 1652, 360, 190);
    FBtnCancel->setDefault(true);
    connect(FEdFolder, &QLineEdit::textChanged, this, [this](const QString& text) {
        FBtnOK->setEnabled(IsComparisonSource(text, CurrentSyslibFolder()));
    });
    connect(FBtnFolder, &QPushButton::clicked, this, [this] {
        QString folder = FEdFolder->text();
        if (SelectFolderDialogSimple(LocalizedString(TextFolder), folder))
            ChooseSourceFolder(folder, true);
    });
    connect(FBtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(FBtnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

TSysSync::~TSysSync()
{
    if (!DoAutoUpdate)
        return;
    if (const TWClass_BorlexConfig* config = BorlexConfig(); config && config->ConfigSystem())
        QFile::remove(config->ConfigSystem()->SysUpdateLstFile());
}

void TSysSync::StartAutomaticUpdate()
{
    using namespace TSysSyncDetail;
    DoAutoUpdate = true;
    setWindowTitle(LocalizedString(TextInstallation) + u" - "_s + LocalizedString(TextSystemComparison));
    const TWClass_BorlexConfig* config = BorlexConfig();
    if (!config || !config->ConfigSystem())
        return;
    QFile list(config->ConfigSystem()->SysUpdateLstFile());
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QString folder = QString::fromUtf8(list.readLine()).trimmed();
    // Written on Windows, the list names the folder with backslashes.
    folder.replace(u'\\', u'/');
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    ChooseSourceFolder(folder, false);
}

bool TSysSync::AcceptWOMClass()
{
    using namespace TSysSyncDetail;
    // The comparison replaces what open command windows work on.
    if (TBorlexMethodForm::LiveForms().size() > 1) {
        MessageBoxRes(TextCloseOtherCommands, TextSystemComparison, mtInformation);
        return false;
    }
    return true;
}

bool TSysSync::ChooseSourceFolder(const QString& folder, bool showMessage)
{
    using namespace TSysSyncDetail;
    if (FEdFolder->text() != folder)
        FEdFolder->setText(folder);
    const bool valid = IsComparisonSource(folder, CurrentSyslibFolder());
    FBtnOK->setEnabled(valid);
    if (valid) {
        SourceDir = folder;
        if (!SourceDir.endsWith(u'/'))
            SourceDir += u'/';
    } else if (showMessage && !folder.trimmed().isEmpty()) {
        MessageBoxRes(TextNotAnInstallation, TextSystemComparison, mtWarning);
    }
    return valid;
}

void TSysSync::BtnOKClick()
{
    using namespace TSysSyncDetail;
    if (!ChooseSourceFolder(FEdFolder->text(), true))
        return;
    TSystemComparisonParts parts;
    parts.IniFile = FCBxIniFile->isChecked();
    parts.ObjectTypes = FCBxObjectTypes->isChecked();
    parts.Layouts = FCBxLayouts->isChecked();
    if (!parts.Any()) {
        MessageBoxRes(TextNothingChosen, TextSystemComparison, mtWarning);
        return;
    }
    if (parts.ObjectTypes && !DoAutoUpdate &&
        MessageDialogRes(TextReallyCompare, TextSystemComparison, {mbYes, mbNo}, mbNo, mtWarning) != mrYes)
        return;
    RunSystemComparison(SourceDir, parts);
    if (const TWClass_BorlexConfig* config = BorlexConfig(); config && config->ConfigSystem())
        RepFileName = config->ConfigSystem()->ProgramDataFolder() + u"UPDREP.TXT"_s;
    SendBorlexMessage({bmc_SystemTypesChanged, 0, QString()});
    accept();
}

void TSysSync::ExecuteModalOK(bool& treeFocus)
{
    using namespace TSysSyncDetail;
    treeFocus = false;
    // During the start-up the program ends as the last start-up step.
    std::deque<TW3_StartupMethod>& startup = BorlexMethodHandler().StartupMethods();
    if (!startup.empty()) {
        startup.push_back({StartupStepShutdown, 0});
        return;
    }
    MessageBoxResFmt(TextQuitAfterComparison, {RepFileName}, TextSystemComparison, mtInformation);
    PostBorlexMessage({CodeCloseMainWindow, 0, QString()});
}
