// The data-sequence page's kinds and imports as a user meets them: the tile layout of the log
// objects with its radio buttons and button captions per kind, PCPT files read through the UNIPLOT
// or the column filter, the update of PCPT data, the import dialog of the other lists, the list's
// display names, units and read-only sequences.
#include "DataSequenceTestSupport.h"
#include "ObjectEditorTestSupport.h"

#include "editor/objecteditor/TDataSequencePageController.h"
#include "editor/objecteditor/TObjectEditorController.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexSpeedButton.h"
#include "measurements/TW_DataSeqImportFilter.h"
#include "measurements/TW_DataSeqImportFilterLoader.h"
#include "measurements/TW_DataSeqImportFilters.h"
#include "measurements/TW_DataSeqImportFiltersDefs.h"
#include "measurements/ui/TDlgImpSon.h"
#include "measurements/ui/TDlgRostBL.h"
#include "objects/TW_BorlexObject.h"
#include "schema/datasequences/TW_DataSequenceNameObj.h"
#include "schema/datasequences/TW_DataSequenceNameObjs.h"
#include "schema/datasequences/TW_DataSequenceType.h"
#include "schema/datasequences/TW_DataSequenceTypes.h"
#include "schema/datasequences/TW_DataSequenceTypesHolder.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/units/TW_UnitSystemsHolder.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace ObjectEditorTestSupport;
using namespace DataSequenceTestSupport;

namespace DataSequenceImportTestDetail {

// The object type whose page shows the sequences by kind.
const QString LogType = u"W1BORLOG"_s;

// A UNIPLOT file with its key words in lower case: two parameters, Qc in MPa and Fs in kPa.
const QString UniplotLowerCase = u"UNIPLOT export\n"
                                 "table description\n"
                                 "COLUMN ID: name\n"
                                 "REC: Record\n"
                                 "DEPTH: Depth\n"
                                 "TIME: Time\n"
                                 "C1: Qc, MPa\n"
                                 "C2: Fs, kPa\n"
                                 "data table\n"
                                 "    1     0.50       0.0     1.2300     0.0400\n"
                                 "    2     1.00       1.0     1.5000     0.0500\n"_s;

// A PCPT column file: a header, then depth, cone resistance and sleeve friction.
const QString PcptColumns = u"PCPT sounding CPT 1\n"
                            "Depth qc fs\n"
                            "0.50 1.23 0.04\n"
                            "1.00 1.50 0.05\n"_s;

// Folder and name are joined without a separator, so the folder must already end in one. The text
// goes out as UTF-8 and replaces a file of the same name. The file closes when the function
// returns, so its content is on disk before a caller hands the path to a dialog. A failed open is
// recorded as a test failure, but the path is still returned.
QString WriteFile(const QString& folder, const QString& name, const QString& text)
{
    const QString path = folder + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    return path;
}

// The stored object's sequences with their points as numbers ("qc:0.5=1.23,1=1.5"), sorted.
QStringList StoredPoints(TEditorSite& site, int32_t objectID)
{
    QStringList lines;
    // The order of the lines is the one StoredSequences delivers; nothing is sorted here.
    for (const QString& stored : StoredSequences(site, objectID)) {
        QStringList points;
        // Each point goes through a double and back to text, so the digits in the store do not
        // matter: "0.50=1.2300" becomes "0.5=1.23". A part that is no number would show up as 0.
        for (const QString& point : stored.section(u':', -1).split(u',', Qt::SkipEmptyParts))
            points.append(QString::number(point.section(u'=', 0, 0).toDouble()) + u'=' +
                          QString::number(point.section(u'=', 1).toDouble()));
        // Only the last colon separates the name from the points, because names may hold colons
        // themselves: "_GDS:general:1=2" splits into "_GDS:general" and "1=2".
        lines.append(stored.section(u':', 0, -2) + u':' + points.join(u','));
    }
    return lines;
}

// The column filter of PCPT files ("BORLEX02": depth in column 1, cone and sleeve from column 2)
// among the program's filters while the scope lives.
class TPcptColumnFilter
{
public:
    // The filter goes into the list the whole program shares, so the scope must be opened before
    // the import that needs it. With these settings the row "0.50 1.23 0.04" gives depth 0.5, cone
    // 1.23 and sleeve 0.04.
    TPcptColumnFilter()
    {
        TWClass_DataSeqImportFilters* filters = DataSeqImportFilters()->Filters();
        TWClass_DataSeqImportFilter* filter = filters->AddFilter(u"BORLEX02"_s, u"PCPT columns"_s);
        filter->SetDepthColumn(1);
        filter->SetDataStart(2);
        filter->SetSeriesCount(2);
        filter->SetSeriesName(0, u"cone"_s);
        filter->SetSeriesName(1, u"sleeve"_s);
    }
    // Takes the filter out of the shared list again, so that later tests in the same process do
    // not find it. It is looked up anew by its descriptor, and a filter that is already gone is
    // simply passed over.
    ~TPcptColumnFilter()
    {
        TWClass_DataSeqImportFilters* filters = DataSeqImportFilters()->Filters();
        if (TWClass_DataSeqImportFilter* filter = filters->FilterByDescriptor(u"BORLEX02"_s))
            filters->Delete(filter);
    }
};

// Enters edit mode and clicks the page's button; the open-file dialog gets the file.
void ImportPcpt(TEditorSite& site, TBAS_EDITOR& editor, const QString& file)
{
    // The page must already be in edit mode and show the PCPT kind; callers click TB_Edit before
    // they come here. The answer for the file dialog is laid down before the click, because the
    // dialog opens as a result of that click.
    site.Driver.OnFileDialog(file);
    ClickButton(site.Driver, editor, BT_SND1);
}

QString ButtonText(TBAS_EDITOR& editor, int32_t tag)
{
    return editor.Button(tag)->text();
}

// Works only on pages that have the kind buttons. The assertion inside leaves just this helper, so
// a calling test runs on after a missing button, with the failure recorded.
void ChooseKind(TEditorSite& site, TBAS_EDITOR& editor, int32_t kind)
{
    QRadioButton* button = editor.SequenceKindButton(kind);
    ASSERT_NE(button, nullptr);
    // The click goes 4 pixels from the left edge at half height, onto the radio mark, and not into
    // the middle of a widget that may be wider than its text.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    site.Driver.Settle();
}

// Chooses the filter's line in the import dialog's list.
void ChooseFilterLine(TDlgImpSon& dialog, const QString& descriptor)
{
    // A line is recognised by its end, for example "[ROSTSOND]", so the title in front of the
    // descriptor may change or be translated. The first match is clicked and ends the search;
    // without a match the test fails with the descriptor in its message.
    QListWidget* list = dialog.DescView();
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().endsWith(u'[' + descriptor + u']')) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(i)).center());
            return;
        }
    ADD_FAILURE() << "no filter " << descriptor.toStdString();
}

