#include "reports/element/TCalculatedReportKinds.h"

#include "reports/definition/TW_Report.h"
#include "reports/element/TW_GReport.h"
#include "reports/element/TW_GraphicDrawReport.h"

#include <array>
#include <utility>

namespace TCalculatedReportKindsDetail {

constexpr size_t KindCount = size_t(TGrfCalcReportType::grfcrp_GrainFPre) + 1;

std::array<TCalculatedReportKind, KindCount>& Kinds()
{
    static std::array<TCalculatedReportKind, KindCount> kinds;
    return kinds;
}

std::array<TCalculatedSheetKind, KindCount>& SheetKinds()
{
    static std::array<TCalculatedSheetKind, KindCount> kinds;
    return kinds;
}

} // namespace TCalculatedReportKindsDetail

TCalculatedReportKind SetCalculatedReportKind(TGrfCalcReportType kind, TCalculatedReportKind calculation)
{
    using namespace TCalculatedReportKindsDetail;
    if (size_t(kind) >= KindCount)
        return {};
    return std::exchange(Kinds()[size_t(kind)], std::move(calculation));
}

const TCalculatedReportKind& CalculatedReportKind(TGrfCalcReportType kind)
{
    using namespace TCalculatedReportKindsDetail;
    static const TCalculatedReportKind none;
    return size_t(kind) < KindCount ? Kinds()[size_t(kind)] : none;
}

TCalculatedSheetKind SetCalculatedSheetKind(TGrfCalcReportType kind, TCalculatedSheetKind calculation)
{
    using namespace TCalculatedReportKindsDetail;
    if (size_t(kind) >= KindCount)
        return {};
    return std::exchange(SheetKinds()[size_t(kind)], std::move(calculation));
}

const TCalculatedSheetKind& CalculatedSheetKind(TGrfCalcReportType kind)
{
    using namespace TCalculatedReportKindsDetail;
    static const TCalculatedSheetKind none;
    return size_t(kind) < KindCount ? SheetKinds()[size_t(kind)] : none;
}
