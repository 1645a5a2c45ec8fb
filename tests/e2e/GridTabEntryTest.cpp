// What a user types into the editor's grids with the keyboard alone: a cell reached by Tab and
// typed into is taken by the save, by the edit button and by closing the editor; a refused cell
// keeps its editor open, visible, with what was typed, and the cells after it take their keys.
// On the embedded SQLite database and on PostgreSQL; the rows read back with plain SQL.
#include "BoreholeWalk.h"
#include "GridTyping.h"

#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"

#include "editor/objecteditor/TWellPageController.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;
using namespace GridTyping;

namespace GridTabEntryTestDetail {

// The cells typed one after the other, the Tab key between them (the last one stays open).
void TypeCells(TBorlexWindowDriver& driver, const QStringList& cells)
{
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            PressKey(driver, Qt::Key_Tab);
        TypeKeys(driver, cells[i]);
    }
}

// The field's cell of the focused row lies under the editor.
bool EditorOnCell(const TBorlexCxGrid& grid, const QWidget& editor, const QString& field)
{
    const QRect cell = grid.visualRect(grid.model()->index(grid.FocusedRow(), FieldIndex(grid, field)));
    return cell.contains(editor.mapTo(grid.viewport(), editor.rect().center()));
}

// The rows of the query, numbers as numbers (the servers write "4.00" for 4).
QStringList StoredRows(const TWalkSite& site, const QString& sql)
{
    QStringList rows;
    for (const QString& row : PlainRows(site, sql)) {
        QStringList values = row.split(u'|');
        for (QString& value : values) {
            bool number = false;
            const double read = value.toDouble(&number);
            if (number)
                value = QString::number(read);
            else if (value.size() > 10 && value[4] == u'-' && value[7] == u'-')
                value = value.left(10); // a date without its time of day
        }
        rows.append(values.join(u'|'));
    }
    return rows;
}

const QString PipeRows =
    u"SELECT ELCODE, ELBEG, ELEND, ELWIDE, ELWALL FROM BORLEX_LOC_BHPIPE ORDER BY ELBEG"_s;
const QString SampleRows =
    u"SELECT INVZBEG, INVZEND, INVNAME, SMPDATE, SAMPLETYPE FROM BORLEX_LOC_BHSAMPLE ORDER BY INVZBEG"_s;

// The grid of the well's pipes in edit mode.
TBorlexCxGrid* PipesGrid(TBorlexWindowDriver& driver, TBAS_EDITOR& editor)
{
    ClickButton(driver, editor, TB_ASB);
    ClickButton(driver, editor, TB_ASBRo);
    EXPECT_EQ(editor.Controller().ASBActTabType, 6) << "the pipes of the well";
    StartEditing(driver, editor);
    return editor.PageGridWidget();
}

// The grid of the samples in edit mode.
TBorlexCxGrid* SamplesGrid(TBorlexWindowDriver& driver, TBAS_EDITOR& editor)
{
    ClickButton(driver, editor, TB_PBM);
    StartEditing(driver, editor);
    return editor.PageGridWidget();
}

enum class TGridPage
{
    Samples,
    Pipes
};

// The page's grid in edit mode with a new row by the insert button, its first cell clicked.
TBorlexCxGrid* GridWithNewRow(TBorlexWindowDriver& driver, TBAS_EDITOR& editor, TGridPage page)
{
    TBorlexCxGrid* grid =
        page == TGridPage::Samples ? SamplesGrid(driver, editor) : PipesGrid(driver, editor);
    if (!grid)
        return nullptr;
    ClickButton(driver, editor, TB_InsertLine);
    ClickCell(driver, *grid, page == TGridPage::Samples ? u"INVZBEG"_s : u"ELCODE"_s);
    return grid;
}

