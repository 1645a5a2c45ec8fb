/*
 * Holds the two axis lines of a measured-curve axis as child objects and passes tick settings and
 * tree nodes on to them. Lines and ticks are looked up again on each call and a missing one is
 * skipped, so the methods also work on an incomplete object.
 */
#include "logs/params/TW_AxisGraphic.h"

#include "logs/params/TW_Axis.h"
#include "logs/params/TW_TickLine.h"

BORLEX_CLASS_IMPL(TWClass_AxisGraphic, TW_Borlex)

namespace TWAxisGraphicDetail {

void SetDefaultLength(TWClass_TickLine* tick, int32_t length)
{
    if (tick)
        tick->DefaultLength = length;
}

} // namespace TWAxisGraphicDetail

void TWClass_AxisGraphic::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_Axis>(PropTopLeft, 1);
    InitBorlexClass<TWClass_Axis>(PropBottomRight, 2);
}

TWClass_Axis* TWClass_AxisGraphic::TopLeft() const
{
    return ChildAs<TWClass_Axis>(PropTopLeft);
}

TWClass_Axis* TWClass_AxisGraphic::BottomRight() const
{
    return ChildAs<TWClass_Axis>(PropBottomRight);
}

void TWClass_AxisGraphic::SetDefaultTickLengths() const
{
    using namespace TWAxisGraphicDetail;
    if (const TWClass_Axis* first = TopLeft()) {
        SetDefaultLength(first->MainTick(), 10);
        SetDefaultLength(first->HelpTick(), 0);
    }
    if (const TWClass_Axis* second = BottomRight()) {
        SetDefaultLength(second->MainTick(), 0);
        SetDefaultLength(second->HelpTick(), 0);
    }
}

// Sets the length itself through SetTickLength, where SetDefaultTickLengths changes only the
// DefaultLength field. Main and help tick are tested separately, so a missing one does not keep
// the other from being set to 0.
void TWClass_AxisGraphic::ClearBottomRightTicks() const
{
    const TWClass_Axis* second = BottomRight();
    if (!second)
        return;
    if (TWClass_TickLine* tick = second->MainTick())
        tick->SetTickLength(0);
    if (TWClass_TickLine* tick = second->HelpTick())
        tick->SetTickLength(0);
}

void TWClass_AxisGraphic::AddLineNodes(TW_Borlex& owner) const
{
    if (TWClass_Axis* first = TopLeft())
        owner.TreeViewUI_AddChildClass(first);
    if (TWClass_Axis* second = BottomRight())
        owner.TreeViewUI_AddChildClass(second);
}