// Opens the main window's file menu and chooses the entry of the unit-system submenu.
void ChooseUnitSystem(TBorlexWindowDriver& driver, int index)
{
    // The menus are driven by real mouse clicks, and each must be visible before the next click,
    // since the position of an entry is only useful in an open menu. Each wait gives up after 3000
    // ms and ends the helper with a failure.
    TBorlexOM& window = driver.Window();
    QMenu* menu = window.FilePopup();
    driver.Click(window.findChild<QToolButton*>(u"BT_Filemenu"_s));
    ASSERT_TRUE(driver.WaitFor([menu] { return menu->isVisible(); }, 3000));
    QAction* parent = nullptr;
    for (QAction* action : menu->actions())
        if (action->objectName() == u"CmdUnitSystems"_s)
            parent = action;
    // Without this check a missing submenu entry would be dereferenced in the next lines.
    ASSERT_NE(parent, nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(parent).center());
    QMenu* sub = parent->menu();
    ASSERT_TRUE(driver.WaitFor([sub] { return sub->isVisible(); }, 3000));
    // Entries are found by object name and not by caption, so the language does not matter: index
    // 1 looks for "CmdUnitSystem1".
    const QString entry = u"CmdUnitSystem"_s + QString::number(index);
    for (QAction* action : sub->actions())
        if (action->objectName() == entry) {
            QTest::mouseClick(sub, Qt::LeftButton, {}, sub->actionGeometry(action).center());
            driver.Settle();
            return;
        }
    ADD_FAILURE() << "no unit system " << index;
}

} // namespace DataSequenceImportTestDetail

using namespace DataSequenceImportTestDetail;

