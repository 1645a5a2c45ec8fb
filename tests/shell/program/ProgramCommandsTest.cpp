// Every command the trees offer, on every kind of node they show, started as a user starts it:
// it opens its window, does its work, or is shown disabled with the reason.
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "archive/ui/TADCMan.h"
#include "archive/ui/TMethImportDocuments.h"

#include "automationserver/ui/update/TMethOnlineUpdate.h"
#include "commands/TW_OpenMethods.h"
#include "database/ui/TMethDatabaseProperties.h"
#include "editor/measurementeditor/ui/TMES_Editor.h"
#include "editor/measurementeditor/ui/TMeth_DBMultiAdd.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/ui/TDlg_TWProp.h"
#include "editor/ui/TFrmSelectAccessDB.h"
#include "export/ui/publish/TMeth_Publication.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_MetaClass.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/ui/TGrainConfigurationImport.h"
#include "gis/ui/window/TMethVEZOChooseMap.h"
#include "gis/ui/window/TMethWebMap.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/TBorlexMethodForm.h"
#include "gui/TBorlexTreeView.h"
#include "import/ui/TDlgCbxLink.h"
#include "import/ui/TMethImportSon2Loc.h"
#include "import/ui/TMethImport_SEP1.h"
#include "import/ui/TMeth_ImportObjectGroup.h"
#include "import/ui/TMeth_Import_GeneralData.h"
#include "import/ui/TMeth_Import_MeasurementData.h"
#include "shell/ui/commands/TDataTypeCommands.h"
#include "shell/ui/commands/TImportPatterns.h"
#include "shell/ui/commands/TLTDelete.h"
#include "shell/ui/commands/TLTExport.h"
#include "shell/ui/commands/TLTManager.h"
#include "shell/ui/commands/TLTsDelete.h"
#include "shell/ui/commands/TMethEditSignAndSymb.h"
#include "shell/ui/commands/TMethLocationCreate.h"
#include "shell/ui/commands/TMethLocationDeleteAll.h"
#include "shell/ui/commands/TMethNewSystemQuery.h"
#include "shell/ui/commands/TMethSendSysData.h"
#include "shell/ui/commands/TMeth_ExportCGMSymbols.h"
#include "shell/ui/commands/TMeth_ObjectTypeProperties.h"
#include "shell/ui/commands/TMeth_ProjectProperties.h"
#include "shell/ui/commands/TSysSync.h"
#include "shell/ui/database/TMethDatabaseConfig.h"
#include "shell/ui/database/TMethDatabaseCreateConnection.h"
#include "shell/ui/database/TMethDatabaseDeleteConnection.h"
#include "shell/ui/database/TMethProjectAddObjects.h"
#include "shell/ui/database/TMethProjectCopy.h"
#include "shell/ui/database/TMethProjectCopyAll.h"
#include "shell/ui/database/TMethProjectCreate.h"
#include "shell/ui/database/TMethProjectDelete.h"
#include "shell/ui/dictionaries/TDictionaryExportCommands.h"
#include "shell/ui/dictionaries/TMeth_EditDictionary.h"
#include "shell/ui/layerqueries/TMeth_WLQ_Path.h"
#include "shell/ui/layerqueries/TWLQNewDlg.h"
#include "shell/ui/mainwindow/TBorlexOM.h"
#include "shell/ui/publications/TMeth_NewPublication.h"
#include "shell/ui/queries/TMethBuildObjectGroup.h"
#include "shell/ui/queries/TMethBuildObjectQuery.h"
#include "shell/ui/queries/TMethClassAndCalc.h"
#include "shell/ui/queries/TMethDeleteObjectGroup.h"
#include "shell/ui/queries/TMethDeleteObjectQuery.h"
#include "shell/ui/queries/TMethDuplicateObjectQuery.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QSet>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace ProgramCommandsTestDetail {

