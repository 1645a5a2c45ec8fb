// Every command the program offers enabled on the nodes of its two trees does what it says, started
// from the click in the main window as a user starts it: its row names the effect (the window of
// its class opens, a node is added or selected, the node closes or refreshes), and the walk checks
// it. A command offered enabled without a row fails the walk (a new command adds its row); one
// offered disabled says why in its hint.
#include "BoreholeWalk.h"

#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "commands/TW_MethodClasses.h"
#include "commands/TW_MethodHandler.h"
#include "commands/TW_OpenMethods.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/TBorlexMethodForm.h"
#include "gui/TBorlexTreeView.h"
#include "querymodel/TW_WQQuery.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOM_Elementar.h"
#include "shell/ui/mainwindow/TBorlexOM.h"
#include "shell/ui/queries/TMethBuildObjectGroup.h"

#include <QListWidget>
#include <QMessageBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <cxxabi.h>

#include <algorithm>

#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;

namespace CommandWalkTestDetail {

// The class of a window as the registration names the class that carries a command out.
QString ClassName(const QWidget& window)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(window).name(), nullptr, nullptr, &status);
    const QString result = QString::fromLatin1(name ? name : typeid(window).name());
    std::free(name);
    return result;
}

// One command as a node offers it.
struct TOffered
{
    QStringList Node;
    QString Caption;
    TMethodIdent Ident = CWT_Unknown;
    bool Popup = false;
    QString What() const
    {
        return u"\""_s + Caption + u"\" (" + QString::number(int(Ident)) + u") on " + Node.join(u" / "_s);
    }
};

struct TWalk
{
    TBorlexWindowDriver Driver;
    TWalkSite Site;
    std::set<int> Run;
};

using TCheck = std::function<void(TWalk& walk, const TOffered& command)>;

void Click(TWalk& walk, const TOffered& command)
{
    walk.Driver.SelectNode(command.Node);
    if (command.Popup)
        walk.Driver.TriggerPopupEntry(command.Caption);
    else
        walk.Driver.ClickCommand(command.Caption);
    walk.Driver.Settle();
}

// The modal window of the class opens, or, when the node holds nothing the command can work on, the
// information with one of the texts says why instead; either is left without doing anything.
TCheck DialogOrInformation(const QString& windowClass, const std::vector<uint16_t>& texts)
{
    return [windowClass, texts](TWalk& walk, const TOffered& command) {
        bool seen = false;
        walk.Driver.OnWindow(
            windowClass + u" or its information of "_s + command.What(),
            [windowClass, texts](QWidget& window) {
                if (ClassName(window) == windowClass)
                    return true;
                const auto* box = qobject_cast<QMessageBox*>(&window);
                // The box wraps its text into lines.
                return box && std::any_of(texts.begin(), texts.end(), [box](uint16_t text) {
                           return box->text().simplified().startsWith(LocalizedString(text).simplified());
                       });
            },
            [&](QWidget& window) {
                seen = true;
                walk.Driver.Dismiss(window);
            });
        Click(walk, command);
        walk.Driver.ExpectAllWindowsSeen();
        EXPECT_TRUE(seen) << command.What().toStdString() << " opened no " << windowClass.toStdString();
    };
}

// The modal window of the class opens; it is left as a user leaves it without doing anything.
TCheck Dialog(const QString& windowClass)
{
    return DialogOrInformation(windowClass, {});
}

// The non-modal window of the class opens in the command area (the window of the command
// windowOf, the command's own when unknown); it is closed with its button in the bar of open
// windows.
TCheck CommandWindow(const QString& windowClass, TMethodIdent windowOf = CWT_Unknown)
{
    return [windowClass, windowOf](TWalk& walk, const TOffered& command) {
        const TMethodIdent shown = windowOf == CWT_Unknown ? command.Ident : windowOf;
        Click(walk, command);
        TBorlexMethodForm* form = nullptr;
        EXPECT_TRUE(walk.Driver.WaitFor(
            [&] {
                form = BorlexMethods().FindMethodForm(shown);
                return form && form->isVisible();
            },
            10000))
            << command.What().toStdString() << " showed no " << windowClass.toStdString();
        if (!form)
            return;
        EXPECT_EQ(ClassName(*form), windowClass) << command.What().toStdString();
        QToolButton* close = walk.Driver.Window().WOM_FindMethodButton(-static_cast<int32_t>(shown));
        ASSERT_NE(close, nullptr) << "no close button of " << windowClass.toStdString();
        walk.Driver.Click(close);
        walk.Driver.Settle();
        EXPECT_EQ(BorlexMethods().FindMethodForm(shown), nullptr)
            << windowClass.toStdString() << " stayed open";
    };
}

