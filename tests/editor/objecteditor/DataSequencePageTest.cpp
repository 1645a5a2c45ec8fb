// The data-sequence page of the object data editor as a user meets it: a sounding of a small object
// type with a sequence register and a data table, opened from its node in the real main window, its
// sequences listed beside the grid, created, renamed and removed with the page's buttons and saved
// into the SQLite project, and exported as CSV files into a chosen folder.
#include "BorlexTestSupport.h"
#include "DataSequenceTestSupport.h"
#include "ObjectEditorTestSupport.h"
#include "ObjectTestSupport.h"

#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/schema/TPJO_Database.h"
#include "editor/grid/TBorlexCxGridControl.h"
#include "editor/objecteditor/TDataSequencePageController.h"
#include "editor/objecteditor/TObjectEditorController.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/objecteditor/ui/TDlgDSCalc.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_DataseqCalculation.h"
#include "foundation/config/TW_DataseqCalculations.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TDlgInputNameSimple.h"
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

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace ObjectEditorTestSupport;
using namespace DataSequenceTestSupport;

TEST(ObjectEditorDataSequencePage, TheSideListShowsTheSequencesAndTheGridTheChosenOnesValues)
{
    // GridRecords returns each record as "depth=value", so both soundings' points can be compared
    // here as plain text.
    TEditorSite site;
    RegisterSoundingType(site);
    const int32_t sounding = AddSounding(site, u"CPT 1"_s, {u"qc:0.5=1.25,1=2.5"_s, u"fs:0.5=0.02"_s});
    TBAS_EDITOR* editor = OpenSequencePage(site, sounding);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->SequencePanel()->isVisibleTo(editor));
    // The entries are added qc first but expected fs first. ListedSequences doesn't sort, so this
    // checks the order of the list itself.
    EXPECT_EQ(ListedSequences(*editor), (QStringList{u"fs"_s, u"qc"_s}));
    // The first sequence is chosen at start.
    EXPECT_EQ(SelectedSequences(*editor), QStringList{u"fs"_s});
    EXPECT_EQ(GridRecords(*editor), QStringList{u"0.5=0.02"_s});

    ClickSequence(site, *editor, u"qc"_s);
    EXPECT_EQ(GridRecords(*editor), (QStringList{u"0.5=1.25"_s, u"1=2.5"_s}));
    ClickButton(site.Driver, *editor, TB_Edit);
    ASSERT_TRUE(editor->Controller().InEditMode());
    EXPECT_TRUE(editor->Controller().PageGridControl()->DataEdit());
    EXPECT_TRUE(editor->Button(BT_SND2)->isEnabled());

    // Two chosen: the empty placeholder, read-only; only removing and exporting stay.
    ClickSequence(site, *editor, u"fs"_s, Qt::ControlModifier);
    // SelectedSequences sorts its result, so the order of the two clicks doesn't matter.
    EXPECT_EQ(SelectedSequences(*editor), (QStringList{u"fs"_s, u"qc"_s}));
    EXPECT_EQ(GridRecords(*editor), QStringList());
    // GridRecords also returns an empty list when the page has no table, so the grid is checked on
    // its own before it is used below.
    ASSERT_NE(editor->Controller().PageGridControl(), nullptr);
    EXPECT_FALSE(editor->Controller().PageGridControl()->DataEdit());
    EXPECT_FALSE(editor->Button(BT_SND2)->isEnabled());
    EXPECT_FALSE(editor->Button(BT_DSCalc)->isEnabled());
    EXPECT_TRUE(editor->Button(BT_SND3)->isEnabled());
    EXPECT_TRUE(editor->Button(btn_SNDExport)->isEnabled());
    // TB_Edit toggles: this second click leaves edit mode again. Nothing was changed in between.
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
}

