// The object data editor as a user meets it: opened from a borehole's node in the real main window,
// its general data edited in the primary mask and saved or discarded.
#include "ObjectEditorTestSupport.h"

#include "commands/TW_OpenMethods.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "editor/masks/TMaskEditorController.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_InputMaskSystemLoader.h"
#include "editor/objecteditor/IObjectEditorMapPreview.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/objecteditor/ui/TBorlexVEZOGeometriePanel.h"
#include "editor/ui/TBorlexClassEditPanel.h"
#include "editor/ui/TBorlexMaskEditor.h"
#include "editor/ui/TGRF_Language.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_FormatSettings.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexTreeView.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QTest>
#include <QToolBar>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace ObjectEditorTestSupport;

namespace ObjectEditorWindowTestDetail {

// The automatic save of the database configuration for the test's lifetime.
class TAutoSaveScope
{
public:
    // The old value is read in the initializer list, before the body overwrites it. Reversing the
    // two would make the destructor restore the test's value and leak it into later tests, as the
    // configuration is shared by the whole program.
    explicit TAutoSaveScope(bool autoSave) : FPrevious(BorlexConfigDatabase().AutoSave)
    {
        BorlexConfigDatabase().AutoSave = autoSave;
    }
    ~TAutoSaveScope() { BorlexConfigDatabase().AutoSave = FPrevious; }

private:
    bool FPrevious;
};

// Every update of the borehole's master-data rows fails while it lives.
class TRefusedUpdates
{
public:
    // Uses SQLite's trigger syntax, so it needs a site on the SQLite backend. RAISE(ABORT) makes
    // the UPDATE statement fail and undoes its changes, while reading the rows still works, so
    // Stored can be used during the refusal. The trigger name is fixed, so two of these cannot
    // exist on one database at a time.
    explicit TRefusedUpdates(TPJO_Database& database) : FDatabase(database)
    {
        FDatabase.ExecuteSQL(u"CREATE TRIGGER borlex_test_noupdate BEFORE UPDATE ON "_s +
                             FDatabase.WDO_GetPrefixTabName(u"LOC_BHHEAD"_s) +
                             u" BEGIN SELECT RAISE(ABORT, 'update refused'); END"_s);
    }
    // Drops the trigger even if an ASSERT leaves the test early. The database must still be alive,
    // so the guard has to be declared after the site.
    ~TRefusedUpdates() { Lift(); }
    void Lift()
    {
        // The flag makes a second call harmless: after an explicit Lift the destructor would
        // otherwise drop a trigger that no longer exists.
        if (FActive)
            FDatabase.ExecuteSQL(u"DROP TRIGGER borlex_test_noupdate"_s);
        FActive = false;
    }

private:
    TPJO_Database& FDatabase;
    bool FActive = true;
};

// Types the name into the open editor's name field in edit mode.
void TypeName(TEditorSite& site, TBAS_EDITOR& editor, const QString& name)
{
    // The field must exist on the page shown. The ASSERT leaves only this helper, so after a
    // failure the calling test goes on with the name unchanged.
    QLineEdit* edit = FieldEdit(editor, u"LONGNAME"_s);
    ASSERT_NE(edit, nullptr);
    // Typing replaces the old content: "BH 1 renamed" typed over "BH 1" is stored as just that. An
    // empty string therefore clears the field, which the input error tests use.
    site.Driver.Type(edit, name);
}

} // namespace ObjectEditorWindowTestDetail

using namespace ObjectEditorWindowTestDetail;

// Follows the simple path from start to end: open, look, edit, save. The checks come in pairs,
// before and after TB_Edit is clicked, because that one button both enters and leaves edit mode.
TEST(ObjectEditorWindow, OpensEditsAndSavesTheGeneralDataFromTheClick)
{
    TEditorSite site;
    // Declared after the site, so the setting is restored before the window is taken down. It is
    // set explicitly because the outcome of leaving edit mode depends on it.
    TAutoSaveScope autoSave(true);
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->LabMessage()->text(), QString());
    EXPECT_EQ(editor->Controller().ValidVAVClass, validgc_SingleObject);
    ASSERT_NE(editor->MaskEditor(), nullptr);
    EXPECT_EQ(FieldText(*editor, u"LONGNAME"_s), u"BH 1"_s);
    EXPECT_TRUE(editor->CaptionPanel()->text().contains(u"BH 1"_s));
    EXPECT_TRUE(editor->CaptionPanel()->text().contains(u"PIT007"_s));
    EXPECT_TRUE(editor->Button(TB_Stamm)->isChecked());
    // Viewing: the fields take no input and saving is not offered.
    EXPECT_FALSE(FieldEdit(*editor, u"LONGNAME"_s)->isEnabled());
    EXPECT_FALSE(editor->Button(TB_Save)->isEnabled());
    EXPECT_TRUE(editor->Button(TB_Edit)->isEnabled());

    ClickButton(site.Driver, *editor, TB_Edit);
    EXPECT_TRUE(editor->Controller().InEditMode());
    site.Driver.SaveScreenshot(u"object-data-editor.png"_s);
    // The button's tooltip changes with the mode, so it doubles as a check that the toolbar was
    // refreshed and not just the controller's state.
    EXPECT_EQ(editor->Button(TB_Edit)->toolTip(), LocalizedString(2445));
    TypeName(site, *editor, u"BH 1 renamed"_s);
    // With the automatic save, ending edit mode saves without a question.
    ClickButton(site.Driver, *editor, TB_Edit);
    // Nothing was announced to the driver here, so this and the check of UnexpectedWindows below
    // show that the save ran silently.
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(editor->Controller().InEditMode());
    EXPECT_EQ(site.Stored()->GENDATA_GetLongName(), u"BH 1 renamed"_s);
    EXPECT_EQ(FieldText(*editor, u"LONGNAME"_s), u"BH 1 renamed"_s);
    EXPECT_TRUE(site.Driver.UnexpectedWindows().isEmpty());
}