// The graphics window opens with a cross section or a site plan of the node's objects begun; it is
// closed with its button without saving the graphic begun (a question to save it is answered No).
TCheck BegunGraphic()
{
    return [](TWalk& walk, const TOffered& command) {
        Click(walk, command);
        TBorlexMethodForm* form = nullptr;
        EXPECT_TRUE(walk.Driver.WaitFor(
            [&] {
                form = BorlexMethods().FindMethodForm(CWT_GrfMain);
                return form && form->isVisible();
            },
            10000))
            << command.What().toStdString() << " showed no graphics window";
        if (!form)
            return;
        EXPECT_EQ(ClassName(*form), u"TGRF_MAIN"_s) << command.What().toStdString();
        auto* window = dynamic_cast<TGRF_MAIN*>(form);
        TWGPaintForm* surface = window ? window->ActSurface() : nullptr;
        if (surface && surface->Model().Graphic() && surface->Model().Graphic()->IsBadGraph)
            walk.Driver.OnMessageBox({}, u"No"_s);
        QToolButton* close = walk.Driver.Window().WOM_FindMethodButton(-static_cast<int32_t>(CWT_GrfMain));
        ASSERT_NE(close, nullptr) << "no close button of the graphics window";
        walk.Driver.Click(close);
        walk.Driver.Settle();
        walk.Driver.ExpectAllWindowsSeen();
        EXPECT_EQ(BorlexMethods().FindMethodForm(CWT_GrfMain), nullptr)
            << command.What().toStdString() << ": the graphics window stayed open";
    };
}

// A new child of the node is selected (the query, group or object the command made); the window
// the command opens for it (none) shows, and is closed unless it is to stay (a group window stays
// for the commands that add to it).
TCheck NewChildSelected(TMethodIdent windowOf = CWT_Unknown, bool closeWindow = true)
{
    return [windowOf, closeWindow](TWalk& walk, const TOffered& command) {
        walk.Driver.ExpandNode(command.Node);
        const QStringList before = walk.Driver.ChildCaptions(command.Node);
        Click(walk, command);
        const QStringList selected = walk.Driver.SelectedPath();
        ASSERT_EQ(selected.size(), command.Node.size() + 1)
            << command.What().toStdString() << " selected " << selected.join(u" / "_s).toStdString();
        EXPECT_EQ(selected.mid(0, command.Node.size()), command.Node);
        EXPECT_GT(walk.Driver.ChildCaptions(command.Node).size(), before.size())
            << command.What().toStdString();
        if (windowOf != CWT_Unknown) {
            EXPECT_TRUE(walk.Driver.WaitFor([&] {
                return BorlexMethods().FindMethodForm(windowOf) != nullptr;
            })) << command.What().toStdString()
                << " opened no window for the new node";
            QToolButton* close = walk.Driver.Window().WOM_FindMethodButton(-static_cast<int32_t>(windowOf));
            if (close && closeWindow) {
                walk.Driver.Click(close);
                walk.Driver.Settle();
            }
        }
    };
}

// A copy of the query or group is made beside it and selected.
void SiblingAdded(TWalk& walk, const TOffered& command)
{
    const QStringList parent = command.Node.mid(0, command.Node.size() - 1);
    const QStringList before = walk.Driver.ChildCaptions(parent);
    Click(walk, command);
    const QStringList selected = walk.Driver.SelectedPath();
    EXPECT_EQ(selected.mid(0, parent.size()), parent) << command.What().toStdString();
    EXPECT_EQ(walk.Driver.ChildCaptions(parent).size(), before.size() + 1) << command.What().toStdString();
}

