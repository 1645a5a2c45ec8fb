// The line rules of the column-major content (empty and duplicate lines, duplicate entries, empty
// columns) and the summary lines: their defaults, groups, statistics and their forms. The expected
// statistics are the table python3's statistics module made (fixtures/reports/ref).
#include "ReportTestSupport.h"
#include "TW_FakeGraphic.h"
#include "TextTestPrinters.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/text/TW_FormatSettings.h"
#include "reports/definition/TW_GReportCell.h"
#include "reports/definition/TW_GReportCellDesign.h"
#include "reports/definition/TW_GReportCellDesigns.h"
#include "reports/definition/TW_GReportHeader.h"
#include "reports/definition/TW_GraphicCellDesign.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportCol.h"
#include "reports/definition/TW_ReportColParams.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/definition/TW_ReportFooter.h"
#include "reports/definition/TW_ReportFooterLine.h"
#include "reports/definition/TW_ReportFooterLines.h"
#include "reports/element/TW_GReport.h"
#include "reports/element/TW_GReportCells.h"
#include "reports/element/TW_GReportColumn.h"
#include "reports/element/TW_GReportColumns.h"
#include "reports/element/TW_GReportLine.h"
#include "reports/element/TW_GReportLines.h"
#include "reports/element/TW_GraphicDrawReport.h"

#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ReportTestSupport;

// A graphic whose quick-view selector "Site" holds "Berlin".
class TW_SelectorTestGraphic : public TW_FakeGraphic
{
    BORLEX_CLASS(TW_SelectorTestGraphic)

    QString ParseQVSelectors(const QString& text, bool /*useRTFText*/, bool& found) const override
    {
        // Reports a hit through found and swaps the marker in a copy, because text is const and
        // replace() changes its string in place. A text without the marker comes back unchanged
        // with found false.
        found = text.contains(u"$%SELECTORCONTENT:Site$"_s);
        return QString(text).replace(u"$%SELECTORCONTENT:Site$"_s, u"Berlin"_s);
    }
};
BORLEX_CLASS_IMPL(TW_SelectorTestGraphic, TW_FakeGraphic)

namespace ReportLinesAndFootersTestDetail {

// The German number habits for the scope.
class TGermanNumbers
{
public:
    // FSaved is initialised before the body runs, so it receives the settings as they stood before
    // the German locale goes in. Setting the locale first would hand it the German values instead.
    TGermanNumbers() : FSaved(UserFormatSettings()) { InitUserFormatSettings(QLocale(u"de_DE"_s)); }

private:
    TWFormatSettingsScope FSaved;
};

// A row of the reference table: the statistics by their column name.
QHash<QString, double> ReferenceRow(const QString& series)
{
    QFile file(QStringLiteral(BORLEX_FIXTURES_DIR "/reports/ref/footer_statistics.tsv"));
    // EXPECT rather than ASSERT, since a fatal assertion needs a function returning void. After a
    // failed open the text is empty, so the row check at the end fails as well.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // The header line carries two extra characters in front of its first name. They are cut before
    // the split, which leaves the tab positions alone, so names and fields share their indexes.
    const QStringList names = lines.value(0).mid(2).split(u'\t');
    QHash<QString, double> row;
    for (const QString& line : lines) {
        // The header line runs through this loop too and is passed over because its first field is
        // not the wanted series.
        const QStringList fields = line.split(u'\t');
        if (fields.value(0) != series)
            continue;
        for (qsizetype i = 2; i < fields.size(); ++i)
            row.insert(names.value(i), fields[i].toDouble());
    }
    // Looking up a missing key in a const QHash yields 0.0 instead of an error, so a missing
    // series is reported here. A misspelt statistic name in a test would still read as 0.0.
    EXPECT_FALSE(row.isEmpty()) << series.toStdString();
    return row;
}

// The value as a person writes it with two decimals and a decimal comma.
QString GermanFixed(double value, int decimals = 2)
{
    // Uses its own QLocale and not the user settings, so the expectation does not depend on the
    // settings under test. From 1000 upwards this locale also writes a grouping dot, as in
    // 1.234,50.
    return QLocale(u"de_DE"_s).toString(value, 'f', decimals);
}

// Returns the new line so that a caller can chain further setters. A new line has a cell join of
// 1, which gives the first column to the label; tests that want a value in column 0 set the join
// to 0.
TWClass_ReportFooterLine* AddLine(TWClass_ReportFooter& footer, TRepFooterLineType type, const QString& name = {})
{
    TWClass_ReportFooterLine* line = footer.FooterLines()->AddFooterLine();
    line->SetFooterLineType(type);
    line->SetFooterLineName(name);
    return line;
}

// The column (one based) of the content's lines as "a|b|c" texts.
QStringList Column(const TWClass_GraphicDrawReport& report, qsizetype col)
{
    // One text per line of the content, so an index in the result is a row number and callers skip
    // the data lines with mid(). The column goes to GetCellText unchanged: 0 is the first cell of
    // a line.
    QStringList texts;
    for (qsizetype row = 0; row < report.LineCount(); ++row)
        texts.append(report.GetCellText(col, row));
    return texts;
}

} // namespace ReportLinesAndFootersTestDetail