// Three rounds with the automatic save off: no change, a change answered No, a change answered
// Yes. The second must leave "BH 1" in both the field and the database, so that the third starts
// from the stored state.
TEST(ObjectEditorWindow, EndingEditModeAsksAndNoReloadsFromTheDatabase)
{
    TEditorSite site;
    TAutoSaveScope autoSave(false);
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);

    // Without changes nothing is asked and nothing saved (an unexpected question fails the test).
    ClickButton(site.Driver, *editor, TB_Edit);
    // The second click on the same button ends the mode that the first one began.
    ClickButton(site.Driver, *editor, TB_Edit);
    EXPECT_FALSE(editor->Controller().InEditMode());
    EXPECT_TRUE(site.Driver.UnexpectedWindows().isEmpty());

    ClickButton(site.Driver, *editor, TB_Edit);
    TypeName(site, *editor, u"Changed"_s);
    QString question;
    // The answer must be registered before the click that raises the question, since the box
    // appears while that click is being handled.
    site.Driver.OnMessageBox([&](const QString& text) { question = text; }, u"No"_s);
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    // The question quotes 'Changed', the name just typed, and not the stored 'BH 1': the field's
    // text has reached the object before the user is asked.
    EXPECT_TRUE(question.startsWith(u"The object data of 'Changed' have been changed."_s))
        << question.toStdString();
    EXPECT_FALSE(editor->Controller().InEditMode());
    // Field and database are checked separately: the first shows that the page was reloaded, the
    // second that nothing was written on the way.
    EXPECT_EQ(FieldText(*editor, u"LONGNAME"_s), u"BH 1"_s);
    EXPECT_EQ(site.Stored()->GENDATA_GetLongName(), u"BH 1"_s);

    // Yes saves.
    ClickButton(site.Driver, *editor, TB_Edit);
    TypeName(site, *editor, u"Changed again"_s);
    site.Driver.OnMessageBox({}, u"Yes"_s);
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(site.Stored()->GENDATA_GetLongName(), u"Changed again"_s);
}

// Covers the state after a refused save. LastSaveObjectFailed carries it from one attempt to the
// next: while it is set, the next save asks whether to retry or abort, although the automatic save
// is on and would normally ask nothing.
TEST(ObjectEditorWindow, AFailedSaveKeepsTheEditsAndTheNextSaveAsksRetryOrAbort)
{
    TEditorSite site;
    TAutoSaveScope autoSave(true);
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    // Put in place after the editor has opened and before the edit, so that it meets the first
    // save.
    TRefusedUpdates refused(*site.Physical);
    ClickButton(site.Driver, *editor, TB_Edit);
    TypeName(site, *editor, u"Not stored"_s);
    QStringList error;
    // The lines are kept so that the test can tell a dialog with a message from an empty one.
    site.Driver.OnErrorDialog([&](const QStringList& lines) { error = lines; });
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(error.isEmpty());
    // The edits stay in memory and on the page, in edit mode.
    EXPECT_TRUE(editor->Controller().InEditMode());
    EXPECT_EQ(FieldText(*editor, u"LONGNAME"_s), u"Not stored"_s);
    EXPECT_TRUE(site.Database->LastSaveObjectFailed);
    // Read from the database while the field still shows "Not stored", which separates the edit
    // kept in memory from what was written.
    EXPECT_EQ(site.Stored()->GENDATA_GetLongName(), u"BH 1"_s);

    // Retry saves once the database takes it.
    refused.Lift();
    // The trigger is gone by now, so a second failure would come from the retry itself.
    QString question;
    site.Driver.OnMessageBox([&](const QString& text) { question = text; }, u"Retry"_s);
    ClickButton(site.Driver, *editor, TB_Save);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(question.startsWith(u"Your changes to the object data have not been saved"_s))
        << question.toStdString();
    EXPECT_EQ(site.Stored()->GENDATA_GetLongName(), u"Not stored"_s);
    // A successful retry must clear the flag; otherwise the next save would ask again about a
    // failure that is over.
    EXPECT_FALSE(site.Database->LastSaveObjectFailed);
}

