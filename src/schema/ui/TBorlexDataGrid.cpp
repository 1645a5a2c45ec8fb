/*
 * Creates grids through one replaceable factory, so callers depend only on the abstract class.
 */
#include "schema/ui/TBorlexDataGrid.h"

#include "foundation/hooks/TBorlexHook.h"

namespace TBorlexDataGridDetail {

constinit TBorlexFunctionHook<TBorlexDataGrid::TFactory> FactoryHook(u"TBorlexDataGrid::Create");
const TBorlexHookRegistration FactoryHookRegistered(FactoryHook);

} // namespace TBorlexDataGridDetail

TBorlexDataGrid* TBorlexDataGrid::Create(QWidget* parent)
{
    const TFactory& factory = TBorlexDataGridDetail::FactoryHook.Current();
    // Without a factory the result is null, so callers must test it before use.
    return factory ? factory(parent) : nullptr;
}

TBorlexDataGrid::TFactory TBorlexDataGrid::SetFactory(TFactory factory)
{
    return TBorlexDataGridDetail::FactoryHook.Install(std::move(factory));
}
