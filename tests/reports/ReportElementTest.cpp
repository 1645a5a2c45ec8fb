// The table report element of a layout: its rows from the table of the frame's object, its size,
// its pages and what it draws on each, its legend, and the document's hook that places it.
#include "DatabaseTestServers.h"
#include "MesdataListTestSupport.h"
#include "ObjectTestSupport.h"
#include "ReportTestSupport.h"
#include "TW_TestObjectFrame.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/hooks/IBorlexElementKinds.h"
#include "graphics/documents/hooks/IBorlexTableReports.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/legends/TW_LegendItem.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "logdata/TW_ScaleParams.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_Selector.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQUserSQL.h"
#include "graphics/documents/quickview/TW_QVC_ListComparison.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "TW_SignRegistriesScope.h"
#include "graphics/documents/quickview/TW_QVC_SelectionSelElement.h"
#include "logs/params/TW_TableSelection.h"
#include "querymodel/TW_PreSelection.h"
#include "querymodel/TW_Selectors.h"
#include "graphics/documents/quickview/TW_QVC_MesProgram.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "reports/calculated/TW_ListComparison.h"
#include "reports/calculated/TW_PlausiCalculator.h"
#include "reports/definition/TW_ReportGrainConfigMain.h"
#include "schema/tables/TW_Plausibilities.h"
#include "reports/calculated/TW_ReportLabor.h"
#include "reports/calculated/TW_ReportStat.h"
#include "reports/definition/TW_GReportHeader.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportCol.h"
#include "reports/definition/TW_ReportColLegendText.h"
#include "reports/definition/TW_ReportColParams.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/definition/TW_ReportColsDef.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/definition/TW_ReportLayout.h"
#include "reports/element/TCalculatedReportKinds.h"
#include "reports/element/TTableReportsHook.h"
#include "reports/element/TW_DrawReport.h"
#include "reports/element/TW_GReportLine.h"
#include "reports/element/TW_GraphicDrawReport.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ReportTestSupport;

namespace ReportElementTestDetail {

// A layout with an object frame holding the test borehole (samples P1 and P2) and a report
// element over the frame.
class ReportElement : public ::testing::Test
{
protected:
    // Builds the scene from the outside in: graphic, frame, borehole with its two samples, the
    // loaded object around it, and the report element last. Tests therefore start with an element
    // that already has an object behind it, but with no data source and no calculated content.
    void SetUp() override
    {
        Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        Frame = Graphic->GraphicObjects()->AddClassToCollection<TW_TestObjectFrame>();
        Frame->SetElementPosition(100, 100, 1800, 2500);
        std::unique_ptr<TWClass_BorlexObject> borehole = TestBorehole();
        TWClass_Table& samples = *borehole->TABLES_TableNeeded(u"BHSAMPLE"_s);
        // The cells go in by position, not by field name. The third one comes back as $INVID$ and
        // the last one as $INVNAME$ in the tests below, so a change in the order of the table's
        // fields has to be followed here.
        AddTestRecord(samples, {QString(), u"1"_s, u"PRJ0010042PRB001"_s, u"1.5"_s, u"2"_s, u"P1"_s});
        AddTestRecord(samples, {QString(), u"2"_s, u"PRJ0010042PRB002"_s, u"3.5"_s, u"4"_s, u"P2"_s});
        auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
        // release() leaves the local borehole pointer null, so the borehole can only be reached
        // through the loaded object from here on. The next line moves that object into the frame
        // as well.
        loaded->Initialize(borehole.release(), false, QString());
        Frame->SetFirstObject(std::move(loaded));
        // The count is set by hand beside the object itself. A test that takes the object away has
        // to reset both, as the data source lists test does at its end.
        Frame->ObjectCount = 1;
        Report = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawReport>());
        // The left and top of 200 are the base of later expectations: an aligned table starts at
        // 200 plus its offset, and page 1 ends at 200 plus two line heights. The width given here
        // is replaced as soon as CalcDraw adds up the columns.
        Report->SetElementPosition(200, 200, 100, 2000);
    }

    // These two accessors are const but hand out mutable references, so tests change the live
    // definition through them. The changes take effect at the next CreateElementPictures or
    // CalcDraw, not at once.
    TWClass_Report& Definition() const { return *Report->Report(); }
    TWClass_ReportCols& Columns() const { return *Definition().ReportCols(); }

    // Content of the lines (cells by column) in place of a calculation, then sized and paged.
    void Calculate(const QList<QStringList>& lines)
    {
        // The content is built for the columns as they stand now, so SetColumns has to come before
        // Calculate. Each call replaces the earlier content, which lets a test calculate once to
        // measure a line and again with its real lines.
        Report->GraphicDrawReport = DrawReportOf(lines, Columns());
        // Without headings the page heights are the lines' alone.
        Report->GraphicDrawReport->Header()->SetDrawHeader(false);
        // Makes an empty list mean zero lines, whatever DrawReportOf builds for it, so that the
        // case of a table without data is really reached.
        if (lines.isEmpty())
            Report->GraphicDrawReport->Lines()->FreeAll();
        // Sizing and paging come last because they read the content and the header setting made
        // above.
        CalcDraw();
    }
    void CalcDraw()
    {
        // Only sizes are wanted here, so this context gets no list to record into, unlike the one
        // in DrawPage.
        TWO_DeviceContext information(nullptr);
        Report->CalcDraw(information);
    }
    // The first and last line of each page.
    std::vector<std::pair<int32_t, int32_t>> Pages() const
    {
        // Pages count from 1 and lines from 0. Three lines of which two fit on a page come out as
        // {0, 1}, {2, 2}, with both ends included.
        std::vector<std::pair<int32_t, int32_t>> pages;
        for (int32_t p = 1; p <= Report->FlexPages.PageCount; ++p)
            pages.emplace_back(Report->FlexPages.BeginPic(p), Report->FlexPages.EndPic(p));
        return pages;
    }
    // The recorded output of the graphic's page (1-based) of that many.
    QStringList DrawPage(int32_t page, int32_t pageCount)
    {
        // DrawToDevice gets no page number; the element takes it from the page information of the
        // graphic, so both values must be set before drawing. They stay set after the call, and a
        // later check that depends on them has to set its own.
        Graphic->Page()->PageInformation.CurrentPage = page;
        Graphic->Page()->PageInformation.PageCount = pageCount;
        const TWO_System world = TWO_System::CreatePage(2100, 2970);
        QStringList recording;
        // The context writes through a pointer into the list, so the list is declared first and
        // outlives it.
        TWO_DeviceContext dc(nullptr, &recording);
        TWL_DrawOptions options;
        // The options are filled with their defaults before use; DrawToDevice reads them as they
        // stand.
        InitDrawOptions(0, options);
        Report->DrawToDevice(&dc, nullptr, world, options);
        return recording;
    }

    // Owns the whole scene. Frame and Report below are plain pointers into it and are valid only
    // as long as this graphic lives.
    std::unique_ptr<TWClass_Graphic> Graphic;
    TW_TestObjectFrame* Frame = nullptr;
    TWClass_DrawReport* Report = nullptr;
};

// The shown name falls back to the class's own name until the element gets one, and the kind
// survives saving and loading.
TEST_F(ReportElement, IsAReportElementOfItsKind)
{
    EXPECT_EQ(Report->Basic()->Ident(), WLOT_DrawReport);
    EXPECT_EQ(Report->ClassImageIndex(), 71);
    EXPECT_EQ(Report->GetUserClassName(), u"Report"_s);
    Report->Basic()->SetElementName(u"Samples table"_s);
    EXPECT_EQ(Report->GetUserClassName(), u"Samples table"_s);
    auto copy = TW_Borlex::CreateRoot<TWClass_DrawReport>();
    // A round trip through bytes into a fresh element: the copy must keep its kind and also end up
    // with a report definition, since the rest of the element works on it.
    copy->LoadFromBytes(Report->SaveToBytes());
    EXPECT_EQ(copy->Basic()->Ident(), WLOT_DrawReport);
    ASSERT_NE(copy->Report(), nullptr);
}

// The rows are the records of the object's table named by the data source, one cell per column
// macro, and the element is as wide as its columns.
TEST_F(ReportElement, ItsRowsComeFromTheTableOfTheFramesObject)
{
    Definition().ReportDataSource()->SetDataSource(u"BHSAMPLE"_s);
    // Creates one column per macro, so it has to run before the widths are set on columns 0 and 1.
    Report->DATA_DefineCols({u"$INVNAME$"_s, u"$INVID$"_s});
    Columns().Column(0)->ColParams()->SetColWide(300);
    Columns().Column(1)->ColParams()->SetColWide(500);
    // Fills the table from the data source but does not size it. Width, pages and CalcOK are only
    // settled by CalcDraw further down.
    Report->CreateElementPictures();
    ASSERT_NE(Report->GraphicDrawReport, nullptr);
    // LineTexts joins the cells of a line with a bar, so "P1|PRJ0010042PRB001" is one line of two
    // columns. The lines keep the order in which the records were added.
    EXPECT_EQ(LineTexts(*Report->GraphicDrawReport),
              (QStringList{u"P1|PRJ0010042PRB001"_s, u"P2|PRJ0010042PRB002"_s}));
    CalcDraw();
    EXPECT_TRUE(Report->CalcOK);
    // The two column widths added up: 300 + 500 = 800, in place of the width given in SetUp.
    EXPECT_EQ(Report->Basic()->XWide(), 800);
    EXPECT_EQ(Report->CALC_GetPageCount(), 1);
}

