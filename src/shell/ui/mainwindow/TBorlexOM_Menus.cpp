// The main window's menus: the file menu (project history, help, exit), the info menu (the
// information window, the SQL protocol) and the help button. The language and unit-system
// entries of the file menu are not offered: switching them at run time is not part of this version.
#include "shell/ui/mainwindow/TBorlexOM.h"

#include "commands/TW_MessageDialogs.h"
#include "commands/TW_OpenMethods.h"
#include "database/TW_DatabaseTrace.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TDlgShowProtokoll.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "shell/objectmanager/TWOMDB_MesPoints.h"
#include "shell/objectmanager/TWOMDB_Objects.h"
#include "shell/objectmanager/TWOMDB_Project.h"
#include "shell/ui/mainwindow/TSplashForm.h"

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
constexpr uint16_t TextProtocolExplain = 5809; // "After starting this function all SQL commends ..."
constexpr uint16_t TextProtocolQuestion = 5810;
constexpr uint16_t TextDatabaseMissing = 2354; // "The database '%s' could not be found."
constexpr uint16_t TextProjectMissing = 2356;  // "The project'%s' could not be found."
constexpr uint16_t TextBorlexSystem = 2355;    // "Borlex-System"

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
