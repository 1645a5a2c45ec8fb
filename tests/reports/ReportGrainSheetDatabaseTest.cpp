// A grain-size sheet in the object frame of a borehole lists the analyses stored for the
// borehole's samples ("GRZRESULT" of "G78"), on every backend, in the order of the samples; a
// sample without an analysis adds nothing.
#include "BoreholeLogStore.h"
#include "GrainSampleDatabase.h"
#include "ReportTestSupport.h"
#include "TGraphicDataServicesScope.h"
#include "TW_TestObjectFrame.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "reports/definition/TW_GReportCell.h"
#include "reports/definition/TW_GReportHeader.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/definition/TW_ReportGrainConfigF.h"
#include "reports/definition/TW_ReportGrainConfigMain.h"
#include "reports/element/TW_DrawReport.h"
#include "reports/element/TW_GReportCells.h"
#include "reports/element/TW_GReportLine.h"
#include "reports/element/TW_GraphicDrawReport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ReportTestSupport;

namespace ReportGrainSheetDatabaseTestDetail {

// The sieve rows of an analysis by python3, the sheet closed by its page break (an empty line).
QStringList SheetRows(const QList<double>& residues, double total)
{
    return SieveSheetRowsByPython(residues, total, u'.') << QString();
}

class ReportGrainSheetDatabase : public GrainSampleDatabaseTest
{
protected:
    void TearDown() override
    {
        Graphic.reset();
        GrainSampleDatabaseTest::TearDown();
    }

    // A layout whose object frame holds the borehole as loaded from "One", reading the
    // measurement data of the description given (the database's by default), and a sheet of the
    // kind in it.
    TWClass_DrawReport& SheetInTheFrame(TGrfCalcReportType kind,
                                        const TWClass_MeasurementDescription* description = nullptr)
    {
        TPJO_Database& physical = *Database->WDODatabase();
        Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        auto* frame = Graphic->GraphicObjects()->AddClassToCollection<TW_TestObjectFrame>();
        frame->Basic()->SetIdent(WLOT_SObjectFrame);
        frame->SetElementPosition(100, 100, 1900, 2770);
        frame->Database = Database;
        frame->ProjectDatabase = &physical;
        auto borehole = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        TObjectDatabaseAccess(physical).OBJECT_LoadData(*borehole, BoreholeLogStore::Project(), 1);
        auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
        loaded->Initialize(borehole.release(), false, QString());
        frame->SetFirstObject(std::move(loaded));
        frame->ObjectCount = 1;
        frame->DATA_GetMesData()->InitalizeMeasurementDescription(
            description ? *description : *physical.MEASUREMENTS_Description(), QString());
        auto* sheet = frame->Add(TW_Borlex::CreateRoot<TWClass_DrawReport>());
        sheet->SetElementPosition(200, 200, 1000, 2000);
        TWClass_Report& report = *sheet->Report();
        report.SetReportType(TGrfReportType::grfrp_calculated);
        report.SetCalcReportType(kind);
        report.ReportDataSource()->SetDataSource(u"->SMPREP"_s);
        report.ReportDataSource()->SetINVArtenExcl(true);
        report.ReportGrainConfigF()->SetDrawHeader(0);
        return *sheet;
    }

    const TGraphicDataServicesScope Services;
    std::unique_ptr<TWClass_Graphic> Graphic;
};

} // namespace ReportGrainSheetDatabaseTestDetail

using namespace ReportGrainSheetDatabaseTestDetail;