// Automatic columns are the table's fields, made anew at every filling: one cell per field of each
// record, titled with the field names, and no line rule removes anything.
TEST_F(ReportElement, AutomaticColumnsShowEveryFieldOfTheTable)
{
    Definition().ReportDataSource()->SetDataSource(u"BHSAMPLE"_s);
    // Switched on although it should change nothing here: both records must still be there after
    // the filling.
    Definition().ReportDataSource()->SetRemoveEmptyLines(true);
    Definition().ReportColsDef()->SetColumDefinitionType(TReportColumDefinitionType::rcdft_DataSource);
    // A column defined by hand that the filling has to replace. If it survived, the column count
    // would no longer equal the field count.
    Report->DATA_DefineCols({u"$INVNAME$"_s});
    const TWClass_Table* samples =
        Frame->DATA_GetObject(0)->LoadedObject()->TABLES_FindTable(u"BHSAMPLE"_s);
    ASSERT_NE(samples, nullptr);
    const TWClass_FieldDefs& fields = *samples->TableStructure()->FieldDefs();
    Report->CreateElementPictures();
    ASSERT_NE(Report->GraphicDrawReport, nullptr);
    // Everything below depends on this equality: column i is field i, so an index found in the
    // field definitions also addresses the column and the cell of a line.
    ASSERT_EQ(Columns().Count(), fields.Count());
    const qsizetype invid = fields.FindFieldIndex(u"INVID"_s);
    const qsizetype name = fields.FindFieldIndex(u"INVNAME"_s);
    ASSERT_GE(invid, 0);
    ASSERT_GE(name, 0);
    EXPECT_EQ(Columns().Column(name)->ColParams()->ColumnTitle(), u"INVNAME"_s);
    EXPECT_EQ(Columns().Column(name)->TextParams()->Text(), u"$INVNAME$"_s);
    const QStringList lines = LineTexts(*Report->GraphicDrawReport);
    ASSERT_EQ(lines.size(), 2);
    for (qsizetype r = 0; r < 2; ++r) {
        // Splitting keeps empty parts, so fields without a value still count and the number of
        // cells can be compared with the number of fields.
        const QStringList cells = lines[r].split(u'|');
        ASSERT_EQ(cells.size(), fields.Count());
        // Row 0 gives PRB001 and row 1 gives PRB002, since the record numbers start at 1.
        EXPECT_EQ(cells[invid], u"PRJ0010042PRB00%1"_s.arg(r + 1));
        EXPECT_EQ(cells[name], u"P%1"_s.arg(r + 1));
    }
}

// A measurement report description joins the measured values of each sample of the object with
// the sample's own data, one line per sample.
TEST_F(ReportElement, TheSamplesMeasurementsAreALinePerSample)
{
    std::unique_ptr<TWClass_MeasurementDescription> description = MesdataListTestSupport::NewDescription();
    // The data type is a reference into the description, so the description has to stay alive
    // while the values are added. The parameter declared as "NOTE:C" is given and asked for as
    // plain NOTE.
    const TWClass_MeasurementDataType& grain =
        *MesdataListTestSupport::AddDataType(*description, u"GRA"_s, {u"X"_s, u"NOTE:C"_s});
    TWClass_MesdataInvidList& list = *Frame->DATA_GetMesData();
    list.InitalizeMeasurementDescription(*description, QString());
    MesdataListTestSupport::AddLoaded(list, grain, u"PRJ0010042PRB001"_s, u"S1"_s, QString(),
                                      {{u"X"_s, u"9.5"_s}, {u"NOTE"_s, u"sandy"_s}});
    // The second sample has no X value. Its line must appear all the same, because only NOTE is
    // among the columns.
    MesdataListTestSupport::AddLoaded(list, grain, u"PRJ0010042PRB002"_s, u"S2"_s, QString(),
                                      {{u"NOTE"_s, u"clay"_s}});
    Definition().ReportDataSource()->SetDataSource(u"->SMPREP"_s);
    // The two macros draw on different places: $INVNAME$ on the sample's own record, $GRA:NOTE$ on
    // the values measured under data type GRA. Each line shows that both were matched to the same
    // sample.
    Report->DATA_DefineCols({u"$INVNAME$"_s, u"$GRA:NOTE$"_s});
    Report->CreateElementPictures();
    ASSERT_NE(Report->GraphicDrawReport, nullptr);
    EXPECT_EQ(LineTexts(*Report->GraphicDrawReport), (QStringList{u"P1|sandy"_s, u"P2|clay"_s}));
    // An object without filters has no filter lines.
    Frame->DATA_GetMesData()->InitalizeMeasurementDescription(*MesdataListTestSupport::NewDescription(), QString());
    Definition().ReportDataSource()->SetDataSource(u"->FILREP"_s);
    Report->CreateElementPictures();
    // Either no content at all or content without lines is accepted; what must not happen is that
    // lines of the previous source are left over.
    EXPECT_TRUE(Report->GraphicDrawReport == nullptr || Report->GraphicDrawReport->LineCount() == 0);
}

// A query of the frame as data source: its result for the frame's object, a line per record, and
// a query that cannot run leaves the table without content and the graphic names why.
TEST_F(ReportElement, AQuerySourceShowsTheQuerysResult)
{
    // Declared before the database so that it is destroyed after it: the connection is gone before
    // the folder it was opened in is removed.
    QTemporaryDir folder;
    auto database = TW_Borlex::CreateRoot<TWClass_Database>();
    database->INIT_CreatePhysicalLink(FDC_DataBase, u"SQLiteReportQuery"_s);
    TPJO_Database& physical = *database->WDODatabase();
    QString whyNot;
    // The helper explains a failed connection in whyNot, which is printed with the assertion.
    // Nothing below can work without the connection, so the test stops here.
    ASSERT_TRUE(OpenTestConnection(physical, TTestBackend::SQLite, folder.path(), whyNot)) << whyNot.toStdString();
    physical.TABLES_UniquePrepareDatabase();
    Frame->Database = database.get();
    Frame->ProjectDatabase = &physical;
    std::unique_ptr<TWClass_MeasurementDescription> description = MesdataListTestSupport::NewDescription();
    Frame->DATA_GetMesData()->InitalizeMeasurementDescription(*description, QString());
    auto query = TW_Borlex::CreateRoot<TWClass_WQSingleQuery>();
    query->SetQueryType(wqsqt_UserSQL);
    // The query selects constants only, so the result depends on no stored record. The column
    // names WELLNAME and SIDE are what the macros of the columns refer to.
    query->UserSQL()->SetSQL(u"SELECT 'Deep well' AS WELLNAME, 'north' AS SIDE UNION ALL SELECT 'Spring', 'south'"_s);
    Frame->SourceQueryName = u"-> Wells"_s;
    Frame->SourceQuery = query.get();
    // The data source carries the same text as the query name of the frame, which is how the
    // report refers to that query.
    Definition().ReportDataSource()->SetDataSource(u"-> Wells"_s);
    Report->DATA_DefineCols({u"$WELLNAME$"_s, u"$SIDE$"_s});
    Report->CreateElementPictures();
    ASSERT_NE(Report->GraphicDrawReport, nullptr);
    const QStringList lines = LineTexts(*Report->GraphicDrawReport);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], u"Deep well|north"_s);
    EXPECT_EQ(lines[1], u"Spring|south"_s);
    // The stack has to be empty at this point; otherwise the check after the broken query could be
    // met by an older entry.
    EXPECT_TRUE(Graphic->ExceptionStack.isEmpty()) << Graphic->ExceptionStack.join(u'\n').toStdString();

    auto broken = TW_Borlex::CreateRoot<TWClass_WQSingleQuery>();
    broken->SetQueryType(wqsqt_UserSQL);
    broken->UserSQL()->SetSQL(u"SELECT WELLNAME FROM NO_SUCH_TABLE"_s);
    Frame->SourceQuery = broken.get();
    // The element still holds the two lines of the good query when this runs. They have to go when
    // the new query fails, so that no outdated result is shown.
    Report->CreateElementPictures();
    EXPECT_TRUE(Report->GraphicDrawReport == nullptr || Report->GraphicDrawReport->LineCount() == 0);
    EXPECT_FALSE(Graphic->ExceptionStack.isEmpty());
    // The query belongs to this test body while the frame lives on in the fixture, so the frame
    // lets go of it before it is destroyed.
    Frame->SourceQuery = nullptr;
}