// Same start as the retry test, but the other answer: the edits are dropped, edit mode ends and
// the page returns to the stored name.
TEST(ObjectEditorWindow, AbortAfterAFailedSaveDiscardsTheEdits)
{
    TEditorSite site;
    TAutoSaveScope autoSave(true);
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    {
        // The inner block ends the refusal before Abort is chosen. The database could accept the
        // name by then, so finding "BH 1" there proves that Abort did not save, rather than that
        // the save was refused once more.
        TRefusedUpdates refused(*site.Physical);
        ClickButton(site.Driver, *editor, TB_Edit);
        TypeName(site, *editor, u"Lost"_s);
        site.Driver.OnErrorDialog([](const QStringList&) {});
        ClickButton(site.Driver, *editor, TB_Edit);
        site.Driver.ExpectAllWindowsSeen();
    }
    site.Driver.OnMessageBox({}, u"Abort"_s);
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(editor->Controller().InEditMode());
    // Aborting also settles the failed save, so later edits are treated as usual.
    EXPECT_FALSE(site.Database->LastSaveObjectFailed);
    EXPECT_EQ(FieldText(*editor, u"LONGNAME"_s), u"BH 1"_s);
    EXPECT_EQ(site.Stored()->GENDATA_GetLongName(), u"BH 1"_s);
}

// Default values are entered on a separate object shown in the same mask, and TB_StammDef both
// starts and ends this. With Yes they fill what is empty: CONTRACTOR becomes "Drill Co", while
// LONGNAME keeps "BH 1" despite the typed default. With No both stay as they were.
TEST(ObjectEditorWindow, DefaultGeneralDataFillOnlyEmptyFieldsWhenTheUserSaysYes)
{
    const struct
    {
        QString Answer;
        QString Contractor;
    } cases[] = {{u"Yes"_s, u"Drill Co"_s}, {u"No"_s, QString()}};
    // A new site for each answer, so that defaults accepted in the first case cannot show up in
    // the second.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Answer.toStdString());
        TEditorSite site;
        TAutoSaveScope autoSave(true);
        TBAS_EDITOR* editor = site.OpenEditor();
        ASSERT_NE(editor, nullptr);
        ClickButton(site.Driver, *editor, TB_Edit);
        ClickButton(site.Driver, *editor, TB_StammDef);
        // The object with the defaults exists only while they are being edited; further down it
        // must be null again, which shows that the mode has ended.
        ASSERT_NE(editor->Controller().DefaultValuesBorlexObject(), nullptr);
        EXPECT_EQ(editor->Button(TB_Edit)->toolTip(), LocalizedString(2446));
        // Saving is not offered here, as the mask shows the defaults and not the borehole.
        EXPECT_FALSE(editor->Button(TB_Save)->isEnabled());
        site.Driver.Type(FieldEdit(*editor, u"CONTRACTOR"_s), u"Drill Co"_s);
        // Gives the defaults a value that competes with the object's own name; without it the test
        // could not show that filled fields are left alone.
        site.Driver.Type(FieldEdit(*editor, u"LONGNAME"_s), u"Default name"_s);
        QString question;
        site.Driver.OnMessageBox([&](const QString& text) { question = text; }, c.Answer);
        ClickButton(site.Driver, *editor, TB_StammDef);
        site.Driver.ExpectAllWindowsSeen();
        EXPECT_TRUE(question.startsWith(u"Do you want to use the general default data"_s))
            << question.toStdString();
        EXPECT_EQ(editor->Controller().DefaultValuesBorlexObject(), nullptr);
        // The object is shown again: its own name stays, the empty contractor takes the default.
        EXPECT_EQ(FieldText(*editor, u"LONGNAME"_s), u"BH 1"_s);
        EXPECT_EQ(FieldText(*editor, u"CONTRACTOR"_s), c.Contractor);
        ClickButton(site.Driver, *editor, TB_Edit);
        site.Driver.ExpectAllWindowsSeen();
        // Leaving edit mode has saved by now, so the merged values are also checked in the
        // database and not just on the page.
        const std::unique_ptr<TWClass_BorlexObject> stored = site.Stored();
        EXPECT_EQ(stored->GENDATA_GetLongName(), u"BH 1"_s);
        EXPECT_EQ(stored->GENDATA_GetFieldContent(u"CONTRACTOR"_s), c.Contractor);
    }
}

