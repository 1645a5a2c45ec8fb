#include "schema/ui/TBorlexDataGrid.h"

#include <utility>

namespace TBorlexDataGridDetail {

TBorlexDataGrid::TFactory& InstalledFactory()
{
    static TBorlexDataGrid::TFactory factory;
    return factory;
}

} // namespace TBorlexDataGridDetail

TBorlexDataGrid* TBorlexDataGrid::Create(QWidget* parent)
{
    const TFactory& factory = TBorlexDataGridDetail::InstalledFactory();
    return factory ? factory(parent) : nullptr;
}

TBorlexDataGrid::TFactory TBorlexDataGrid::SetFactory(TFactory factory)
{
    return std::exchange(TBorlexDataGridDetail::InstalledFactory(), std::move(factory));
}
