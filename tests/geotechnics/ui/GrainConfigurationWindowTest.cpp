// The grain-size configuration from the system tree of the running program: its property dialog
// (Cancel keeps the file byte for byte, OK writes it) and the import window, which appends the
// entries of another file that are new by name.
#include "BorlexTestSupport.h"
#include "PropertyDialogSteps.h"
#include "TBorlexWindowDriver.h"

#include "editor/ui/TBorlexClassEditPanel.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "geotechnics/grainsize/TW_GrainSizeCatalogue.h"
#include "geotechnics/ui/TGrainConfigurationImport.h"
#include "geotechnics/ui/TWFRM_GrainConfAreometer.h"
#include "geotechnics/ui/TWFRM_GrainConfDispersion.h"
#include "geotechnics/ui/TWFRM_GrainConfAreometerDefaultTimesSet.h"
#include "geotechnics/ui/TWFRM_GrainConfCurveAreas.h"
#include "geotechnics/ui/TWFRM_GrainConfFilterSet.h"
#include "geotechnics/ui/TWFRM_GrainConfIdent.h"
#include "foundation/graphics/TW_PolyCurve.h"
#include "gui/TBorlexCBDropDownList.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/ui/TBorlexDataGrid.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TWFRM_Collection.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QFile>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace PropertyDialogSteps;

namespace GrainConfigurationWindowTestDetail {

// The path comes from the running configuration, so ask for it after the driver has started the
// program. A test that stops the program and still needs the file keeps the returned string, as
// the test with the damaged catalogue does.
QString CatalogueFile()
{
    return BorlexConfig()->ConfigSystem()->GrainConfFile();
}

// Returns the names in collection order, duplicates included. Comparing the list as a whole
// therefore checks order and number as well as the names: a set imported twice would show up as an
// extra entry.
QStringList WrittenSetNames(const TWClass_GrainConfFilterSets* sets)
{
    QStringList names;
    for (qsizetype i = 0; i < sets->Count(); ++i)
        names.append(sets->Item(i)->FilterSetName());
    return names;
}

// Loads the file into a root object of its own, separate from SharedGrainConfiguration(), so that
// what a test checks comes from the disk and not from the program's memory. The caller owns the
// result, and pointers taken from it, such as Item(0), end with it.
std::unique_ptr<TWClass_GrainConfiguration> ReadCatalogue(const QString& file)
{
    auto catalogue = TW_Borlex::CreateRoot<TWClass_GrainConfiguration>();
    catalogue->LoadConfigFile(file);
    return catalogue;
}

// Chooses the file in the open-file dialog that the button opens.
void ChooseInFileDialog(TBorlexWindowDriver& driver, QAbstractButton* button, const QString& file)
{
    // The answer is registered before the click because the click is what opens the dialog. In the
    // reverse order the dialog would come up with no answer waiting for it.
    driver.OnFileDialog(file);
    driver.Click(button);
}

}

using namespace GrainConfigurationWindowTestDetail;

