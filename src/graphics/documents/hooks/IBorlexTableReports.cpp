#include "graphics/documents/hooks/IBorlexTableReports.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexTableReportsDetail {

constinit TBorlexHook<const IBorlexTableReports> Hook(u"IBorlexTableReports");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace IBorlexTableReportsDetail

void IBorlexTableReports::AddAGSLines(const TWClass_GraphicElementar&, QStringList&, bool, int32_t&) const {}

int32_t IBorlexTableReports::WriteToExcel(const TWClass_GraphicElementar&, TExcelAdapter&,
                                          int32_t startRow) const
{
    return startRow;
}

const IBorlexTableReports& IBorlexTableReports::Current()
{
    return IBorlexTableReportsDetail::Hook.Current();
}

const IBorlexTableReports* IBorlexTableReports::Install(const IBorlexTableReports* hook)
{
    return IBorlexTableReportsDetail::Hook.Install(hook);
}
