// What a user types into the borehole's masks and grids, through the program's windows with the
// keys and habits of users: each value is stored as typed or refused with its message at its
// field, and nothing the user did not enter reaches the database.
#include "BoreholeWalk.h"

#include "QtMessageCapture.h"
#include "TBorlexWindowDriver.h"

#include "editor/grid/TBorlexCxTableView.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "editor/ui/TBorlexMaskEditor.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TDlgSelDesc.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;

namespace DataEntryTestDetail {

// Leaves the field with the Tab key, as a user goes on to the next one.
void TabOut(TBorlexWindowDriver& driver, TBAS_EDITOR& editor, const QString& field)
{
    QWidget* control = FieldControl(editor, field);
    ASSERT_NE(control, nullptr) << field.toStdString();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : control, Qt::Key_Tab);
    driver.Settle();
}

// The one value the database holds for the borehole's general data.
QString StoredHead(const TWalkSite& site, const QString& field)
{
    const QStringList rows = PlainRows(site, u"SELECT "_s + field + u" FROM BORLEX_LOC_BHHEAD"_s);
    return rows.size() == 1 ? rows.first() : rows.join(u" / "_s);
}

// What a number field shows of typed keys: the first point or comma as the user's separator.
QString ShownAsTyped(const QString& typed, QChar decimal)
{
    QString shown = typed;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown[i] == u'.' || shown[i] == u',') {
            shown[i] = decimal;
            break;
        }
    }
    return shown;
}

struct TTypedValue
{
    QString Typed;
    // The value the database then holds; empty: the text is refused.
    QString Stored;
};

} // namespace DataEntryTestDetail

using namespace DataEntryTestDetail;

// A number field takes the decimal separator of the user's locale and the point; whatever else is
// typed is refused with the field's check message, and the stored number stays.
TEST(DataEntry, NumberFieldsTakeTheDecimalCommaAndPointAndRefuseTheRest)
{
    const std::vector<std::pair<THabits, std::vector<TTypedValue>>> cases{
        {THabits(),
         {{u"4,5"_s, u"4.5"_s}, {u"4.5"_s, u"4.5"_s}, {u"12x.5"_s, {}}, {u"4.5.1"_s, {}}, {u"7"_s, u"7"_s}}},
        {GermanHabits(), {{u"4,5"_s, u"4.5"_s}, {u"4.5"_s, u"4.5"_s}, {u"1.234,5"_s, {}}, {u"x"_s, {}}}},
    };
    for (const auto& [habits, values] : cases) {
        SCOPED_TRACE(habits.Name);
        THabitsScope scope(habits);
        TBorlexWindowDriver driver;
        const TWalkSite site = StartOnEmbeddedDatabase(driver);
        ASSERT_FALSE(HasFatalFailure());
        TBAS_EDITOR* editor = SavedBorehole(driver, site, habits);
        ASSERT_NE(editor, nullptr);
        for (const TTypedValue& value : values) {
            SCOPED_TRACE(value.Typed.toStdString());
            const QString before = StoredHead(site, u"INVZEND"_s);
            TypeField(driver, *editor, u"INVZEND"_s, value.Typed);
            EXPECT_EQ(FieldText(*editor, u"INVZEND"_s), ShownAsTyped(value.Typed, habits.Decimal))
                << "the field shows what was typed, the decimal separator as the user's";
            QString message;
            if (value.Stored.isEmpty())
                NextMessage(driver, message);
            TabOut(driver, *editor, u"INVZEND"_s);
            driver.ExpectAllWindowsSeen();
            if (value.Stored.isEmpty()) {
                EXPECT_TRUE(message.contains(LocalizedString(8895).section(u'%', 0, 0)))
                    << message.toStdString();
                EXPECT_TRUE(FocusOn(*editor, u"INVZEND"_s)) << "the user stays in the field";
                // The save is refused as well, and the stored number stays.
                message.clear();
                NextMessage(driver, message);
                ClickButton(driver, *editor, TB_Save);
                driver.ExpectAllWindowsSeen();
                EXPECT_FALSE(message.isEmpty());
                EXPECT_EQ(StoredHead(site, u"INVZEND"_s), before);
                TypeField(driver, *editor, u"INVZEND"_s, habits.Number(EndDepth));
                TabOut(driver, *editor, u"INVZEND"_s);
            } else {
                ClickButton(driver, *editor, TB_Save);
                driver.ExpectAllWindowsSeen();
                EXPECT_EQ(StoredHead(site, u"INVZEND"_s).toDouble(), value.Stored.toDouble());
            }
            StartEditing(driver, *editor);
        }
        CloseEditor(driver);
        driver.ExpectAllWindowsSeen();
    }
}