// Runs the dialog twice on the same node. The first run adds a set and cancels, the second adds
// one and presses OK, so the final count also shows that nothing of the cancelled run was carried
// over.
TEST(GrainConfigurationWindow, TheDialogShowsTheSevenCollectionsAndCancelKeepsTheFile)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    // The caption of the root node is read from the tree and not written out, since it is the
    // first element of the path that SelectNode follows.
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    const QString file = CatalogueFile();
    const QByteArray before = Bytes(file);
    // The later comparison with these bytes means something only if there was content to begin
    // with; two empty results would also be equal.
    ASSERT_FALSE(before.isEmpty());
    ASSERT_TRUE(SharedGrainConfiguration().LoadedFromFile);
    const QStringList node{root, LocalizedString(5775)};
    driver.SelectNode(node);
    // This only registers the handler. Its body runs when ClickCommand opens the dialog further
    // down, so the statements between here and that click are executed first.
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(4885));
        TBorlexTreeView* tree = dialog.ClassEditPanel()->PropertyTV();
        // An ASSERT_ that fails inside the lambda leaves the lambda and not the test; the
        // statements after ClickCommand still run.
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        QStringList captions;
        for (int i = 0; i < tree->topLevelItem(0)->childCount(); ++i)
            captions.append(tree->topLevelItem(0)->child(i)->text(0));
        EXPECT_EQ(captions.size(), 7) << captions.join(u" / "_s).toStdString();
        // The captions are joined and searched as one text, so their order in the tree does not
        // matter here. The number of entries is fixed by the check before the loop.
        for (uint16_t text : {5780, 5456, 5797, 5776, 5374, 5335, 5363})
            EXPECT_TRUE(captions.join(u'|').contains(LocalizedString(text))) << text;
        // A set added, then the dialog cancelled.
        auto* catalogue = static_cast<TWClass_GrainConfiguration*>(dialog.WorkParams);
        // Selecting the collection itself, and not one of its sets, brings up the general
        // collection page with the Add button.
        ASSERT_TRUE(SelectInDialog(dialog, catalogue->FilterSets()));
        auto* collection = ShownFrame<TWFRM_Collection>(dialog);
        ASSERT_NE(collection, nullptr);
        const qsizetype sets = catalogue->FilterSets()->Count();
        driver.Click(collection->Button(TWFRM_Collection::cb_Add));
        // The new set is in the dialog's working catalogue at once, before any button closes the
        // dialog. That makes the Cancel below a real test: there is a change to throw away.
        EXPECT_EQ(catalogue->FilterSets()->Count(), sets + 1);
        driver.Click(dialog.ButtonCancel);
    });
    // Taken before the dialog opens, although it stands below the lambda that adds a set. It is
    // the base for both runs: unchanged after Cancel, one more after OK.
    const qsizetype setsBefore = SharedGrainConfiguration().FilterSets()->Count();
    driver.ClickCommand(LocalizedString(5775));
    // The expectations in the handler count only if the handler ran. This check ties them to the
    // test, since a dialog that never opened would otherwise leave them untried.
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(Bytes(file), before);
    // The set was added to the dialog's WorkParams. An unchanged shared count shows that the
    // dialog works on a catalogue of its own and that Cancel does not hand it over.
    EXPECT_EQ(SharedGrainConfiguration().FilterSets()->Count(), setsBefore);

    // OK writes the catalogue with the new set.
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        // Fetched again from the new dialog, because the pointers of the first run belonged to a
        // working catalogue that went with its dialog. The cast is unchecked and holds because
        // this node opens the dialog on a grain configuration.
        auto* catalogue = static_cast<TWClass_GrainConfiguration*>(dialog.WorkParams);
        ASSERT_TRUE(SelectInDialog(dialog, catalogue->FilterSets()));
        auto* collection = ShownFrame<TWFRM_Collection>(dialog);
        ASSERT_NE(collection, nullptr);
        driver.Click(collection->Button(TWFRM_Collection::cb_Add));
        // Add appends, so the new set is the last one. The name is set directly on the object,
        // without going through the set's page, and the check of the last written name relies on
        // the same position.
        catalogue->FilterSets()->Item(catalogue->FilterSets()->Count() - 1)->SetFilterSetName(u"Lab 2027"_s);
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(5775));
    driver.ExpectAllWindowsSeen();
    const auto written = ReadCatalogue(file);
    // One more and not two: with 3 sets at the start, the cancelled run must leave 3 and the
    // confirmed run must write 4.
    EXPECT_EQ(written->FilterSets()->Count(), setsBefore + 1);
    EXPECT_EQ(WrittenSetNames(written->FilterSets()).last(), u"Lab 2027"_s);
}

