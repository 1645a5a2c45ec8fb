// Every frame the reports module registers opens on a fresh object of its class inside a table
// report and, filled and left alone, writes nothing.
#include "PropertyFrameTestSupport.h"

#include "foundation/model/TW_MetaClass.h"
#include "gui/TBorlexFrameClasses.h"
#include "reports/calculated/TW_PlausiCalculator.h"
#include "reports/calculated/TW_ReportLabor.h"
#include "reports/calculated/TW_ReportStat.h"
#include "reports/calculated/TW_ReportYearStat.h"
#include "reports/calculated/TWFrame_ReportStatLocData.h"
#include "reports/definition/TW_GReportCellDesign.h"
#include "reports/definition/TW_GReportCellDesigns.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportCol.h"
#include "reports/definition/TW_ReportColHeaderText.h"
#include "reports/definition/TW_ReportColParams.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/definition/TW_ReportFooter.h"
#include "reports/definition/TW_ReportFooterLine.h"
#include "reports/definition/TW_ReportFooterLines.h"
#include "reports/definition/TW_ReportLineOptions.h"
#include "reports/definition/TW_ReportParams.h"
#include "reports/element/TW_DrawReport.h"
#include "reports/ui/ReportsFrameRegistration.h"
#include "schema/tables/TWFrame_PlausibilityReport.h"
#include "schema/tables/TW_Plausibilities.h"

#include <gtest/gtest.h>

namespace ReportsFramesDetail {

// The first object of the class in the tree below the object, the object itself included.
TW_Borlex* FindOfClass(TW_Borlex* object, const TW_MetaClass& cls)
{
    if (!object)
        return nullptr;
    if (&object->ClassType() == &cls)
        return object;
    for (const auto& item : object->Items())
        if (TW_Borlex* found = FindOfClass(dynamic_cast<TW_Borlex*>(item.get()), cls))
            return found;
    return nullptr;
}

// A table report element whose definition has one column with a cell design, a summary line, a
// laboratory line, a statistic parameter and a plausibility rule; the nodes that are not stored hang off their owners.
std::unique_ptr<TWClass_DrawReport> SampleElement()
{
    auto element = TW_Borlex::CreateRoot<TWClass_DrawReport>();
    TWClass_Report* report = element->Report();
    auto* column = report->ReportCols()->AddClassToCollection<TWClass_ReportCol>();
    column->CellDesigns()->AddClassToCollection<TWClass_GReportCellDesign>();
    report->ReportBottomFooter()->FooterLines()->AddClassToCollection<TWClass_ReportFooterLine>();
    if (auto* labor = dynamic_cast<TWClass_ReportLabor*>(report->ReportLabor()))
        labor->LaborLines()->AddClassToCollection<TWClass_ReportLaborLine>();
    if (auto* stat = dynamic_cast<TWClass_ReportStat*>(report->ReportStat()))
        stat->ManuellParams()->AddClassToCollection<TWClass_ReportStatParam>();
    if (auto* calculator = dynamic_cast<TWClass_PlausiCalculator*>(report->PlausiCalculator()))
        calculator->Plausibilities()->AddClassToCollection<TWClass_Plausibility>();
    return element;
}

} // namespace ReportsFramesDetail

TEST(ReportsFrames, EveryFrameOpensOnAFreshObjectOfItsClassAndWritesNothing)
{
    using namespace ReportsFramesDetail;
    TBorlexFrameClasses registry;
    RegisterReportsFrameClasses(registry);
    ExpectEveryFrameOpensAndWritesNothing(registry, [](const TW_MetaClass& cls, std::unique_ptr<TW_Borlex>& holder) {
        auto element = SampleElement();
        TWClass_Report* report = element->Report();
        TW_Borlex* shown = FindOfClass(element.get(), cls);
        if (!shown && &cls == &TWClass_ReportLineOptions::StaticClass())
            shown = report->ReportDataSource()->ReportLineOptions();
        auto* column = dynamic_cast<TWClass_ReportCol*>(report->ReportCols()->At(0));
        if (!shown && &cls == &TWClass_ReportColHeaderText::StaticClass())
            shown = column->ColParams()->ReportColHeaderText();
        // The frame of query statistics edits the statistic itself.
        if (!shown && &cls == &TWFrame_ReportStatLocData::StaticClass())
            shown = report->ReportStat();
        // A rule of the report answers the report rules' frame key.
        if (!shown && &cls == &TWFrame_PlausibilityReport::StaticClass())
            shown = FindOfClass(element.get(), TWClass_Plausibility::StaticClass());
        holder = std::move(element);
        return shown;
    });
}