// A date the calendar does not have is refused when the field is left; the user stays in the
// field with what was typed, and no save writes anything over the stored date.
TEST(DataEntry, ARefusedDateKeepsTheStoredDate)
{
    TBorlexWindowDriver driver;
    const TWalkSite site = StartOnEmbeddedDatabase(driver);
    ASSERT_FALSE(HasFatalFailure());
    TBAS_EDITOR* editor = SavedBorehole(driver, site, THabits());
    ASSERT_NE(editor, nullptr);
    const QString stored = StoredHead(site, u"DRILLDATE"_s);
    ASSERT_TRUE(stored.startsWith(u"2026-12-24"_s)) << stored.toStdString();

    TypeField(driver, *editor, u"DRILLDATE"_s, u"31.02.2024"_s);
    QString message;
    NextMessage(driver, message);
    TabOut(driver, *editor, u"DRILLDATE"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(message.contains(LocalizedStringFmt(1645, {TWVariant(u"31.02.2024"_s)})))
        << message.toStdString();
    EXPECT_TRUE(FocusOn(*editor, u"DRILLDATE"_s));
    EXPECT_EQ(FieldText(*editor, u"DRILLDATE"_s), u"31.02.2024"_s);
    // Another field changed and saved: the refused date is refused again, nothing is written.
    TypeField(driver, *editor, u"CONTRACTOR"_s, u"Drill & Co"_s);
    message.clear();
    NextMessage(driver, message);
    ClickButton(driver, *editor, TB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(message.contains(LocalizedStringFmt(1645, {TWVariant(u"31.02.2024"_s)})))
        << message.toStdString();
    EXPECT_EQ(StoredHead(site, u"DRILLDATE"_s), stored);
    EXPECT_EQ(StoredHead(site, u"CONTRACTOR"_s), u"<null>"_s);
    // Corrected, both are saved.
    TypeField(driver, *editor, u"DRILLDATE"_s, u"29.02.2024"_s);
    ClickButton(driver, *editor, TB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(StoredHead(site, u"DRILLDATE"_s).startsWith(u"2024-02-29"_s));
    EXPECT_EQ(StoredHead(site, u"CONTRACTOR"_s), u"Drill & Co"_s);
    CloseEditor(driver);
}

// Dates are taken in the user's short date form and as ISO dates; a refused one names the forms.
TEST(DataEntry, DatesAreTakenInTheUsersFormAndAsISODates)
{
    const std::vector<std::pair<THabits, std::vector<TTypedValue>>> cases{
        {THabits(),
         {{u"2024-05-17"_s, u"2024-05-17"_s},
          {u"18.05.2024"_s, u"2024-05-18"_s},
          {u"2024-02-30"_s, {}},
          {u"05/17/24"_s, {}}}},
        {EnglishHabits(),
         {{u"2024-05-17"_s, u"2024-05-17"_s}, {u"05/18/2024"_s, u"2024-05-18"_s}, {u"18.05.2024"_s, {}}}},
        {GermanHabits(), {{u"17.05.2024"_s, u"2024-05-17"_s}, {u"2024-05-18"_s, u"2024-05-18"_s}}},
    };
    for (const auto& [habits, values] : cases) {
        SCOPED_TRACE(habits.Name);
        THabitsScope scope(habits);
        TBorlexWindowDriver driver;
        const TWalkSite site = StartOnEmbeddedDatabase(driver);
        ASSERT_FALSE(HasFatalFailure());
        TBAS_EDITOR* editor = SavedBorehole(driver, site, habits);
        ASSERT_NE(editor, nullptr);
        for (const TTypedValue& value : values) {
            SCOPED_TRACE(value.Typed.toStdString());
            const QString before = StoredHead(site, u"DRILLDATE"_s);
            TypeField(driver, *editor, u"DRILLDATE"_s, value.Typed);
            QString message;
            if (value.Stored.isEmpty())
                NextMessage(driver, message);
            TabOut(driver, *editor, u"DRILLDATE"_s);
            driver.ExpectAllWindowsSeen();
            if (value.Stored.isEmpty()) {
                // The message says which forms are taken.
                const QString forms = habits.ShownDate;
                EXPECT_TRUE(message.contains(LocalizedStringFmt(10310, {TWVariant(forms)})))
                    << message.toStdString();
                EXPECT_TRUE(FocusOn(*editor, u"DRILLDATE"_s));
                TypeField(driver, *editor, u"DRILLDATE"_s, habits.Date(DrillDate));
                TabOut(driver, *editor, u"DRILLDATE"_s);
                ClickButton(driver, *editor, TB_Save);
                driver.ExpectAllWindowsSeen();
                EXPECT_EQ(StoredHead(site, u"DRILLDATE"_s).left(10), u"2026-12-24"_s);
                (void)before;
            } else {
                ClickButton(driver, *editor, TB_Save);
                driver.ExpectAllWindowsSeen();
                EXPECT_EQ(StoredHead(site, u"DRILLDATE"_s).left(10), value.Stored);
                // Shown back in the user's form.
                const QString dmy =
                    value.Stored.mid(8, 2) + u'.' + value.Stored.mid(5, 2) + u'.' + value.Stored.left(4);
                EXPECT_EQ(FieldText(*editor, u"DRILLDATE"_s), habits.Shown(dmy));
            }
            StartEditing(driver, *editor);
        }
        CloseEditor(driver);
        driver.ExpectAllWindowsSeen();
    }
}

// The SEP 3 layer mask shows all its items, the required kind of layer with its label among them,
// and the Tab key goes through every input field.
TEST(DataEntry, TheLayerMaskShowsEveryFieldAndTabGoesThroughThem)
{
    TBorlexWindowDriver driver;
    const TWalkSite site = StartOnEmbeddedDatabase(driver);
    ASSERT_FALSE(HasFatalFailure());
    TBAS_EDITOR* editor = SavedBorehole(driver, site, THabits());
    ASSERT_NE(editor, nullptr);
    ShowLayerPage(driver, *editor);
    TBorlexMaskEditor* mask = editor->MaskEditor();
    ASSERT_NE(mask, nullptr);
    auto* scroll =
        qobject_cast<QScrollArea*>(mask->parentWidget() ? mask->parentWidget()->parentWidget() : nullptr);
    ASSERT_NE(scroll, nullptr) << "the mask lies in a scroll box";
    QWidget* page = mask->currentWidget();
    ASSERT_NE(page, nullptr);
    // Every item of the page lies within the mask; the scroll box reaches the whole mask.
    const QRect shown = QRect(page->mapTo(mask, QPoint(0, 0)), page->size());
    for (QWidget* child : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect place(child->mapTo(mask, QPoint(0, 0)), child->size());
        QString what = child->objectName();
        if (auto* label = qobject_cast<QLabel*>(child))
            what += u" \""_s + label->text() + u'"';
        EXPECT_TRUE(shown.contains(place)) << what.toStdString() << " lies outside the page";
    }
    EXPECT_GE(scroll->widget()->height(), mask->height());
    EXPECT_NE(mask->findChild<QWidget*>(u"ESART"_s), nullptr);

    StartEditing(driver, *editor);
    const QStringList order{u"DEPTH"_s, u"PETRO"_s, u"SART"_s, u"DEPTH"_s};
    FieldControl(*editor, order.front())->setFocus();
    driver.Settle();
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        driver.Settle();
        EXPECT_TRUE(FocusOn(*editor, order[i]))
            << "Tab from " << order[i - 1].toStdString() << " goes to " << order[i].toStdString() << ", not "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                            : "nowhere");
    }
    driver.Dismiss(*editor);
}

// The labels of the masks have the full height of their font: descenders are not cut.
TEST(DataEntry, MaskLabelsShowTheWholeText)
{
    TBorlexWindowDriver driver;
    const TWalkSite site = StartOnEmbeddedDatabase(driver);
    ASSERT_FALSE(HasFatalFailure());
    TBAS_EDITOR* editor = SavedBorehole(driver, site, THabits());
    ASSERT_NE(editor, nullptr);
    const auto expectFullHeight = [](TBorlexMaskEditor& mask) {
        int labels = 0;
        for (QLabel* label : mask.findChildren<QLabel*>()) {
            if (label->text().isEmpty() || label->parentWidget() == &mask)
                continue;
            ++labels;
            EXPECT_GE(label->height(), QFontMetrics(label->font()).height())
                << "\"" << label->text().toStdString() << "\" is cut";
        }
        EXPECT_GT(labels, 3);
    };
    ASSERT_NE(editor->MaskEditor(), nullptr);
    expectFullHeight(*editor->MaskEditor());
    ShowLayerPage(driver, *editor);
    ASSERT_NE(editor->MaskEditor(), nullptr);
    expectFullHeight(*editor->MaskEditor());
}

namespace DataEntryTestDetail {

// Runs a statement on the site's SQLite file apart from the program (the program is not running).
void WritePlainSQLite(const TWalkSite& site, const QString& sql)
{
    const QString name = u"borlex-data-entry-write"_s;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(site.DatabaseFile);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString() << ": " << sql.toStdString();
    }
    QSqlDatabase::removeDatabase(name);
}

// The sample rows as stored: name, date and time of sampling, by their top.
QStringList StoredSamples(const TWalkSite& site)
{
    return PlainRows(site, u"SELECT INVNAME, SMPDATE, SMPTIME FROM BORLEX_LOC_BHSAMPLE ORDER BY INVZBEG"_s);
}

// The walk's borehole entered and the program ended, its samples then given the stored values.
TWalkSite WalkedBoreholeWithSampleValues(TBorlexWindowDriver& driver, const QStringList& dates,
                                         const QStringList& times)
{
    TWalkSite site = StartOnEmbeddedDatabase(driver);
    EnterBorehole(driver, site, false, true);
    CloseDatabaseAndQuit(driver, site);
    for (qsizetype i = 0; i < dates.size(); ++i)
        WritePlainSQLite(site, u"UPDATE BORLEX_LOC_BHSAMPLE SET SMPDATE = '"_s + dates[i] +
                                   u"', SMPTIME = "_s +
                                   (times[i].isEmpty() ? u"NULL"_s : u"'"_s + times[i] + u"'"_s) +
                                   u" WHERE INVNAME = '"_s + Samples()[size_t(i)].Name + u"'"_s);
    driver.Start();
    return site;
}

// The sample page of the borehole in edit mode; its grid.
TBorlexCxGrid* SampleGrid(TBorlexWindowDriver& driver, const TWalkSite& site, TBAS_EDITOR*& editor)
{
    editor = OpenEditor(driver, BoreholePath(driver, site, Name));
    if (!editor)
        return nullptr;
    ClickButton(driver, *editor, TB_PBM);
    StartEditing(driver, *editor);
    return editor->PageGridWidget();
}

// The cell's place in the grid's window.
QPoint CellCentre(TBorlexCxGrid& grid, int row, const QString& field)
{
    const int column = int(grid.Table()->TableStructure()->FieldDefs()->FindFieldIndex(field));
    const QModelIndex index = grid.model()->index(row, column);
    grid.scrollTo(index);
    return grid.visualRect(index).center();
}

// A click on the cell and a double click: its editor opens; the editor.
QLineEdit* OpenCell(TBorlexWindowDriver& driver, TBorlexCxGrid& grid, int row, const QString& field)
{
    const QPoint at = CellCentre(grid, row, field);
    // The click goes to the widget the user sees there (the fixed band lies over the first columns).
    QWidget* target = grid.viewport()->childAt(at);
    const QPoint global = grid.viewport()->mapToGlobal(at);
    QWidget* shown = QApplication::widgetAt(global);
    QWidget* receiver =
        shown && (shown == grid.viewport() || grid.isAncestorOf(shown)) ? shown : grid.viewport();
    (void)target;
    const QPoint local = receiver->mapFromGlobal(global);
    // The click moves to the row (posting the row left), the double click then opens the cell.
    QTest::mouseClick(receiver, Qt::LeftButton, {}, local);
    driver.Settle();
    QTest::mouseDClick(receiver, Qt::LeftButton, {}, local);
    driver.Settle();
    auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    EXPECT_NE(line, nullptr) << "no cell editor opened for " << field.toStdString();
    return line;
}

} // namespace DataEntryTestDetail