// Imports a file holding one known and one new name, presses OK twice and closes with Cancel. The
// result must be the same as after a single import, in the file and in memory.
TEST(GrainConfigurationWindow, TheImportAppendsNewNamesOnce)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    const QString file = CatalogueFile();
    const QStringList namesBefore = WrittenSetNames(ReadCatalogue(file)->FilterSets());
    ASSERT_FALSE(namesBefore.isEmpty());
    // Another laboratory's file: one set known by name (with other sieves), one new.
    auto other = TW_Borlex::CreateRoot<TWClass_GrainConfiguration>();
    // The first name is already in the catalogue and must be skipped, the second must be appended.
    // Both sets get a single sieve, so a sieve count of 1 later marks a set that came from the
    // import file.
    for (const QString& name : {namesBefore.first(), u"Field lab"_s}) {
        auto* set = other->FilterSets()->AddClassToCollection<TWClass_GrainConfFilterSet>();
        set->SetFilterSetName(name);
        set->Filters()->AddFilter(5);
    }
    const QString importFile = driver.Folder() + u"lab.wxc"_s;
    other->SaveConfigFile(importFile);
    const QString damaged = driver.Folder() + u"damaged.wxc"_s;
    {
        QFile out(damaged);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("no catalogue");
    }
    // The import is a second command of the same tree node: the caption 5775 selects the node and
    // opens the properties, while 2303 opens this window.
    driver.SelectNode({root, LocalizedString(5775)});
    driver.OnWindow<TGrainConfigurationImport>([&](TGrainConfigurationImport& form) {
        EXPECT_EQ(form.windowTitle(), LocalizedString(5775) + u" - "_s + LocalizedString(2303));
        EXPECT_EQ(form.LblWXC()->text(), LocalizedString(5437));
        // Before a file is chosen there is nothing to merge, so OK starts out disabled.
        EXPECT_FALSE(form.ButtonOK()->isEnabled());
        // The casts give the list one element type; the speed button and the ordinary buttons are
        // of different classes, and the loop could not deduce a common one from the bare pointers.
        for (QAbstractButton* button : {static_cast<QAbstractButton*>(form.SpdWXC()),
                                        static_cast<QAbstractButton*>(form.ButtonOK()),
                                        static_cast<QAbstractButton*>(form.ButtonCancel())}) {
            EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
            EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
        }
        // A damaged file: 5455 in red and OK disabled.
        ChooseInFileDialog(driver, form.SpdWXC(), damaged);
        EXPECT_EQ(form.LblStatus()->text(), LocalizedString(5455));
        EXPECT_TRUE(form.LblStatus()->styleSheet().contains(u"red"_s));
        EXPECT_FALSE(form.ButtonOK()->isEnabled());
        // The same window takes a second choice after the failed one. The good file has to undo
        // what the damaged one left behind: the error text goes and OK becomes available.
        ChooseInFileDialog(driver, form.SpdWXC(), importFile);
        EXPECT_EQ(form.LblWXC()->text(), u"lab.wxc"_s);
        EXPECT_TRUE(form.LblStatus()->text().isEmpty());
        ASSERT_TRUE(form.ButtonOK()->isEnabled());
        // The file is read once, when chosen: OK merges what was read.
        ASSERT_TRUE(QFile::remove(importFile));
        driver.Click(form.ButtonOK());
        EXPECT_EQ(form.LblStatus()->text(), LocalizedString(1043));
        // A second import adds nothing; the window stays open.
        driver.Click(form.ButtonOK());
        EXPECT_TRUE(form.ButtonOK()->isEnabled());
        // The window is closed with Cancel after OK has merged. The file is still expected to hold
        // the new set, so Cancel closes the window and does not take back an import already made.
        driver.Click(form.ButtonCancel());
    });
    driver.ClickCommand(LocalizedString(2303));
    driver.ExpectAllWindowsSeen();
    const auto written = ReadCatalogue(file);
    // Comparing the full list covers three things: the known name was not added a second time, the
    // new one stands at the end, and the second OK did not append it again.
    EXPECT_EQ(WrittenSetNames(written->FilterSets()), namesBefore + QStringList{u"Field lab"_s});
    // The known set kept its own sieves.
    EXPECT_NE(written->FilterSets()->Item(0)->Filters()->Count(), 1);
    // The shared catalogue has to follow the file without a restart.
    EXPECT_EQ(WrittenSetNames(SharedGrainConfiguration().FilterSets()), namesBefore + QStringList{u"Field lab"_s});
}

TEST(GrainConfigurationWindow, WithoutTheRightToEditOnlyTheViewIsOffered)
{
    TBorlexWindowDriver driver;
    driver.Start();
    // The right is taken away in the running configuration, and the program is then stopped and
    // started again so that the second run begins with the changed setting. The window and its
    // tree must come from that second start.
    BorlexConfig()->WriteString(u"System"_s, u"SysObjChange"_s, u"0"_s);
    driver.Stop();
    TBorlexOM& window = driver.Start();
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    const QByteArray before = Bytes(CatalogueFile());
    driver.SelectNode({root, LocalizedString(5775)});
    QStringList captions;
    for (const auto& entry : driver.CommandList())
        captions.append(entry.Caption);
    // The exact list shows that the import command, which the node offers with the right to edit,
    // is gone, and that the properties command has stayed.
    EXPECT_EQ(captions, QStringList{LocalizedString(5775)});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        // The view carries another title than the editing dialog, 4886 with a colon where the
        // other has 4885. This tells the two apart, as both are windows of the same class.
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(4886) + u':');
        driver.Dismiss(dialog);
    });
    driver.ClickCommand(LocalizedString(5775));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(Bytes(CatalogueFile()), before);
}

TEST(GrainConfigurationWindow, AMissingCatalogueOpensNothingAndNames5811)
{
    TBorlexWindowDriver driver;
    driver.Start();
    // The path is fetched while the program still runs and kept, because the file is replaced
    // between the two runs.
    const QString file = CatalogueFile();
    driver.Stop();
    ASSERT_TRUE(QFile::remove(file));
    // A file of the configuration folder the start cannot read.
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("damaged");
    }
    // The start says once that the file does not read.
    QString atStart;
    // Registered before Start, since the message appears during the start itself. The text is kept
    // in a variable outside the handler and checked once the start is over.
    driver.OnMessageBox([&](const QString& text) { atStart = text; });
    TBorlexOM& window = driver.Start();
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(atStart.contains(u"GrainConf.wxc"_s)) << atStart.toStdString();
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    driver.SelectNode({root, LocalizedString(5775)});
    QString shown;
    // The lines are joined so that the file name is found whichever line of the error dialog
    // carries it.
    driver.OnErrorDialog([&](const QStringList& lines) { shown = lines.join(u' '); });
    driver.ClickCommand(LocalizedString(5775));
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(shown.contains(u"GrainConf.wxc"_s)) << shown.toStdString();
    // Neither the start nor the refused command may write over a file that could not be read; its
    // content stays for the user to look at or replace.
    EXPECT_EQ(Bytes(file), QByteArray("damaged"));
}

