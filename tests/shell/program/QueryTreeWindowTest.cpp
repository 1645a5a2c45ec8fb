// The commands on stored queries, groups, selections and objects from the real main window, on
// SQLite, PostgreSQL and MariaDB, in a project with three boreholes made with "New object": a new
// group filled by dragging object nodes into its list, edited with its buttons, applied and closed,
// its names refreshed; a new query through the builder, duplicated into a second project; "Change
// parameters" on a query whose value is given; the group deleted; a new selection of a
// measuring-point query, edited, duplicated and deleted; view properties; an object duplicated
// (with and without measurement values), its query collapsed, and another deleted; protected
// objects; a damaged stored group; a disabled command says why. The definition rows, the
// registry rows and the tree are checked after each step.
#include "DatabaseTestServers.h"
#include "MeasurementTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TW_GuidePictures.h"

#include "commands/TW_OpenMethods.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/model/TW_Databases.h"
#include "database/model/TW_ObjectRegistry.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexMethodForm.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexTreeView.h"
#include "queries/ui/TDlgGetQueryPars.h"
#include "querymodel/TW_PreSelection.h"
#include "querymodel/TW_PreSelections.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQWhere.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_Objects.h"
#include "shell/ui/commands/TMethLocationCreate.h"
#include "shell/ui/commands/TMethLocationDelete.h"
#include "shell/ui/commands/TMethLocationDeleteAll.h"
#include "shell/ui/commands/TMethLocationDuplicate.h"
#include "shell/ui/commands/TMeth_ObjectProperties.h"
#include "shell/ui/commands/TMeth_ProjectProperties.h"
#include "shell/ui/mainwindow/TBorlexOM.h"
#include "shell/ui/queries/TFrmDeleteSelection.h"
#include "shell/ui/queries/TMethBuildObjectGroup.h"
#include "shell/ui/queries/TMethBuildObjectQuery.h"
#include "shell/ui/queries/TMethDeleteObjectGroup.h"
#include "shell/ui/queries/TMethDuplicateObjectQuery.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace QueryTreeWindowTestDetail {

const QString TreeDatabaseName = u"Site"_s;
const QString TreeProjectID = u"PIT007"_s;
const QString TreeSecondProjectID = u"PIT008"_s;
const QString TreeQueryStream = u"Borlex30-LOCMESQUERY"_s;

TPJO_Database& TreePhysical()
{
    TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(TreeDatabaseName);
    EXPECT_NE(database, nullptr);
    return *database->WDODatabase();
}

// The stored definitions of the pool with their queries.
std::unique_ptr<TPJO_PrjDefs> TreeStoredDefinitions(const QString& pool)
{
    TPJO_Database& physical = TreePhysical();
    auto definitions = std::make_unique<TPJO_PrjDefs>();
    physical.PRJDEF_LoadInfo(pool, QString(), true, *definitions);
    for (qsizetype i = 0; i < definitions->Count(); ++i)
        physical.PRJDEF_LoadData(pool, *definitions->At(i), TreeQueryStream);
    return definitions;
}

// The kinds and names of the pool's rows, sorted.
QStringList TreeStoredRows(const QString& pool)
{
    QStringList rows;
    const auto definitions = TreeStoredDefinitions(pool);
    for (qsizetype i = 0; i < definitions->Count(); ++i)
        rows.append(definitions->At(i)->Obj_Desc + u' ' + definitions->At(i)->Obj_Name);
    rows.sort();
    return rows;
}

// The registry rows: object number and long name, in number order.
QStringList TreeRegistryRows()
{
    TPJO_Database& physical = TreePhysical();
    QStringList rows;
    for (const QStringList& row : physical.WDO_ReadBoundRows(
             u"SELECT LOCID, LONGNAME FROM "_s +
                 physical.WDO_SQLTableName(physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s)) +
                 u" WHERE PRJ_ID = ? ORDER BY LOCID"_s,
             {TreeProjectID}))
        rows.append(row.value(0).trimmed() + u'|' + row.value(1).trimmed());
    return rows;
}