// What starting a command does: the window it opens (closed again unchanged), or the work it does
// on the node, checked afterwards. Commands that change the node's state (open, close) give the
// command that changes it back.
struct TCommandOutcome
{
    QString Window; // the window's class, for the messages
    TBorlexWindowDriver::TWindowTest IsWindow;
    std::function<bool(TBorlexWindowDriver& driver, const QStringList& node)> Done;
    QString Undo;
};

template <class T> TCommandOutcome Opens()
{
    return {QString::fromLatin1(typeid(T).name()),
            [](QWidget& window) { return dynamic_cast<T*>(&window) != nullptr; },
            {},
            QString()};
}

// One caption offered on different nodes for different commands: one of the windows.
template <class T, class U> TCommandOutcome OpensOneOf()
{
    return {QString::fromLatin1(typeid(T).name()) + u" or "_s + QString::fromLatin1(typeid(U).name()),
            [](QWidget& window) { return dynamic_cast<T*>(&window) || dynamic_cast<U*>(&window); },
            {},
            QString()};
}

TCommandOutcome Does(std::function<bool(TBorlexWindowDriver&, const QStringList&)> done,
                     const QString& undo = {})
{
    return {QString(), {}, std::move(done), undo};
}

// A command window that shows in the command area (not a dialog of its own) and stays there.
template <class T> TCommandOutcome Shows()
{
    return Does([](TBorlexWindowDriver&, const QStringList&) {
        const auto& forms = TBorlexMethodForm::LiveForms();
        return std::any_of(forms.begin(), forms.end(), [](TBorlexMethodForm* form) {
            return dynamic_cast<T*>(form) && form->isVisible();
        });
    });
}

bool HasChildren(TBorlexWindowDriver& driver, const QStringList& node)
{
    return !driver.ChildCaptions(node).isEmpty();
}

// The graphics window showing a graphic begun by a command: closed, its save question answered No.
bool CloseBegunGraphic(TBorlexWindowDriver& driver, const QStringList& node)
{
    const bool shown = Shows<TGRF_MAIN>().Done(driver, node);
    auto* window = dynamic_cast<TGRF_MAIN*>(BorlexMethods().FindMethodForm(CWT_GrfMain));
    TWGPaintForm* surface = window ? window->ActSurface() : nullptr;
    if (surface && surface->Model().Graphic() && surface->Model().Graphic()->IsBadGraph)
        driver.OnMessageBox({}, u"No"_s);
    BorlexMethods().TryCloseBorlexMethod(CWT_GrfMain, true);
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    return shown && !BorlexMethods().HasMethodForm(CWT_GrfMain);
}

// The measurement import window, or the information of one of the texts that there is nothing to
// import into.
TCommandOutcome OpensImportOrSays(const std::vector<uint16_t>& texts)
{
    return {u"TMeth_Import_MeasurementData or the information that there is nothing to import into"_s,
            [texts](QWidget& window) {
                if (dynamic_cast<TMeth_Import_MeasurementData*>(&window))
                    return true;
                const auto* box = qobject_cast<QMessageBox*>(&window);
                const QString text = box ? box->text().simplified() : QString();
                return box && std::any_of(texts.begin(), texts.end(), [&text](uint16_t number) {
                           return text.startsWith(LocalizedString(number).simplified());
                       });
            },
            {},
            QString()};
}