TEST(GrainConfigurationWindow, AHydrometerOfAnOlderFileAndItsCorrections)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    // The old values are put into the shared catalogue before the dialog opens, and the dialog's
    // working catalogue starts out with them. Changing the shared object once the dialog is open
    // would come too late for the page.
    TWClass_GrainConfiguration& shared = SharedGrainConfiguration();
    ASSERT_GT(shared.Areometers()->Count(), 0);
    // Heights where the reading interval belongs, as older files kept them.
    shared.Areometers()->Item(0)->SetReal(TWClass_GrainConfAreometer::PropHeight8, 8.2);
    shared.Areometers()->Item(0)->SetReal(TWClass_GrainConfAreometer::PropMenKorr, 0);
    shared.Areometers()->Item(0)->SetReal(TWClass_GrainConfAreometer::PropAreoKorr, 0);
    // More decimals than the page shows.
    shared.Areometers()->Item(0)->SetReal(TWClass_GrainConfAreometer::PropVolume, 12.345);
    driver.SelectNode({root, LocalizedString(5775)});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        auto* catalogue = static_cast<TWClass_GrainConfiguration*>(dialog.WorkParams);
        TWClass_GrainConfAreometer* areometer = catalogue->Areometers()->Item(0);
        ASSERT_TRUE(SelectInDialog(dialog, areometer));
        auto* frame = ShownFrame<TWFRM_GrainConfAreometer>(dialog);
        ASSERT_NE(frame, nullptr);
        EXPECT_DOUBLE_EQ(frame->Edit(TWClass_GrainConfAreometer::PropHeight1)->Value(), 0.995);
        // The 8.2 put in above does not appear as the upper limit of the reading interval; the
        // page shows 1.03 in its place.
        EXPECT_DOUBLE_EQ(frame->Edit(TWClass_GrainConfAreometer::PropHeight8)->Value(), 1.03);
        // With both parts 0 the total is typed; then it is their sum.
        driver.Type(frame->Edit(TWClass_GrainConfAreometer::PropFullKorr), u"1,2"_s);
        EXPECT_DOUBLE_EQ(areometer->Real(TWClass_GrainConfAreometer::PropFullKorr), 1.2);
        // Entering a part ends the typed total: 1.2 gives way to 0.5 + 0.25 = 0.75. The two parts
        // are typed with a comma and with a point, so both decimal signs have to be understood.
        driver.Type(frame->Edit(TWClass_GrainConfAreometer::PropMenKorr), u"0,5"_s);
        driver.Type(frame->Edit(TWClass_GrainConfAreometer::PropAreoKorr), u"0.25"_s);
        EXPECT_DOUBLE_EQ(frame->Edit(TWClass_GrainConfAreometer::PropFullKorr)->Value(), 0.75);
        driver.Type(frame->TbxName(), u"H 7"_s);
        // A typed upper limit and a typed measure: both as typed, and the volume beside them keeps
        // its decimals, also when the page is filled again after leaving it.
        driver.Type(frame->Edit(TWClass_GrainConfAreometer::PropHeight8), u"8,5"_s);
        driver.Type(frame->Edit(TWClass_GrainConfAreometer::PropScale), u"3,25"_s);
        // Compared exactly on purpose. If the page wrote the volume back from its field, which
        // shows fewer decimals, 12.345 would come back rounded.
        EXPECT_EQ(areometer->Real(TWClass_GrainConfAreometer::PropVolume), 12.345);
        // Going to the collection and back makes the page fill itself from the object again. The
        // frame pointer is fetched anew afterwards, since the old one need not be the frame now
        // shown.
        ASSERT_TRUE(SelectInDialog(dialog, catalogue->Areometers()));
        ASSERT_TRUE(SelectInDialog(dialog, areometer));
        frame = ShownFrame<TWFRM_GrainConfAreometer>(dialog);
        ASSERT_NE(frame, nullptr);
        // The replacement of old heights must not catch a value the user typed. Both are far above
        // 1.03, yet the 8.2 from the old data gave way while the typed 8.5 stays.
        EXPECT_DOUBLE_EQ(frame->Edit(TWClass_GrainConfAreometer::PropHeight8)->Value(), 8.5);
        // Typed directly before OK with no change of page in between, so OK has to save the last
        // entry of the page still showing.
        driver.Type(frame->Edit(TWClass_GrainConfAreometer::PropHeightBody), u"14"_s);
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(5775));
    driver.ExpectAllWindowsSeen();
    const auto written = ReadCatalogue(CatalogueFile());
    const TWClass_GrainConfAreometer* stored = written->Areometers()->Item(0);
    EXPECT_EQ(stored->Name(), u"H 7"_s);
    EXPECT_DOUBLE_EQ(stored->Real(TWClass_GrainConfAreometer::PropMenKorr), 0.5);
    EXPECT_DOUBLE_EQ(stored->Real(TWClass_GrainConfAreometer::PropAreoKorr), 0.25);
    EXPECT_DOUBLE_EQ(stored->Real(TWClass_GrainConfAreometer::PropFullKorr), 0.75);
    // The interval as the page showed it is also what is written, 0.995 at the lower end, while
    // the upper end is the typed 8.5.
    EXPECT_EQ(stored->Real(TWClass_GrainConfAreometer::PropHeight1), 0.995);
    EXPECT_EQ(stored->Real(TWClass_GrainConfAreometer::PropHeight8), 8.5);
    EXPECT_EQ(stored->Real(TWClass_GrainConfAreometer::PropScale), 3.25);
    EXPECT_EQ(stored->Real(TWClass_GrainConfAreometer::PropHeightBody), 14);
    EXPECT_EQ(stored->Real(TWClass_GrainConfAreometer::PropVolume), 12.345);
}