using namespace ReportLinesAndFootersTestDetail;

TEST(ReportLines, DuplicateLinesAndEntriesAreRemoved)
{
    auto columns = TW_Borlex::CreateRoot<TWClass_ReportCols>();
    SetColumns(*columns, {100, 100});
    const QList<QStringList> lines{{u"A"_s, u"B"_s}, {u"A"_s, u"B"_s}, {u"A"_s, u"C"_s}};

    auto report = GReportOf(lines);
    // Whole lines are compared: the second A|B goes, while A|C stays because its second entry
    // differs. That moves C up to row 1.
    report->CheckRemoveLines(*columns, true, 0, false);
    ASSERT_EQ(report->LineCount(), 2);
    EXPECT_EQ(report->GetCellText(1, 1), u"C"_s);

    // Entries equal to the one above are left empty; with the grid-line option the cell above no
    // longer gets a line below.
    columns->Column(0)->ColParams()->SetRemoveDuplicateEntrys(true);
    // Both options belong to column 0 alone, so column 1 keeps its repeated B and its cell types.
    columns->Column(0)->ColParams()->SetRemoveDuplicateHorLines(true);
    report = GReportOf(lines);
    // Gives row 1 another starting type than row 0, so that two conversions are seen: rpct_Simple
    // becomes rpct_SimpleLeft and rpct_SimpleBottom becomes rpct_Line. Row 2 has no cleared cell
    // below it and keeps its type.
    report->GetCell(0, 1)->SetCellType(TGReportCellType::rpct_SimpleBottom);
    report->CheckRemoveLines(*columns, false, 0, false);
    ASSERT_EQ(report->LineCount(), 3);
    EXPECT_EQ(report->GetCellText(0, 0), u"A"_s);
    EXPECT_EQ(report->GetCellText(0, 1), QString());
    // Row 2 is cleared although row 1 above it ends up empty too, so the comparison has to use the
    // texts as they were before clearing. Comparing with the cleared cell would leave this A
    // standing.
    EXPECT_EQ(report->GetCellText(0, 2), QString());
    EXPECT_EQ(report->GetCell(0, 0)->CellType(), TGReportCellType::rpct_SimpleLeft);
    EXPECT_EQ(report->GetCell(0, 1)->CellType(), TGReportCellType::rpct_Line);
    EXPECT_EQ(report->GetCell(0, 2)->CellType(), TGReportCellType::rpct_Simple);
    EXPECT_EQ(report->GetCell(1, 0)->CellType(), TGReportCellType::rpct_Simple);

    // Without the grid-line option only the texts go.
    columns->Column(0)->ColParams()->SetRemoveDuplicateHorLines(false);
    // A fresh content is needed because the previous call changed texts and cell types in place.
    report = GReportOf(lines);
    report->CheckRemoveLines(*columns, false, 0, false);
    EXPECT_EQ(report->GetCellText(0, 1), QString());
    EXPECT_EQ(report->GetCell(0, 0)->CellType(), TGReportCellType::rpct_Simple);
}