// Every command of this version, by the caption it is offered with.
const std::map<QString, TCommandOutcome>& Outcomes()
{
    static const std::map<QString, TCommandOutcome> outcomes{
        {u"Create database connection"_s, Opens<TMethDatabaseCreateConnection>()},
        {u"Edit database connection"_s, Opens<TMethDatabaseCreateConnection>()},
        {u"Delete database connection"_s, Opens<TMethDatabaseDeleteConnection>()},
        {u"Display options..."_s, Opens<TMethDatabaseProperties>()},
        {u"Configuration"_s, Opens<TMethDatabaseConfig>()},
        {u"New project"_s, Opens<TMethProjectCreate>()},
        {u"Edit project information"_s, Opens<TMethProjectCreate>()},
        {u"Copy project"_s, Opens<TMethProjectCopy>()},
        {u"Copy all projects"_s, Opens<TMethProjectCopyAll>()},
        {u"Document management"_s, Opens<TADCMan>()},
        {u"Publish and export"_s, Opens<TMeth_Publication>()},
        {u"New publication"_s, Opens<TMeth_NewPublication>()},
        {u"Available Maps"_s, Opens<TMethVEZOChooseMap>()},
        // The web map shows in the command area (the walk's objects have no position: its base map
        // only); it is closed again, since some commands want every command window closed.
        {u"Map view"_s, Does([](TBorlexWindowDriver& driver, const QStringList& node) {
             const bool shown = Shows<TMethWebMap>().Done(driver, node);
             BorlexMethods().TryCloseBorlexMethod(CWT_WebMap, true);
             driver.Settle();
             return shown && !BorlexMethods().HasMethodForm(CWT_WebMap);
         })},
        {u"Edit"_s, Shows<TMeth_EditDictionary>()},
        {u"Delete project"_s, Opens<TMethProjectDelete>()},
        // The node reads its children again: the items shown before give way to new ones (the same
        // captions where the node stays expanded), and a collapsed node offers to expand.
        {u"Refresh"_s, Does([](TBorlexWindowDriver& driver, const QStringList& node) {
             QTreeWidgetItem* item = driver.SelectNode(node);
             if (!item)
                 return false;
             const bool expanded = item->isExpanded();
             const QStringList before = driver.ChildCaptions(node);
             constexpr int shownBefore = Qt::UserRole + 77;
             for (int i = 0; i < item->childCount(); ++i)
                 item->child(i)->setData(0, shownBefore, true);
             driver.TriggerPopupEntry(u"Refresh"_s);
             driver.ExpectAllWindowsSeen();
             item = driver.SelectNode(node);
             if (!item)
                 return false;
             for (int i = 0; i < item->childCount(); ++i) {
                 if (item->child(i)->data(0, shownBefore).toBool())
                     return false;
             }
             if (expanded)
                 return item->isExpanded() && driver.ChildCaptions(node) == before;
             return item->childCount() > 0 || item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
         })},
        {u"Open database"_s,
         Does([](TBorlexWindowDriver& driver, const QStringList& node) { return HasChildren(driver, node); },
              u"Close database"_s)},
        {u"Close database"_s, Does(
                                  [](TBorlexWindowDriver& driver, const QStringList& node) {
                                      return !HasChildren(driver, node) && driver.Offers(u"Open database"_s);
                                  },
                                  u"Open database"_s)},
        {u"Open project"_s,
         Does([](TBorlexWindowDriver& driver, const QStringList& node) { return HasChildren(driver, node); },
              u"Close project"_s)},
        {u"Close project"_s, Does(
                                 [](TBorlexWindowDriver& driver, const QStringList& node) {
                                     return !HasChildren(driver, node) && driver.Offers(u"Open project"_s);
                                 },
                                 u"Open project"_s)},
        {u"New object"_s, Opens<TMethLocationCreate>()},
        {u"Delete objects"_s, Opens<TMethLocationDeleteAll>()},
        {u"Install"_s, Opens<TLTManager>()},
        {u"Update"_s, Opens<TLTManager>()},
        {u"System comparison"_s, Opens<TSysSync>()},
        {u"Online-Update"_s, Opens<TMethOnlineUpdate>()},
        {u"Send system configuration by email."_s, Opens<TMethSendSysData>()},
        {u"Unit systems"_s, Opens<TDlg_TWProp>()},
        {u"Export"_s, OpensOneOf<TFrmSelectAccessDB, TLTExport>()},
        {u"Export all dictionaries"_s, Opens<TMeth_ExportAllDictionaries>()},
        {u"Data type settings"_s, Opens<TDlg_TWProp>()},
        // The measurement editor likewise.
        {u"Measurement data"_s, Does([](TBorlexWindowDriver& driver, const QStringList& node) {
             const bool shown = Shows<TMES_Editor>().Done(driver, node);
             BorlexMethods().TryCloseBorlexMethod(CWT_MESEditor, true);
             driver.Settle();
             return shown && !BorlexMethods().HasMethodForm(CWT_MESEditor);
         })},
        {u"Add data sets"_s, Opens<TDatList>()},
        {u"Additional measurement specifications"_s, Opens<TDlg_TWProp>()},
        {u"New data type"_s, Opens<TDlg_TWProp>()},
        {u"Datatype Manager"_s, Opens<TDlg_TWProp>()},
        {u"Export data types"_s, Opens<TDTExport>()},
        {u"Import data types"_s, Opens<TDTImport>()},
        {u"De-install data type"_s, Opens<TDatTypDelete>()},
        {u"Deinstall data types"_s, Opens<TDTsDelete>()},
        {u"Compare data types"_s, Opens<QFileDialog>()},
        {u"Properties"_s, Opens<TMeth_ObjectTypeProperties>()},
        {u"Uninstall object type"_s, Opens<TLTDelete>()},
        {u"Deinstall object types"_s, Opens<TLTsDelete>()},
        // The installation holds no "ABDBSEP3.CNV": its download is offered.
        {u"Configure SEP3 conversion"_s, Opens<TDlgCbxLink>()},
        {u"Measurement units"_s, Opens<TDlg_TWProp>()},
        // An object type with data-sequence types (the default borehole type) edits them.
        {u"Data sequence types"_s, Opens<TDlg_TWProp>()},
        // The object data editor shows in the command area; it is closed again, since some commands
        // want every command window closed.
        {u"Data management"_s, Does([](TBorlexWindowDriver& driver, const QStringList& node) {
             const bool shown = Shows<TBAS_EDITOR>().Done(driver, node);
             BorlexMethods().TryCloseBorlexMethod(CWT_BASEditor, true);
             driver.Settle();
             return shown && !BorlexMethods().HasMethodForm(CWT_BASEditor);
         })},
        // The graphics window likewise (with no changed page it closes without a question).
        {u"Graphic printing and editing"_s, Does([](TBorlexWindowDriver& driver, const QStringList& node) {
             const bool shown = Shows<TGRF_MAIN>().Done(driver, node);
             BorlexMethods().TryCloseBorlexMethod(CWT_GrfMain, true);
             driver.Settle();
             return shown && !BorlexMethods().HasMethodForm(CWT_GrfMain);
         })},
        // A cross section and a site plan of the query begin in the graphics window, which is
        // closed again without saving the graphic begun.
        {u"Cross-section"_s, Does(CloseBegunGraphic)},
        {u"Site plan"_s, Does(CloseBegunGraphic)},
        {u"Configure Borlex users"_s, Opens<TDlg_TWProp>()},
        {u"User settings"_s, Opens<TDlg_TWProp>()},
        // A system query in its dialog; a stored query of a folder, its node shown and the builder
        // opened on it.
        {u"New query"_s, OpensOneOf<TMethNewSystemQuery, TMethBuildObjectQuery>()},
        // A stored group, its node shown and the group window opened beside the tree; it is closed
        // again, so that the group's own commands are offered on its node.
        {u"New group"_s, Does([](TBorlexWindowDriver& driver, const QStringList& node) {
             const bool shown = Shows<TMethBuildObjectGroup>().Done(driver, node);
             BorlexMethods().TryCloseBorlexMethod(CWT_BuildLocGroup, true);
             driver.Settle();
             return shown && !BorlexMethods().HasMethodForm(CWT_BuildLocGroup) &&
                    driver.ChildCaptions(node).contains(LocalizedString(2350));
         })},
        {u"Edit group"_s, Does([](TBorlexWindowDriver& driver, const QStringList& node) {
             const bool shown = Shows<TMethBuildObjectGroup>().Done(driver, node);
             BorlexMethods().TryCloseBorlexMethod(CWT_BuildLocGroup, true);
             driver.Settle();
             return shown && !BorlexMethods().HasMethodForm(CWT_BuildLocGroup);
         })},
        // The window beside the tree that takes objects of another database; closed again.
        {u"Add objects"_s, Does([](TBorlexWindowDriver& driver, const QStringList& node) {
             const bool shown = Shows<TMethProjectAddObjects>().Done(driver, node);
             BorlexMethods().TryCloseBorlexMethod(CWT_ProjectAddObj, true);
             driver.Settle();
             return shown && !BorlexMethods().HasMethodForm(CWT_ProjectAddObj);
         })},
        // A query of a project goes to the projects chosen; a group is copied beside itself.
        {u"Duplicate query"_s, Opens<TMethDuplicateObjectQuery>()},
        {u"Data checks and calculations"_s, Opens<TMethClassAndCalc>()},
        {u"Duplicate group"_s, Does([](TBorlexWindowDriver& driver, const QStringList& node) {
             const QStringList folder = node.mid(0, node.size() - 1);
             return driver.ChildCaptions(folder).count(node.last()) >= 2;
         })},
        {u"Delete query"_s, Opens<TMethDeleteObjectQuery>()},
        {u"Delete group"_s, Opens<TMethDeleteObjectGroup>()},
        // An empty group has no names to read again: nothing is stored, the node stays.
        {u"Refresh object names"_s,
         Does([](TBorlexWindowDriver& driver, const QStringList& node) { return driver.HasNode(node); })},
        {u"New selection"_s, Opens<TDlg_TWProp>()},
        {u"Define view properties..."_s, Opens<TMeth_ProjectProperties>()},
        {u"Compare system queries"_s, Opens<QFileDialog>()},
        // A system query in the property dialog, a stored query in the builder.
        {u"Edit query"_s, OpensOneOf<TDlg_TWProp, TMethBuildObjectQuery>()},
        // A caption that other nodes offer for other work: node caption, " | ", command caption.
        {u"User defined paper formats | Edit"_s, Opens<TDlg_TWProp>()},
        // The script editor of the default fill patterns and symbols, closed again like the data
        // editor.
        {u"BRLXDEF | Edit"_s, Does([](TBorlexWindowDriver& driver, const QStringList& node) {
             const bool shown = Shows<TMethEditSignAndSymb>().Done(driver, node);
             BorlexMethods().TryCloseBorlexMethod(CWT_EditSgn, true);
             driver.Settle();
             return shown && !BorlexMethods().HasMethodForm(CWT_EditSgn);
         })},
        {u"Import"_s, Opens<TImportPatterns>()},
        // The layer-query registry's search folders, and a new layer query in its dialog.
        {u"Layer queries | Properties"_s, Opens<TMeth_WLQ_Path>()},
        {u"New layer query"_s, Opens<TWLQNewDlg>()},
        {u"Particle size config"_s, Opens<TDlg_TWProp>()},
        {u"Particle size config | Import"_s, Opens<TGrainConfigurationImport>()},
        {u"XML configuration"_s, Opens<TDlg_TWProp>()},
        {u"Export symbols to CGM-files"_s, Opens<TMeth_ExportCGMSymbols>()},
        // A database without object types has no fields to find the objects by: the information
        // that it holds no objects comes instead of the window.
        {u"Import documents"_s,
         {u"TMethImportDocuments or the information that there are no objects"_s,
          [](QWidget& window) {
              if (dynamic_cast<TMethImportDocuments*>(&window))
                  return true;
              const auto* box = qobject_cast<QMessageBox*>(&window);
              // The box breaks long lines: compare the words.
              return box && box->text().simplified() == LocalizedString(8327).simplified();
          },
          {},
          QString()}},
        {u"Import groups"_s, Opens<TMeth_ImportObjectGroup>()},
        {u"SEP import"_s, Opens<TMethImport_SEP1>()},
        {u"Import general data"_s, Opens<TMeth_Import_GeneralData>()},
        {u"Update general data"_s, Opens<TMeth_Import_GeneralData>()},
        {u"Import data sequences"_s, Opens<TMethImportSon2Loc>()},
        {u"Update data sequences"_s, Opens<TMethImportSon2Loc>()},
        // A query without measuring points, or a database without data types, has nothing to import
        // into: the information saying so comes instead of the window.
        {u"Import measurement data"_s, OpensImportOrSays({8889, 5160, 6137})},
        // An object query whose first object has no sample table, or an empty query, says so
        // instead of opening the window.
        {u"Import samples"_s, OpensImportOrSays({8979, 8889, 6137})},
    };
    return outcomes;
}