TEST(GrainConfigurationWindow, AFlocculantWithAFormulaThatDoesNotEvaluateIsRefused)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    ASSERT_GT(SharedGrainConfiguration().Dispersions()->Count(), 0);
    driver.SelectNode({root, LocalizedString(5775)});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        auto* catalogue = static_cast<TWClass_GrainConfiguration*>(dialog.WorkParams);
        TWClass_GrainConfDispersion* agent = catalogue->Dispersions()->Item(0);
        ASSERT_TRUE(SelectInDialog(dialog, agent));
        auto* frame = ShownFrame<TWFRM_GrainConfDispersion>(dialog);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->TbxName()->text(), agent->Name());
        driver.Type(frame->TbxName(), u"Sodium pyrophosphate"_s);
        // The name reaches the object while it is typed, without leaving the page. That is why the
        // last check of this test can tell the working catalogue from the shared one.
        EXPECT_EQ(agent->Name(), u"Sodium pyrophosphate"_s);
        // A density formula that does not evaluate: leaving the page names it and keeps the user.
        frame->MemDensity()->setFocus();
        // Selecting the text first makes the keys replace the old formula. Without it "1+(" would
        // be inserted into the existing text and the comparison below would fail.
        frame->MemDensity()->selectAll();
        QTest::keyClicks(frame->MemDensity(), u"1+("_s);
        // The object takes the unfinished formula as it stands; a half-typed formula must be
        // possible while typing. The objection comes when the page is checked.
        EXPECT_EQ(agent->Density(), u"1+("_s);
        // The box wraps its lines.
        driver.OnMessageBox([](const QString& text) { EXPECT_EQ(text.simplified(), LocalizedString(5467).simplified()); });
        // Calls the check directly in place of a change of page. The message handler has to be
        // registered beforehand, because the box opens inside this call.
        EXPECT_FALSE(frame->CheckFrameValid(true));
        // Cancel has to close the dialog even though the page still holds a formula that does not
        // evaluate.
        driver.Click(dialog.ButtonCancel);
    });
    driver.ClickCommand(LocalizedString(5775));
    driver.ExpectAllWindowsSeen();
    EXPECT_NE(SharedGrainConfiguration().Dispersions()->Item(0)->Name(), u"Sodium pyrophosphate"_s);
}