// The text typed into the field's focused cell and the step that leaves it (Tab, a button): the
// cell's message, which contains the expected texts; then the cell's editor, which shows what was
// typed over its cell with the focus.
void ExpectRefusal(TBorlexWindowDriver& driver, TBorlexCxGrid& grid, const QString& field,
                   const QString& typed, const QStringList& expected, const std::function<void()>& leave)
{
    TypeKeys(driver, typed);
    QString message;
    NextMessage(driver, message);
    leave();
    driver.ExpectAllWindowsSeen();
    for (const QString& part : expected)
        EXPECT_TRUE(message.simplified().contains(part.simplified())) << message.toStdString();
    QLineEdit* cell = ShownCellEditor(grid);
    ASSERT_NE(cell, nullptr) << "the refused cell keeps its editor, shown";
    EXPECT_EQ(cell->text(), typed);
    EXPECT_EQ(QApplication::focusWidget(), cell);
    EXPECT_TRUE(EditorOnCell(grid, *cell, field));
}

} // namespace GridTabEntryTestDetail

using namespace GridTabEntryTestDetail;

class GridTabEntry : public ::testing::TestWithParam<TTestBackend>
{
protected:
    void SetUp() override
    {
        if (GetParam() == TTestBackend::SQLite)
            return;
        QString whyNot;
        if (!RecreateTestServerDatabase(GetParam(), u"borlex_test_e2e_grid"_s, FServer, whyNot))
            BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    }
    // The program started on an empty database of the backend.
    TWalkSite Start(TBorlexWindowDriver& driver)
    {
        if (GetParam() == TTestBackend::SQLite)
            return StartOnEmbeddedDatabase(driver);
        QString whyNot;
        EXPECT_TRUE(RecreateTestServerDatabase(GetParam(), u"borlex_test_e2e_grid"_s, FServer, whyNot))
            << whyNot.toStdString();
        return StartOnServerDatabase(driver, FServer);
    }

    // The program on an empty database, a new borehole saved, its editor in edit mode and a new
    // row in the grid of the page.
    TBorlexCxGrid* StartWithNewRow(TBorlexWindowDriver& driver, TWalkSite& site, TBAS_EDITOR*& editor,
                                   const THabits& habits, TGridPage page)
    {
        site = Start(driver);
        editor = HasFatalFailure() ? nullptr : SavedBorehole(driver, site, habits);
        return editor ? GridWithNewRow(driver, *editor, page) : nullptr;
    }

    TTestServerSettings FServer;
};

BORLEX_INSTANTIATE_BACKEND_TESTS(GridTabEntry);

// Two pipe parts typed cell by cell, each cell reached by Tab, the second row appended by the Tab
// key in the last cell of the first; the last cell still open when the user saves, ends editing
// or closes the editor: both rows are stored with every value.
TEST_P(GridTabEntry, CellsReachedByTabAreTakenBySaveEditButtonAndClosing)
{
    const struct
    {
        const char* What;
        int32_t Button; // 0: the editor's close button
    } finishes[] = {{"the toolbar's save", TB_Save}, {"the edit button", TB_Edit}, {"closing the editor", 0}};
    for (const auto& finish : finishes) {
        SCOPED_TRACE(finish.What);
        TBorlexWindowDriver driver;
        TWalkSite site;
        TBAS_EDITOR* editor = nullptr;
        TBorlexCxGrid* grid = StartWithNewRow(driver, site, editor, THabits(), TGridPage::Pipes);
        ASSERT_NE(grid, nullptr);
        // Part, top, bottom, diameter; the wall thickness, kind and material left empty.
        TypeCells(driver, {u"fir"_s, u"4"_s, u"8"_s, u"115"_s, QString(), QString(), QString()});
        PressKey(driver, Qt::Key_Tab);
        EXPECT_EQ(grid->model()->rowCount(), 2) << "Tab in the last cell appends a row";
        TypeCells(driver, {u"vr"_s, u"0"_s, u"4"_s, u"115"_s});
        ASSERT_NE(ShownCellEditor(*grid), nullptr) << "the last cell is still open";
        if (finish.Button)
            ClickButton(driver, *editor, finish.Button);
        else
            CloseEditor(driver);
        driver.ExpectAllWindowsSeen();
        EXPECT_EQ(StoredRows(site, PipeRows), (QStringList{u"vr|0|4|115|<null>"_s, u"fir|4|8|115|<null>"_s}));
        if (EditorWindow())
            CloseEditor(driver);
    }
}