// A calculated report takes the rows the calculation of its kind answers for the object's samples;
// a kind without calculation has no content.
TEST_F(ReportElement, ACalculatedReportTakesTheRowsOfItsKindsCalculation)
{
    std::unique_ptr<TWClass_MeasurementDescription> description = MesdataListTestSupport::NewDescription();
    Frame->DATA_GetMesData()->InitalizeMeasurementDescription(*description, QString());
    // Both settings are needed: the report type says that the content is calculated, the
    // calculation kind says by which calculation.
    Definition().SetReportType(TGrfReportType::grfrp_calculated);
    Definition().SetCalcReportType(TGrfCalcReportType::grfcrp_Statistic);
    Definition().ReportDataSource()->SetDataSource(u"->SMPREP"_s);
    SetColumns(Columns(), {300, 300});
    // No calculation is registered for the statistic yet, which must leave the element without
    // content rather than with the sample table of its data source.
    Report->CreateElementPictures();
    EXPECT_EQ(Report->GraphicDrawReport, nullptr);
    TCalculatedReportRequest seen;
    // The registration is shared by all elements and returns the one it replaces. The lambda
    // refers to the local request, so it must not stay registered after this test.
    TCalculatedReportKind previous = SetCalculatedReportKind(
        TGrfCalcReportType::grfcrp_Statistic, [&seen](const TCalculatedReportRequest& request) {
            seen = request;
            return GReportOf({{u"Mean"_s, u"Maximum"_s}, {u"12,5"_s, u"20"_s}});
        });
    Report->CreateElementPictures();
    // Put back before the first assertion that can end the test, so that a failure below does not
    // leave the lambda registered.
    SetCalculatedReportKind(TGrfCalcReportType::grfcrp_Statistic, previous);
    ASSERT_NE(Report->GraphicDrawReport, nullptr);
    EXPECT_EQ(LineTexts(*Report->GraphicDrawReport), (QStringList{u"Mean|Maximum"_s, u"12,5|20"_s}));
    // The request names the asking element, the frame's object and the ids of its samples in table
    // order. The query is null because the data source is the measurement report of the samples,
    // not a query.
    EXPECT_EQ(seen.Element, Report);
    EXPECT_EQ(seen.Object, Frame->DATA_GetObject(0));
    EXPECT_EQ(seen.InvidList, (QStringList{u"PRJ0010042PRB001"_s, u"PRJ0010042PRB002"_s}));
    EXPECT_EQ(seen.SourceQuery, nullptr);
    // The other kinds still have none.
    Definition().SetCalcReportType(TGrfCalcReportType::grfcrp_Plausi);
    // The element still has the statistic's rows from before. Changing to a kind without
    // calculation has to drop them.
    Report->CreateElementPictures();
    EXPECT_EQ(Report->GraphicDrawReport, nullptr);
}

// Filling a table shows the recalculation in the progress window, with a cancel button; it goes
// when the table is filled.
TEST_F(ReportElement, FillingShowsTheRecalculationProgress)
{
    Definition().ReportDataSource()->SetDataSource(u"BHSAMPLE"_s);
    QStringList shown;
    // Both hooks append to the same list, so the order of start and stop can be checked as well as
    // their arguments. The setters return the hooks they replace.
    TProgressStartHook start = SetProgressStartHook([&shown](uint16_t caption, int32_t steps, bool cancel) {
        shown.append(u"start %1 %2 %3"_s.arg(caption).arg(steps).arg(cancel));
    });
    TProgressStopHook stop = SetProgressStopHook([&shown] { shown.append(u"stop"_s); });
    Report->CreateElementPictures();
    // Restored before anything is checked, because the hooks refer to a list that ends with this
    // test.
    SetProgressStartHook(start);
    SetProgressStopHook(stop);
    EXPECT_NE(Report->GraphicDrawReport, nullptr);
    // One start and one stop, in that order. The start entry reads caption 1494, 2 steps and 1 for
    // the cancel button being offered.
    EXPECT_EQ(shown, (QStringList{u"start 1494 2 1"_s, u"stop"_s}));
}

// A data source naming no table of the object gives no content, and the element is not drawn.
TEST_F(ReportElement, ATableTheObjectLacksGivesNoContent)
{
    // NOTABLE is no table of the borehole at all, while BHFILTER is one that the list of data
    // sources offers for it. Both end the same way, without content.
    for (const QString& source : {u"NOTABLE"_s, u"BHFILTER"_s}) {
        SCOPED_TRACE(source.toStdString());
        Definition().ReportDataSource()->SetDataSource(source);
        Report->CreateElementPictures();
        EXPECT_EQ(Report->GraphicDrawReport, nullptr);
        // Sizing has to cope with an element without content; it reports this through CalcOK.
        CalcDraw();
        EXPECT_FALSE(Report->CalcOK);
    }
}

// A table without lines still gets a width from its columns, although the calculation counts as
// not successful. Callers therefore cannot take a width as a sign that there is something to draw.
TEST_F(ReportElement, WithoutLinesItDrawsOnlyItsHeadingsAsWideAsItsColumns)
{
    Definition().ReportHeader()->SetHeaderWithoutData(true);
    struct TCase
    {
        QList<uint16_t> Widths;
        int32_t XWide;
    };
    // The widths add up to 300 + 250 = 550. A single column of width 0 gives 50, so the element
    // does not shrink to nothing.
    for (const TCase& c : {TCase{{300, 250}, 550}, TCase{{0}, 50}}) {
        SetColumns(Columns(), c.Widths);
        Calculate({});
        EXPECT_FALSE(Report->CalcOK);
        EXPECT_EQ(Report->Basic()->XWide(), c.XWide);
    }
}

// A one-page table repeats on every page of the graphic only when the layout asks for it.
TEST_F(ReportElement, AOnePageTableOnLaterPagesOnlyWithSinglePageContinue)
{
    SetColumns(Columns(), {400});
    Definition().ReportLayout()->HorLines()->SetStyle(1);
    Calculate({{u"a"_s}, {u"b"_s}});
    ASSERT_TRUE(Report->CalcOK);
    ASSERT_EQ(Report->CALC_GetPageCount(), 1);
    // The table has one page and the graphic three. Page 1 draws it and page 3 stays blank until
    // the layout allows the repetition.
    EXPECT_FALSE(DrawPage(1, 3).isEmpty());
    EXPECT_TRUE(DrawPage(3, 3).isEmpty());
    Definition().ReportLayout()->SetSinglePageContinue(true);
    int32_t page = 0;
    // Set by hand because CheckDrawReport is called directly here and not through DrawPage, which
    // would set it.
    Graphic->Page()->PageInformation.CurrentPage = 3;
    EXPECT_TRUE(Report->CheckDrawReport(page));
    // The answer is the page of the table, not that of the graphic: on page 3 the table's page 1
    // is to be drawn. The variable starts at 0, so the value must come from the call.
    EXPECT_EQ(page, 1);
    // Comparing the whole recordings shows that the repeated table looks the same and stands at
    // the same place.
    EXPECT_EQ(DrawPage(3, 3), DrawPage(1, 3));
}

// Lines go onto a page while they fit; a line taller than the element is cut to its height and
// stands alone on its page.
TEST_F(ReportElement, PagesTakeTheLinesThatFitAndATallLineAlone)
{
    SetColumns(Columns(), {400});
    // A first pass with one line, only to learn how high a line is. The height depends on the
    // font, so the test derives its page size from it instead of using a fixed number.
    Calculate({{u"a"_s}});
    const int32_t lineHeight = Report->GraphicDrawReport->Line(0)->GraphicLineHeight;
    ASSERT_GT(lineHeight, 0);
    // Room for exactly two ordinary lines on a page.
    Report->Basic()->SetYWide(lineHeight * 2);
    // The fourth line holds six text lines separated by \r, so its natural height is well above
    // the two that fit.
    Calculate({{u"a"_s}, {u"b"_s}, {u"c"_s}, {u"1\r2\r3\r4\r5\r6"_s}, {u"d"_s}});
    EXPECT_TRUE(Report->CalcOK);
    EXPECT_EQ(Pages(), (std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {2, 2}, {3, 3}, {4, 4}}));
    // The height of the line itself is reduced, not just its drawing, so later sums over line
    // heights already see the cut value.
    EXPECT_EQ(Report->GraphicDrawReport->Line(3)->GraphicLineHeight, lineHeight * 2);
    // The top of the element plus the two lines on page 1.
    EXPECT_EQ(Report->GetPagePictEnd(1), 200 + 2 * lineHeight);
}