// The database layer reads a stored text that is no date as an empty date; the object opens all the
// same and the date can be entered.
TEST(ObjectEditorWindow, AStoredDateThatIsNoDateOpensAndCanBeCorrected)
{
    TEditorSite site;
    TAutoSaveScope autoSave(true);
    // Written by SQL past the editor, since the point is a value already in the database, and
    // before opening, because the editor works on the object it loads then.
    site.Physical->ExecuteSQL(u"UPDATE "_s + site.Physical->WDO_GetPrefixTabName(u"LOC_BHHEAD"_s) +
                              u" SET DRILLDATE = 'xx.yy.zzzz'"_s);
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(FieldText(*editor, u"LONGNAME"_s), u"BH 1"_s);
    // Shown as it stands, not as an empty date that a save would write.
    EXPECT_EQ(FieldText(*editor, u"DRILLDATE"_s), u"xx.yy.zzzz"_s);
    ClickButton(site.Driver, *editor, TB_Edit);
    // Replaces the unreadable text with a proper date; the save that follows must store it in the
    // same day.month.year form as typed.
    site.Driver.Type(FieldEdit(*editor, u"DRILLDATE"_s), u"12.03.2024"_s);
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(editor->Controller().InEditMode());
    EXPECT_EQ(site.Stored()->GENDATA_GetFieldContent(u"DRILLDATE"_s), u"12.03.2024"_s);
}

// Runs twice from the same remembered page, 1. An existing object opens on that page, while one
// marked as just created ignores it and opens on page 0.
TEST(ObjectEditorWindow, ANewObjectOpensOnTheFirstPageOfItsMask)
{
    for (const bool justCreated : {false, true}) {
        SCOPED_TRACE(justCreated);
        TEditorSite site;
        TWClass_InputMaskRegistration* registration = InputMaskRegistration();
        ASSERT_NE(registration, nullptr);
        // A value other than 0 is needed, or both cases would open on the first page and the test
        // could not tell them apart.
        registration->LastGeneralDataPage = 1;
        const QStringList path = site.ObjectPath(1);
        ASSERT_FALSE(path.isEmpty());
        // The tree marks an object it has just created.
        auto* node = dynamic_cast<TWOMDB_Object*>(TBorlexTreeView::NodeData(site.Driver.Node(path)));
        ASSERT_NE(node, nullptr);
        // The mark sits on the data of the tree node, so the node has to exist first; ObjectPath
        // expands the tree as far as that. OpenEditor then selects the same node.
        node->JustCreatedLoc = justCreated;
        TBAS_EDITOR* editor = site.OpenEditor();
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor->MaskEditor(), nullptr);
        EXPECT_EQ(editor->MaskEditor()->ActivePage(), justCreated ? 0 : 1);
    }
}

// The stored value must be in place before the editor opens, since the toolbars are arranged at
// that point. A value that cannot be used must leave the default layout, main toolbar on top and
// record toolbar on the right, and both usable.
TEST(ObjectEditorWindow, ADamagedToolbarsValueGivesTheDefaultToolbars)
{
    TEditorSite site;
    ExtReg_WriteString(u"Toolbars"_s, u"TBAS_EDITOR"_s, u"State"_s, u"bm90IGEgc3RhdGU="_s);
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    auto* dock = editor->findChild<QMainWindow*>(u"BASDock"_s);
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->toolBarArea(editor->MainToolBar()), Qt::TopToolBarArea);
    EXPECT_EQ(dock->toolBarArea(editor->EditToolBar()), Qt::RightToolBarArea);
    EXPECT_FALSE(editor->MainToolBar()->isFloatable());
    EXPECT_TRUE(editor->MainToolBar()->isVisible());
}

// Separates the displayed number from the stored one. The controller receives the northing before
// the easting, so 350000.5 lands in XCOORD: the mask shows "350000,500" and the object keeps
// "350000.500". Stored with a comma, the value could no longer be read independently of the
// locale.
TEST(ObjectEditorWindow, MapCoordinatesAreWrittenWithADotWhateverTheLocale)
{
    // The program starts with the German habits; the test's own settings come back at its end.
    struct TGermanLocale
    {
        // As a member, Settings is initialised before this body runs and destroyed after the
        // destructor's body, so both the format settings and Qt's default locale are put back. The
        // object is declared before the site and so outlives the window.
        TGermanLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
        ~TGermanLocale() { QLocale::setDefault(QLocale::c()); }
        TWFormatSettingsScope Settings{UserFormatSettings()};
    } german;
    TEditorSite site;
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    ClickButton(site.Driver, *editor, TB_Edit);
    editor->Controller().OnCoordinateChanged(25832, 5800000.25, 350000.5);
    // Shown as the user writes numbers, kept with a dot.
    EXPECT_EQ(FieldText(*editor, u"XCOORD"_s), u"350000,500"_s);
    EXPECT_EQ(FieldText(*editor, u"YCOORD"_s), u"5800000,250"_s);
    TWClass_BorlexObject* object = editor->Controller().BorlexObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"XCOORD"_s), u"350000.500"_s);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"YCOORD"_s), u"5800000.250"_s);
}