TEST(ObjectEditorDataSequencePage, SequencesAreCreatedRenamedAndRemovedWithThePageButtons)
{
    TEditorSite site;
    // StoredSequences reads the object from the site and not from the editor, so each click that
    // ends edit mode has to save. Declared after the site, this scope puts the flag back before
    // the site is destroyed.
    TSequenceAutoSave autoSave;
    RegisterSoundingType(site);
    const int32_t sounding = AddSounding(site, u"CPT 1"_s, {u"qc:0.5=1.25"_s});
    TBAS_EDITOR* editor = OpenSequencePage(site, sounding);
    ASSERT_NE(editor, nullptr);
    // Creating is tied to edit mode: the button stays off until TB_Edit is clicked.
    EXPECT_FALSE(editor->Button(BT_SND1)->isEnabled());
    ClickButton(site.Driver, *editor, TB_Edit);

    // A used name is refused (in any case) and asked again.
    QString refused;
    // The answers have to be in place before BT_SND1 is clicked, because the results are read as
    // soon as the click returns. The first name dialog gets "QC", which clashes with "qc"; its
    // message box is awaited from inside the handler because it appears on OK. The second answer
    // then gives "u2".
    site.Driver.OnWindow<TDlgInputNameSimple>([&](TDlgInputNameSimple& dialog) {
        site.Driver.Type(dialog.Edit(), u"QC"_s);
        site.Driver.OnMessageBox([&](const QString& text) { refused = text; });
        site.Driver.Click(dialog.ButtonOK());
    });
    AnswerName(site, u"u2"_s);
    ClickButton(site.Driver, *editor, BT_SND1);
    // The message quotes the name as it was typed, "QC", not the existing "qc".
    EXPECT_EQ(refused, LocalizedString(2081).replace(u"%s"_s, u"QC"_s));
    EXPECT_EQ(ListedSequences(*editor), (QStringList{u"qc"_s, u"u2"_s}));
    EXPECT_EQ(SelectedSequences(*editor), QStringList{u"u2"_s});
    ClickButton(site.Driver, *editor, TB_Edit);
    // "u2:" is a sequence without points: nothing follows the colon because the new table has no
    // records yet.
    EXPECT_EQ(StoredSequences(site, sounding), (QStringList{u"qc:0.5=1.25"_s, u"u2:"_s}));

    // Renamed; the same name again changes nothing.
    ClickButton(site.Driver, *editor, TB_Edit);
    // Creating u2 left it chosen, and renaming works on the chosen sequence, so qc has to be
    // clicked first.
    ClickSequence(site, *editor, u"qc"_s);
    AnswerName(site, u"qt"_s);
    ClickButton(site.Driver, *editor, BT_SND2);
    EXPECT_EQ(ListedSequences(*editor), (QStringList{u"qt"_s, u"u2"_s}));
    EXPECT_EQ(SelectedSequences(*editor), QStringList{u"qt"_s});
    EXPECT_EQ(GridRecords(*editor), QStringList{u"0.5=1.25"_s});
    // A double click on the sequence renames it too.
    AnswerName(site, u"qt"_s);
    QTreeWidget* list = editor->SequenceList();
    EXPECT_TRUE(editor->Button(BT_SND2)->isEnabled());
    EXPECT_EQ(SelectedSequences(*editor), QStringList{u"qt"_s});
    // visualItemRect gives viewport coordinates, so the mouse events below go to the viewport and
    // not to the list widget.
    const QPoint at = list->visualItemRect(list->findItems(u"qt"_s, Qt::MatchExactly).front()).center();
    // A real double click arrives as a press and a release followed by the double-click event, so
    // the first click is played out before it.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    site.Driver.Settle();
    site.Driver.ExpectAllWindowsSeen();
    ClickButton(site.Driver, *editor, TB_Edit);
    // The values have moved with the name: qt holds the point that was stored under qc, and no
    // line for qc is left.
    EXPECT_EQ(StoredSequences(site, sounding), (QStringList{u"qt:0.5=1.25"_s, u"u2:"_s}));

    // Removing asks first; No keeps the sequence, Yes removes it with its values.
    ClickButton(site.Driver, *editor, TB_Edit);
    QString question;
    site.Driver.OnMessageBox([&](const QString& text) { question = text; }, u"No"_s);
    ClickButton(site.Driver, *editor, BT_SND3);
    // With one sequence chosen the question carries its name; the test for several chosen ones
    // expects another text without a name.
    EXPECT_EQ(question, LocalizedString(2175).replace(u"%s"_s, u"qt"_s));
    EXPECT_EQ(ListedSequences(*editor), (QStringList{u"qt"_s, u"u2"_s}));
    site.Driver.OnMessageBox([](const QString&) {}, u"Yes"_s);
    ClickButton(site.Driver, *editor, BT_SND3);
    EXPECT_EQ(ListedSequences(*editor), QStringList{u"u2"_s});
    ClickButton(site.Driver, *editor, TB_Edit);
    EXPECT_EQ(StoredSequences(site, sounding), QStringList{u"u2:"_s});
    site.Driver.ExpectAllWindowsSeen();
}