// A table of more than 1001 pages is not drawn: the page limit stops the split.
TEST_F(ReportElement, MoreThanTheMostPagesIsACalculationError)
{
    SetColumns(Columns(), {400});
    Calculate({{u"a"_s}});
    // The element becomes exactly one line high, so every line needs a page of its own and the
    // number of lines equals the number of pages.
    Report->Basic()->SetYWide(Report->GraphicDrawReport->Line(0)->GraphicLineHeight);
    QList<QStringList> lines;
    for (int i = 0; i < 1002; ++i)
        lines.append({QString::number(i)});
    // 1002 lines need 1002 pages, one above the limit. The page count stops at 1001, and the error
    // tells this failure from a table that merely has no lines.
    Calculate(lines);
    EXPECT_FALSE(Report->CalcOK);
    EXPECT_EQ(Report->CalcError, TWClass_GraphicElementar::CalcErrorTooManyPages);
    EXPECT_EQ(Report->CALC_GetPageCount(), 1001);
    // With 1001 lines the limit is met exactly and is still allowed. The same element is used
    // again, so this also shows that an earlier error does not outlast a new calculation.
    lines.removeLast();
    Calculate(lines);
    EXPECT_TRUE(Report->CalcOK);
    EXPECT_EQ(Report->CALC_GetPageCount(), 1001);
}

// Columns removed as empty leave their width free: centred tables move by half of it, right
// aligned ones by all of it, unless the report's width is fixed.
TEST_F(ReportElement, RemovedColumnsShiftAnAlignedTable)
{
    struct TCase
    {
        TReportHorizontalAlign Align;
        bool Fixed;
        int32_t Offset;
    };
    // The columns are 250 + 300 + 100 = 650 wide and the last two are removed, which frees 400.
    // Centred that makes an offset of 200, right aligned 400, left aligned 0. With a fixed width
    // the table does not move at all.
    for (const TCase& c : {TCase{TReportHorizontalAlign::rha_Center, false, 200},
                           TCase{TReportHorizontalAlign::rha_Right, false, 400},
                           TCase{TReportHorizontalAlign::rha_Left, false, 0},
                           TCase{TReportHorizontalAlign::rha_Center, true, 0}}) {
        // Columns are set up anew in each round, so the empty marks have to be set after this and
        // before the calculation.
        SetColumns(Columns(), {250, 300, 100});
        Definition().ReportColsDef()->SetReportHorizontalAlign(c.Align);
        Definition().ReportColsDef()->SetUseReportWidthFixed(c.Fixed);
        // Given in every round, but it only counts when the fixed width is switched on: the first
        // case gets its offset of 200 in spite of it.
        Definition().ReportColsDef()->SetReportWidthFixed(650);
        Columns().Column(1)->ColParams()->IsEmptyColumn = true;
        Columns().Column(2)->ColParams()->IsEmptyColumn = true;
        // The line keeps a cell for each of the three columns, the removed ones included, because
        // cells are matched to columns by position.
        Calculate({{u"a"_s, QString(), QString()}});
        EXPECT_EQ(Report->HorizontalAlignOffset, c.Offset) << int(c.Align) << c.Fixed;
        // The offset reaches the drawn rectangle: the centred table starts at 200 + 200 = 400.
        EXPECT_EQ(Report->ExtR.Left, 200 + c.Offset);
    }
}

// Each page draws its own lines below the headings: the lines of page 2 on page 2.
TEST_F(ReportElement, EachPageDrawsItsOwnLines)
{
    SetColumns(Columns(), {400});
    Definition().ReportLayout()->HorLines()->SetStyle(1);
    Calculate({{u"a"_s}});
    const int32_t lineHeight = Report->GraphicDrawReport->Line(0)->GraphicLineHeight;
    Report->Basic()->SetYWide(lineHeight * 3);
    Calculate({{u"a"_s}, {u"b"_s}, {u"c"_s}, {u"d"_s}, {u"e"_s}});
    ASSERT_EQ(Report->CALC_GetPageCount(), 2);
    const QStringList first = DrawPage(1, 2);
    const QStringList second = DrawPage(2, 2);
    EXPECT_FALSE(first.isEmpty());
    EXPECT_FALSE(second.isEmpty());
    // The same content would be drawn twice if the page number were ignored, so the two recordings
    // must differ.
    EXPECT_NE(first, second);
    // A table of several pages simply ends: the page after its last one stays blank.
    EXPECT_TRUE(DrawPage(3, 3).isEmpty());
}

// The legend names the columns drawn; one removed as empty only when it is always to be shown.
TEST_F(ReportElement, TheLegendListsTheColumnsDrawn)
{
    SetColumns(Columns(), {300, 300});
    for (qsizetype c = 0; c < 2; ++c) {
        // The title differs from the legend text on purpose, so the result shows which of the two
        // the legend takes.
        Columns().Column(c)->ColParams()->SetColumnTitle(u"Column %1"_s.arg(c + 1));
        Columns().Column(c)->ReportColLegendText()->SetLegendText(u"Legend %1"_s.arg(c + 1));
    }
    Columns().Column(1)->ColParams()->IsEmptyColumn = true;
    // The items are calculated again on every call, because the second check follows a change of
    // ShowAlways. Without the final calculation the list would still show the earlier state.
    const auto texts = [this] {
        Report->LEGEND_FinalCalculation();
        QStringList list;
        const TWClass_LegendItems* items = Report->LEGEND_GetItems();
        for (qsizetype i = 0; i < items->Count(); ++i)
            list.append(items->Item(i)->Text());
        return list;
    };
    EXPECT_EQ(texts(), QStringList{u"Legend 1"_s});
    Columns().Column(1)->ReportColLegendText()->SetShowAlways(true);
    EXPECT_EQ(texts(), (QStringList{u"Legend 1"_s, u"Legend 2"_s}));
}

// The document's hook places a report element with one column per macro into a frame and answers
// its rows; the report tool's kind is the report element.
TEST_F(ReportElement, TheDocumentsHookPlacesAReportAndAnswersItsRows)
{
    // Installs the hook for the whole process. Everything that needs it is collected before
    // Remove, and the assertions follow only after that, so a failed one cannot leave the hook
    // installed for other tests.
    TTableReportsHook::Install();
    TWClass_GraphicElementar* placed =
        IBorlexTableReports::Current().AddReportElement(*Frame, u"BHSAMPLE"_s, {u"$INVNAME$"_s});
    const TW_MetaClass* kind = IBorlexElementKinds::Current().ElementClass(WLOT_DrawReport);
    QList<QStringList> rows;
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    // Checked by hand because an assertion here would end the test before the hook is removed. If
    // nothing was placed, the null pointer is reported further down.
    if (placed) {
        rows = IBorlexTableReports::Current().ReportRows(*placed);
        IBorlexTableReports::Current().ReportTable(*placed, *table);
    }
    TTableReportsHook::Remove();
    ASSERT_NE(placed, nullptr);
    // Classes are compared by the address of their class object, so it must be the very same class
    // and not just one of the same name.
    EXPECT_EQ(kind, &TWClass_DrawReport::StaticClass());
    // One column was asked for, so each row has one cell. The second way of asking fills a table
    // given by the caller, with the same two records.
    EXPECT_EQ(rows, (QList<QStringList>{{u"P1"_s}, {u"P2"_s}}));
    EXPECT_EQ(table->RecordCount(), 2);
    // After Remove there is still something to ask, but it answers without rows even for an
    // element that was placed before.
    EXPECT_EQ(IBorlexTableReports::Current().ReportRows(*placed), QList<QStringList>());
}

} // namespace ReportElementTestDetail

