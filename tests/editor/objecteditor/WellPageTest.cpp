// The well-construction page of the object data editor as a user meets it: a well of a small object
// type with borehole, casing and filter tables, opened from its node in the real main window, its
// tables switched with the page's toolbar, casing categories chosen below the grid, the construction
// taken over from another well and the agency's construction mask, saved into the SQLite project.
#include "FixtureMasks.h"
#include "ObjectEditorTestSupport.h"
#include "ObjectTestSupport.h"

#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "dictionaries/model/TObjectDictionaryServices.h"
#include "editor/grid/TBorlexCxTableView.h"
#include "editor/masks/TMaskEditorController.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_InputMaskSystemLoader.h"
#include "editor/objecteditor/TDELMOConstruction.h"
#include "editor/objecteditor/TObjectEditorController.h"
#include "editor/objecteditor/TWellPageController.h"
#include "editor/objecteditor/TWellTakeover.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/objecteditor/ui/TDELMO_Erfassungsmaske.h"
#include "editor/objecteditor/ui/TDlgGetAusbau.h"
#include "editor/objecteditor/ui/TFrmLinkInvid.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "editor/ui/TBorlexMaskEditor.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexSpeedButton.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace ObjectEditorTestSupport;

namespace WellPageTestDetail {

// Drives the well page and its dialogs through simulated input and compares the outcome with the
// editor's state and, where data is saved, with a copy of the object read anew. A test builds a
// TEditorSite, registers an object type, stores its wells and only then opens the editor or the
// mask. AutoSave, the last used well table and the dictionary services are shared beyond a single
// test, so a test that depends on one of them sets it first. Handlers for message boxes and modal
// windows are registered before the click or call that brings the window up, since that call
// returns only after the window has closed.
class TWellAutoSave
{
public:
    // The initializer list reads the old value before the body switches AutoSave on, so FPrevious
    // holds what the test found and not the value set here.
    TWellAutoSave() : FPrevious(BorlexConfigDatabase().AutoSave) { BorlexConfigDatabase().AutoSave = true; }
    // Runs on every way out of a test, also when a failed ASSERT returns early, so the setting
    // does not leak into the tests that follow. The tests declare this object after the site,
    // which restores the setting before the site is torn down.
    ~TWellAutoSave() { BorlexConfigDatabase().AutoSave = FPrevious; }

private:
    bool FPrevious;
};

// Casing codes (on the sample-kind list of the system library): "WP" is a filter pipe (a measuring
// point), anything else a plain pipe.
class TPipeCodes : public IObjectDictionaryServices
{
public:
    // The result and known answer two different questions. For list "PRBART" and code "BP" the
    // result is false with known true, a plain pipe; for another list even "WP" gives false, with
    // known false because the list itself is not covered.
    bool IsMeasurementPointCode(const QString& dictionaryDesc, const QString& code,
                                bool& known) const override
    {
        // known is assigned on every call, so whatever the caller left in the variable does not
        // matter, and the return below relies on it being set first.
        known = dictionaryDesc == u"PRBART"_s;
        return known && code == u"WP"_s;
    }
};

const QString WellType = u"WWKBRUNN"_s;

// The well type "WWKBRUNN": master data WHEAD, borehole WBORE (4), casing WPIPES (6, its code field
// on the casing codes), filters WFILTER (8) and, when asked, the additional information WTITLE (3);
// registered in the site's database.
void RegisterWellType(TEditorSite& site, bool withTitle = false, bool withVersions = false)
{
    // The two flags combine as follows: none gives the table types 1, 4, 6 and 8; withTitle adds
    // type 3 on ASBSTAMM; both flags add type 3 on ASBVTI together with 26 and 27. withVersions
    // alone adds only 26 and 27. The tests register the type before they create objects of it.
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto* type = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    type->SetDescriptor(WellType);
    type->SetDisplayNameCLDefault(u"Well"_s);
    AddObjectTestTable(*definitions, WellType, u"WHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"LONGNAME"_s});
    AddObjectTestTable(*definitions, WellType, u"WBORE"_s, 4, u"ASBBOHRL"_s, QString());
    // Field 4 is the pipe code, the same position AddWell fills with parts[1]. Tying it to the
    // list "PRBART" is what lets TPipeCodes recognise "WP" there; with any other list the service
    // would answer that the code is not known.
    AddObjectTestTable(*definitions, WellType, u"WPIPES"_s, 6, u"ASBRTOUR"_s, u"FIL"_s)
        ->FieldDefs()
        ->FieldDef(4)
        ->SetField_Dic(u"PRBART"_s);
    AddObjectTestTable(*definitions, WellType, u"WFILTER"_s, 8, u"ASBFILTR"_s, u"FIL"_s);
    // With versions the title table holds the fields of the version titles but the version number.
    if (withTitle && !withVersions)
        AddObjectTestTable(*definitions, WellType, u"WTITLE"_s, 3, u"ASBSTAMM"_s, QString(), {u"REMARK"_s});
    if (withTitle && withVersions) {
        // WTITLE and WVTITLE start from the same structure ASBVTI with the same added field
        // REMARK. Only WTITLE loses INTV, so the version number has its place in WVTITLE alone.
        TWClass_FieldDefs* fields =
            AddObjectTestTable(*definitions, WellType, u"WTITLE"_s, 3, u"ASBVTI"_s, QString(), {u"REMARK"_s})
                ->FieldDefs();
        // The field count is set again after the removal, and field 0 is fetched only then, so the
        // option goes to the first field of the shortened structure.
        fields->RemoveField(u"INTV"_s);
        fields->SetFieldCnt();
        fields->FieldDef(0)->SetField_Opt(3);
    }
    // Well versions: their titles (26) and the versioned borehole (27).
    if (withVersions) {
        AddObjectTestTable(*definitions, WellType, u"WVTITLE"_s, 26, u"ASBVTI"_s, QString(), {u"REMARK"_s});
        AddObjectTestTable(*definitions, WellType, u"WVBORE"_s, 27, u"ASBVBL"_s, QString());
    }
    // The definitions are complete at this point. The same object is used both for installing the
    // type and for preparing it in the project, so the two descriptions of the type cannot differ.
    site.InstallFixtureType(*definitions, WellType);
    TObjectDatabaseAccess(*site.Physical, site.Database)
        .OBJECT_PrepareObjectType(WellType, definitions.get(), ProjectID,
                                  TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
}

// Builds a measuring-point ID from the project ID, the object number padded to four digits, "FIL"
// and the point number padded to three. Object 12 with point 3 gives the project ID followed by
// "0012FIL003". The expected values in the tests come from here too, so a change of the format
// changes both sides.
QString Invid(int32_t objectID, int number)
{
    return ProjectID + u"%1FIL%2"_s.arg(objectID, 4, 10, QChar(u'0')).arg(number, 3, 10, QChar(u'0'));
}

// A well with the name: a borehole section and, per entry of pipes ("category:code:top:bottom"), a
// casing record; a "WP" pipe gets a measuring point, with a filter record when it is listed in
// filters (by its number, 1-based).
int32_t AddWell(TEditorSite& site, const QString& name, const QStringList& pipes, const QList<int>& filters)
{
    // Traced for pipes "1:WP:2:6" and "1:BP:0:2" with filters {1}: the first pipe becomes point 1
    // and gets a filter record 2 to 6 named "P1", the second keeps an empty point ID. Each entry
    // needs all four parts, as they are indexed without a check.
    TObjectDatabaseAccess access(*site.Physical, site.Database);
    const int32_t id = access.OBJECT_AddNewToProject(WellType, ProjectID);
    access.OBJECT_ReplaceObjectGeneralData(ProjectID, id, {u"LONGNAME="_s + name});
    // The object is read only after its name has been stored, so the copy that is filled with
    // records and saved below was made from the named object.
    std::unique_ptr<TWClass_BorlexObject> object = site.Stored(id);
    AddTestRecord(*object->TABLES_TableNeeded(u"WBORE"_s), {QString(), QString(), u"0"_s, u"10"_s, u"300"_s});
    // Counts only "WP" pipes, in list order and across categories. In {"1:BP:0:2", "2:WP:7:9"} the
    // second entry is therefore point 1. Numbers in filters beyond the last "WP" pipe have no
    // effect.
    int point = 0;
    for (const QString& pipe : pipes) {
        const QStringList parts = pipe.split(u':');
        QString invid;
        if (parts[1] == u"WP"_s) {
            invid = Invid(id, ++point);
            if (filters.contains(point))
                AddTestRecord(
                    *object->TABLES_TableNeeded(u"WFILTER"_s),
                    {QString(), QString(), invid, parts[2], parts[3], u"P"_s + QString::number(point)});
        }
        // The pipe carries the same point ID as its filter record, and this shared value is the
        // link between the two tables. A plain pipe is written with a null ID.
        AddTestRecord(*object->TABLES_TableNeeded(u"WPIPES"_s),
                      {QString(), QString(), invid, parts[0], parts[1], parts[2], parts[3], u"100"_s});
    }
    // The update status is set for all tables once the records are in place and before SaveData,
    // which is told to calculate its update flags.
    object->TABLES_SetAllUpdStatus();
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    return id;
}

// The editor on the well. The type has no general-data mask: opening tells so.
TBAS_EDITOR* OpenWellEditor(TEditorSite& site, int32_t well)
{
    // The handler writes into this local variable, so the box has to appear while OpenEditor runs.
    // Only the first 40 characters are compared, after runs of white space have been reduced to
    // single blanks, which leaves line breaks and the rest of the text open.
    QString message;
    site.Driver.OnMessageBox([&](const QString& text) { message = text; });
    // The checks in this function are EXPECT, because the ASSERT macros of GoogleTest need a
    // function that returns void. Callers test the returned pointer themselves before using it.
    TBAS_EDITOR* editor = site.OpenEditor(well);
    EXPECT_EQ(message.simplified().left(40), LocalizedString(2679).left(40));
    return editor;
}

// A failed ASSERT leaves only this helper and not the test that called it. Visibility and enabled
// state are checked before the click, so a hidden or disabled button is reported as such and not
// as a page that failed to open.
void OpenWellPage(TEditorSite& site, TBAS_EDITOR& editor)
{
    TBorlexSpeedButton* button = editor.Button(TB_ASB);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisibleTo(&editor));
    ASSERT_TRUE(button->isEnabled());
    ClickButton(site.Driver, editor, TB_ASB);
    ASSERT_EQ(editor.Controller().GBActEditor, ASBEditor);
}

// Clicks the middle of the tab as a user would, then lets the driver settle so that the page has
// followed before the caller checks it. Tabs count from 0, so category 2 is tab 1.
void ClickTab(TEditorSite& site, QTabBar& tabs, int tab)
{
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(tab).center());
    site.Driver.Settle();
}

// Gives the casing as "category:code:top:bottom", the form AddWell takes, so input and result can
// be compared directly. The lines are sorted as text, which makes the result independent of record
// order. A missing WPIPES table gives an empty list.
QStringList StoredPipes(TEditorSite& site, int32_t objectID)
{
    QStringList lines;
    // Reads the object through the site and not from the editor, so changes that were never saved
    // do not show up here.
    std::unique_ptr<TWClass_BorlexObject> object = site.Stored(objectID);
    const TWClass_Table* pipes = object->TABLES_FindTable(u"WPIPES"_s);
    for (int32_t i = 0; pipes && i < pipes->RecordCount(); ++i) {
        const TWClass_Record& r = *pipes->GetRecord(i);
        lines.append(r.GetValue(3) + u':' + r.GetValue(4) + u':' + r.GetValue(5) + u':' + r.GetValue(6));
    }
    lines.sort();
    return lines;
}

} // namespace WellPageTestDetail