class TCommandWalk
{
public:
    explicit TCommandWalk(TBorlexWindowDriver& driver) : FDriver(driver) {}

    // Every node below the path (expanded on the way, at most depth levels) and its commands.
    void WalkTree(const QStringList& path, int depth)
    {
        WalkCommands(path, true);
        if (depth == 0)
            return;
        FDriver.ExpandNode(path);
        for (const QString& child : FDriver.ChildCaptions(path))
            WalkTree(path + QStringList{child}, depth - 1);
    }

    // The node's commands in its state now; with toggles, the commands that change its state run,
    // the commands of the other state are walked, and the state is changed back.
    void WalkCommands(const QStringList& node, bool toggles)
    {
        SCOPED_TRACE(node.join(u" / "_s).toStdString());
        QTreeWidgetItem* item = FDriver.SelectNode(node);
        if (!item)
            return;
        if (const TW_Borlex* object = TBorlexTreeView::NodeData(item))
            Kinds.insert(object->ClassType().Name());
        const std::vector<TBorlexWindowDriver::TCommandEntry> list = FDriver.CommandList();
        const std::vector<TBorlexWindowDriver::TCommandEntry> popup = FDriver.PopupMenu();
        // The pop-up menu offers what the list offers, and its own entries.
        for (const TBorlexWindowDriver::TCommandEntry& entry : list) {
            const auto inPopup = std::find_if(popup.begin(), popup.end(), [&](const auto& other) {
                return other.Caption == entry.Caption;
            });
            EXPECT_TRUE(inPopup != popup.end() && inPopup->Enabled == entry.Enabled)
                << entry.Caption.toStdString() << " differs in the pop-up menu";
        }
        for (const TBorlexWindowDriver::TCommandEntry& entry : popup) {
            const bool inList = std::any_of(
                list.begin(), list.end(), [&](const auto& other) { return other.Caption == entry.Caption; });
            Check(node, entry, !inList, toggles);
        }
    }

