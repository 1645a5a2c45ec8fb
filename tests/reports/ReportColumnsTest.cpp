// Report columns and cells: the summed widths, automatic columns from a table's fields, the
// conditional designs of a cell and its portal link, and what a loaded cell keeps.
#include "LayerTestSupport.h"
#include "ReportTestSupport.h"
#include "TextTestPrinters.h"
#include "TW_FakeGraphic.h"

#include "automation/links/TW_WLConditionLink.h"
#include "automation/links/TW_WLConditionLinks.h"
#include "automation/links/TW_WLGoToURL.h"
#include "automation/links/TW_WLLink.h"
#include "automation/links/TW_WLLinkParams.h"
#include "foundation/graphics/TW_Font.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "reports/definition/TW_GReportCell.h"
#include "reports/definition/TW_GReportCellDesign.h"
#include "reports/definition/TW_GReportCellDesigns.h"
#include "reports/definition/TW_GraphicCellDesign.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportCol.h"
#include "reports/definition/TW_ReportColParams.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/definition/TW_ReportColsAutoDef.h"
#include "reports/definition/TW_ReportColsDef.h"
#include "reports/definition/TW_ReportParams.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ReportTestSupport;

namespace ReportColumnsTestDetail {

// A cell-content design of the column: numeric, with the condition and a font of the size.
TWClass_GReportCellDesign* AddTextDesign(TWClass_ReportCol& column, const QString& condition, int size,
                                         Tcdtype type = Tcdtype::tcd_resultcondition)
{
    // The order in which a test adds its designs matters, since the first one that holds is taken.
    // The column's collection keeps the design.
    TWClass_GReportCellDesign* design = column.CellDesigns()->AddCellDesign();
    design->SetCellConditionType(type);
    design->SetCondition(condition);
    // Format 2 has the cell text compared as a number.
    design->SetCellTextFormat(2);
    // Tests give each design of a column its own size and use it to tell which design was applied.
    design->Font()->SetFontSize(size);
    return design;
}

// The font size the cell was given by a design; 0 without one.
int DesignSize(const TWClass_GReportCell& cell)
{
    // 0 can stand for "no design" because no test adds a design of size 0.
    return cell.CellDesign() ? int(cell.CellDesign()->Font()->FontSize()) : 0;
}

// Each call uses a new cell, so a design from an earlier text cannot be mistaken for a match.
// There is no object and no record here, so this helper suits conditions on the cell text only.
int DesignOf(const TWClass_ReportCol& column, const QString& text)
{
    auto cell = TW_Borlex::CreateRoot<TWClass_GReportCell>();
    cell->SetCellText(text);
    column.CalculateCellDesignAndURL(*cell, nullptr, false, nullptr, nullptr);
    return DesignSize(*cell);
}

} // namespace ReportColumnsTestDetail

using namespace ReportColumnsTestDetail;

TEST(ReportColumns, SummedWidthsLeaveOutEmptyColumns)
{
    auto columns = TW_Borlex::CreateRoot<TWClass_ReportCols>();
    SetColumns(*columns, {100, 200, 300});
    columns->Column(1)->ColParams()->IsEmptyColumn = true;
    // 100 + 300 = 400, the empty column's 200 being left out. Both 0 and 5, a number beyond the
    // three columns, give the whole sum.
    EXPECT_EQ(columns->GetSumColWide(0), 400);
    EXPECT_EQ(columns->GetSumColWide(5), 400);
    EXPECT_EQ(columns->GetSumColWide(1), 100);
    // The first two columns give 100 + 0, as the second is the empty one; the third's 300 is not
    // included.
    EXPECT_EQ(columns->GetSumColWideDynamic(2), 100);
}

TEST(ReportColumns, AColumnCollectionNeverLoadsEmpty)
{
    auto columns = TW_Borlex::CreateRoot<TWClass_ReportCols>();
    // The stored collection must really be without columns, or the load below would not meet the
    // case under test.
    columns->FreeAll();
    ASSERT_EQ(columns->Count(), 0);
    auto loaded = TW_Borlex::CreateRoot<TWClass_ReportCols>();
    loaded->LoadFromBytes(columns->SaveToBytes());
    // Loading puts in one default column: the depth macro, 200 wide, with a numbered title.
    ASSERT_EQ(loaded->Count(), 1);
    EXPECT_EQ(loaded->Column(0)->Text(), u"$DEPTH$"_s);
    EXPECT_EQ(loaded->Column(0)->ColParams()->ColWide(), 200);
    EXPECT_EQ(loaded->Column(0)->ColParams()->ColumnTitle(), u"Column 1"_s);
    EXPECT_FALSE(loaded->RemoveDuplicateEntrysOnAllCols());
}