// The quick view's list comparison and measurement programme: which report handles them, what
// they show of it and what they write back, by kind. A laboratory report answers for the first
// programme line; a list comparison fixes its data type and keeps only the programme.
TEST(ReportElementQuickView, TheReportHandlesTheSettingsItsKindHas)
{
    // One kind of report and what is expected of it. Comparison and Programme say whether it
    // handles the matching quick view setting; Selectable says whether the data type may be chosen
    // along with the programme.
    struct TCase
    {
        const char* Name;
        TGrfReportType Type;
        TGrfCalcReportType Kind;
        bool WithProgrammeLine;
        bool Comparison;
        bool Programme;
        bool Selectable;
    };
    const TCase cases[] = {
        {"basic", TGrfReportType::grfrp_basic, TGrfCalcReportType::grfcrp_unknown, false, false, false, false},
        {"list comparison", TGrfReportType::grfrp_calculated, TGrfCalcReportType::grfcrp_ListCompare, false, true,
         true, false},
        {"statistic", TGrfReportType::grfrp_calculated, TGrfCalcReportType::grfcrp_Statistic, false, false, true, true},
        {"laboratory", TGrfReportType::grfrp_calculated, TGrfCalcReportType::grfcrp_Labor, true, false, true, true},
        {"laboratory without programme", TGrfReportType::grfrp_calculated, TGrfCalcReportType::grfcrp_Labor, false,
         false, false, false},
        {"plausibility", TGrfReportType::grfrp_calculated, TGrfCalcReportType::grfcrp_Plausi, false, false, false,
         false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto element = TW_Borlex::CreateRoot<TWClass_DrawReport>();
        TWClass_Report& report = *element->Report();
        report.SetReportType(c.Type);
        report.SetCalcReportType(c.Kind);
        // Every case gets all the settings its parts can hold, whatever its kind. An answer
        // therefore has to follow from the kind of the report and not from which settings happen
        // to be filled.
        if (auto* comparison = dynamic_cast<TWClass_ListComparison*>(report.ListComparison())) {
            comparison->Base()->SetDataType(u"WAN"_s);
            comparison->Base()->SetListGroup(u"EXAMPLE"_s);
            comparison->Base()->SetListname(u"Class I"_s);
            // For a list comparison this is the value the quick view shows as the measurement
            // programme, while the statistic and the laboratory report keep theirs in settings of
            // their own.
            comparison->Base()->SetParameterSource(u"Anions"_s);
        }
        if (auto* statistic = dynamic_cast<TWClass_ReportStat*>(report.ReportStat()))
            statistic->SetMesProgram(u"WAN"_s, u"Anions"_s);
        if (auto* labor = dynamic_cast<TWClass_ReportLabor*>(report.ReportLabor())) {
            // A parameter line stands first in every laboratory report here, so the search for the
            // programme has to pass over it to the first line of the programme kind. The case
            // without such a line must then find nothing.
            labor->LaborLines()->AddLine(rplb_MesParam)->LineParam()->SetParameterName(u"WAN:NO3"_s);
            if (c.WithProgrammeLine) {
                TWClass_ReportLaborLine* line = labor->LaborLines()->AddLine(rplb_MesProg);
                line->LineMesProg()->SetDatType(u"WAN"_s);
                line->LineMesProg()->SetMesProgName(u"Anions"_s);
            }
        }
        auto lists = TW_Borlex::CreateRoot<TWClass_QVC_ListComparison>();
        auto programme = TW_Borlex::CreateRoot<TWClass_QVC_MesProgram>();
        // A report that handles the setting answers with itself. The two directions are checked at
        // once: a wrong claim fails as much as a denied one.
        EXPECT_EQ(element->QView_IAmQVClassHandler(lists.get()) == element.get(), c.Comparison);
        EXPECT_EQ(element->QView_IAmQVClassHandler(programme.get()) == element.get(), c.Programme);
        // Fills the given setting from the report and answers whether it did. Its return value
        // must agree with the handler question above for every kind.
        EXPECT_EQ(element->QView_PrepareConfigClass(lists.get()), c.Comparison);
        EXPECT_EQ(element->QView_PrepareConfigClass(programme.get()), c.Programme);
        if (c.Comparison) {
            EXPECT_EQ(lists->DataType, u"WAN"_s);
            EXPECT_EQ(lists->ListGroup(), u"EXAMPLE"_s);
            EXPECT_EQ(lists->Listname(), u"Class I"_s);
        }
        if (c.Programme) {
            EXPECT_EQ(programme->DatType(), u"WAN"_s);
            EXPECT_EQ(programme->MesProgram(), u"Anions"_s);
            EXPECT_EQ(programme->WithDatTypeSelect, c.Selectable);
        }

        // Written back: the comparison's names, the programme (and the data type where it is chosen).
        lists->SetListGroup(u"OTHER"_s);
        // New values in both settings, all different from the stored ones, so that a value written
        // to the wrong place or not written shows up below.
        lists->SetListname(u"Class II"_s);
        programme->SetDatType(u"GW"_s);
        programme->SetMesProgram(u"Metals"_s);
        // Both changes are sent to every kind, also to those that do not handle them; these have
        // to ignore them.
        element->QView_DoPropChange(lists.get(), 203);
        element->QView_DoPropChange(programme.get(), 203);
        QString dataType;
        QString name;
        bool selectable = false;
        // Asks the report itself rather than the quick view setting, so this reads what was really
        // stored. For a kind without programme the answer is false.
        EXPECT_EQ(report.GetMesProgram(dataType, name, selectable), c.Programme);
        if (c.Programme) {
            EXPECT_EQ(name, u"Metals"_s);
            // The programme changes to Metals in each handling kind, but the new data type GW is
            // only taken where it can be chosen. The list comparison stays with WAN.
            EXPECT_EQ(dataType, c.Selectable ? u"GW"_s : u"WAN"_s);
        }
        TLTO_CalculatedLocTypeVars values;
        element->INFO_AddMacroParameters(values);
        // Variable 40 carries the list group and 41 the list name, both after the change. Other
        // kinds add neither, so asking for them gives an empty text.
        EXPECT_EQ(values.GetValue(40), c.Comparison ? u"OTHER"_s : QString());
        EXPECT_EQ(values.GetValue(41), c.Comparison ? u"Class II"_s : QString());
        // The comparison settings exist in other kinds of report too. They must come through the
        // changes untouched, or a later switch back to a list comparison would find foreign names.
        if (auto* comparison = dynamic_cast<TWClass_ListComparison*>(report.ListComparison()); comparison && !c.Comparison)
            EXPECT_EQ(comparison->Base()->ListGroup(), u"EXAMPLE"_s) << "another kind keeps its comparison";
    }
}

// A variable the layout already has is kept.
TEST(ReportElementQuickView, TheListNamesDoNotReplaceVariablesAlreadyGiven)
{
    auto element = TW_Borlex::CreateRoot<TWClass_DrawReport>();
    element->Report()->SetReportType(TGrfReportType::grfrp_calculated);
    element->Report()->SetCalcReportType(TGrfCalcReportType::grfcrp_ListCompare);
    auto* comparison = dynamic_cast<TWClass_ListComparison*>(element->Report()->ListComparison());
    ASSERT_NE(comparison, nullptr);
    comparison->Base()->SetListGroup(u"EXAMPLE"_s);
    comparison->Base()->SetListname(u"Class I"_s);
    TLTO_CalculatedLocTypeVars values;
    // Variable 40 is given beforehand and 41 is not, so the test can tell the two treatments
    // apart.
    auto* given = new TLTO_CalculatedLocTypeVar(40);
    given->Value = u"given"_s;
    values.Insert(given);
    element->INFO_AddMacroParameters(values);
    // The decision is made for each variable by itself: 40 keeps its value, and 41 is still added
    // from the list name.
    EXPECT_EQ(values.GetValue(40), u"given"_s);
    EXPECT_EQ(values.GetValue(41), u"Class I"_s);
}

namespace ReportElementTestDetail {

// Every node of the tree as it is indented, "caption   [key]".
QStringList TreeLines(const TWClass_BorlexTree& tree)
{
    QStringList lines;
    // Stepping from node to next node visits children right after their parent, so the indentation
    // alone shows the structure. Top nodes have no leading space and each level adds two; later
    // tests find nodes and their children by this.
    for (TWClass_BorlexTreeNode* node = tree.Items()->GetFirstNode(); node; node = node->GetNext())
        lines.append(QString(node->Level() * 2, u' ') + node->Text());
    return lines;
}

// Asks the element what it would offer for property 1 of the given object, with a fresh tree for
// each call so that nothing piles up between calls. Passing a hint pointer also returns the text
// that explains an empty tree.
QStringList ParameterTree(TWClass_DrawReport& report, TW_Borlex* source, QString* hint = nullptr)
{
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    QString info;
    // An EXPECT and not an ASSERT, because a fatal assertion needs a function without return
    // value. On failure the tree is still returned for comparison.
    EXPECT_TRUE(report.BuildParameterTree(source, 1, info, tree.get()));
    if (hint)
        *hint = info;
    return TreeLines(*tree);
}

} // namespace ReportElementTestDetail

using namespace ReportElementTestDetail;

// Without an object of the frame the trees stay empty and say why; the grain-size macros are the
// sheet's own and stay offered.
TEST(ReportElementTrees, WithoutAnObjectTheTreesAreEmptyWithTheirHint)
{
    // Stands alone without graphic or frame, which is what leaves it without an object.
    auto element = TW_Borlex::CreateRoot<TWClass_DrawReport>();
    element->DATA_DefineCols({u"$INVNAME$"_s});
    QString hint;
    EXPECT_TRUE(ParameterTree(*element, element->Report()->ReportCols()->Column(0)->TextParams(), &hint).isEmpty());
    EXPECT_EQ(hint, u"This list contains no values, when the current graphic element is not linked to an object."_s);
    // The same text is available without building a tree first.
    EXPECT_EQ(element->TabList_GetInfoHint(1), hint);
    element->Report()->SetReportType(TGrfReportType::grfrp_calculated);
    element->Report()->SetCalcReportType(TGrfCalcReportType::grfcrp_GrainMain);
    // The five nodes and their entries in order: 21 calculated parameters, 7 presieve, 7 sieve, 11
    // hydrometer and 5 additional entries, 56 lines together.
    EXPECT_EQ(ParameterTree(*element, element->Report()->ReportGrainConfigMain()).size(), 5 + 21 + 7 + 7 + 11 + 5);
}

// A column's text macro offers the table's fields and ends with the row number.
TEST_F(ReportElement, TheColumnMacroTreeEndsWithTheRowNumber)
{
    Definition().ReportDataSource()->SetDataSource(u"BHSAMPLE"_s);
    Report->DATA_DefineCols({u"$INVNAME$"_s});
    const QStringList lines = ParameterTree(*Report, Columns().Column(0)->TextParams());
    // Two lines are the row number and its node, so at least three are needed for a field of the
    // table to be there too. The check also keeps the cut of the last two lines within the list.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList{u"Calculated parameters   [CALCPARS]"_s,
                                                        u"  Row number   [%ROWNUMBER]"_s}));
    EXPECT_GT(lines.size(), 2) << "the sample table's fields come first";
}

