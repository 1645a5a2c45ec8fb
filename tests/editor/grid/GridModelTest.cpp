/*
 * Checks how the grid turns a table into cells, captions, widths, rows and colours, and how edits
 * travel back into the records. Tests build a table in memory, hand its raw pointer to the
 * fixture's main view through Initialize, then question either the view or its data source; the
 * test's unique_ptr keeps ownership of the table. Field indexes in the calls follow the order in
 * which the fields were added. The unit setting and the format settings are shared by the whole
 * process, so a test that changes them also has to undo the change. The drawing tests at the end
 * ask for the computed cell attributes and paint nothing.
 */
#include "BorlexTestSupport.h"
#include "GridTestSupport.h"

#include "editor/grid/TBorlexCxDataSource.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "schema/fields/TW_FieldValidate.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TW_ParameterView.h"
#include "schema/tables/TW_ParameterViews.h"
#include "schema/units/TW_UnitSystemsHolder.h"

#include <QAbstractItemModelTester>
#include <QFileInfo>
#include <QFontMetrics>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GridModelTestDetail {

// Used in two places that must agree: the user setting written by TImperialScope and the list of
// unit systems on the DEPTH view in MixedTable. If they differed, DEPTH would stay in metres.
const QString ImperialGuid = u"{8E2D7C41-5B0A-4F3E-9D61-2A7C3B9E0F14}"_s;

// The user's unit system shows depths in feet for the lifetime of the object.
class TImperialScope
{
public:
    // FFolder is a member, so the temporary folder exists before this body runs and is removed
    // only after the destructor's body has finished. It is new and empty, so LoadUnitSystems is
    // given a folder without files. The conversions come from the directory that holds
    // BORLEX_UNITCONVERSION_FILE.
    TImperialScope()
    {
        // Stored ahead of both loads, so the choice is already in place should either of them look
        // at the setting.
        ExtReg_WriteString(u"UserSettings\\"_s, u"UnitConversion\\"_s, u"UnitSystem"_s, ImperialGuid);
        LoadUnitSystems(FFolder.path());
        LoadUnitConversionSystem(QFileInfo(QString::fromUtf8(BORLEX_UNITCONVERSION_FILE)).absolutePath());
    }
    ~TImperialScope()
    {
        // Frees in the reverse order of loading, then overwrites the setting so that a later test
        // in the same process does not find ImperialGuid there.
        FreeUnitConversionSystem();
        FreeUnitSystems();
        ExtReg_WriteString(u"UserSettings\\"_s, u"UnitConversion\\"_s, u"UnitSystem"_s, QString());
    }

private:
    QTemporaryDir FFolder;
};

// NAME (text), DEPTH (real, metres shown in feet), CNT (integer), D (date), S (time stamp).
std::unique_ptr<TWClass_Table> MixedTable()
{
    auto table = NewGridTable();
    TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    fields->AddTextFieldDef(u"NAME"_s, 20, u"Name"_s);
    TWClass_FieldDef* depth = fields->AddDoubleFieldDef(u"DEPTH"_s, u"Depth [m]"_s);
    depth->SetField_Unit(u"m"_s);
    // This view names ImperialGuid as its only unit system, so feet appear only while that system
    // is active. Tests without TImperialScope can therefore use the same table and see plain
    // metres.
    auto* view = depth->Field_ParameterViews()->AddClassToCollection<TWClass_ParameterView>();
    view->SetUnitSymbol(u"ft"_s);
    view->SetFormat(u"10.3"_s);
    view->UnitSystems()->AddString(ImperialGuid);
    fields->AddLongFieldDef(u"CNT"_s, u"Count"_s);
    fields->AddDateFieldDef(u"D"_s, u"Date"_s);
    fields->AddTimeStampFieldDef(u"S"_s, u"Stamp"_s);
    return table;
}

} // namespace GridModelTestDetail

using namespace GridModelTestDetail;