// Both files go through the same button in one edit session. The reader is told apart by the
// series names that arrive: Qc and Fs can only come from the parameter description, cone and
// sleeve only from the column filter.
TEST(ObjectEditorDataSequenceImport, PcptFilesWithATableDescriptionInAnyCaseReadAsUniplotOthersByColumns)
{
    TEditorSite site;
    TSequenceAutoSave autoSave;
    TPcptColumnFilter columnFilter;
    RegisterSoundingType(site, LogType);
    const int32_t sounding = AddSounding(site, u"CPT 1"_s, {u"old:1=1"_s}, LogType);
    const QString uniplot = WriteFile(site.Driver.Folder(), u"uniplot.txt"_s, UniplotLowerCase);
    const QString columns = WriteFile(site.Driver.Folder(), u"columns.asc"_s, PcptColumns);
    TBAS_EDITOR* editor = OpenSequencePage(site, sounding);
    ASSERT_NE(editor, nullptr);
    // ImportPcpt relies on this kind, because the first button has another caption and task on the
    // other kinds.
    ASSERT_EQ(editor->Controller().DataSequencePage().SequenceListKind(), sndlt_pcpt);
    ClickButton(site.Driver, *editor, TB_Edit);

    // The UNIPLOT reader names the series from the parameter description ...
    ImportPcpt(site, *editor, uniplot);
    // Capitals come before small letters in the expected order. The old sequence is still there,
    // so this import adds to the list and does not replace it.
    EXPECT_EQ(ListedSequences(*editor), (QStringList{u"Fs"_s, u"Qc"_s, u"old"_s}));
    // ... the column filter by its own series.
    ImportPcpt(site, *editor, columns);
    EXPECT_EQ(ListedSequences(*editor), (QStringList{u"Fs"_s, u"Qc"_s, u"cone"_s, u"old"_s, u"sleeve"_s}));
    // The same button leads into and out of edit mode. The stored object is compared only after
    // this second click.
    ClickButton(site.Driver, *editor, TB_Edit);
    // The two files hold the same numbers, so the pairs match: row one gives 0.5=1.23 for Qc and
    // cone, and 0.5=0.04 for Fs and sleeve. The UNIPLOT record number and time do not turn up as
    // sequences.
    EXPECT_EQ(StoredPoints(site, sounding),
              (QStringList{u"Fs:0.5=0.04,1=0.05"_s, u"Qc:0.5=1.23,1=1.5"_s, u"cone:0.5=1.23,1=1.5"_s,
                           u"old:1=1"_s, u"sleeve:0.5=0.04,1=0.05"_s}));
    site.Driver.ExpectAllWindowsSeen();
}

// One button is pressed twice with different answers. The No round proves that nothing happens
// before consent, the Yes round that the old sequences go and the file's take their place.
TEST(ObjectEditorDataSequenceImport, UpdatingPcptDataAsksFirstAndReadsTheFileOnlyAfterYes)
{
    TEditorSite site;
    TSequenceAutoSave autoSave;
    TPcptColumnFilter columnFilter;
    RegisterSoundingType(site, LogType);
    const int32_t sounding = AddSounding(site, u"CPT 1"_s, {u"a:1=1"_s, u"b:1=2"_s}, LogType);
    const QString columns = WriteFile(site.Driver.Folder(), u"columns.asc"_s, PcptColumns);
    TBAS_EDITOR* editor = OpenSequencePage(site, sounding);
    ASSERT_NE(editor, nullptr);
    ClickButton(site.Driver, *editor, TB_Edit);
    // The second sequence is chosen on purpose: after No the choice moves to "a", which could not
    // be seen if "a" had been chosen from the start.
    ClickSequence(site, *editor, u"b"_s);
    ASSERT_EQ(ButtonText(*editor, BT_SND2), LocalizedString(3352));

    // No: nothing is removed, nothing read, and the first sequence is chosen.
    QStringList questions;
    // The text of each question is collected, so the comparison below also proves that the user
    // was asked exactly once.
    site.Driver.OnMessageBox([&](const QString& text) { questions.append(text); }, u"No"_s);
    ClickButton(site.Driver, *editor, BT_SND2);
    EXPECT_EQ(questions, QStringList{LocalizedString(2738)});
    EXPECT_EQ(ListedSequences(*editor), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(SelectedSequences(*editor), QStringList{u"a"_s});
    EXPECT_EQ(GridRecords(*editor), QStringList{u"1=1"_s});
    // Checked before the Yes round sets up its own answers, so that the two rounds cannot cover
    // for each other.
    site.Driver.ExpectAllWindowsSeen();

    // Yes: the PCPT data are replaced by the file's.
    site.Driver.OnMessageBox([](const QString&) {}, u"Yes"_s);
    // Question and file dialog both follow from the one click below, so both answers must be in
    // place before it.
    site.Driver.OnFileDialog(columns);
    ClickButton(site.Driver, *editor, BT_SND2);
    // Unlike an import through the first button, this one leaves neither "a" nor "b" behind.
    EXPECT_EQ(ListedSequences(*editor), (QStringList{u"cone"_s, u"sleeve"_s}));
    ClickButton(site.Driver, *editor, TB_Edit);
    EXPECT_EQ(StoredPoints(site, sounding),
              (QStringList{u"cone:0.5=1.23,1=1.5"_s, u"sleeve:0.5=0.04,1=0.05"_s}));
    site.Driver.ExpectAllWindowsSeen();
}

// The bad word stands in the last row, after a good one. A reader that handed over rows as it went
// would leave a half-filled sequence, and the checks on the list and the store would show it.
TEST(ObjectEditorDataSequenceImport, APcptLineWithAWordForAValueIsRefusedWithItsLineAndChangesNothing)
{
    TEditorSite site;
    TSequenceAutoSave autoSave;
    TPcptColumnFilter columnFilter;
    RegisterSoundingType(site, LogType);
    const int32_t sounding = AddSounding(site, u"CPT 1"_s, {u"old:1=1"_s}, LogType);
    const QString broken =
        WriteFile(site.Driver.Folder(), u"broken.asc"_s, u"Depth qc fs\n0.50 1.23 0.04\n1.00 n/a 0.05\n"_s);
    TBAS_EDITOR* editor = OpenSequencePage(site, sounding);
    ASSERT_NE(editor, nullptr);
    ClickButton(site.Driver, *editor, TB_Edit);
    QStringList errors;
    site.Driver.OnErrorDialog([&](const QStringList& lines) { errors = lines; });
    {
        // The counter lives only in this block, so its values are compared before the block ends.
        TProgressCount progress;
        ImportPcpt(site, *editor, broken);
        // The progress display closes also when the import fails.
        EXPECT_EQ(progress.Captions, QList<uint16_t>{2078});
        // Exactly one stop belongs to the one caption: the display is neither left open by the
        // failure nor closed twice.
        EXPECT_EQ(progress.Stops, 1);
    }
    const QString shown = errors.join(u'\n');
    // The expected text is built from the program's own string 1618 with its two placeholders
    // filled, so the check holds in any language.
    EXPECT_TRUE(shown.contains(LocalizedString(1618).replace(u"%s"_s, u"n/a"_s).replace(u"%d"_s, u"3"_s)))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(broken)) << shown.toStdString();
    EXPECT_EQ(ListedSequences(*editor), QStringList{u"old"_s});
    ClickButton(site.Driver, *editor, TB_Edit);
    EXPECT_EQ(StoredPoints(site, sounding), QStringList{u"old:1=1"_s});
    site.Driver.ExpectAllWindowsSeen();
}

