// "Import general data" on the objects node of a project (a CSV file typed, "Automatic", Preview,
// then Import) and "Update data sequences" on the group of the new objects ("Check object links",
// then Import), from their clicks on SQLite; the rows are read back with plain SQL.
#include "BoreholeWalk.h"
#include "TBorlexWindowDriver.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TDlgShowProtokoll.h"
#include "import/ui/TMethImportSon2Loc.h"
#include "import/ui/TMeth_Import_GeneralData.h"

#include <QComboBox>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;

namespace GeneralDataImportWindowTest {

// The cast gives null for a child of another class, and the callers below dereference the result
// at once, so T has to match the real class of the control.
template <class T> T* ChildOf(QWidget& window, const QString& name)
{
    return qobject_cast<T*>(TBorlexWindowDriver::Child(window, name));
}

// Hands the path back so that a call can initialise a variable. The file is closed when the
// function returns, so the bytes are out before a window reads them. The check is an EXPECT
// because a gtest ASSERT cannot stand in a function that returns a value.
QString WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// The next protocol window: its lines; closed with OK.
void OnProtocol(TBorlexWindowDriver& driver, QString& text)
{
    // Has to be called before the click that opens the protocol. The text is filled only when the
    // window appears, so the caller's string must live until then.
    driver.OnWindow<TDlgShowProtokoll>([&text](TDlgShowProtokoll& dialog) {
        text = ChildOf<QPlainTextEdit>(dialog, u"Memo1"_s)->toPlainText();
        dialog.accept();
    });
}

// Scrolls first because visualItemRect is in viewport coordinates: for an item out of view the
// centre would lie outside the viewport and the click would miss it. The click goes to the
// viewport, which takes the mouse events of an item view.
void ClickItem(QListWidget& list, QListWidgetItem& item)
{
    list.scrollToItem(&item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(&item).center());
}

// Both imports run in one test on one database because the second needs the objects made by the
// first: its data file finds its object through the long name "G 1" imported here.
TEST(GeneralDataImportWindow, RowsBecomeObjectsAndTheirGroupTakesDataSequences)
{
    TBorlexWindowDriver driver;
    TWalkSite site;
    QString whyNot;
    ASSERT_TRUE(StartOnBackend(driver, TTestBackend::SQLite, QString(), site, whyNot)) << whyNot.toStdString();
    QTemporaryDir folder;
    const QString csv = WriteFile(folder.filePath(u"sites.csv"_s), "longname,brgort\r\nG 1,Nordheim\r\nG 2,Suedheim\r\n");
    const QStringList objects = ObjectsPath(driver, site);
    driver.CollapseNode(objects);
    driver.SelectNode(objects);
    ASSERT_TRUE(driver.Offers(LocalizedString(4143)));

    // Compared with the same count taken between Preview and Import, the one moment that shows
    // whether the preview alone adds objects.
    const QStringList objectsBefore = PlainRows(site, u"SELECT COUNT(*) FROM BORLEX_LOC_LOCREG"_s);
    QString automatic;
    QString loaded;
    // A folder of its own, so that links.ini is not among the files counted in the other folder
    // further down.
    QTemporaryDir linkFolder;
    const QString linkFile = linkFolder.filePath(u"links.ini"_s);
    QString preview;
    QString protocol;
    QStringList objectsAfterPreview;
    // Registered before the command that opens the window. The results go into the locals captured
    // by reference and are mostly checked after the window has closed. An ASSERT in here leaves
    // the lambda only, not the test.
    driver.OnWindow<TMeth_Import_GeneralData>([&](TMeth_Import_GeneralData& form) {
        EXPECT_EQ(form.Mode(), ImportGenData_NewObjects);
        EXPECT_FALSE(TBorlexWindowDriver::Child(form, u"BTImport"_s)->isEnabled());
        auto* file = ChildOf<QLineEdit>(form, u"EDFile"_s);
        driver.Type(file, csv);
        QTest::keyClick(file, Qt::Key_Return);
        auto* types = ChildOf<QComboBox>(form, u"CBObjectType"_s);
        // Finds the type by the key at the end of its entry, whatever text precedes it. findText
        // gives -1 when nothing matches.
        const int sep1 = types->findText(u"[TRMSTDV1]"_s, Qt::MatchEndsWith);
        ASSERT_GE(sep1, 0);
        driver.Choose(types, types->itemText(sep1));
        driver.Click(form, u"BTAutomatic"_s);
        automatic = ChildOf<QPlainTextEdit>(form, u"MMImportColumns"_s)->toPlainText();
        // The lines saved as a link file and loaded back over a changed memo.
        driver.OnFileDialog(linkFile);
        driver.Click(form, u"BTSave"_s);
        driver.ExpectAllWindowsSeen();
        // Without this other text a load that does nothing would pass too, as the memo would still
        // hold the automatic lines.
        ChildOf<QPlainTextEdit>(form, u"MMImportColumns"_s)->setPlainText(u"X=Y"_s);
        driver.OnFileDialog(linkFile);
        driver.Click(form, u"BTLoad"_s);
        driver.ExpectAllWindowsSeen();
        loaded = ChildOf<QPlainTextEdit>(form, u"MMImportColumns"_s)->toPlainText();
        // Preview and Import each show a protocol, so each needs its own handler, set just before
        // its click.
        OnProtocol(driver, preview);
        driver.Click(form, u"BTPreview"_s);
        driver.ExpectAllWindowsSeen();
        objectsAfterPreview = PlainRows(site, u"SELECT COUNT(*) FROM BORLEX_LOC_LOCREG"_s);
        OnProtocol(driver, protocol);
        driver.Click(form, u"BTImport"_s);
        driver.ExpectAllWindowsSeen();
        driver.Click(form, u"BTClose"_s);
    });
    driver.ClickCommand(LocalizedString(4143));
    driver.ExpectAllWindowsSeen();

    // The header of the file is in lower case, yet both sides of each line are expected in upper
    // case.
    EXPECT_EQ(automatic, u"LONGNAME=LONGNAME\nBRGORT=BRGORT"_s);
    EXPECT_EQ(loaded, automatic);
    QFile saved(linkFile);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QString savedText = QString::fromUtf8(saved.readAll());
    EXPECT_TRUE(savedText.contains(u"[Import columns]"_s)) << savedText.toStdString();
    EXPECT_FALSE(savedText.contains(u"[Object link]"_s)) << "written in update mode only";
    EXPECT_EQ(objectsAfterPreview, objectsBefore) << "the preview wrote rows";
    // The two checks look at different rows: the preview has to show the first one, the import
    // protocol the second.
    EXPECT_TRUE(preview.contains(u"BRGORT = Nordheim"_s)) << preview.toStdString();
    EXPECT_TRUE(protocol.contains(u"BRGORT = Suedheim"_s)) << protocol.toStdString();
    // Each row comes back as one string with its columns joined by "|". The whole list is
    // compared, so any further row in the table fails the test as well.
    EXPECT_EQ(PlainRows(site, u"SELECT LONGNAME, BRGORT FROM BORLEX_LOC_TRMSTDT1 ORDER BY LONGNAME"_s),
              (QStringList{u"G 1|Nordheim"_s, u"G 2|Suedheim"_s}));

    // The group of the new objects below the objects node.
    driver.ExpandNode(objects);
    QString groupName;
    // Only the start of the caption is known here, so the group is found by its prefix; if several
    // children match, the last one counts.
    for (const QString& child : driver.ChildCaptions(objects)) {
        if (child.startsWith(LocalizedString(1597)))
            groupName = child;
    }
    ASSERT_FALSE(groupName.isEmpty()) << driver.ChildCaptions(objects).join(u", "_s).toStdString();
    QStringList group = objects;
    group.append(groupName);
    driver.SelectNode(group);
    ASSERT_TRUE(driver.Offers(LocalizedString(4035)));

    // The file name without its extension is the link to the object: "g 1" has to find "G 1"
    // although the case differs.
    const QString sounding = WriteFile(folder.filePath(u"g 1.txt"_s), "0.10 1.5 2.5 3.5\r\n0.20 1.6 2.6 3.6\r\n");
    // No object has this name; the link check has to list the file all the same.
    WriteFile(folder.filePath(u"unknown.txt"_s), "0.10 1 2 3\r\n");
    QString check;
    QString done;
    driver.OnWindow<TMethImportSon2Loc>([&](TMethImportSon2Loc& form) {
        EXPECT_EQ(form.Mode(), ImportDataSeq_UpdateObjects);
        auto* filters = ChildOf<QListWidget>(form, u"LBFilters"_s);
        const QList<QListWidgetItem*> cpt = filters->findItems(u"[CPT3PARA]"_s, Qt::MatchEndsWith);
        ASSERT_EQ(cpt.size(), 1);
        ClickItem(*filters, *cpt[0]);
        auto* fields = ChildOf<QTreeWidget>(form, u"LVFields"_s);
        // The field name stands in column 1, the second one. Without the recursive flag only
        // top-level items are searched.
        const QList<QTreeWidgetItem*> longName = fields->findItems(u"LONGNAME"_s, Qt::MatchExactly, 1);
        ASSERT_EQ(longName.size(), 1);
        fields->scrollToItem(longName[0]);
        QTest::mouseClick(fields->viewport(), Qt::LeftButton, {}, fields->visualItemRect(longName[0]).center());
        driver.OnFileDialog(folder.path());
        driver.Click(form, u"BTEntireFolder"_s);
        driver.ExpectAllWindowsSeen();
        // sites.csv from the first import still lies in this folder, which makes three with the
        // two text files.
        EXPECT_EQ(form.Files().size(), 3) << form.Files().join(u", "_s).toStdString();
        OnProtocol(driver, check);
        driver.Click(form, u"BTCheckLinks"_s);
        driver.ExpectAllWindowsSeen();
        driver.OnMessageBox([&](const QString& text) { done = text; });
        driver.Click(form, u"BTImport"_s);
        driver.ExpectAllWindowsSeen();
        driver.Click(form, u"BTClose"_s);
    });
    driver.ClickCommand(LocalizedString(4035));
    driver.ExpectAllWindowsSeen();

    EXPECT_TRUE(check.contains(u"G 1; LONGNAME: G 1"_s)) << check.toStdString();
    EXPECT_TRUE(check.contains(u"unknown.txt"_s)) << check.toStdString();
    // simplified() turns line breaks and runs of spaces into single spaces, so the wrapping of the
    // message does not matter.
    EXPECT_EQ(done.simplified(), LocalizedString(2456));
    // The three series of the filter with two points each, for G 1 only.
    const QStringList points = PlainRows(site, u"SELECT LOCID FROM BORLEX_LOC_SONDDATA"_s);
    // One row per point: two lines with three values each make 6. Had unknown.txt been imported as
    // well, its single line would bring the count to 9.
    EXPECT_EQ(points.size(), 6) << points.join(u", "_s).toStdString() << " from " << sounding.toStdString();
}

// The filter "ROSTSOND" offers only PID files and scans the folder for them; a filter's reduction
// of 0 shows 1.
TEST(DataSequenceImportWindow, TheRostFilterChoosesPidFilesAndAReductionOfZeroShowsOne)
{
    TBorlexWindowDriver driver;
    TWalkSite site;
    QString whyNot;
    ASSERT_TRUE(StartOnBackend(driver, TTestBackend::SQLite, QString(), site, whyNot)) << whyNot.toStdString();
    QTemporaryDir folder;
    // The content is of no use here, since nothing is imported; only the extensions of the two
    // files matter.
    WriteFile(folder.filePath(u"r1.PID"_s), "x");
    WriteFile(folder.filePath(u"r1.txt"_s), "x");
    const QStringList objects = ObjectsPath(driver, site);
    driver.SelectNode(objects);
    QString mask;
    QString filter;
    // Starts at -1, as the reduction does, so that a handler that never got this far cannot pass
    // the checks at the end.
    qsizetype files = -1;
    int reduction = -1;
    QStringList helpViews;
    driver.OnWindow<TMethImportSon2Loc>([&](TMethImportSon2Loc& form) {
        EXPECT_EQ(form.Mode(), ImportDataSeq_NewObjects);
        driver.OnFileDialog(folder.path());
        driver.Click(form, u"BTEntireFolder"_s);
        driver.ExpectAllWindowsSeen();
        // Both files are listed while no filter is chosen. The click on the filter below has to
        // cut the list to one without another folder dialog.
        EXPECT_EQ(form.Files().size(), 2);
        auto* filters = ChildOf<QListWidget>(form, u"LBFilters"_s);
        const QList<QListWidgetItem*> rost = filters->findItems(u"[ROSTSOND]"_s, Qt::MatchEndsWith);
        ASSERT_EQ(rost.size(), 1);
        ClickItem(*filters, *rost[0]);
        // Read before the loop below switches the form to other modes.
        mask = form.FileMask();
        filter = form.FileFilter();
        files = form.Files().size();
        reduction = ChildOf<QSpinBox>(form, u"SEReduction"_s)->value();
        // The help pictures: mode 1 the new-objects view, any other the update view.
        for (const int mode : {1, 2}) {
            form.SetHelpCtrlClassMode(mode);
            // One string per mode: the form's mode, the choice label, 1 if there are filters, 1 if
            // the object types are shown. isVisibleTo asks about the list relative to the form,
            // whether or not the form itself is on screen.
            helpViews.append(QString::number(form.Mode()) + u'|' +
                             ChildOf<QLabel>(form, u"LBChoice"_s)->text() + u'|' +
                             QString::number(ChildOf<QListWidget>(form, u"LBFilters"_s)->count() > 0) + u'|' +
                             QString::number(ChildOf<QListWidget>(form, u"LBObjectTypes"_s)->isVisibleTo(&form)));
        }
        driver.Click(form, u"BTClose"_s);
    });
    driver.ClickCommand(LocalizedString(2586));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(mask, u"*.PID"_s);
    EXPECT_EQ(filter, LocalizedString(9091));
    EXPECT_EQ(files, 1);
    EXPECT_EQ(reduction, 1);
    // Mode 1 gives form mode 0 with the object types shown, mode 2 gives form mode 1 with them
    // hidden; the filters are filled in both.
    EXPECT_EQ(helpViews, (QStringList{u"0|C:\\ASCIIDATA\\|1|1"_s, u"1|C:\\ASCIIDATA\\|1|0"_s}));
}

} // namespace GeneralDataImportWindowTest