// What is typed into an open cell goes in when the user saves or ends editing with the editor's
// buttons; a refused value keeps the editor open with its message and nothing is saved.
TEST(DataEntry, AnOpenCellIsTakenBeforeTheSave)
{
    TBorlexWindowDriver driver;
    const TWalkSite site = WalkedBoreholeWithSampleValues(driver, {}, {});
    ASSERT_FALSE(HasFatalFailure());
    TBAS_EDITOR* editor = nullptr;
    TBorlexCxGrid* grid = SampleGrid(driver, site, editor);
    ASSERT_NE(grid, nullptr);
    const struct
    {
        const char* What;
        QString Field;
        QString Typed;
        int32_t Button;
        QString Stored;
    } cases[] = {
        {"a name, then the save button", u"INVNAME"_s, u"P 1a"_s, TB_Save,
         u"SELECT INVNAME FROM BORLEX_LOC_BHSAMPLE ORDER BY INVZBEG"_s},
        {"a depth in the fixed band, then the edit button", u"INVZEND"_s, u"1,75"_s, TB_Edit,
         u"SELECT INVZEND FROM BORLEX_LOC_BHSAMPLE ORDER BY INVZBEG"_s},
        {"a date, then the save button", u"SMPDATE"_s, u"2024-06-01"_s, TB_Save,
         u"SELECT SMPDATE FROM BORLEX_LOC_BHSAMPLE ORDER BY INVZBEG"_s},
    };
    for (const auto& value : cases) {
        SCOPED_TRACE(value.What);
        StartEditing(driver, *editor);
        // A save builds the page anew.
        grid = editor->PageGridWidget();
        ASSERT_NE(grid, nullptr);
        QLineEdit* cell = OpenCell(driver, *grid, 0, value.Field);
        ASSERT_NE(cell, nullptr);
        QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(cell, value.Typed);
        ClickButton(driver, *editor, value.Button);
        driver.ExpectAllWindowsSeen();
        const QString stored = PlainRows(site, value.Stored).value(0);
        if (value.Field == u"INVZEND"_s)
            EXPECT_EQ(stored.toDouble(), 1.75);
        else if (value.Field == u"SMPDATE"_s)
            EXPECT_TRUE(stored.startsWith(u"2024-06-01"_s)) << stored.toStdString();
        else
            EXPECT_EQ(stored, value.Typed);
    }
    // A depth that is no number: refused at the save, the editor stays, nothing is written.
    const QStringList before = StoredSamples(site);
    StartEditing(driver, *editor);
    grid = editor->PageGridWidget();
    ASSERT_NE(grid, nullptr);
    QLineEdit* cell = OpenCell(driver, *grid, 0, u"INVZBEG"_s);
    ASSERT_NE(cell, nullptr);
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(cell, u"1x"_s);
    QString message;
    NextMessage(driver, message);
    ClickButton(driver, *editor, TB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(message.contains(LocalizedString(8895).section(u'%', 0, 0))) << message.toStdString();
    EXPECT_TRUE(editor->Controller().InEditMode());
    EXPECT_EQ(StoredSamples(site), before);
    EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), cell) << "the editor stays open";
    // Corrected, it is saved.
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(cell, u"0,5"_s);
    ClickButton(driver, *editor, TB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(
        PlainRows(site, u"SELECT INVZBEG FROM BORLEX_LOC_BHSAMPLE ORDER BY INVZBEG"_s).value(0).toDouble(),
        0.5);
    CloseEditor(driver);
}