// The dialog is confirmed with its mode untouched, and the file lands as a new sequence beside
// "qc" instead of in it. The counterpart that picks the current sequence is the test on imported
// values that replace existing ones.
TEST(ObjectEditorDataSequenceImport, TheImportDialogLandsASequenceThatIsSavedWithTheObject)
{
    TEditorSite site;
    TSequenceAutoSave autoSave;
    RegisterSoundingType(site);
    const int32_t sounding = AddSounding(site, u"CPT 1"_s, {u"qc:1=1"_s});
    const QString file = WriteFile(site.Driver.Folder(), u"values.txt"_s, u"0.5 7.25\n1.5 8.5\n"_s);
    TBAS_EDITOR* editor = OpenSequencePage(site, sounding);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(ButtonText(*editor, BT_SND4), LocalizedString(2303));
    ClickButton(site.Driver, *editor, TB_Edit);
    QString preset;
    QString currentOffer;
    // This handler runs while the click on the fourth button is being handled, so the variables it
    // fills by reference are compared only after that click has returned.
    site.Driver.OnWindow<TDlgImpSon>([&](TDlgImpSon& dialog) {
        // A dialog without a filter yields an empty text here, so the comparison below fails
        // cleanly instead of crashing on a null pointer.
        preset = dialog.Filter() ? dialog.Filter()->Descriptor() : QString();
        currentOffer = dialog.ModeItem(1)->text();
        // Laid down inside the handler just before the file button is clicked. The file has to be
        // chosen before OK, or the dialog would have nothing to import.
        site.Driver.OnFileDialog(file);
        site.Driver.Click(dialog.BtnFile());
        site.Driver.Click(dialog.ButtonOK());
    });
    ClickButton(site.Driver, *editor, BT_SND4);
    EXPECT_EQ(preset, u"SONDUSER"_s);
    EXPECT_EQ(currentOffer, LocalizedString(2731).replace(u"%s"_s, u"qc"_s));
    // The file has no names of its own, so the sequence is called after string 1746 with a running
    // number.
    const QString series = LocalizedString(1746) + u" 1"_s;
    EXPECT_EQ(ListedSequences(*editor), (QStringList{series, u"qc"_s}));
    ClickButton(site.Driver, *editor, TB_Edit);
    EXPECT_EQ(StoredPoints(site, sounding), (QStringList{series + u":0.5=7.25,1.5=8.5"_s, u"qc:1=1"_s}));
    site.Driver.ExpectAllWindowsSeen();
}

