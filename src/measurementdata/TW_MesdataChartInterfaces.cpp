#include "measurementdata/TW_MesdataChartInterfaces.h"

#include <utility>

namespace TWMesdataChartInterfacesDetail {

const IMesdataDiagramCalculator*& InstalledDiagramCalculator()
{
    static const IMesdataDiagramCalculator* installed = nullptr;
    return installed;
}

} // namespace TWMesdataChartInterfacesDetail

bool IMesdataDiagramCalculator::Calculate(TW_Borlex*, TMesdataDiagramKind, const TWClass_Record&,
                                          const TWClass_FieldDefs&, const QString&,
                                          TMesdataDiagramPoint& point) const
{
    point = TMesdataDiagramPoint();
    return false;
}

const IMesdataDiagramCalculator& IMesdataDiagramCalculator::Current()
{
    static const IMesdataDiagramCalculator quiet;
    const IMesdataDiagramCalculator* installed = TWMesdataChartInterfacesDetail::InstalledDiagramCalculator();
    return installed ? *installed : quiet;
}

const IMesdataDiagramCalculator* IMesdataDiagramCalculator::Install(const IMesdataDiagramCalculator* hook)
{
    return std::exchange(TWMesdataChartInterfacesDetail::InstalledDiagramCalculator(), hook);
}