using namespace WellPageTestDetail;

// Walks from the borehole to the casing and on to one filter. The well has one "WP" pipe with a
// filter record and one plain pipe in the same category, so the filter button can be seen in both
// states without leaving the tab.
TEST(ObjectEditorWellPage, TablesSwitchWithTheToolbarAndCasingCategoriesShowTheirData)
{
    TEditorSite site;
    TPipeCodes codes;
    // Declared after codes, so the scope ends before the object it was given is destroyed.
    const TObjectDictionaryServicesScope scope(codes);
    // An empty name makes the page start with the first well-design table. Other tests leave their
    // own table here, so without this line the starting table would depend on the order of the
    // tests.
    InputMaskRegistration()->LastUsedWellTable.clear();
    RegisterWellType(site);
    const int32_t well = AddWell(site, u"Well 1"_s, {u"1:WP:2:6"_s, u"1:BP:0:2"_s}, {1});
    TBAS_EDITOR* editor = OpenWellEditor(site, well);
    ASSERT_NE(editor, nullptr);
    OpenWellPage(site, *editor);
    // The first well-design table of the type: the borehole, in the grid.
    EXPECT_EQ(InputMaskRegistration()->LastUsedWellTable, u"WBORE"_s);
    EXPECT_EQ(editor->Controller().ASBActTabType, 4);
    EXPECT_TRUE(editor->WellToolBar()->isVisibleTo(editor));
    EXPECT_TRUE(editor->Button(TB_ASBBl)->isChecked());
    EXPECT_FALSE(editor->Button(TB_ASBFi)->isEnabled());
    EXPECT_FALSE(editor->Button(TB_ASBStm)->isVisibleTo(editor));
    ASSERT_NE(editor->PageGridWidget(), nullptr);
    EXPECT_FALSE(editor->TourTabSet()->isVisibleTo(editor));

    ClickButton(site.Driver, *editor, TB_ASBRo);
    EXPECT_EQ(editor->Controller().ASBActTabType, 6);
    EXPECT_TRUE(editor->Button(TB_ASBRo)->isChecked());
    EXPECT_FALSE(editor->Button(TB_ASBBl)->isChecked());
    QTabBar* tabs = editor->TourTabSet();
    ASSERT_TRUE(tabs->isVisibleTo(editor));
    EXPECT_EQ(tabs->count(), 9);
    // Category 1 holds the two pipes; the others are empty.
    EXPECT_EQ(tabs->tabData(0).toInt(), 98);
    // Tab n stands for category n + 1, so this is category 2. Its value 0 contrasts with the 98 of
    // category 1, which has records with values.
    EXPECT_EQ(tabs->tabData(1).toInt(), 0);
    TBorlexCxGrid* grid = editor->PageGridWidget();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->Table()->RecordCount(), 2);

    // Standing on the filter pipe enables the filter button; it opens that point's filter record.
    const int codeField = int(grid->Table()->TableStructure()->FieldDefs()->FindFieldIndex(u"ELCODE"_s));
    // -1 stands for "not found", so the ASSERT_GE after the loop stops the test before the number
    // is used as a row.
    int filterRow = -1;
    for (int row = 0; row < 2; ++row)
        if (grid->Table()->GetRecord(row)->GetValue(codeField) == u"WP"_s)
            filterRow = row;
    ASSERT_GE(filterRow, 0);
    // With exactly two rows, asserted above, 1 - filterRow is the other one: 0 becomes 1 and 1
    // becomes 0. The plain pipe is focused first so that the button is seen to change from
    // disabled to enabled.
    grid->FocusRow(1 - filterRow);
    site.Driver.Settle();
    EXPECT_FALSE(editor->Button(TB_ASBFi)->isEnabled());
    grid->FocusRow(filterRow);
    site.Driver.Settle();
    ASSERT_TRUE(editor->Button(TB_ASBFi)->isEnabled());
    // The focused pipe decides the current point. The filter button relies on this ID to find the
    // record that belongs to the pipe.
    EXPECT_EQ(editor->Controller().WellPage().ASBActInvID, Invid(well, 1));
    // The filter table has no input mask here: the mask choice says so.
    QString message;
    site.Driver.OnMessageBox([&](const QString& text) { message = text; });
    ClickButton(site.Driver, *editor, TB_ASBFi);
    EXPECT_EQ(message.simplified().left(40), LocalizedString(2679).left(40));
    // The table counts as opened although no mask could be chosen: type, pressed button and record
    // number all follow the click.
    EXPECT_EQ(editor->Controller().ASBActTabType, 8);
    EXPECT_TRUE(editor->Button(TB_ASBFi)->isChecked());
    // Record numbers on the page count from 1, so the first filter record is 1 and not 0.
    EXPECT_EQ(editor->Controller().WellPage().ASBNoteDSNr, 1);
    EXPECT_FALSE(editor->TourTabSet()->isVisibleTo(editor));
    EXPECT_EQ(editor->Controller().ButtonHint(TB_NextDS), 2162);
    site.Driver.ExpectAllWindowsSeen();
}

