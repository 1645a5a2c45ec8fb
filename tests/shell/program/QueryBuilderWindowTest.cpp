// "Edit query" from the real main window on a stored query of a project, on SQLite, PostgreSQL and
// MariaDB: a sub-query from a template, a field dragged into its where tree, a parameter condition
// typed, the test answered in the parameter dialog, Apply and OK; then the definition row and the
// node's children.
#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TW_GuidePictures.h"

#include "PropertyDialogSteps.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "editor/ui/TDlg_TWProp.h"
#include "gis/map/TW_VEZO_LayerConfig.h"
#include "gis/ui/frames/TWFRM_VEZO_LayerConfig.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexMessageDialog.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListBox.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexTreeView.h"
#include "queries/ui/TDlgGetQueryPars.h"
#include "queries/ui/TWQ_DragTreeView.h"
#include "queries/ui/TWQ_DropLineEdit.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQConfig.h"
#include "querymodel/TW_WQConfigWOM.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQQueries.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQWhere.h"
#include "shell/ui/mainwindow/TBorlexOM.h"
#include "shell/ui/queries/TMethBuildObjectQuery.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace QueryBuilderWindowTestDetail {

// Walks the query builder through its three pages with real mouse, key and drag events, then
// checks that the database holds what the dialog showed. Constants and helpers come first; the one
// test seeds rows, registers a handler for each expected window and only then clicks what opens
// it, so the large lambda runs later than its place in the text suggests. The helpers share the
// application's database, found by name, so OpenSite has to succeed before the others are used.
// Values typed in the dialog come back in the last part, where the stored definition and the tree
// are compared with them.
const QString ProjectID = u"PIT007"_s;
const QString DatabaseName = u"Site"_s;

// Looks the database up by name on each call instead of keeping a pointer. It finds the database
// that OpenSite has opened under the same name.
TWClass_Database* SiteDatabase()
{
    return BorlexApplication()->Databases()->FindDataBaseItem(DatabaseName);
}

// Five objects of the project and a stored query "Mine" over all of them, written as another
// program would have left them.
void AddObjectsAndStoredQuery()
{
    TWClass_Database* database = SiteDatabase();
    // ASSERT_NE returns from the function it stands in, so this helper has to be void; the return
    // leaves the helper and not the test.
    ASSERT_NE(database, nullptr);
    TPJO_Database& physical = *database->WDODatabase();
    const QString objectType = CreatableObjectType();
    for (int id = 1; id <= 5; ++id) {
        // The number is padded to four digits: id 3 gives 0003, so the row gets INVID
        // PIT0070003TES000, SHORTNAME O0003 and LONGNAME Obj0003. The long names are what the
        // result list and the tree are later expected to show.
        const QString number = QString::number(id).rightJustified(4, u'0');
        physical.ExecuteSQL(u"INSERT INTO "_s + physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s) +
                            u" (PRJ_ID, LOCID, LOCTYPE, INVID, SHORTNAME, LONGNAME) VALUES ('%1', %2, '%3', "
                            "'%1%4TES000', 'O%4', 'Obj%4')"_s.arg(ProjectID)
                                .arg(id)
                                .arg(objectType, number));
    }
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    // The test counts on this giving the query exactly one sub-query, which it later finds in the
    // builder's list and deletes.
    query->InitLocTypeQuery(QString(), physical.OneTableSetPrefix());
    query->SetQueryName(u"Mine"_s);
    query->SetQueryType(wqwqt_User);
    query->QueryConfig()->ConfigWOM()->SetDetailsForChildsNodes(false);
    TWClass_DatabaseProject* project = database->PROJECT_Needed(ProjectID);
    ASSERT_NE(project, nullptr);
    physical.PRJDEF_AddQuery(*query, ProjectID, project->ProjectQueries());
}

// The stored row of "Mine" (whatever its name now) with its query.
std::unique_ptr<TPJO_PrjDefs> StoredDefinitions()
{
    // Fills a new list in two passes: first the project's rows, then the query data of each row,
    // which the test needs for row->Query(). The caller owns the list and must keep it as long as
    // it uses rows or queries taken from it.
    TPJO_Database& physical = *SiteDatabase()->WDODatabase();
    auto definitions = std::make_unique<TPJO_PrjDefs>();
    physical.PRJDEF_LoadInfo(ProjectID, QString(), true, *definitions);
    for (qsizetype i = 0; i < definitions->Count(); ++i)
        physical.PRJDEF_LoadData(ProjectID, *definitions->At(i), u"Borlex30-LOCMESQUERY"_s);
    return definitions;
}