// A value the cell refuses, typed key by key and left with Tab, is told once ("Input control"); the
// cell keeps the focus with what was typed, and the stored value stays. Tab once more tells it
// once more; Escape gives the old value back.
TEST(DataEntry, ARefusedCellLeftWithTabIsToldOnce)
{
    TBorlexWindowDriver driver;
    const TWalkSite site = WalkedBoreholeWithSampleValues(driver, {}, {});
    ASSERT_FALSE(HasFatalFailure());
    const QStringList depths = PlainRows(site, u"SELECT INVZBEG FROM BORLEX_LOC_BHSAMPLE ORDER BY INVZBEG"_s);
    TBAS_EDITOR* editor = nullptr;
    TBorlexCxGrid* grid = SampleGrid(driver, site, editor);
    ASSERT_NE(grid, nullptr);
    TBorlexCxTableView* view = grid->ShownView();
    ASSERT_NE(view, nullptr);
    const int field = int(grid->Table()->TableStructure()->FieldDefs()->FindFieldIndex(u"INVZBEG"_s));
    const QString before = grid->Table()->GetRecord(0)->GetValue(field);
    QLineEdit* cell = OpenCell(driver, *grid, 0, u"INVZBEG"_s);
    ASSERT_NE(cell, nullptr);
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(cell, u"1x"_s);
    for (int leave = 1; leave <= 2; ++leave) {
        SCOPED_TRACE("Tab " + std::to_string(leave));
        QStringList told;
        driver.OnMessageBox([&told](const QString& text) { told.append(text); });
        QTest::keyClick(cell, Qt::Key_Tab);
        driver.Settle();
        driver.ExpectAllWindowsSeen();
        EXPECT_TRUE(driver.UnexpectedWindows().isEmpty())
            << driver.UnexpectedWindows().join(u" | "_s).toStdString();
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].contains(LocalizedString(8895).section(u'%', 0, 0))) << told[0].toStdString();
        EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), cell) << "the cell keeps the focus";
        EXPECT_EQ(cell->text(), u"1x"_s);
        EXPECT_EQ(view->FocusedFieldIndex(), field);
        EXPECT_EQ(grid->Table()->GetRecord(0)->GetValue(field), before);
    }
    QTest::keyClick(cell, Qt::Key_Escape);
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(grid->Table()->GetRecord(0)->GetValue(field), before);
    ClickButton(driver, *editor, TB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(PlainRows(site, u"SELECT INVZBEG FROM BORLEX_LOC_BHSAMPLE ORDER BY INVZBEG"_s), depths);
    CloseEditor(driver);
}

