// The report definition: what a new report holds, the header rules after loading, the children
// each kind shows, the column widths of a fixed report width, the data-source tokens and the
// message when no data source is chosen.
#include "MessageDialogRecorder.h"
#include "TW_SignRegistriesScope.h"
#include "ReportTestSupport.h"
#include "TextTestPrinters.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "logs/params/TW_TableSelection.h"
#include "reports/definition/TW_ReportLayout.h"
#include "reports/definition/TW_GReportCellDesign.h"
#include "reports/definition/TW_GReportCellDesigns.h"
#include "reports/definition/TW_GReportHeader.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportCol.h"
#include "reports/definition/TW_ReportColParams.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/definition/TW_ReportColsDef.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/definition/TW_ReportParams.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ReportTestSupport;

namespace ReportDefinitionTestDetail {

// Saves the report to bytes and loads them into a second root, so a check on the result sees both
// what was stored and what loading changed. The caller owns the copy: in
// Reloaded(x)->ReportHeader()->DrawHeader() it lives to the end of that full expression, so a
// pointer taken from it must not be kept longer.
std::unique_ptr<TWClass_Report> Reloaded(TWClass_Report& report)
{
    auto loaded = TW_Borlex::CreateRoot<TWClass_Report>();
    loaded->LoadFromBytes(report.SaveToBytes());
    return loaded;
}

} // namespace ReportDefinitionTestDetail

using namespace ReportDefinitionTestDetail;

TEST(ReportDefinition, ANewReportIsBasicWithOneDepthColumnAndDrawsItsHeadings)
{
    const auto params = NewReport();
    const TWClass_Report* report = params->Report();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->ReportType(), TGrfReportType::grfrp_basic);
    EXPECT_EQ(report->CalcReportType(), TGrfCalcReportType::grfcrp_unknown);
    EXPECT_EQ(TWClass_Report::CalcReportTypeCaption(report->CalcReportType()), u"not chosen"_s);
    // Asserted rather than expected, because the checks below read column 0.
    ASSERT_EQ(report->ReportCols()->Count(), 1);
    const TWClass_ReportCol* column = report->ReportCols()->Column(0);
    EXPECT_EQ(column->Text(), u"$DEPTH$"_s);
    EXPECT_EQ(column->ColParams()->ColWide(), 200);
    EXPECT_EQ(column->ColParams()->ColumnTitle(), u"Column 1"_s);
    EXPECT_TRUE(report->ReportHeader()->DrawHeader());
}

TEST(ReportDefinition, TheHeaderRulesHoldAfterLoading)
{
    // A report stored before reports had a header object draws no headings.
    auto old = TW_Borlex::CreateRoot<TWClass_Report>();
    // Removes the header object itself instead of switching it off, so the saved bytes hold no
    // header. After the reload a header exists again, but with its headings off, unlike the header
    // of a new report, which has them on.
    old->FreeObject(TWClass_Report::PropReportHeader);
    ASSERT_EQ(old->ReportHeader(), nullptr);
    EXPECT_FALSE(Reloaded(*old)->ReportHeader()->DrawHeader());

    // A grain-size kind never draws them, whatever was stored; other kinds keep what was stored.
    const TGrfCalcReportType grain[] = {TGrfCalcReportType::grfcrp_GrainF, TGrfCalcReportType::grfcrp_GrainA,
                                        TGrfCalcReportType::grfcrp_GrainMain, TGrfCalcReportType::grfcrp_GrainFPre};
    for (const TGrfCalcReportType kind : grain) {
        auto report = TW_Borlex::CreateRoot<TWClass_Report>();
        report->SetReportType(TGrfReportType::grfrp_calculated);
        report->SetCalcReportType(kind);
        // Set to true explicitly, so that the false found after the reload can come only from the
        // loading rule for these kinds and not from a default.
        report->ReportHeader()->SetDrawHeader(true);
        EXPECT_FALSE(Reloaded(*report)->ReportHeader()->DrawHeader()) << int(kind);
    }
    auto statistic = TW_Borlex::CreateRoot<TWClass_Report>();
    statistic->SetCalcReportType(TGrfCalcReportType::grfcrp_Statistic);
    statistic->ReportHeader()->SetDrawHeader(true);
    // The counterpart to the grain loop: the same stored true survives the same round trip, so the
    // rule depends on the kind and does not switch off headings in general.
    EXPECT_TRUE(Reloaded(*statistic)->ReportHeader()->DrawHeader());
}