// The laboratory report offers its own fields (and the comparison lists), the plausibility report
// one message field per rule, each ahead of the row number.
TEST_F(ReportElement, TheCalculatedReportsOfferTheFieldsTheyCalculate)
{
    Definition().SetReportType(TGrfReportType::grfrp_calculated);
    Definition().ReportDataSource()->SetDataSource(u"->SMPREP"_s);
    Report->DATA_DefineCols({u"$INVNAME$"_s});
    // Taken once and used for both kinds. It stays valid because only the kind of the report
    // changes below and the columns are not defined again.
    TW_Borlex* macro = Columns().Column(0)->TextParams();
    Definition().SetCalcReportType(TGrfCalcReportType::grfcrp_Labor);
    const QStringList labor = ParameterTree(*Report, macro);
    EXPECT_TRUE(labor.contains(u"Laboratory control report   [CALCPARS]"_s)) << labor.join(u'\n').toStdString();
    const qsizetype fields = labor.indexOf(u"Laboratory control report   [CALCPARS]"_s);
    ASSERT_GE(fields, 0);
    // Searched only from the laboratory node on, so an entry of the same key further up would not
    // count for it.
    EXPECT_TRUE(labor.mid(fields).filter(u"[%MESPARAMSHORT]"_s).size() == 1) << "the laboratory fields below it";
    EXPECT_EQ(labor.back(), u"  Row number   [%ROWNUMBER]"_s);

    Definition().SetCalcReportType(TGrfCalcReportType::grfcrp_Plausi);
    auto* calculator = dynamic_cast<TWClass_PlausiCalculator*>(Definition().PlausiCalculator());
    ASSERT_NE(calculator, nullptr);
    // Two rules with the same name X. Their entries have the same caption, so the key carries the
    // position of the rule: %P0_X and %P1_X.
    calculator->Plausibilities()->AddPlausibility(u"X"_s, u"1"_s, u""_s);
    calculator->Plausibilities()->AddPlausibility(u"X"_s, u"2"_s, u""_s);
    const QStringList plausis = ParameterTree(*Report, macro);
    const qsizetype at = plausis.indexOf(u"Plausibilities   [CALCPARS]"_s);
    ASSERT_GE(at, 0) << plausis.join(u'\n').toStdString();
    // The node and exactly one entry per rule behind it, in the order the rules were added.
    EXPECT_EQ(plausis.mid(at, 3), (QStringList{u"Plausibilities   [CALCPARS]"_s, u"  X   [%P0_X]"_s, u"  X   [%P1_X]"_s}));
    EXPECT_EQ(plausis.back(), u"  Row number   [%ROWNUMBER]"_s);
}

// The grain-size sheet's macros: five nodes, the presieve values under the sieve parameters'
// captions.
TEST_F(ReportElement, TheGrainSizeMacrosStandInTheirFiveNodes)
{
    Definition().SetReportType(TGrfReportType::grfrp_calculated);
    Definition().SetCalcReportType(TGrfCalcReportType::grfcrp_GrainMain);
    const QStringList lines = ParameterTree(*Report, Definition().ReportGrainConfigMain());
    QStringList nodes;
    // Entries below a node are indented, so lines without a leading space are the nodes
    // themselves.
    for (const QString& line : lines)
        if (!line.startsWith(u' '))
            nodes.append(line);
    EXPECT_EQ(nodes, (QStringList{u"Calculated parameters   [CALCPARS]"_s, u"Presieve   [CALCPARS]"_s,
                                  u"Sieve parameter   [CALCPARS]"_s, u"Hydrometer parameter   [CALCPARS]"_s,
                                  u"Additional information   [CALCPARS]"_s}));
    EXPECT_EQ(lines.mid(1, 3), (QStringList{u"  Grain index   [%GRAININDICATORS]"_s, u"  Soil type   [%GRAINKeyName]"_s,
                                            u"  Coefficient of uniformity   [%GRAIN_U]"_s}));
    const qsizetype presieve = lines.indexOf(u"Presieve   [CALCPARS]"_s);
    const qsizetype sieve = lines.indexOf(u"Sieve parameter   [CALCPARS]"_s);
    // The node itself and its seven entries lie between the two positions. The loop below relies
    // on it when it pairs entry i of one node with entry i of the other.
    ASSERT_EQ(sieve - presieve, 8);
    for (qsizetype i = 1; i < 8; ++i) {
        // Only the part before the bracket is compared: the captions agree, while the keys differ,
        // as %GRAINWetMassFPre shows for a presieve value.
        const QString pre = lines[presieve + i];
        const QString plain = lines[sieve + i];
        EXPECT_EQ(pre.left(pre.indexOf(u'[')), plain.left(plain.indexOf(u'['))) << "same caption";
    }
    EXPECT_TRUE(lines.contains(u"  Wet mass   [%GRAINWetMassFPre]"_s));
    EXPECT_TRUE(lines.contains(u"  Mu   [%GRAINMuA]"_s));
    EXPECT_TRUE(lines.contains(u"  Kf-Beyer after compactness type   [%GRAINKf_BeyerLagerung]"_s));
}

// The data types a statistic or a list comparison may choose follow "(not chosen)"; a selector's
// follow "(All data types)"; without a description a list comparison offers nothing.
TEST_F(ReportElement, TheDataTypeListsOfTheConfigurations)
{
    auto description = MesdataListTestSupport::NewDescription();
    MesdataListTestSupport::AddDataType(*description, u"WAN"_s, {u"NO3"_s});
    Frame->DATA_GetMesData()->InitalizeMeasurementDescription(*description, QString());
    Definition().SetReportType(TGrfReportType::grfrp_calculated);
    // The property number picks the list to fill for the given object. Nearly all callers want
    // property 1; the quick view's comparison has its data types under 2.
    const auto listOf = [this](TW_Borlex* source, uint8_t propId = 1) {
        QStringList list;
        Report->TabList_AddListItems(source, propId, list);
        return list;
    };
    const QStringList statistic = listOf(Definition().ReportStat());
    // The description has one data type, so the list is the entry for no choice and WAN. Each
    // entry is a number, a tab and the shown text.
    ASSERT_EQ(statistic.size(), 2) << statistic.join(u'\n').toStdString();
    EXPECT_EQ(statistic[0], u"1\t(not chosen)"_s);
    EXPECT_TRUE(statistic[1].startsWith(u"111\t"_s)) << statistic[1].toStdString();
    EXPECT_TRUE(statistic[1].endsWith(u"[WAN]"_s)) << statistic[1].toStdString();
    EXPECT_EQ(listOf(Definition().ListComparison()), statistic);
    auto selector = TW_Borlex::CreateRoot<TWClass_Selector>();
    const QStringList selectors = listOf(selector.get());
    ASSERT_FALSE(selectors.isEmpty());
    EXPECT_EQ(selectors[0], u"122\t(All data types)"_s);
    // Compares a slice rather than element 1, so a list that is too short fails the comparison
    // instead of reading beyond its end.
    EXPECT_EQ(selectors.mid(1, 1), statistic.mid(1, 1));
    auto quick = TW_Borlex::CreateRoot<TWClass_QVC_ListComparison>();
    // Property 2 gives the same data types as the comparison in the report itself, so both places
    // offer the same choice.
    EXPECT_EQ(listOf(quick.get(), 2), statistic);
    EXPECT_EQ(Report->TabList_GetInfoHint(1),
              u"This list contains no values, when the current graphic element is not linked to an object."_s);
}