// Visits the items parent before child and returns the first match, or null when nothing fits.
// Collapsed items are visited too, so a match need not be visible yet.
QTreeWidgetItem* FindItem(QTreeWidget* tree, const std::function<bool(QTreeWidgetItem*)>& test)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (test(*it))
            return *it;
    }
    return nullptr;
}

// A click on the item, as a user selects it.
void ClickItem(QTreeWidget* tree, QTreeWidgetItem* item)
{
    // The click goes to viewport coordinates, so the item must be scrolled into view first. An
    // item below a collapsed parent has no rectangle to click, so callers expand the tree
    // beforehand.
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

// A drag of what is selected in the source onto the target's item: the data the source's drag
// carries, entered, moved over and dropped on the item.
void DragOnto(QAbstractItemView* source, QTreeWidget* target, QTreeWidgetItem* item)
{
    // This function owns the data. The three events below hold only a pointer to it, so it has to
    // live until the drop has been handled.
    std::unique_ptr<QMimeData> data(source->model()->mimeData(source->selectionModel()->selectedIndexes()));
    ASSERT_NE(data, nullptr);
    target->scrollToItem(item);
    const QPoint at = target->visualItemRect(item).center();
    // The events go straight to the viewport, where item views receive drags, in the order of a
    // real drag. No QDrag is executed, so no drag loop waits for a physical mouse.
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target->viewport(), &move);
    // sendEvent would deliver the drop even after a refused move, whereas a real drag would not.
    // The check has to stand here so that a refusing target fails the test.
    ASSERT_TRUE(move.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target->viewport(), &drop);
}

// The parameter dialog of the sub-query: the value typed, OK.
void AnswerParameters(TBorlexWindowDriver& driver, const QString& value)
{
    // Only registers the answer, so it must be called before the click that runs the query. The
    // value is captured by copy because the handler runs after this function has returned; the
    // driver is captured by reference and has to outlive it.
    driver.OnWindow<TDlgGetQueryPars>([&driver, value](TDlgGetQueryPars& dialog) {
        ASSERT_EQ(dialog.ParamControls().size(), 1u);
        // The dialog shows just the operator of the clause: the condition typed as >=:? appears
        // here as >=.
        EXPECT_EQ(dialog.ParamControls()[0].Operator->text(), u">="_s);
        driver.Type(dialog.ParamControls()[0].Value, value);
        driver.Click(dialog.ButtonOK());
    });
}

// The search covers all descendants, visible or not, so one call on page 1 also checks buttons of
// hidden pages that already exist. The object name in the message tells which button failed.
void ExpectButtonsShowWhatTheyDo(QWidget& window)
{
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
    }
}

// Opens the database on the backend (a new SQLite file or a fresh server database), gives it the
// project and its data.
bool OpenSite(TBorlexWindowDriver& driver, TTestBackend backend, QString& whyNot)
{
    // On false the test ends through BORLEX_END_UNREACHABLE with the reason from whyNot. The
    // project name given here is also the caption used in the tree paths.
    return OpenDatabaseWithProject(driver, backend, DatabaseName, u"borlex_test_shell_builder"_s, u"Pit 7"_s,
                                   ProjectID, whyNot);
}

// Holds no state; it only carries the backend as the test parameter.
class QueryBuilderWindow : public ::testing::TestWithParam<TTestBackend>
{
};

} // namespace QueryBuilderWindowTestDetail

using namespace QueryBuilderWindowTestDetail;

