/*
 * Gives the base-class versions of the cell painters, which leave a plain white rectangle whatever
 * entry they are asked for, and passes Current and Install on to one hook held here.
 */
#include "foundation/graphics/IBorlexSignCells.h"

#include "foundation/hooks/TBorlexHook.h"

#include <QPainter>

namespace IBorlexSignCellsDetail {

// Being constinit, the hook has its value before dynamic initialisation starts, so a static
// initialiser in another source file can already call Install or Current without depending on link
// order.
constinit TBorlexHook<IBorlexSignCells> Hook(u"IBorlexSignCells");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace IBorlexSignCellsDetail

void IBorlexSignCells::DrawCell(QPainter& painter, TSignStyle /*style*/, const QRect& rect,
                                bool /*useDefaultVectorColor*/, int32_t /*index*/,
                                const TSignCellTables& /*tables*/) const
{
    painter.fillRect(rect, Qt::white);
}

void IBorlexSignCells::DrawCodeSign(QPainter& painter, const QRect& rect, const TCodeEditSign& /*sign*/,
                                    int32_t /*wide*/) const
{
    painter.fillRect(rect, Qt::white);
}

void IBorlexSignCells::DrawFillPattern(QPainter& painter, const QRect& rect, int32_t /*pattern*/,
                                       uint32_t /*patternColor*/, uint32_t /*backColor*/) const
{
    painter.fillRect(rect, Qt::white);
}

IBorlexSignCells& IBorlexSignCells::Current()
{
    return IBorlexSignCellsDetail::Hook.Current();
}

IBorlexSignCells* IBorlexSignCells::Install(IBorlexSignCells* hook)
{
    return IBorlexSignCellsDetail::Hook.Install(hook);
}