// The filter button depends on the pipe's code and not on whether a filter record exists. It is
// therefore enabled for point 2, and clicking it leads to a filter page with neither grid nor
// mask, while the toolbar stays so that the user can leave again.
TEST(ObjectEditorWellPage, AFilterPipeWithoutFilterRecordLeavesThePageEmptyWithItsButtonDown)
{
    TEditorSite site;
    TPipeCodes codes;
    const TObjectDictionaryServicesScope scope(codes);
    // The page opens with the table named here if the type has it, so the test starts in the
    // casing without a click on its button.
    InputMaskRegistration()->LastUsedWellTable = u"WPIPES"_s;
    RegisterWellType(site);
    // Point 2 has no filter record.
    const int32_t well = AddWell(site, u"Well 1"_s, {u"1:WP:2:6"_s, u"2:WP:7:9"_s}, {1});
    TBAS_EDITOR* editor = OpenWellEditor(site, well);
    ASSERT_NE(editor, nullptr);
    OpenWellPage(site, *editor);
    EXPECT_EQ(editor->Controller().ASBActTabType, 6);
    ClickTab(site, *editor->TourTabSet(), 1);
    EXPECT_EQ(editor->Controller().WellPage().TourTabIndex, 1);
    TBorlexCxGrid* grid = editor->PageGridWidget();
    ASSERT_NE(grid, nullptr);
    // Category 2 holds only the pipe 7 to 9. It is the second "WP" entry and so point 2, although
    // it is the first pipe of its category.
    ASSERT_EQ(grid->Table()->RecordCount(), 1);
    grid->FocusRow(0);
    site.Driver.Settle();
    ASSERT_TRUE(editor->Button(TB_ASBFi)->isEnabled());
    ClickButton(site.Driver, *editor, TB_ASBFi);
    EXPECT_EQ(editor->Controller().ASBActTabType, 8);
    EXPECT_TRUE(editor->Button(TB_ASBFi)->isChecked());
    // The grid fetched before the click no longer applies. The page can lose its grid when the
    // table changes, so PageGridWidget has to be asked again after each switch.
    EXPECT_EQ(editor->PageGridWidget(), nullptr);
    EXPECT_EQ(editor->MaskEditor(), nullptr);
    EXPECT_TRUE(editor->WellToolBar()->isVisibleTo(editor));
    site.Driver.ExpectAllWindowsSeen();
}

// The test never enters a category. The new pipe gets it from the chosen tab: index 2 stands for
// category 3, and the stored line "3:BP:3:5" shows that the value reached the record.
TEST(ObjectEditorWellPage, PipesEnteredInACategoryAreSavedWithIt)
{
    TEditorSite site;
    // Clicking the edit button a second time ends edit mode and saves. With AutoSave on, the test
    // needs no answer to a question about saving.
    TWellAutoSave autoSave;
    TPipeCodes codes;
    const TObjectDictionaryServicesScope scope(codes);
    InputMaskRegistration()->LastUsedWellTable = u"WPIPES"_s;
    RegisterWellType(site);
    const int32_t well = AddWell(site, u"Well 1"_s, {u"1:BP:0:2"_s}, {});
    TBAS_EDITOR* editor = OpenWellEditor(site, well);
    ASSERT_NE(editor, nullptr);
    OpenWellPage(site, *editor);
    ClickButton(site.Driver, *editor, TB_Edit);
    ASSERT_TRUE(editor->Controller().InEditMode());
    // Ctrl+3 chooses the third category.
    QTest::keyClick(editor->TourTabSet(), Qt::Key_3, Qt::ControlModifier);
    site.Driver.Settle();
    EXPECT_EQ(editor->TourTabSet()->currentIndex(), 2);
    TBorlexCxGrid* grid = editor->PageGridWidget();
    ASSERT_NE(grid, nullptr);
    // The existing pipe is in category 1, so the grid of category 3 starts empty. The grid holds
    // just the records of the chosen category.
    EXPECT_EQ(grid->Table()->RecordCount(), 0);
    ASSERT_TRUE(editor->Button(TB_InsertLine)->isEnabled());
    ClickButton(site.Driver, *editor, TB_InsertLine);
    // A category whose one record holds no value yet shows no image.
    EXPECT_EQ(editor->TourTabSet()->tabData(2).toInt(), 0);
    const TWClass_FieldDefs* fields = grid->Table()->TableStructure()->FieldDefs();
    const int row = grid->FocusedRow();
    ASSERT_GE(row, 0);
    // The depths are required: the row is posted with the last cell.
    TBorlexCxTableView* view = grid->MainView();
    // The first three values go in through the record, the last through the row. Both are taken
    // from the focus right after the insertion, so they mean the same new line.
    TWClass_Record* record = grid->FocusedRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(view->ApplyEditValue(record, int(fields->FindFieldIndex(u"ELBEG"_s)), u"3"_s));
    EXPECT_TRUE(view->ApplyEditValue(record, int(fields->FindFieldIndex(u"ELEND"_s)), u"5"_s));
    EXPECT_TRUE(view->ApplyEditValue(record, int(fields->FindFieldIndex(u"ELWIDE"_s)), u"100"_s));
    EXPECT_TRUE(grid->EditCell(row, int(fields->FindFieldIndex(u"ELCODE"_s)), u"BP"_s))
        << view->ValidInfo().ErrorMessage.toStdString();
    // From here on the tab set is fetched from the editor each time and the grid, view and record
    // pointers are not used again, since ending edit mode shows the page anew.
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(editor->Controller().InEditMode());
    // The well had "1:BP:0:2" from the start, so the expected text also shows that saving category
    // 3 left the pipe of category 1 in place.
    EXPECT_EQ(StoredPipes(site, well).join(u' '), u"1:BP:0:2 3:BP:3:5"_s)
        << StoredPipes(site, well).join(u' ').toStdString();
    // The page shows the casing again, on the same category.
    EXPECT_EQ(editor->Controller().ASBActTabType, 6);
    EXPECT_EQ(editor->TourTabSet()->currentIndex(), 2);
    EXPECT_EQ(editor->TourTabSet()->tabData(2).toInt(), 98);
    EXPECT_EQ(editor->TourTabSet()->tabData(1).toInt(), 0);
}