// A query's "Data management": the editor of its objects, after the query's parameters when it
// runs now and has any (left with Cancel: the query runs without them).
void QueryObjectsEditor(TWalk& walk, const TOffered& command)
{
    auto* node = dynamic_cast<TWOM_Elementar*>(TBorlexTreeView::NodeData(walk.Driver.Node(command.Node)));
    ASSERT_NE(node, nullptr);
    const TWClass_WQQuery* query = node->ObjectQueryNeeded();
    if (query && query->HasParams() && !query->IsExecuted())
        walk.Driver.OnWindow(
            u"the parameters of "_s + command.What(),
            [](QWidget& window) { return ClassName(window) == u"TDlgGetQueryPars"_s; },
            [&walk](QWidget& window) { walk.Driver.Dismiss(window); });
    CommandWindow(u"TBAS_EDITOR"_s, CWT_BASEditor)(walk, command);
    walk.Driver.ExpectAllWindowsSeen();
}

// The node's children are read again (what was added since shows too), the node still selected.
void Refreshed(TWalk& walk, const TOffered& command)
{
    walk.Driver.ExpandNode(command.Node);
    const QStringList before = walk.Driver.ChildCaptions(command.Node);
    Click(walk, command);
    EXPECT_EQ(walk.Driver.SelectedPath(), command.Node) << command.What().toStdString();
    walk.Driver.ExpandNode(command.Node);
    const QStringList after = walk.Driver.ChildCaptions(command.Node);
    for (const QString& child : before)
        EXPECT_TRUE(after.contains(child)) << command.What().toStdString() << " lost " << child.toStdString();
}

// The database or project closes (it offers to open again and shows no children); it is opened
// again by expanding it.
TCheck Closes(const QString& reopenCaption)
{
    return [reopenCaption](TWalk& walk, const TOffered& command) {
        Click(walk, command);
        walk.Driver.SelectNode(command.Node);
        EXPECT_TRUE(walk.Driver.Offers(reopenCaption))
            << command.What().toStdString() << " left the node open";
        EXPECT_TRUE(walk.Driver.ChildCaptions(command.Node).isEmpty()) << command.What().toStdString();
        walk.Driver.ExpandNode(command.Node);
        walk.Driver.ExpectAllWindowsSeen();
        EXPECT_FALSE(walk.Driver.ChildCaptions(command.Node).isEmpty())
            << "reopening after " << command.What().toStdString();
        // The projects of a database opened again open as well, as the walk left them.
        if (command.Ident == CWT_CloseDatabase) {
            for (const QString& child : walk.Driver.ChildCaptions(command.Node))
                walk.Driver.ExpandNode(command.Node + QStringList{child});
            walk.Driver.ExpectAllWindowsSeen();
        }
    };
}

// The query node above the object collapses and becomes the selected node.
void QueryCollapses(TWalk& walk, const TOffered& command)
{
    Click(walk, command);
    const QStringList query = command.Node.mid(0, command.Node.size() - 1);
    EXPECT_EQ(walk.Driver.SelectedPath(), query) << command.What().toStdString();
    QTreeWidgetItem* item = walk.Driver.Node(query);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isExpanded()) << command.What().toStdString();
    walk.Driver.ExpandNode(query);
}

// The objects of the node (the object itself, or the objects a query shows) are in the list of the
// open group window.
void JoinsGroup(TWalk& walk, const TOffered& command)
{
    auto* group = dynamic_cast<TMethBuildObjectGroup*>(BorlexMethods().FindMethodForm(CWT_BuildLocGroup));
    ASSERT_NE(group, nullptr) << command.What().toStdString() << " is offered without a group window";
    auto* node = TBorlexTreeView::NodeData(walk.Driver.Node(command.Node));
    QStringList objects{command.Node.last()};
    if (!dynamic_cast<TWOMDB_Object*>(node)) {
        walk.Driver.ExpandNode(command.Node);
        objects = walk.Driver.ChildCaptions(command.Node);
    }
    Click(walk, command);
    QStringList listed;
    for (int i = 0; i < group->ObjectListView()->count(); ++i)
        listed.append(group->ObjectListView()->item(i)->text());
    for (const QString& object : objects)
        EXPECT_TRUE(listed.join(u'\n').contains(object))
            << command.What().toStdString() << ": the group lists " << listed.join(u", "_s).toStdString();
}

