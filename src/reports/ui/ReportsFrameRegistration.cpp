/*
 * Tells the frame registry which property frame belongs to which class of a table report's
 * definition. Nineteen classes are paired with a report frame of their own, three list classes
 * share the general collection frame, and the parameters use an information frame from the graphic
 * elements. Nothing is created here except the pairings, which go into the registry handed in by
 * the caller.
 */
#include "reports/ui/ReportsFrameRegistration.h"

#include "graphics/elements/base/ui/TWFRM_HintElementInfo.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TWFRM_Collection.h"
#include "reports/calculated/TW_ReportLabor.h"
#include "reports/calculated/TW_ReportStat.h"
#include "reports/calculated/TW_ReportYearStat.h"
#include "reports/definition/TW_GReportCellDesign.h"
#include "reports/definition/TW_GReportCellDesigns.h"
#include "reports/definition/TW_GReportHeader.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportColsAutoDef.h"
#include "reports/definition/TW_ReportColsDef.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/definition/TW_ReportColHeaderText.h"
#include "reports/definition/TW_ReportColLegendText.h"
#include "reports/definition/TW_ReportColParams.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/definition/TW_ReportFooter.h"
#include "reports/definition/TW_ReportFooterLine.h"
#include "reports/definition/TW_ReportFooterLines.h"
#include "reports/definition/TW_ReportLayout.h"
#include "reports/definition/TW_ReportLineOptions.h"
#include "reports/definition/TW_ReportParams.h"
#include "reports/ui/TWFRM_GReportCellDesign.h"
#include "reports/ui/TWFRM_ReportColParams.h"
#include "reports/ui/TWFRM_ReportColsAutoDef.h"
#include "reports/ui/TWFRM_ReportColsDef.h"
#include "reports/ui/TWFRM_ReportDataSource.h"
#include "reports/ui/TWFRM_ReportFooter.h"
#include "reports/ui/TWFRM_ReportFooterLine.h"
#include "reports/ui/TWFRM_ReportLabor.h"
#include "reports/ui/TWFRM_ReportLayout.h"
#include "reports/ui/TWFRM_ReportLineOptions.h"
#include "reports/ui/TWFRM_ReportStat.h"
#include "reports/ui/TWFRM_ReportType.h"
#include "reports/ui/TWFRM_ReportYearStat.h"

// The pairs are template arguments, so a mismatch of a class and its frame shows up nowhere in
// this list but in the line itself. A new definition class with a frame needs a line here and the
// headers of both types above.
void RegisterReportsFrameClasses(TBorlexFrameClasses& registry)
{
    // The one pair among the report's own frames whose two names differ after the prefix: Report
    // goes with ReportType.
    registry.RegisterClass<TWClass_Report, TWFRM_ReportType>();
    registry.RegisterClass<TWClass_ReportColsDef, TWFRM_ReportColsDef>();
    registry.RegisterClass<TWClass_ReportColsAutoDef, TWFRM_ReportColsAutoDef>();
    registry.RegisterClass<TWClass_ReportDataSource, TWFRM_ReportDataSource>();
    registry.RegisterClass<TWClass_ReportLineOptions, TWFRM_ReportLineOptions>();
    registry.RegisterClass<TWClass_ReportLayout, TWFRM_ReportLayout>();
    // No header above is named after this frame; its declaration arrives through one of the
    // others, so removing an include that looks idle can break this line. The same holds for the
    // frames of the column header and legend texts, the laboratory line, the blank-data option and
    // the yearly configuration.
    registry.RegisterClass<TWClass_GReportHeader, TWFRM_GReportHeader>();
    registry.RegisterClass<TWClass_ReportFooter, TWFRM_ReportFooter>();
    registry.RegisterClass<TWClass_ReportFooterLine, TWFRM_ReportFooterLine>();
    registry.RegisterClass<TWClass_ReportColParams, TWFRM_ReportColParams>();
    registry.RegisterClass<TWClass_ReportColHeaderText, TWFRM_ReportColHeaderText>();
    registry.RegisterClass<TWClass_ReportColLegendText, TWFRM_ReportColLegendText>();
    registry.RegisterClass<TWClass_GReportCellDesign, TWFRM_GReportCellDesign>();
    registry.RegisterClass<TWClass_ReportLabor, TWFRM_ReportLabor>();
    registry.RegisterClass<TWClass_ReportLaborLine, TWFRM_ReportLaborLine>();
    registry.RegisterClass<TWClass_ReportStat, TWFRM_ReportStat>();
    registry.RegisterClass<TWClass_ReportStatBlankDataOption, TWFRM_ReportStatBlankDataOption>();
    registry.RegisterClass<TWClass_ReportYearStat, TWFRM_ReportYearStat>();
    registry.RegisterClass<TWClass_ReportYearStatConfig, TWFRM_ReportYearStatConfig>();
    // The lists of columns, summary lines and cell designs show their items.
    registry.RegisterClass<TWClass_ReportCols, TWFRM_Collection>();
    // The footer appears at three levels: the footer itself and the single line have their own
    // frames further up, and the list between them is shown as a collection.
    registry.RegisterClass<TWClass_ReportFooterLines, TWFRM_Collection>();
    registry.RegisterClass<TWClass_GReportCellDesigns, TWFRM_Collection>();
    registry.RegisterClass<TWClass_ReportParams, TWFRM_HintElementInfo>();
}
