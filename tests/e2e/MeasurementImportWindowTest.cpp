// The measurement import window from the click, on SQLite, PostgreSQL and MariaDB: the borehole's
// measuring point in the query of boreholes, "Import measurement data", a text file opened by typing
// its path, the parameters linked automatically, a factor typed with a decimal comma in the number
// dialog, the preview with its filter and colours, "Perform import"; the records are read back with
// the backend's own client.
#include "DatabaseClientRows.h"
#include "HelpIllustrationCheck.h"
#include "MeasurementWalk.h"
#include "TBorlexWindowDriver.h"

#include "commands/TW_MethodClasses.h"
#include "commands/TW_MethodHandler.h"
#include "commands/TW_OpenMethods.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/resources/LocalizedString.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableStructure.h"
#include "database/schema/TPJO_Database.h"
#include "graphics/documents/ui/dialogs/TFRM_Dlg_Number.h"
#include "gui/TBorlexButton.h"
#include "gui/TDlgInputNameSimple.h"
#include "gui/TBorlexTreeView.h"
#include "import/ui/TMeth_Import_MeasurementData.h"
#include "editor/measurementeditor/ui/TMES_Editor.h"
#include "shell/objectmanager/TWOMDB_MesPoint.h"
#include "shell/objectmanager/TWOMDB_MesPoints.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"
#include "shell/objectmanager/TWOMDB_Object.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;
using namespace MeasurementWalk;

namespace MeasurementImportWindowTest {

// The cast gives null when the widget found under the name is of another class, and the tests use
// the result without checking it. Name and class must therefore both match the form: changing a
// QToolButton to a QPushButton there means changing its type argument here as well.
template <class T> T* ChildOf(QWidget& window, const QString& name)
{
    return qobject_cast<T*>(TBorlexWindowDriver::Child(window, name));
}

// The rows of a grid as "cell|cell|...".
QStringList GridRows(QTableWidget& grid)
{
    // A cell without an item counts as an empty string, so a row keeps one separator fewer than
    // the grid has columns and the position of a value stays readable: the sample without a date
    // becomes "A3||7,3|10".
    QStringList rows;
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.columnCount(); ++c)
            cells.append(grid.item(r, c) ? grid.item(r, c)->text() : QString());
        rows.append(cells.join(u'|'));
    }
    return rows;
}

// Needs a header item in each column, because horizontalHeaderItem() returns null for a column
// that was never given one. The order is that of the columns, so an index found in the list also
// addresses a cell of the grid.
QStringList Headers(QTableWidget& grid)
{
    QStringList headers;
    for (int c = 0; c < grid.columnCount(); ++c)
        headers.append(grid.horizontalHeaderItem(c)->text());
    return headers;
}

// The columns linked to the parameters of their names, and every record imported; the closing
// message into done.
void ImportLinkedByName(TBorlexWindowDriver& driver, QWidget& form, QString& done)
{
    // Starts from any page of the window, since it goes to the parameter page itself, links there
    // and only then opens the page that performs the import. Measuring points are not linked here;
    // where the window needs them, the caller does it first.
    driver.Click(ChildOf<QToolButton>(form, u"TB_ParameterLink"_s));
    driver.Click(form, u"BTParameterAuto"_s);
    driver.Click(ChildOf<QToolButton>(form, u"TB_Execute"_s));
    // Both answers are registered before the click that brings the messages up, as the boxes are
    // modal and that click does not return until they are closed. The order counts: first the
    // question, answered with Yes, then the closing message whose text is kept.
    driver.OnMessageBox({}, u"Yes"_s);
    driver.OnMessageBox([&done](const QString& text) { done = text; });
    driver.Click(form, u"BTExecuteNow"_s);
    driver.ExpectAllWindowsSeen();
}

// The client's rows with every value after the first as a number: the clients print 2 and 2.0.
QStringList AsNumbers(const QStringList& rows)
{
    // The first value identifies the record and stays text. The others are rewritten only if they
    // parse completely as a number with a decimal point: "X|1.50|2.0|P1" becomes "X|1.5|2|P1".
    // Empty values and names fail the parse and stay as they are. QString::number() keeps six
    // significant digits, enough for the values compared here.
    QStringList result;
    for (const QString& row : rows) {
        QStringList values = row.split(u'|');
        for (qsizetype i = 1; i < values.size(); ++i) {
            bool number = false;
            const double value = values[i].toDouble(&number);
            if (number)
                values[i] = QString::number(value);
        }
        result.append(values.join(u'|'));
    }
    return result;
}

// Gives the first row whose cell has exactly this text, or -1. A column of -1, which indexOf()
// returns for an unknown header, also ends in -1 because item() has no cell there; callers must
// test the result before they use it as a row.
int RowOf(QTableWidget& grid, int column, const QString& text)
{
    for (int r = 0; r < grid.rowCount(); ++r)
        if (grid.item(r, column) && grid.item(r, column)->text() == text)
            return r;
    return -1;
}

// GoogleTest creates a new fixture object for each test and each backend, so the driver, the site
// and the folder are not shared between runs. A test calls StartOnMeasuringPoint(), or
// StartOnBackend() itself, before it uses anything else of the site, and then drives the window
// through handlers registered on Driver.
class MeasurementImportWindow : public ::testing::TestWithParam<TTestBackend>
{
protected:
    // The program on its own database with the borehole "B 1" whose boreholes hold the water
    // analysis; the borehole's measuring point selected in the query of boreholes' measuring
    // points. Its INVID; empty on a failure.
    QString StartOnMeasuringPoint(const QString& serverDatabase)
    {
        // ASSERT macros need a function that returns void, so a failure here ends in an empty
        // string instead and the tests assert that the result is not empty. Only a failed start
        // adds its own message; the later steps just return empty.
        QString whyNot;
        if (!StartOnBackend(Driver, GetParam(), serverDatabase, Site, whyNot)) {
            ADD_FAILURE() << whyNot.toStdString();
            return {};
        }
        if (!SaveNamedBorehole(Driver, Site))
            return {};
        // The data type is added to the opened database before the tree of measuring points is
        // expanded, and the import window is opened later still, so both meet a database that
        // already has it.
        TPJO_Database* physical = DatabaseOf(Driver, Site.DatabasePath());
        if (!physical || !AddWaterAnalysis(*physical))
            return {};
        auto* borehole =
            dynamic_cast<TWOMDB_Object*>(TBorlexTreeView::NodeData(Driver.Node(BoreholePath(Driver, Site, Name))));
        if (!borehole)
            return {};
        // The key of the borehole's own measuring point: project id, location number filled up to
        // four digits, then "BOH000". Location 1 gives the project id followed by "0001BOH000". A
        // number with more than four digits is not cut, because rightJustified() truncates only on
        // request.
        const QString invid =
            borehole->PRJ_ID() + QString::number(borehole->LOC_ID()).rightJustified(4, u'0') + u"BOH000"_s;
        QTreeWidgetItem* projectItem = nullptr;
        // The call also hands back the project's tree item, which ItemOf() needs below as the root
        // under which the query and the point are found. A missing folder leaves the query null,
        // and that single check covers both.
        TWOMDB_MesPoints* folder = ExpandedMesPointsFolder(Driver, Site, projectItem);
        TWOMDB_MesQuery* query = folder ? folder->GetDescMesQuery(u"BOH"_s) : nullptr;
        if (!query)
            return {};
        Driver.ExpandNode(PathOf(ItemOf(projectItem, query)));
        TWOMDB_MesPoint* point = query->GetMesPointNode(invid);
        if (!point)
            return {};
        // The selection is part of the result: the import command acts on the node selected in the
        // tree, and the test on the query derives its own selection from this path.
        Driver.SelectNode(PathOf(ItemOf(projectItem, point)));
        return invid;
    }