// Opening the title page of a well without a title creates a record just to have something to
// show. The test follows it: count 1 while the page is open, 0 after the change to the borehole,
// and the object does not count as modified.
TEST(ObjectEditorWellPage, TheTitleButtonFollowsTheTablesWithoutVersionsAndAnUntouchedTitleIsDropped)
{
    TEditorSite site;
    InputMaskRegistration()->LastUsedWellTable.clear();
    RegisterWellType(site, true);
    const int32_t well = AddWell(site, u"Well 1"_s, {}, {});
    TBAS_EDITOR* editor = OpenWellEditor(site, well);
    ASSERT_NE(editor, nullptr);
    OpenWellPage(site, *editor);
    TBorlexSpeedButton* title = editor->Button(TB_ASBStm);
    ASSERT_TRUE(title->isVisibleTo(editor));
    EXPECT_EQ(title->toolTip(), LocalizedString(2598));
    // Without versions the title button stands after the table buttons, before the takeover.
    const QList<QAction*> actions = editor->WellToolBar()->actions();
    // The places start at -1 and stay there if a button is not on the toolbar. A missing title
    // button then fails the first comparison and a missing takeover button the second, since no
    // place is below -1.
    qsizetype titlePlace = -1;
    qsizetype filterPlace = -1;
    qsizetype takeoverPlace = -1;
    for (qsizetype i = 0; i < actions.size(); ++i) {
        QWidget* widget = editor->WellToolBar()->widgetForAction(actions[i]);
        if (widget == title)
            titlePlace = i;
        else if (widget == editor->Button(TB_ASBSe))
            filterPlace = i;
        else if (widget == editor->Button(TB_ASBGet))
            takeoverPlace = i;
    }
    EXPECT_GT(titlePlace, filterPlace);
    EXPECT_LT(titlePlace, takeoverPlace);

    // The title table gets a record to show; leaving it untouched drops that record again.
    // There is no input mask for the title table here: the mask choice says so.
    QString message;
    site.Driver.OnMessageBox([&](const QString& text) { message = text; });
    ClickButton(site.Driver, *editor, TB_ASBStm);
    EXPECT_EQ(message.simplified().left(40), LocalizedString(2679).left(40));
    EXPECT_EQ(editor->Controller().ASBActTabType, 3);
    EXPECT_TRUE(title->isChecked());
    ASSERT_NE(editor->Controller().BorlexObject()->TABLES_FindTable(u"WTITLE"_s), nullptr);
    // The record is already in the editor's object although edit mode was never entered, so the
    // object in memory can differ for a while from the stored one.
    EXPECT_EQ(editor->Controller().BorlexObject()->TABLES_FindTable(u"WTITLE"_s)->RecordCount(), 1);
    ClickButton(site.Driver, *editor, TB_ASBBl);
    EXPECT_EQ(editor->Controller().ASBActTabType, 4);
    EXPECT_EQ(editor->Controller().BorlexObject()->TABLES_FindTable(u"WTITLE"_s)->RecordCount(), 0);
    // The record came and went without user input. If this were true, leaving the well could lead
    // to saving although nothing had been entered.
    EXPECT_FALSE(editor->Controller().IsModified());
    site.Driver.ExpectAllWindowsSeen();
}