// A date the calendar does not have, typed into a sample's cell reached by Tab: its message, then
// the cell's editor stays open and shows what was typed until it is corrected (the cell after it
// takes what is typed next) or Escape brings back the old value.
TEST_P(GridTabEntry, AfterARefusedCellTheNextCellsTakeTheirKeys)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    TBAS_EDITOR* editor = nullptr;
    TBorlexCxGrid* grid = StartWithNewRow(driver, site, editor, habits, TGridPage::Samples);
    ASSERT_NE(grid, nullptr);
    const auto tab = [&] { PressKey(driver, Qt::Key_Tab); };
    TypeCells(driver, {u"4,4"_s, u"4,6"_s, u"KB7-W1"_s});
    tab();
    ExpectRefusal(driver, *grid, u"SMPDATE"_s, u"31.02.2023"_s,
                  {LocalizedStringFmt(1645, {TWVariant(u"31.02.2023"_s)})}, tab);
    ASSERT_FALSE(HasFatalFailure());
    // Corrected over the day typed, then on to the kind of sample.
    PressKey(driver, Qt::Key_Home);
    PressKey(driver, Qt::Key_Delete);
    PressKey(driver, Qt::Key_Delete);
    TypeKeys(driver, u"28"_s);
    tab();
    TypeKeys(driver, u"WP"_s);
    ClickButton(driver, *editor, TB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(StoredRows(site, SampleRows), QStringList{u"4.4|4.6|KB7-W1|2023-02-28|WP"_s});

    // Refused again in the stored row; Escape brings back the stored date, and the kind after it
    // takes what is typed.
    StartEditing(driver, *editor);
    grid = editor->PageGridWidget();
    ASSERT_NE(grid, nullptr);
    ClickCell(driver, *grid, u"INVNAME"_s);
    tab();
    ExpectRefusal(driver, *grid, u"SMPDATE"_s, u"30.02.2023"_s,
                  {LocalizedStringFmt(1645, {TWVariant(u"30.02.2023"_s)})}, tab);
    ASSERT_FALSE(HasFatalFailure());
    PressKey(driver, Qt::Key_Escape);
    EXPECT_EQ(ShownCellEditor(*grid), nullptr) << "Escape closes the refused cell";
    EXPECT_EQ(grid->CellText(grid->FocusedRow(), FieldIndex(*grid, u"SMPDATE"_s)),
              habits.Shown(u"28.02.2023"_s));
    tab();
    TypeKeys(driver, u"SP"_s);
    ClickButton(driver, *editor, TB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(StoredRows(site, SampleRows), QStringList{u"4.4|4.6|KB7-W1|2023-02-28|SP"_s});
    CloseEditor(driver);
}

// "6,5" in a whole-number cell (the wall thickness) and the editor closed: the cell's message, and
// the editor stays open with the cell as typed; Escape brings back the old value, and the closing
// then stores the row without it.
TEST_P(GridTabEntry, ClosingTheEditorWithARefusedCellAsks)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    TBAS_EDITOR* editor = nullptr;
    TBorlexCxGrid* grid = StartWithNewRow(driver, site, editor, habits, TGridPage::Pipes);
    ASSERT_NE(grid, nullptr);
    TypeCells(driver, {u"vr"_s, u"0"_s, u"4"_s, u"115"_s});
    PressKey(driver, Qt::Key_Tab);
    ExpectRefusal(driver, *grid, u"ELWALL"_s, u"6,5"_s, {u"Wall thickness"_s, LocalizedString(8897)},
                  [&] { CloseEditor(driver, false); });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(EditorWindow(), editor) << "the editor stays open";
    EXPECT_EQ(StoredRows(site, PipeRows), QStringList());
    PressKey(driver, Qt::Key_Escape);
    EXPECT_EQ(ShownCellEditor(*grid), nullptr) << "Escape closes the refused cell";
    EXPECT_EQ(grid->CellText(grid->FocusedRow(), FieldIndex(*grid, u"ELWALL"_s)), QString());
    CloseEditor(driver);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(StoredRows(site, PipeRows), QStringList{u"vr|0|4|115|<null>"_s});
}