TEST(GridModel, RealValuesShowInTheUnitSystemAndStoreInBasicUnits)
{
    // Declared first and so destroyed last: the unit system stays loaded until the grid and the
    // table are gone.
    TImperialScope units;
    auto table = MixedTable();
    AddGridRow(*table, {u"B1"_s, u"3.048"_s});
    TGridFixture fix;
    fix.View().Initialize(table.get(), tuc_original, true);
    TBorlexCxDataSource* source = fix.View().BorlexCxDataSource();
    // Fatal on failure, because the numeric checks below make sense only if the column is treated
    // as a real.
    ASSERT_EQ(source->ValidationType(1), VRealV);
    // The record holds 3.048 m and a foot is 0.3048 m, so the editor has to receive 3.048 / 0.3048
    // = 10.
    EXPECT_NEAR(source->data(source->index(0, 1), Qt::EditRole).toDouble(), 10.0, 1e-9);
    // An invalid QVariant empties the cell. Clearing it first also proves that the 3.048 found
    // further down was written by setData and is not the value the row started with.
    source->SetValue(table->GetRecord(0), 1, QVariant());
    EXPECT_TRUE(table->GetRecord(0)->GetValue(1).isEmpty());
    EXPECT_TRUE(source->setData(source->index(0, 1), 10.0, Qt::EditRole))
        << "the model writes the typed value";
    // The way back: 10 ft typed by the user become 10 * 0.3048 = 3.048 m in the record, whatever
    // unit is on screen.
    EXPECT_NEAR(table->GetRecord(0)->GetValueReal(1), 3.048, 1e-9);
    EXPECT_EQ(table->GetRecord(0)->RecordState(), trst_update);
}

// The cells of a column keep how they show their values, but a decimal separator or a unit system
// changed while the grid stands is seen at the next display: 3.048 m reads "3.0480" (four decimals), "3,0480"
// with a decimal comma, and 10 ft in feet.
TEST(GridModel, DisplayTextFollowsTheUserSettingsChangedWhileTheGridStands)
{
    auto table = MixedTable();
    AddGridRow(*table, {u"B1"_s, u"3.048"_s});
    TGridFixture fix;
    fix.View().Initialize(table.get(), tuc_original, true);
    const TBorlexCxDataSource* source = fix.View().BorlexCxDataSource();
    const TWClass_Record* record = table->GetRecord(0);
    // A reference to the settings shared by the process, not a copy, so each assignment below
    // takes effect at once for the grid and the table. The old separator is kept to be put back at
    // the end.
    TWFormatSettings& settings = UserFormatSettings();
    const QChar separator = settings.DecimalSeparator;
    settings.DecimalSeparator = u'.';
    EXPECT_EQ(source->DisplayText(record, 1), u"3.0480"_s);
    settings.DecimalSeparator = u',';
    EXPECT_EQ(source->DisplayText(record, 1), u"3,0480"_s);
    // The table's own conversion serves as the yardstick, so the grid cannot drift away from the
    // text shown elsewhere for the same field.
    EXPECT_EQ(source->DisplayText(record, 1), table->Edit_ContentToDisplayControl(record, 1));
    {
        // Created while the grid stands and destroyed at the end of the block. The first check
        // after the block shows that the text returns to metres without a new Initialize.
        TImperialScope units;
        EXPECT_EQ(source->DisplayText(record, 1), table->Edit_ContentToDisplayControl(record, 1));
        EXPECT_TRUE(source->DisplayText(record, 1).startsWith(u"10"_s))
            << source->DisplayText(record, 1).toStdString();
    }
    EXPECT_EQ(source->DisplayText(record, 1), u"3,0480"_s);
    // The checks above are EXPECTs, which do not leave the test on failure, so this line is still
    // reached and later tests get their separator back.
    settings.DecimalSeparator = separator;
}