// A stored date or time the cell cannot read is shown as it stands; leaving the cell unchanged
// writes nothing. Time cells take times.
TEST(DataEntry, DatesAndTimesInGridCellsStayAsStoredUntilChanged)
{
    TBorlexWindowDriver driver;
    const QStringList dates{u"xx.yy.zzzz"_s, u"31.02.2020"_s};
    const QStringList times{u"12:30"_s, u"00:00"_s};
    const TWalkSite site = WalkedBoreholeWithSampleValues(driver, dates, times);
    ASSERT_FALSE(HasFatalFailure());
    const QStringList stored = StoredSamples(site);
    ASSERT_EQ(stored, (QStringList{u"P 1|xx.yy.zzzz|12:30"_s, u"P 2|31.02.2020|00:00"_s}));
    TBAS_EDITOR* editor = nullptr;
    TBorlexCxGrid* grid = SampleGrid(driver, site, editor);
    ASSERT_NE(grid, nullptr);
    for (int row = 0; row < 2; ++row) {
        for (const QString& field : {u"SMPDATE"_s, u"SMPTIME"_s}) {
            SCOPED_TRACE(field.toStdString() + " of row " + std::to_string(row));
            QLineEdit* cell = OpenCell(driver, *grid, row, field);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->text(), field == u"SMPDATE"_s ? dates[row] : times[row]) << "shown as stored";
            QTest::keyClick(cell, Qt::Key_Tab);
            driver.Settle();
            driver.ExpectAllWindowsSeen();
        }
    }
    ClickButton(driver, *editor, TB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(StoredSamples(site), stored);

    // A time with seconds is taken as typed, a time that does not exist is refused.
    StartEditing(driver, *editor);
    grid = editor->PageGridWidget();
    ASSERT_NE(grid, nullptr);
    QLineEdit* cell = OpenCell(driver, *grid, 0, u"SMPTIME"_s);
    ASSERT_NE(cell, nullptr);
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(cell, u"12:30:45"_s);
    QTest::keyClick(cell, Qt::Key_Return);
    driver.Settle();
    QTest::keyClick(grid, Qt::Key_Down);
    driver.Settle();
    cell = OpenCell(driver, *grid, 1, u"SMPTIME"_s);
    ASSERT_NE(cell, nullptr);
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(cell, u"25:00"_s);
    QString message;
    NextMessage(driver, message);
    QTest::keyClick(cell, Qt::Key_Return);
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(message.contains(LocalizedStringFmt(8896, {TWVariant(u"25:00"_s)}))) << message.toStdString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), u"08:15"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    driver.Settle();
    ClickButton(driver, *editor, TB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(StoredSamples(site), (QStringList{u"P 1|xx.yy.zzzz|12:30:45"_s, u"P 2|31.02.2020|08:15"_s}));
}