TEST(ReportLines, EmptyLinesGoOnlyFromASimpleGrid)
{
    auto columns = TW_Borlex::CreateRoot<TWClass_ReportCols>();
    SetColumns(*columns, {100, 100});
    auto report = GReportOf({{u"A"_s, u"1"_s}, {u"B"_s, u" \t"_s}, {u""_s, u""_s}});
    // Line B goes although column 0 holds text: with 1 as the third argument its blank and tab in
    // column 1 are enough to make it empty. The last argument switches this removal on, and the
    // false before it leaves duplicates alone.
    report->CheckRemoveLines(*columns, false, 1, true);
    EXPECT_EQ(report->LineCount(), 1);

    // A ragged content (columns of different lengths) is left untouched.
    auto ragged = GReportOf({{u"A"_s, u"1"_s}, {u""_s, u""_s}});
    // Column 1 now has three cells and column 0 has two. Row 1 is blank in both columns and would
    // otherwise be a candidate for removal.
    ragged->Columns()->Column(1)->Cells()->AddCell(u"extra"_s);
    ASSERT_FALSE(ragged->IsSimpleGrid());
    ragged->DeleteEmptyLines(*columns, 0);
    EXPECT_EQ(ragged->LineCount(), 2);
    // A new-page line stays.
    auto paged = GReportOf({{u"A"_s, u"1"_s}});
    // The new line has no text in its cells, so it is the cell type that has to keep it from being
    // taken for an empty line.
    paged->AddNewPage();
    paged->DeleteEmptyLines(*columns, 0);
    EXPECT_EQ(paged->LineCount(), 2);
}

TEST(ReportLines, ContentsJoinAndAnswerOutsideTheirCells)
{
    auto first = GReportOf({{u"a"_s, u"1"_s}});
    // CellDesignNeeded supplies a design where CellDesign() may be null. The width 55 serves as a
    // marker to follow this cell through the joins below.
    first->GetCell(1, 0)->CellDesignNeeded()->SetCellWide(55);
    auto second = GReportOf({{u"b"_s, u"2"_s}, {u"c"_s, u"3"_s}});
    // The added lines go behind the existing ones, giving b, c, a, so the marked cell is now in
    // row 2.
    second->AddReport(*first);
    ASSERT_EQ(second->LineCount(), 3);
    EXPECT_EQ(second->GetCellText(0, 2), u"a"_s);
    ASSERT_NE(second->GetCell(1, 2)->CellDesign(), nullptr);
    EXPECT_EQ(second->GetCell(1, 2)->CellDesign()->CellWide(), 55);
    // Another number of columns: nothing is added.
    auto narrow = GReportOf({{u"x"_s}});
    second->AddReport(*narrow);
    EXPECT_EQ(second->LineCount(), 3);
    // Column 2 and row 3 lie just past the end of a content of two columns and three lines. Such
    // positions, and negative ones, give a null cell or an empty text.
    EXPECT_EQ(second->GetCell(2, 0), nullptr);
    EXPECT_EQ(second->GetCell(0, 3), nullptr);
    EXPECT_EQ(second->GetCellText(-1, 0), QString());
    // Fills row 3, which was outside the content a moment ago. The page marker sits in column 0
    // and the other column gets a placeholder cell, so the columns stay equally long.
    second->AddNewPage();
    EXPECT_EQ(second->GetCell(0, 3)->CellType(), TGReportCellType::rpct_NewPage);
    EXPECT_EQ(second->GetCell(1, 3)->CellType(), TGReportCellType::rpct_Null);

    // The placeholder is dropped in the line-major form; a cell without a column default is 400
    // wide and has value type 0.
    auto columns = TW_Borlex::CreateRoot<TWClass_ReportCols>();
    // One column definition for a content of two columns: index 0 has defaults and index 1 has
    // none, which is what the fallback checks below need.
    SetColumns(*columns, {120});
    columns->Column(0)->ColParams()->SetCellTextFormat(2);
    auto content = TW_Borlex::CreateRoot<TWClass_GraphicDrawReport>();
    content->GenerateFromGReport(*second, *columns, *TW_Borlex::CreateRoot<TWClass_GReportHeader>());
    ASSERT_EQ(content->LineCount(), 4);
    // The page line had two cells in the column-major form; without the placeholder just the
    // marker remains.
    EXPECT_EQ(content->Line(3)->Cells()->Count(), 1);
    EXPECT_EQ(content->GetCellWide(0, *content->GetCell(0, 0)), 120);
    EXPECT_EQ(content->GetCellWide(1, *content->GetCell(1, 0)), 400);
    // The 55 set on the first content has survived both AddReport and the conversion, and it is
    // used here without any column default.
    EXPECT_EQ(content->GetCellWide(1, *content->GetCell(1, 2)), 55);
    EXPECT_EQ(content->GetCellFormat(0), 2);
    EXPECT_EQ(content->GetCellFormat(1), 0);
    EXPECT_EQ(content->GetColumnDefault(1), nullptr);
}