QStringList ChildOfKind(TBorlexWindowDriver& driver, const QStringList& path,
                        const std::function<bool(const TW_Borlex*)>& test)
{
    QTreeWidgetItem* item = driver.ExpandNode(path);
    for (int i = 0; item && i < item->childCount(); ++i) {
        if (test(TBorlexTreeView::NodeData(item->child(i))))
            return path + QStringList{item->child(i)->text(0)};
    }
    ADD_FAILURE() << "no such child below " << path.join(u'/').toStdString();
    return path;
}

// A click on the radio button's circle, where a user clicks it.
void ClickRadio(TBorlexWindowDriver& driver, QAbstractButton* radio)
{
    ASSERT_TRUE(radio->isVisible() && radio->isEnabled()) << radio->objectName().toStdString();
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    driver.Settle();
}

// The objects made by "New object" get names of their own, as their editor would give them.
void NameObjects(const QStringList& names)
{
    TPJO_Database& physical = TreePhysical();
    for (int i = 0; i < names.size(); ++i) {
        for (const QString& table : {u"LOC_LOCREG"_s, u"LOC_BHHEAD"_s})
            physical.ExecuteSQL(u"UPDATE "_s +
                                physical.WDO_SQLTableName(physical.WDO_GetPrefixTabName(table)) +
                                u" SET LONGNAME = '%1' WHERE PRJ_ID = '%2' AND LOCID = %3"_s.arg(names[i])
                                    .arg(TreeProjectID)
                                    .arg(i + 1));
    }
}

// The object's INVID.
QString TreeInvID(int32_t objectID)
{
    return TreeProjectID + QString::number(objectID).rightJustified(4, u'0') + u"BOH000"_s;
}

// A groundwater level of the object, as the measurement editor stores it.
void AddGroundwaterLevel(int32_t objectID)
{
    AddTestGroundwaterLevel(TreePhysical(), TreeInvID(objectID));
}

// The INVIDs of the measurement register, sorted.
QStringList MeasuredObjects()
{
    TPJO_Database& physical = TreePhysical();
    QStringList ids;
    for (const QStringList& row : physical.WDO_ReadBoundRows(
             u"SELECT INVID FROM "_s +
                 physical.WDO_SQLTableName(physical.WDO_GetPrefixTabName(u"MES_MESREG"_s)) +
                 u" ORDER BY INVID"_s,
             {}))
        ids.append(row.value(0).trimmed());
    return ids;
}

// The object is write-protected, as another user's program marks it.
void ProtectObject(int32_t objectID)
{
    TPJO_Database& physical = TreePhysical();
    physical.ExecuteSQL(
        u"UPDATE "_s + physical.WDO_SQLTableName(physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s)) +
        u" SET OPT_PARAM = 1 WHERE PRJ_ID = '%1' AND LOCID = %2"_s.arg(TreeProjectID).arg(objectID));
    TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(TreeDatabaseName);
    if (TObjectLOCRegistryItem* item =
            database->ObjectRegistry()->FindObjectLOCRegistryItem(TreeProjectID, objectID))
        item->ObjectOpt |= 1;
}

// Every button of the window says what it does, with a tooltip and a picture.
void ExpectTreeWindowButtonsShown(const QWidget& window)
{
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->toolTip().isEmpty())
            << window.metaObject()->className() << " " << button->objectName().toStdString();
        EXPECT_FALSE(button->icon().isNull())
            << window.metaObject()->className() << " " << button->objectName().toStdString();
    }
}

template <class T> T* ShownForm()
{
    for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms()) {
        if (auto* found = dynamic_cast<T*>(form); found && found->isVisible())
            return found;
    }
    return nullptr;
}

// Closes the object editor that a new or duplicated object opens beside the tree.
void CloseObjectEditor(TBorlexWindowDriver& driver)
{
    driver.Settle();
    BorlexMethods().TryCloseBorlexMethod(CWT_BASEditor, true);
    driver.Settle();
}

// "New object" on the objects folder: a borehole, OK.
void NewBorehole(TBorlexWindowDriver& driver, const QStringList& objects)
{
    driver.SelectNode(objects);
    driver.OnWindow<TMethLocationCreate>([&](TMethLocationCreate& form) {
        TBorlexListView* view = form.DescView();
        for (int i = 0; i < view->topLevelItemCount(); ++i) {
            if (view->topLevelItem(i)->text(1) == u"BOREHOLE"_s) {
                view->scrollToItem(view->topLevelItem(i));
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                                  view->visualItemRect(view->topLevelItem(i)).center());
            }
        }
        driver.Click(form.ButtonOK());
    });
    driver.ClickCommand(LocalizedString(2318));
    driver.ExpectAllWindowsSeen();
    CloseObjectEditor(driver);
}