TEST(ReportDefinition, EachKindShowsItsChildrenInOrder)
{
    struct TCase
    {
        TGrfReportType Type;
        // A plain number rather than the enumeration, so that the table can also hold 12, a kind
        // the program does not know; it is cast when the report is set up.
        uint8_t Kind;
        QStringList Children;
    };
    const QString source = u"TWClass_ReportDataSource"_s;
    const QString layout = u"TWClass_ReportLayout"_s;
    const QString header = u"TWClass_GReportHeader"_s;
    const QString footer = u"TWClass_ReportFooter"_s;
    const QString columns = u"TWClass_ReportCols"_s;
    // The lists hold class names in display order, and the comparison is sensitive to order and to
    // repeats. The footer class stands twice where a report shows two footer children, so neither
    // entry is a duplicate to be removed.
    const TCase cases[] = {
        {TGrfReportType::grfrp_basic, 0,
         {source, u"TWClass_ReportColsDef"_s, header, footer, footer, layout}},
        {TGrfReportType::grfrp_calculated, 2, {source, u"TWClass_ReportStat"_s, columns, header, footer, footer, layout}},
        {TGrfReportType::grfrp_calculated, 3, {source, u"TWClass_ReportYearStat"_s, layout}},
        {TGrfReportType::grfrp_calculated, 4, {source, u"TWClass_ReportLabor"_s, columns, header, layout}},
        {TGrfReportType::grfrp_calculated, 6, {u"TWClass_ReportGrainConfigF"_s, layout}},
        {TGrfReportType::grfrp_calculated, 7, {u"TWClass_ReportGrainConfigA"_s, layout}},
        {TGrfReportType::grfrp_calculated, 8, {u"TWClass_ReportGrainConfigMain"_s, layout}},
        {TGrfReportType::grfrp_calculated, 9, {u"TWClass_ReportGrainConfigF"_s, layout}},
        // Not chosen, a stored kind this program does not know, and a plug-in report: nothing.
        {TGrfReportType::grfrp_calculated, 0, {}},
        {TGrfReportType::grfrp_calculated, 12, {}},
        {TGrfReportType::grfrp_plugin, 2, {}},
    };
    for (const TCase& c : cases) {
        auto report = TW_Borlex::CreateRoot<TWClass_Report>();
        // Type and kind are both set because the children depend on the pair: kind 2 gives seven
        // children in a calculated report but none in a plug-in report.
        report->SetReportType(c.Type);
        report->SetCalcReportType(TGrfCalcReportType(c.Kind));
        const QStringList shown = TreeChildClasses(*report);
        EXPECT_EQ(shown, c.Children) << int(c.Type) << "/" << int(c.Kind) << ": " << shown.join(u' ').toStdString();
    }
    // A kind this program does not know keeps its byte through a re-save.
    auto unknown = TW_Borlex::CreateRoot<TWClass_Report>();
    unknown->SetCalcReportType(TGrfCalcReportType(12));
    EXPECT_EQ(uint8_t(Reloaded(*unknown)->CalcReportType()), 12);
    // Compares the whole saved form, not just the kind byte: loading an unknown kind and saving
    // again must leave every byte of the report as it was.
    EXPECT_EQ(Reloaded(*unknown)->SaveToBytes(), unknown->SaveToBytes());
}

TEST(ReportDefinition, AFixedReportWidthScalesTheColumns)
{
    auto report = TW_Borlex::CreateRoot<TWClass_Report>();
    // The stored widths add up to 600. Scaled to a report width of 1000 they become 400 * 1000 /
    // 600 = 666.67 and 200 * 1000 / 600 = 333.33, expected as 667 and 333. The results are rounded
    // to the nearest unit, and here they still add up to 1000; cutting off the fraction would give
    // 666 for the first.
    SetColumns(*report->ReportCols(), {400, 200});
    report->ReportColsDef()->SetUseReportWidthFixed(true);
    report->ReportColsDef()->SetReportWidthFixed(1000);
    report->PrepareColWide();
    EXPECT_EQ(report->ReportCols()->Column(0)->ColParams()->ColWideDynamic, 667);
    EXPECT_EQ(report->ReportCols()->Column(1)->ColParams()->ColWideDynamic, 333);
    // Every column empty at run time: nothing to scale by.
    for (qsizetype i = 0; i < 2; ++i)
        report->ReportCols()->Column(i)->ColParams()->IsEmptyColumn = true;
    // The run-time widths still hold 667 and 333 from the first call, so this call must overwrite
    // them with 0 and not merely leave them alone.
    report->PrepareColWide();
    EXPECT_EQ(report->ReportCols()->Column(0)->ColParams()->ColWideDynamic, 0);
    EXPECT_EQ(report->ReportCols()->Column(1)->ColParams()->ColWideDynamic, 0);
    // Without the fixed width the stored widths are drawn.
    report->ReportColsDef()->SetUseReportWidthFixed(false);
    // Both columns are still marked empty here, yet they get 400 and 200 back: the empty mark
    // affects the widths when the fixed report width is in use, not when the stored widths are
    // taken over.
    report->PrepareColWide();
    EXPECT_EQ(report->ReportCols()->Column(0)->ColParams()->ColWideDynamic, 400);
    EXPECT_EQ(report->ReportCols()->Column(1)->ColParams()->ColWideDynamic, 200);
}