TEST(ObjectEditorDataSequencePage, SeveralChosenSequencesAreRemovedAfterOneQuestion)
{
    TEditorSite site;
    TSequenceAutoSave autoSave;
    RegisterSoundingType(site);
    const int32_t sounding = AddSounding(site, u"CPT 1"_s, {u"a:1=1"_s, u"b:1=2"_s, u"c:1=3"_s});
    TBAS_EDITOR* editor = OpenSequencePage(site, sounding);
    ASSERT_NE(editor, nullptr);
    ClickButton(site.Driver, *editor, TB_Edit);
    // The first sequence, a, is already chosen at start, so adding c gives a and c with b unchosen
    // between them. That b survives shows that removal follows the choice and not the range from
    // first to last.
    ClickSequence(site, *editor, u"c"_s, Qt::ControlModifier);
    QStringList questions;
    site.Driver.OnMessageBox([&](const QString& text) { questions.append(text); }, u"Yes"_s);
    ClickButton(site.Driver, *editor, BT_SND3);
    // The handler appends each question it gets, so comparing the whole list also proves that
    // there was no second one for c.
    EXPECT_EQ(questions, QStringList{LocalizedString(2738)});
    EXPECT_EQ(ListedSequences(*editor), QStringList{u"b"_s});
    ClickButton(site.Driver, *editor, TB_Edit);
    EXPECT_EQ(StoredSequences(site, sounding), QStringList{u"b:1=2"_s});
    site.Driver.ExpectAllWindowsSeen();
}

TEST(ObjectEditorDataSequencePage, ChosenSequencesExportAsCsvFilesInsideTheChosenFolder)
{
    TEditorSite site;
    RegisterSoundingType(site);
    // AddSounding cuts the name at the last colon, so the third sequence is really called "../x",
    // with the single point 2=3.
    const int32_t sounding = AddSounding(site, u"Bh 1"_s, {u"A:0.5=1.5"_s, u"B:1=2"_s, u"../x:2=3"_s});
    TBAS_EDITOR* editor = OpenSequencePage(site, sounding);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(ListedSequences(*editor), (QStringList{u"../x"_s, u"A"_s, u"B"_s}));
    // "../x" sorts first and is therefore chosen at start; the plain click replaces that choice,
    // and the Ctrl click then extends it to A and B.
    ClickSequence(site, *editor, u"A"_s);
    ClickSequence(site, *editor, u"B"_s, Qt::ControlModifier);
    QTemporaryDir temporary;
    // The export goes into a subfolder, which leaves the parent empty: a file written one level
    // too high would show up there in the check further down.
    const QString folder = temporary.path() + u"/out"_s;
    ASSERT_TRUE(QDir().mkpath(folder));
    QString done;
    site.Driver.OnFileDialog(folder);
    site.Driver.OnMessageBox([&](const QString& text) { done = text; });
    ClickButton(site.Driver, *editor, btn_SNDExport);
    EXPECT_EQ(done, LocalizedString(7321));
    // A file is named after the object and the sequence, joined by an underscore: "Bh 1" and "A"
    // give "Bh 1_A.CSV". The unchosen "../x" must not appear.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{u"Bh 1_A.CSV"_s, u"Bh 1_B.CSV"_s}));
    const QByteArray bytes = FileBytes(folder + u"/Bh 1_A.CSV"_s);
    // The file starts with the three-byte UTF-8 byte order mark; mid(3) below cuts it off so that
    // the first line begins with its key.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << bytes.toStdString();
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(u"\r\n"_s, Qt::SkipEmptyParts);
    // The split drops the empty part after the last line end. Three lines come before the data,
    // and the single point 0.5=1.5 makes the fourth; the third line's content is not checked.
    ASSERT_EQ(lines.size(), 4) << bytes.toStdString();
    EXPECT_TRUE(lines[0].startsWith(u"LONGNAME"_s) && lines[0].endsWith(u"Bh 1"_s)) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(u"SNDNAME"_s) && lines[1].endsWith(u"A"_s)) << lines[1].toStdString();
    // Only the leading "0" of the depth is compared, so the check holds for a decimal point as
    // well as a comma.
    EXPECT_TRUE(lines[3].startsWith(u"0"_s)) << lines[3].toStdString();
    // The choice is kept after the export.
    EXPECT_EQ(SelectedSequences(*editor), (QStringList{u"A"_s, u"B"_s}));

    // A name leading out of the folder stays inside it.
    ClickSequence(site, *editor, u"../x"_s);
    site.Driver.OnFileDialog(folder);
    site.Driver.OnMessageBox([](const QString&) {});
    ClickButton(site.Driver, *editor, btn_SNDExport);
    // The dots and the slash each become an underscore: "Bh 1", the joining "_", "___" for "../"
    // and then "x" give four underscores in a row.
    EXPECT_TRUE(QFile::exists(folder + u"/Bh 1____x.CSV"_s));
    EXPECT_EQ(QDir(temporary.path()).entryList(QDir::Files), QStringList());
    // The two files of the first export are still there, and this one makes three.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);
    site.Driver.ExpectAllWindowsSeen();
}