TEST(ReportColumns, AutomaticColumnsFollowTheTablesFields)
{
    auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    // The four fields cover a date, a blob, a number with a table name in front, and a text, as
    // each type leads to a different column.
    fields->AddField(u"SAMPLED"_s, u"D"_s, 0, 10);
    fields->AddField(u"PHOTO"_s, u"B"_s, 0, 0);
    fields->AddField(u"TAB:DEPTH"_s, u"N"_s, 2, 10);
    fields->AddField(u"NOTE"_s, u"C"_s, 0, 40);
    auto definition = TW_Borlex::CreateRoot<TWClass_ReportColsDef>();
    definition->ReportColsAutoDef()->SetRemoveTableNames(true);
    // The format goes inside the macro, right after the field name: TAB:DEPTH with %F2 becomes
    // $TAB:DEPTH%F2$.
    definition->ReportColsAutoDef()->SetNumericFormat(u"%F2"_s);
    definition->ReportColsAutoDef()->SetDateFormat(u"%DD"_s);
    auto columns = TW_Borlex::CreateRoot<TWClass_ReportCols>();
    definition->CreateColumnsFromFields(*columns, *fields);

    ASSERT_EQ(columns->Count(), 3); // no column of the blob
    const TWClass_ReportCol* date = columns->Column(0);
    // The cell format follows the field type: 4 for the date, 2 for the number and 0 for the text.
    EXPECT_EQ(date->ColParams()->CellTextFormat(), 4);
    EXPECT_EQ(date->ColParams()->ColWide(), 100);
    EXPECT_EQ(date->Text(), u"$SAMPLED%DD$"_s);
    const TWClass_ReportCol* depth = columns->Column(1);
    ASSERT_NE(depth->AutoColField, nullptr);
    // Only the column's field name and title lose "TAB:". The macro below keeps the full name.
    EXPECT_EQ(depth->AutoColField->Field_Name(), u"DEPTH"_s);
    EXPECT_EQ(depth->ColParams()->ColumnTitle(), u"DEPTH"_s);
    EXPECT_EQ(depth->Text(), u"$TAB:DEPTH%F2$"_s);
    EXPECT_EQ(depth->ColParams()->CellTextFormat(), 2);
    // NOTE is the fourth field but the third column, since the skipped blob leaves no gap.
    EXPECT_EQ(columns->Column(2)->ColParams()->CellTextFormat(), 0);
}

TEST(ReportCells, TheFirstMatchingDesignIsApplied)
{
    auto column = TW_Borlex::CreateRoot<TWClass_ReportCol>();
    AddTextDesign(*column, QString(), 7);                               // empty: never
    AddTextDesign(*column, u"$%CELLTEXT$ >> 'x"_s, 8);                  // does not parse: skipped
    // Has to stand before the design for 50, because a value above 100 meets both conditions.
    AddTextDesign(*column, u"$%CELLTEXT$ > 100"_s, 9);
    AddTextDesign(*column, u"$%CELLTEXT$ > 50"_s, 10);
    AddTextDesign(*column, QString(), 11, Tcdtype::tcd_ConfidenceCondition);
    // The decimal comma is read, so 150.5 is above 100 and the first of the two matching designs
    // wins.
    EXPECT_EQ(DesignOf(*column, u"150,5"_s), 9);
    // Shows that numbers are compared: as texts, "99" would be greater than "100" and size 9 would
    // come out.
    EXPECT_EQ(DesignOf(*column, u"99"_s), 10);
    // Neither limit is passed, and the confidence design of size 11 does not step in as a
    // fallback.
    EXPECT_EQ(DesignOf(*column, u"20"_s), 0);
    // A text that is no number meets neither numeric condition.
    EXPECT_EQ(DesignOf(*column, u"n.d."_s), 0);
    // The confidence design is applied only by the statistics, its empty condition not looked at.
    auto cell = TW_Borlex::CreateRoot<TWClass_GReportCell>();
    column->CalculateCellConfidence(*cell);
    EXPECT_EQ(DesignSize(*cell), 11);
}