// A sieve set's page: the grid shows the mesh sizes largest first; leaving the page keeps each once,
// and a row deleted with the page's button is gone; OK writes the set.
TEST(GrainConfigurationWindow, ASieveSetKeepsEachMeshSizeOnceLargestFirst)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    TWClass_GrainConfFilterSet* shared = SharedGrainConfiguration().FilterSets()->Item(0);
    ASSERT_NE(shared, nullptr);
    // The set is emptied and refilled with known sizes, out of order and with 2 twice, so that
    // both sorting and removing duplicates have something to do. Its name is kept for the
    // comparison with the file.
    shared->Filters()->Clear();
    for (double diameter : {2.0, 0.063, 2.0, 1.0})
        shared->Filters()->AddFilter(diameter);
    const QString name = shared->FilterSetName();
    driver.SelectNode({root, LocalizedString(5775)});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        auto* catalogue = static_cast<TWClass_GrainConfiguration*>(dialog.WorkParams);
        TWClass_GrainConfFilterSet* set = catalogue->FilterSets()->Item(0);
        ASSERT_TRUE(SelectInDialog(dialog, set));
        auto* page = ShownFrame<TWFRM_GrainConfFilterSet>(dialog);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->Grid(), nullptr);
        EXPECT_FALSE(page->SbDel()->toolTip().isEmpty());
        EXPECT_FALSE(page->SbDel()->icon().isNull());
        // Four rows: the double 2 is still there when the page opens, as duplicates go when the
        // page is left.
        ASSERT_EQ(page->Grid()->Table()->TableData()->RecordCount(), 4);
        // Leaving the page: 2, 1 and 0.063.
        ASSERT_TRUE(ClickInDialog(dialog, catalogue->FilterSets()));
        ASSERT_EQ(set->Filters()->Count(), 3);
        EXPECT_EQ(set->Filters()->Item(0)->FilterDiameter(), 2);
        EXPECT_EQ(set->Filters()->Item(1)->FilterDiameter(), 1);
        EXPECT_EQ(set->Filters()->Item(2)->FilterDiameter(), 0.063);
        // Back on the page, the sieve of 1 mm deleted with the button.
        ASSERT_TRUE(ClickInDialog(dialog, set));
        page = ShownFrame<TWFRM_GrainConfFilterSet>(dialog);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->Grid()->Table()->TableData()->RecordCount(), 3);
        // Rows count from 0. With 2, 1 and 0.063 in the grid, row 1 is the sieve of 1 mm.
        page->Grid()->FocusRow(1);
        driver.Click(page->SbDel());
        // The row is gone from the grid at once. The page is not left before OK, so OK itself has
        // to carry the deletion into the set.
        EXPECT_EQ(page->Grid()->Table()->TableData()->RecordCount(), 2);
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(5775));
    driver.ExpectAllWindowsSeen();
    const auto written = ReadCatalogue(CatalogueFile());
    const TWClass_GrainConfFilterSet* stored = written->FilterSets()->Item(0);
    EXPECT_EQ(stored->FilterSetName(), name);
    ASSERT_EQ(stored->Filters()->Count(), 2);
    EXPECT_EQ(stored->Filters()->Item(0)->FilterDiameter(), 2);
    EXPECT_EQ(stored->Filters()->Item(1)->FilterDiameter(), 0.063);
}

// A set of reading times: an hour beyond 23 is refused at its cell and the time keeps its hours;
// leaving the page keeps the times shortest first; OK writes them.
TEST(GrainConfigurationWindow, ReadingTimesAreTakenAsTypedShortestFirst)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    TWClass_GrainConfiguration& shared = SharedGrainConfiguration();
    // The catalogue may hold no set of times; one is added then, so that Item(0) exists here and
    // in the dialog. An empty name is filled for the same reason, to start from a usable set.
    if (shared.AreometerDefaultTimesSets()->Count() == 0)
        shared.AreometerDefaultTimesSets()->AddClassToCollection<TWClass_GrainConfAreometerDefaultTimesSet>();
    TWClass_GrainConfAreometerDefaultTimesSet* times = shared.AreometerDefaultTimesSets()->Item(0);
    if (times->Name().isEmpty())
        times->SetName(u"Times 1"_s);
    times->Times()->Clear();
    // The second argument is the hours and the fourth the seconds, so 2 hours are entered before
    // 30 seconds: the wrong order for a list that is to run from the shortest time.
    times->Times()->AddTime(0, 2, 0, 0);
    times->Times()->AddTime(0, 0, 0, 30);
    driver.SelectNode({root, LocalizedString(5775)});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        auto* catalogue = static_cast<TWClass_GrainConfiguration*>(dialog.WorkParams);
        TWClass_GrainConfAreometerDefaultTimesSet* set = catalogue->AreometerDefaultTimesSets()->Item(0);
        ASSERT_TRUE(SelectInDialog(dialog, set));
        auto* page = ShownFrame<TWFRM_GrainConfAreometerDefaultTimesSet>(dialog);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->Grid(), nullptr);
        ASSERT_EQ(page->Grid()->Table()->TableData()->RecordCount(), 2);
        QStringList refusals;
        driver.OnMessageBox([&](const QString& text) { refusals.append(text); });
        // Row 0 is still the 2 hour time, as the grid keeps the entered order until the page is
        // left. The refused edit returns false and shows its message once, and the cell can be
        // edited again directly afterwards.
        EXPECT_FALSE(page->Grid()->EditCell(0, 1, u"25"_s));
        EXPECT_EQ(refusals.size(), 1);
        EXPECT_EQ(refusals.value(0).simplified(), OutOfRangeMessage(0, 23, 0).simplified());
        EXPECT_TRUE(page->Grid()->EditCell(0, 1, u"1"_s));
        ASSERT_TRUE(ClickInDialog(dialog, catalogue->AreometerDefaultTimesSets()));
        ASSERT_EQ(set->Times()->Count(), 2);
        // The edit turned 2 hours into 1 hour in row 0. Leaving the page then moves the 30 seconds
        // ahead of it, so the edited time is now Item(1).
        EXPECT_EQ(set->Times()->Item(0)->Seconds(), 30);
        EXPECT_EQ(set->Times()->Item(1)->Hours(), 1);
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(5775));
    driver.ExpectAllWindowsSeen();
    const auto written = ReadCatalogue(CatalogueFile());
    const TWClass_GrainConfAreometerDefaultTimes* stored = written->AreometerDefaultTimesSets()->Item(0)->Times();
    ASSERT_EQ(stored->Count(), 2);
    EXPECT_EQ(stored->Item(0)->Seconds(), 30);
    EXPECT_EQ(stored->Item(1)->Hours(), 1);
    EXPECT_EQ(stored->Item(1)->Minutes(), 0);
}