// Undo asks even with the automatic save on, because it throws input away. No must leave mode and
// text untouched; Yes ends the mode and brings back "BH 1" without writing anything.
TEST(ObjectEditorWindow, UndoAsksAndDiscardsTheEdits)
{
    TEditorSite site;
    TAutoSaveScope autoSave(true);
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    ClickButton(site.Driver, *editor, TB_Edit);
    TypeName(site, *editor, u"Undone"_s);
    // No keeps editing.
    site.Driver.OnMessageBox({}, u"No"_s);
    ClickButton(site.Driver, *editor, TB_Undo);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(editor->Controller().InEditMode());
    // Checked between the two answers: if No had already reloaded the page, the second half would
    // pass without proving anything.
    EXPECT_EQ(FieldText(*editor, u"LONGNAME"_s), u"Undone"_s);
    QString question;
    site.Driver.OnMessageBox([&](const QString& text) { question = text; }, u"Yes"_s);
    ClickButton(site.Driver, *editor, TB_Undo);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(question.startsWith(u"Do you really want to quit the edit mode"_s)) << question.toStdString();
    EXPECT_FALSE(editor->Controller().InEditMode());
    EXPECT_EQ(FieldText(*editor, u"LONGNAME"_s), u"BH 1"_s);
    EXPECT_EQ(site.Stored()->GENDATA_GetLongName(), u"BH 1"_s);
}

// The edit is typed first and the file removed afterwards, so the save is the first step to find
// it missing. The error must name the file, and the edits must survive in the field as well as in
// the object.
TEST(ObjectEditorWindow, ADatabaseFileRemovedUnderTheEditorIsReportedAndTheEditsStay)
{
    TEditorSite site;
    TAutoSaveScope autoSave(true);
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    ClickButton(site.Driver, *editor, TB_Edit);
    TypeName(site, *editor, u"Kept in memory"_s);
    ASSERT_TRUE(QFile::remove(site.DatabaseFile));
    QStringList error;
    site.Driver.OnErrorDialog([&](const QStringList& lines) { error = lines; });
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(error.join(u'\n').contains(site.DatabaseFile)) << error.join(u'\n').toStdString();
    EXPECT_TRUE(editor->Controller().InEditMode());
    EXPECT_EQ(FieldText(*editor, u"LONGNAME"_s), u"Kept in memory"_s);
    EXPECT_EQ(editor->Controller().BorlexObject()->GENDATA_GetLongName(), u"Kept in memory"_s);
    // Set just as after a refused update, so a missing file leads into the same retry or abort
    // handling.
    EXPECT_TRUE(site.Database->LastSaveObjectFailed);
    // SQLite can create a missing file when it opens one. This makes sure that the failed save has
    // not left a new, empty database in its place.
    EXPECT_FALSE(QFile::exists(site.DatabaseFile));
}

// Clearing the required name makes the input invalid, and then another node is clicked. Three
// things must hold together: the selection stays on the object, edit mode goes on and the stored
// name is unchanged.
TEST(ObjectEditorWindow, LeavingTheObjectWithAnInputErrorIsRefused)
{
    TEditorSite site;
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    // Remembered before the click, so the later comparison does not depend on how the path is
    // built.
    const QStringList objectPath = site.Driver.SelectedPath();
    ClickButton(site.Driver, *editor, TB_Edit);
    // The name is required.
    TypeName(site, *editor, QString());
    // A click on the database's node: the tree keeps the object selected.
    QTreeWidgetItem* other = site.Driver.Node({u"Databases"_s, u"Site A"_s});
    ASSERT_NE(other, nullptr);
    TBorlexTreeView* tree = site.Driver.Window().DB_TreeView();
    QString message;
    site.Driver.OnMessageBox([&](const QString& text) { message = text; });
    // A real click on the tree, not the driver's SelectNode, so the refusal is tested on the route
    // a user takes.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(other).center());
    site.Driver.ExpectAllWindowsSeen();
    // The field in error is shown with its message.
    EXPECT_TRUE(message.contains(u"Name"_s)) << message.toStdString();
    EXPECT_EQ(site.Driver.SelectedPath(), objectPath);
    EXPECT_TRUE(editor->Controller().InEditMode());
    EXPECT_EQ(site.Stored()->GENDATA_GetLongName(), u"BH 1"_s);
}

namespace ObjectEditorWindowTestDetail {

// A map preview in the editor's slot: what the editor tells it, and a point it reports.
class TRecordingMapPreview : public IObjectEditorMapPreview
{
public:
    // Records the pointers without owning them. The test compares addresses and does not look into
    // the objects, which may be gone by then.
    void SetupEdits(TWClass_BorlexObject* object) override { Objects.push_back(object); }
    void SetInputEnabled(bool enabled) override { InputEnabled = enabled; }
    void ContentChanged() override { ++ContentChanges; }