// The selected node of the databases tree dragged onto the list, as the tree's drag carries it.
void DragSelectedNodeOnto(TBorlexWindowDriver& driver, QListWidget* list)
{
    TBorlexTreeView* tree = driver.Window().DB_TreeView();
    std::unique_ptr<QMimeData> data(tree->model()->mimeData(tree->selectionModel()->selectedIndexes()));
    ASSERT_NE(data, nullptr);
    const QPoint at = list->viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
    ASSERT_TRUE(move.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &drop);
    driver.Settle();
}

bool OpenTreeSite(TBorlexWindowDriver& driver, TTestBackend backend, QString& whyNot)
{
    if (!OpenDatabaseWithProject(driver, backend, TreeDatabaseName, u"borlex_test_shell_querytree"_s,
                                 u"Pit 7"_s, TreeProjectID, whyNot))
        return false;
    CreateProject(driver, {u"Databases"_s, TreeDatabaseName}, u"Pit 8"_s, u"Ann Field"_s,
                  TreeSecondProjectID);
    driver.ExpectAllWindowsSeen();
    return true;
}

class QueryTreeWindow : public ::testing::TestWithParam<TTestBackend>
{
};

} // namespace QueryTreeWindowTestDetail

using namespace QueryTreeWindowTestDetail;