namespace GridTabEntryTestDetail {

// Tab until the grid's focus is on the next row (the last cell of the last row appends one).
void TabToNextRow(TBorlexWindowDriver& driver, TBorlexCxGrid& grid)
{
    const int row = grid.FocusedRow();
    for (int column = 0; column <= grid.model()->columnCount() && grid.FocusedRow() == row; ++column)
        PressKey(driver, Qt::Key_Tab);
    EXPECT_EQ(grid.FocusedRow(), row + 1) << "Tab did not reach the next row";
}

// The grid's rows as it shows them, the fields' texts joined by "|", numbers read as numbers.
QStringList ShownRows(const TBorlexCxGrid& grid, const QStringList& fields)
{
    QStringList rows;
    for (int row = 0; row < grid.model()->rowCount(); ++row) {
        QStringList cells;
        for (const QString& field : fields) {
            const QString text = grid.CellText(row, FieldIndex(grid, field));
            bool number = false;
            const double read = QString(text).replace(u',', u'.').toDouble(&number);
            cells.append(number ? QString::number(read) : text);
        }
        rows.append(cells.join(u'|'));
    }
    return rows;
}

struct TTypedRow
{
    QStringList Cells;
    // A field typed first with a value its cell refuses (none: empty), the text and the message.
    QString RefusedField;
    QString Refused;
    uint16_t Message = 0;
};

// The rows typed into the grid, cell after cell reached by Tab, each next row reached by Tab from
// the last cell of the one before; a refused cell is corrected after its message.
void TypeRows(TBorlexWindowDriver& driver, TBorlexCxGrid& grid, const QStringList& fields,
              const std::vector<TTypedRow>& rows)
{
    for (size_t r = 0; r < rows.size(); ++r) {
        if (r > 0)
            TabToNextRow(driver, grid);
        const TTypedRow& row = rows[r];
        for (qsizetype i = 0; i < row.Cells.size(); ++i) {
            if (i > 0)
                PressKey(driver, Qt::Key_Tab);
            if (fields[i] != row.RefusedField) {
                TypeKeys(driver, row.Cells[i]);
                continue;
            }
            ExpectRefusal(driver, grid, fields[i], row.Refused,
                          {LocalizedString(row.Message).section(u'%', 0, 0)},
                          [&] { PressKey(driver, Qt::Key_Tab); });
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
            // Corrected as a user does: the wrong text deleted, the right one typed.
            for (qsizetype k = 0; k < row.Refused.size(); ++k)
                PressKey(driver, Qt::Key_Backspace);
            TypeKeys(driver, row.Cells[i]);
        }
    }
}

// The values as the grid shows them after reading them back.
QStringList ExpectedRows(const std::vector<TTypedRow>& rows)
{
    QStringList expected;
    for (const TTypedRow& row : rows) {
        QStringList cells;
        for (const QString& cell : row.Cells) {
            bool number = false;
            const double read = QString(cell).replace(u',', u'.').toDouble(&number);
            cells.append(number ? QString::number(read) : cell);
        }
        expected.append(cells.join(u'|'));
    }
    return expected;
}

} // namespace GridTabEntryTestDetail