// A new group node is selected and its group window shows; the objects of the project's query of
// all objects join it with "Add to group", then the window is closed.
void NewGroupTakesObjects(TWalk& walk, const TOffered& command)
{
    NewChildSelected(CWT_BuildLocGroup, false)(walk, command);
    if (::testing::Test::HasFailure())
        return;
    const QStringList all = command.Node + QStringList{walk.Driver.ChildCaptions(command.Node).value(0)};
    walk.Driver.SelectNode(all);
    const auto entries = walk.Driver.CommandList();
    const auto add = std::find_if(entries.begin(), entries.end(),
                                  [](const auto& entry) { return entry.Caption == LocalizedString(2340); });
    ASSERT_NE(add, entries.end()) << all.join(u" / "_s).toStdString() << " offers no \"Add to group\"";
    EXPECT_TRUE(add->Enabled);
    JoinsGroup(walk, {all, add->Caption, CWT_AddToLocGroup, false});
    walk.Run.insert(int(CWT_AddToLocGroup));
    if (QToolButton* close =
            walk.Driver.Window().WOM_FindMethodButton(-static_cast<int32_t>(CWT_BuildLocGroup))) {
        walk.Driver.Click(close);
        walk.Driver.Settle();
    }
    EXPECT_EQ(BorlexMethods().FindMethodForm(CWT_BuildLocGroup), nullptr);
}

// The node stays selected and no window opens (a function that works on the node's data).
void Quietly(TWalk& walk, const TOffered& command)
{
    Click(walk, command);
    walk.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(walk.Driver.SelectedPath(), command.Node) << command.What().toStdString();
}

struct TRow
{
    TCheck Check;
    // Runs after the node's other commands (it rebuilds the node), or after its children's too (it
    // closes the node or moves away from it).
    enum TOrder : uint8_t
    {
        Now,
        AfterOthers,
        AfterChildren,
    } Order = Now;
};

