// The archive update by BORLEXGUID from the click in the real main window: on the query node of the
// working database, the archive chosen, a found measuring point updated (its layers kept) and two
// missing ones added into the project chosen once with "keep"; the rows are read back.
#include "AgencyExchangeFixture.h"
#include "AgencyWindowSupport.h"
#include "TBorlexWindowDriver.h"

#include "agency/ui/TDlgSelectProject.h"
#include "agency/ui/TMeth_QK_ImportToArchive.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TDlgShowProtokoll.h"

#include <QCheckBox>
#include <QTreeWidget>

namespace QKArchiveWindowTest {

using namespace AgencyExchangeFixture;
using namespace AgencyWindowSupport;

// The edited point "G-1" with one layer and its archive copy with two; two points the archive
// lacks.
void BuildDatabases(const QString& workFolder, const QString& archiveFolder)
{
    // The callback runs for each database and tells them apart by its flag. The archive has two
    // projects, so that the one chosen in the dialog, TK5918, differs from TK5917, which holds the
    // point to be updated.
    BuildFolderDatabases(workFolder, {u"W00001"_s}, archiveFolder, {u"TK5917"_s, u"TK5918"_s},
                         [](TPJO_Database& database, bool work) {
        TObjectDatabaseAccess access(database);
        PrepareTypes(access, work ? u"W00001"_s : u"TK5917"_s);
        if (work) {
            StoreObject(access, u"W00001"_s, 1, u"MPBORLEX"_s,
                        {{u"LONGNAME"_s, u"Edited"_s}, {u"BORLEXGUID"_s, u"G-1"_s}, {u"XCOORD"_s, u"3500100"_s}},
                        {{u"MPSCHDAT"_s, {{{u"DEPTH"_s, u"3"_s}, {u"PETRO"_s, u"G"_s}}}}});
            for (const int32_t id : {2, 3})
                StoreObject(access, u"W00001"_s, id, u"MPBORLEX"_s,
                            {{u"LONGNAME"_s, u"New "_s + QString::number(id)},
                             {u"BORLEXGUID"_s, u"N-"_s + QString::number(id)}});
            return;
        }
        // Same key as the edited point, but another object number and project, so only BORLEXGUID
        // can bring the two together.
        StoreObject(access, u"TK5917"_s, 7, u"MPBORLEX"_s,
                    {{u"LONGNAME"_s, u"Old"_s}, {u"BORLEXGUID"_s, u"G-1"_s}, {u"XCOORD"_s, u"3500000"_s}},
                    {{u"MPSCHDAT"_s,
                      {{{u"DEPTH"_s, u"1"_s}, {u"PETRO"_s, u"U"_s}}, {{u"DEPTH"_s, u"2"_s}, {u"PETRO"_s, u"T"_s}}}}});
    });
}

void ClickRow(QTreeWidget* list, const QString& text)
{
    // Looks for the whole text in column 1. The ASSERT also protects the call of first() below,
    // which needs a list that is not empty.
    const QList<QTreeWidgetItem*> items = list->findItems(text, Qt::MatchExactly, 1);
    ASSERT_EQ(items.size(), 1) << text.toStdString();
    // Item views take mouse events on their viewport, and visualItemRect() is given in the
    // viewport's coordinates, so the click has to go there and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
}

// The handlers are nested the way the windows open: the click on the command opens the form, and
// the form's OK opens the project dialog and then the protocol. Each handler has to be registered
// before the click that brings up its window.
TEST(QKArchiveWindow, AFoundPointKeepsItsLayersAndTheMissingOnesGoIntoTheProjectChosenOnce)
{
    TBorlexWindowDriver driver;
    const auto [workFolder, archiveFolder] =
        StartWithWorkAndArchive(driver, BuildDatabases, {{u"NetworkKWEP"_s, u"0"_s}, {u"NetworkQK"_s, u"1"_s}});
    ASSERT_FALSE(HasFatalFailure());
    InstallExchangeTypes({});
    ASSERT_FALSE(HasFatalFailure());
    driver.ExpandNode({u"Databases"_s, u"Archiv"_s});
    const QStringList all = AllObjectsOf(driver, u"W00001"_s);
    ASSERT_FALSE(all.isEmpty());

    driver.SelectNode(all);
    int asked = 0;
    QStringList shown;
    driver.OnWindow<TMeth_QK_ImportToArchive>([&](TMeth_QK_ImportToArchive& form) {
        EXPECT_EQ(form.windowTitle(), LocalizedString(9114));
        // The list mixes check boxes and radio buttons, hence the common base QAbstractButton. All
        // of them have to be on when the form opens.
        for (QAbstractButton* box : std::initializer_list<QAbstractButton*>{
                 form.Coordinates(), form.GeneralData(), form.Layers(), form.Casing(), form.MESImport(),
                 form.MesExtend(), form.UpdateDocuments(), form.CopyDocuments()}) {
            EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
            EXPECT_FALSE(box->toolTip().isEmpty()) << box->objectName().toStdString();
        }
        // The update kinds follow the measurement check box.
        driver.Click(form.MESImport());
        EXPECT_FALSE(form.MesReplace()->isEnabled());
        // The second click switches the measurements on again, so that the import below runs with
        // the options the form opened with.
        driver.Click(form.MESImport());
        EXPECT_TRUE(form.MesReplace()->isEnabled());
        // OK stays disabled until a target database is chosen.
        EXPECT_FALSE(form.ButtonOK()->isEnabled());
        ChooseDatabase(form.DBListView(), u"Archiv"_s);
        EXPECT_TRUE(form.ButtonOK()->isEnabled());
        driver.OnWindow<TDlgSelectProject>([&](TDlgSelectProject& dialog) {
            // Counts the openings of the dialog. With the keep box checked, the second missing
            // point must go into the same project without asking, so the count ends at 1.
            ++asked;
            EXPECT_EQ(dialog.windowTitle(), u"Zielprojekt"_s);
            EXPECT_EQ(dialog.PrjView()->topLevelItemCount(), 2);
            // Without a project chosen OK keeps the dialog open.
            driver.Click(dialog.ButtonOK());
            EXPECT_TRUE(dialog.isVisible());
            ClickRow(dialog.PrjView(), u"TK5918"_s);
            driver.Click(dialog.KeepDestination());
            driver.Click(dialog.ButtonOK());
        });
        driver.OnWindow<TDlgShowProtokoll>([&](TDlgShowProtokoll& protocol) {
            // Copied while the protocol window is open, because the lines are checked only after
            // all windows are closed.
            shown = ProtocolLines(protocol);
            driver.Click(protocol, u"ButtonOK"_s);
        });
        driver.Click(form.ButtonOK());
        // The form is still open after the import and is closed by Cancel.
        driver.Click(form, u"ButtonCancel"_s);
    });
    driver.ClickCommand(LocalizedString(9114));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(asked, 1);
    const QString lines = shown.join(u" | "_s);
    EXPECT_TRUE(shown.contains(u"BORLEXGUID: G-1  (Edited)"_s)) << lines.toStdString();
    EXPECT_TRUE(shown.contains(u"Übernahme erfolgreich."_s)) << lines.toStdString();
    EXPECT_TRUE(shown.contains(u"Das Objekt mit der ID N-3 wurde erfolgreich importiert"_s)) << lines.toStdString();
    // The point is updated where it was found, in TK5917, and not moved to the project chosen for
    // the missing ones.
    EXPECT_EQ(Rows(archiveFolder, u"SELECT LONGNAME, XCOORD FROM BORLEX_LOC_MPSTAMM WHERE PRJ_ID = 'TK5917'"_s),
              QStringList{u"Edited|3500100"_s});
    // Sorted by RECID, since without an order the database may return the two layers either way
    // round.
    EXPECT_EQ(Rows(archiveFolder, u"SELECT PETRO FROM BORLEX_LOC_MPSCHDAT WHERE LOCID = 7 ORDER BY RECID"_s),
              (QStringList{u"U"_s, u"T"_s}));
    EXPECT_EQ(Rows(archiveFolder,
                   u"SELECT LONGNAME FROM BORLEX_LOC_MPSTAMM WHERE PRJ_ID = 'TK5918' ORDER BY LONGNAME"_s),
              (QStringList{u"New 2"_s, u"New 3"_s}));
}

} // namespace QKArchiveWindowTest