// A set of area curves: the curve type chosen with the keyboard, a quality above 50 refused at its
// field and 12 taken, the points smallest diameter first when the page is left; OK writes them.
TEST(GrainConfigurationWindow, AreaCurvesTakeTheirTypeQualityAndPoints)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    TWClass_GrainConfiguration& shared = SharedGrainConfiguration();
    if (shared.CurvesAreas()->Count() == 0)
        shared.CurvesAreas()->AddClassToCollection<TWClass_GrainConfCurveAreas>();
    TWClass_GrainConfCurveAreas* curves = shared.CurvesAreas()->Item(0);
    if (curves->Name().isEmpty())
        curves->SetName(u"Areas 1"_s);
    curves->Areas()->Clear();
    // The larger diameter is added first, so the order found after leaving the page cannot simply
    // be the order of entry.
    curves->Areas()->AddArea(0.2, 0, 10);
    curves->Areas()->AddArea(0.06, 5, 20);
    curves->PolyCurve()->SetPolyCurveType(twpdt_linear);
    curves->PolyCurve()->SetSplineQuality(5);
    driver.SelectNode({root, LocalizedString(5775)});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        auto* catalogue = static_cast<TWClass_GrainConfiguration*>(dialog.WorkParams);
        TWClass_GrainConfCurveAreas* set = catalogue->CurvesAreas()->Item(0);
        ASSERT_TRUE(SelectInDialog(dialog, set));
        auto* page = ShownFrame<TWFRM_GrainConfCurveAreas>(dialog);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->Grid(), nullptr);
        ASSERT_EQ(page->Grid()->Table()->TableData()->RecordCount(), 2);
        // The test starts from the linear type set above, and one step down has to land on the
        // spline. It therefore depends on the spline following directly after the linear type in
        // the list.
        QTest::keyClick(page->DdlInterpolation(), Qt::Key_Down);
        EXPECT_EQ(set->PolyCurve()->PolyCurveType(), twpdt_spline);
        QString refusal;
        driver.OnMessageBox([&](const QString& text) { refusal = text; });
        // 51 is the first whole number above the limit. The Tab key leaves the field, which brings
        // up the refusal, and the quality must then still be the 5 set at the start and not a
        // value cut down to 50.
        driver.Type(page->TbxQual(), u"51"_s);
        QTest::keyClick(page->TbxQual()->Editor(), Qt::Key_Tab);
        EXPECT_FALSE(refusal.isEmpty()) << "a quality above 50 is refused at its field";
        EXPECT_EQ(set->PolyCurve()->SplineQuality(), 5);
        driver.Type(page->TbxQual(), u"12"_s);
        EXPECT_EQ(set->PolyCurve()->SplineQuality(), 12);
        // Row 0 is the point at 0.06 mm although it was added second, because this grid already
        // shows the smallest diameter first. Its upper share goes from 20 to 12.5, again typed
        // with a comma.
        EXPECT_TRUE(page->Grid()->EditCell(0, 2, u"12,5"_s));
        ASSERT_TRUE(ClickInDialog(dialog, catalogue->CurvesAreas()));
        ASSERT_EQ(set->Areas()->Count(), 2);
        EXPECT_EQ(set->Areas()->Item(0)->Diameter(), 0.06);
        EXPECT_EQ(set->Areas()->Item(1)->Diameter(), 0.2);
        EXPECT_EQ(set->Areas()->Item(0)->ToA(), 12.5);
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(5775));
    driver.ExpectAllWindowsSeen();
    const auto written = ReadCatalogue(CatalogueFile());
    const TWClass_GrainConfCurveAreas* stored = written->CurvesAreas()->Item(0);
    EXPECT_EQ(stored->PolyCurve()->PolyCurveType(), twpdt_spline);
    EXPECT_EQ(stored->PolyCurve()->SplineQuality(), 12);
    ASSERT_EQ(stored->Areas()->Count(), 2);
    EXPECT_EQ(stored->Areas()->Item(0)->Diameter(), 0.06);
    // The upper share typed into the first row (then 0.06 mm) stays as typed.
    EXPECT_EQ(stored->Areas()->Item(0)->ToA(), 12.5);
}