// The save of a row changed in one field keeps a stored text that is no date in another; in the
// general data such a date is named at its field and nothing is written over it.
TEST(DataEntry, AStoredTextThatIsNoDateIsNeverErasedBySavingItsRow)
{
    TBorlexWindowDriver driver;
    const QStringList dates{u"2020-13-45"_s, u"2020"_s};
    const TWalkSite site = WalkedBoreholeWithSampleValues(driver, dates, {QString(), QString()});
    ASSERT_FALSE(HasFatalFailure());
    TBAS_EDITOR* editor = nullptr;
    TBorlexCxGrid* grid = SampleGrid(driver, site, editor);
    ASSERT_NE(grid, nullptr);
    for (int row = 0; row < 2; ++row) {
        // The Down key goes to the next row (posting the one left).
        if (row > 0) {
            QTest::keyClick(grid, Qt::Key_Down);
            driver.Settle();
        }
        QLineEdit* cell = OpenCell(driver, *grid, row, u"INVNAME"_s);
        ASSERT_NE(cell, nullptr);
        QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(cell, u"Q "_s + QString::number(row + 1));
        QTest::keyClick(cell, Qt::Key_Return);
        driver.Settle();
    }
    ClickButton(driver, *editor, TB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(StoredSamples(site), (QStringList{u"Q 1|2020-13-45|<null>"_s, u"Q 2|2020|<null>"_s}));
    CloseEditor(driver);
    CloseDatabaseAndQuit(driver, site);

    WritePlainSQLite(site, u"UPDATE BORLEX_LOC_BHHEAD SET DRILLDATE = 'xx.yy.zzzz'"_s);
    driver.Start();
    editor = OpenEditor(driver, BoreholePath(driver, site, Name));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(FieldText(*editor, u"DRILLDATE"_s), u"xx.yy.zzzz"_s) << "shown as it stands";
    StartEditing(driver, *editor);
    TypeField(driver, *editor, u"CONTRACTOR"_s, u"Drill & Co"_s);
    QString message;
    NextMessage(driver, message);
    ClickButton(driver, *editor, TB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(message.contains(LocalizedStringFmt(1645, {TWVariant(u"xx.yy.zzzz"_s)})))
        << message.toStdString();
    EXPECT_TRUE(FocusOn(*editor, u"DRILLDATE"_s));
    EXPECT_EQ(StoredHead(site, u"DRILLDATE"_s), u"xx.yy.zzzz"_s);
}

// A double click on a cell of another row opens that cell at once, though its press posted the row
// left and the grid read its rows anew; what is typed there is stored with the other row's change.
TEST(DataEntry, ADoubleClickOpensTheCellAfterTheRowsWereReadAnew)
{
    TBorlexWindowDriver driver;
    const TWalkSite site =
        WalkedBoreholeWithSampleValues(driver, {u"2020-01-02"_s, u"2020-01-03"_s}, {QString(), QString()});
    ASSERT_FALSE(HasFatalFailure());
    TBAS_EDITOR* editor = nullptr;
    TBorlexCxGrid* grid = SampleGrid(driver, site, editor);
    ASSERT_NE(grid, nullptr);
    QLineEdit* cell = OpenCell(driver, *grid, 0, u"INVNAME"_s);
    ASSERT_NE(cell, nullptr);
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(cell, u"Q 1"_s);
    QTest::keyClick(cell, Qt::Key_Return);
    driver.Settle();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const int row = 1 - round;
        // No click before: the double click alone, on the other row.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(*grid, row, u"INVNAME"_s));
        driver.Settle();
        auto* opened = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(opened, nullptr) << "the double click opened no cell";
        EXPECT_EQ(grid->FocusedRecord(), grid->MainView()->RecordOfRow(row));
        QTest::keyClick(opened, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(opened, u"Q "_s + QString::number(row == 1 ? 2 : 1));
        QTest::keyClick(opened, Qt::Key_Return);
        driver.Settle();
    }
    ClickButton(driver, *editor, TB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(StoredSamples(site), (QStringList{u"Q 1|2020-01-02|<null>"_s, u"Q 2|2020-01-03|<null>"_s}));
}

// A layer saved in the SEP 3 mask, then every way of leaving the mask: no internal error, the
// layer stored as typed.
TEST(DataEntry, LeavingTheLayerMaskAfterASaveReportsNoError)
{
    const struct
    {
        const char* What;
        QString Bottom;
        int32_t Leave;
    } cases[] = {
        {"a layer typed with a decimal comma, then the general data", u"4,5"_s, TB_Stamm},
        {"a layer at the final depth, then the general data", u"12.5"_s, TB_Stamm},
        {"a layer inside the final depth, then edit mode off", u"4,5"_s, TB_Edit},
        {"a layer inside the final depth, then the editor closed", u"4,5"_s, 0},
    };
    for (const auto& value : cases) {
        SCOPED_TRACE(value.What);
        TBorlexWindowDriver driver;
        const TWalkSite site = StartOnEmbeddedDatabase(driver);
        ASSERT_FALSE(HasFatalFailure());
        TBAS_EDITOR* editor = SavedBorehole(driver, site, THabits());
        ASSERT_NE(editor, nullptr);
        ShowLayerPage(driver, *editor);
        StartEditing(driver, *editor);
        TypeField(driver, *editor, u"DEPTH"_s, value.Bottom);
        TypeField(driver, *editor, u"PETRO"_s, u"S"_s);
        ChooseKind(driver, *editor, Layers().front());
        ClickButton(driver, *editor, TB_Save);
        driver.ExpectAllWindowsSeen();
        EXPECT_EQ(PlainRows(site, u"SELECT DEPTH, PETRO, SART FROM BORLEX_LOC_BHSEP3"_s)
                      .value(0)
                      .section(u'|', 0, 0)
                      .toDouble(),
                  THabits::ReadNumber(value.Bottom));
        if (value.Leave == 0)
            CloseEditor(driver);
        else
            ClickButton(driver, *editor, value.Leave);
        driver.ExpectAllWindowsSeen();
        EXPECT_TRUE(driver.UnexpectedWindows().isEmpty())
            << driver.UnexpectedWindows().join(u'\n').toStdString();
        if (value.Leave != 0 && EditorWindow())
            CloseEditor(driver);
        driver.ExpectAllWindowsSeen();
    }
}

// A layer below the final depth is named by the check (F3) at its field; with the database's check
// of the last layer, leaving the layers above the final depth asks first.
TEST(DataEntry, TheLayerChecksNameTheFinalDepth)
{
    TBorlexWindowDriver driver;
    TWalkSite site = StartOnEmbeddedDatabase(driver);
    ASSERT_FALSE(HasFatalFailure());
    TBAS_EDITOR* editor = SavedBorehole(driver, site, THabits());
    ASSERT_NE(editor, nullptr);
    ShowLayerPage(driver, *editor);
    StartEditing(driver, *editor);
    TypeField(driver, *editor, u"DEPTH"_s, u"45"_s);
    TypeField(driver, *editor, u"PETRO"_s, u"S"_s);
    ChooseKind(driver, *editor, Layers().front());
    QString message;
    NextMessage(driver, message);
    ClickButton(driver, *editor, TB_CheckSyntax);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(message.contains(LocalizedStringFmt(2597, {TWVariant(u"12.50"_s)}))) << message.toStdString();
    EXPECT_TRUE(message.startsWith(LocalizedStringColon(5896) + u" Bottom of layer"_s))
        << message.toStdString();
    EXPECT_TRUE(FocusOn(*editor, u"DEPTH"_s));
    // Nothing of it is saved.
    message.clear();
    NextMessage(driver, message);
    ClickButton(driver, *editor, TB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(message.isEmpty());
    EXPECT_EQ(PlainRows(site, u"SELECT COUNT(*) FROM BORLEX_LOC_BHSEP3"_s), QStringList{u"0"_s});
    TypeField(driver, *editor, u"DEPTH"_s, u"4.5"_s);
    ClickButton(driver, *editor, TB_Save);
    driver.ExpectAllWindowsSeen();
    CloseEditor(driver);
    CloseDatabaseAndQuit(driver, site);

    // The user's main INI file asks for the check of the last layer.
    {
        TExtIniFile ini(driver.ProgramDataFolder() + u"BORLEX.INI"_s);
        ini.WriteString(u"Database"_s, u"CheckLastLayerDepth"_s, u"1"_s);
        ini.UpdateFile();
    }
    driver.Start();
    editor = OpenEditor(driver, BoreholePath(driver, site, Name));
    ASSERT_NE(editor, nullptr);
    ShowLayerPage(driver, *editor);
    StartEditing(driver, *editor);
    QString question;
    driver.OnMessageBox([&](const QString& text) { question = text; }, u"No"_s);
    ClickButton(driver, *editor, TB_Stamm);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(question.simplified(), LocalizedStringFmt(2818, {TWVariant(u"12.50"_s)}).simplified());
    EXPECT_EQ(editor->Controller().LayerTableDescriptor(), LayerTable);
    EXPECT_NE(editor->MaskEditor(), nullptr);
    EXPECT_TRUE(FieldControl(*editor, u"DEPTH"_s) != nullptr) << "No keeps the layers";
    question.clear();
    driver.OnMessageBox([&](const QString& text) { question = text; }, u"Yes"_s);
    ClickButton(driver, *editor, TB_Stamm);
    driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(question.isEmpty());
    EXPECT_TRUE(FieldControl(*editor, u"LONGNAME"_s) != nullptr) << "Yes goes on to the general data";
    // Layers down to the final depth pass without a question.
    ShowLayerPage(driver, *editor);
    StartEditing(driver, *editor);
    TypeField(driver, *editor, u"DEPTH"_s, u"12.5"_s);
    ClickButton(driver, *editor, TB_Stamm);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(FieldControl(*editor, u"LONGNAME"_s) != nullptr);
}

// After a start the layer page opens on the table that holds the borehole's layers; a table the
// user chooses stays chosen. Editing the samples leaves no warning of the grid in the log.
TEST(DataEntry, TheLayerPageOpensOnTheTableWithTheLayers)
{
    TBorlexWindowDriver driver;
    TWalkSite site = StartOnEmbeddedDatabase(driver);
    ASSERT_FALSE(HasFatalFailure());
    TQtMessageCapture log;
    const TEnteredBorehole entered = EnterBorehole(driver, site, false, true);
    ASSERT_FALSE(HasFatalFailure());
    const QStringList warnings = TQtMessageCapture::Lines().filter(u"does not belong to this view"_s);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
    CloseDatabaseAndQuit(driver, site);

    driver.Start();
    TBAS_EDITOR* editor = OpenEditor(driver, BoreholePath(driver, site, Name));
    ASSERT_NE(editor, nullptr);
    ClickButton(driver, *editor, TB_SVZ);
    EXPECT_EQ(editor->Controller().LayerTableDescriptor(), LayerTable);
    EXPECT_EQ(LayerPreviewTexts(*editor), entered.LayerTexts);
    // The empty table chosen: it stays, also after a save.
    driver.OnWindow<TDlgSelDesc>([&](TDlgSelDesc& dialog) {
        TBorlexListView* list = dialog.ListView();
        QTreeWidgetItem* item = list->FindItemByDesc(u"BHLAYER"_s);
        ASSERT_NE(item, nullptr);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        driver.Click(dialog.ButtonOK());
    });
    ClickButton(driver, *editor, TB_SelectTable);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(editor->Controller().LayerTableDescriptor(), u"BHLAYER"_s);
    StartEditing(driver, *editor);
    ClickButton(driver, *editor, TB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(editor->Controller().LayerTableDescriptor(), u"BHLAYER"_s);
    CloseEditor(driver);
}