// The data sources a basic report offers: "(Automatic)", the object's tables with the nine
// piezometers after the pipes, the summary of its data sequences, the measurement reports the
// description knows and the object manager's query. A calculated report offers the object's tables
// only for a statistic; a plug-in report, or a frame without object, offers nothing.
TEST_F(ReportElement, TheDataSourceListsByTheKindOfReport)
{
    auto description = MesdataListTestSupport::NewDescription();
    // A description without data types is enough here, as the measurement reports are offered all
    // the same.
    Frame->DATA_GetMesData()->InitalizeMeasurementDescription(*description, QString());
    TWClass_ReportDataSource* source = Definition().ReportDataSource();
    const auto listOf = [this](TW_Borlex* edited, uint8_t propId = 1) {
        QStringList list;
        Report->TabList_AddListItems(edited, propId, list);
        return list;
    };
    const QStringList basic = listOf(source);
    ASSERT_GE(basic.size(), 12) << basic.join(u'\n').toStdString();
    EXPECT_EQ(basic.first(), u"23\t(Automatic)"_s);
    // Finds an entry by its ending, because the part in front of the key is a caption. It answers
    // -1 when there is none, converted so that both returns have the same type.
    const auto at = [&basic](const QString& ending) {
        for (qsizetype i = 0; i < basic.size(); ++i)
            if (basic[i].endsWith(ending))
                return i;
        return qsizetype(-1);
    };
    const qsizetype pipes = at(u"[BHPIPES]"_s);
    // All positions below are counted from the pipes, so the test stops here if they are not in
    // the list.
    ASSERT_GT(pipes, 0) << basic.join(u'\n').toStdString();
    EXPECT_LT(at(u"[BHHEAD]"_s), at(u"[BHSAMPLE]"_s));
    EXPECT_LT(at(u"[BHSAMPLE]"_s), at(u"[BHFILTER]"_s));
    EXPECT_LT(at(u"[BHLAYER]"_s), pipes);
    // Each piezometer stands directly behind the one before. The number replaces both places in
    // the text: for 3 it reads "Piezometer number 3 [ABRT0003]". value() gives an empty text
    // beyond the end of the list, so a short list fails without reading outside it.
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(basic.value(pipes + i),
                  u"81\tPiezometer number %1 [ABRT000%1]"_s.arg(i)) << i;
    EXPECT_GT(at(u"\tData sequence summary table [%DSSUMTAB]"_s), pipes + 9);
    const qsizetype samples = at(u" [->SMPREP]"_s);
    ASSERT_GT(samples, pipes + 9) << basic.join(u'\n').toStdString();
    EXPECT_TRUE(basic[samples].startsWith(u"98\t-}  "_s)) << basic[samples].toStdString();
    EXPECT_LT(samples, at(u" [->FILREP]"_s));
    EXPECT_LT(at(u" [->FILREP]"_s), at(u" [->LOCREP]"_s));
    // This entry follows its predecessor immediately, and the object manager query follows it in
    // turn, so nothing may be put between them.
    EXPECT_EQ(basic.value(at(u" [->LOCREP]"_s) + 1), u"98\t-}  Automatic [->INVREP]"_s);
    EXPECT_EQ(basic.value(at(u"[->INVREP]"_s) + 1), u"90\tObject manager query [->UTQREP]"_s);

    Definition().SetReportType(TGrfReportType::grfrp_calculated);
    // The first entry changes with the kind: a calculated report cannot work out its source by
    // itself, so "(not chosen)" takes the place of "(Automatic)".
    Definition().SetCalcReportType(TGrfCalcReportType::grfcrp_ListCompare);
    const QStringList comparison = listOf(source);
    ASSERT_FALSE(comparison.isEmpty());
    EXPECT_EQ(comparison.first(), u"1\t(not chosen)"_s);
    EXPECT_EQ(comparison.filter(u"[BH"_s), QStringList());
    EXPECT_EQ(comparison.filter(u"ABRT"_s), QStringList());
    EXPECT_EQ(comparison.filter(u"%DSSUMTAB"_s), QStringList());
    // The tables are gone, but five sources written with an arrow remain, as many as were looked
    // up in the basic report's list above.
    EXPECT_EQ(comparison.filter(u"[->"_s).size(), 5) << comparison.join(u'\n').toStdString();
    // The quick view's list comparison offers the calculated list, whatever the report's kind.
    auto quick = TW_Borlex::CreateRoot<TWClass_QVC_ListComparison>();
    EXPECT_EQ(listOf(quick.get(), 1), comparison);

    Definition().SetCalcReportType(TGrfCalcReportType::grfcrp_Statistic);
    const QStringList statistic = listOf(source);
    EXPECT_EQ(statistic.first(), u"1\t(not chosen)"_s);
    // The tables are back for the statistic, the nine piezometers with them, while the data
    // sequence summary stays out.
    EXPECT_EQ(statistic.filter(u"ABRT"_s).size(), 9);
    EXPECT_EQ(statistic.filter(u"%DSSUMTAB"_s), QStringList());
    // The order is turned round against the basic report: here the tables come behind the
    // measurement reports. If the table were not listed, its position would be -1 and the check
    // would fail.
    EXPECT_GT(statistic.indexOf(statistic.filter(u"[BHHEAD]"_s).value(0)),
              statistic.indexOf(u"98\t-}  Automatic [->INVREP]"_s));

    Definition().SetReportType(TGrfReportType::grfrp_plugin);
    EXPECT_EQ(listOf(source), QStringList());
    // Back to the basic kind, which offered a full list before, so that the empty list below can
    // only come from the object being gone.
    Definition().SetReportType(TGrfReportType::grfrp_basic);
    Frame->SetFirstObject(nullptr);
    Frame->ObjectCount = 0;
    EXPECT_EQ(listOf(source), QStringList());
}

// The column macros of a statistic end with its 24 result fields ordered by caption, those of a
// list comparison with the compared sample's name, date and time and the eleven result fields;
// a compared parameter offers the number fields of the compared data type, a parameter of a table
// statistic the table's fields.
TEST_F(ReportElement, TheStatisticAndListComparisonOfferTheirResults)
{
    auto description = MesdataListTestSupport::NewDescription();
    MesdataListTestSupport::AddDataType(*description, u"WAN"_s, {u"NO3"_s});
    Frame->DATA_GetMesData()->InitalizeMeasurementDescription(*description, QString());
    Definition().SetReportType(TGrfReportType::grfrp_calculated);
    Definition().ReportDataSource()->SetDataSource(u"->SMPREP"_s);
    Report->DATA_DefineCols({u"$INVNAME$"_s});
    TW_Borlex* macro = Columns().Column(0)->TextParams();
    // Collects the indented lines behind a node, up to the next top node, without their
    // indentation. If the node is not there, indexOf gives -1, the start becomes 0 and the loop
    // condition ends at once with an empty list.
    const auto childrenOf = [](const QStringList& lines, const QString& node) {
        QStringList children;
        for (qsizetype i = lines.indexOf(node) + 1; i > 0 && i < lines.size() && lines[i].startsWith(u"  "_s); ++i)
            children.append(lines[i].mid(2));
        return children;
    };
    // Compares neighbours without regard to case; equal neighbours are allowed.
    const auto captionsSorted = [](const QStringList& children) {
        for (qsizetype i = 1; i < children.size(); ++i)
            if (children[i - 1].compare(children[i], Qt::CaseInsensitive) > 0)
                return false;
        return true;
    };

    Definition().SetCalcReportType(TGrfCalcReportType::grfcrp_Statistic);
    const QStringList statistic = ParameterTree(*Report, macro);
    const QStringList results = childrenOf(statistic, u"Statistical results   [CALCPARS]"_s);
    ASSERT_EQ(results.size(), 24) << statistic.join(u'\n').toStdString();
    EXPECT_TRUE(captionsSorted(results)) << results.join(u'\n').toStdString();
    EXPECT_TRUE(results.contains(u"Parameter name (long)   [%MESPARAMLONG]"_s));
    EXPECT_EQ(results.filter(u"[%MESPARAMWEIGHTEDAVERAGE]"_s).size(), 1);
    EXPECT_EQ(statistic.back(), u"  Row number   [%ROWNUMBER]"_s);

    Definition().SetCalcReportType(TGrfCalcReportType::grfcrp_ListCompare);
    auto* comparison = dynamic_cast<TWClass_ListComparison*>(Definition().ListComparison());
    ASSERT_NE(comparison, nullptr);
    // The data type has to be chosen first, because the entries for the compared sample carry it
    // in their keys, such as WAN:SMPNAME.
    comparison->Base()->SetDataType(u"WAN"_s);
    const QStringList listed = ParameterTree(*Report, macro);
    const QStringList compared = childrenOf(listed, u"List comparison results   [CALCPARS]"_s);
    ASSERT_EQ(compared.size(), 3 + 11) << listed.join(u'\n').toStdString();
    EXPECT_EQ(compared.mid(0, 3), (QStringList{u"Sampling   [WAN:SMPNAME]"_s, u"Date   [WAN:SMPDATE]"_s,
                                              u"Time   [WAN:SMPTIME]"_s}));
    // The three entries of the compared sample stand in a fixed order in front, so sorting is only
    // checked from the fourth on.
    EXPECT_TRUE(captionsSorted(compared.mid(3))) << compared.join(u'\n').toStdString();
    EXPECT_TRUE(compared.contains(u"Percent   [%MESPERCENT]"_s));
    EXPECT_TRUE(compared.contains(u"Factor   [%MESFACTOR]"_s));

    // The parameter belongs to the comparison's collection and is asked twice below, once with a
    // data type and once without.
    auto* parameter = comparison->ManualParams()->AddClassToCollection<TWClass_ListComparisonParam>();
    const QStringList numbers = ParameterTree(*Report, parameter);
    EXPECT_EQ(numbers.filter(u"NO3"_s).size(), 1) << numbers.join(u'\n').toStdString();
    EXPECT_TRUE(numbers.filter(u"NO3:C"_s).isEmpty()) << "text parameters are not compared";
    // Without a data type there is nothing whose fields could be offered, so the tree must be
    // empty and must not keep the earlier fields.
    comparison->Base()->SetDataType(QString());
    EXPECT_TRUE(ParameterTree(*Report, parameter).isEmpty());

    Definition().SetCalcReportType(TGrfCalcReportType::grfcrp_Statistic);
    // A table instead of the measurement reports is now the source, so the parameter has to offer
    // the fields of that table.
    Definition().ReportDataSource()->SetDataSource(u"BHSAMPLE"_s);
    auto* statParameter = dynamic_cast<TWClass_ReportStat*>(Definition().ReportStat())
                              ->ManuellParams()
                              ->AddClassToCollection<TWClass_ReportStatParam>();
    const QStringList tableFields = ParameterTree(*Report, statParameter);
    EXPECT_FALSE(tableFields.filter(u"SAMPLETYPE"_s).isEmpty()) << tableFields.join(u'\n').toStdString();
}