TEST(ObjectEditorDataSequencePage, AnExportIntoAnUnwritableFolderReportsItAndLeavesNoFile)
{
    // A superuser can write into a folder despite missing write permission, so the lock below
    // works only for an ordinary user.
    BORLEX_REQUIRE_ORDINARY_USER();
    TEditorSite site;
    RegisterSoundingType(site);
    const int32_t sounding = AddSounding(site, u"Bh 1"_s, {u"A:0.5=1.5"_s});
    TBAS_EDITOR* editor = OpenSequencePage(site, sounding);
    ASSERT_NE(editor, nullptr);
    QTemporaryDir temporary;
    const QString folder = temporary.path() + u"/locked"_s;
    ASSERT_TRUE(QDir().mkpath(folder));
    // Read and execute permission stay, so the folder can still be entered and listed; only
    // creating files in it is refused.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The probe shows that the lock really holds on this file system before anything is concluded
    // from the failed export.
    ASSERT_FALSE(QFile(folder + u"/probe"_s).open(QIODevice::WriteOnly)) << "the locked folder takes files";
    QStringList errors;
    site.Driver.OnFileDialog(folder);
    site.Driver.OnErrorDialog([&](const QStringList& lines) { errors = lines; });
    {
        // The counter replaces the global progress hooks, so it lives just for the export, and its
        // counts are checked before the block ends.
        TProgressCount progress;
        ClickButton(site.Driver, *editor, btn_SNDExport);
        // The progress display closes also when the export fails.
        EXPECT_EQ(progress.Captions, QList<uint16_t>{2438});
        EXPECT_EQ(progress.Stops, 1);
    }
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors.join(u' ').contains(u"Bh 1_A.CSV"_s)) << errors.join(u' ').toStdString();
    // Write permission is given back so that the temporary folder can be deleted at the end. The
    // listing includes hidden files, so a leftover whose name starts with a dot would be found
    // too.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    // The page stays usable.
    EXPECT_EQ(ListedSequences(*editor), QStringList{u"A"_s});
    site.Driver.ExpectAllWindowsSeen();
}

