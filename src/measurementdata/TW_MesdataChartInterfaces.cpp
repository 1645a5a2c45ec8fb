/*
 * Keeps one hook for the ion-diagram calculation: Install sets it, Current hands it out, and the
 * base class's Calculate is the answer of the default.
 */
#include "measurementdata/TW_MesdataChartInterfaces.h"

#include "foundation/hooks/TBorlexHook.h"

namespace TWMesdataChartInterfacesDetail {

constinit TBorlexHook<const IMesdataDiagramCalculator> Hook(u"IMesdataDiagramCalculator");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace TWMesdataChartInterfacesDetail

bool IMesdataDiagramCalculator::Calculate(TW_Borlex*, TMesdataDiagramKind, const TWClass_Record&,
                                          const TWClass_FieldDefs&, const QString&,
                                          TMesdataDiagramPoint& point) const
{
    // Zeroes the point so that one reused for several rows carries no coordinates over from an
    // earlier row.
    point = TMesdataDiagramPoint();
    return false;
}

const IMesdataDiagramCalculator& IMesdataDiagramCalculator::Current()
{
    return TWMesdataChartInterfacesDetail::Hook.Current();
}

const IMesdataDiagramCalculator* IMesdataDiagramCalculator::Install(const IMesdataDiagramCalculator* hook)
{
    return TWMesdataChartInterfacesDetail::Hook.Install(hook);
}
