#include "TTestGroupChild.h"

#include "foundation/errors/EBorlexError.h"
#include "graphics/elements/base/TW_GraphicBasic.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TTestGroupChild, TWClass_GraphicElementar)

std::unique_ptr<TTestGroupChild> TTestGroupChild::Create(uint16_t kind, const QString& name, int32_t x,
                                                         int32_t y, int32_t w, int32_t h,
                                                         QStringList* journal)
{
    auto child = CreateRoot<TTestGroupChild>();
    child->Basic()->SetIdent(kind);
    child->Basic()->SetElementName(name);
    child->SetElementPosition(x, y, w, h);
    child->Journal = journal;
    return child;
}

void TTestGroupChild::CalcDraw(TWO_DeviceContext& calcDC)
{
    ++CalcCount;
    if (Journal)
        Journal->append(u"calc "_s + Basic()->ElementName());
    if (Raises)
        throw EBorlexError::CreateStr(u"child "_s + Basic()->ElementName() + u" failed"_s);
    TWClass_GraphicElementar::CalcDraw(calcDC);
}

bool TTestGroupChild::CheckDraw(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                const TWO_System& world, const TWL_DrawOptions& drawOpt)
{
    ++DrawCount;
    if (Journal)
        Journal->append(u"draw "_s + Basic()->ElementName());
    if (OnDraw)
        OnDraw();
    return TWClass_GraphicElementar::CheckDraw(drawDC, parentClass, world, drawOpt);
}

void TTestGroupChild::DrawToDevice(TWO_DeviceContext*, TWClass_GrfExpGroup*, const TWO_System&,
                                   const TWL_DrawOptions&)
{
}