TEST(ReportLines, AColumnOfBlanksAndItsEmptyTextIsEmpty)
{
    auto columns = TW_Borlex::CreateRoot<TWClass_ReportCols>();
    SetColumns(*columns, {100, 100, 100});
    for (qsizetype i = 0; i < 3; ++i) {
        columns->Column(i)->ColParams()->SetRemoveEmptyColumn(true);
        // The comparison with this text ignores case, since the n.b. entries below count as empty.
        columns->Column(i)->ColParams()->SetRemoveEmptyColumnString(u"N.B."_s);
    }
    columns->Column(2)->ColParams()->SetVisible(false);
    // Read downwards: column 0 holds a blank and n.b. and is empty; column 1 holds an x and is
    // not; column 2 holds a y and is flagged for being hidden, not for its content.
    auto report = GReportOf({{u" "_s, u"x"_s, u"y"_s}, {u"n.b."_s, u"n.b."_s, u""_s}});
    report->CheckRemoveColumns(*columns);
    EXPECT_TRUE(columns->Column(0)->ColParams()->IsEmptyColumn);
    EXPECT_FALSE(columns->Column(1)->ColParams()->IsEmptyColumn);
    EXPECT_TRUE(columns->Column(2)->ColParams()->IsEmptyColumn); // hidden
}

TEST(ReportFooters, ANewLineAndTheNamesOfTheTwoBlocks)
{
    auto report = TW_Borlex::CreateRoot<TWClass_Report>();
    // Adding a line to the bottom block alone is enough for HasFooters() below.
    const TWClass_ReportFooterLine* line = report->ReportBottomFooter()->FooterLines()->AddFooterLine();
    EXPECT_EQ(line->FooterLineType(), TRepFooterLineType::trfoolt_count);
    EXPECT_EQ(line->Decimals(), 2);
    EXPECT_EQ(line->CellJoin(), 1);
    EXPECT_DOUBLE_EQ(line->Probability_Alpha(), 0.95);
    EXPECT_FALSE(line->UseConfidenceInterval());
    EXPECT_EQ(report->ReportTopFooter()->GetUserClassName(), u"Headers"_s);
    EXPECT_EQ(report->ReportBottomFooter()->GetUserClassName(), u"Footers"_s);
    EXPECT_TRUE(report->HasFooters());
    // Text lines alone compute nothing.
    auto footer = TW_Borlex::CreateRoot<TWClass_ReportFooter>();
    EXPECT_FALSE(footer->FooterLines()->HasStatisticLines());
    AddLine(*footer, TRepFooterLineType::trfoolt_text, u"note"_s);
    EXPECT_FALSE(footer->FooterLines()->HasStatisticLines());
}