    QSet<QString> Kinds;
    QStringList Started;

private:
    void Check(const QStringList& node, const TBorlexWindowDriver::TCommandEntry& entry, bool popupOnly,
               bool toggles)
    {
        SCOPED_TRACE(entry.Caption.toStdString());
        if (!entry.Enabled) {
            EXPECT_EQ(entry.Hint, LocalizedString(10250)) << "a disabled command says why";
            return;
        }
        auto outcome = Outcomes().find(node.last() + u" | "_s + entry.Caption);
        if (outcome == Outcomes().end())
            outcome = Outcomes().find(entry.Caption);
        if (outcome == Outcomes().end()) {
            ADD_FAILURE() << "an enabled command that no row of the table knows";
            return;
        }
        const bool changesState = !outcome->second.Undo.isEmpty();
        if (changesState && !toggles)
            return;
        Started.append(outcome->first);
        FDriver.SelectNode(node);
        if (outcome->second.IsWindow)
            FDriver.OnWindow(outcome->second.Window, outcome->second.IsWindow,
                             [this](QWidget& window) { FDriver.Dismiss(window); });
        if (popupOnly)
            FDriver.TriggerPopupEntry(entry.Caption);
        else
            FDriver.ClickCommand(entry.Caption);
        FDriver.ExpectAllWindowsSeen();
        FDriver.SelectNode(node);
        if (outcome->second.Done) {
            EXPECT_TRUE(outcome->second.Done(FDriver, node)) << "the command did not do its work";
        }
        if (changesState) {
            WalkCommands(node, false);
            FDriver.SelectNode(node);
            Started.append(outcome->second.Undo);
            FDriver.ClickCommand(outcome->second.Undo);
            FDriver.ExpectAllWindowsSeen();
        }
    }