TEST_P(QueryTreeWindow, QueriesGroupsSelectionsAndObjectsFromTheTree)
{
    TBorlexWindowDriver driver;
    driver.Start();
    QString whyNot;
    if (!OpenTreeSite(driver, GetParam(), whyNot))
        BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    const QStringList project{u"Databases"_s, TreeDatabaseName, u"Pit 7"_s};
    const QStringList objects = ChildOfKind(
        driver, project, [](const TW_Borlex* node) { return dynamic_cast<const TWOMDB_Objects*>(node); });
    for (int i = 0; i < 3; ++i)
        NewBorehole(driver, objects);
    ASSERT_EQ(TreeRegistryRows().size(), 3) << TreeRegistryRows().join(u", "_s).toStdString();
    NameObjects({u"B1"_s, u"B2"_s, u"B3"_s});
    // The query that shows every object of the project, run again, and its object nodes.
    driver.ExpandNode(objects);
    const QStringList allObjects = objects + QStringList{driver.ChildCaptions(objects).value(0)};
    driver.SelectNode(allObjects);
    driver.TriggerPopupEntry(LocalizedString(2378));
    driver.ExpectAllWindowsSeen();
    driver.ExpandNode(allObjects);
    const QStringList boreholes = driver.ChildCaptions(allObjects);
    ASSERT_EQ(boreholes, (QStringList{u"B1"_s, u"B2"_s, u"B3"_s}));

    // ---- Project view properties: in the per-object mode both values are still written.
    driver.SelectNode(project);
    driver.OnWindow<TMeth_ProjectProperties>([&](TMeth_ProjectProperties& form) {
        ExpectTreeWindowButtonsShown(form);
        EXPECT_TRUE(form.RBIndividual()->isChecked());
        EXPECT_FALSE(form.RBImperial()->isEnabled());
        ClickRadio(driver, form.RBProject());
        EXPECT_TRUE(form.RBImperial()->isEnabled());
        ClickRadio(driver, form.RBImperial());
        ClickRadio(driver, form.RBIndividual());
        EXPECT_FALSE(form.RBImperial()->isEnabled());
        driver.Click(form.BtnOK());
    });
    driver.TriggerPopupEntry(LocalizedString(2417) + u"..."_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(TMeth_ProjectProperties::ObjectUnitsType(TreeProjectID), 0);
    EXPECT_EQ(TMeth_ProjectProperties::ObjectUnits(TreeProjectID), 1);

    // ---- Object view properties left as they are: nothing is written.
    const auto optionsOfFirst = [] {
        TPJO_Database& physical = TreePhysical();
        return physical.WDO_ReadBoundRows(
            u"SELECT OPT_PARAM FROM "_s +
                physical.WDO_SQLTableName(physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s)) +
                u" WHERE PRJ_ID = ? AND LOCID = 1"_s,
            {TreeProjectID});
    };
    const auto optionsBefore = optionsOfFirst();
    driver.SelectNode(allObjects + QStringList{boreholes[0]});
    driver.OnWindow<TMeth_ObjectProperties>([&](TMeth_ObjectProperties& form) {
        ExpectTreeWindowButtonsShown(form);
        EXPECT_TRUE(form.RBMetric()->isChecked());
        if (form.BtnOK()->isEnabled())
            driver.Click(form.BtnOK());
        else
            driver.Dismiss(form);
    });
    driver.TriggerPopupEntry(LocalizedString(2417) + u"..."_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(optionsOfFirst(), optionsBefore);

    // ---- New group: two object nodes dragged into the list, Apply, OK.
    driver.SelectNode(objects);
    driver.ClickCommand(LocalizedString(2350));
    driver.ExpectAllWindowsSeen();
    driver.Settle();
    TMethBuildObjectGroup* group = ShownForm<TMethBuildObjectGroup>();
    ASSERT_NE(group, nullptr);
    ExpectTreeWindowButtonsShown(*group);
    EXPECT_EQ(group->EDGroupName()->text(), LocalizedString(2350));
    EXPECT_EQ(group->ObjectListView()->count(), 0);
    for (int i = 0; i < 2; ++i) {
        driver.SelectNode(allObjects + QStringList{boreholes[i]});
        DragSelectedNodeOnto(driver, group->ObjectListView());
    }
    // A member dragged again is refused while it is dragged.
    driver.SelectNode(allObjects + QStringList{boreholes[0]});
    EXPECT_FALSE(driver.Offers(LocalizedString(2340)));
    ASSERT_EQ(group->ObjectListView()->count(), 2);
    // The third joins, moves up and down, and is removed again; the names read again stay.
    driver.SelectNode(allObjects + QStringList{boreholes[2]});
    DragSelectedNodeOnto(driver, group->ObjectListView());
    QListWidget* list = group->ObjectListView();
    const auto listed = [list] {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->item(i)->text());
        return texts;
    };
    ASSERT_EQ(listed(), boreholes);
    if (GetParam() == TTestBackend::SQLite)
        SaveGuidePicture(u"group-window.png"_s, *group->window());
    const auto clickRow = [&](int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    };
    clickRow(2);
    driver.Click(group->SBUp());
    EXPECT_EQ(listed(), (QStringList{boreholes[0], boreholes[2], boreholes[1]}));
    driver.Click(group->SBDown());
    EXPECT_EQ(listed(), boreholes);
    driver.Click(group->BTRefresh());
    EXPECT_EQ(listed(), boreholes);
    clickRow(2);
    driver.Click(group->SBDelete());
    EXPECT_EQ(listed(), boreholes.mid(0, 2));
    driver.Type(group->EDGroupName(), u"Two of three"_s);
    driver.Click(group->BtnApply());
    driver.Click(group->BtnOK());
    driver.Settle();
    EXPECT_EQ(ShownForm<TMethBuildObjectGroup>(), nullptr);
    {
        const auto stored = TreeStoredDefinitions(TreeProjectID);
        const TPJO_PrjDefObj* row = nullptr;
        for (qsizetype i = 0; i < stored->Count(); ++i) {
            if (stored->At(i)->Obj_Desc == u"LOCGROUP"_s)
                row = stored->At(i);
        }
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Obj_Name, u"Two of three"_s);
        ASSERT_NE(row->Query(), nullptr);
        EXPECT_EQ(row->Query()->ObjectCount(), 2);
    }
    const QStringList groupNode = objects + QStringList{u"Two of three"_s};
    ASSERT_TRUE(driver.HasNode(groupNode));
    driver.ExpandNode(groupNode);
    EXPECT_EQ(driver.ChildCaptions(groupNode), boreholes.mid(0, 2));

    // ---- Refresh object names on the group's node: a name changed since is stored.
    NameObjects({u"B1 renamed"_s});
    driver.SelectNode(groupNode);
    driver.TriggerPopupEntry(LocalizedString(4626));
    driver.ExpectAllWindowsSeen();
    {
        const auto stored = TreeStoredDefinitions(TreeProjectID);
        QStringList members;
        for (qsizetype i = 0; i < stored->Count(); ++i) {
            const TWClass_WQQuery* query = stored->At(i)->Query();
            for (qsizetype m = 0;
                 stored->At(i)->Obj_Desc == u"LOCGROUP"_s && query && m < query->ObjectCount(); ++m)
                members.append(query->ObjectAt(m)->VisName());
        }
        EXPECT_EQ(members, (QStringList{u"B1 renamed"_s, boreholes[1]}));
    }
    NameObjects({boreholes[0]});

    // ---- New query: the builder opens on it; OK keeps it.
    driver.SelectNode(objects);
    driver.OnWindow<TMethBuildObjectQuery>([&](TMethBuildObjectQuery& form) {
        EXPECT_EQ(form.S1ED_QueryName()->text(), LocalizedString(2341));
        driver.Type(form.S1ED_QueryName(), u"Mine"_s);
        driver.Click(form.BtnOK());
    });
    driver.ClickCommand(LocalizedString(2341));
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(TreeStoredRows(TreeProjectID).contains(u"LOCQUERY Mine"_s))
        << TreeStoredRows(TreeProjectID).join(u", "_s).toStdString();

    // ---- Duplicate the query into the second project.
    driver.SelectNode(objects + QStringList{u"Mine"_s});
    driver.OnWindow<TMethDuplicateObjectQuery>([&](TMethDuplicateObjectQuery& form) {
        ExpectTreeWindowButtonsShown(form);
        QTreeWidget* list = form.ProjectList();
        ASSERT_EQ(list->topLevelItemCount(), 2);
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = list->topLevelItem(i);
            // The source project is chosen at first: it is clicked away, the second clicked on.
            if (item->isSelected() != (item->text(1) == TreeSecondProjectID))
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        }
        ASSERT_EQ(list->selectedItems().size(), 1);
        EXPECT_EQ(list->selectedItems().front()->text(1), TreeSecondProjectID);
        driver.Click(form.BtnOK());
    });
    driver.ClickCommand(LocalizedString(2537));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(TreeStoredRows(TreeSecondProjectID), QStringList{u"LOCQUERY Mine"_s});

    // ---- Change parameters: the stored value is there, the dialog asks all the same at the next
    // run, and the run takes what is typed.
    {
        auto deep = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        deep->InitLocTypeQuery(QString(), TreePhysical().OneTableSetPrefix());
        deep->SetQueryName(u"Deep"_s);
        deep->SetQueryType(wqwqt_User);
        TWClass_WQAnd* condition = deep->FirstSingleQuery()->Where()->AddOr()->AddAnd(
            TreePhysical().WDO_GetPrefixTabName(u"LOC_LOCREG"_s) + u".LOCID"_s, u">=:?"_s, true);
        condition->SetLastParamValue(u"1"_s);
        TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(TreeDatabaseName);
        TreePhysical().PRJDEF_AddQuery(*deep, TreeProjectID,
                                       database->PROJECT_Needed(TreeProjectID)->ProjectQueries());
    }
    driver.SelectNode(objects);
    driver.TriggerPopupEntry(LocalizedString(2378));
    driver.ExpectAllWindowsSeen();
    const QStringList deepNode = objects + QStringList{u"Deep"_s};
    driver.SelectNode(deepNode);
    int asked = 0;
    driver.OnWindow<TDlgGetQueryPars>([&](TDlgGetQueryPars& dialog) {
        ++asked;
        ASSERT_EQ(dialog.ParamControls().size(), 1u);
        driver.Type(dialog.ParamControls()[0].Value, u"2"_s);
        driver.Click(dialog.ButtonOK());
    });
    driver.ClickCommand(LocalizedString(2514));
    driver.ExpandNode(deepNode);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(driver.ChildCaptions(deepNode), (QStringList{boreholes[1], boreholes[2]}));
    // An ordinary run again takes the value given without asking.
    driver.SelectNode(deepNode);
    driver.TriggerPopupEntry(LocalizedString(2378));
    driver.ExpandNode(deepNode);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(driver.ChildCaptions(deepNode), (QStringList{boreholes[1], boreholes[2]}));

    // ---- Delete group, answering Yes: the row goes, the objects stay.
    driver.SelectNode(groupNode);
    driver.OnWindow<TMethDeleteObjectGroup>([&](TMethDeleteObjectGroup& form) {
        ExpectTreeWindowButtonsShown(form);
        EXPECT_EQ(form.LabQueryName()->text(), u"Two of three"_s);
        driver.Click(form.BtnYes());
    });
    driver.ClickCommand(LocalizedString(2351));
    driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(TreeStoredRows(TreeProjectID).join(u","_s).contains(u"LOCGROUP"_s));
    EXPECT_FALSE(driver.HasNode(groupNode));
    EXPECT_EQ(TreeRegistryRows().size(), 3);

    // ---- New selection on a measuring-point query: the property dialog, OK; the row holds it.
    const QStringList points = ChildOfKind(driver, project, [](const TW_Borlex* node) {
        return node && node->ClassType().Name() == u"TWOMDB_MesPoints"_s;
    });
    driver.SelectNode(points);
    driver.OnWindow<TMethBuildObjectQuery>([&](TMethBuildObjectQuery& form) {
        driver.Type(form.S1ED_QueryName(), u"Levels"_s);
        driver.Click(form.BtnOK());
    });
    driver.ClickCommand(LocalizedString(2341));
    driver.ExpectAllWindowsSeen();
    driver.SelectNode(points + QStringList{u"Levels"_s});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) { driver.Click(dialog.ButtonOK); });
    driver.ClickCommand(LocalizedString(7229));
    driver.ExpectAllWindowsSeen();
    {
        const auto stored = TreeStoredDefinitions(TreeProjectID);
        const TPJO_PrjDefObj* row = nullptr;
        for (qsizetype i = 0; i < stored->Count(); ++i) {
            if (stored->At(i)->Obj_Name == u"Levels"_s)
                row = stored->At(i);
        }
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Obj_Desc, u"MESQUERY"_s);
        ASSERT_NE(row->Query(), nullptr);
        ASSERT_EQ(row->Query()->QuerySelections()->Count(), 1);
        EXPECT_EQ(row->Query()->QuerySelections()->Item(0)->SelectionName(), LocalizedString(7252));
    }
    EXPECT_TRUE(driver.HasNode(points + QStringList{u"Levels"_s, LocalizedString(7252)}));

    // ---- The selection: an edit left with Cancel keeps the stored bytes; duplicated, it is there
    // twice under the same name; one of them deleted, answering Yes.
    const QStringList levels = points + QStringList{u"Levels"_s};
    const QStringList selectionNode = levels + QStringList{LocalizedString(7252)};
    const auto storedBytes = [] {
        TPJO_Database& physical = TreePhysical();
        return physical.WDO_ReadBoundRows(
            u"SELECT OBJ_DATA FROM "_s +
                physical.WDO_SQLTableName(physical.WDO_GetPrefixTabName(u"SYS_PRJDEFS"_s)) +
                u" WHERE OBJ_NAME = ?"_s,
            {u"Levels"_s});
    };
    const auto bytesBefore = storedBytes();
    driver.SelectNode(selectionNode);
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) { driver.Click(dialog.ButtonCancel); });
    driver.ClickCommand(LocalizedString(7228));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(storedBytes(), bytesBefore);
    driver.SelectNode(selectionNode);
    driver.ClickCommand(LocalizedString(7231));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(driver.ChildCaptions(levels).count(LocalizedString(7252)), 2);
    driver.SelectNode(selectionNode);
    driver.OnWindow<TFrmDeleteSelection>([&](TFrmDeleteSelection& form) {
        ExpectTreeWindowButtonsShown(form);
        EXPECT_EQ(form.LabSelectionName()->text(), LocalizedString(7252));
        driver.Click(form.BtnYes());
    });
    driver.ClickCommand(LocalizedString(7230));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(driver.ChildCaptions(levels).count(LocalizedString(7252)), 1);
    {
        const auto stored = TreeStoredDefinitions(TreeProjectID);
        for (qsizetype i = 0; i < stored->Count(); ++i) {
            if (stored->At(i)->Obj_Name == u"Levels"_s)
                EXPECT_EQ(stored->At(i)->Query()->QuerySelections()->Count(), 1);
        }
    }

    // ---- Duplicate object: without measurement values the option stays off; with them the copy
    // takes them along.
    driver.SelectNode(allObjects + QStringList{boreholes[0]});
    driver.OnWindow<TMethLocationDuplicate>([&](TMethLocationDuplicate& form) {
        ExpectTreeWindowButtonsShown(form);
        EXPECT_FALSE(form.CBMeasurements()->isEnabled());
        EXPECT_FALSE(form.CBDocuments()->isEnabled());
        driver.Dismiss(form);
    });
    driver.ClickCommand(LocalizedString(2447));
    driver.ExpectAllWindowsSeen();
    AddGroundwaterLevel(3);
    ASSERT_FALSE(HasFatalFailure());
    driver.SelectNode(allObjects + QStringList{boreholes[2]});
    driver.OnWindow<TMethLocationDuplicate>([&](TMethLocationDuplicate& form) {
        ExpectTreeWindowButtonsShown(form);
        EXPECT_TRUE(form.CBMeasurements()->isEnabled());
        EXPECT_TRUE(form.CBMeasurements()->isChecked());
        EXPECT_FALSE(form.CBDocuments()->isEnabled());
        driver.Click(form.BtnOK());
    });
    driver.ClickCommand(LocalizedString(2447));
    driver.ExpectAllWindowsSeen();
    driver.Settle();
    EXPECT_EQ(MeasuredObjects(), (QStringList{TreeInvID(3), TreeInvID(4)}));
    const QStringList registry = TreeRegistryRows();
    ASSERT_EQ(registry.size(), 4) << registry.join(u", "_s).toStdString();
    EXPECT_TRUE(registry.last().startsWith(u"4|"_s + LocalizedString(2362) + u' '))
        << registry.join(u", "_s).toStdString();
    // The new object is opened in the object editor.
    EXPECT_TRUE(BorlexMethods().HasMethodForm(CWT_BASEditor));
    CloseObjectEditor(driver);

    // ---- Collapse query node, from an object below it.
    driver.SelectNode(allObjects + QStringList{boreholes[0]});
    driver.TriggerPopupEntry(LocalizedString(5867));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(driver.SelectedPath(), allObjects);
    EXPECT_FALSE(driver.Window().DB_TreeView()->currentItem()->isExpanded());

    // ---- What these nodes offer disabled (the transfer of objects from elsewhere) says why.
    for (const QStringList& node : {objects, allObjects, allObjects + QStringList{boreholes[0]}, points,
                                    levels, levels + QStringList{LocalizedString(7252)}}) {
        driver.SelectNode(node);
        for (const TBorlexWindowDriver::TCommandEntry& entry : driver.CommandList()) {
            if (!entry.Enabled)
                EXPECT_EQ(entry.Hint, LocalizedString(10250))
                    << node.join(u'/').toStdString() << ": " << entry.Caption.toStdString();
        }
    }

    // ---- Delete object, answering Yes.
    driver.SelectNode(allObjects + QStringList{boreholes[1]});
    driver.OnWindow<TMethLocationDelete>([&](TMethLocationDelete& form) {
        ExpectTreeWindowButtonsShown(form);
        driver.Click(form, u"BtnYes"_s);
    });
    driver.ClickCommand(LocalizedString(2331));
    driver.ExpectAllWindowsSeen();
    const QStringList left = TreeRegistryRows();
    EXPECT_EQ(left.size(), 3) << left.join(u", "_s).toStdString();
    EXPECT_FALSE(left.join(u","_s).startsWith(u"2|"_s) || left.join(u","_s).contains(u",2|"_s));
    EXPECT_FALSE(driver.HasNode(allObjects + QStringList{boreholes[1]}));

    // ---- A write-protected object is refused before its window opens.
    ProtectObject(1);
    ProtectObject(3);
    driver.SelectNode(allObjects + QStringList{boreholes[0]});
    QString refused;
    driver.OnMessageBox([&](const QString& text) { refused = text; });
    driver.ClickCommand(LocalizedString(2331));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(refused.simplified(), LocalizedString(2618).simplified());
    EXPECT_EQ(TreeRegistryRows().size(), 3);

    // ---- Delete objects of the query: the two protected ones are kept and counted, the query stays.
    driver.SelectNode(allObjects);
    QString kept;
    driver.OnWindow<TMethLocationDeleteAll>([&](TMethLocationDeleteAll& form) {
        ExpectTreeWindowButtonsShown(form);
        driver.OnMessageBox({}, u"Yes"_s);
        // Objects with measurement values are named before anything goes.
        driver.OnMessageBox([](const QString& text) { EXPECT_TRUE(text.contains(LocalizedString(2441))); },
                            u"Yes"_s);
        driver.OnMessageBox([&](const QString& text) { kept = text; });
        driver.Click(form, u"BtnYes"_s);
    });
    driver.ClickCommand(LocalizedString(2448));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(kept.simplified(), LocalizedStringFmt(2619, {TWVariant(2)}).simplified());
    EXPECT_EQ(TreeRegistryRows(), (QStringList{u"1|B1"_s, u"3|B3"_s}));
    EXPECT_TRUE(driver.HasNode(allObjects));

    // ---- A stored group whose bytes another program damaged: the error is shown once, only its
    // deletion is offered, and the bytes are never written over until it is deleted.
    {
        auto broken = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        broken->SetQueryExecuteType(wqqet_group);
        broken->SetQueryResultType(wqqrt_loc);
        broken->SetQueryType(wqwqt_User);
        broken->SetQueryName(u"Broken"_s);
        TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(TreeDatabaseName);
        TPJO_PrjDefObj* row = TreePhysical().PRJDEF_AddQuery(
            *broken, TreeProjectID, database->PROJECT_Needed(TreeProjectID)->ProjectQueries());
        // The program reads it anew, as after its next start.
        row->Obj_TWData.reset();
        const QString condition = u"PRJ_ID = '%1' AND OBJ_ID = %2"_s.arg(TreeProjectID).arg(row->Obj_Ident);
        TBorlexStream damaged(QByteArray("Borlex30-LOCMESQUERY broken"));
        TreePhysical().WDO_PutBlobData(TreePhysical().WDO_GetPrefixTabName(u"SYS_PRJDEFS"_s), u"OBJ_DATA"_s,
                                       condition, brlxft_Blob, damaged);
    }
    QStringList shownError;
    driver.OnErrorDialog([&](const QStringList& lines) { shownError = lines; });
    driver.SelectNode(objects);
    driver.TriggerPopupEntry(LocalizedString(2378));
    const QStringList brokenNode = objects + QStringList{u"Broken"_s};
    ASSERT_TRUE(driver.HasNode(brokenNode)) << driver.ChildCaptions(objects).join(u", "_s).toStdString();
    driver.SelectNode(brokenNode);
    driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(shownError.isEmpty());
    QStringList offered;
    for (const TBorlexWindowDriver::TCommandEntry& entry : driver.CommandList())
        offered.append(entry.Caption);
    EXPECT_EQ(offered, QStringList{LocalizedString(2351)});
    {
        TPJO_Database& physical = TreePhysical();
        const QList<QStringList> bytes = physical.WDO_ReadBoundRows(
            u"SELECT OBJ_DATA FROM "_s +
                physical.WDO_SQLTableName(physical.WDO_GetPrefixTabName(u"SYS_PRJDEFS"_s)) +
                u" WHERE OBJ_NAME = ?"_s,
            {u"Broken"_s});
        ASSERT_EQ(bytes.size(), 1);
        EXPECT_EQ(bytes.front().value(0), u"Borlex30-LOCMESQUERY broken"_s);
    }
    driver.OnWindow<TMethDeleteObjectGroup>(
        [&](TMethDeleteObjectGroup& form) { driver.Click(form.BtnYes()); });
    driver.ClickCommand(LocalizedString(2351));
    driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(TreeStoredRows(TreeProjectID).join(u","_s).contains(u"LOCGROUP"_s));
    EXPECT_FALSE(driver.HasNode(brokenNode));
}

INSTANTIATE_TEST_SUITE_P(Backends, QueryTreeWindow,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL,
                                           TTestBackend::MariaDB),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });
