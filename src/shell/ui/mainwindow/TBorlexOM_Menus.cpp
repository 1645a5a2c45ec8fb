// The main window's menus: the file menu (project history, user language, unit system, help,
// exit), the info menu (the information window, the SQL protocol) and the help button.
#include "shell/ui/mainwindow/TBorlexOM.h"

#include "commands/TW_MessageDialogs.h"
#include "commands/TW_OpenMethods.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LanguageRegistryHook.h"
#include "foundation/resources/TW_StringResources.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "foundation/units/TW_GUnitSystem_UnitsGroups.h"
#include "graphics/elements/symbols/TW_GraphicsStartup.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexPageControl.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TDlgShowProtokoll.h"
#include "gui/TWAction.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/units/TW_UnitSystem.h"
#include "schema/units/TW_UnitSystems.h"
#include "schema/units/TW_UnitSystemsHolder.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "shell/objectmanager/TWOMDB_MesPoints.h"
#include "shell/objectmanager/TWOMDB_Objects.h"
#include "shell/objectmanager/TWOMDB_Project.h"
#include "shell/ui/BorlexUiStartup.h"
#include "shell/ui/mainwindow/TSplashForm.h"
#include "sql/TW_DatabaseTrace.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace TBorlexOMMenusDetail {

constexpr uint16_t TextHelpFor = 3447;         // "Help for"
constexpr uint16_t TextExit = 1665;            // "E&xit Alt+F4"
constexpr uint16_t TextInfo = 1697;            // "&Info"
constexpr uint16_t TextTo = 1273;              // "&to"
constexpr uint16_t TextStartProtocol = 3076;   // "Start SQL-protocol"
constexpr uint16_t TextStopProtocol = 3077;    // "Stop SQL-protocol"
constexpr uint16_t TextProtocol = 6634;        // "Protocol"
constexpr uint16_t TextLogFilter = 2773;       // "Log-File (*.log)|*.LOG"
constexpr uint16_t TextConfirmation = 1732;    // "Confirmation"
constexpr uint16_t TextProtocolExplain = 5809; // "After starting this function all SQL commands ..."
constexpr uint16_t TextProtocolQuestion = 5810;
constexpr uint16_t TextDatabaseMissing = 2354; // "The database '%s' could not be found."
constexpr uint16_t TextProjectMissing = 2356;  // "The project'%s' could not be found."
constexpr uint16_t TextBorlexSystem = 2355;    // "Borlex-System"
constexpr uint16_t TextLanguage = 4319;        // "Language"
constexpr uint16_t TextUnitSystems = 8385;     // "Unit systems"

// The languages of the language submenu: caption text, image and the Windows primary language
// identifier (the item's tag).
struct TLanguageItem
{
    uint16_t Text;
    int Image;
    int32_t Tag;
};
constexpr TLanguageItem LanguageItems[] = {
    {4315, 370, 7},  {4316, 371, 9},  {4317, 372, 12}, {4318, 373, 25},
    {4575, 383, 16}, {5589, 465, 31}, {5590, 466, 10}, {1703, 475, 22},
};

QString CurrentLanguageName()
{
    for (const TLanguageItem& item : LanguageItems) {
        if (UserLanguageFromPrimaryLanguageID(item.Tag) == UserLanguage())
            return LocalizedString(item.Text);
    }
    return QString();
}

bool UnitConversionHasGroups()
{
    const TWClass_GUnitSystem* conversion = UnitConversionSystem();
    const TWClass_GUnitSystem_UnitsGroups* groups = conversion ? conversion->GetUnitGroups() : nullptr;
    return groups && groups->Count() > 0;
}

QAction* AddItem(QMenu& menu, const QString& name, const QString& caption, int image)
{
    QAction* action = menu.addAction(caption);
    action->setObjectName(name);
    if (const TBorlexImageList* images = PropImagesMasked(); images && image >= 0)
        action->setIcon(images->Icon(image));
    return action;
}

// An entry of the project history: "type,database,project id,project name[,alias]".
struct THistoryEntry
{
    QString DatabaseName;
    QString ProjectID;
    QString ProjectName;
};

THistoryEntry ParseHistoryEntry(const QString& text)
{
    const QStringList fields = text.split(u',');
    return {fields.value(1), fields.value(2), fields.value(3)};
}

} // namespace TBorlexOMMenusDetail

using namespace TBorlexOMMenusDetail;

void TBorlexOM::Init_Menus()
{
    FFilePopup = new QMenu(this);
    FFilePopup->setObjectName(u"FilePopup"_s);
    FInfoPopup = new QMenu(this);
    FInfoPopup->setObjectName(u"InfoPopup"_s);
    connect(FBT_Filemenu, &QToolButton::clicked, this, [this] { Guarded([this] { BT_FilemenuClick(); }); });
    connect(findChild<QToolButton*>(u"BT_Info"_s), &QToolButton::clicked, this,
            [this] { Guarded([this] { BT_InfoClick(); }); });
    connect(findChild<QToolButton*>(u"BT_Help"_s), &QToolButton::clicked, this,
            [this] { Guarded([this] { InfoMenuHelpClick(); }); });
    FHLbFile->installEventFilter(this);
    // The info entries live on the window, so that their keys work while the menu is closed; the
    // menu shows the same actions.
    const auto windowAction = [this](const QString& name, QKeyCombination key, void (TBorlexOM::*handler)()) {
        auto* action = new QAction(this);
        action->setObjectName(name);
        action->setShortcut(QKeySequence(key));
        addAction(action);
        connect(action, &QAction::triggered, this,
                [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    };
    windowAction(u"CmdInfoToBorlex"_s, Qt::AltModifier | Qt::Key_I, &TBorlexOM::InfoMenuInfoToClick);
    windowAction(u"CmdInfoSQL"_s, Qt::AltModifier | Qt::Key_S, &TBorlexOM::InfoMenuLogClick);
}

void TBorlexOM::BT_FilemenuClick()
{
    WOM_FileMenuPopup();
    // Below the button, at the label's left edge.
    FFilePopup->popup(FHLbFile->mapToGlobal(QPoint(0, FBT_Filemenu->geometry().bottom())));
}

void TBorlexOM::WOM_FileMenuPopup()
{
    FFilePopup->clear();
    TWClass_BorlexConfig* config = BorlexConfig();
    const QStringList history = config ? config->ProjectHistoryList() : QStringList();
    for (qsizetype i = 0; i < history.size(); ++i) {
        const THistoryEntry entry = ParseHistoryEntry(history[i]);
        QAction* action = AddItem(*FFilePopup, u"CmdFileHist"_s + QString::number(i + 1),
                                  QString::number(i + 1) + u" -  "_s + entry.ProjectName, 99);
        connect(action, &QAction::triggered, this,
                [this, i] { Guarded([this, i] { FileMenuHistClick(i); }); });
    }
    if (!history.isEmpty())
        FFilePopup->addSeparator()->setObjectName(u"CmdFileHistBreak"_s);
    QAction* language = AddItem(*FFilePopup, u"CmdFileLanguage"_s,
                                LocalizedString(TextLanguage) + u" ("_s + CurrentLanguageName() + u')', 369);
    auto* languages = new QMenu(FFilePopup);
    languages->setObjectName(u"CmdFileLanguageMenu"_s);
    language->setMenu(languages);
    for (size_t i = 0; i < std::size(LanguageItems); ++i) {
        const TLanguageItem& item = LanguageItems[i];
        QAction* action = AddItem(*languages, u"CmdFileLanguage"_s + QString::number(i + 1),
                                  LocalizedString(item.Text), item.Image);
        action->setData(item.Tag);
        connect(action, &QAction::triggered, this,
                [this, tag = item.Tag] { Guarded([this, tag] { FileMenuLanguageClick(tag); }); });
    }
    FFilePopup->addSeparator()->setObjectName(u"CmdFileLanguageBreak"_s);
    if (UnitConversionHasGroups()) {
        QAction* unitSystems =
            AddItem(*FFilePopup, u"CmdUnitSystems"_s, LocalizedString(TextUnitSystems), 205);
        auto* menu = new QMenu(FFilePopup);
        menu->setObjectName(u"CmdUnitSystemsMenu"_s);
        unitSystems->setMenu(menu);
        const TWClass_UnitSystemsHolder* holder = UnitSystemsHolder();
        const TWClass_UnitSystems* list = holder ? holder->UnitSystems() : nullptr;
        for (qsizetype i = 0; list && i < list->Count(); ++i) {
            const auto* system = dynamic_cast<const TWClass_UnitSystem*>(list->At(i)->AsBorlex());
            if (!system)
                continue;
            QAction* action =
                AddItem(*menu, u"CmdUnitSystem"_s + QString::number(i), system->CurrentName(), -1);
            action->setData(static_cast<int>(i));
            action->setCheckable(true);
            action->setChecked(system->GetGUID() == CurrentUserUnitSystemGUID());
            connect(action, &QAction::triggered, this,
                    [this, i] { Guarded([this, i] { FileMenuUnitSystemClick(i); }); });
        }
        FFilePopup->addSeparator()->setObjectName(u"CmdUnitSystemsBreak"_s);
    }
    QAction* help =
        AddItem(*FFilePopup, u"CmdFileHelp"_s, LocalizedString(TextHelpFor) + u" Borlex..."_s, 177);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this, [this] { Guarded([this] { InfoMenuHelpClick(); }); });
    FFilePopup->addSeparator()->setObjectName(u"CmdFileHelpBreak"_s);
    QAction* exit =
        AddItem(*FFilePopup, u"CmdFileClose"_s, LocalizedString(TextExit).section(u'\t', 0, 0), 256);
    exit->setShortcut(QKeySequence(Qt::AltModifier | Qt::Key_F4));
    connect(exit, &QAction::triggered, this, [this] { close(); });
}

void TBorlexOM::FileMenuHistClick(qsizetype index)
{
    TWClass_BorlexConfig* config = BorlexConfig();
    if (!config || index < 0 || index >= config->ProjectHistoryList().size())
        return;
    const THistoryEntry entry = ParseHistoryEntry(config->ProjectHistoryList().at(index));
    WOM_ExpandDataBases();
    auto* databases = dynamic_cast<TWOMDB_Databases*>(FDatabasesRoot.get());
    TWOMDB_Database* database = databases ? databases->OpenDatabase(entry.DatabaseName) : nullptr;
    if (!database) {
        MessageBoxResFmt(TextDatabaseMissing, {entry.DatabaseName}, TextBorlexSystem, mtInformation);
        WOM_SetFocus();
        return;
    }
    TWOMDB_Project* project = nullptr;
    try {
        project = database->ProjektNeeded(entry.ProjectID);
    } catch (const EBorlexError&) {
        project = nullptr;
    }
    if (!project) {
        MessageBoxResFmt(TextProjectMissing, {entry.ProjectName}, TextBorlexSystem, mtInformation);
        return;
    }
    MainPageControl()->setCurrentIndex(0);
    project->TreeViewUI_SelectNode();
    if (TWOMDB_Objects* objects = project->GetLocationsNode())
        objects->Expand();
    if (TWOMDB_MesPoints* points = project->GetMesPointsNode())
        points->Expand();
    WOM_SetFocus();
}

void TBorlexOM::FileMenuLanguageClick(int32_t languageTag)
{
    TWClass_StringResources::SetUserLanguage(languageTag);
    WriteLanguageRegistryInteger(QString::fromUtf16(UserLanguageValueName), languageTag);
    SystemStructures().LanguageChanged();
    TW_GraphicsStartup::LanguageChanged();
    TBorlexMethods& methods = BorlexMethods();
    methods.BeforeLanguageChanged();
    try {
        BorlexUi_LanguageChanged();
    } catch (...) {
        methods.AfterLanguageChanged();
        throw;
    }
    methods.AfterLanguageChanged();
    if (TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions())
        definitions->AddRuntimeObjectTypeVars();
    Init_SetControlResources();
    if (FDatabasesRoot)
        FDatabasesRoot->TreeViewUI_RefreshNodeNames();
    if (FSystemRoot)
        FSystemRoot->TreeViewUI_RefreshNodeNames();
    if (TWAction* progress = TWAction::Current())
        progress->LocalizeCaptions();
    methods.LanguageChanged();
    WOM_ShowMethods();
    WOM_RefreshActiveMethodList();
}

void TBorlexOM::FileMenuUnitSystemClick(qsizetype index)
{
    TBorlexMethods& methods = BorlexMethods();
    if (!methods.CheckAllowChange(false, true))
        return;
    const TWClass_UnitSystemsHolder* holder = UnitSystemsHolder();
    const TWClass_UnitSystems* list = holder ? holder->UnitSystems() : nullptr;
    SetCurrentUserUnitSystemGUID(list ? list->GetGUID(index) : QString());
    methods.UnitSystemChanged();
}

void TBorlexOM::BT_InfoClick()
{
    WOM_InfoMenuPopup();
    QToolButton* button = findChild<QToolButton*>(u"BT_Info"_s);
    FInfoPopup->popup(button->mapToGlobal(button->rect().bottomRight()));
}

void TBorlexOM::WOM_InfoMenuPopup()
{
    FInfoPopup->clear();
    const auto entry = [this](const QString& name, const QString& caption, int image) {
        auto* action = findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
        action->setText(caption);
        if (const TBorlexImageList* images = PropImagesMasked())
            action->setIcon(images->Icon(image));
        FInfoPopup->addAction(action);
    };
    entry(u"CmdInfoToBorlex"_s,
          LocalizedString(TextInfo) + u' ' + LocalizedString(TextTo) + u' ' + windowTitle() + u"..."_s, 95);
    FInfoPopup->addSeparator()->setObjectName(u"CmdInfoBreak"_s);
    entry(u"CmdInfoSQL"_s,
          LocalizedString(DatabaseTraceLines() ? TextStopProtocol : TextStartProtocol) + u"..."_s, 163);
}

void TBorlexOM::InfoMenuHelpClick()
{
    BorlexMethods().CallHelp();
}

void TBorlexOM::InfoMenuInfoToClick()
{
    TSplashForm info(this);
    info.IsInfo(true);
    info.move(GetCenterPos() - QPoint(info.width() / 2, info.height() / 2));
    info.exec();
}

void TBorlexOM::InfoMenuLogClick()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const bool exceptionLog = config && config->ConfigSpecialFunctions()->ExceptionLog();
    if (const QStringList* trace = DatabaseTraceLines()) {
        QStringList lines = *trace;
        if (exceptionLog) {
            lines << QString() << QString(30, u'_') + u"ExceptionLog"_s + QString(30, u'_') << QString();
            if (const QStringList* log = ErrorModuleList())
                lines << *log;
        }
        TDlgShowProtokoll::Execute(lines, LocalizedString(TextProtocol), LocalizedStringColon(TextProtocol),
                                   false, 600, 800, true, LocalizedString(TextLogFilter));
        DatabaseTraceStop();
        if (exceptionLog)
            DoneErrorModuleList();
        return;
    }
    const QString question =
        LocalizedString(TextProtocolExplain) + u"\r\n\r\n"_s + LocalizedString(TextProtocolQuestion);
    if (MessageDialogText(question, LocalizedString(TextConfirmation), {mbYes, mbNo}, mbYes,
                          mtConfirmation) != mrYes)
        return;
    DatabaseTraceStart();
    if (exceptionLog)
        InitErrorModuleList();
}