    TBorlexWindowDriver& FDriver;
};

} // namespace ProgramCommandsTestDetail

using namespace ProgramCommandsTestDetail;

// The walk over both trees of a new installation. It ends with the list of node kinds it met, so
// that a kind the trees stop showing is noticed.
TEST(ProgramCommands, EveryOfferedCommandOpensWorksOrIsDisabled)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    // A connection of the user's own, beside the default database: its closed node offers the
    // commands that edit and delete it.
    CreateDatabaseWithProject(driver, u"Site A"_s, driver.Folder() + u"site.db"_s, u"Pit 7"_s, u"PIT007"_s);
    driver.SelectNode({u"Databases"_s, u"Site A"_s});
    driver.ClickCommand(u"Close database"_s);
    driver.ExpectAllWindowsSeen();
    TCommandWalk walk(driver);
    walk.WalkTree({u"Databases"_s}, 4);
    const QString systemRoot = window.SY_TreeView()->topLevelItem(0)->text(0);
    walk.WalkTree({systemRoot}, 3);

    // Every kind of node a new installation shows.
    const QSet<QString> expected{
        u"TWOMDB_Databases"_s,
        u"TWOMDB_Database"_s,
        u"TWOMDB_Project"_s,
        u"TWOMDB_Objects"_s,
        u"TWOMDB_MesPoints"_s,
        u"TWOMSY_System"_s,
        u"TWOMSY_ObjectTypes"_s,
        u"TWOMSY_ObjectType"_s,
        u"TWOMSY_DataTypes"_s,
        u"TWOMSY_Dictionaries"_s,
        u"TWOMSY_Dictionary"_s,
        u"TWOMSY_Signs"_s,
        u"TWOMSY_Symbols"_s,
        u"TWOMSY_SystemQueries"_s,
        u"TWOMSY_Publications"_s,
        u"TWOMSY_PaperSizes"_s,
        u"TWOMSY_GrainConfiguration"_s,
        u"TWOMSY_XMLConfiguration"_s,
        u"TWOMSY_SystemQuery"_s,
        u"TWOMSY_Sign"_s,
        u"TWOMSY_Symbol"_s,
    };
    for (const QString& kind : expected)
        EXPECT_TRUE(walk.Kinds.contains(kind)) << "the walk met no node of " << kind.toStdString();
    // The commands of this version all ran at least once.
    for (const auto& [caption, outcome] : Outcomes())
        EXPECT_TRUE(walk.Started.contains(caption)) << caption.toStdString() << " was never offered";
    QStringList kinds = walk.Kinds.values();
    kinds.sort();
    RecordProperty("NodeKinds", kinds.join(u' ').toStdString());
}

// The object query offers the import of samples into its objects' sample tables.
TEST(ProgramCommands, TheObjectQueryOffersTheSampleImport)
{
    TBorlexWindowDriver driver;
    driver.Start();
    const QStringList objects{u"Databases"_s, u"Borlex"_s, u"New project"_s, u"Objects"_s};
    driver.ExpandNode({u"Databases"_s, u"Borlex"_s});
    driver.ExpandNode({u"Databases"_s, u"Borlex"_s, u"New project"_s});
    driver.ExpandNode(objects);
    ASSERT_TRUE(driver.SelectNode(objects + QStringList{u"All objects"_s}));
    const std::vector<TBorlexWindowDriver::TCommandEntry> list = driver.CommandList();
    const auto import =
        std::find_if(list.begin(), list.end(), [](const TBorlexWindowDriver::TCommandEntry& entry) {
            return entry.Caption == LocalizedString(6125);
        });
    QStringList captions;
    for (const auto& entry : list)
        captions.append(entry.Caption);
    ASSERT_NE(import, list.end()) << captions.join(u" / "_s).toStdString();
    EXPECT_TRUE(import->Enabled);
    EXPECT_NE(import->Hint, LocalizedString(10250));
}