TEST_P(QueryBuilderWindow, AStoredQueryIsBuiltTestedAndApplied)
{
    TBorlexWindowDriver driver;
    driver.Start();
    QString whyNot;
    if (!OpenSite(driver, GetParam(), whyNot))
        BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    AddObjectsAndStoredQuery();
    const QStringList project{u"Databases"_s, DatabaseName, u"Pit 7"_s};
    driver.ExpandNode(project);
    // The caption of the project's first child is read from the tree. With no child, value(0)
    // gives an empty string and the HasNode check below fails.
    const QString objectsCaption = driver.ChildCaptions(project).value(0);
    const QStringList queryNode = project + QStringList{objectsCaption, u"Mine"_s};
    ASSERT_TRUE(driver.HasNode(project + QStringList{objectsCaption}));
    driver.ExpandNode(project + QStringList{objectsCaption});
    driver.SelectNode(queryNode);

    // Both are set by the second message box deep inside the handler and checked after the window
    // has closed. The flag stays false if the box never comes, and the text shows what was said
    // instead.
    bool sawTwoThousand406 = false;
    QString shownTwoThousand406;
    // This body runs when ClickCommand opens the builder further down. Capturing by reference
    // works because both places are in the same test body.
    driver.OnWindow<TMethBuildObjectQuery>([&](TMethBuildObjectQuery& form) {
        ExpectButtonsShowWhatTheyDo(form);
        EXPECT_EQ(form.Page(), 1);
        // "Presentation options": the query's map presentation, typed line by line; "Build" needs
        // the query's layer on an open map and says so.
        EXPECT_TRUE(form.S1BT_VEZOLayerConfig()->isEnabled());
        EXPECT_EQ(form.S1BT_VEZOLayerConfig()->toolTip(), LocalizedString(3167));
        std::vector<uint16_t> reported;
        QString buildCaption;
        QString buildText;
        driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
            EXPECT_EQ(dialog.windowTitle(), LocalizedString(3167));
            auto* page = PropertyDialogSteps::ShownFrame<TWFRM_VEZO_LayerConfig>(dialog);
            ASSERT_NE(page, nullptr);
            TBorlexFrameHandler& handler = dialog.ClassEditPanel()->FrameHandler();
            // The hook already in place is kept and called after each recording, so replacing it
            // does not cut off whoever listened before. An empty hook is skipped.
            const TFrameNotifyHook before = handler.OnNotify;
            handler.OnNotify = [&](uint16_t notification, uint16_t param, TW_Borlex* sender) {
                if (notification == fnt_PropertyChange)
                    reported.push_back(param);
                if (before)
                    before(notification, param, sender);
            };
            QTest::mouseClick(page->Memo1()->viewport(), Qt::LeftButton);
            QTest::keyClicks(page->Memo1(), u"[TatukGIS Layer]"_s);
            // Return makes the line break that the stored configuration is expected to hold as a
            // carriage return and line feed between the two lines.
            QTest::keyClick(page->Memo1(), Qt::Key_Return);
            QTest::keyClicks(page->Memo1(), u"Area.Color=RED"_s);
            driver.Settle();
            // Registered before the click on "Build", which opens the message. Its texts are
            // copied out because the dialog is dismissed here and they are compared only later.
            driver.OnWindow<TBorlexMessageDialog>([&](TBorlexMessageDialog& message) {
                buildCaption = message.windowTitle();
                for (const QLabel* label : message.findChildren<QLabel*>())
                    buildText += label->text();
                driver.Dismiss(message);
            });
            driver.Click(page->BtnBuild());
            driver.Click(dialog.ButtonOK);
        });
        driver.Click(form.S1BT_VEZOLayerConfig());
        // Needed beside the next check, since all_of is true for an empty range and would pass if
        // no change had been reported.
        EXPECT_FALSE(reported.empty());
        EXPECT_TRUE(std::all_of(reported.begin(), reported.end(), [](uint16_t code) { return code == 312; }));
        EXPECT_EQ(buildCaption, LocalizedString(4888));
        // Both sides are simplified so that line breaks and repeated spaces do not matter, and
        // contains allows for the text of other labels joined in.
        EXPECT_TRUE(buildText.simplified().contains(LocalizedString(4887).simplified())) << buildText.toStdString();
        EXPECT_EQ(form.S1ED_QueryName()->text(), u"Mine"_s);
        // The count is a question mark until the query has run; after Apply the same label shows
        // 3.
        EXPECT_EQ(form.LBDS()->text(), LocalizedStringColon(2371) + u" ?"_s);
        // The stored sub-query goes: its question first.
        ASSERT_EQ(form.S1LI_TeilAbfragen()->count(), 1);
        // The row is made current first because the delete button works on the chosen sub-query.
        // The answer Yes is registered before the click that asks.
        form.S1LI_TeilAbfragen()->setCurrentRow(0);
        driver.OnMessageBox({}, u"Yes"_s);
        driver.Click(form.S1BT_Delete());
        EXPECT_EQ(form.S1LI_TeilAbfragen()->count(), 0);

        // A new sub-query from the template of all objects.
        driver.Click(form.S1BT_New());
        EXPECT_EQ(form.Page(), 2);
        EXPECT_FALSE(form.BtnOK()->isVisible());
        // No template is chosen yet. The click on one below is what enables the button.
        EXPECT_FALSE(form.BtnAssign()->isEnabled());
        QTreeWidgetItem* all = FindItem(
            form.TemplateTV(), [](QTreeWidgetItem* item) { return item->text(0) == LocalizedString(2316); });
        ASSERT_NE(all, nullptr);
        ClickItem(form.TemplateTV(), all);
        EXPECT_TRUE(form.BtnAssign()->isEnabled());
        // The same button has a different task on each page: here it takes the template and moves
        // to page 3, there it returns to page 1, and on page 1 it applies the query.
        driver.Click(form.BtnAssign());
        EXPECT_EQ(form.Page(), 3);
        driver.Type(form.S3ED_TeilName(), u"From three on"_s);

        // The number of the location dragged onto the where tree becomes a condition.
        form.S3TV_Fields()->expandAll();
        // The parent test passes over top-level items, and the caption is matched by its end, the
        // field name in brackets. The tree was expanded just before so that the field found can be
        // clicked.
        QTreeWidgetItem* field = FindItem(form.S3TV_Fields(), [](QTreeWidgetItem* item) {
            return item->parent() && item->text(0).endsWith(u"[LOCID]"_s);
        });
        ASSERT_NE(field, nullptr);
        ClickItem(form.S3TV_Fields(), field);
        // Found by the class of the object behind the node, so the test does not depend on the
        // caption.
        QTreeWidgetItem* where = FindItem(form.S3TV_Where(), [](QTreeWidgetItem* item) {
            return dynamic_cast<TWClass_WQWhere*>(TBorlexTreeView::NodeData(item)) != nullptr;
        });
        ASSERT_NE(where, nullptr);
        DragOnto(form.S3TV_Fields(), form.S3TV_Where(), where);
        // Relies on the drop making the new condition the current item. The pointer is then used
        // to see that typing in the dialog reaches the condition itself.
        auto* condition =
            dynamic_cast<TWClass_WQAnd*>(TBorlexTreeView::NodeData(form.S3TV_Where()->currentItem()));
        ASSERT_NE(condition, nullptr);
        // Only the end is compared, because the table name in front carries a prefix.
        EXPECT_TRUE(condition->FieldName().endsWith(u".LOCID"_s)) << condition->FieldName().toStdString();
        EXPECT_FALSE(form.ParamPanel()->isEnabled());
        driver.Type(form.S3ED_Clausel(), u">=:?"_s);
        // The condition changes while the clause is typed, without a button. The placeholder in it
        // is also what turns on the parameter panel, which was disabled just before.
        EXPECT_EQ(condition->Condition(), u">=:?"_s);
        EXPECT_TRUE(form.ParamPanel()->isEnabled());
        EXPECT_TRUE(form.CBDistance()->isEnabled());
        // One backend is enough for the picture; the others would write the same file name.
        if (GetParam() == TTestBackend::SQLite)
            SaveGuidePicture(u"query-builder.png"_s, *form.window());

        // The test asks for the parameter and names what it found, one record as one.
        const auto testedNames = [&] {
            QStringList names;
            for (int i = 0; i < form.LBTestRes()->count(); ++i)
                names.append(form.LBTestRes()->item(i)->text());
            return names;
        };
        // With 5 the condition is LOCID >= 5, which only the last of the five objects meets, so
        // the singular message is expected. Both the parameter answer and the message handler must
        // be in place before the click.
        AnswerParameters(driver, u"5"_s);
        QString oneFound;
        driver.OnMessageBox([&](const QString& text) { oneFound = text.simplified(); });
        driver.Click(form.S3Bt_SQLTest());
        EXPECT_EQ(
            oneFound,
            u"The sub-query was successful! Currently 1 record meets the query. It is shown in the list."_s);
        EXPECT_EQ(testedNames(), (QStringList{u"Obj0005"_s}));
        // With 3 the objects 3, 4 and 5 meet the condition, so the message has to use the plural
        // and give the number twice.
        AnswerParameters(driver, u"3"_s);
        driver.OnMessageBox([&](const QString& text) {
            shownTwoThousand406 = text.simplified();
            sawTwoThousand406 = text.simplified() ==
                                u"The sub-query was successful! Currently 3 records meet the "
                                u"query. The first 3 records are shown in the list."_s;
        });
        driver.Click(form.S3Bt_SQLTest());
        EXPECT_EQ(testedNames(), (QStringList{u"Obj0003"_s, u"Obj0004"_s, u"Obj0005"_s}));

        // Back on page 1: one sub-query, so the order stays "none" and cannot be chosen.
        driver.Click(form.BtnAssign());
        EXPECT_EQ(form.Page(), 1);
        ASSERT_EQ(form.S1LI_TeilAbfragen()->count(), 1);
        EXPECT_EQ(form.S1LI_TeilAbfragen()->item(0)->text(), u"From three on"_s);
        EXPECT_TRUE(form.S1_RBNone()->isChecked());
        EXPECT_FALSE(form.S1_RBAsc()->isEnabled());
        driver.Type(form.S1ED_QueryName(), u"Deep ones"_s);
        // Apply runs the changed query (asking again) and stores it; OK closes.
        AnswerParameters(driver, u"3"_s);
        driver.Click(form.BtnAssign());
        EXPECT_EQ(form.LBDS()->text(), LocalizedStringColon(2371) + u"  3"_s);
        driver.Click(form.BtnOK());
    });
    // Opens the builder on the node selected above, and with it starts the handler registered for
    // it.
    driver.ClickCommand(LocalizedString(2317));
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(sawTwoThousand406) << shownTwoThousand406.toStdString();

    // The definition row holds the new name and the query with its condition.
    const auto definitions = StoredDefinitions();
    // Still one row: the renamed query has replaced "Mine" and was not added beside it.
    ASSERT_EQ(definitions->Count(), 1);
    const TPJO_PrjDefObj* row = definitions->At(0);
    EXPECT_EQ(row->Obj_Name, u"Deep ones"_s);
    const TWClass_WQQuery* stored = row->Query();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->QueryName(), u"Deep ones"_s);
    ASSERT_EQ(stored->SingleQueries()->Count(), 1);
    const TWClass_WQSingleQuery* single = stored->FirstSingleQuery();
    EXPECT_EQ(single->QueryName(), u"From three on"_s);
    // The where part is a list of OR groups, each holding AND conditions. The dragged field is the
    // first condition of the first group.
    const TWClass_WQAnd* storedCondition = single->Where()->Item(0)->AndAt(0);
    EXPECT_EQ(storedCondition->Condition(), u">=:?"_s);
    // The clause keeps its placeholder and the answer is stored beside it, here the last one given
    // and not the 5 of the first test.
    EXPECT_EQ(storedCondition->LastParamValue(), u"3"_s);
    EXPECT_EQ(stored->Queries()->SortType(), wqsqs_NoSort);
    // The cast also checks the class, so a missing presentation and one of another class both give
    // null and stop the test here.
    const auto* presentation = dynamic_cast<const TWClass_VEZO_LayerConfig*>(stored->VEZO_LayerConfig());
    ASSERT_NE(presentation, nullptr);
    EXPECT_EQ(presentation->LayerConfigString(), u"[TatukGIS Layer]\r\nArea.Color=RED"_s);

    // The node shows the new name and, opened, the objects of the run (no question again).
    const QStringList renamed = project + QStringList{objectsCaption, u"Deep ones"_s};
    ASSERT_TRUE(driver.HasNode(renamed));
    driver.ExpandNode(renamed);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(driver.ChildCaptions(renamed), (QStringList{u"Obj0003"_s, u"Obj0004"_s, u"Obj0005"_s}));
}

INSTANTIATE_TEST_SUITE_P(Backends, QueryBuilderWindow,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL,
                                           TTestBackend::MariaDB),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             // The name becomes the suffix of the test case, so a failure tells
                             // its backend. GoogleTest requires these names to be unique within
                             // the suite.
                             return std::string(TestBackendName(info.param));
                         });