// The borehole's samples and its well typed with the keyboard alone, every cell reached by Tab (no
// double click), with German habits and a refused date and a refused whole number on the way;
// saved with the toolbar, the editor closed and the program started again: every value reads
// back as typed, in the grids and in the database.
TEST_P(GridTabEntry, ABoreholeEnteredThroughCellsReachedByTabReadsBackAsTyped)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    const QStringList sampleFields{u"INVZBEG"_s, u"INVZEND"_s, u"INVNAME"_s, u"SMPDATE"_s, u"SAMPLETYPE"_s};
    const std::vector<TTypedRow> samples{
        {{u"1"_s, u"1,5"_s, u"P 1"_s, u"17.05.2024"_s, u"BP"_s}},
        {{u"3"_s, u"3,5"_s, u"P 2"_s, u"03.11.2025"_s, u"WP"_s}, u"SMPDATE"_s, u"31.11.2025"_s, 1645},
        {{u"6,25"_s, u"6,8"_s, u"P 3"_s, u"08.01.2026"_s, u"SP"_s}},
    };
    const QStringList pipeFields{u"ELCODE"_s, u"ELBEG"_s, u"ELEND"_s, u"ELWIDE"_s, u"ELWALL"_s};
    const std::vector<TTypedRow> pipes{
        {{u"vr"_s, u"0"_s, u"6"_s, u"115"_s, u"6"_s}, u"ELWALL"_s, u"6,5"_s, 8897},
        {{u"fir"_s, u"6"_s, u"9,5"_s, u"115"_s, u"5"_s}},
    };
    TBorlexWindowDriver driver;
    TWalkSite site;
    TBAS_EDITOR* editor = nullptr;
    TBorlexCxGrid* grid = StartWithNewRow(driver, site, editor, habits, TGridPage::Samples);
    ASSERT_NE(grid, nullptr);
    TypeRows(driver, *grid, sampleFields, samples);
    ASSERT_FALSE(HasFatalFailure());
    ClickButton(driver, *editor, TB_Save);
    driver.ExpectAllWindowsSeen();

    grid = GridWithNewRow(driver, *editor, TGridPage::Pipes);
    ASSERT_NE(grid, nullptr);
    TypeRows(driver, *grid, pipeFields, pipes);
    ASSERT_FALSE(HasFatalFailure());
    ClickButton(driver, *editor, TB_Save);
    driver.ExpectAllWindowsSeen();
    CloseEditor(driver);
    driver.ExpectAllWindowsSeen();
    CloseDatabaseAndQuit(driver, site);

    driver.Start();
    if (GetParam() != TTestBackend::SQLite)
        ExpectLoginOnOpen(driver, site);
    editor = OpenEditor(driver, BoreholePath(driver, site, Name));
    ASSERT_NE(editor, nullptr);
    ClickButton(driver, *editor, TB_PBM);
    ASSERT_NE(editor->PageGridWidget(), nullptr);
    EXPECT_EQ(ShownRows(*editor->PageGridWidget(), sampleFields), ExpectedRows(samples));
    ClickButton(driver, *editor, TB_ASB);
    ClickButton(driver, *editor, TB_ASBRo);
    ASSERT_NE(editor->PageGridWidget(), nullptr);
    EXPECT_EQ(ShownRows(*editor->PageGridWidget(), pipeFields), ExpectedRows(pipes));
    CloseEditor(driver);
    driver.ExpectAllWindowsSeen();

    EXPECT_EQ(StoredRows(site, SampleRows),
              (QStringList{u"1|1.5|P 1|2024-05-17|BP"_s, u"3|3.5|P 2|2025-11-03|WP"_s,
                           u"6.25|6.8|P 3|2026-01-08|SP"_s}));
    EXPECT_EQ(StoredRows(site, PipeRows), (QStringList{u"vr|0|6|115|6"_s, u"fir|6|9.5|115|5"_s}));
}
