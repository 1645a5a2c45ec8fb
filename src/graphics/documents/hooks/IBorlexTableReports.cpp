#include "graphics/documents/hooks/IBorlexTableReports.h"

#include <utility>

namespace IBorlexTableReportsDetail {

const IBorlexTableReports*& Installed()
{
    static const IBorlexTableReports* hook = nullptr;
    return hook;
}

} // namespace IBorlexTableReportsDetail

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