    std::vector<TWClass_BorlexObject*> Objects;
    bool InputEnabled = false;
    int ContentChanges = 0;
};

} // namespace ObjectEditorWindowTestDetail

// Checks both directions: the editor tells the preview which object is shown and whether input is
// allowed, and the preview reports a moved point back to the mask. The preview is hidden until its
// button is clicked, and that choice is stored right away.
TEST(ObjectEditorWindow, TheMapPreviewInItsSlotFollowsTheObjectAndTheEditMode)
{
    TEditorSite site;
    TAutoSaveScope autoSave(true);
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    TRecordingMapPreview preview;
    auto* panel = new QWidget;
    editor->SetMapPreview(panel, &preview);
    EXPECT_FALSE(editor->MapPreviewPanel()->isVisible());
    // The map button shows the preview and is kept at once.
    ClickButton(site.Driver, *editor, TB_PrevMap);
    EXPECT_TRUE(editor->MapPreviewPanel()->isVisible());
    EXPECT_TRUE(ExtReg_ReadBool(u"ChildWindows\\LOCEDIT"_s, u"EditOptions"_s, u"MapPreview"_s, false));
    ClickButton(site.Driver, *editor, TB_Edit);
    ASSERT_FALSE(preview.Objects.empty());
    // The last entry counts, as the editor may announce an object more than once while its page is
    // built.
    EXPECT_EQ(preview.Objects.back(), editor->Controller().BorlexObject());
    EXPECT_TRUE(preview.InputEnabled);
    // A point dragged on the map goes into the mask.
    preview.OnCoordinateChanged(25832, 5800000.5, 350000.25);
    EXPECT_EQ(FieldText(*editor, u"XCOORD"_s), u"350000.250"_s);
    EXPECT_EQ(FieldText(*editor, u"EPSG"_s), u"25832"_s);
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(preview.InputEnabled);
    const std::unique_ptr<TWClass_BorlexObject> stored = site.Stored();
    // Compared as a number, so the count of stored decimals does not matter; 350000.25 is exact in
    // binary, so plain equality is enough.
    EXPECT_EQ(stored->GENDATA_GetFieldContent(u"XCOORD"_s).toDouble(), 350000.25);
    ClickButton(site.Driver, *editor, TB_PrevMap);
    EXPECT_FALSE(editor->MapPreviewPanel()->isVisible());
    // The preview lives on the stack and is destroyed before the site and its editor. Detaching it
    // here keeps the editor from calling a dead object while it closes.
    editor->SetMapPreview(nullptr, nullptr);
}

// The editor's own map shows the object's point; dragging it in edit mode moves the coordinates,
// which are saved.
TEST(ObjectEditorWindow, ThePointDraggedOnTheMapIsSaved)
{
    TEditorSite site;
    TAutoSaveScope autoSave(true);
    // The point is written before the editor opens, so the map already has a position to show and
    // to drag from.
    site.Physical->ExecuteSQL(u"UPDATE "_s + site.Physical->WDO_GetPrefixTabName(u"LOC_BHHEAD"_s) +
                              u" SET EPSG = 25832, XCOORD = 500000, YCOORD = 5500000"_s);
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    auto* panel =
        dynamic_cast<TBorlexVEZOGeometriePanel*>(editor->findChild<QWidget*>(u"VEZOGeometriePanel"_s));
    ASSERT_NE(panel, nullptr);
    ClickButton(site.Driver, *editor, TB_PrevMap);
    ASSERT_TRUE(panel->isVisible());
    ClickButton(site.Driver, *editor, TB_Edit);
    // Without an extent there is no mapping between map and screen, so the position computed next
    // would be meaningless.
    ASSERT_TRUE(panel->Controller().HasExtent());
    // The drag must begin on the object's point as drawn; a press elsewhere would not pick it up.
    const QPoint at = panel->Controller().MapToScreen(panel->Controller().ObjectPoint()).toPoint();
    QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, at);
    // An intermediate move of 20 pixels comes before the release at 40, as a drag is made of
    // press, move and release. Going right increases X, which is why the result is only required
    // to exceed 500000: the exact distance depends on the scale of the map.
    QTest::mouseMove(panel, at + QPoint(20, 0));
    QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, at + QPoint(40, 0));
    const double moved = FieldText(*editor, u"XCOORD"_s).toDouble();
    EXPECT_GT(moved, 500000.0);
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    // Compared with the value read from the mask, so the test holds for whatever distance the drag
    // covered.
    EXPECT_DOUBLE_EQ(site.Stored()->GENDATA_GetFieldContent(u"XCOORD"_s).toDouble(), moved);
}