// Three samples: G1, G2 and one whose "G78" record holds no analysis. The sieve sheet lists G1's
// sieves and then G2's, each sheet ending with its page break; the third sample adds nothing.
// The rows are python3's (SieveSheetRowsByPython) from the residues of the fixture's analyses.
TEST_P(ReportGrainSheetDatabase, TheSieveSheetListsTheAnalysesOfTheBoreholesSamples)
{
    BORLEX_OPEN_GRAIN_SAMPLE_OR_END((QStringList{GrainAnalysisG1Text(), GrainAnalysisG2Text(), QString()}));
    ASSERT_EQ(Invids.size(), 3);
    TWClass_DrawReport& sheet = SheetInTheFrame(TGrfCalcReportType::grfcrp_GrainF);
    sheet.CreateElementPictures();
    ASSERT_NE(sheet.GraphicDrawReport, nullptr);
    const QStringList g1 = SheetRows(G1Residues, 1000);
    ASSERT_EQ(g1.size(), 13);
    EXPECT_EQ(g1.at(2), u"16|50|5.00|95.00|95.00"_s) << "python's rows";
    EXPECT_EQ(LineTexts(*sheet.GraphicDrawReport), g1 + SheetRows(G2Residues, 500));
    // The sheet draws no column headings, and the break after G1 puts G2 on a page of its own.
    EXPECT_FALSE(sheet.GraphicDrawReport->Header()->DrawHeader());
    EXPECT_EQ(sheet.GraphicDrawReport->Line(12)->Cells()->Cell(0)->CellType(), TGReportCellType::rpct_NewPage);
    TWO_DeviceContext information(nullptr);
    sheet.CalcDraw(information);
    EXPECT_TRUE(sheet.CalcOK);
    ASSERT_EQ(sheet.FlexPages.PageCount, 2);
    // The page break itself (no height) opens page 2.
    EXPECT_EQ(sheet.FlexPages.EndPic(1), 11);
    EXPECT_EQ(sheet.FlexPages.BeginPic(2), 12);
}

// The parameter sheet: one line per analysis, its macros replaced by that analysis's values (the
// sum of G1's and of G2's residues); the sample between them holds none.
TEST_P(ReportGrainSheetDatabase, TheParameterSheetHasALinePerAnalysis)
{
    BORLEX_OPEN_GRAIN_SAMPLE_OR_END((QStringList{GrainAnalysisG1Text(), QString(), GrainAnalysisG2Text()}));
    TWClass_DrawReport& sheet = SheetInTheFrame(TGrfCalcReportType::grfcrp_GrainMain);
    sheet.Report()->ReportGrainConfigMain()->SetParams(u"$%GRAINDryMassF$ g"_s);
    sheet.CreateElementPictures();
    ASSERT_NE(sheet.GraphicDrawReport, nullptr);
    EXPECT_EQ(LineTexts(*sheet.GraphicDrawReport), (QStringList{u"1000 g"_s, u"500 g"_s}));
}

// The data source's measurement points choose the samples: the sample named "S1" (its field
// "INVNAME") included gives G1's sheet alone, excluded G2's.
TEST_P(ReportGrainSheetDatabase, TheMeasurementPointsOfTheDataSourceChooseTheSamples)
{
    BORLEX_OPEN_GRAIN_SAMPLE_OR_END((QStringList{GrainAnalysisG1Text(), GrainAnalysisG2Text()}));
    const struct
    {
        bool Exclude;
        QStringList Rows;
    } cases[] = {{false, SheetRows(G1Residues, 1000)}, {true, SheetRows(G2Residues, 500)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Exclude);
        TWClass_DrawReport& sheet = SheetInTheFrame(TGrfCalcReportType::grfcrp_GrainF);
        TWClass_ReportDataSource& source = *sheet.Report()->ReportDataSource();
        source.SetINVArtenField(u"INVNAME"_s);
        source.SetINVArten(u"S1"_s);
        source.SetINVArtenExcl(c.Exclude);
        sheet.CreateElementPictures();
        ASSERT_NE(sheet.GraphicDrawReport, nullptr);
        EXPECT_EQ(LineTexts(*sheet.GraphicDrawReport), c.Rows);
    }
}

// A measurement description without the grain-size data type gives the sheet nothing to show.
TEST_P(ReportGrainSheetDatabase, WithoutTheGrainSizeDataTypeTheSheetIsEmpty)
{
    BORLEX_OPEN_GRAIN_SAMPLE_OR_END((QStringList{GrainAnalysisG1Text()}));
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    TWClass_DrawReport& sheet = SheetInTheFrame(TGrfCalcReportType::grfcrp_GrainF, description.get());
    sheet.CreateElementPictures();
    EXPECT_EQ(sheet.GraphicDrawReport, nullptr);
    EXPECT_FALSE(sheet.HasPict());
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(ReportGrainSheetDatabase);