// The fixture holds one sequence for each kind, told apart by prefix: "_GDS:" is general data,
// "_DPBE:" belongs to a design profile, and a name without prefix is PCPT. Each kind must list its
// own one only, shown without the prefix.
TEST(ObjectEditorDataSequenceImport, TheTileLayoutChoosesTheKindByRadioButtonsWithItsCaptions)
{
    TEditorSite site;
    RegisterSoundingType(site, LogType);
    const int32_t sounding = AddSounding(
        site, u"CPT 1"_s, {u"plain:1=1"_s, u"_GDS:general:1=2"_s, u"_DPBE:profile:1=3"_s}, LogType);
    TBAS_EDITOR* editor = OpenSequencePage(site, sounding);
    ASSERT_NE(editor, nullptr);
    // Visibility is asked relative to the editor, so the answer depends on the layout alone and
    // not on whether the editor's window is on screen.
    EXPECT_FALSE(editor->SequencePanel()->findChild<QLabel*>(u"SNDPanelCaption"_s)->isVisibleTo(editor));
    for (int32_t kind : {sndlt_pcpt, sndlt_dp, sndlt_gds})
        EXPECT_TRUE(editor->SequenceKindButton(kind)->isVisibleTo(editor)) << kind;
    EXPECT_TRUE(editor->SequenceKindButton(sndlt_pcpt)->isChecked());

    struct TKindCase
    {
        int32_t Kind;
        QStringList Listed;
        // String numbers in button order, from BT_SND1 to BT_SND4.
        std::vector<uint16_t> Captions;
    };
    // PCPT is already checked when the page opens, so it comes last; that way each case is a real
    // change of kind.
    const TKindCase cases[] = {
        {sndlt_dp, {u"profile"_s}, {2202, 2203, 2204, 3353}},
        {sndlt_gds, {u"general"_s}, {2202, 2203, 2204, 2303}},
        {sndlt_pcpt, {u"plain"_s}, {3351, 3352, 2204, 3353}},
    };
    for (const TKindCase& kindCase : cases) {
        ChooseKind(site, *editor, kindCase.Kind);
        EXPECT_EQ(editor->Controller().DataSequencePage().SndLastListType, kindCase.Kind);
        EXPECT_EQ(ListedSequences(*editor), kindCase.Listed) << kindCase.Kind;
        const int32_t tags[] = {BT_SND1, BT_SND2, BT_SND3, BT_SND4};
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(ButtonText(*editor, tags[i]), LocalizedString(kindCase.Captions[i])) << kindCase.Kind;
    }
    // The design profile's grid shows the profile's values.
    ChooseKind(site, *editor, sndlt_dp);
    const TWClass_Table* table = editor->Controller().PageGrid().Table();
    ASSERT_NE(table, nullptr);
    // Compared by address: the grid works on the object's own profile table, not on a copy, so
    // what is edited there is the object's data.
    EXPECT_EQ(table, editor->Controller().BorlexObject()->DesignProfile.get());
    ASSERT_EQ(table->RecordCount(), 1);
    // The point 1=3 of "_DPBE:profile" arrives as the value 3.0 in the field with index 4, in the
    // single record for depth 1.
    EXPECT_EQ(table->GetRecord(0)->GetValue(4).toDouble(), 3.0);

    // A double click on the PCPT list renames nothing.
    ChooseKind(site, *editor, sndlt_pcpt);
    ClickButton(site.Driver, *editor, TB_Edit);
    QTreeWidget* list = editor->SequenceList();
    const QPoint at = list->visualItemRect(list->topLevelItem(0)).center();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    site.Driver.Settle();
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    // The double click was made in edit mode with no answer prepared, so a rename dialog would
    // have been recorded here.
    EXPECT_TRUE(site.Driver.UnexpectedWindows().isEmpty());
}

// Without kinds there is a single list, so general data appear among the others and keep their
// full name "_GDS:general"; the tile layout shows the same sequence as "general".
TEST(ObjectEditorDataSequenceImport, TheBasicLayoutListsAllSequencesUnderItsCaption)
{
    TEditorSite site;
    RegisterSoundingType(site);
    const int32_t sounding = AddSounding(site, u"CPT 1"_s, {u"plain:1=1"_s, u"_GDS:general:1=2"_s});
    TBAS_EDITOR* editor = OpenSequencePage(site, sounding);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->SequencePanel()->findChild<QLabel*>(u"SNDPanelCaption"_s)->isVisibleTo(editor));
    EXPECT_FALSE(editor->SequenceKindButton(sndlt_pcpt)->isVisibleTo(editor));
    EXPECT_EQ(editor->Controller().DataSequencePage().SequenceListKind(), sndlt_all);
    EXPECT_EQ(ListedSequences(*editor), (QStringList{u"_GDS:general"_s, u"plain"_s}));
    const std::pair<int32_t, uint16_t> captions[] = {
        {BT_SND1, 2202}, {BT_SND2, 2203}, {BT_SND3, 2204}, {BT_SND4, 2303}};
    for (const auto& [tag, caption] : captions)
        EXPECT_EQ(ButtonText(*editor, tag), LocalizedString(caption));
    site.Driver.ExpectAllWindowsSeen();
}