TEST(ReportFooters, TheStatisticsOfAColumnInGermanNumbers)
{
    // Has to stand before the footer is added, because the values are written as text at that
    // point. It lives to the end of the test.
    const TGermanNumbers german;
    const QHash<QString, double> expected = ReferenceRow(u"basic"_s);
    auto columns = TW_Borlex::CreateRoot<TWClass_ReportCols>();
    SetColumns(*columns, {200, 150});
    // For 2, 4, 4, 5 the sum is 15 and the mean 3.75. The squared deviations add up to 4.75;
    // divided by n - 1 = 3 that gives the variance 1.58, its root 1.26, and 1.26 / 3.75 the
    // coefficient 0.34.
    auto report = DrawReportOf({{u"a"_s, u"2"_s}, {u"b"_s, u"4"_s}, {u"c"_s, u"4"_s}, {u"d"_s, u"5"_s}}, *columns);
    auto footer = TW_Borlex::CreateRoot<TWClass_ReportFooter>();
    const TRepFooterLineType types[] = {
        TRepFooterLineType::trfoolt_count,    TRepFooterLineType::trfoolt_sum,
        TRepFooterLineType::trfoolt_mean,     TRepFooterLineType::trfoolt_median,
        TRepFooterLineType::trfoolt_stddev,   TRepFooterLineType::trfoolt_variance,
        TRepFooterLineType::trfoolt_varianceCoefficient, TRepFooterLineType::trfoolt_min,
        TRepFooterLineType::trfoolt_max};
    for (const TRepFooterLineType type : types)
        AddLine(*footer, type, u"L"_s + QString::number(int(type)));
    report->AddFooter(*footer, *columns, true);

    // Skips the four data lines and reads the second column, since the label occupies the first.
    // The count is written without decimals even though the line's Decimals() is 2.
    const QStringList values = Column(*report, 1).mid(4);
    EXPECT_EQ(values, (QStringList{u"4"_s, u"15,00"_s, u"3,75"_s, u"4,00"_s, u"1,26"_s, u"1,58"_s, u"0,34"_s,
                                   u"2,00"_s, u"5,00"_s}));
    // The same from the reference table.
    EXPECT_EQ(values.mid(0, 7),
              (QStringList{QString::number(qint64(expected[u"count"_s])), GermanFixed(expected[u"sum"_s]),
                           GermanFixed(expected[u"mean"_s]), GermanFixed(expected[u"median"_s]),
                           GermanFixed(expected[u"stddev"_s]), GermanFixed(expected[u"variance"_s]),
                           GermanFixed(expected[u"coefficient_of_variation"_s])}));
    // The label spans the first column; every summary line is marked and is no data line.
    EXPECT_EQ(report->GetCellText(0, 4), u"L1"_s);
    // The width comes from the first column's definition, because the label cell joins one column.
    EXPECT_EQ(report->Line(4)->Cells()->Cell(0)->CellDesign()->CellWide(), 200);
    for (qsizetype row = 0; row < report->LineCount(); ++row)
        EXPECT_EQ(report->Line(row)->IsDataLine(), row < 4) << row;
}

TEST(ReportFooters, ValuesThatAreNoNumberTakeNoPart)
{
    const QHash<QString, double> expected = ReferenceRow(u"mixed"_s);
    auto columns = TW_Borlex::CreateRoot<TWClass_ReportCols>();
    SetColumns(*columns, {100, 100});
    // Column 0 holds the numbers 1 to 5, so a result would show up there if the column were not
    // left out.
    columns->Column(0)->ColParams()->SetUseInFooter(false);
    // Both decimal separators and surrounding blanks are accepted, so 1,5 and 2.5 and 3 are the
    // numbers; n.d. and the value with a less-than sign are skipped.
    auto report = DrawReportOf(
        {{u"1"_s, u"1,5"_s}, {u"2"_s, u"n.d."_s}, {u"3"_s, u" 2.5 "_s}, {u"4"_s, u"<0.50"_s}, {u"5"_s, u"3"_s}},
        *columns);
    auto footer = TW_Borlex::CreateRoot<TWClass_ReportFooter>();
    AddLine(*footer, TRepFooterLineType::trfoolt_count)->SetCellJoin(0);
    AddLine(*footer, TRepFooterLineType::trfoolt_median)->SetCellJoin(0);
    // Decimals 0: the shortest general form.
    AddLine(*footer, TRepFooterLineType::trfoolt_median)->SetCellJoin(0);
    // Zero decimals does not round to a whole number: a median of 2.5 is written as 2.5 and not as
    // 2 or 3.
    footer->FooterLines()->FooterLine(2)->SetDecimals(0);
    report->AddFooter(*footer, *columns, true);
    // Column 1 does not take part: its cells stay empty.
    EXPECT_EQ(Column(*report, 0).mid(5), (QStringList{QString(), QString(), QString()}));
    const QStringList values = Column(*report, 1).mid(5);
    ASSERT_EQ(values.size(), 3);
    EXPECT_EQ(values[0], QString::number(qint64(expected[u"count"_s])));
    EXPECT_EQ(values[1], QString::number(expected[u"median"_s], 'f', 2));
    EXPECT_EQ(values[2], QString::number(expected[u"median"_s], 'g', 15));

    // Values whose sum overflows: the statistics cannot be computed and the cells stay empty; a
    // column without a single number counts none.
    auto huge = TW_Borlex::CreateRoot<TWClass_ReportCols>();
    SetColumns(*huge, {100, 100});
    // Each value fits into a double, but their sum of 2.5e308 exceeds the largest one, about
    // 1.8e308.
    auto texts = DrawReportOf({{u"1e308"_s, u"n.d."_s}, {u"1,5e308"_s, u"<0.50"_s}}, *huge);
    auto mean = TW_Borlex::CreateRoot<TWClass_ReportFooter>();
    AddLine(*mean, TRepFooterLineType::trfoolt_mean)->SetCellJoin(0);
    AddLine(*mean, TRepFooterLineType::trfoolt_count)->SetCellJoin(0);
    texts->AddFooter(*mean, *huge, true);
    ASSERT_EQ(texts->LineCount(), 4);
    // In the overflowing column the count is blank as well, although two numbers were read: the
    // failure voids the column's statistics together. The column without numbers is a different
    // case and shows 0.00 and 0.
    EXPECT_EQ(LineTexts(*texts).mid(2), (QStringList{u"|0.00"_s, u"|0"_s}));
}