// What each command does. The commands that open a window name the class the registration
// names for them (a function command names the window it opens).
const std::map<TMethodIdent, TRow>& Table()
{
    const QString properties = u"TDlg_TWProp"_s;
    static const std::map<TMethodIdent, TRow> table = {
        {CWT_Refresh, {&Refreshed, TRow::AfterOthers}},
        {CWT_CloseDatabase, {Closes(u"Open database"_s), TRow::AfterChildren}},
        {CWT_DBPropertys, {Dialog(u"TMethDatabaseProperties"_s)}},
        {CWT_DatabaseConfig, {Dialog(u"TMethDatabaseConfig"_s)}},
        {CWT_ProjectCopyAll, {Dialog(u"TMethProjectCopyAll"_s)}},
        {CWT_ProjectClose, {Closes(u"Open project"_s), TRow::AfterChildren}},
        {CWT_ProjectCreate, {Dialog(u"TMethProjectCreate"_s)}},
        {CWT_ProjectDelete, {Dialog(u"TMethProjectDelete"_s)}},
        {CWT_ProjectCopy, {Dialog(u"TMethProjectCopy"_s)}},
        {CWT_PrjViewProp, {Dialog(u"TMeth_ProjectProperties"_s)}},
        {CWT_AddLocQuery, {Dialog(u"TMethBuildObjectQuery"_s)}},
        {CWT_FuncAddObjectGroup, {&NewGroupTakesObjects}},
        {CWT_DelLocGroup, {Dialog(u"TMethDeleteObjectGroup"_s)}},
        {CWT_BuildLocGroup, {CommandWindow(u"TMethBuildObjectGroup"_s)}},
        {CWT_ProjectAddObj, {CommandWindow(u"TMethProjectAddObjects"_s)}},
        {CWT_ImportObjectGroup, {Dialog(u"TMeth_ImportObjectGroup"_s)}},
        {CWT_ImportSEP, {Dialog(u"TMethImport_SEP1"_s)}},
        {CWT_ImportSondis, {Dialog(u"TMethImportSon2Loc"_s)}},
        {CWT_ImportGeneralData, {Dialog(u"TMeth_Import_GeneralData"_s)}},
        {CWT_NewQParams, {Dialog(u"TDlgGetQueryPars"_s)}},
        {CWT_DelLocQuery, {Dialog(u"TMethDeleteObjectQuery"_s)}},
        {CWT_BuildLocQuery, {Dialog(u"TMethBuildObjectQuery"_s)}},
        {CWT_AddToLocGroup, {&JoinsGroup}},
        {CWT_DuplQG, {&SiblingAdded}},
        {CWT_DuplQGProjekt, {Dialog(u"TMethDuplicateObjectQuery"_s)}},
        {CWT_RefreshGONames, {&Quietly}},
        {CWT_CalcSyn, {Dialog(u"TMethClassAndCalc"_s)}},
        {CWT_Func_CloseQueryNode, {&QueryCollapses, TRow::AfterChildren}},
        {CWT_CreateLoc, {Dialog(u"TMethLocationCreate"_s)}},
        {CWT_CreateLocFunc, {NewChildSelected(CWT_BASEditor)}},
        {CWT_DeleteLoc, {Dialog(u"TMethLocationDelete"_s)}},
        {CWT_DeleteAllLocs, {Dialog(u"TMethLocationDeleteAll"_s)}},
        {CWT_DuplicateLocDlg, {Dialog(u"TMethLocationDuplicate"_s)}},
        {CWT_BASEditor, {CommandWindow(u"TBAS_EDITOR"_s)}},
        {CWT_GeneralDataGrid, {&QueryObjectsEditor}},
        {CWT_LocViewProp, {Dialog(u"TMeth_ObjectProperties"_s)}},
        {CWT_ADCManager, {Dialog(u"TADCMan"_s)}},
        {CWT_DocumentImport, {Dialog(u"TMethImportDocuments"_s)}},
        {CWT_CheckImportValues, {Dialog(u"TMethCheckImportValues"_s)}},
        {CWT_GrfMain, {CommandWindow(u"TGRF_MAIN"_s)}},
        {CWT_StartSchnitt, {BegunGraphic()}},
        {CWT_StartLageplan, {BegunGraphic()}},
        {CWT_MESEditor, {CommandWindow(u"TMES_Editor"_s)}},
        {CWT_MesMultiAdd, {Dialog(u"TDatList"_s)}},
        {CWT_ImportMeasurementData,
         {DialogOrInformation(u"TMeth_Import_MeasurementData"_s, {5160, 8889, 6137, 8979})}},
        {CWT_ExportDT, {Dialog(u"TDTExport"_s)}},
        {CWT_ImportDT, {Dialog(u"TDTImport"_s)}},
        {CWT_EditDic, {CommandWindow(u"TMeth_EditDictionary"_s)}},
        {CWT_ExportDic, {Dialog(u"TFrmSelectAccessDB"_s)}},
        {CWT_ExportAllDictionaries, {Dialog(u"TMeth_ExportAllDictionaries"_s)}},
        {CWT_ManagLT, {Dialog(u"TLTManager"_s)}},
        {CWT_LTProp, {Dialog(u"TMeth_ObjectTypeProperties"_s)}},
        {CWT_DeleteLT, {Dialog(u"TLTDelete"_s)}},
        {CWT_ExportLT, {Dialog(u"TLTExport"_s)}},
        {CWT_ObjectTypeUnits, {Dialog(properties)}},
        {CWT_DataSequenceTypes, {Dialog(properties)}},
        {CWT_EditSgn, {CommandWindow(u"TMethEditSignAndSymb"_s)}},
        {CWT_ImportSig, {Dialog(u"TImportPatterns"_s)}},
        {CWT_ExportCGMSymbols, {Dialog(u"TMeth_ExportCGMSymbols"_s)}},
        {CWT_NewSystemQuery, {Dialog(u"TMethNewSystemQuery"_s)}},
        {CWT_EditSystemQuery, {Dialog(properties)}},
        {CWT_CompareSystemQueries, {Dialog(u"QFileDialog"_s)}},
        {CWT_SysSync, {Dialog(u"TSysSync"_s)}},
        {CWT_MesDB_DTM, {Dialog(properties)}},
        {CWT_AddSelection, {Dialog(properties)}},
        {CWT_DBConnectionCreate, {Dialog(u"TMethDatabaseCreateConnection"_s)}},
        {CWT_MesDatTypDelete, {Dialog(u"TDatTypDelete"_s)}},
        {CWT_MeasurementDataType, {Dialog(properties)}},
        {CWT_MesvalExtension, {Dialog(properties)}},
        {CWT_User_Config, {Dialog(properties)}},
        {CWT_BorlexUsersConfig, {Dialog(properties)}},
        {CWT_SendSysData, {Dialog(u"TMethSendSysData"_s)}},
        {CWT_PaperSizes, {Dialog(properties)}},
        {CWT_GrainConfiguration, {Dialog(properties)}},
        {CWT_TorvidConfig, {Dialog(properties)}},
        {CWT_GrainConfigurationImport, {Dialog(u"TGrainConfigurationImport"_s)}},
        {CWT_EditUGLConfig, {Dialog(u"TMethSystemEditUGLConfig"_s)}},
        // The window only opens: it asks the update server when its check button is pressed.
        {CWT_OnlineUpdate, {Dialog(u"TMethOnlineUpdate"_s)}},
        {CWT_CompareDataTypesSys, {Dialog(u"QFileDialog"_s)}},
        {CWT_UnitSystemsConfig, {Dialog(properties)}},
        {CWT_DeleteLTs, {Dialog(u"TLTsDelete"_s)}},
        // The walk's installation holds no "ABDBSEP3.CNV": its download is offered.
        {CWT_Sep3ConvertConfig, {Dialog(u"TDlgCbxLink"_s)}},
        {CWT_DeleteDTs, {Dialog(u"TDTsDelete"_s)}},
        // The database holds one map, whose node the tree shows: it opens at once.
        {CWT_VEZO_ChooseMap, {CommandWindow(u"TMethVEzoWindow"_s, CWT_VEZO)}},
        // The walk's objects have no position: the web map shows its base map only.
        {CWT_WebMap, {CommandWindow(u"TMethWebMap"_s)}},
        {CWT_WLQPath, {Dialog(u"TMeth_WLQ_Path"_s)}},
        {CWT_WLQNew, {Dialog(u"TWLQNewDlg"_s)}},
        {CWT_Publication, {Dialog(u"TMeth_Publication"_s)}},
        {CWT_NewPublication, {Dialog(u"TMeth_NewPublication"_s)}},
        {CWT_XMLConfig, {Dialog(properties)}},
    };
    return table;
}

