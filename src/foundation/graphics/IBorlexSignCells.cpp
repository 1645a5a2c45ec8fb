#include "foundation/graphics/IBorlexSignCells.h"

#include <QPainter>

namespace IBorlexSignCellsDetail {

IBorlexSignCells*& Installed()
{
    static IBorlexSignCells* hook = nullptr;
    return hook;
}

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
    static IBorlexSignCells quiet;
    IBorlexSignCells* hook = IBorlexSignCellsDetail::Installed();
    return hook ? *hook : quiet;
}

IBorlexSignCells* IBorlexSignCells::Install(IBorlexSignCells* hook)
{
    IBorlexSignCells* previous = IBorlexSignCellsDetail::Installed();
    IBorlexSignCellsDetail::Installed() = hook;
    return previous;
}