// The quick view's selection setting reaches the report through the quick-configurable selectors
// of its pre-selection and table selection; a new value goes into the selection it names.
TEST_F(ReportElement, TheQuickViewSelectorsOfTheDataSource)
{
    TWClass_ReportDataSource* source = Definition().ReportDataSource();
    auto selection = TW_Borlex::CreateRoot<TWClass_QVC_SelectionSelElement>();
    QStringList names;
    // A fresh report has no selector open to the quick view, and it then does not claim the
    // selection setting either.
    EXPECT_FALSE(Report->QView_HasQVSelectors(names));
    EXPECT_EQ(Report->QView_IAmQVClassHandler(selection.get()), nullptr);

    auto* preSelector = source->PreSelection()->Selectors()->AddClassToCollection<TWClass_Selector>();
    preSelector->SetSelectorName(u"Depth"_s);
    preSelector->SetExpressionMacro(u"$BHSAMPLE.DEPTH$>1"_s);
    // A name and an expression alone are not enough; the selector also has to be opened for quick
    // configuration.
    EXPECT_FALSE(Report->QView_HasQVSelectors(names)) << "not offered for quick configuration";
    preSelector->SetAllowQuickConfig(true);
    TWClass_TableSelection* tableSelection = source->TableSelection();
    tableSelection->SetSelectionName(u"Kind"_s);
    tableSelection->SetExpressionMacro(u"$BHSAMPLE.KIND$='A'"_s);
    tableSelection->SetAllowQuickConfig(true);
    // Emptied so that the list compared below holds the names of this one call.
    names.clear();
    ASSERT_TRUE(Report->QView_HasQVSelectors(names));
    // The selectors of the pre-selection come first, the table selection after them.
    EXPECT_EQ(names, (QStringList{u"Depth"_s, u"Kind"_s}));
    EXPECT_EQ(Report->QView_IAmQVClassHandler(selection.get()), Report);
    // Names are found without regard to case: "depth" finds the selector called Depth, and "KIND"
    // further down finds Kind.
    EXPECT_EQ(Report->QView_GetQVSelector(u"depth"_s), preSelector);
    EXPECT_EQ(Report->QView_GetQVSelector(u"Kind"_s), tableSelection->Selector());
    EXPECT_EQ(Report->QView_GetQVSelector(u"Other"_s), nullptr);

    // An unknown name is refused and creates no new selector.
    EXPECT_FALSE(Report->QView_SelectorParamChange(u"Other"_s, u"1=1"_s));
    EXPECT_TRUE(Report->QView_SelectorParamChange(u"KIND"_s, u"$BHSAMPLE.KIND$='B'"_s));
    EXPECT_EQ(tableSelection->ExpressionMacro(), u"$BHSAMPLE.KIND$='B'"_s);
    // The change went to the named selection only; the other keeps its expression.
    EXPECT_EQ(preSelector->ExpressionMacro(), u"$BHSAMPLE.DEPTH$>1"_s);
    EXPECT_TRUE(Report->QView_SelectorParamChange(u"Depth"_s, u"$BHSAMPLE.DEPTH$>2"_s));
    EXPECT_EQ(preSelector->ExpressionMacro(), u"$BHSAMPLE.DEPTH$>2"_s);
}

// The fields of the data source: a master-data table is the master data itself, another table its
// own fields with the master data only when asked; the data-sequence summary its own node.
TEST_F(ReportElement, TheFieldsOfTheDataSourceByItsTableType)
{
    // Sets the source and then builds the field tree for it. LONGNAME serves below as the mark of
    // the master data and SAMPLETYPE as that of the sample table.
    const auto fields = [this](const QString& dataSource, bool withMasterData) {
        Definition().ReportDataSource()->SetDataSource(dataSource);
        auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
        Report->AddFinalDescParameters(*tree, TLTO_BuildFieldListOptions(), false, withMasterData);
        return TreeLines(*tree);
    };
    // Master data is not asked for, yet it appears, because this table is the master data itself.
    const QStringList head = fields(u"BHHEAD"_s, false);
    EXPECT_FALSE(head.filter(u"LONGNAME"_s).isEmpty()) << head.join(u'\n').toStdString();
    const QStringList samples = fields(u"BHSAMPLE"_s, false);
    EXPECT_FALSE(samples.filter(u"SAMPLETYPE"_s).isEmpty()) << samples.join(u'\n').toStdString();
    EXPECT_TRUE(samples.filter(u"LONGNAME"_s).isEmpty()) << samples.join(u'\n').toStdString();
    // The same table as before with only the last argument changed: its own fields stay and the
    // master data joins them.
    const QStringList withMaster = fields(u"BHSAMPLE"_s, true);
    EXPECT_FALSE(withMaster.filter(u"SAMPLETYPE"_s).isEmpty());
    EXPECT_FALSE(withMaster.filter(u"LONGNAME"_s).isEmpty()) << withMaster.join(u'\n').toStdString();
    const QStringList summary = fields(u"%DSSUMTAB"_s, false);
    ASSERT_FALSE(summary.isEmpty());
    EXPECT_EQ(summary.first(), u"Data sequence summary table   [%DSSUMTAB]"_s);
    EXPECT_TRUE(summary.filter(u"SAMPLETYPE"_s).isEmpty());
}

// The backgrounds of a laboratory report's text lines take the replacement sign library and load it.
TEST_F(ReportElement, TheLaboratoryTextLinesLoadTheirSignLibrary)
{
    // Sets up the sign registries for this test and has to live until its end, since the registry
    // used below is reached through a plain pointer.
    const TW_SignRegistriesScope registries;
    TSGN_SgnReg* signs = SignRegistry();
    ASSERT_NE(signs, nullptr);
    // Unloaded first, so that finding the library at the end proves that the element loaded it.
    signs->UnLoadSignLib(u"BRLXDEF"_s);
    Definition().SetReportType(TGrfReportType::grfrp_calculated);
    Definition().SetCalcReportType(TGrfCalcReportType::grfcrp_Labor);
    auto* labor = dynamic_cast<TWClass_ReportLabor*>(Definition().ReportLabor());
    ASSERT_NE(labor, nullptr);
    TWClass_ReportLaborLine* line = labor->LaborLines()->AddLine(rplb_Text);
    // Points into the background of the text line, so what LoadSgnSymTabs changes in the report
    // can be read here directly.
    TWClass_MergedSign* fill = line->LineText()->BackGround()->Sign()->SignDefs();
    fill->SetSignTab(u"NOSUCHLB"_s);
    // Without a descriptor the stored library stays (one that does not exist quietly not loaded).
    Report->LoadSgnSymTabs(QString());
    EXPECT_EQ(fill->SignTab(), u"NOSUCHLB"_s);
    EXPECT_EQ(signs->FindSignLib(u"NOSUCHLB"_s), nullptr);
    // Unloaded once more right before the call that counts, in case anything in between has
    // brought it back.
    signs->UnLoadSignLib(u"BRLXDEF"_s);
    // With a descriptor the stored name is replaced as well as the library loaded, so the fill and
    // the registry agree afterwards.
    Report->LoadSgnSymTabs(u"BRLXDEF"_s);
    EXPECT_EQ(fill->SignTab(), u"BRLXDEF"_s);
    EXPECT_NE(signs->FindSignLib(u"BRLXDEF"_s), nullptr);
}