// Looks at the refusal from two sides: the edit button is disabled, and a direct request to the
// controller is turned down too. The caption must tell the user why.
TEST(ObjectEditorWindow, AnObjectOfAReadOnlyDatabaseIsOnlyShown)
{
    TEditorSite site;
    // Set after the site is complete, because its constructor still has to write the project and
    // the borehole.
    site.Physical->SetReadOnly();
    // A read-only database offers the editor for looking only.
    TBAS_EDITOR* editor = site.OpenEditor(1, LocalizedString(2142));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(FieldText(*editor, u"LONGNAME"_s), u"BH 1"_s);
    EXPECT_FALSE(editor->Button(TB_Edit)->isEnabled());
    // Goes past the disabled button, so the rule is shown to hold in the controller and not just
    // in the toolbar.
    editor->Controller().SetEditMode(true);
    EXPECT_FALSE(editor->Controller().InEditMode());
    EXPECT_TRUE(editor->CaptionPanel()->text().contains(LocalizedString(2612)))
        << editor->CaptionPanel()->text().toStdString();
}

// The same key is sent twice to the same field, with only the kind of active page changed in
// between. On the general data page it must alter the text; on a layer page the window must take
// it first, so the text stays as it was.
TEST(ObjectEditorWindow, TheWindowSeesItsKeysBeforeTheFieldDoes)
{
    TEditorSite site;
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    ClickButton(site.Driver, *editor, TB_Edit);
    QLineEdit* name = FieldEdit(*editor, u"LONGNAME"_s);
    ASSERT_NE(name, nullptr);
    name->setFocus();
    // At the start of the text there is a word to the right, so the key has something to delete.
    name->setCursorPosition(0);
    // On the general-data page Ctrl+Del is the field's own (it deletes the word to the right).
    QTest::keyClick(name, Qt::Key_Delete, Qt::ControlModifier);
    // Kept as the reference for the second half. Only the fact that it differs from "BH 1" is
    // checked, not what exactly remains.
    const QString afterField = name->text();
    EXPECT_NE(afterField, u"BH 1"_s);
    // On a layer page the window takes it (and Ins and Ctrl+D), also when deleting is not possible.
    editor->Controller().GBActEditor = SCHEditor;
    // Back at the start, so that text to the right remains and a key reaching the field would
    // show.
    name->setCursorPosition(0);
    QTest::keyClick(name, Qt::Key_Delete, Qt::ControlModifier);
    QTest::keyClick(name, Qt::Key_D, Qt::ControlModifier);
    QTest::keyClick(name, Qt::Key_Insert);
    EXPECT_EQ(name->text(), afterField);
    // Puts back the page kind that matches the page really shown before the editor is taken down.
    editor->Controller().GBActEditor = TITEditor;
}

// Tries to close twice: first with an empty required name, which must be refused with a message
// and leave the same window open, then with a valid name, which must save and close. Afterwards a
// new editor must show the record toolbar on the left, where it was moved before closing.
TEST(ObjectEditorWindow, ClosingIsRefusedWithAnInputErrorAndSavesOtherwise)
{
    TEditorSite site;
    TAutoSaveScope autoSave(true);
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    // The user docks the record toolbar on the left.
    auto* dock = editor->findChild<QMainWindow*>(u"BASDock"_s);
    ASSERT_NE(dock, nullptr);
    // Moved away from its default place on the right, so that the check at the end can tell a
    // restored layout from the default one.
    dock->addToolBar(Qt::LeftToolBarArea, editor->EditToolBar());
    ClickButton(site.Driver, *editor, TB_Edit);
    TypeName(site, *editor, QString());
    site.Driver.OnMessageBox({});
    EXPECT_FALSE(BorlexMethods().TryCloseBorlexMethod(CWT_BASEditor, true));
    site.Driver.ExpectAllWindowsSeen();
    // An ASSERT, because the lines below go on using this pointer; they must not run if the window
    // was closed after all.
    ASSERT_EQ(TEditorSite::EditorWindow(), editor);

    TypeName(site, *editor, u"BH 2"_s);
    EXPECT_TRUE(BorlexMethods().TryCloseBorlexMethod(CWT_BASEditor, true));
    // Lets the pending events run, so the closed window has left the list of live forms before it
    // is searched.
    site.Driver.Settle();
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(TEditorSite::EditorWindow(), nullptr);
    EXPECT_EQ(site.Stored()->GENDATA_GetLongName(), u"BH 2"_s);

    // The toolbars come back where they were.
    editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    // Searched anew, because the earlier dock belonged to the window that was closed.
    dock = editor->findChild<QMainWindow*>(u"BASDock"_s);
    EXPECT_EQ(dock->toolBarArea(editor->EditToolBar()), Qt::LeftToolBarArea);
    EXPECT_EQ(dock->toolBarArea(editor->MainToolBar()), Qt::TopToolBarArea);
}