TEST(ReportCells, ARecordConditionLooksAtTheRowsRecord)
{
    LayerTestSupport::TLayerObject object;
    object.AddTable(u"LAB"_s, 16, {u"DEPTH"_s, u"SOIL"_s});
    object.Check();
    TWClass_Record* record = object.Add(u"LAB"_s, {});
    record->SetValue(u"DEPTH"_s, u"4,5"_s);
    record->SetValue(u"SOIL"_s, u"G"_s);
    auto column = TW_Borlex::CreateRoot<TWClass_ReportCol>();
    // The test table's fields are texts.
    AddTextDesign(*column, u"$SOIL$ = 'S'"_s, 8, Tcdtype::tcd_recordcondition);
    // The depth is stored as the text "4,5", so LIKE '4,%' matches its leading characters.
    AddTextDesign(*column, u"$SOIL$ = 'G' and $DEPTH$ LIKE '4,%'"_s, 9, Tcdtype::tcd_recordcondition);
    // This condition holds for the record too, but it comes after the design of size 9 and is not
    // reached.
    AddTextDesign(*column, u"$SOIL$ = 'G'"_s, 10, Tcdtype::tcd_recordcondition);
    // These checks make sure the record holds the values as set, so that a wrong design below
    // points to the conditions and not to the data.
    ASSERT_EQ(record->GetValue(u"SOIL"_s), u"G"_s);

    ASSERT_EQ(record->GetValue(u"DEPTH"_s), u"4,5"_s);
    auto cell = TW_Borlex::CreateRoot<TWClass_GReportCell>();
    // The cell has no text; the record alone decides.
    column->CalculateCellDesignAndURL(*cell, &*object, false, record->TableStructure(), record);
    EXPECT_EQ(DesignSize(*cell), 9);
    // The column has no condition links, so choosing a design leaves the link flag and colour
    // unset.
    EXPECT_FALSE(cell->HasTrueLink);
    EXPECT_EQ(cell->TrueLinkColor, 0);
}

TEST(ReportCells, APortalLinkIsBuiltForTheCellsRecord)
{
    LayerTestSupport::TLayerObject object;
    object.AddTable(u"LAB"_s, 16, {u"DEPTH"_s});
    object.Check();
    TWClass_Record* record = object.Add(u"LAB"_s, {});
    record->SetValue(u"DEPTH"_s, u"12.5"_s);

    // The column is taken from a report inside a graphic because the portal setting belongs to the
    // graphic, which the calculation is not handed directly.
    auto graphic = TW_FakeGraphic::Create();
    auto* params = graphic->Add(NewReport());
    TWClass_ReportCol* column = params->Report()->ReportCols()->Column(0);
    TWClass_WLConditionLink* link = column->ConditionLinks()->AddConditionLink();
    link->SetConditionLinkType(Tcltype::tcl_resultcondition);
    link->SetCondition(u"$%CELLTEXT$ > 10"_s);
    link->SetCellTextFormat(2);
    link->SetFontColor(0x0000FF);
    link->WLLink()->SetLinkType(TWLinkType::glinkt_GoToURL);
    // $DEPTH$ is filled from the record, not from the cell. The record holds "12.5" and the cell
    // "12,5", so the point in the expected results shows which one was used.
    link->WLLink()->LinkGoToURL()->SetURLMacro(u"depth=$DEPTH$"_s);
    link->WLLink()->SetHREFMacro(u"<a>$DEPTH$</a>"_s);

    auto cell = TW_Borlex::CreateRoot<TWClass_GReportCell>();
    cell->SetCellText(u"12,5"_s);
    // Without the portal the cell gets no link.
    column->CalculateCellDesignAndURL(*cell, &*object, false, record->TableStructure(), record);
    EXPECT_FALSE(cell->HasTrueLink);
    EXPECT_EQ(cell->WLLinkParams(), nullptr);

    // Nothing but this flag changes between the two calls, so the link that now appears is due to
    // the portal.
    graphic->Portal = true;
    column->CalculateCellDesignAndURL(*cell, &*object, false, record->TableStructure(), record);
    EXPECT_TRUE(cell->HasTrueLink);
    EXPECT_EQ(cell->TrueLinkColor, 0x0000FF);
    ASSERT_NE(cell->WLLinkParams(), nullptr);
    EXPECT_EQ(cell->WLLinkParams()->URLParams(), u"depth=12.5"_s);
    EXPECT_EQ(cell->WLLinkParams()->HREFMacro(), u"<a>12.5</a>"_s);

    // A link whose request cannot be built is removed again.
    link->WLLink()->SetLinkType(TWLinkType::glinkt_None);
    // The condition still holds for 12.5, yet the flag and the parameters left by the previous
    // call have to go.
    column->CalculateCellDesignAndURL(*cell, &*object, false, record->TableStructure(), record);
    EXPECT_FALSE(cell->HasTrueLink);
    EXPECT_EQ(cell->WLLinkParams(), nullptr);
    // Restored so that the next step gets no link because of its condition alone.
    link->WLLink()->SetLinkType(TWLinkType::glinkt_GoToURL);

    // A cell for which no link holds ends without one and in no link colour.
    cell->SetCellText(u"3"_s);
    // 3 is not above 10. The cell still went through earlier calls, so its colour has to be set
    // back to 0 as well.
    column->CalculateCellDesignAndURL(*cell, &*object, false, record->TableStructure(), record);
    EXPECT_FALSE(cell->HasTrueLink);
    EXPECT_EQ(cell->TrueLinkColor, 0);
}

