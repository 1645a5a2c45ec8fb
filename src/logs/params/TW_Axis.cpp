/*
 * Builds an axis from a line, main ticks and help ticks, and names it after the kind of axis it
 * belongs to. InitProperties sets up the three as children, and the accessors fetch them by
 * property number.
 */
#include "logs/params/TW_Axis.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "logs/params/TW_TickLine.h"

BORLEX_CLASS_IMPL(TWClass_Axis, TW_Borlex)

namespace TWAxisDetail {

constexpr uint16_t ValueAxisClassNumber = 125;
constexpr uint16_t DepthAxisClassNumber = 122;
// The top (value axis) or left (depth axis) line of the pair.
constexpr uint8_t FirstLineIdent = 1;

} // namespace TWAxisDetail

void TWClass_Axis::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_Line>(PropAxisLine);
    InitBorlexClass<TWClass_TickLine>(PropMainTick);
    // Help ticks start with length 0. HelpTick() is dereferenced unchecked, so the child must
    // exist by then.
    if (InitBorlexClass<TWClass_TickLine>(PropHelpTick))
        HelpTick()->SetTickLength(0);
}

QString TWClass_Axis::GetUserClassName() const
{
    using namespace TWAxisDetail;
    // Ident 1 is the top or left line; any other value selects the second text of the pair.
    const bool first = Ident() == FirstLineIdent;
    if (HasAsParent(ValueAxisClassNumber))
        return LocalizedString(first ? 3038 : 3039);
    if (HasAsParent(DepthAxisClassNumber))
        return LocalizedString(first ? 3040 : 3041);
    // Reached when neither parent class is found.
    return LocalizedString(3058);
}

TWClass_Line* TWClass_Axis::AxisLine() const
{
    return ChildAs<TWClass_Line>(PropAxisLine);
}

TWClass_TickLine* TWClass_Axis::MainTick() const
{
    return ChildAs<TWClass_TickLine>(PropMainTick);
}

TWClass_TickLine* TWClass_Axis::HelpTick() const
{
    return ChildAs<TWClass_TickLine>(PropHelpTick);
}
