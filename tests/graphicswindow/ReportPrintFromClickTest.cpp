// From the click in the real main window: the installed "WAN_STATS.WLO" (the annual statistic of
// nitrate and the list comparison with "EXAMPLE" / "Class I" of the default measurement settings)
// opened from the File menu, its reports given the water analyses of a measuring point, and File >
// Print into a PDF file; pdftotext reads the year rows and the percentages from the printed page.
#include "AnnualStatisticsPdf.h"
#include "MesdataListTestSupport.h"
#include "ObjectTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TW_OutsideTools.h"
#include "TW_TestObjectFrame.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TW_BorlexObject.h"
#include "reports/definition/TW_Report.h"
#include "reports/element/TW_DrawReport.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace ReportPrintFromClickDetail {

// The reports of the layout, in the order of its elements, at any depth.
void CollectReports(TWClass_GraphicObjects& objects, std::vector<TWClass_DrawReport*>& reports)
{
    for (qsizetype i = 0; i < objects.Count(); ++i) {
        TWClass_GraphicElementar* element = objects.ElementAt(i);
        if (auto* report = dynamic_cast<TWClass_DrawReport*>(element))
            reports.push_back(report);
        else if (TWClass_GraphicObjects* children = TWClass_GraphicObjects::GroupChildren(element))
            CollectReports(*children, reports);
    }
}

class ReportPrintFromClick : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Driver.Start();
        Driver.KeepMainWindowActive(true);
        Files = Driver.Folder() + u"files/"_s;
        QDir().mkpath(Files);
        Steps.Open();
        Driver.Settle();
        const QString file =
            QDir(BorlexConfig()->ConfigSystem()->LayoutFolder()).filePath(u"WAN_STATS.WLO"_s);
        ASSERT_TRUE(QFileInfo::exists(file)) << "the first start installs the annual statistics";
        Steps.OpenFile(file);
    }

    // A frame of a measuring point with the nitrate values of two years (the statistic test's data:
    // 2019 4.0, -0.5 below the detection limit and 6.0; 2020 -99 not detectable and 5.0; the
    // quick view reads no database here) takes the layout's reports, at their places.
    void GiveTheReportsAPoint()
    {
        TWClass_Graphic& graphic = Steps.Graphic();
        std::vector<TWClass_DrawReport*> reports;
        CollectReports(*graphic.GraphicObjects(), reports);
        ASSERT_EQ(reports.size(), 2u) << "the annual statistic and the list comparison";
        auto* frame = graphic.GraphicObjects()->AddClassToCollection<TW_TestObjectFrame>();
        frame->Basic()->SetIdent(WLOT_SObjectFrame);
        // On the layout's layer: an element of a layer the layout does not have is never drawn.
        frame->Basic()->SetLayer(reports.front()->Basic()->Layer());
        frame->SetElementPosition(100, 100, 1900, 2770);
        // The borehole is its own measuring point: the reports read its own investigation.
        std::unique_ptr<TWClass_BorlexObject> point = TestBorehole();
        TWClass_Table& head = *point->TABLES_TableNeeded(u"BHHEAD"_s);
        head.AppendRecord()->SetValue(head.TableStructure()->FieldDefs()->FindFieldIndex(u"LONGNAME"_s),
                                      u"GWM 1"_s);
        ASSERT_EQ(point->INVID_GetLocationINVID(), Point);
        auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
        loaded->Initialize(point.release(), false, QString());
        frame->SetFirstObject(std::move(loaded));
        frame->ObjectCount = 1;
        const TWClass_MeasurementDescription& description = *SystemMeasurementDescription();
        frame->DATA_GetMesData()->InitalizeMeasurementDescription(description, QString());
        const TWClass_MeasurementDataType& water = *description.DATATYPE_COMPLEX_FindDataType(u"WAN"_s);
        for (const auto& [date, value] :
             {std::pair{u"05.03.2019"_s, u"4.0"_s}, std::pair{u"01.06.2019"_s, u"-0.5"_s},
              std::pair{u"10.09.2019"_s, u"6.0"_s}, std::pair{u"15.02.2020"_s, u"-99"_s},
              std::pair{u"20.05.2020"_s, u"5.0"_s}})
            MesdataListTestSupport::AddLoaded(*frame->DATA_GetMesData(), water, Point, u"S1"_s, date,
                                              {{u"NO3"_s, value}});
        for (TWClass_DrawReport* report : reports) {
            auto copy = TW_Borlex::CreateRoot<TWClass_DrawReport>();
            copy->AssignClass(report);
            auto* added = static_cast<TWClass_DrawReport*>(frame->Add(std::move(copy)));
            added->CreateElementPictures();
            Reports.push_back(added);
        }
        // Calculated as a layout is when it has got its object.
        graphic.CalcAllDraw();
        Steps.Surface().Model().FullScreenRedraw();
        Driver.Settle();
    }

    const QString Point = u"PRJ0010042BOH000"_s;
    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
    QString Files;
    std::vector<TWClass_DrawReport*> Reports;
};

} // namespace ReportPrintFromClickDetail

using namespace ReportPrintFromClickDetail;

TEST_F(ReportPrintFromClick, TheAnnualStatisticAndTheListComparisonPrintTheirRows)
{
    GiveTheReportsAPoint();
    ASSERT_EQ(Reports.size(), 2u);
    const QString pdf = Files + u"wan_stats.pdf"_s;
    Steps.PrintToPdfFile(pdf);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    const TOutsideToolRun text = PdfToText(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    // The text is text, in embedded fonts: a header of two lines, then one line per font with
    // "yes" in its "emb" column.
    const TOutsideToolRun fonts = RunOutsideTool(u"pdffonts"_s, {pdf});
    ASSERT_TRUE(OutsideToolSucceeded(fonts));
    const QStringList fontLines = fonts.Output.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_GT(fontLines.size(), 2) << fonts.Output.toStdString();
    for (qsizetype i = 2; i < fontLines.size(); ++i) {
        const QStringList columns = fontLines[i].split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 5) << fontLines[i].toStdString();
        EXPECT_EQ(columns[columns.size() - 5], u"yes"_s) << "not embedded: " << fontLines[i].toStdString();
    }
    ExpectAnnualStatisticsText(text.Output);
}