TEST(ReportCells, ALoadedCellDropsItsLinkAndItsDesignOutsideTheScope)
{
    auto cell = TW_Borlex::CreateRoot<TWClass_GReportCell>();
    cell->SetCellText(u"x"_s);
    cell->SetCellType(TGReportCellType::rpct_SimpleLeft);
    cell->CellDesignNeeded()->SetCellWide(321);
    cell->WLLinkParamsNeeded()->SetURLParams(u"a=1"_s);
    // The same bytes are loaded three times below, so any difference between the loaded cells
    // comes from the scope and not from the data.
    const QByteArray bytes = cell->SaveToBytes();

    auto plain = TW_Borlex::CreateRoot<TWClass_GReportCell>();
    plain->LoadFromBytes(bytes);
    EXPECT_EQ(plain->CellText(), u"x"_s);
    EXPECT_EQ(plain->CellType(), TGReportCellType::rpct_SimpleLeft);
    EXPECT_EQ(plain->CellDesign(), nullptr);
    EXPECT_EQ(plain->WLLinkParams(), nullptr);

    {
        // The scope lasts until the end of this block. It needs a name, as an unnamed temporary
        // would end with its own statement.
        const TGReportCellDesignScope keep;
        auto kept = TW_Borlex::CreateRoot<TWClass_GReportCell>();
        kept->LoadFromBytes(bytes);
        ASSERT_NE(kept->CellDesign(), nullptr);
        EXPECT_EQ(kept->CellDesign()->CellWide(), 321);
        // The scope keeps the design only; the link is dropped on loading either way.
        EXPECT_EQ(kept->WLLinkParams(), nullptr);

        // The scope of this thread does not reach a load on another thread.
        bool otherKept = true;
        // otherKept starts as true, so the check below can pass only if the thread has really
        // loaded the cell.
        QThread* other = QThread::create([&] {
            auto loaded = TW_Borlex::CreateRoot<TWClass_GReportCell>();
            loaded->LoadFromBytes(bytes);
            otherKept = loaded->CellDesign() != nullptr;
        });
        other->start();
        // The result may be read and the thread object deleted only after the thread has ended.
        // The limit is in milliseconds and keeps a stuck thread from hanging the test.
        ASSERT_TRUE(other->wait(60000)) << "the loading thread did not end within a minute";
        delete other;
        EXPECT_FALSE(otherKept);
    }
    // Leaving the block has closed the scope again on this thread.
    EXPECT_FALSE(TGReportCellDesignScope::IsOpen());
    // A stored cell type this program does not know keeps its byte.
    auto odd = TW_Borlex::CreateRoot<TWClass_GReportCell>();
    // 42 must remain a number that is no known cell type, or the test would no longer cover an
    // unknown one.
    odd->SetCellType(TGReportCellType(42));
    auto reloaded = TW_Borlex::CreateRoot<TWClass_GReportCell>();
    reloaded->LoadFromBytes(odd->SaveToBytes());
    EXPECT_EQ(uint8_t(reloaded->CellType()), 42);
}