    // Writes the bytes unchanged, as the file is not opened in text mode, so the "\r\n" in the
    // contents reaches the importer on each platform. The QFile closes and flushes when the
    // function returns, which makes the file complete before the window reads it.
    QString WriteFile(const QString& name, const QByteArray& content)
    {
        QFile file(Folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    // Folder holds the files written by the tests and the saved configurations; QTemporaryDir
    // deletes them with the fixture, so their paths are valid for the length of one test.
    TBorlexWindowDriver Driver;
    TWalkSite Site;
    QTemporaryDir Folder;
};

TEST_P(MeasurementImportWindow, AFileOfTwoSamplesIsImportedIntoTheMeasuringPoint)
{
    // The habits have to stay in force for the whole body, hence the named local object: "7,1",
    // "20.05.2024" and the factor "0,02" are all written in the German manner.
    THabitsScope habits(GermanHabits());
    // Each test passes a server database name that no other test here uses, which keeps their
    // records apart on PostgreSQL and MariaDB.
    const QString invid = StartOnMeasuringPoint(u"borlex_test_mesimport_window"_s);
    ASSERT_FALSE(invid.isEmpty());
    // Decimal commas and local dates, as the user's spreadsheet writes them; the third row has no
    // sample date, which the water analysis needs.
    const QString csv = WriteFile(
        u"wan.csv"_s, "SMPNAME;SMPDATE;PH;CA\r\nA1;20.05.2024;7,1;12,5\r\nA2;21.05.2024;7,2;15\r\nA3;;7,3;10\r\n");
    const QString linkFile =
        WriteFile(u"links.ini"_s, "[Import parameter links]\r\nCA=0,01*CA\r\nMG=Mg_missing\r\n");
    // Checked as a fatal precondition: if the selected node does not offer the command, clicking
    // it below would have no window to drive.
    ASSERT_TRUE(Driver.Offers(LocalizedString(7125)));

    // The starting values are the opposite of what is expected, or a value that cannot occur such
    // as -1. If the handler below does not run or stops early, the expectations at the end fail
    // instead of passing by accident.
    bool mesPointPageShown = true;
    QString destination;
    QStringList sourceRows;
    QStringList links;
    QStringList fileLinks;
    QColor invalidColour;
    QStringList previewHeaders;
    QStringList previewRows;
    QStringList missingRows;
    QColor newColour;
    QString newHint;
    QString overrideText;
    bool legendShown = true;
    bool legendStored = true;
    QString refusedDate;
    bool dateKept = false;
    int missingWithAutoDate = -1;
    QString question;
    QString done;
    bool executeAfterImport = true;
    QString nothingText;
    QString protocol;
    // Registered now and run while ClickCommand() below has the window open. The handler mostly
    // collects values into the locals, which it captures by reference, and the expectations follow
    // after the window has closed, so nothing is read from a form that no longer exists.
    Driver.OnWindow<TMeth_Import_MeasurementData>([&](TMeth_Import_MeasurementData& form) {
        mesPointPageShown = ChildOf<QToolButton>(form, u"TB_MesPointLink"_s)->isVisible();
        destination = form.Controller()->Model().DestinationMesPoint();
        auto* file = ChildOf<QLineEdit>(form, u"EDFile"_s);
        Driver.Type(file, csv);
        // Return commits the typed path as a user would. The separator can be chosen only after
        // that, since the choices belong to the file that was read.
        QTest::keyClick(file, Qt::Key_Return);
        // A text file offers its separators as tables.
        Driver.Choose(ChildOf<QComboBox>(form, u"CBSourceTable"_s), u";"_s);
        sourceRows = GridRows(*ChildOf<QTableWidget>(form, u"GRSource"_s));

        // A links file: the calcium with a factor written with a decimal comma, and a column the
        // file lacks, painted as invalid and removed.
        Driver.Click(ChildOf<QToolButton>(form, u"TB_ParameterLink"_s));
        // A row of this grid holds the parameter's display name, its code, the linked column of
        // the file, the unit and the factor. Hence column 1 is searched for "MG" and "CA" below,
        // and column 4 is clicked for the factor.
        auto* grid = ChildOf<QTableWidget>(form, u"GRParameterLinks"_s);
        Driver.OnFileDialog(linkFile);
        Driver.Click(form, u"BTParameterImport"_s);
        Driver.ExpectAllWindowsSeen();
        fileLinks = GridRows(*grid);
        // The colour is read before the invalid links are deleted, because the row disappears with
        // them. Without such a row the colour stays an invalid QColor and the comparison at the
        // end fails.
        const int mg = RowOf(*grid, 1, u"MG"_s);
        if (mg >= 0)
            invalidColour = grid->item(mg, 0)->background().color();
        Driver.Click(form, u"BTParameterDeleteInvalid"_s);
        // The columns named as the parameters link themselves; the factor typed in its dialog.
        Driver.Click(form, u"BTParameterAuto"_s);
        const int ca = RowOf(*grid, 1, u"CA"_s);
        // A fatal assertion inside a lambda leaves only the lambda, not the test. It is needed
        // here because the row is used unchecked for the click on the factor's cell.
        ASSERT_GE(ca, 0) << GridRows(*grid).join(u" / "_s).toStdString();
        Driver.OnWindow<TFRM_Dlg_Number>([&](TFRM_Dlg_Number& dialog) {
            Driver.Type(dialog.EDNumber(), u"0,02"_s);
            Driver.Click(dialog.ButtonOK());
        });
        // The click goes to the viewport, which is the widget of a table view that receives mouse
        // events, and visualItemRect() gives its rectangle in the viewport's coordinates. The
        // handler for the number dialog has to be registered before it, as the click opens that
        // dialog.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(ca, 4)).center());
        Driver.ExpectAllWindowsSeen();
        links = GridRows(*grid);

        Driver.Click(ChildOf<QToolButton>(form, u"TB_Execute"_s));
        auto* preview = ChildOf<QTableWidget>(form, u"GRExecutePreview"_s);
        previewHeaders = Headers(*preview);
        previewRows = GridRows(*preview);
        // The name column is looked up by its localized header, so the test does not depend on its
        // position. If the header or the sample is missing, the row is -1 and the colour and hint
        // stay unset, which the expectations report.
        const int a1 = RowOf(*preview, previewHeaders.indexOf(LocalizedString(1943)), u"A1"_s);
        if (a1 >= 0) {
            newColour = preview->item(a1, previewHeaders.size() - 1)->background().color();
            newHint = preview->item(a1, previewHeaders.size() - 1)->toolTip();
        }
        // The filter leaves only the rows whose required data are missing, which is A3 without its
        // date. The second choice takes the filter off again, so that the steps after it do not
        // work on a reduced preview.
        Driver.Choose(ChildOf<QComboBox>(form, u"CBPreviewFilter"_s), LocalizedString(8922));
        missingRows = GridRows(*preview);
        Driver.Choose(ChildOf<QComboBox>(form, u"CBPreviewFilter"_s), LocalizedString(5195));

        // Supplementing found records says so in the legend.
        Driver.Click(ChildOf<QCheckBox>(form, u"CBUpdateRecords"_s));
        Driver.Click(ChildOf<QRadioButton>(form, u"RBUpdatePart"_s));
        overrideText = ChildOf<QLabel>(form, u"LBOverride"_s)->text();
        // Both settings are put back after the legend's text is read. The import further down has
        // to add new records without searching for existing ones, and it takes the options as they
        // stand when its button is clicked.
        Driver.Click(ChildOf<QRadioButton>(form, u"RBUpdateFull"_s));
        Driver.Click(ChildOf<QCheckBox>(form, u"CBUpdateRecords"_s));
        // The legend hidden is remembered for the next start.
        Driver.Click(ChildOf<QCheckBox>(form, u"CBShowLegend"_s));
        legendShown = ChildOf<QWidget>(form, u"PNExecuteLegend"_s)->isVisible();
        // The default passed is true, so a result of false proves that the value was written and
        // not merely absent.
        legendStored = ExtReg_ReadBool(u"ChildWindows\\"_s, u"Import"_s, u"ShowLegend"_s, true);
        Driver.Click(ChildOf<QCheckBox>(form, u"CBShowLegend"_s));
        // The missing date from the options: a date with a letter is refused and the old one kept.
        Driver.Click(ChildOf<QCheckBox>(form, u"CBOptionsAutoDate"_s));
        auto* autoDate = ChildOf<QLineEdit>(form, u"EdAutoDate"_s);
        // The text is remembered so that the refusal can be compared with it. The edit is checked
        // when Tab takes the focus away, which is why the message handler is registered before the
        // key is sent.
        const QString dateBefore = autoDate->text();
        Driver.OnMessageBox([&](const QString& text) { refusedDate = text; });
        Driver.Type(autoDate, u"2x.05.2024"_s);
        QTest::keyClick(autoDate, Qt::Key_Tab);
        Driver.ExpectAllWindowsSeen();
        dateKept = autoDate->text() == dateBefore;
        // With a valid date the row A3 is complete, so the filter for missing data must now show
        // no row at all. The filter is then changed back before the import starts.
        Driver.Type(autoDate, u"25.05.2024"_s);
        QTest::keyClick(autoDate, Qt::Key_Tab);
        Driver.Choose(ChildOf<QComboBox>(form, u"CBPreviewFilter"_s), LocalizedString(8922));
        missingWithAutoDate = preview->rowCount();
        Driver.Choose(ChildOf<QComboBox>(form, u"CBPreviewFilter"_s), LocalizedString(5195));

        // The answers are used in the order registered: the question whether to import gets Yes,
        // and the message after the import is only read. Swapping the two lines would put the
        // texts into the wrong variables.
        Driver.OnMessageBox([&](const QString& text) { question = text; }, u"Yes"_s);
        Driver.OnMessageBox([&](const QString& text) { done = text; });
        Driver.Click(form, u"BTExecuteNow"_s);
        Driver.ExpectAllWindowsSeen();
        executeAfterImport = TBorlexWindowDriver::Child(form, u"BTExecuteNow"_s)->isEnabled();
        protocol = ChildOf<QPlainTextEdit>(form, u"MemoProtocoll"_s)->toPlainText();

        // Back on the page without adding records: nothing to import, nothing written.
        Driver.Click(ChildOf<QToolButton>(form, u"TB_ParameterLink"_s));
        Driver.Click(ChildOf<QToolButton>(form, u"TB_Execute"_s));
        // This click clears the option. As updating is switched off too, no row has anything to
        // do, and a single message replaces the question and the closing message; only one handler
        // is registered for that reason.
        Driver.Click(ChildOf<QCheckBox>(form, u"CBAddRecords"_s));
        Driver.OnMessageBox([&](const QString& text) { nothingText = text; });
        Driver.Click(form, u"BTExecuteNow"_s);
        Driver.ExpectAllWindowsSeen();
        Driver.Click(form, u"ButtonCancel"_s);
    });
    // Opens the window and returns after the handler's click on ButtonCancel has closed it. All
    // captured values are complete from here on.
    Driver.ClickCommand(LocalizedString(7125));
    Driver.ExpectAllWindowsSeen();

    EXPECT_FALSE(mesPointPageShown) << "a measuring point needs no measuring-point links";
    EXPECT_EQ(destination, invid);
    EXPECT_EQ(sourceRows, (QStringList{u"A1|20.05.2024|7,1|12,5"_s, u"A2|21.05.2024|7,2|15"_s, u"A3||7,3|10"_s}));
    // The link is found by its parameter code and column, then its last cell is compared. If no
    // such link exists, the filter gives an empty list, the joined text is empty and endsWith() is
    // false. The grid shows the factor with a decimal point although it was typed with a comma.
    EXPECT_TRUE(links.filter(u"|CA|CA|"_s).join(QString()).endsWith(u"|0.02"_s)) << links.join(u" / "_s).toStdString();
    EXPECT_TRUE(fileLinks.filter(u"|CA|CA|"_s).join(QString()).endsWith(u"|0.01"_s))
        << fileLinks.join(u" / "_s).toStdString();
    EXPECT_EQ(invalidColour, QColor(255, 199, 206));
    EXPECT_EQ(previewRows.size(), 3) << previewRows.join(u" / "_s).toStdString();
    EXPECT_EQ(missingRows.size(), 1) << missingRows.join(u" / "_s).toStdString();
    EXPECT_TRUE(missingRows.value(0).contains(u"A3"_s)) << missingRows.join(u" / "_s).toStdString();
    EXPECT_EQ(newColour, QColor(166, 194, 107)) << previewHeaders.join(u" / "_s).toStdString();
    EXPECT_EQ(newHint, LocalizedString(8949));
    EXPECT_EQ(overrideText, LocalizedString(8914));
    EXPECT_FALSE(legendShown);
    EXPECT_FALSE(legendStored);
    // simplified() turns line breaks and repeated blanks into single blanks, so the layout of a
    // message box does not matter to the comparison.
    EXPECT_EQ(refusedDate.simplified(), LocalizedString(5130));
    EXPECT_TRUE(dateKept);
    EXPECT_EQ(missingWithAutoDate, 0) << "the missing date is given";
    EXPECT_TRUE(question.simplified().startsWith(LocalizedString(8932))) << question.toStdString();
    EXPECT_EQ(done.simplified(), LocalizedString(8954));
    EXPECT_FALSE(executeAfterImport) << "the page waits until it is left";
    EXPECT_FALSE(protocol.isEmpty());
    EXPECT_EQ(nothingText.simplified(), LocalizedString(8931));
    // Calcium 12,5 * 0,02, 15 * 0,02 and 10 * 0,02, the sum of cations calculated from it; the
    // sample without date has the date of the options.
    EXPECT_EQ(ClientSamples(Site, invid),
              (QStringList{u"A1|2024-05-20|0.25||||7.1|0.25"_s, u"A2|2024-05-21|0.3||||7.2|0.3"_s,
                           u"A3|2024-05-25|0.2||||7.3|0.2"_s}));
}

// On the query of the boreholes' measuring points the rows name their point: the measuring-point
// page links "B 1" by itself; a configuration saved then gives the links back when only its
// measuring-point links are taken.
TEST_P(MeasurementImportWindow, OnAQueryTheRowsGoToTheMeasuringPointsTheyName)
{
    THabitsScope habits(GermanHabits());
    const QString invid = StartOnMeasuringPoint(u"borlex_test_mesimport_query"_s);
    ASSERT_FALSE(invid.isEmpty());
    // No borehole is called "B 7". Its row must stay without a link, and its sample Q2 must not be
    // written.
    const QString csv =
        WriteFile(u"points.csv"_s, "Point;SMPNAME;SMPDATE;PH\r\nB 1;Q1;20.05.2024;6,8\r\nB 7;Q2;20.05.2024;6,9\r\n");
    const QString configuration = Folder.filePath(u"points.icf"_s);
    // The last element of the path is the measuring point selected by StartOnMeasuringPoint().
    // Without it the path names the query above, and selecting that makes the window ask for
    // measuring-point links.
    QStringList selected = Driver.SelectedPath();
    selected.removeLast();
    Driver.SelectNode(selected);

    bool mesPointPageShown = false;
    QStringList links;
    QStringList freeValues;
    int searchedPoints = -1;
    int linksAfterRemove = -1;
    QStringList reloaded;
    QString autoName;
    bool autoNameFocus = false;
    Driver.OnWindow<TMeth_Import_MeasurementData>([&](TMeth_Import_MeasurementData& form) {
        mesPointPageShown = ChildOf<QToolButton>(form, u"TB_MesPointLink"_s)->isVisible();
        auto* file = ChildOf<QLineEdit>(form, u"EDFile"_s);
        Driver.Type(file, csv);
        QTest::keyClick(file, Qt::Key_Return);
        Driver.Choose(ChildOf<QComboBox>(form, u"CBSourceTable"_s), u";"_s);
        Driver.Click(ChildOf<QToolButton>(form, u"TB_MesPointLink"_s));
        Driver.Choose(ChildOf<QComboBox>(form, u"CBMesPointLinkField"_s), u"Point"_s);
        Driver.Click(form, u"BTMesPointAuto"_s);
        auto* grid = ChildOf<QTableWidget>(form, u"GRMesPointLinks"_s);
        links = GridRows(*grid);
        // This list holds the values of the chosen column that are still without a link after the
        // automatic run. "B 1" has moved to the grid of links, so "B 7" alone remains.
        auto* values = ChildOf<QListWidget>(form, u"LVMesPointListData"_s);
        for (int i = 0; i < values->count(); ++i)
            freeValues.append(values->item(i)->text());
        // No measuring point contains "zzz", so the search has to empty the tree of candidates.
        // The links themselves are not touched by it.
        Driver.Type(ChildOf<QLineEdit>(form, u"EDMesPointDBSearch"_s), u"zzz"_s);
        searchedPoints = ChildOf<QTreeWidget>(form, u"LVMesPointListDB"_s)->topLevelItemCount();
        Driver.OnFileDialog(configuration);
        Driver.Click(form, u"BTSaveConfig"_s);
        Driver.ExpectAllWindowsSeen();
        // All links are removed between saving and loading, so whatever the grid shows afterwards
        // can only come from the configuration.
        Driver.Click(form, u"BTMesPointDeleteAll"_s);
        linksAfterRemove = grid->rowCount();
        // Loading opens two windows one after the other, first the file dialog and then the choice
        // of parts. Both handlers have to be in place before the button is clicked.
        Driver.OnFileDialog(configuration);
        Driver.OnWindow(u"the parts of the configuration"_s,
                        [](QWidget& window) { return window.objectName() == u"DLG_GMesImport_LoadConfig"_s; },
                        [&](QWidget& dialog) {
                            // The boxes start ticked, so these clicks clear three parts and leave
                            // only the measuring-point links to be loaded.
                            for (const QString& box : {u"CBDataSource"_s, u"CBParameter"_s, u"CBExecute"_s})
                                Driver.Click(ChildOf<QCheckBox>(dialog, box));
                            Driver.Click(dialog, u"BTOK"_s);
                        });
        Driver.Click(form, u"BTLoadConfig"_s);
        Driver.ExpectAllWindowsSeen();
        reloaded = GridRows(*grid);
        Driver.Click(ChildOf<QToolButton>(form, u"TB_ParameterLink"_s));
        Driver.Click(form, u"BTParameterAuto"_s);
        Driver.Click(ChildOf<QToolButton>(form, u"TB_Execute"_s));
        // The name for records without one is entered in its dialog when its edit is entered.
        Driver.OnWindow<TDlgInputNameSimple>([&](TDlgInputNameSimple& dialog) {
            Driver.Type(dialog.Edit(), u"Imported"_s);
            Driver.Click(dialog.ButtonOK());
        });
        QTest::mouseClick(ChildOf<QLineEdit>(form, u"EDAutoName"_s), Qt::LeftButton);
        Driver.Settle();
        Driver.ExpectAllWindowsSeen();
        autoName = ChildOf<QLineEdit>(form, u"EDAutoName"_s)->text();
        // Read at once, because the next clicks in the window may move the focus again.
        autoNameFocus = form.focusWidget() == ChildOf<QCheckBox>(form, u"CBOptionsAutoName"_s);
        Driver.OnMessageBox({}, u"Yes"_s);
        Driver.OnMessageBox({});
        Driver.Click(form, u"BTExecuteNow"_s);
        Driver.ExpectAllWindowsSeen();
        Driver.Click(form, u"ButtonCancel"_s);
    });
    Driver.ClickCommand(LocalizedString(7125));
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(mesPointPageShown);
    // One link with the file's value on one side and the measuring point's name on the other; both
    // are the borehole's name here.
    EXPECT_EQ(links, QStringList{Name + u'|' + Name});
    EXPECT_EQ(freeValues, QStringList{u"B 7"_s}) << "no measuring point is named so";
    EXPECT_EQ(searchedPoints, 0);
    EXPECT_EQ(linksAfterRemove, 0);
    EXPECT_EQ(reloaded, links) << "the measuring-point links of the configuration";
    EXPECT_EQ(autoName, u"Imported"_s);
    EXPECT_TRUE(autoNameFocus) << "the focus leaves the edit for its check box";
    // Only Q1 arrives. The file has no calcium column, so calcium and the sum of cations derived
    // from it stay empty and pH is the only value. Q2 belongs to "B 7", which had no link.
    EXPECT_EQ(ClientSamples(Site, invid), QStringList{u"Q1|2024-05-20|||||6.8|"_s});
}

// The layout of the rows from the preview's "Format options...": a file of one value per row is
// grouped by sample name and date into one record per sample (a cancel and a missing group column
// change nothing), a sampling device's text export is read as such, and each is imported. The files
// are written by tests/fixtures/import/make_formats.py; the records expected are its values.
TEST_P(MeasurementImportWindow, TheFormatOptionsChangeWhatThePreviewReads)
{
    THabitsScope habits(GermanHabits());
    const QString invid = StartOnMeasuringPoint(u"borlex_test_mesimport_format"_s);
    ASSERT_FALSE(invid.isEmpty());
    // BORLEX_FIXTURES_DIR has to be defined by the build as a string literal, since QStringLiteral
    // accepts nothing else.
    const QString longFile = QStringLiteral(BORLEX_FIXTURES_DIR) + u"/import/long_values.csv"_s;
    const QString deviceFile = QStringLiteral(BORLEX_FIXTURES_DIR) + u"/import/device_export.txt"_s;

    bool buttonShown = false;
    bool enabledWithoutRows = true;
    QString buttonTip;
    QStringList asRead;
    QStringList afterCancel;
    bool deviceOffered = false;
    bool groupsEnabledByRow = true;
    QString noGroup;
    QString groupAsParameter;
    bool dialogStayed = false;
    QStringList longHeaders;
    QStringList longRows;
    QStringList byRowAgain;
    QStringList deviceHeaders;
    QStringList deviceRows;
    QString done;
    QString deviceDone;
    Driver.OnWindow<TMeth_Import_MeasurementData>([&](TMeth_Import_MeasurementData& form) {
        // The dialog from the preview's button, answered by the steps.
        const auto formatOptions = [&](const QString& what, const std::function<void(QWidget&)>& steps) {
            Driver.OnWindow(what,
                            [](QWidget& window) {
                                return window.objectName() == u"Dlg_BorlexImport_DataSourceOptions"_s;
                            },
                            steps);
            Driver.Click(ChildOf<QPushButton>(form, u"BTFormatOptions"_s));
            Driver.ExpectAllWindowsSeen();
        };
        auto* formatButton = ChildOf<QPushButton>(form, u"BTFormatOptions"_s);
        // Read before a file is chosen, as the button's state without rows is what is tested.
        buttonShown = formatButton->isVisible();
        enabledWithoutRows = formatButton->isEnabled();
        buttonTip = formatButton->toolTip();
        auto* file = ChildOf<QLineEdit>(form, u"EDFile"_s);
        Driver.Type(file, longFile);
        QTest::keyClick(file, Qt::Key_Return);
        Driver.Choose(ChildOf<QComboBox>(form, u"CBSourceTable"_s), u";"_s);
        auto* source = ChildOf<QTableWidget>(form, u"GRSource"_s);
        asRead = GridRows(*source);

        // Cancelled: the rows stay as read.
        formatOptions(u"the format options, cancelled"_s, [&](QWidget& dialog) {
            deviceOffered = ChildOf<QRadioButton>(dialog, u"RBOctoware"_s)->isEnabled();
            // Read before the layout is changed: as long as one row is one record, the group
            // columns cannot be chosen. The click after it changes the layout, and Cancel has to
            // discard that change.
            groupsEnabledByRow = ChildOf<QWidget>(dialog, u"CLGroupFields"_s)->isEnabled();
            Driver.Click(ChildOf<QRadioButton>(dialog, u"RBTableByColumn"_s));
            Driver.Click(dialog, u"BtCancel"_s);
        });
        afterCancel = GridRows(*source);

        // One value per row: OK without a group column is refused, the parameter column may not
        // group, then sample name and date group the values.
        formatOptions(u"the format options"_s, [&](QWidget& dialog) {
            Driver.Click(ChildOf<QRadioButton>(dialog, u"RBTableByColumn"_s));
            Driver.OnMessageBox([&](const QString& text) { noGroup = text; });
            Driver.Click(dialog, u"BtOK"_s);
            Driver.ExpectAllWindowsSeen();
            auto* groups = ChildOf<QListWidget>(dialog, u"CLGroupFields"_s);
            // The first two entries are SMPNAME and SMPDATE. The mouse click makes an entry
            // current, and the Space key then toggles its check mark.
            for (int row : {0, 1}) {
                QTest::mouseClick(groups->viewport(), Qt::LeftButton, {},
                                  groups->visualItemRect(groups->item(row)).center());
                QTest::keyClick(groups, Qt::Key_Space);
            }
            // SMPNAME is already ticked as a group column, so choosing it for the parameter names
            // too is a contradiction that OK must refuse. After both refusals the dialog is still
            // open, and the same dialog is then completed with valid columns.
            Driver.Choose(ChildOf<QComboBox>(dialog, u"CBParameterField"_s), u"SMPNAME"_s);
            Driver.OnMessageBox([&](const QString& text) { groupAsParameter = text; });
            Driver.Click(dialog, u"BtOK"_s);
            Driver.ExpectAllWindowsSeen();
            dialogStayed = dialog.isVisible();
            Driver.Choose(ChildOf<QComboBox>(dialog, u"CBParameterField"_s), u"Parameter"_s);
            Driver.Choose(ChildOf<QComboBox>(dialog, u"CBValueField"_s), u"Value"_s);
            Driver.Click(dialog, u"BtOK"_s);
        });
        // Four rows become two. "L1|20.05.2024|PH|7,1" and "L1|20.05.2024|CA|12,5" share name and
        // date, so they merge into "L1|20.05.2024|12,5|7,1", with the parameter names as the new
        // column headers CA and PH.
        longHeaders = Headers(*source);
        longRows = GridRows(*source);

        ImportLinkedByName(Driver, form, done);

        // Back to one record per row: the rows as read.
        Driver.Click(ChildOf<QToolButton>(form, u"TB_DataSource"_s));
        formatOptions(u"the format options, by row"_s, [&](QWidget& dialog) {
            Driver.Click(ChildOf<QRadioButton>(dialog, u"RBTableByRow"_s));
            Driver.Click(dialog, u"BtOK"_s);
        });
        byRowAgain = GridRows(*source);

        // The device's export.
        Driver.Type(file, deviceFile);
        QTest::keyClick(file, Qt::Key_Return);
        Driver.Choose(ChildOf<QComboBox>(form, u"CBSourceTable"_s), u"\\"_s);
        formatOptions(u"the format options, device export"_s, [&](QWidget& dialog) {
            Driver.Click(ChildOf<QRadioButton>(dialog, u"RBOctoware"_s));
            Driver.Click(dialog, u"BtOK"_s);
        });
        deviceHeaders = Headers(*source);
        deviceRows = GridRows(*source);
        ImportLinkedByName(Driver, form, deviceDone);
        Driver.Click(form, u"ButtonCancel"_s);
    });
    Driver.ClickCommand(LocalizedString(7125));
    Driver.ExpectAllWindowsSeen();

    EXPECT_TRUE(buttonShown);
    EXPECT_FALSE(enabledWithoutRows) << "nothing to lay out before rows are read";
    EXPECT_FALSE(buttonTip.isEmpty());
    const QStringList read{u"L1|20.05.2024|PH|7,1"_s, u"L1|20.05.2024|CA|12,5"_s, u"L2|21.05.2024|PH|7,2"_s,
                           u"L2|21.05.2024|CA|15"_s};
    EXPECT_EQ(asRead, read);
    EXPECT_EQ(afterCancel, read);
    EXPECT_TRUE(deviceOffered) << "a text file may be a device export";
    EXPECT_FALSE(groupsEnabledByRow);
    EXPECT_EQ(noGroup.simplified(), LocalizedString(8962));
    EXPECT_EQ(groupAsParameter.simplified(), QString(LocalizedString(8965) + u' ' + LocalizedString(8966)).simplified());
    EXPECT_TRUE(dialogStayed);
    EXPECT_EQ(longHeaders, (QStringList{u"SMPNAME"_s, u"SMPDATE"_s, u"CA"_s, u"PH"_s}));
    EXPECT_EQ(longRows, (QStringList{u"L1|20.05.2024|12,5|7,1"_s, u"L2|21.05.2024|15|7,2"_s}));
    EXPECT_EQ(done.simplified(), LocalizedString(8954));
    EXPECT_EQ(byRowAgain, read);
    // The first two columns are left out of the header comparison; their contents are covered by
    // the start of the first row, "1001|B 1|O1|".
    EXPECT_EQ(deviceHeaders.mid(2), (QStringList{u"SMPNAME"_s, u"SMPDATE"_s, u"SMPTIME"_s, u"CA"_s, u"PH"_s}));
    EXPECT_EQ(deviceRows.size(), 2) << deviceRows.join(u" / "_s).toStdString();
    EXPECT_TRUE(deviceRows.value(0).startsWith(u"1001|B 1|O1|"_s)) << deviceRows.join(u" / "_s).toStdString();
    EXPECT_EQ(deviceDone.simplified(), LocalizedString(8954));
    // Both imports went to the same measuring point, so the samples of the two files stand
    // together. O2 has no calcium value in the export, hence neither calcium nor a sum of cations.
    EXPECT_EQ(ClientSamples(Site, invid),
              (QStringList{u"L1|2024-05-20|12.5||||7.1|12.5"_s, u"L2|2024-05-21|15||||7.2|15"_s,
                           u"O1|2024-05-22|11||||6.9|11"_s, u"O2|2024-05-23|||||7.4|"_s}));
}

// The measurement editor's import button on the water analysis's page: the window imports into that
// data type only; after it closed the editor shows the imported records.
TEST_P(MeasurementImportWindow, TheEditorsImportButtonImportsIntoItsPage)
{
    THabitsScope habits(GermanHabits());
    const QString invid = StartOnMeasuringPoint(u"borlex_test_mesimport_editor"_s);
    ASSERT_FALSE(invid.isEmpty());
    // I2 ends with the separator and so has an empty calcium cell. That must become a missing
    // value and not zero.
    const QString csv = WriteFile(u"wan.csv"_s, "SMPNAME;SMPDATE;PH;CA\r\nI1;20.05.2024;7,4;11,5\r\nI2;21.05.2024;7,5;\r\n");
    Driver.ClickCommand(LocalizedString(6210));
    Driver.Settle();
    TMES_Editor* editor = MeasurementEditor();
    ASSERT_NE(editor, nullptr);
    // The page is chosen before the import button is used, because the window takes its data type
    // from it. The editor is then switched to editing before the import is started.
    ASSERT_TRUE(ClickWaterAnalysisPage(Driver, *editor));
    ClickEditorButton(Driver, *editor, MesTB_Edit);

    QString shownDataType;
    bool dataTypeChoice = true;
    QString done;
    Driver.OnWindow<TMeth_Import_MeasurementData>([&](TMeth_Import_MeasurementData& form) {
        shownDataType = ChildOf<QLabel>(form, u"LBMesEditDataType"_s)->text();
        dataTypeChoice = ChildOf<QComboBox>(form, u"CBDataType"_s)->isVisibleTo(&form);
        auto* file = ChildOf<QLineEdit>(form, u"EDFile"_s);
        Driver.Type(file, csv);
        QTest::keyClick(file, Qt::Key_Return);
        Driver.Choose(ChildOf<QComboBox>(form, u"CBSourceTable"_s), u";"_s);
        ImportLinkedByName(Driver, form, done);
        Driver.Click(form, u"ButtonCancel"_s);
    });
    // The editor's own button opens the window here, not a command of the tree. The handler above
    // still has to be registered first.
    ClickEditorButton(Driver, *editor, MesTB_Import);
    Driver.ExpectAllWindowsSeen();
    const TWClass_MeasurementDataType* wan = SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"WAN"_s);
    ASSERT_NE(wan, nullptr);
    EXPECT_EQ(shownDataType, wan->DisplayNameUILocalized());
    EXPECT_FALSE(dataTypeChoice) << "the editor's data type is the only one";
    EXPECT_EQ(done.simplified(), LocalizedString(8954));
    // The same editor object must still be open after the import; the pointer is used again in the
    // next line to read its grid.
    ASSERT_EQ(MeasurementEditor(), editor);
    // The editor shows values with two decimals and a comma, the client shows them plainly: 11,50
    // here is 11.5 below. I2 has only its pH in both.
    EXPECT_EQ(GridSamples(*editor), (QStringList{u"I1|11,50|11,50|7,40"_s, u"I2|||7,50"_s}));
    EXPECT_EQ(ClientSamples(Site, invid),
              (QStringList{u"I1|2024-05-20|11.5||||7.4|11.5"_s, u"I2|2024-05-21|||||7.5|"_s}));
}

// "Import samples" on the query of all objects: the borehole's samples from a file, their depths
// and names into the borehole's sample table and their water contents as sample tests. The window
// lists the sample fields, always adds and never updates, and takes its temporary data type of
// samples without values away when it closes.
TEST_P(MeasurementImportWindow, ImportSamplesWritesTheObjectsSampleTable)
{
    THabitsScope habits(GermanHabits());
    QString whyNot;
    ASSERT_TRUE(StartOnBackend(Driver, GetParam(), u"borlex_test_mesimport_samples"_s, Site, whyNot))
        << whyNot.toStdString();
    ASSERT_TRUE(SaveNamedBorehole(Driver, Site));
    TPJO_Database* physical = DatabaseOf(Driver, Site.DatabasePath());
    // Sets up the data type L01 for PRB, the same three letters that the keys of the imported
    // samples carry further down.
    ASSERT_TRUE(physical && AddWaterAnalysis(*physical, u"L01"_s, {}, {u"PRB"_s}));
    const QStringList all = AllObjectsPath(Driver, Site);
    ASSERT_FALSE(all.isEmpty());
    ASSERT_TRUE(Driver.SelectNode(all));
    // Depths with decimal commas, as the user's spreadsheet writes them.
    const QString csv = WriteFile(u"samples.csv"_s, "Object;INVZBEG;INVZEND;INVNAME;WN\r\n"
                                                    "B 1;1,5;2;P1;12,5\r\n"
                                                    "B 1;3;3,5;P2;20\r\n");
    ASSERT_TRUE(Driver.Offers(LocalizedString(6125)));

    QString caption;
    QStringList dataTypes;
    bool sampleTypeWhileOpen = false;
    QColor sampleFieldColour;
    QColor ownFieldColour;
    bool detailProtocolShown = true;
    bool addRecords = false;
    bool updateRecords = true;
    bool savedUpdating = false;
    bool addAfterLoad = false;
    bool updateAfterLoad = true;
    const QString configuration = Folder.filePath(u"samples.icf"_s);
    QStringList previewHeaders;
    int previewRows = -1;
    QString done;
    Driver.OnWindow<TMeth_Import_MeasurementData>([&](TMeth_Import_MeasurementData& form) {
        caption = form.windowTitle();
        auto* types = ChildOf<QComboBox>(form, u"CBDataType"_s);
        // The item data hold the codes of the data types while the texts are display names, so the
        // codes are collected here, and findData() is used below to choose L01 independently of
        // the language.
        for (int i = 0; i < types->count(); ++i)
            dataTypes.append(types->itemData(i).toString());
        // Has to be asked while the window is open, because the same lookup must find nothing
        // after it has closed. The pointer found is only reduced to a bool and not kept.
        sampleTypeWhileOpen = physical->MEASUREMENTS_Description()->DATATYPE_ROOT_FindDataType(u"$SI"_s);
        auto* file = ChildOf<QLineEdit>(form, u"EDFile"_s);
        Driver.Type(file, csv);
        QTest::keyClick(file, Qt::Key_Return);
        Driver.Choose(ChildOf<QComboBox>(form, u"CBSourceTable"_s), u";"_s);
        Driver.Click(ChildOf<QToolButton>(form, u"TB_MesPointLink"_s));
        Driver.Choose(ChildOf<QComboBox>(form, u"CBMesPointLinkField"_s), u"Object"_s);
        Driver.Click(form, u"BTMesPointAuto"_s);
        Driver.Click(ChildOf<QToolButton>(form, u"TB_ParameterLink"_s));
        Driver.Choose(types, types->itemText(types->findData(u"L01"_s)));
        auto* parameters = ChildOf<QTreeWidget>(form, u"LVParameterListDB"_s);
        for (int i = 0; i < parameters->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = parameters->topLevelItem(i);
            // Column 1 holds the parameter's code. Fields of the sample table are listed with a
            // leading "#", as "#INVZBEG", next to the data type's own parameters such as "WN"; the
            // text colour tells the two kinds apart.
            if (item->text(1) == u"#INVZBEG"_s)
                sampleFieldColour = item->foreground(0).color();
            if (item->text(1) == u"WN"_s)
                ownFieldColour = item->foreground(0).color();
        }
        Driver.Click(ChildOf<QToolButton>(form, u"TB_Execute"_s));
        // Read after the page has been opened, since isVisible() is false for any widget on a page
        // that is not shown and would prove nothing before.
        detailProtocolShown = ChildOf<QCheckBox>(form, u"CBOptionsDetailProtocol"_s)->isVisible();
        addRecords = ChildOf<QCheckBox>(form, u"CBAddRecords"_s)->isChecked();
        updateRecords = ChildOf<QCheckBox>(form, u"CBUpdateRecords"_s)->isChecked();
        // A configuration that searches and refreshes, loaded whole: the samples are still only
        // added.
        Driver.Click(ChildOf<QCheckBox>(form, u"CBUpdateRecords"_s));
        Driver.Click(ChildOf<QCheckBox>(form, u"CBAddRecords"_s));
        // Proves that the two clicks really reversed the options before they are saved. Otherwise
        // the loaded configuration would agree with the window's defaults, and the check after
        // loading would pass without testing anything.
        savedUpdating = ChildOf<QCheckBox>(form, u"CBUpdateRecords"_s)->isChecked() &&
                        !ChildOf<QCheckBox>(form, u"CBAddRecords"_s)->isChecked();
        Driver.OnFileDialog(configuration);
        Driver.Click(form, u"BTSaveConfig"_s);
        Driver.ExpectAllWindowsSeen();
        Driver.OnFileDialog(configuration);
        Driver.OnWindow(u"the parts of the configuration"_s,
                        [](QWidget& window) { return window.objectName() == u"DLG_GMesImport_LoadConfig"_s; },
                        [&](QWidget& dialog) { Driver.Click(dialog, u"BTOK"_s); });
        Driver.Click(form, u"BTLoadConfig"_s);
        Driver.ExpectAllWindowsSeen();
        addAfterLoad = ChildOf<QCheckBox>(form, u"CBAddRecords"_s)->isChecked();
        updateAfterLoad = ChildOf<QCheckBox>(form, u"CBUpdateRecords"_s)->isChecked();
        ImportLinkedByName(Driver, form, done);
        // The preview is read after the import and must still list both samples of the file.
        auto* preview = ChildOf<QTableWidget>(form, u"GRExecutePreview"_s);
        previewHeaders = Headers(*preview);
        previewRows = preview->rowCount();
        Driver.Click(form, u"ButtonCancel"_s);
    });
    Driver.ClickCommand(LocalizedString(6125));
    Driver.ExpectAllWindowsSeen();

    EXPECT_TRUE(caption.startsWith(LocalizedString(6125))) << caption.toStdString();
    EXPECT_TRUE(dataTypes.contains(u"L01"_s)) << dataTypes.join(u' ').toStdString();
    EXPECT_TRUE(dataTypes.contains(u"$SI"_s)) << dataTypes.join(u' ').toStdString();
    EXPECT_TRUE(sampleTypeWhileOpen);
    EXPECT_FALSE(physical->MEASUREMENTS_Description()->DATATYPE_ROOT_FindDataType(u"$SI"_s))
        << "the temporary data type goes with the window";
    EXPECT_EQ(sampleFieldColour, QColor(Qt::blue));
    EXPECT_NE(ownFieldColour, QColor(Qt::blue));
    EXPECT_FALSE(detailProtocolShown);
    EXPECT_TRUE(addRecords);
    EXPECT_FALSE(updateRecords);
    EXPECT_TRUE(savedUpdating);
    EXPECT_TRUE(addAfterLoad);
    EXPECT_FALSE(updateAfterLoad);
    EXPECT_EQ(done.simplified(), LocalizedString(8954));
    // The sample first: its id and the sample fields linked, as the sample table names them.
    const TWClass_TableStructure* sampleTable =
        physical->DatabaseOTD()->TableStructureByDescriptor(u"BHSAMPLE"_s);
    ASSERT_NE(sampleTable, nullptr);
    // The expected captions come from the definition of the sample table, so the comparison holds
    // in any language. Their order is that of the preview: the sample's id first, then the two
    // depths and the name.
    QStringList sampleHeaders;
    for (const QString& field : {u"INVID"_s, u"INVZBEG"_s, u"INVZEND"_s, u"INVNAME"_s})
        sampleHeaders.append(sampleTable->FieldDefs()->FindFieldDef(field)->Field_LongDisplay());
    EXPECT_EQ(previewHeaders.mid(0, 4), sampleHeaders) << previewHeaders.join(u" / "_s).toStdString();
    EXPECT_EQ(previewRows, 2);
    auto* borehole = dynamic_cast<TWOMDB_Object*>(
        TBorlexTreeView::NodeData(Driver.Node(BoreholePath(Driver, Site, Name))));
    ASSERT_NE(borehole, nullptr);
    const QString prefix = borehole->PRJ_ID() + QString::number(borehole->LOC_ID()).rightJustified(4, u'0');
    // The depths "1,5" and "3,5" must arrive as the numbers 1.5 and 3.5, and the samples are
    // numbered 001 and 002 under the borehole's prefix. AsNumbers() evens out how the clients
    // print decimals; P1 and P2 are not numbers and pass unchanged.
    EXPECT_EQ(AsNumbers(DatabaseClientRows(
                  Site.Backend, Site.DatabaseFile,
                  u"SELECT INVID, INVZBEG, INVZEND, INVNAME FROM BORLEX_LOC_BHSAMPLE ORDER BY INVZBEG"_s,
                  Site.Server.Database)),
              (QStringList{prefix + u"PRB001|1.5|2|P1"_s, prefix + u"PRB002|3|3.5|P2"_s}));
    // The water contents are stored as measurements of the samples, not of the borehole: the join
    // through SMPID has to lead from each value to the key of the sample created from the same
    // row, 12.5 to PRB001 and 20 to PRB002.
    EXPECT_EQ(AsNumbers(DatabaseClientRows(
                  Site.Backend, Site.DatabaseFile,
                  u"SELECT r.INVID, v.WN FROM BORLEX_MES_MESREG r JOIN BORLEX_MES_L01TAB01 v "
                  u"ON v.SMPID = r.SMPID ORDER BY r.INVID"_s,
                  Site.Server.Database)),
              (QStringList{prefix + u"PRB001|12.5"_s, prefix + u"PRB002|20"_s}));
}

// A query whose first object has no sample table (here: a query without objects) says that samples
// cannot be imported, under the caption of the sample import, and adds no temporary data type.
TEST_P(MeasurementImportWindow, ImportSamplesWithoutASampleTableSaysSo)
{
    QString whyNot;
    ASSERT_TRUE(StartOnBackend(Driver, GetParam(), u"borlex_test_mesimport_nosamples"_s, Site, whyNot))
        << whyNot.toStdString();
    // No borehole is saved in this test, so the query of all objects is empty and has no first
    // object that could supply a sample table.
    TPJO_Database* physical = DatabaseOf(Driver, Site.DatabasePath());
    ASSERT_NE(physical, nullptr);
    const QStringList all = AllObjectsPath(Driver, Site);
    ASSERT_FALSE(all.isEmpty());
    ASSERT_TRUE(Driver.SelectNode(all));
    QString text;
    QString title;
    Driver.OnMessageBox([&](const QString& shown) {
        text = shown;
        // The title can be read only in the handler, while the box is open; afterwards there is no
        // active modal widget to ask.
        if (QWidget* box = QApplication::activeModalWidget())
            title = box->windowTitle();
    });
    Driver.ClickCommand(LocalizedString(6125));
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(text.simplified(), QString(LocalizedString(8979) + u' ' + LocalizedString(8980)).simplified());
    EXPECT_EQ(title, LocalizedString(6125));
    EXPECT_FALSE(physical->MEASUREMENTS_Description()->DATATYPE_ROOT_FindDataType(u"$SI"_s));
    // The message replaces the window: no form may be registered for the import method after the
    // command has ended.
    EXPECT_EQ(BorlexMethods().FindMethodForm(CWT_ImportMeasurementData), nullptr);
}

// The help pictures' demonstration content, mode by mode, in the window opened from the click on a
// measuring point: the page each mode shows and what it holds; no sample is written.
TEST_P(MeasurementImportWindow, EachHelpIllustrationModeShowsItsPageWithDemonstrationContent)
{
    const QString invid = StartOnMeasuringPoint(u"borlex_test_mesimport_help"_s);
    ASSERT_FALSE(invid.isEmpty());
    // Taken before the window opens and compared at the end, so the check does not depend on which
    // samples the measuring point already has.
    const QStringList samplesBefore = ClientSamples(Site, invid);
    using HelpIllustrationCheck::TShown;
    std::vector<TShown> shown;
    Driver.OnWindow<TMeth_Import_MeasurementData>([&](TMeth_Import_MeasurementData& form) {
        // One window goes through all modes in turn, so each mode also has to replace what the
        // previous one left on its page. Mode n shows page n - 1.
        for (int mode : {1, 2, 3, 4}) {
            form.SetHelpCtrlClassMode(mode);
            TShown entry;
            for (const QString& name :
                 {u"TB_DataSource"_s, u"TB_MesPointLink"_s, u"TB_ParameterLink"_s, u"TB_Execute"_s})
                if (ChildOf<QToolButton>(form, name)->isChecked() &&
                    ChildOf<QToolButton>(form, name)->isVisible())
                    entry.Button = name;
            entry.Page = ChildOf<QStackedWidget>(form, u"PCPages"_s)->currentIndex();
            entry.Help = ChildOf<QLabel>(form, u"LBHelp"_s)->text();
            if (mode == 2 || mode == 3) {
                // The pages for measuring points and parameters name their widgets by the same
                // pattern, "LV" + prefix + "ListDB", "LV" + prefix + "ListData" and "GR" + prefix
                // + "Links", so one block reads both. Only the combo box differs and is chosen by
                // mode.
                const QString prefix = mode == 2 ? u"MesPoint"_s : u"Parameter"_s;
                auto* choice =
                    ChildOf<QComboBox>(form, mode == 2 ? u"CBMesPointLinkField"_s : u"CBDataType"_s);
                auto* database = ChildOf<QTreeWidget>(form, u"LV"_s + prefix + u"ListDB"_s);
                auto* source = ChildOf<QListWidget>(form, u"LV"_s + prefix + u"ListData"_s);
                entry.Content.append(choice->currentText());
                for (int i = 0; i < database->topLevelItemCount(); ++i)
                    entry.Content.append(database->topLevelItem(i)->text(0));
                for (int i = 0; i < source->count(); ++i)
                    entry.Content.append(source->item(i)->text());
                entry.Content.append(GridRows(*ChildOf<QTableWidget>(form, u"GR"_s + prefix + u"Links"_s)));
            } else if (mode == 4) {
                auto* preview = ChildOf<QTableWidget>(form, u"GRExecutePreview"_s);
                entry.Content.append(GridRows(*preview));
                // The colour of each row's first cell and of the cell that differs.
                for (const auto& [row, column] : {std::pair{0, 0}, {2, 3}, {3, 0}, {4, 0}, {5, 1}, {6, 2}})
                    entry.Content.append(preview->item(row, column)->background().color().name());
                // The four counters together must account for the seven demonstration rows: 3 + 1
                // + 1 + 2 = 7.
                for (const QString& counter : {u"LBCNew"_s, u"LBCUpdate"_s, u"LBCKeep"_s, u"LBCNoImport"_s})
                    entry.Content.append(ChildOf<QLabel>(form, counter)->text());
                entry.Content.append(
                    ChildOf<QWidget>(form, u"PNExecuteLegend"_s)->isVisible() ? u"legend"_s : u"no legend"_s);
            }
            shown.push_back(entry);
        }
        Driver.Click(form, u"ButtonCancel"_s);
    });
    Driver.ClickCommand(LocalizedString(7125));
    Driver.ExpectAllWindowsSeen();

    // The demonstration names are built from localized words and a number, so the expected rows
    // are composed the same way and follow the language of the program.
    const QString parameter = LocalizedString(3050) + u' ';
    const QString column = LocalizedString(3596) + u' ';
    const auto counter = [](uint16_t text, int count) -> QString {
        return LocalizedStringColon(text) + u' ' + QString::number(count);
    };
    // One entry for each mode, in the order in which the modes are set. The content lists follow
    // the order in which the handler appends: choice, database side, file side and links, or for
    // the preview its rows, the six colours, the counters and the legend. A new append above needs
    // its value at the same place here.
    const std::vector<TShown> expected = {
        {u"TB_DataSource"_s,
         0,
         QStringList{LocalizedString(8935), LocalizedString(8938), LocalizedString(8936),
                     LocalizedString(8937)}
             .join(u' '),
         {}},
        {u"TB_MesPointLink"_s,
         1,
         LocalizedString(8886) + u' ' +
             LocalizedStringFmt(8885, {LocalizedString(2379), LocalizedString(3141)}),
         {LocalizedString(1287), u"Borlex 3"_s, u"Borlex 4"_s, u"Sample 3"_s, u"Borlex 1|Sample 1"_s,
          u"Borlex 2|Sample 2"_s}},
        {u"TB_ParameterLink"_s,
         2,
         LocalizedString(8891) + u' ' +
             LocalizedStringFmt(8892, {LocalizedString(6420), LocalizedString(3141)}),
         {u"Borlex"_s, parameter + u'3', column + u'3', parameter + u"1|PARAM1|"_s + column + u"1|m|1"_s,
          parameter + u"2|PARAM2|"_s + column + u"2|mg/l|10"_s}},
        {u"TB_Execute"_s,
         3,
         QStringList{LocalizedString(8971), LocalizedString(8932)}.join(u' '),
         {u"Borlex 1|03.06.2024|1.25|30"_s, u"Borlex 1|04.06.2024|1.3|40"_s, u"Borlex 1|05.06.2024|1.35|45"_s,
          u"Borlex 2|03.06.2024|2.1|20"_s, u"Borlex 2|04.06.2024|2.15|25"_s, u"Borlex 2||2.2|25"_s,
          u"Borlex 2|06.06.2024|x|30"_s, QColor(166, 194, 107).name(), QColor(149, 179, 215).name(),
          QColor(178, 161, 199).name(), QColor(215, 228, 188).name(), QColor(217, 151, 149).name(),
          QColor(192, 80, 77).name(), counter(8926, 3), counter(8927, 1), counter(8928, 1), counter(8925, 2),
          u"legend"_s}},
    };
    HelpIllustrationCheck::ExpectModes(shown, expected);
    EXPECT_EQ(ClientSamples(Site, invid), samplesBefore);
}

// Runs each of the seven tests on each of the three backends, 21 runs in all. The last argument
// gives the name suffix of a run; GoogleTest requires it to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Backends, MeasurementImportWindow,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL,
                                           TTestBackend::MariaDB),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });

} // namespace MeasurementImportWindowTest