TEST(ObjectEditorDataSequenceImport, TheListShowsTypeNamesAndTheUnitColumnOnlyWithDataSequenceTypes)
{
    TEditorSite site;
    RegisterSoundingType(site);
    const int32_t sounding = AddSounding(site, u"CPT 1"_s, {u"qc:1=1"_s, u"fs:1=2"_s});
    TBAS_EDITOR* editor = OpenSequencePage(site, sounding);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->SequenceList()->isColumnHidden(3));
    EXPECT_EQ(ListedSequences(*editor), (QStringList{u"fs"_s, u"qc"_s}));
    // The type has no general-data mask: the page tells so.
    site.Driver.OnMessageBox([](const QString&) {});
    // Leaves the sequence page, so that the return to it further down fills the list anew with the
    // types loaded by then.
    ClickButton(site.Driver, *editor, TB_Stamm);

    // The type's file names "qc" the cone resistance; the types are read again.
    auto holder = TW_Borlex::CreateRoot<TWClass_DataSequenceTypesHolder>();
    auto* type = holder->DataSequenceTypesCPT()->AddClassToCollection<TWClass_DataSequenceType>();
    type->SetName(u"Cone"_s);
    auto* name = type->DataSequenceNameObjs()->AddClassToCollection<TWClass_DataSequenceNameObj>();
    name->SetSNDName(u"qc"_s);
    name->SetDisplayName(u"Cone resistance"_s);
    // The file is written under the object type's name and then loaded again, because the page
    // works with the loaded definitions and not with this holder.
    holder->SaveByObjecttypeDesc(SoundingType);
    SystemObjectTypeDefinitions()->LoadDataSequenceTypes();
    ClickButton(site.Driver, *editor, TB_SND);
    EXPECT_FALSE(editor->SequenceList()->isColumnHidden(3));
    // The row of "qc" keeps its place behind "fs" although its display name would sort first: the
    // order follows the stored name. "fs" has no entry in the type and keeps its own name.
    EXPECT_EQ(ListedSequences(*editor), (QStringList{u"fs"_s, u"Cone resistance"_s}));

    // File and loaded definitions outlive the test, so both are put back. The checks above it do
    // not end the test when they fail, which lets this clean-up run in that case too.
    QFile::remove(TWClass_DataSequenceTypesHolder::FileNameOf(BorlexConfig()->ConfigSystem()->SyslibFolder(),
                                                              SoundingType));
    SystemObjectTypeDefinitions()->LoadDataSequenceTypes();
    site.Driver.ExpectAllWindowsSeen();
}