TEST(ReportFooters, GroupsAndTheTopBlockCountOnlyDataLines)
{
    auto columns = TW_Borlex::CreateRoot<TWClass_ReportCols>();
    SetColumns(*columns, {100, 100});
    columns->Column(0)->ColParams()->SetUseInFooter(false);
    // An empty entry continues the group above it, and the repeated A does not open a new one. The
    // groups are therefore rows 0 to 2 and row 3.
    auto report = DrawReportOf({{u"A"_s, u"1"_s}, {u""_s, u"3"_s}, {u"A"_s, u"4"_s}, {u"B"_s, u"10"_s}}, *columns);

    auto top = TW_Borlex::CreateRoot<TWClass_ReportFooter>();
    AddLine(*top, TRepFooterLineType::trfoolt_count, u"n"_s);
    // The last argument false puts the block above the data, true puts it below. The top block
    // goes in first on purpose: its line n|4 is then present while the groups are formed, and must
    // neither open a group nor add its 4 to a sum.
    report->AddFooter(*top, *columns, false);
    auto bottom = TW_Borlex::CreateRoot<TWClass_ReportFooter>();
    bottom->SetGroupRecords(true);
    // Counts from zero. The column can group the lines although it takes no part in the
    // statistics.
    bottom->SetGroupColumn(0);
    AddLine(*bottom, TRepFooterLineType::trfoolt_sum, u"sum"_s)->SetDecimals(1);
    report->AddFooter(*bottom, *columns, true);

    // Each sum follows the last line of its group: 1 + 3 + 4 = 8.0 for A, then 10.0 for B. The
    // reference series for A covers just the first two lines, so the third line's 4 is added to it
    // by hand below.
    EXPECT_EQ(LineTexts(*report), (QStringList{u"n|4"_s, u"A|1"_s, u"|3"_s, u"A|4"_s, u"sum|8.0"_s, u"B|10"_s,
                                               u"sum|10.0"_s}));
    // The reference groups: "A", "", "A" and "B".
    EXPECT_DOUBLE_EQ(ReferenceRow(u"groupA"_s)[u"sum"_s] + 4, 8.0);
    EXPECT_DOUBLE_EQ(ReferenceRow(u"groupB"_s)[u"sum"_s], 10.0);
}