TEST(ReportDefinition, AnEmptyDataSourceAsksForOneOnce)
{
    auto report = TW_Borlex::CreateRoot<TWClass_Report>();
    {
        // Lives in a block of its own, so it is gone before the second recorder below starts and
        // the two calls are counted separately.
        TMessageDialogRecorder recorder;
        EXPECT_FALSE(report->HasSelectedDataSource());
        // The dialog may break the long text into lines.
        ASSERT_EQ(recorder.Texts().size(), 1);
        // simplified() turns each run of white space, line breaks included, into one blank.
        // Applied to both sides, it makes the comparison independent of where the dialog breaks
        // the text; the caption is compared exactly.
        EXPECT_EQ(recorder.Texts().value(0).simplified(), LocalizedString(3729).simplified());
        EXPECT_EQ(recorder.Captions(), QStringList{LocalizedString(3730)});
    }
    report->ReportDataSource()->SetDataSource(u"LAYERS"_s);
    TMessageDialogRecorder recorder;
    EXPECT_TRUE(report->HasSelectedDataSource());
    // With a data source chosen, the question is answered without any dialog, not just with a
    // different one.
    EXPECT_TRUE(recorder.Requests.empty());
}

TEST(ReportDataSource, TheTokensNameWhatTheRowsComeFrom)
{
    auto report = TW_Borlex::CreateRoot<TWClass_Report>();
    TWClass_ReportDataSource* source = report->ReportDataSource();

    // The sequence name is what follows the ">DS:" at the very start, here "X". With "->DS:X" the
    // same letters stand one place later, so the report is no sequence report and the name comes
    // back empty instead of keeping the earlier "X".
    source->SetDataSource(u">DS:X"_s);
    EXPECT_TRUE(report->IsDataSequenceReport());
    EXPECT_EQ(report->GetReportDataSourceSequenceName(), u"X"_s);
    source->SetDataSource(u"->DS:X"_s);
    EXPECT_FALSE(report->IsDataSequenceReport());
    EXPECT_EQ(report->GetReportDataSourceSequenceName(), QString());

    // One stored string is read in two ways: DataSource() gives the part before the colon,
    // FullDataSource() the whole string with the descriptor after it. Code that needs the
    // "$W1:T1$" part must use the full form.
    source->SetDataSource(u"->SMPREP:$W1:T1$"_s);
    EXPECT_EQ(source->DataSource(), u"->SMPREP"_s);
    EXPECT_EQ(source->FullDataSource(), u"->SMPREP:$W1:T1$"_s);
    EXPECT_TRUE(source->HasMessReportDesc());
    EXPECT_TRUE(report->IsBasicMessReport());
    EXPECT_FALSE(report->IsSVDataReport());

    // The comparison is case-sensitive for this token: in small letters it is neither a mess
    // report nor, despite the leading arrow, a query.
    source->SetDataSource(u"->smprep"_s);
    EXPECT_FALSE(source->HasMessReportDesc());
    EXPECT_FALSE(source->HasQueryReportDesc());

    source->SetDataSource(u"%dssumtab"_s);
    EXPECT_TRUE(report->IsDataSequenceSummaryReport());
    EXPECT_TRUE(report->HandleDataSequences());
    // The data source stays the same and only the report type changes, which shows that the
    // summary answer needs a basic report as well as the token. The type is set back afterwards
    // because the checks below use the same report.
    report->SetReportType(TGrfReportType::grfrp_calculated);
    EXPECT_FALSE(report->IsDataSequenceSummaryReport());
    report->SetReportType(TGrfReportType::grfrp_basic);

    // Two spellings count as a query: the fixed token, and an arrow followed by a blank. The blank
    // decides, as "-> Q" is a query while "->X" further down is not.
    for (const QString& query : {u"->UTQREP"_s, u"-> Q"_s}) {
        source->SetDataSource(query);
        EXPECT_TRUE(source->HasQueryReportDesc()) << query.toStdString();
        EXPECT_TRUE(report->IsReportQuery()) << query.toStdString();
        EXPECT_FALSE(source->HasMessReportDesc()) << query.toStdString();
    }
    // "->" directly followed by a name is a table descriptor.
    source->SetDataSource(u"->X"_s);
    EXPECT_FALSE(source->HasQueryReportDesc());
    EXPECT_FALSE(source->HasMessReportDesc());
    EXPECT_TRUE(report->IsSVDataReport());
}