// Both sequences are chosen for removal and only "b" goes, so the read-only rule is applied to
// each sequence and does not block the whole removal.
TEST(ObjectEditorDataSequenceImport, AReadOnlySequenceIsGreyAndStaysWhenTheChosenAreRemoved)
{
    TEditorSite site;
    TSequenceAutoSave autoSave;
    RegisterSoundingType(site);
    const int32_t sounding = AddSounding(site, u"CPT 1"_s, {u"a:1=1"_s, u"b:1=2"_s});
    site.Driver.OnMessageBox([](const QString&) {});
    // The editor is opened without going to the sequence page, since the rule has to be on the
    // record before the list is first filled and coloured.
    TBAS_EDITOR* editor = site.OpenEditor(sounding);
    ASSERT_NE(editor, nullptr);
    // The register record of "a" keeps its read-only rule.
    TWClass_BorlexObject* object = editor->Controller().BorlexObject();
    QString descriptor;
    ASSERT_TRUE(object->DATASEQ_IsRegistered(u"a"_s, descriptor));
    object->DATASEQ_ReturnSndRegRecord(descriptor)->RecordReadOnlyType = rroyt_ReadOnlyConditionTrue;
    ClickButton(site.Driver, *editor, TB_SND);
    QTreeWidget* list = editor->SequenceList();
    ASSERT_EQ(ListedSequences(*editor), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(list->topLevelItem(0)->foreground(0).color(),
              editor->palette().color(QPalette::Disabled, QPalette::Text));
    EXPECT_EQ(list->topLevelItem(1)->foreground(0).color(), QColor(Qt::black));
    // The chosen row is drawn on its own background.
    const QRect chosen = list->visualItemRect(list->topLevelItem(0));
    // The sample is taken 2 pixels inside the right edge at half height, clear of the text at the
    // left, so it meets the plain background of the chosen row.
    EXPECT_EQ(list->viewport()->grab().toImage().pixelColor(chosen.right() - 2, chosen.center().y()),
              QColor(216, 220, 237));

    ClickButton(site.Driver, *editor, TB_Edit);
    // Control adds "b" to the choice; "a" stays chosen from the start, so the removal is asked for
    // both.
    ClickSequence(site, *editor, u"b"_s, Qt::ControlModifier);
    site.Driver.OnMessageBox([](const QString&) {}, u"Yes"_s);
    ClickButton(site.Driver, *editor, BT_SND3);
    EXPECT_EQ(ListedSequences(*editor), QStringList{u"a"_s});
    ClickButton(site.Driver, *editor, TB_Edit);
    EXPECT_EQ(StoredSequences(site, sounding), QStringList{u"a:1=1"_s});
    site.Driver.ExpectAllWindowsSeen();
}

// The old depths 1 and 2 do not occur in the file, which has 0.5 and 1.5. Values that were merged
// instead of replaced would therefore leave extra points in the stored sequence.
TEST(ObjectEditorDataSequenceImport, ValuesImportedIntoTheCurrentSequenceReplaceItsValuesAndKeepItChosen)
{
    TEditorSite site;
    TSequenceAutoSave autoSave;
    RegisterSoundingType(site);
    const int32_t sounding = AddSounding(site, u"CPT 1"_s, {u"fs:1=1"_s, u"qc:1=1,2=2"_s});
    const QString file = WriteFile(site.Driver.Folder(), u"values.txt"_s, u"0.5 7.25\n1.5 8.5\n"_s);
    TBAS_EDITOR* editor = OpenSequencePage(site, sounding);
    ASSERT_NE(editor, nullptr);
    ClickButton(site.Driver, *editor, TB_Edit);
    ClickSequence(site, *editor, u"qc"_s);
    site.Driver.OnWindow<TDlgImpSon>([&](TDlgImpSon& dialog) {
        site.Driver.OnFileDialog(file);
        site.Driver.Click(dialog.BtnFile());
        // Item 1 is the offer to fill the current sequence, which is "qc" because it was clicked
        // before the dialog opened.
        QRadioButton* current = dialog.ModeItem(1);
        QTest::mouseClick(current, Qt::LeftButton, {}, QPoint(4, current->height() / 2));
        EXPECT_TRUE(current->isChecked());
        site.Driver.Click(dialog.ButtonOK());
    });
    ClickButton(site.Driver, *editor, BT_SND4);
    EXPECT_EQ(ListedSequences(*editor), (QStringList{u"fs"_s, u"qc"_s}));
    EXPECT_EQ(SelectedSequences(*editor), QStringList{u"qc"_s});
    ClickButton(site.Driver, *editor, TB_Edit);
    EXPECT_EQ(StoredPoints(site, sounding), (QStringList{u"fs:1=1"_s, u"qc:0.5=7.25,1.5=8.5"_s}));
    site.Driver.ExpectAllWindowsSeen();
}

// The base line is asked for after the import dialog has been confirmed. Dismissing that second
// dialog must drop the whole import, including the object's modified mark.
TEST(ObjectEditorDataSequenceImport, ACancelledRostBaseLineImportsNothing)
{
    TEditorSite site;
    RegisterSoundingType(site);
    const int32_t sounding = AddSounding(site, u"CPT 1"_s, {u"qc:1=1"_s});
    const QString file = WriteFile(site.Driver.Folder(), u"rost.pid"_s, u"1 2\n"_s);
    TBAS_EDITOR* editor = OpenSequencePage(site, sounding);
    ASSERT_NE(editor, nullptr);
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.OnWindow<TDlgImpSon>([&](TDlgImpSon& dialog) {
        ChooseFilterLine(dialog, u"ROSTSOND"_s);
        site.Driver.OnFileDialog(file);
        site.Driver.Click(dialog.BtnFile());
        site.Driver.Click(dialog.ButtonOK());
    });
    // Starts at 0.0, so the expected 0.5 also proves that the dialog really came up.
    double offered = 0.0;
    // One click on the fourth button leads to both dialogs, so this handler too must be set before
    // it.
    site.Driver.OnWindow<TDlgRostBL>([&](TDlgRostBL& dialog) {
        offered = dialog.Value();
        site.Driver.Dismiss(dialog);
    });
    ClickButton(site.Driver, *editor, BT_SND4);
    EXPECT_EQ(offered, 0.5);
    EXPECT_EQ(ListedSequences(*editor), QStringList{u"qc"_s});
    EXPECT_FALSE(editor->Controller().IsModified());
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
}

// The fourth button has a different task for each kind: it imports on general data and removes
// everything on design profiles. The test uses both in one edit session and then checks that the
// plain sequence was touched by neither.
TEST(ObjectEditorDataSequenceImport, GeneralDataImportWithItsPrefixAndDesignProfilesAreRemovedAllAtOnce)
{
    TEditorSite site;
    TSequenceAutoSave autoSave;
    RegisterSoundingType(site, LogType);
    const int32_t sounding = AddSounding(
        site, u"CPT 1"_s, {u"plain:1=1"_s, u"_DPBE:profile:1=3"_s, u"_DPLE:profile:1=2"_s}, LogType);
    const QString file = WriteFile(site.Driver.Folder(), u"values.txt"_s, u"0.5 7.25\n"_s);
    TBAS_EDITOR* editor = OpenSequencePage(site, sounding);
    ASSERT_NE(editor, nullptr);
    ClickButton(site.Driver, *editor, TB_Edit);
    ChooseKind(site, *editor, sndlt_gds);
    site.Driver.OnWindow<TDlgImpSon>([&](TDlgImpSon& dialog) {
        site.Driver.OnFileDialog(file);
        site.Driver.Click(dialog.BtnFile());
        site.Driver.Click(dialog.ButtonOK());
    });
    ClickButton(site.Driver, *editor, BT_SND4);
    const QString series = LocalizedString(1746) + u" 1"_s;
    EXPECT_EQ(ListedSequences(*editor), QStringList{series});

    // On the design profiles the fourth button removes them all after one question.
    ChooseKind(site, *editor, sndlt_dp);
    // Two stored sequences, "_DPBE:profile" and "_DPLE:profile", share one row because they form
    // one profile.
    EXPECT_EQ(ListedSequences(*editor), QStringList{u"profile"_s});
    QStringList questions;
    site.Driver.OnMessageBox([&](const QString& text) { questions.append(text); }, u"Yes"_s);
    ClickButton(site.Driver, *editor, BT_SND4);
    EXPECT_EQ(questions, QStringList{LocalizedString(2738)});
    EXPECT_EQ(ListedSequences(*editor), QStringList());
    ClickButton(site.Driver, *editor, TB_Edit);
    // The imported series is listed under its bare name but stored with "_GDS:", the prefix that
    // assigns it to its kind. Both parts of the profile are gone.
    EXPECT_EQ(StoredPoints(site, sounding),
              (QStringList{u"_GDS:"_s + series + u":0.5=7.25"_s, u"plain:1=1"_s}));
    site.Driver.ExpectAllWindowsSeen();
}

// The second sequence is chosen, so a page that fell back to the first row on the change of units
// would be noticed.
TEST(ObjectEditorDataSequenceImport, AnotherUnitSystemKeepsTheChosenSequence)
{
    TEditorSite site;
    RegisterSoundingType(site);
    const int32_t sounding = AddSounding(site, u"CPT 1"_s, {u"a:1=1"_s, u"b:2=2"_s});
    TBAS_EDITOR* editor = OpenSequencePage(site, sounding);
    ASSERT_NE(editor, nullptr);
    ClickSequence(site, *editor, u"b"_s);
    site.Driver.OnMessageBox([](const QString&) {});
    ChooseUnitSystem(site.Driver, 1);
    EXPECT_EQ(editor->Controller().GBActEditor, SNDEditor);
    EXPECT_EQ(SelectedSequences(*editor), QStringList{u"b"_s});
    EXPECT_EQ(GridRecords(*editor), QStringList{u"2=2"_s});
    // The unit system is set once more after the checks, so that the one chosen above does not
    // carry over into later tests.
    SetCurrentUserUnitSystemGUID(QString());
}

// Two sequences at depth 1 form one grid row with a value from each. Changing one cell must reach
// the right sequence and leave the other as it was.
TEST(ObjectEditorDataSequenceImport, AnEditedDesignProfileIsWrittenBackIntoItsSequences)
{
    TEditorSite site;
    TSequenceAutoSave autoSave;
    RegisterSoundingType(site, LogType);
    const int32_t sounding =
        AddSounding(site, u"CPT 1"_s, {u"_DPBE:profile:1=3"_s, u"_DPLE:profile:1=2"_s}, LogType);
    TBAS_EDITOR* editor = OpenSequencePage(site, sounding);
    ASSERT_NE(editor, nullptr);
    ChooseKind(site, *editor, sndlt_dp);
    ClickButton(site.Driver, *editor, TB_Edit);
    TBorlexCxGrid* grid = editor->PageGridWidget();
    ASSERT_NE(grid, nullptr);
    // The grid must accept input before a cell can be edited, so the test ends here if edit mode
    // did not reach it.
    ASSERT_TRUE(grid->DataEdit());
    const TWClass_FieldDefs* fields = grid->Table()->TableStructure()->FieldDefs();
    // The column is found by its field name "BE", so the test does not depend on the order of the
    // columns. Row 0 is the only depth.
    EXPECT_TRUE(grid->EditCell(0, int(fields->FindFieldIndex(u"BE"_s)), u"4"_s));
    ClickButton(site.Driver, *editor, TB_Edit);
    const QStringList stored = StoredPoints(site, sounding);
    // The new 4 is stored under "_DPBE:" while "_DPLE:" keeps its 2. Only these two entries are
    // looked for, so further sequences in the store would not fail the test.
    EXPECT_TRUE(stored.contains(u"_DPBE:profile:1=4"_s)) << stored.join(u' ').toStdString();
    EXPECT_TRUE(stored.contains(u"_DPLE:profile:1=2"_s)) << stored.join(u' ').toStdString();
    site.Driver.ExpectAllWindowsSeen();
}
