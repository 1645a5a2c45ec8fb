#include "reports/definition/TW_ReportParams.h"

#include "foundation/resources/LocalizedString.h"
#include "reports/definition/TW_GReportHeader.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/definition/TW_ReportLayout.h"

BORLEX_CLASS_IMPL(TWClass_ReportParams, TW_Borlex)

void TWClass_ReportParams::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_Report>(PropReport, 1);
}

QString TWClass_ReportParams::GetUserClassName() const
{
    return LocalizedString(2494);
}

TWClass_Report* TWClass_ReportParams::Report() const
{
    return ChildAs<TWClass_Report>(PropReport);
}

void TWClass_ReportParams::LoadSgnSymTabs(const QString& descriptor) const
{
    const TWClass_Report* report = Report();
    if (!report)
        return;
    if (const TWClass_ReportCols* columns = report->ReportCols())
        columns->LoadSgnSymTabs(descriptor);
    if (const TWClass_ReportLayout* layout = report->ReportLayout())
        layout->LoadSgnSymTabs(descriptor);
    if (const TWClass_GReportHeader* header = report->ReportHeader())
        header->LoadSgnSymTabs(descriptor);
}