TEST(ReportDataSource, AnOldDataSourceMovesColumnDuplicatesToLineDuplicates)
{
    // Builds a three-column report whose first columnsWithOption columns remove duplicates, takes
    // the line option out of its data source and returns it after a save and load. The conversion
    // happens in that load, so the tests look at the loaded copy.
    const auto storedWithout = [](int columnsWithOption) {
        auto report = TW_Borlex::CreateRoot<TWClass_Report>();
        SetColumns(*report->ReportCols(), {100, 100, 100});
        for (int i = 0; i < columnsWithOption; ++i)
            report->ReportCols()->Column(i)->ColParams()->SetRemoveDuplicateEntrys(true);
        // A data source stored before the line option existed.
        report->ReportDataSource()->FreeObject(TWClass_ReportDataSource::PropRemoveDuplicateLines);
        auto loaded = TW_Borlex::CreateRoot<TWClass_Report>();
        loaded->LoadFromBytes(report->SaveToBytes());
        return loaded;
    };
    // All three columns had the option, so loading turns the line option on and clears it in each
    // column; otherwise both would apply at once.
    const auto all = storedWithout(3);
    EXPECT_TRUE(all->ReportDataSource()->RemoveDuplicateLines());
    for (qsizetype i = 0; i < 3; ++i)
        EXPECT_FALSE(all->ReportCols()->Column(i)->ColParams()->RemoveDuplicateEntrys()) << i;

    // Two of three columns are not enough: the line option stays off, and columns 0 and 1 keep
    // their setting while column 2 stays without it.
    const auto two = storedWithout(2);
    EXPECT_FALSE(two->ReportDataSource()->RemoveDuplicateLines());
    EXPECT_TRUE(two->ReportCols()->Column(0)->ColParams()->RemoveDuplicateEntrys());
    EXPECT_TRUE(two->ReportCols()->Column(1)->ColParams()->RemoveDuplicateEntrys());
    EXPECT_FALSE(two->ReportCols()->Column(2)->ColParams()->RemoveDuplicateEntrys());

    // A data source of today keeps the column options as they are.
    auto today = TW_Borlex::CreateRoot<TWClass_Report>();
    SetColumns(*today->ReportCols(), {100, 100, 100});
    for (qsizetype i = 0; i < 3; ++i)
        today->ReportCols()->Column(i)->ColParams()->SetRemoveDuplicateEntrys(true);
    // Here all three columns have the option too, but the line option was stored, with the value
    // false. The move is therefore triggered by the missing object, not by the column settings
    // alone.
    const auto reloaded = Reloaded(*today);
    EXPECT_FALSE(reloaded->ReportDataSource()->RemoveDuplicateLines());
    EXPECT_TRUE(reloaded->ReportCols()->Column(2)->ColParams()->RemoveDuplicateEntrys());
}

TEST(ReportDataSource, AnAnnualStatisticShowsNoChildren)
{
    auto report = TW_Borlex::CreateRoot<TWClass_Report>();
    report->ReportDataSource()->SetDataSource(u"->SMPREP"_s);
    EXPECT_EQ(TreeChildClasses(*report->ReportDataSource()),
              (QStringList{u"TWClass_ReportLineOptions"_s, u"TWClass_PreSelection"_s, u"TWClass_TableSelection"_s}));
    // Over a table the pre-selection shows only its selectors (none here).
    report->ReportDataSource()->SetDataSource(u"LAB"_s);
    EXPECT_EQ(TreeChildClasses(*report->ReportDataSource()),
              (QStringList{u"TWClass_ReportLineOptions"_s, u"TWClass_TableSelection"_s}));
    // The data source itself is still "LAB", which showed two children a moment ago. Its empty
    // list now comes from the type and kind of the report it belongs to.
    report->SetReportType(TGrfReportType::grfrp_calculated);
    report->SetCalcReportType(TGrfCalcReportType::grfcrp_YearStatistic);
    EXPECT_EQ(TreeChildClasses(*report->ReportDataSource()), QStringList());
}