// A soil classification rule: a share above 98 refused at its field and 5 taken, a new range
// starting where the last one ends, a long name typed into a cell; OK writes the rule.
TEST(GrainConfigurationWindow, ARuleTakesItsSharesAndRanges)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    TWClass_GrainConfiguration& shared = SharedGrainConfiguration();
    // The rule is added at the end of the shared catalogue, and its index is kept. The same index
    // finds it in the dialog's working catalogue and in the written file, which requires both to
    // keep the order of the rules.
    auto* rule = shared.Idents()->AddClassToCollection<TWClass_GrainConfIdent>();
    rule->SetName(u"Lab rule"_s);
    rule->Ranges()->Clear();
    rule->Ranges()->AddRange(0, 0.063, u"Silt"_s, u"U"_s);
    rule->Ranges()->AddRange(0.063, 2, u"Sand"_s, u"S"_s);
    const qsizetype index = shared.Idents()->Count() - 1;
    driver.SelectNode({root, LocalizedString(5775)});
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        auto* catalogue = static_cast<TWClass_GrainConfiguration*>(dialog.WorkParams);
        TWClass_GrainConfIdent* edited = catalogue->Idents()->Item(index);
        ASSERT_TRUE(SelectInDialog(dialog, edited));
        auto* page = ShownFrame<TWFRM_GrainConfIdent>(dialog);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->Grid(), nullptr);
        QString refusal;
        driver.OnMessageBox([&](const QString& text) { refusal = text; });
        driver.Type(page->TbxLowerValue(), u"99"_s);
        QTest::keyClick(page->TbxLowerValue()->Editor(), Qt::Key_Tab);
        EXPECT_FALSE(refusal.isEmpty()) << "a share above 98 is refused at its field";
        // The new rule starts with a lower share of 0. The refused 99 must leave it there, and the
        // 5 typed next is taken without further steps.
        EXPECT_EQ(edited->LowerValue(), 0);
        driver.Type(page->TbxLowerValue(), u"5"_s);
        EXPECT_EQ(edited->LowerValue(), 5);
        driver.Type(page->TbxLowerSign(), u"'"_s);
        // A new range starts at 2, where sand ends; it is deleted again with the button.
        TWClass_Record* added = page->Grid()->InsertRecord();
        ASSERT_NE(added, nullptr);
        // Column 1 holds the start of the range as text. The last range runs from 0.063 to 2, so
        // the new one begins at "2" and leaves no gap.
        EXPECT_EQ(added->GetValue(1), u"2"_s);
        ASSERT_EQ(page->Grid()->Table()->TableData()->RecordCount(), 3);
        // The inserted range is the third row, index 2. Focusing it first matters, since the
        // button deletes the focused row and sand in row 1 is still needed.
        page->Grid()->FocusRow(2);
        driver.Click(page->SbDel());
        ASSERT_EQ(page->Grid()->Table()->TableData()->RecordCount(), 2);
        EXPECT_TRUE(page->Grid()->EditCell(1, 3, u"Sand, fine to coarse"_s));
        ASSERT_TRUE(ClickInDialog(dialog, catalogue->Idents()));
        ASSERT_EQ(edited->Ranges()->Count(), 2);
        EXPECT_EQ(edited->Ranges()->Item(1)->Name(), u"Sand, fine to coarse"_s);
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(5775));
    driver.ExpectAllWindowsSeen();
    const auto written = ReadCatalogue(CatalogueFile());
    const TWClass_GrainConfIdent* stored = written->Idents()->Item(index);
    EXPECT_EQ(stored->Name(), u"Lab rule"_s);
    EXPECT_EQ(stored->LowerValue(), 5);
    EXPECT_EQ(stored->LowerSign(), u"'"_s);
    ASSERT_EQ(stored->Ranges()->Count(), 2);
    EXPECT_EQ(stored->Ranges()->Item(0)->NameShort(), u"U"_s);
    // Sand still ends at 2, so adding a range behind it and deleting that range again has not
    // moved its upper limit.
    EXPECT_EQ(stored->Ranges()->Item(1)->ToV(), 2);
    EXPECT_EQ(stored->Ranges()->Item(1)->Name(), u"Sand, fine to coarse"_s);
}
