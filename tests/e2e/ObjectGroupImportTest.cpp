// The group import from the click, on SQLite, PostgreSQL and MariaDB: the objects node of a
// project, "Import groups", a workbook of names opened by typing its path, the links, the
// matching preview and "Perform import"; the new group's node and its stored row are checked, the
// row with plain SQL.
#include "BoreholeWalk.h"
#include "TBorlexWindowDriver.h"

#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "foundation/resources/LocalizedString.h"
#include "import/ui/TMeth_ImportObjectGroup.h"
#include "measurementdata/import/TW_ImportObjectGroup.h"
#include "measurements/import/TW_ImportObjectGroupDataSource.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <utility>

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;

namespace ObjectGroupImportTest {

const QString GroupName = u"Listed boreholes"_s;

QString Workbook()
{
    return QStringLiteral(BORLEX_FIXTURES_DIR) + u"/import/groups.xlsx"_s;
}

void AddNamedBorehole(TBorlexWindowDriver& driver, const TWalkSite& site, const QString& name)
{
    TBAS_EDITOR* editor = NewBorehole(driver, site);
    ASSERT_NE(editor, nullptr);
    StartEditing(driver, *editor);
    TypeField(driver, *editor, u"LONGNAME"_s, name);
    ClickButton(driver, *editor, TB_Save);
    CloseEditor(driver);
}

template <class T> T* ChildOf(QWidget& window, const QString& name)
{
    return qobject_cast<T*>(TBorlexWindowDriver::Child(window, name));
}

// The preview rows as "LONGNAME|file value|state", the state column read from the model's rows.
QStringList PreviewRows(QWidget& window)
{
    QStringList rows;
    auto* grid = ChildOf<QTableWidget>(window, u"GRPreview"_s);
    if (!grid)
        return rows;
    // The register's columns come first (PRJ_ID, LOCID, LONGNAME), the hidden state last.
    const int state = grid->columnCount() - 1;
    for (int r = 0; r < grid->rowCount(); ++r)
        rows.append(grid->item(r, 2)->text() + u'|' + grid->item(r, state - 1)->text() + u'|' +
                    grid->item(r, state)->text());
    return rows;
}

// The file's path typed into the data-source page and Return; the file edit.
QLineEdit* TypeFileName(TBorlexWindowDriver& driver, QWidget& window, const QString& fileName)
{
    auto* file = ChildOf<QLineEdit>(window, u"EDFile"_s);
    if (!file)
        return nullptr;
    driver.Type(file, fileName);
    QTest::keyClick(file, Qt::Key_Return);
    return file;
}

// A click on the file column, then the column dragged onto the database field (by name) of the
// object-link page; false when either is not offered or the drop is not taken.
bool DragColumnOntoField(QWidget& window, const QString& columnName, const QString& fieldName)
{
    auto* columns = ChildOf<QListWidget>(window, u"LVDataSource"_s);
    auto* fields = ChildOf<QTreeWidget>(window, u"LVDatabase"_s);
    const QList<QListWidgetItem*> column = columns->findItems(columnName, Qt::MatchExactly);
    const QList<QTreeWidgetItem*> field = fields->findItems(fieldName, Qt::MatchExactly, 1);
    if (column.size() != 1 || field.size() != 1)
        return false;
    QTest::mouseClick(columns->viewport(), Qt::LeftButton, {}, columns->visualItemRect(column[0]).center());
    const QPoint target = fields->visualItemRect(field[0]).center();
    QMimeData dragged;
    dragged.setData(u"application/x-qabstractitemmodeldatalist"_s, QByteArray());
    QDragEnterEvent enter(target, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(fields->viewport(), &enter);
    QDropEvent drop(QPointF(target), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(fields->viewport(), &drop);
    return enter.isAccepted() && drop.isAccepted();
}

QColor RowColour(QWidget& window, int row)
{
    auto* grid = ChildOf<QTableWidget>(window, u"GRPreview"_s);
    return grid && grid->item(row, 0) ? grid->item(row, 0)->background().color() : QColor();
}

class ObjectGroupImport : public ::testing::TestWithParam<TTestBackend>
{
protected:
    TBorlexWindowDriver Driver;
    TWalkSite Site;
};

TEST_P(ObjectGroupImport, AWorkbookOfNamesBecomesAGroupOfTheFoundObjects)
{
    QString whyNot;
    ASSERT_TRUE(StartOnBackend(Driver, GetParam(), u"borlex_test_groupimport"_s, Site, whyNot))
        << whyNot.toStdString();
    for (const QString& name : {u"B1"_s, u"B2"_s, u"T"_s, u"T"_s, u"T"_s})
        AddNamedBorehole(Driver, Site, name);
    const QStringList objects = ObjectsPath(Driver, Site);
    Driver.CollapseNode(objects);
    Driver.SelectNode(objects);
    ASSERT_TRUE(Driver.Offers(LocalizedString(4484)));

    QStringList withoutLinks;
    QStringList caseSensitive;
    QStringList caseIgnored;
    QColor severalColour;
    QString noObjectsText;
    QString emptyNameText;
    QString question;
    QString protocol;
    Driver.OnWindow<TMeth_ImportObjectGroup>([&](TMeth_ImportObjectGroup& form) {
        ASSERT_NE(TypeFileName(Driver, form, Workbook()), nullptr);
        EXPECT_EQ(form.windowTitle(), LocalizedStringColon(4484) + u' ' + Workbook());
        auto* rows = ChildOf<QTableWidget>(form, u"GRSource"_s);
        EXPECT_EQ(rows->rowCount(), 5);
        // The last row, a name no object has, is deleted: it takes no part.
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                          rows->visualItemRect(rows->item(4, 0)).center());
        QTest::keyClick(rows, Qt::Key_Delete);
        EXPECT_EQ(rows->rowCount(), 4);

        // Without a link nothing is found, and the import says so.
        Driver.Click(ChildOf<QToolButton>(form, u"SBImport"_s));
        withoutLinks = PreviewRows(form);
        Driver.OnMessageBox([&](const QString& text) { noObjectsText = text; });
        Driver.Click(form, u"BTImport"_s);
        Driver.ExpectAllWindowsSeen();

        // The column named as the register's field links itself.
        Driver.Click(ChildOf<QToolButton>(form, u"SBObjectLink"_s));
        Driver.Click(form, u"BTAutoLink"_s);
        EXPECT_EQ(ChildOf<QTableWidget>(form, u"GRLinks"_s)->rowCount(), 1);
        EXPECT_FALSE(
            ChildOf<QListWidget>(form, u"LVDataSource"_s)->findItems(u"LONGNAME"_s, Qt::MatchExactly).size());

        Driver.Click(ChildOf<QToolButton>(form, u"SBImport"_s));
        EXPECT_EQ(ChildOf<QLineEdit>(form, u"EDGroupName"_s)->text(), u"groups"_s);
        caseSensitive = PreviewRows(form);
        Driver.Click(ChildOf<QCheckBox>(form, u"CBCaseSensitive"_s));
        caseIgnored = PreviewRows(form);
        severalColour = RowColour(form, 2);

        Driver.Type(form, u"EDGroupName"_s, u"   "_s);
        Driver.OnMessageBox([&](const QString& text) { emptyNameText = text; });
        Driver.Click(form, u"BTImport"_s);
        Driver.ExpectAllWindowsSeen();

        Driver.Type(form, u"EDGroupName"_s, GroupName);
        Driver.OnMessageBox([&](const QString& text) { question = text; }, u"Yes"_s);
        Driver.Click(form, u"BTImport"_s);
        Driver.ExpectAllWindowsSeen();
        protocol = ChildOf<QPlainTextEdit>(form, u"MMProtocol"_s)->toPlainText();
        Driver.Click(form, u"BTClose"_s);
    });
    Driver.ClickCommand(LocalizedString(4484));
    Driver.ExpectAllWindowsSeen();

    const QString none = u"3"_s;
    EXPECT_EQ(withoutLinks, (QStringList{u"||"_s + none, u"||"_s + none, u"||"_s + none, u"||"_s + none}));
    EXPECT_FALSE(caseSensitive.contains(u"|B10|3"_s)) << "the deleted row";
    EXPECT_EQ(noObjectsText.simplified(), LocalizedString(4505));
    EXPECT_EQ(caseSensitive,
              (QStringList{u"|b1|3"_s, u"B1|B1|1"_s, u"T|T|2"_s, u"T|T|2"_s, u"T|T|2"_s, u"|B9|3"_s}));
    EXPECT_EQ(caseIgnored,
              (QStringList{u"B1|b1|1"_s, u"B1|B1|1"_s, u"T|T|2"_s, u"T|T|2"_s, u"T|T|2"_s, u"|B9|3"_s}));
    EXPECT_EQ(severalColour, QColor(178, 161, 199));
    EXPECT_EQ(emptyNameText.simplified(), LocalizedString(6933));
    EXPECT_TRUE(question.simplified().startsWith(LocalizedString(8932))) << question.toStdString();
    EXPECT_TRUE(protocol.contains(LocalizedStringFmt(4517, {4}))) << protocol.toStdString();
    EXPECT_TRUE(protocol.contains(LocalizedStringFmt(4520, {1}))) << protocol.toStdString();

    // The group's node below the objects, its members B1 and the three T, and its stored row.
    EXPECT_TRUE(Driver.ChildCaptions(objects).contains(GroupName))
        << Driver.ChildCaptions(objects).join(u", "_s).toStdString();
    QStringList group = objects;
    group.append(GroupName);
    Driver.ExpandNode(group);
    QStringList members = Driver.ChildCaptions(group);
    members.sort();
    EXPECT_EQ(members.size(), 4) << members.join(u", "_s).toStdString();
    EXPECT_EQ(members.filter(u"B1"_s).size(), 1) << members.join(u", "_s).toStdString();
    EXPECT_EQ(members.filter(u"T"_s).size(), 3) << members.join(u", "_s).toStdString();
    EXPECT_EQ(
        PlainRows(Site, u"SELECT OBJ_DESC FROM BORLEX_SYS_PRJDEFS WHERE OBJ_NAME = '"_s + GroupName + u'\''),
        QStringList{u"LOCGROUP"_s});
}

// Linking by dragging a column onto a field; a configuration saved over one workbook and loaded over another
// that lacks its sheet: no rows, and its link painted as invalid; a file that is no configuration changes
// nothing.
TEST(ObjectGroupImportConfiguration, ALoadedConfigurationWithoutItsSheetLeavesNoRowsAndInvalidLinks)
{
    TBorlexWindowDriver driver;
    TWalkSite site;
    QString whyNot;
    ASSERT_TRUE(StartOnBackend(driver, TTestBackend::SQLite, QString(), site, whyNot))
        << whyNot.toStdString();
    QTemporaryDir folder;
    const QString configuration = folder.filePath(u"names.iog"_s);
    const QStringList objects = ObjectsPath(driver, site);
    driver.SelectNode(objects);
    int linksBefore = -1;
    int dragLinks = -1;
    int dragLeftColumns = -1;
    int linksAfterBadFile = -1;
    int rowsAfterLoad = -1;
    QStringList badFileLines;
    QColor linkColour;
    driver.OnWindow<TMeth_ImportObjectGroup>([&](TMeth_ImportObjectGroup& form) {
        TypeFileName(driver, form, Workbook());
        EXPECT_EQ(form.GetHelpID(), 10842);
        driver.Click(ChildOf<QToolButton>(form, u"SBObjectLink"_s));
        EXPECT_EQ(form.GetHelpID(), 10847) << "the help topic follows the page";
        // The column dragged onto the field of the same name.
        auto* columns = ChildOf<QListWidget>(form, u"LVDataSource"_s);
        EXPECT_TRUE(DragColumnOntoField(form, u"LONGNAME"_s, u"LONGNAME"_s));
        dragLinks = ChildOf<QTableWidget>(form, u"GRLinks"_s)->rowCount();
        dragLeftColumns = columns->findItems(u"LONGNAME"_s, Qt::MatchExactly).size();
        driver.OnFileDialog(configuration);
        driver.Click(form, u"BTSaveConfiguration"_s);
        driver.ExpectAllWindowsSeen();

        TypeFileName(driver, form, QStringLiteral(BORLEX_FIXTURES_DIR) + u"/import/wa.xlsx"_s);
        auto* links = ChildOf<QTableWidget>(form, u"GRLinks"_s);
        linksBefore = links->rowCount();
        driver.OnFileDialog(Workbook());
        driver.OnErrorDialog([&](const QStringList& lines) { badFileLines = lines; });
        driver.Click(form, u"BTLoadConfiguration"_s);
        driver.ExpectAllWindowsSeen();
        linksAfterBadFile = links->rowCount();

        driver.OnFileDialog(configuration);
        driver.Click(form, u"BTLoadConfiguration"_s);
        driver.ExpectAllWindowsSeen();
        rowsAfterLoad = ChildOf<QTableWidget>(form, u"GRSource"_s)->rowCount();
        if (links->rowCount() == 1)
            linkColour = links->item(0, 0)->background().color();
        driver.Click(form, u"BTClose"_s);
    });
    driver.ClickCommand(LocalizedString(4484));
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(QFileInfo::exists(configuration));
    EXPECT_EQ(dragLinks, 1);
    EXPECT_EQ(dragLeftColumns, 0) << "a linked column leaves its list";
    EXPECT_EQ(linksBefore, 1);
    EXPECT_FALSE(badFileLines.isEmpty());
    EXPECT_EQ(linksAfterBadFile, 1) << "a file that is no configuration changes nothing";
    EXPECT_EQ(rowsAfterLoad, 0);
    EXPECT_EQ(linkColour, QColor(255, 199, 206));
}

// The dates of a text file written month first: with the format the edit starts with they find no
// object; typed key by key as "MM/DD/YYYY" they find the boreholes drilled on those days. The format
// goes into the saved configuration and comes back with it in another window.
TEST_P(ObjectGroupImport, TheTypedDateFormatReadsTheFilesDatesAndIsKeptInTheConfiguration)
{
    QString whyNot;
    ASSERT_TRUE(StartOnBackend(Driver, GetParam(), u"borlex_test_groupimport"_s, Site, whyNot))
        << whyNot.toStdString();
    // 24 December and 3 January; the file's "01/03/2026" is 1 March read day first.
    for (const auto& [name, date] :
         {std::pair{u"B1"_s, u"24.12.2026"_s}, std::pair{u"B2"_s, u"03.01.2026"_s}}) {
        TBAS_EDITOR* editor = NewBorehole(Driver, Site);
        ASSERT_NE(editor, nullptr);
        StartEditing(Driver, *editor);
        TypeField(Driver, *editor, u"LONGNAME"_s, name);
        TypeField(Driver, *editor, u"DRILLDATE"_s, date);
        ClickButton(Driver, *editor, TB_Save);
        CloseEditor(Driver);
    }
    QTemporaryDir folder;
    const QString list = folder.filePath(u"drilled.csv"_s);
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Borehole,Drilled\r\nB1,12/24/2026\r\nB2,01/03/2026\r\n");
    }
    const QString configuration = folder.filePath(u"drilled.iog"_s);
    const QStringList objects = ObjectsPath(Driver, Site);
    Driver.CollapseNode(objects);
    Driver.SelectNode(objects);

    QString formatAtStart;
    QStringList dayFirst;
    QStringList monthFirst;
    Driver.OnWindow<TMeth_ImportObjectGroup>([&](TMeth_ImportObjectGroup& form) {
        ASSERT_NE(TypeFileName(Driver, form, list), nullptr);
        auto* format = ChildOf<QLineEdit>(form, u"EDDateFormat"_s);
        ASSERT_NE(format, nullptr);
        formatAtStart = format->text();

        // The file's dates linked to the date of drilling of the general data.
        Driver.Click(ChildOf<QToolButton>(form, u"SBObjectLink"_s));
        auto* tables = ChildOf<QComboBox>(form, u"CBTables"_s);
        const QStringList entries = ComboBoxItems(*tables).filter(u"(BHHEAD)"_s);
        ASSERT_EQ(entries.size(), 1) << ComboBoxItems(*tables).join(u", "_s).toStdString();
        Driver.Choose(tables, entries.first());
        EXPECT_TRUE(DragColumnOntoField(form, u"Drilled"_s, u"DRILLDATE"_s));
        EXPECT_EQ(ChildOf<QTableWidget>(form, u"GRLinks"_s)->rowCount(), 1);

        Driver.Click(ChildOf<QToolButton>(form, u"SBImport"_s));
        dayFirst = PreviewRows(form);

        Driver.Click(ChildOf<QToolButton>(form, u"SBDataSource"_s));
        Driver.Type(format, u"MM/DD/YYYY"_s);
        QTest::keyClick(format, Qt::Key_Tab);
        Driver.Click(ChildOf<QToolButton>(form, u"SBImport"_s));
        monthFirst = PreviewRows(form);

        Driver.OnFileDialog(configuration);
        Driver.Click(form, u"BTSaveConfiguration"_s);
        Driver.ExpectAllWindowsSeen();
        Driver.Type(form, u"EDGroupName"_s, u"Drilled"_s);
        Driver.OnMessageBox([](const QString&) {}, u"Yes"_s);
        Driver.Click(form, u"BTImport"_s);
        Driver.ExpectAllWindowsSeen();
        Driver.Click(form, u"BTClose"_s);
    });
    Driver.ClickCommand(LocalizedString(4484));
    Driver.ExpectAllWindowsSeen();

    // A new window over the same file takes the format back from the configuration.
    QString formatLoaded;
    QStringList loadedRows;
    Driver.SelectNode(objects);
    Driver.OnWindow<TMeth_ImportObjectGroup>([&](TMeth_ImportObjectGroup& form) {
        TypeFileName(Driver, form, list);
        Driver.OnFileDialog(configuration);
        Driver.Click(form, u"BTLoadConfiguration"_s);
        Driver.ExpectAllWindowsSeen();
        formatLoaded = ChildOf<QLineEdit>(form, u"EDDateFormat"_s)->text();
        Driver.Click(ChildOf<QToolButton>(form, u"SBImport"_s));
        loadedRows = PreviewRows(form);
        Driver.Click(form, u"BTClose"_s);
    });
    Driver.ClickCommand(LocalizedString(4484));
    Driver.ExpectAllWindowsSeen();

    EXPECT_FALSE(formatAtStart.isEmpty());
    EXPECT_NE(formatAtStart, u"MM/DD/YYYY"_s);
    EXPECT_EQ(dayFirst, (QStringList{u"|12/24/2026|3"_s, u"|01/03/2026|3"_s}));
    EXPECT_EQ(monthFirst, (QStringList{u"B1|12/24/2026|1"_s, u"B2|01/03/2026|1"_s}));
    EXPECT_EQ(formatLoaded, u"MM/DD/YYYY"_s);
    EXPECT_EQ(loadedRows, monthFirst);
    // The configuration file holds the format as typed.
    auto stored = TW_Borlex::CreateRoot<TWClass_ImportObjectGroup>();
    stored->LoadBorlexClassFromFile(configuration, true);
    EXPECT_EQ(stored->DataSource()->DateFormat(), u"MM/DD/YYYY"_s);

    QStringList group = objects;
    group.append(u"Drilled"_s);
    Driver.ExpandNode(group);
    QStringList members = Driver.ChildCaptions(group);
    members.sort();
    EXPECT_EQ(members.size(), 2) << members.join(u", "_s).toStdString();
    EXPECT_EQ(members.filter(u"B1"_s).size(), 1) << members.join(u", "_s).toStdString();
    EXPECT_EQ(members.filter(u"B2"_s).size(), 1) << members.join(u", "_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, ObjectGroupImport,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL,
                                           TTestBackend::MariaDB),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });

} // namespace ObjectGroupImportTest