TEST(ReportDefinition, TheReportNamesTheDataTypesAndFieldsItReads)
{
    auto report = TW_Borlex::CreateRoot<TWClass_Report>();
    report->ReportDataSource()->SetDataSource(u"LAB"_s);
    report->ReportDataSource()->TableSelection()->SetExpressionMacro(u"$BHS:DEPTH$ > 2"_s);
    SetColumns(*report->ReportCols(), {100, 100});
    report->ReportCols()->Column(0)->TextParams()->SetText(u"$LAB:WATER$ %"_s);
    report->ReportCols()->Column(1)->TextParams()->SetText(u"$DEPTH$"_s);
    TWClass_GReportCellDesigns* designs = report->ReportCols()->Column(1)->CellDesigns();
    TWClass_GReportCellDesign* record = designs->AddCellDesign();
    // Written in small letters on purpose: the field is expected below as "LAB.SOIL", so names
    // from conditions are brought to capitals.
    record->SetCondition(u"$lab:soil$ = 'G'"_s);
    TWClass_GReportCellDesign* text = designs->AddCellDesign();
    // This type makes the condition test the text of the cell, so its "%CELLTEXT" is no field to
    // be read and must not turn up in the list.
    text->SetCellConditionType(Tcdtype::tcd_resultcondition);
    text->SetCondition(u"$%CELLTEXT$ > 1"_s);

    QStringList types;
    report->GetUsedDatTypes(types);
    // LAB is named by the data source, a column and a condition but is listed once. BHS comes from
    // the table selection's expression alone, and "$DEPTH$" adds nothing because it names no type.
    EXPECT_EQ(types, (QStringList{u"BHS"_s, u"LAB"_s}));
    QStringList fields;
    report->AddQueryFieldNames(fields);
    // The columns' and the record designs' fields (not the cell-text design's), then the table
    // selection's in the form the table selection gives them.
    EXPECT_EQ(fields, (QStringList{u"LAB.WATER"_s, u"DEPTH"_s, u"LAB.SOIL"_s, u"$BHS.DEPTH$"_s}));
    // A plug-in report reads what its data source names, nothing of its columns.
    report->SetReportType(TGrfReportType::grfrp_plugin);
    // A fresh list, so that the names gathered for the basic report cannot mix with those of the
    // plug-in report.
    QStringList plugin;
    report->AddQueryFieldNames(plugin);
    EXPECT_EQ(plugin, QStringList{u"$BHS.DEPTH$"_s});
}

TEST(ReportDefinition, TheSignLibrariesOfTheReportAreLoaded)
{
    // Declared first and so destroyed last, after the report parameters that are created below and
    // use the registry.
    const TW_SignRegistriesScope registries;
    TSGN_SgnReg* signs = SignRegistry();
    ASSERT_NE(signs, nullptr);
    // The library may already be loaded. Unloading it, and asserting that it is gone, ensures that
    // finding it at the end proves LoadSgnSymTabs loaded it.
    signs->UnLoadSignLib(u"BRLXDEF"_s);
    ASSERT_EQ(signs->FindSignLib(u"BRLXDEF"_s), nullptr);
    auto params = NewReport();
    TWClass_Report* report = params->Report();
    TWClass_GReportCellDesign* design = report->ReportCols()->Column(0)->CellDesigns()->AddCellDesign();
    // One fill from each place that has to be reached: a cell design, the page layout and the
    // header design. The list holds plain pointers into the report, so params must outlive it.
    const QList<TWClass_MergedSign*> fills{design->BackGround()->Sign()->SignDefs(),
                                           report->ReportLayout()->BackGround()->SignDefs(),
                                           report->ReportHeader()->Design()->Sign()->SignDefs()};
    for (TWClass_MergedSign* fill : fills)
        fill->SetSignTab(u"NOSUCHLB"_s);
    // Without a descriptor the stored libraries are loaded (one that does not exist quietly not).
    params->LoadSgnSymTabs(QString());
    EXPECT_EQ(signs->FindSignLib(u"BRLXDEF"_s), nullptr);
    // An empty descriptor leaves the stored name alone, even though no library of that name could
    // be loaded.
    EXPECT_EQ(fills[0]->SignTab(), u"NOSUCHLB"_s);
    // A descriptor replaces every fill's library first.
    params->LoadSgnSymTabs(u"BRLXDEF"_s);
    for (const TWClass_MergedSign* fill : fills)
        EXPECT_EQ(fill->SignTab(), u"BRLXDEF"_s);
    EXPECT_NE(signs->FindSignLib(u"BRLXDEF"_s), nullptr);
}