TEST(ObjectEditorDataSequencePage, ALayoutTemplateWhoseFileIsMissingNamesTheFileAndChangesNothing)
{
    TEditorSite site;
    RegisterSoundingType(site);
    const int32_t sounding = AddSounding(site, u"CPT 1"_s, {u"qc:0.5=1.25"_s});
    TBAS_EDITOR* editor = OpenSequencePage(site, sounding);
    ASSERT_NE(editor, nullptr);
    ClickButton(site.Driver, *editor, TB_Edit);
    TWClass_DataseqCalculations* calculations = BorlexConfig()->DataseqCalculations();
    calculations->LoadConfig({u"$%BORLEXROOT$missing/qc.wlo"_s});
    // The path is read back from the list's last entry because the error texts and the existence
    // check need it as the calculation holds it, not as it was written in the configuration.
    const QString layoutFile = calculations->Calculation(calculations->CalculationCount() - 1)->Text();
    ASSERT_FALSE(QFile::exists(layoutFile));
    QStringList errors;
    site.Driver.OnWindow<TDlgDSCalc>([&](TDlgDSCalc& dialog) {
        // The last row of the dialog's list is taken to be the last calculation, the one just
        // loaded.
        dialog.TemplateList->setCurrentRow(dialog.TemplateList->count() - 1);
        // Registered inside the dialog's handler, just before the click on ButtonExecute that
        // brings up the error.
        site.Driver.OnErrorDialog([&](const QStringList& lines) { errors = lines; });
        site.Driver.Click(dialog.ButtonExecute);
    });
    {
        TProgressCount progress;
        ClickButton(site.Driver, *editor, BT_DSCalc);
        // The calculation's progress and the loader's, both closed although the load failed.
        EXPECT_EQ(progress.Captions, (QList<uint16_t>{3525, 1078}));
        EXPECT_EQ(progress.Stops, 2);
    }
    // The calculations belong to the global configuration, so the entry is taken out again;
    // otherwise it would still be listed for whatever runs next in this process.
    calculations->Calculation(calculations->CalculationCount() - 1)->RemoveFromCollection();
    // Two messages are expected in this order, each with the path of the layout file.
    EXPECT_EQ(errors.join(u'\n'), LocalizedStringFmt(1632, {layoutFile}) + u'\n' + LocalizedStringFmt(3692, {layoutFile}));
    EXPECT_FALSE(editor->Controller().IsModified());
    EXPECT_EQ(GridRecords(*editor), QStringList{u"0.5=1.25"_s});
    ClickButton(site.Driver, *editor, TB_Edit);
    EXPECT_EQ(StoredSequences(site, sounding), QStringList{u"qc:0.5=1.25"_s});
    site.Driver.ExpectAllWindowsSeen();
}

TEST(ObjectEditorDataSequencePage, AutomaticDepthProposesTheFocusedDepthPlusTheStep)
{
    TEditorSite site;
    RegisterSoundingType(site);
    const int32_t sounding = AddSounding(site, u"CPT 1"_s, {u"qc:1=1,2=4"_s});
    TBAS_EDITOR* editor = OpenSequencePage(site, sounding);
    ASSERT_NE(editor, nullptr);
    ClickButton(site.Driver, *editor, TB_Edit);
    QTest::mouseClick(editor->AutoDepthCheck(), Qt::LeftButton);
    site.Driver.Settle();
    ASSERT_TRUE(editor->AutoDepthCheck()->isChecked());
    // Typed with a decimal comma, whatever the user's separator: a step of 0.5, never 5.
    site.Driver.Type(editor->DepthStepEdit(), u"0,5"_s);
    site.Driver.Settle();
    TBorlexCxGridControl* grid = editor->Controller().PageGridControl();
    ASSERT_NE(grid, nullptr);
    // The index counts from 0, so 1 is the record at depth 2. With the step of 0.5 the proposal is
    // 2.5; a comma read wrongly as a step of 5 would give 7, and the first record would give 1.5.
    grid->SetFocusedRecordIndex(1);
    ClickButton(site.Driver, *editor, TB_InsertLine);
    const TWClass_Table* table = editor->Controller().PageGrid().Table();
    ASSERT_NE(table, nullptr);
    const TWClass_FieldDef* depth = table->TableStructure()->FieldDefs()->FindFieldDef(u"DEPTH"_s);
    ASSERT_NE(depth, nullptr);
    // The proposal is checked in two places: as the default of the DEPTH field definition and,
    // below, as the value at index 3 of the newly focused record.
    EXPECT_EQ(depth->Field_Def(), u"2.5"_s);
    ASSERT_NE(grid->FocusedRecord(), nullptr);
    EXPECT_EQ(grid->FocusedRecord()->GetValue(3), u"2.5"_s);

    // Unticked, no depth is proposed.
    grid->CancelDataEdit(false);
    QTest::mouseClick(editor->AutoDepthCheck(), Qt::LeftButton);
    site.Driver.Settle();
    ClickButton(site.Driver, *editor, TB_InsertLine);
    // The same field definition held 2.5 a moment ago, so this also shows that the old proposal is
    // cleared and not just left unrenewed.
    EXPECT_EQ(depth->Field_Def(), QString());
}
