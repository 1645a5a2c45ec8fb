#include "graphics/documents/hooks/IBorlexTableReports.h"

#include <utility>

namespace IBorlexTableReportsDetail {

const IBorlexTableReports*& Installed()
{
    static const IBorlexTableReports* hook = nullptr;
    return hook;
}

} // namespace IBorlexTableReportsDetail

void IBorlexTableReports::AddAGSLines(const TWClass_GraphicElementar&, QStringList&, bool, int32_t&) const {}

int32_t IBorlexTableReports::WriteToExcel(const TWClass_GraphicElementar&, TExcelAdapter&,
                                          int32_t startRow) const
{
    return startRow;
}

const IBorlexTableReports& IBorlexTableReports::Current()
{
    static const IBorlexTableReports quiet;
    const IBorlexTableReports* hook = IBorlexTableReportsDetail::Installed();
    return hook ? *hook : quiet;
}

const IBorlexTableReports* IBorlexTableReports::Install(const IBorlexTableReports* hook)
{
    return std::exchange(IBorlexTableReportsDetail::Installed(), hook);
}