namespace WellPageTestDetail {

const QString AgencyType = u"KLENHA"_s;

// The agency's well type: master data KLEHEAD with the header fields, pipes KLEASBRO (material in
// field 10), filters KLEASBFI (remark in field 17), borehole KLEASBBL and fillings KLEASBVF.
void RegisterAgencyType(TEditorSite& site)
{
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto* type = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    type->SetDescriptor(AgencyType);
    type->SetDisplayNameCLDefault(u"Agency well"_s);
    AddObjectTestTable(*definitions, AgencyType, u"KLEHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                       {u"LONGNAME"_s, u"TK25"_s, u"ARNUM"_s, u"ARFACH"_s, u"KOMMENTAR"_s});
    // The three extra fields follow the eight of the base structure (0 to 7), which puts ELMAT at
    // 10. AddAgencyWell depends on this order when it passes "PVC" as its eleventh value.
    AddObjectTestTable(*definitions, AgencyType, u"KLEASBRO"_s, 6, u"ASBRTOUR"_s, u"FIL"_s,
                       {u"ELWALL"_s, u"ELTYP"_s, u"ELMAT"_s});
    QStringList filterFields;
    // The names F6 to F16 fill the eleven positions after the six base fields, so that BEMERK
    // lands on 17. One name more or less would shift it, and the position is what counts here.
    for (int field = 6; field <= 16; ++field)
        filterFields.append(u"F%1"_s.arg(field));
    filterFields.append(u"BEMERK"_s);
    AddObjectTestTable(*definitions, AgencyType, u"KLEASBFI"_s, 8, u"ASBFILTR"_s, u"FIL"_s, filterFields);
    AddObjectTestTable(*definitions, AgencyType, u"KLEASBBL"_s, 4, u"ASBBOHRL"_s, QString());
    AddObjectTestTable(*definitions, AgencyType, u"KLEASBVF"_s, 5, u"ASBVERFL"_s, QString());
    site.InstallFixtureType(*definitions, AgencyType);
    TObjectDatabaseAccess(*site.Physical, site.Database)
        .OBJECT_PrepareObjectType(AgencyType, definitions.get(), ProjectID,
                                  TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
}

// An agency well with a filter pipe 2-6 (its filter, borehole and gravel) and a sludge trap 6-7.
int32_t AddAgencyWell(TEditorSite& site)
{
    TObjectDatabaseAccess access(*site.Physical, site.Database);
    const int32_t id = access.OBJECT_AddNewToProject(AgencyType, ProjectID);
    access.OBJECT_ReplaceObjectGeneralData(ProjectID, id, {u"LONGNAME=Agency 1"_s, u"TK25=3624"_s});
    std::unique_ptr<TWClass_BorlexObject> object = site.Stored(id);
    // One ID for the filter pipe and its filter record ties the two together. The sludge trap has
    // none and is told apart by its kind "sur".
    const QString invid = Invid(id, 1);
    AddTestRecord(*object->TABLES_TableNeeded(u"KLEASBRO"_s),
                  {QString(), QString(), invid, u"1"_s, u"fir"_s, u"2"_s, u"6"_s, u"125"_s, QString(),
                   QString(), u"PVC"_s});
    // Starts at 6, where the filter pipe ends, and has fewer values than the table has fields; the
    // wall, type and material are not given.
    AddTestRecord(*object->TABLES_TableNeeded(u"KLEASBRO"_s),
                  {QString(), QString(), QString(), u"1"_s, u"sur"_s, u"6"_s, u"7"_s, u"125"_s});
    AddTestRecord(*object->TABLES_TableNeeded(u"KLEASBFI"_s),
                  {QString(), QString(), invid, u"2"_s, u"6"_s, u"GWM 1"_s, u"101.5"_s});
    AddTestRecord(*object->TABLES_TableNeeded(u"KLEASBBL"_s),
                  {QString(), QString(), u"0"_s, u"7"_s, u"300"_s});
    // The gravel reaches half a metre beyond the filter at both ends, 1.5 to 6.5 around 2 to 6.
    // The depths differ on purpose from those of the pipe, so a mix-up of the two would show in
    // the mask.
    AddTestRecord(*object->TABLES_TableNeeded(u"KLEASBVF"_s),
                  {QString(), QString(), u"fik"_s, u"1.5"_s, u"6.5"_s});
    object->TABLES_SetAllUpdStatus();
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    return id;
}

// Every record of the agency tables: "table:value|value..." from field 2 on.
QStringList AgencyRecords(const TWClass_BorlexObject& object)
{
    // A borehole line begins with "KLEASBBL:0|7|300". Fields 0 and 1 are left out, the two that
    // AddAgencyWell passes as null. The sorted lines make two snapshots comparable whatever the
    // record order, and a missing table simply adds no line.
    QStringList lines;
    for (const QString& name : {u"KLEASBRO"_s, u"KLEASBFI"_s, u"KLEASBBL"_s, u"KLEASBVF"_s}) {
        const TWClass_Table* table = object.TABLES_FindTable(name);
        for (int32_t i = 0; table && i < table->RecordCount(); ++i) {
            QStringList values;
            for (qsizetype f = 2; f < table->TableStructure()->FieldDefs()->Count(); ++f)
                values.append(table->GetRecord(i)->GetValue(f));
            lines.append(name + u':' + values.join(u'|'));
        }
    }
    lines.sort();
    return lines;
}

// ExecuteDELMOMask changes only the object in memory, so a test has to call this before it can
// check anything through site.Stored.
void SaveObject(TEditorSite& site, TWClass_BorlexObject& object)
{
    TObjectDatabaseAccess access(*site.Physical, site.Database);
    access.OBJECT_SaveData(object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
}

} // namespace WellPageTestDetail

TEST(ObjectEditorWellPage, TheConstructionMaskKeepsEveryRecordWhenClosedByTheTitleBar)
{
    TEditorSite site;
    RegisterAgencyType(site);
    const int32_t id = AddAgencyWell(site);
    std::unique_ptr<TWClass_BorlexObject> object = site.Stored(id);
    const QStringList before = AgencyRecords(*object);
    // Two pipes, one filter, one borehole and one filling make five lines. Without this check, two
    // empty lists would also compare as equal further down.
    ASSERT_EQ(before.size(), 5);
    // The handler runs while ExecuteDELMOMask below is waiting for its window, so it has to be
    // registered before that call. The local objects it captures by reference are still alive at
    // that time.
    site.Driver.OnWindow<TDELMO_Erfassungsmaske>([&](TDELMO_Erfassungsmaske& mask) {
        // The stored entry is shown: the header, the filter pipe and its sludge trap.
        EXPECT_EQ(mask.findChild<QLabel*>(u"LBTK25"_s)->text(), u"3624"_s);
        // The mask shows depths with two decimals: the stored "2" appears as "2.00" and "1.5" as
        // "1.50". Texts such as the material are shown unchanged.
        EXPECT_EQ(mask.Edit(u"Filter-OK (m):"_s)->text(), u"2.00"_s);
        EXPECT_EQ(mask.Edit(u"Schlammfang-UK (m):"_s)->text(), u"7.00"_s);
        EXPECT_EQ(mask.Edit(u"Kies-OK (m):"_s)->text(), u"1.50"_s);
        EXPECT_EQ(mask.Edit(u"Material:"_s)->text(), u"PVC"_s);
        // An edit, then the title bar's close: nothing of it reaches the tables.
        site.Driver.Type(mask.Edit(u"Filter-OK (m):"_s), u"0"_s);
        site.Driver.Type(mask.Edit(u"Filter-UK (m):"_s), u"0"_s);
        mask.close();
    });
    // False means that the mask was not confirmed. The unchanged records are then checked twice,
    // first in memory and, after an explicit save, in the stored object, so a change that only
    // saving would bring out is found too.
    EXPECT_FALSE(ExecuteDELMOMask(*object, true));
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(AgencyRecords(*object), before);
    SaveObject(site, *object);
    EXPECT_EQ(AgencyRecords(*site.Stored(id)), before);
}

// Confirms the mask with one complete and one incomplete entry. What is written has to be found
// again by TDELMOConstruction::Read, which recognises pipes by their kind, so writing and reading
// must agree on those codes.
TEST(ObjectEditorWellPage, TheConstructionMaskWritesWhatReadsBackAndDropsAnEntryWithoutFilterDepths)
{
    TEditorSite site;
    RegisterAgencyType(site);
    const int32_t id = AddAgencyWell(site);
    std::unique_ptr<TWClass_BorlexObject> object = site.Stored(id);
    site.Driver.OnWindow<TDELMO_Erfassungsmaske>([&](TDELMO_Erfassungsmaske& mask) {
        site.Driver.Type(mask.Edit(u"Schlammfang-OK (m):"_s), u"6.5"_s);
        site.Driver.Type(mask.Edit(u"Schutzrohr-OK (m):"_s), u"0"_s);
        site.Driver.Type(mask.Edit(u"Schutzrohr-UK (m):"_s), u"1.25"_s);
        // A second entry without filter depths.
        site.Driver.OnMessageBox([](const QString&) {}, u"Yes"_s);
        // The step past the last entry brings up a question, whose answer "Yes" is registered just
        // before, and then creates a second entry. CurrentEntry counts from 0, so 1 is the second.
        site.Driver.Click(mask.NextButton);
        EXPECT_EQ(mask.CurrentEntry(), 1);
        site.Driver.Type(mask.Edit(u"Kies-OK (m):"_s), u"3"_s);
        site.Driver.Click(mask.OKButton);
    });
    EXPECT_TRUE(ExecuteDELMOMask(*object, true));
    site.Driver.ExpectAllWindowsSeen();
    SaveObject(site, *object);

    std::unique_ptr<TWClass_BorlexObject> stored = site.Stored(id);
    // The construction works on the records of stored, and the entries point into them, for
    // example with ProtectivePipeRecord. stored is declared first and so outlives it.
    TDELMOConstruction construction(*stored);
    construction.Read();
    // One entry: the second had no filter depth and was not written.
    ASSERT_EQ(construction.Entries.size(), 1u);
    const TDELMO_Ausbau& entry = *construction.Entries[0];
    EXPECT_EQ(entry.Invid, Invid(id, 1));
    EXPECT_DOUBLE_EQ(entry.FilterTop, 2);
    // The sludge trap keeps the kind it was read with and is found again.
    EXPECT_DOUBLE_EQ(entry.SludgeTop, 6.5);
    EXPECT_DOUBLE_EQ(entry.SludgeBottom, 7);
    EXPECT_EQ(entry.SludgeKind, u"sur"_s);
    // The protective pipe's bottom is the value of its bottom field.
    ASSERT_NE(entry.ProtectivePipeRecord, nullptr);
    EXPECT_EQ(entry.ProtectivePipeRecord->GetValue(4), u"schr"_s);
    // Field 5 is the top and field 6 the bottom of a pipe. The typed 1.25 must be in field 6, and
    // the top 0 cannot be mistaken for it.
    EXPECT_DOUBLE_EQ(entry.ProtectivePipeRecord->GetValueReal(6), 1.25);
    EXPECT_DOUBLE_EQ(entry.GravelTop, 1.5);
    EXPECT_EQ(entry.PointName, u"GWM 1"_s);
    // Pipes: the filter, the sludge trap and the new protective pipe; no gravel of a second entry.
    EXPECT_EQ(stored->TABLES_FindTable(u"KLEASBRO"_s)->RecordCount(), 3);
    // The second entry had a gravel top of 3 but no filter depths. The count of 1 shows that it
    // was dropped as a whole and did not leave a filling without a filter.
    EXPECT_EQ(stored->TABLES_FindTable(u"KLEASBVF"_s)->RecordCount(), 1);
}

// Starts from a well with no construction at all, so each record comes from the mask. The kind of
// the sludge trap is not typed in; it has to be supplied on writing as "sur", or Read would not
// recognise the pipe as a sludge trap.
TEST(ObjectEditorWellPage, ANewSludgeTrapIsWrittenWithTheKindItIsReadBy)
{
    TEditorSite site;
    RegisterAgencyType(site);
    TObjectDatabaseAccess access(*site.Physical, site.Database);
    const int32_t id = access.OBJECT_AddNewToProject(AgencyType, ProjectID);
    std::unique_ptr<TWClass_BorlexObject> object = site.Stored(id);
    site.Driver.OnWindow<TDELMO_Erfassungsmaske>([&](TDELMO_Erfassungsmaske& mask) {
        site.Driver.Type(mask.Edit(u"Filter-OK (m):"_s), u"3"_s);
        site.Driver.Type(mask.Edit(u"Filter-UK (m):"_s), u"5"_s);
        site.Driver.Type(mask.Edit(u"Schlammfang-OK (m):"_s), u"5"_s);
        site.Driver.Type(mask.Edit(u"Schlammfang-UK (m):"_s), u"6"_s);
        site.Driver.Click(mask.OKButton);
    });
    EXPECT_TRUE(ExecuteDELMOMask(*object, true));
    site.Driver.ExpectAllWindowsSeen();
    SaveObject(site, *object);
    std::unique_ptr<TWClass_BorlexObject> stored = site.Stored(id);
    TDELMOConstruction construction(*stored);
    construction.Read();
    ASSERT_EQ(construction.Entries.size(), 1u);
    // A new filter pipe gets a measuring point of the object.
    EXPECT_EQ(construction.Entries[0]->Invid, Invid(id, 1));
    EXPECT_DOUBLE_EQ(construction.Entries[0]->SludgeTop, 5);
    EXPECT_EQ(construction.Entries[0]->SludgeKind, u"sur"_s);
}

namespace WellPageTestDetail {

// Chooses the line of the list that starts with the text.
void ChooseLine(QListWidget& list, const QString& text)
{
    // The loop does not stop at a hit, so with several matches the last one is chosen. Without a
    // match the selection stays as it was, which is why the names used in a test start
    // differently.
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->text().startsWith(text))
            list.setCurrentRow(row);
}

QStringList Lines(const QListWidget& list)
{
    QStringList lines;
    for (int row = 0; row < list.count(); ++row)
        lines.append(list.item(row)->text());
    return lines;
}

} // namespace WellPageTestDetail

// Taking over replaces the target's casing and leaves the source as it is. No pipe here has the
// code "WP", so there are no measuring points to assign and the dialog for linking them does not
// come into play.
TEST(ObjectEditorWellPage, TheConstructionOfAnotherWellIsTakenOverFromTheClick)
{
    TEditorSite site;
    TWellAutoSave autoSave;
    TPipeCodes codes;
    const TObjectDictionaryServicesScope scope(codes);
    InputMaskRegistration()->LastUsedWellTable = u"WPIPES"_s;
    RegisterWellType(site);
    const int32_t target = AddWell(site, u"Target"_s, {u"1:BP:0:2"_s}, {});
    const int32_t source = AddWell(site, u"Source"_s, {u"2:BP:0:3"_s, u"2:BP:3:8"_s}, {});
    TObjectDatabaseAccess access(*site.Physical, site.Database);
    // This object has a name but no well tables. It is created directly and not with AddWell,
    // which would give it a borehole and thus something to take over.
    const int32_t empty = access.OBJECT_AddNewToProject(WellType, ProjectID);
    access.OBJECT_ReplaceObjectGeneralData(ProjectID, empty, {u"LONGNAME=Empty"_s});
    TBAS_EDITOR* editor = OpenWellEditor(site, target);
    ASSERT_NE(editor, nullptr);
    OpenWellPage(site, *editor);
    // Taking over changes the object, so the button is enabled only in edit mode.
    EXPECT_FALSE(editor->Button(TB_ASBGet)->isEnabled());
    ClickButton(site.Driver, *editor, TB_Edit);
    ASSERT_TRUE(editor->Button(TB_ASBGet)->isEnabled());

    QString question;
    // The question and the refusal go to separate variables, so each can be compared with its own
    // text and neither overwrites the other.
    site.Driver.OnMessageBox([&](const QString& text) { question = text; }, u"Yes"_s);
    QString refusal;
    site.Driver.OnWindow<TDlgGetAusbau>([&](TDlgGetAusbau& dialog) {
        // The project of the target is chosen; the target itself and the borehole are not offered.
        const QStringList objects = Lines(*dialog.Objects);
        EXPECT_EQ(objects.size(), 2) << objects.join(u", "_s).toStdString();
        EXPECT_TRUE(objects.filter(u"Target"_s).isEmpty());
        // A line consists of the name, four blanks and the object number in brackets, so the
        // number identifies the object even if names repeat.
        EXPECT_EQ(objects.filter(u"Source    ["_s + QString::number(source) + u']').size(), 1);
        // An object without well data is refused and the dialog stays.
        ChooseLine(*dialog.Objects, u"Empty"_s);
        site.Driver.OnMessageBox([&](const QString& text) { refusal = text; });
        site.Driver.Click(dialog.OKButton);
        // The refusal must not close the dialog, because the same handler goes on to choose
        // another object in it.
        EXPECT_TRUE(dialog.isVisible());
        ChooseLine(*dialog.Objects, u"Source"_s);
        site.Driver.Click(dialog.OKButton);
    });
    ClickButton(site.Driver, *editor, TB_ASBGet);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(question.simplified(), LocalizedString(3285));
    EXPECT_EQ(refusal.simplified(), LocalizedString(3284));
    // The page shows the casing taken over.
    EXPECT_EQ(editor->Controller().ASBActTabType, 6);
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    // The target's own pipe "1:BP:0:2" is gone: the casing is replaced, not merged. The next line
    // shows that the source still has both pipes, so they were copied and not moved.
    EXPECT_EQ(StoredPipes(site, target).join(u' '), u"2:BP:0:3 2:BP:3:8"_s);
    EXPECT_EQ(StoredPipes(site, source).join(u' '), u"2:BP:0:3 2:BP:3:8"_s);
}

// The target has three points and the source only two, so even with both source points used one
// target point stays open and the assignment cannot be completed. Cancelling is the way out, and
// it must leave both the object in memory and the stored one unchanged.
TEST(ObjectEditorWellPage, ACancelledAssignmentOfLockedMeasuringPointsChangesNothing)
{
    TEditorSite site;
    TPipeCodes codes;
    const TObjectDictionaryServicesScope scope(codes);
    InputMaskRegistration()->LastUsedWellTable = u"WPIPES"_s;
    RegisterWellType(site);
    const int32_t target =
        AddWell(site, u"Target"_s, {u"1:WP:2:6"_s, u"1:WP:7:9"_s, u"1:WP:10:12"_s}, {1, 2, 3});
    AddWell(site, u"Source"_s, {u"1:WP:1:3"_s, u"1:WP:4:5"_s}, {1, 2});
    TBAS_EDITOR* editor = OpenWellEditor(site, target);
    ASSERT_NE(editor, nullptr);
    OpenWellPage(site, *editor);
    ClickButton(site.Driver, *editor, TB_Edit);
    // The first point has measurements.
    TWClass_BorlexObject* object = editor->Controller().BorlexObject();
    // The lock is set on the editor's own object in memory, after edit mode has begun. It is this
    // lock that makes the takeover ask for an assignment instead of replacing the points directly.
    object->TABLES_FindTable(u"WPIPES"_s)->GetRecord(0)->RecordLockType = rlockt_HasMeasurements;
    const QStringList before = StoredPipes(site, target);

    site.Driver.OnMessageBox([](const QString&) {}, u"Yes"_s);
    site.Driver.OnWindow<TDlgGetAusbau>([&](TDlgGetAusbau& dialog) {
        ChooseLine(*dialog.Objects, u"Source"_s);
        site.Driver.Click(dialog.OKButton);
    });
    site.Driver.OnWindow<TFrmLinkInvid>([&](TFrmLinkInvid& link) {
        EXPECT_EQ(link.SourceList->count(), 2);
        EXPECT_EQ(link.TargetList->count(), 3);
        EXPECT_FALSE(link.ProceedButton->isEnabled());
        // Two of the three target points assigned: still not all.
        site.Driver.Click(link.AddButton);
        site.Driver.Click(link.AddButton);
        // Each click on Add moves one source and one target point into the pair list. No line is
        // chosen beforehand, so the dialog keeps a selection of its own after each step.
        EXPECT_EQ(link.PairList->count(), 2);
        EXPECT_EQ(link.TargetList->count(), 1);
        EXPECT_FALSE(link.ProceedButton->isEnabled());
        // Starting over brings every point back.
        site.Driver.Click(link.ResetButton);
        EXPECT_EQ(link.TargetList->count(), 3);
        EXPECT_EQ(link.PairList->count(), 0);
        site.Driver.Dismiss(link);
    });
    ClickButton(site.Driver, *editor, TB_ASBGet);
    site.Driver.ExpectAllWindowsSeen();
    const TWClass_Table* pipes = editor->Controller().BorlexObject()->TABLES_FindTable(u"WPIPES"_s);
    ASSERT_NE(pipes, nullptr);
    EXPECT_EQ(pipes->RecordCount(), 3);
    // The count alone would not show whether a point had been renamed. Record 0 is the locked
    // pipe, and it must keep its own ID.
    EXPECT_EQ(pipes->GetRecord(0)->GetValue(2), Invid(target, 1));
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(StoredPipes(site, target), before);
}

// Tests the assignment without its dialog. Proceeding needs every target point assigned, while
// source points may be left over; a source point without a partner keeps its own ID in the links.
TEST(ObjectEditorWellPage, UnassignedSourcePointsFollowTheHighestAssignedNumber)
{
    TEditorSite site;
    RegisterWellType(site);
    const int32_t target = AddWell(site, u"Target"_s, {u"1:WP:2:6"_s, u"1:WP:7:9"_s}, {1, 2});
    const int32_t source =
        AddWell(site, u"Source"_s, {u"1:WP:1:3"_s, u"1:WP:4:5"_s, u"1:WP:6:7"_s}, {1, 2, 3});
    std::unique_ptr<TWClass_BorlexObject> targetObject = site.Stored(target);
    std::unique_ptr<TWClass_BorlexObject> sourceObject = site.Stored(source);
    TWellInvidLink link;
    link.Fill(*targetObject, *sourceObject);
    ASSERT_EQ(link.Sources.size(), 3);
    ASSERT_EQ(link.Targets.size(), 2);
    EXPECT_FALSE(link.CanProceed());
    // Source point 1 takes target point 2, source point 2 target point 1.
    EXPECT_TRUE(link.Assign(0, 1));
    EXPECT_FALSE(link.CanProceed());
    // The indexes refer to the lists of points still open. After the first call source point 2 has
    // moved up to index 0, so Assign(0, 0) pairs it with target point 1, the only target left.
    EXPECT_TRUE(link.Assign(0, 0));
    ASSERT_TRUE(link.CanProceed());
    QStringList links;
    QStringList recordIDs;
    link.Proceed(links, recordIDs);
    // The filter records stand in the order in which AddWell wrote them, so record 1 belongs to
    // point 2 and record 0 to point 1.
    const int32_t filter2 = targetObject->TABLES_FindTable(u"WFILTER"_s)->GetRecord(1)->RecordID;
    const int32_t filter1 = targetObject->TABLES_FindTable(u"WFILTER"_s)->GetRecord(0)->RecordID;
    // Each entry reads "source=target". The second list gives the record number per resulting
    // point: an assigned point keeps that of the target's filter, an unassigned one gets the
    // highest plus one. With the numbers 1 and 2 in the target, source point 3 would get 3.
    EXPECT_EQ(links, (QStringList{Invid(source, 1) + u'=' + Invid(target, 2),
                                  Invid(source, 2) + u'=' + Invid(target, 1),
                                  Invid(source, 3) + u'=' + Invid(source, 3)}));
    EXPECT_EQ(recordIDs,
              (QStringList{Invid(target, 2) + u'=' + QString::number(filter2),
                           Invid(target, 1) + u'=' + QString::number(filter1),
                           Invid(source, 3) + u'=' + QString::number(std::max(filter1, filter2) + 1)}));
}

// A node for a single measuring point leads straight to its filter record. The page starts with
// the filter table in both cases, so the outcome depends only on whether the point has a filter.
TEST(ObjectEditorWellPage, AMeasuringPointNodeOpensItsFilterRecordOrFallsBackToTheFirstWellTable)
{
    TEditorSite site;
    RegisterWellType(site);
    const int32_t well = AddWell(site, u"Well 1"_s, {u"1:WP:2:6"_s, u"1:WP:7:9"_s}, {1, 2});
    struct TCase
    {
        int Point;
        QString Table;
        int32_t TableType;
        int32_t Record;
    };
    // Point 2 has the second filter record; point 9 has none, and the page falls back.
    for (const TCase& c : {TCase{2, u"WFILTER"_s, 8, 2}, TCase{9, u"WBORE"_s, 4, 1}}) {
        // Set again in every round, because opening the page writes the table it actually shows
        // back into this setting; after a fallback it would be "WBORE".
        InputMaskRegistration()->LastUsedWellTable = u"WFILTER"_s;
        // The controller without a window, bound as the window binds a measuring-point node.
        TObjectEditorController controller;
        controller.InitMethod();
        TObjectEditorNode node;
        node.Kind = TObjectEditorNode::nk_MesPoint;
        node.PJODatabase = site.Physical;
        node.Database = site.Database;
        node.ProjectID = ProjectID;
        node.ObjectID = well;
        node.InvID = Invid(well, c.Point);
        // The order matters: the node is bound first, then its data shown, and only then can the
        // well page be activated on the object. InitMethod comes before all of this and DoneMethod
        // closes the round.
        ASSERT_TRUE(controller.PrepareNode(node));
        controller.ShowNodeData();
        ASSERT_TRUE(controller.ActivateEditor(ASBEditor));
        EXPECT_EQ(InputMaskRegistration()->LastUsedWellTable, c.Table) << c.Point;
        EXPECT_EQ(controller.ASBActTabType, c.TableType) << c.Point;
        EXPECT_EQ(controller.WellPage().ASBNoteDSNr, c.Record) << c.Point;
        // The point of the node stays current even when the page falls back to the borehole, so
        // the ID does not tell whether a filter was found; the table type does.
        EXPECT_EQ(controller.WellPage().ASBActInvID, Invid(well, c.Point));
        controller.DoneMethod();
    }
    site.Driver.ExpectAllWindowsSeen();
}

// With versions the title is the starting point of the page, not an addition at its end. The
// button therefore stands first and has a different hint from the one it has without versions.
TEST(ObjectEditorWellPage, WithVersionsTheTitleButtonLeadsTheToolbar)
{
    TEditorSite site;
    InputMaskRegistration()->LastUsedWellTable.clear();
    RegisterWellType(site, true, true);
    TObjectDatabaseAccess access(*site.Physical, site.Database);
    const int32_t well = access.OBJECT_AddNewToProject(WellType, ProjectID);
    access.OBJECT_ReplaceObjectGeneralData(ProjectID, well, {u"LONGNAME=Well 1"_s});
    TBAS_EDITOR* editor = OpenWellEditor(site, well);
    ASSERT_NE(editor, nullptr);
    // The title table is the first shown; the type has no title mask.
    QString message;
    // Registered before the page is opened, because here the title table is shown at once and the
    // missing mask is reported during that very click.
    site.Driver.OnMessageBox([&](const QString& text) { message = text; });
    OpenWellPage(site, *editor);
    EXPECT_EQ(message.simplified().left(40), LocalizedString(2679).left(40));
    EXPECT_EQ(InputMaskRegistration()->LastUsedWellTable, u"WTITLE"_s);
    EXPECT_EQ(editor->Controller().ASBActTabType, 3);
    TBorlexSpeedButton* title = editor->Button(TB_ASBStm);
    ASSERT_TRUE(title->isVisibleTo(editor));
    EXPECT_TRUE(title->isChecked());
    EXPECT_EQ(title->toolTip(), LocalizedString(2308));
    QToolBar* bar = editor->WellToolBar();
    // value(0) gives a null pointer for an empty list where an index access would not be allowed,
    // so an empty toolbar ends in a failed check.
    EXPECT_EQ(bar->widgetForAction(bar->actions().value(0)), title);
    site.Driver.ExpectAllWindowsSeen();
}

// A well with versions but no version yet: the page makes the first one and shows its title in
// the title mask; the title entered there is saved as that version's.
TEST(ObjectEditorWellPage, WithVersionsTheFirstVersionsTitleIsEnteredInItsMask)
{
    TEditorSite site;
    TWellAutoSave autoSave;
    InputMaskRegistration()->LastUsedWellTable.clear();
    RegisterWellType(site, true, true);
    TObjectDatabaseAccess access(*site.Physical, site.Database);
    const int32_t well = access.OBJECT_AddNewToProject(WellType, ProjectID);
    access.OBJECT_ReplaceObjectGeneralData(ProjectID, well, {u"LONGNAME=Well 1"_s});
    // The masks once the node is shown (showing it reads the registration anew).
    site.ObjectPath(well);
    // The mask belongs to WVTITLE, the table of the version titles, although the page reports type
    // 3, the title table. The object has to stay alive until the end of the test, as the editor is
    // opened after it.
    const TFixtureMasks masks(site.Driver.Folder() + u"masks/"_s, WellType, QString(),
                              {{u"WVTITM"_s, gmaskt_GeneralDataWellDesign, {u"REMARK"_s}, u"WVTITLE"_s}});
    TBAS_EDITOR* editor = OpenWellEditor(site, well);
    ASSERT_NE(editor, nullptr);
    OpenWellPage(site, *editor);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(editor->Controller().ASBActTabType, 3);
    // The well was stored without a version, so version 1 and its title record were made by
    // opening the page.
    EXPECT_EQ(editor->Controller().WellPage().ActASBVersion, 1);
    EXPECT_EQ(editor->Controller().WellPage().ASBTitDSNr, 1);
    ASSERT_NE(editor->MaskEditor(), nullptr);
    EXPECT_EQ(editor->MaskEditor()->Controller().EdType, MSKEdFST);
    ClickButton(site.Driver, *editor, TB_Edit);
    // The text is typed between the two clicks on the edit button: the first opens the record for
    // editing, the second saves it.
    site.Driver.Type(FieldEdit(*editor, u"REMARK"_s), u"Version one"_s);
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(editor->Controller().InEditMode());
    std::unique_ptr<TWClass_BorlexObject> stored = site.Stored(well);
    const TWClass_Table* titles = stored->TABLES_FindTable(u"WVTITLE"_s);
    ASSERT_NE(titles, nullptr);
    ASSERT_EQ(titles->RecordCount(), 1);
    // Field 2 is the version the title belongs to and matches ActASBVersion. Exactly one record
    // means that saving filled the title made on opening and did not add a second.
    EXPECT_EQ(titles->GetRecord(0)->GetValue(2), u"1"_s);
    EXPECT_EQ(titles->GetRecord(0)->GetValue(u"REMARK"_s), u"Version one"_s);
}

// A source that cannot be read any more when it is chosen (another user deleted it meanwhile):
// the error is shown, the choice ends without a source and the well keeps its construction.
TEST(ObjectEditorWellPage, ASourceThatCannotBeReadEndsTheChoiceAndChangesNothing)
{
    TEditorSite site;
    TWellAutoSave autoSave;
    InputMaskRegistration()->LastUsedWellTable = u"WPIPES"_s;
    RegisterWellType(site);
    const int32_t target = AddWell(site, u"Target"_s, {u"1:BP:0:2"_s}, {});
    const int32_t source = AddWell(site, u"Source"_s, {u"2:BP:0:3"_s}, {});
    TBAS_EDITOR* editor = OpenWellEditor(site, target);
    ASSERT_NE(editor, nullptr);
    OpenWellPage(site, *editor);
    ClickButton(site.Driver, *editor, TB_Edit);
    // Taken from the stored object before the takeover, so the comparison at the end covers the
    // saved casing and not just the editor's view of it.
    const QStringList before = StoredPipes(site, target);

    site.Driver.OnMessageBox([](const QString&) {}, u"Yes"_s);
    site.Driver.OnWindow<TDlgGetAusbau>([&](TDlgGetAusbau& dialog) {
        // The source is chosen while it still exists and deleted before the click on OK. The list
        // was filled earlier and still offers it, so the failure comes only when the dialog reads
        // the object.
        ChooseLine(*dialog.Objects, u"Source"_s);
        TObjectDatabaseAccess(*site.Physical, site.Database).OBJECT_DeleteObject(ProjectID, source, {});
        // One click has to be enough. Unlike the refusal of an object without well data, the error
        // ends the dialog, and the handler does nothing more to close it.
        site.Driver.Click(dialog.OKButton);
    });
    QStringList error;
    site.Driver.OnErrorDialog([&](const QStringList& lines) { error = lines; });
    ClickButton(site.Driver, *editor, TB_ASBGet);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(editor->Controller().ASBActTabType, 6);
    const TWClass_Table* pipes = editor->Controller().BorlexObject()->TABLES_FindTable(u"WPIPES"_s);
    ASSERT_NE(pipes, nullptr);
    // The old casing must still be in memory, which means that nothing is removed from the target
    // before the source has been read.
    EXPECT_EQ(pipes->RecordCount(), 1);
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    // The error must not leave the editor stuck in edit mode: it can still be ended in the normal
    // way, and what is stored afterwards equals the state before.
    EXPECT_FALSE(editor->Controller().InEditMode());
    EXPECT_EQ(StoredPipes(site, target), before);
}
