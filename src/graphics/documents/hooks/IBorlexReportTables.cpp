#include "graphics/documents/hooks/IBorlexReportTables.h"

#include <utility>

namespace IBorlexReportTablesDetail {

const IBorlexReportTables*& Installed()
{
    static const IBorlexReportTables* hook = nullptr;
    return hook;
}

} // namespace IBorlexReportTablesDetail

void IBorlexReportTables::AddAGSLines(const TWClass_GraphicElementar&, QStringList&, bool, int32_t&) const {}

int32_t IBorlexReportTables::WriteToExcel(const TWClass_GraphicElementar&, TExcelAdapter&,
                                          int32_t startRow) const
{
    return startRow;
}

const IBorlexReportTables& IBorlexReportTables::Current()
{
    static const IBorlexReportTables quiet;
    const IBorlexReportTables* hook = IBorlexReportTablesDetail::Installed();
    return hook ? *hook : quiet;
}

const IBorlexReportTables* IBorlexReportTables::Install(const IBorlexReportTables* hook)
{
    return std::exchange(IBorlexReportTablesDetail::Installed(), hook);
}
