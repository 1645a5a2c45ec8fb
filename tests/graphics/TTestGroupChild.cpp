/*
 * Stands in for a child of a graphic group and records what the group does with it. Calculation,
 * drawing and painting each append the element's name to the journal, which the test owns and
 * which several children can share to show their order. The counters and the journal are written
 * before the base class takes over.
 */
#include "TTestGroupChild.h"

#include "foundation/errors/EBorlexError.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementAttributes.h"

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
    // Thrown after the count and the journal entry, so a failed calculation is still recorded,
    // while the base calculation is skipped.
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
    // Runs with DrawCount already raised, so a callback that starts another drawing can tell from
    // the count that it is nested.
    if (OnDraw)
        OnDraw();
    return TWClass_GraphicElementar::CheckDraw(drawDC, parentClass, world, drawOpt);
}

void TTestGroupChild::DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                   const TWO_System& world, const TWL_DrawOptions& drawOpt)
{
    if (Journal)
        Journal->append(u"paint "_s + Basic()->ElementName());
    // Without sub-elements the child leaves only its journal entry. A SubElements of 0 still goes
    // to the base class, with an empty list.
    if (DRAW_UseDrawElements())
        TWClass_GraphicElementar::DrawToDevice(drawDC, parentClass, world, drawOpt);
}

bool TTestGroupChild::Link_IsLinkedTo(const QString& linkToName) const
{
    // A child without a link name is linked to nothing, not even to an empty name.
    return !LinkTo.isEmpty() && LinkTo.compare(linkToName, Qt::CaseInsensitive) == 0;
}

void TTestGroupChild::DRAW_GetElementList(TW_Borlex* elementList, const TWO_System&, uint8_t layer)
{
    // A child A with two sub-elements adds A.1 and A.2. Their own SubElements stays at -1, which
    // ends the nesting.
    for (int32_t i = 0; i < SubElements; ++i) {
        auto sub = Create(WLOT_DrawRectangle, Basic()->ElementName() + u'.' + QString::number(i + 1), 0, 0,
                          10, 10, Journal);
        sub->Basic()->SetLayer(layer);
        sub->SetParentBorlex(elementList);
        // The list takes over ownership; sub is null from here on.
        elementList->Insert(std::move(sub));
    }
}

TWClass_GraphicElementAttributes* TTestGroupChild::WithAttributes()
{
    // Created at the first call and reused later; until then Attributes() finds no child under
    // this number.
    if (!GetChildObject(3))
        InitBorlexClass<TWClass_GraphicElementAttributes>(3);
    return ChildAs<TWClass_GraphicElementAttributes>(3);
}

TW_Borlex* TTestGroupChild::Attributes() const
{
    return GetChildObject(3);
}