// The commands the selected node offers (list and pop-up menu) as the main window shows them:
// the enabled ones, and the disabled ones with their hints.
void OfferedCommands(TWalk& walk, const QStringList& node, std::vector<TOffered>& enabled,
                     QStringList& disabledWithoutHint)
{
    walk.Driver.SelectNode(node);
    const TW3_Methods& methods = BorlexNodeMethodList();
    const QListWidget* list = walk.Driver.Window().MethodListView();
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        const qsizetype index = item->data(Qt::UserRole).toLongLong();
        if (index < 0 || index >= methods.Count())
            continue;
        TOffered command{node, QString(item->text()).replace(u'\n', u' ').simplified(),
                         methods.At(index).MethodIdent, false};
        if (item->flags() & Qt::ItemIsEnabled)
            enabled.push_back(command);
        else if (item->toolTip().isEmpty())
            disabledWithoutHint.append(command.What());
    }
    for (const TBorlexWindowDriver::TCommandEntry& entry : walk.Driver.PopupMenu()) {
        const auto found = std::find_if(methods.begin(), methods.end(), [&entry](const TW3_Method& method) {
            return method.MethodCallType == MCT_Popup &&
                   QString(method.MethodName).replace(u'\n', u' ').simplified() == entry.Caption;
        });
        if (found == methods.end())
            continue;
        TOffered command{node, entry.Caption, found->MethodIdent, true};
        if (entry.Enabled)
            enabled.push_back(command);
        else if (entry.Hint.isEmpty())
            disabledWithoutHint.append(command.What());
    }
}