TEST(GridModel, DetailViewWithoutMasterKeyIsEmpty)
{
    auto masters = NewGridTable();
    masters->TableStructure()->FieldDefs()->AddTextFieldDef(u"KEY"_s, 10, u"Key"_s);
    // Record 0 has no key and record 1 has K2, so moving the focus between them switches the
    // detail view between no master key and a usable one.
    AddGridRow(*masters, {QString()});
    AddGridRow(*masters, {u"K2"_s});
    auto details = NewGridTable();
    details->TableStructure()->FieldDefs()->AddTextFieldDef(u"MKEY"_s, 10, u"Master"_s);
    details->TableStructure()->FieldDefs()->AddTextFieldDef(u"VALUE"_s, 10, u"Value"_s);
    TWClass_Record* detailRecord = AddGridRow(*details, {u"K2"_s, u"v"_s});
    AddGridRow(*details, {u"K3"_s, u"w"_s});
    TGridFixture fix;
    fix.View().Initialize(masters.get(), tuc_original, false);
    TBorlexCxTableView* detail = fix.Grid.AddDetailView(&fix.View());
    detail->Initialize(details.get(), 0, 0, tuc_original, false);
    // The detail view follows the focused master record. With an empty key it must show nothing at
    // all, rather than both detail records or those without a key.
    fix.View().SetFocusedBorlexRecordIndex(0);
    TBorlexCxDataSource* source = detail->BorlexCxDataSource();
    EXPECT_EQ(source->RecordCount(), 0);
    EXPECT_EQ(source->IndexOfRecord(detailRecord), -1);
    EXPECT_EQ(source->GetRecord(0), nullptr);
    EXPECT_TRUE(detail->MasterRecordKey().isEmpty());

    // K2 matches one of the two detail records; the K3 record stays out, and the remaining one is
    // found at position 0.
    fix.View().SetFocusedBorlexRecordIndex(1);
    EXPECT_EQ(detail->MasterRecordKey(), u"K2"_s);
    ASSERT_EQ(source->RecordCount(), 1);
    EXPECT_EQ(source->GetRecord(0), detailRecord);
    // The testers stand before the append below, so they also watch the signals of the insertion.
    // In Fatal mode a broken model contract aborts the run instead of only being logged.
    QAbstractItemModelTester detailTester(source, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester masterTester(fix.View().BorlexCxDataSource(),
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    // A new detail record takes the master key.
    fix.Grid.BeginDataEdit();
    // The detail view is made the focused one before its append command runs, with data-edit mode
    // already on.
    fix.Grid.SetFocusedTableView(detail);
    TWClass_Record* added = detail->AppendRecordCommand();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetValue(0), u"K2"_s);
    // The new record is visible at once because the key it was given matches the focused master:
    // K2 now has two records.
    EXPECT_EQ(source->RecordCount(), 2);
}

TEST(GridModel, SkipNextSetValueLeavesTheRecordUnchanged)
{
    auto table = MixedTable();
    AddGridRow(*table, {u"B1"_s, u"1.5"_s});
    TGridFixture fix;
    fix.View().Initialize(table.get(), tuc_original, true);
    TBorlexCxDataSource* source = fix.View().BorlexCxDataSource();
    // The flag works once. The first SetValue is swallowed and resets it, and the second, with the
    // same arguments, goes through.
    source->SkipNextSetValue = true;
    source->SetValue(table->GetRecord(0), 0, u"other"_s);
    EXPECT_EQ(table->GetRecord(0)->GetValue(0), u"B1"_s);
    // The state counts as well as the text: a skipped write must not mark the record as changed.
    EXPECT_EQ(table->GetRecord(0)->RecordState(), trst_read);
    EXPECT_FALSE(source->SkipNextSetValue);
    source->SetValue(table->GetRecord(0), 0, u"other"_s);
    EXPECT_EQ(table->GetRecord(0)->GetValue(0), u"other"_s);
}

TEST(GridModel, TimeStampDisplay)
{
    // The last group is milliseconds. They are displayed only when they are not zero, so :000
    // disappears and :345 stays, while a stamp of 0.0 counts as no stamp and gives an empty text.
    const double stamp = Ext_StrToDateTimeDMY(u"01.02.2020 10:11:12:000"_s);
    const double withMs = Ext_StrToDateTimeDMY(u"01.02.2020 10:11:12:345"_s);
    EXPECT_EQ(TBorlexCxDataSource::TimeStampDisplayText(stamp), u"01.02.2020 10:11:12"_s);
    EXPECT_EQ(TBorlexCxDataSource::TimeStampDisplayText(withMs), u"01.02.2020 10:11:12:345"_s);
    EXPECT_EQ(TBorlexCxDataSource::TimeStampDisplayText(0.0), QString());
    auto table = MixedTable();
    // The three empty entries are passed over by AddGridRow, so only NAME and the stamp at index 4
    // are filled.
    AddGridRow(*table, {u"B1"_s, {}, {}, {}, u"01.02.2020 10:11:12:000"_s});
    TGridFixture fix;
    fix.View().Initialize(table.get(), tuc_original, true);
    EXPECT_EQ(fix.View().BorlexCxDataSource()->DisplayText(table->GetRecord(0), 4), u"01.02.2020 10:11:12"_s);
}

// Cells holding what their kind cannot read show the stored text and take a new value.
TEST(GridModel, BadCellContentShowsAsStored)
{
    auto table = MixedTable();
    // Text that is no number goes into DEPTH and CNT, and text that is no date into D. AddGridRow
    // writes straight to the record, which takes the strings as they are.
    AddGridRow(*table, {u"B1"_s, u"abc"_s, u"x1"_s, u"xx.yy.zzzz"_s});
    TGridFixture fix;
    fix.View().Initialize(table.get(), tuc_original, true);
    TBorlexCxDataSource* source = fix.View().BorlexCxDataSource();
    EXPECT_EQ(source->DisplayText(table->GetRecord(0), 1), u"abc"_s);
    EXPECT_EQ(source->DisplayText(table->GetRecord(0), 3), u"xx.yy.zzzz"_s);
    EXPECT_EQ(source->data(source->index(0, 2), Qt::DisplayRole).toString(), u"x1"_s);
    // The corrections go through the view as a user's would, so data-edit mode is started first.
    fix.Grid.BeginDataEdit();
    EXPECT_TRUE(fix.View().ApplyEditValue(table->GetRecord(0), 3, u"03.04.2021"_s));
    EXPECT_EQ(table->GetRecord(0)->GetValue(3), u"03.04.2021"_s);
    EXPECT_TRUE(fix.View().ApplyEditValue(table->GetRecord(0), 1, u"2.5"_s));
    // No unit system is loaded in this test, so the typed 2.5 is stored as 2.5 without conversion.
    EXPECT_DOUBLE_EQ(table->GetRecord(0)->GetValueReal(1), 2.5);
}

TEST(GridModel, FooterSummaryFormats)
{
    auto table = MixedTable();
    // The validation decides the number format. Up to three decimals on DEPTH give 0.000 in its
    // footers, while the range type on CNT gives whole numbers, except for the average, which has
    // two decimals.
    TWClass_FieldValidate& real = table->TableStructure()->FieldDefs()->FieldDef(1)->ValidateOptionsNeeded();
    real.SetValidateType(VRealV);
    real.SetValidateFloatMaxDec(3);
    table->TableStructure()->FieldDefs()->FieldDef(2)->ValidateOptionsNeeded().SetValidateType(VRangeV);
    AddGridRow(*table, {u"a"_s, u"1.25"_s, u"2"_s});
    AddGridRow(*table, {u"b"_s, u"-4"_s, u"5"_s});
    // The row without numbers must not take part. CNT then has a count of 2 rather than 3, an
    // average of (2 + 5) / 2 = 3.50 and a minimum of 2 rather than 0. The DEPTH sum is 1.25 - 4 =
    // -2.750.
    AddGridRow(*table, {u"c"_s, {}, {}});
    TGridFixture fix;
    fix.View().Initialize(table.get(), tuc_original, false);
    struct TCase
    {
        int Field;
        TBorlexCxSummaryKind Kind;
        // Two sections parted by a semicolon: the first for positive values, the second for
        // negative ones. The label is repeated in the second so that the minus sign lands behind
        // it, as in SUM=-2.750. A sum over the text field NAME has a format but no text.
        const char16_t* Format;
        const char16_t* Text;
    };
    for (const TCase& c : {TCase{1, gcx_skSum, u"SUM=0.000;SUM=-0.000", u"SUM=-2.750"},
                           TCase{1, gcx_skMax, u"MAX=0.000;MAX=-0.000", u"MAX=1.250"},
                           TCase{2, gcx_skAverage, u"AVG=0.00;AVG=-0.00", u"AVG=3.50"},
                           TCase{2, gcx_skMin, u"MIN=0;MIN=-0", u"MIN=2"}, TCase{2, gcx_skCount, u"0", u"2"},
                           TCase{0, gcx_skSum, u"0", u""}}) {
        const TBorlexCxSummaryItem item{c.Field, c.Kind};
        EXPECT_EQ(fix.View().FooterSummaryFormat(item), QString::fromUtf16(c.Format)) << c.Field << c.Kind;
        EXPECT_EQ(fix.View().FooterSummaryText(item), QString::fromUtf16(c.Text)) << c.Field << c.Kind;
    }
}

TEST(GridModel, ColumnWidths)
{
    TGridFixture fix;
    // Measured with the very font the fake window hands to the grid, so the expected widths hold
    // whatever the font's real metrics are on the machine.
    const QFontMetrics metrics(fix.UI.Font);
    // A link table: INVIDT takes four ninths of the usable width; the columns after it keep theirs.
    auto links = NewGridTable(12);
    links->TableStructure()->FieldDefs()->AddTextFieldDef(u"INVIDT"_s, 40, u"Object"_s);
    links->TableStructure()->FieldDefs()->AddTextFieldDef(u"NOTE"_s, 40, u"Note"_s);
    fix.View().Initialize(links.get(), tuc_original, false);
    // The fake window is 900 wide with a scroll bar of 18, so 882 are usable; 882 / 9 = 98, times
    // four is 392.
    EXPECT_EQ(fix.View().Columns()[0].Width, (900 - 18) / 9 * 4);
    // A width set by hand must survive the later InitializeColWidths(false).
    fix.View().SetColumnWidth(1, 77);
    fix.View().InitializeColWidths(false);
    EXPECT_EQ(fix.View().Columns()[1].Width, 77);

    // "wemsg" is 250 digits wide, but never wider than the grid.
    auto texts = NewGridTable();
    texts->TableStructure()->FieldDefs()->AddTextFieldDef(u"wemsg"_s, 255, u"Message"_s);
    texts->TableStructure()->FieldDefs()->AddTextFieldDef(u"SHORT"_s, 6, u"A long caption text"_s);
    // Wide enough that the limit to the grid's width cannot interfere with the two text widths
    // measured next.
    fix.UI.Width = 100000;
    fix.View().Initialize(texts.get(), tuc_original, false);
    EXPECT_EQ(fix.View().Columns()[0].Width, metrics.horizontalAdvance(QString(250, u'8')));
    // SHORT holds only six characters, so its caption is the wider of the two and sets the width,
    // with 37 added to the measured text.
    EXPECT_EQ(fix.View().Columns()[1].Width, metrics.horizontalAdvance(u"A long caption text"_s) + 37);
    // Now the limit applies: the message column shrinks to 500 - 18 = 482, the width less the
    // scroll bar.
    fix.UI.Width = 500;
    fix.View().InitializeColWidths(false);
    EXPECT_EQ(fix.View().Columns()[0].Width, 500 - 18);
}

TEST(GridModel, CaptionsWithUnitsAndShortNames)
{
    TImperialScope units;
    auto table = MixedTable();
    TGridFixture fix;
    fix.View().Initialize(table.get(), tuc_original, true);
    EXPECT_EQ(fix.View().Columns()[1].Caption, u"Depth"_s) << "without units the bracket goes";
    // The flags add up. Units alone bring back the bracket of the long caption as the field
    // defines it; with short names as well, the field name is used and the bracket carries the
    // displayed unit, ft.
    fix.View().SetHeaderUnits(true);
    EXPECT_EQ(fix.View().Columns()[1].Caption, u"Depth [m]"_s);
    fix.View().SetHeaderShortNames(true);
    EXPECT_EQ(fix.View().Columns()[1].Caption, u"DEPTH [ft]"_s);
}

TEST(GridModel, PreviousRecordOfTheFirstIsNone)
{
    auto table = MixedTable();
    TWClass_Record* first = AddGridRow(*table, {u"a"_s});
    TWClass_Record* second = AddGridRow(*table, {u"b"_s});
    TGridFixture fix;
    fix.View().Initialize(table.get(), tuc_original, true);
    // The focus rests on the second record while the first is asked about, so the answer has to
    // come from the argument and not from the focus. A null record is accepted and gives null.
    fix.View().SetFocusedBorlexRecordIndex(1);
    EXPECT_EQ(fix.View().GetPreviousBorlexRecord(first), nullptr);
    EXPECT_EQ(fix.View().GetPreviousBorlexRecord(second), first);
    EXPECT_EQ(fix.View().GetPreviousBorlexRecord(nullptr), nullptr);
    QAbstractItemModelTester tester(fix.View().BorlexCxDataSource(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
}

TEST(GridModel, SortFilterAndGroup)
{
    auto table = MixedTable();
    // Record indexes follow this order: 0 is b/10/1, 1 is a/9/2, 2 is b/2.5/1 and 3 is c/-1/2.
    for (const auto& row : {QStringList{u"b"_s, u"10"_s, u"1"_s}, QStringList{u"a"_s, u"9"_s, u"2"_s},
                            QStringList{u"b"_s, u"2.5"_s, u"1"_s}, QStringList{u"c"_s, u"-1"_s, u"2"_s}})
        AddGridRow(*table, row);
    TGridFixture fix;
    TBorlexCxTableView& view = fix.View();
    view.Initialize(table.get(), tuc_original, true);
    view.SortByColumn(1, gcx_soAscending);
    // By number the order is -1, 2.5, 9, 10. Compared as text, 10 would come before 2.5 and the
    // result would be 3, 0, 2, 1.
    EXPECT_EQ(view.FilteredRecordIndexes(), (std::vector<int>{3, 2, 1, 0})) << "reals sort as numbers";
    view.SetFilter(u"NAME"_s, gcx_foEqual, u"b"_s, QString());
    // Filtering keeps the sort order, so 2.5 still comes before 10.
    EXPECT_EQ(view.FilteredRecordIndexes(), (std::vector<int>{2, 0}));
    EXPECT_TRUE(view.State_HasActiveFilter());
    view.ClearFilter();
    view.SetColumnGroupIndex(2, 0);
    // Two group rows and four records. The rows are group 1, records 2 and 0, group 2, records 3
    // and 1; inside a group the sort by DEPTH still holds.
    ASSERT_EQ(view.RowCount(), 6);
    EXPECT_TRUE(view.Row(0).IsGroup);
    EXPECT_EQ(view.Row(0).GroupText, u"1"_s);
    EXPECT_EQ(view.Row(0).GroupRecordCount, 2);
    EXPECT_EQ(view.RecordIndexOfRow(1), 2);
    EXPECT_EQ(view.RecordIndexOfRow(2), 0);
    view.SetGroupExpanded(0, false);
    // Collapsing the first group hides its two records, 6 - 2 = 4. A hidden record has no row and
    // reports -1, yet the export asked for here still lists all six rows.
    EXPECT_EQ(view.RowCount(), 4);
    EXPECT_EQ(view.RowOfRecordIndex(0), -1);
    EXPECT_EQ(view.RowsForExport(true).size(), 6u);
}

// ---- Drawing ------------------------------------------------------------------------------------------

TEST(GridDrawing, RowColoursAndText)
{
    auto table = NewGridTable();
    for (const QString& name : {u"A"_s, u"B"_s, u"C"_s})
        table->TableStructure()->FieldDefs()->AddTextFieldDef(name, 10, name);
    for (int i = 0; i < 3; ++i)
        AddGridRow(*table, {u"x"_s, u"y"_s, u"z"_s});
    // Makes column 0 the fixed part, which has its own pair of row colours. The cells of column 1
    // show the ordinary pair.
    table->TableStructure()->FieldDefs()->FieldDef(0)->SetIsLastFixedCol(true);
    TGridFixture fix;
    TBorlexCxTableView& view = fix.View();
    view.Initialize(table.get(), tuc_original, false);
    ASSERT_EQ(view.FixedEditCols, 1);
    // Parks the focus on the last row so that rows 0 and 1 show their plain even and odd colours.
    view.SetFocusedBorlexRecordIndex(2);
    EXPECT_EQ(view.CellDrawInfo(0, 1).BackgroundColor, QColor(255, 255, 255));
    EXPECT_EQ(view.CellDrawInfo(1, 1).BackgroundColor, QColor(244, 244, 244));
    EXPECT_EQ(view.CellDrawInfo(0, 0).BackgroundColor, QColor(255, 251, 240));
    EXPECT_EQ(view.CellDrawInfo(1, 0).BackgroundColor, QColor(255, 245, 219));
    EXPECT_EQ(view.CellDrawInfo(2, 1).BackgroundColor, QColor(216, 220, 237))
        << "the focused row is selected";
    view.SelectRow(0, true);
    EXPECT_EQ(view.CellDrawInfo(0, 0).BackgroundColor, QColor(216, 220, 237));
    // Once a row is selected explicitly, the focus alone no longer colours a row: row 2 returns to
    // the white of an even row. The selection colour also overrides the fixed column's own colour.
    EXPECT_EQ(view.CellDrawInfo(2, 1).BackgroundColor, QColor(255, 255, 255));

    const QColor grey = TBorlexCxTableView::GreyTextColor();
    EXPECT_EQ(view.CellDrawInfo(1, 1).TextColor, grey) << "outside data-edit mode";
    fix.Grid.BeginDataEdit();
    EXPECT_EQ(view.CellDrawInfo(1, 1).TextColor, QColor(Qt::black));
    // The handler only ever withdraws permission, leaving allow untouched for other columns. Its
    // answer shows in the text colour, so grey means not editable even during data edit.
    view.OnCanEditCell = [](TBorlexCxTableView*, TWClass_Record*, int fieldIndex, bool& allow) {
        if (fieldIndex == 0)
            allow = false;
    };
    EXPECT_EQ(view.CellDrawInfo(1, 0).TextColor, grey) << "a cell that cannot be edited";
    // Colours are passed by reference, and the view notices whether the background was changed:
    // OwnerBackground is set for the odd row 1 and stays false for row 0, where the handler did
    // nothing.
    view.OnCellDrawOptions = [](TBorlexCxTableView*, TWClass_Record*, TWClass_FieldDef*, int fieldIndex,
                                bool odd, QColor& background, QColor&, QString&, int&) {
        if (fieldIndex == 1 && odd)
            background = Qt::yellow;
    };
    EXPECT_EQ(view.CellDrawInfo(1, 1).BackgroundColor, QColor(Qt::yellow));
    EXPECT_TRUE(view.CellDrawInfo(1, 1).OwnerBackground);
    EXPECT_FALSE(view.CellDrawInfo(0, 1).OwnerBackground);
}

TEST(GridDrawing, CommentMarkerAndHint)
{
    auto table = NewGridTable();
    table->TableStructure()->FieldDefs()->AddDoubleFieldDef(u"PH"_s, u"pH"_s);
    TWClass_Record* record = AddGridRow(*table, {u"7.1"_s});
    // The comment belongs to the value's extension, not to its text, so the cell still holds 7.1.
    record->GetValueExtWrite(0)->SetMesComment(u"measured twice"_s);
    AddGridRow(*table, {u"6.5"_s});
    TGridFixture fix;
    TBorlexCxTableView& view = fix.View();
    view.Initialize(table.get(), tuc_original, true);
    EXPECT_FALSE(view.CellDrawInfo(0, 0).CommentMarker) << "only when the view handles comments";
    view.HandleExtMesValComments = true;
    EXPECT_TRUE(view.CellDrawInfo(0, 0).CommentMarker);
    EXPECT_FALSE(view.CellDrawInfo(1, 0).CommentMarker);
    // The point lies in a cell 100 wide: x = 95 hits the marker's corner at the right edge, and x
    // = 20 misses it.
    EXPECT_EQ(view.CellHint(0, 0, QPoint(95, 3), 100), u"measured twice"_s);
    EXPECT_EQ(view.CellHint(0, 0, QPoint(20, 3), 100), QString()) << "away from the corner";
    view.OnCellHint = [](TBorlexCxTableView*, TWClass_Record*, int, QString& hint) { hint = u"owner"_s; };
    // Row 1 has no comment, so this hint can only have come from the handler.
    EXPECT_EQ(view.CellHint(1, 0, QPoint(95, 3), 100), u"owner"_s);
}