// Switches the general data table to class data and follows the page through three states: nothing
// stored, class data present, and class data changed. A class panel then stands where the mask
// would be, and the buttons that make sense for mask fields are hidden.
TEST(ObjectEditorWindow, GeneralDataKeptAsClassDataShowInTheClassPanel)
{
    TEditorSite site;
    // A type whose general data are class data.
    site.Physical->DatabaseOTD()
        ->TableStructureByDescriptor(u"BHHEAD"_s)
        ->Description()
        ->SetIsClassData(true);
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    // Nothing stored yet: the page stays empty.
    EXPECT_EQ(editor->MaskEditor(), nullptr);
    // With no class data there is neither a mask nor a panel, so code using either one has to
    // allow for null.
    EXPECT_EQ(editor->ClassPanel(), nullptr);
    TWClass_BorlexObject* object = editor->Controller().BorlexObject();
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->GENDATA_IsBorlexClass());
    // Any class will do as content here; what matters is that the table now has class data. The
    // page does not follow by itself, so it is cleared and then built again below.
    object->TABLES_TableNeeded(u"BHHEAD"_s)->SetTableClassData(TW_Borlex::CreateRoot<TWClass_StringList>());
    editor->Controller().ClearMethod();
    editor->Controller().BuildEditorPage();
    site.Driver.Settle();
    ASSERT_NE(editor->ClassPanel(), nullptr);
    EXPECT_TRUE(editor->ClassPanel()->isVisible());
    EXPECT_TRUE(editor->Controller().ClassPanelShown);
    for (int32_t tag : {TB_Cut, TB_Copy, TB_Paste, TB_StammDef})
        EXPECT_FALSE(editor->Button(tag)->isVisible()) << tag;
    EXPECT_TRUE(editor->ClassPanel()->FrameHandler().ShowDisabled);

    ClickButton(site.Driver, *editor, TB_Edit);
    EXPECT_TRUE(editor->Controller().InEditMode());
    // Entering edit mode alone must not count as a change, or leaving it again would save without
    // need.
    EXPECT_FALSE(object->TABLES_CalculateUpdated());
    // A changed property of the class data marks the table for the next save.
    editor->Controller().OnClassPropertyChange(100, 296);
    EXPECT_TRUE(object->TABLES_CalculateUpdated());
    site.Driver.OnMessageBox({}, u"Yes"_s);
    ClickButton(site.Driver, *editor, TB_Undo);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(editor->Controller().InEditMode());
}

// Closing the editor frees the class panel while the object it shows still exists (the panel's
// frames read their object when they are let go).
TEST(ObjectEditorWindow, ClosingFreesTheClassPanelBeforeItsObject)
{
    TEditorSite site;
    site.Physical->DatabaseOTD()
        ->TableStructureByDescriptor(u"BHHEAD"_s)
        ->Description()
        ->SetIsClassData(true);
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    TWClass_BorlexObject* object = editor->Controller().BorlexObject();
    ASSERT_NE(object, nullptr);
    // Gives the table class data by hand, since a panel is made only when there is something to
    // show.
    object->TABLES_TableNeeded(u"BHHEAD"_s)->SetTableClassData(TW_Borlex::CreateRoot<TWClass_StringList>());
    editor->Controller().ClearMethod();
    editor->Controller().BuildEditorPage();
    site.Driver.Settle();
    ASSERT_NE(editor->ClassPanel(), nullptr);
    int panelsGone = 0;
    bool objectThereWhenPanelWent = false;
    // The signal is sent from the panel's destructor, so the handler sees the state at that very
    // moment. It captures local variables by reference, which holds because the deletion happens
    // further down in this same test.
    QObject::connect(editor->ClassPanel(), &QObject::destroyed, [&] {
        ++panelsGone;
        objectThereWhenPanelWent = editor->Controller().BorlexObject() != nullptr;
    });
    // This only posts the deletion. The next line delivers it at once, so the counts can be
    // checked without returning to an event loop; the editor pointer must not be used after that.
    editor->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Exactly one signal: 0 would mean that the panel outlived its editor, and the flag below
    // would then say nothing.
    EXPECT_EQ(panelsGone, 1);
    EXPECT_TRUE(objectThereWhenPanelWent);
}

// The handler for the dialog is registered before the button is clicked, and it dismisses the
// dialog as a user cancelling would. After that the mask must still be there with its content.
TEST(ObjectEditorWindow, TheLanguageButtonOpensTheDataInputLanguageChoice)
{
    TEditorSite site;
    TBAS_EDITOR* editor = site.OpenEditor();
    ASSERT_NE(editor, nullptr);
    // Set inside the handler, so it proves that a dialog of this type came up and not just some
    // window.
    bool shown = false;
    site.Driver.OnWindow<TGRF_Language>([&](TGRF_Language& dialog) {
        shown = true;
        site.Driver.Dismiss(dialog);
    });
    ClickButton(site.Driver, *editor, TB_InputLanguage);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(shown);
    // Cancelled: the page stays as it was.
    ASSERT_NE(editor->MaskEditor(), nullptr);
    EXPECT_EQ(FieldText(*editor, u"LONGNAME"_s), u"BH 1"_s);
}