// The node's commands, then its children's (the children as they are after its commands ran).
void WalkNode(TWalk& walk, const QStringList& node, int depth, QStringList& withoutRow,
              QStringList& disabledWithoutHint)
{
    std::vector<TOffered> enabled;
    OfferedCommands(walk, node, enabled, disabledWithoutHint);
    std::vector<TOffered> afterOthers;
    std::vector<TOffered> afterChildren;
    const auto run = [&walk](const TOffered& command, const TRow& row) {
        SCOPED_TRACE(command.What().toStdString());
        row.Check(walk, command);
        walk.Run.insert(int(command.Ident));
    };
    for (const TOffered& command : enabled) {
        const auto row = Table().find(command.Ident);
        if (row == Table().end()) {
            withoutRow.append(command.What());
        } else if (row->second.Order == TRow::AfterOthers) {
            afterOthers.push_back(command);
        } else if (row->second.Order == TRow::AfterChildren) {
            afterChildren.push_back(command);
        } else {
            run(command, row->second);
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }
    for (const TOffered& command : afterOthers) {
        run(command, Table().at(command.Ident));
        if (::testing::Test::HasFatalFailure())
            return;
    }
    if (depth > 0) {
        walk.Driver.ExpandNode(node);
        walk.Driver.ExpectAllWindowsSeen();
        for (const QString& child : walk.Driver.ChildCaptions(node)) {
            WalkNode(walk, node + QStringList{child}, depth - 1, withoutRow, disabledWithoutHint);
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }
    for (const TOffered& command : afterChildren) {
        run(command, Table().at(command.Ident));
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

} // namespace CommandWalkTestDetail

using namespace CommandWalkTestDetail;

namespace CommandWalkTestDetail {

// An empty map in the documents of the borehole's project, for the map commands of the database
// and of the document's node.
void StoreEmptyMap(const TWalkSite& site)
{
    TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(site.DatabaseName);
    ASSERT_NE(database, nullptr);
    const QStringList rows = PlainRows(site, u"SELECT PRJ_ID FROM BORLEX_LOC_LOCREG"_s);
    ASSERT_FALSE(rows.isEmpty());
    auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    map->MapSettings()->SetEPSGCode(25832);
    auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    item->SetADC_NAME(u"Site map"_s);
    item->SetADC_TYPE(u"WGM"_s);
    item->SetADCLink_PRJID(rows.first().section(u'|', 0, 0));
    item->SetADCLink_INVID(u"PROJECT"_s);
    item->SetADCLink_DatabaseName(site.DatabaseName);
    const QByteArray content = map->SaveToBytes();
    item->ADC_DATA = std::make_unique<TBorlexStream>(content);
    item->SetADC_SIZE(int32_t(content.size()));
    item->SetADC_DATETIME(46020.25);
    database->DOCUMENTS_AddDocument(*item, true);
}

} // namespace CommandWalkTestDetail

TEST(CommandWalk, EveryEnabledCommandOfTheTreesDoesWhatItSays)
{
    TWalk walk;
    walk.Site = StartOnEmbeddedDatabase(walk.Driver);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(SaveNamedBorehole(walk.Driver, walk.Site));
    ASSERT_FALSE(HasFatalFailure());
    StoreEmptyMap(walk.Site);
    ASSERT_FALSE(HasFatalFailure());
    // The project's documents node, which comes with its first document.
    QStringList project = walk.Site.DatabasePath();
    for (const QString& caption : walk.Driver.ChildCaptions(project))
        if (caption.contains(walk.Site.ProjectCaption))
            project.append(caption);
    ASSERT_FALSE(TGraphicsWindowLinkSteps(walk.Driver).FindDocumentNode(project, u"Site map"_s).isEmpty());
    // The administrator's right to edit the ground-description and analysis configurations too.
    BorlexConfig()->WriteString(u"System"_s, u"EditUGLConfig"_s, u"1"_s);
    BorlexConfig()->WriteString(u"System"_s, u"EditTorvidConfig"_s, u"1"_s);
    BorlexConfig()->ConfigSystem()->ReadFromBorlexIni(*BorlexConfig()->IniFile());

    QStringList withoutRow;
    QStringList disabledWithoutHint;
    const QTreeWidget* system = walk.Driver.Window().SY_TreeView();
    for (int i = 0; i < system->topLevelItemCount(); ++i)
        WalkNode(walk, {system->topLevelItem(i)->text(0)}, 2, withoutRow, disabledWithoutHint);
    ASSERT_FALSE(HasFatalFailure());
    WalkNode(walk, {u"Databases"_s}, 6, withoutRow, disabledWithoutHint);
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_TRUE(withoutRow.isEmpty())
        << "offered enabled without a row of what they do: " << withoutRow.join(u"; "_s).toStdString();
    EXPECT_TRUE(disabledWithoutHint.isEmpty())
        << "offered disabled without a hint: " << disabledWithoutHint.join(u"; "_s).toStdString();
    // The walk met every command of the table on the nodes of a project with a borehole.
    QStringList neverMet;
    for (const auto& [ident, row] : Table()) {
        if (!walk.Run.count(int(ident)))
            neverMet.append(QString::number(int(ident)));
    }
    EXPECT_TRUE(neverMet.isEmpty()) << "rows of commands the walk never met: "
                                    << neverMet.join(u", "_s).toStdString();
}