TEST(ReportFooters, ATextLineSpansTheTableWithTheGraphicsSelectorContent)
{
    auto columns = TW_Borlex::CreateRoot<TWClass_ReportCols>();
    SetColumns(*columns, {100, 250});
    auto footer = TW_Borlex::CreateRoot<TWClass_ReportFooter>();
    AddLine(*footer, TRepFooterLineType::trfoolt_text, u"Site: $%SELECTORCONTENT:Site$"_s);

    // Without a graphic the text stands as it is.
    auto alone = DrawReportOf({{u"a"_s, u"1"_s}}, *columns);
    alone->AddFooter(*footer, *columns, true);
    EXPECT_EQ(alone->GetCellText(0, 1), u"Site: $%SELECTORCONTENT:Site$"_s);

    auto graphic = TW_Borlex::CreateRoot<TW_SelectorTestGraphic>();
    // The content has to be in the graphic before the footer is added, because the selector text
    // is resolved through that graphic while the line is built. Add() hands back a plain pointer
    // for the further calls.
    auto* placed = graphic->Add(DrawReportOf({{u"a"_s, u"1"_s}}, *columns));
    placed->AddFooter(*footer, *columns, true);
    ASSERT_EQ(placed->LineCount(), 2);
    EXPECT_EQ(placed->Line(1)->Cells()->Count(), 1);
    EXPECT_EQ(placed->GetCellText(0, 1), u"Site: Berlin"_s);
    // One cell spans both columns, so its width is 100 + 250.
    EXPECT_EQ(placed->GetCellWide(0, *placed->GetCell(0, 1)), 350);
}

TEST(ReportFooters, ProbabilityLevelsAndTheConfidenceInterval)
{
    const QHash<QString, double> expected = ReferenceRow(u"basic"_s);
    auto columns = TW_Borlex::CreateRoot<TWClass_ReportCols>();
    SetColumns(*columns, {100});
    auto report = DrawReportOf({{u"2"_s}, {u"4"_s}, {u"4"_s}, {u"5"_s}}, *columns);
    auto footer = TW_Borlex::CreateRoot<TWClass_ReportFooter>();
    // The level 0.8 is there as the unsupported case: it gives 0.0000, while 0.9 and 0.95 match
    // the reference values.
    for (const double alpha : {0.9, 0.95, 0.8}) {
        TWClass_ReportFooterLine* line = AddLine(*footer, TRepFooterLineType::trfoolt_PAlpha);
        // The table has a single column, so a label cell would leave no place for the value.
        line->SetCellJoin(0);
        line->SetDecimals(4);
        line->SetProbability_Alpha(alpha);
    }
    report->AddFooter(*footer, *columns, true);
    EXPECT_EQ(Column(*report, 0).mid(4),
              (QStringList{QString::number(expected[u"p_alpha_090"_s], 'f', 4),
                           QString::number(expected[u"p_alpha_095"_s], 'f', 4), u"0.0000"_s}));

    // Nine ones and a ten: the ten lies outside the interval, gets the confidence design and
    // takes no part.
    auto confidence = TW_Borlex::CreateRoot<TWClass_ReportCols>();
    SetColumns(*confidence, {100});
    TWClass_GReportCellDesign* design = confidence->Column(0)->CellDesigns()->AddCellDesign();
    design->SetCellConditionType(Tcdtype::tcd_ConfidenceCondition);
    // An unusual size that serves as a marker, to recognise this design on a cell later.
    design->Font()->SetFontSize(77);
    // The mean is 19 / 10 = 1.9, so the ones lie 0.9 below it and the ten 8.1 above.
    QList<QStringList> lines(9, QStringList{u"1"_s});
    lines.append(QStringList{u"10"_s});
    auto values = DrawReportOf(lines, *confidence);
    auto counted = TW_Borlex::CreateRoot<TWClass_ReportFooter>();
    AddLine(*counted, TRepFooterLineType::trfoolt_count)->SetCellJoin(0);
    AddLine(*counted, TRepFooterLineType::trfoolt_count)->SetCellJoin(0);
    // The setting belongs to the single line: the first count still takes all ten values and the
    // second one nine.
    counted->FooterLines()->FooterLine(1)->SetUseConfidenceInterval(true);
    values->AddFooter(*counted, *confidence, true);
    EXPECT_EQ(Column(*values, 0).mid(10), (QStringList{u"10"_s, u"9"_s}));
    // Row 9 is the tenth data line. Adding the footer thus also changes data cells, by giving the
    // excluded one the column's confidence design; the first cell, inside the interval, stays
    // without a design.
    const TWClass_GReportCell* outside = values->GetCell(0, 9);
    ASSERT_NE(outside->CellDesign(), nullptr);
    EXPECT_EQ(outside->CellDesign()->Font()->FontSize(), 77);
    EXPECT_EQ(values->GetCell(0, 0)->CellDesign(), nullptr);
}
