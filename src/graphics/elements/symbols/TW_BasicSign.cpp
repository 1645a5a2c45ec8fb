/*
 * Holds a sign's plain values next to two parallel sets of command lists, one filled and one
 * outline, in which the same index stands for the same part. PrepareCommandSets pads both sets
 * after the property check, GetCommands picks a list by part and fill, and HasCommands goes
 * through GetCommands to see whether there is anything to draw.
 */
#include "graphics/elements/symbols/TW_BasicSign.h"

#include "foundation/model/TW_Property.h"
#include "graphics/elements/symbols/TW_BasicDrawCommands.h"
#include "graphics/elements/symbols/TW_BasicDrawCommandsSet.h"
#include "graphics/elements/symbols/TW_IntRectangle.h"

BORLEX_CLASS_IMPL(TWClass_BasicSign, TW_Borlex)

void TWClass_BasicSign::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord16>(PropSignNumber);
    InitProperty<TW_PropertyString>(PropSignName);
    InitProperty<TW_PropertyByte>(PropSignType);
    // The defaults are set only when InitProperty returns true; otherwise the value is left alone.
    if (InitProperty<TW_PropertyWord16>(PropSignHWide))
        SetSignHWide(100);
    if (InitProperty<TW_PropertyWord16>(PropSignVWide))
        SetSignVWide(100);
    if (InitProperty<TW_PropertyInt32>(PropBKColor))
        SetBKColor(SignColorWhite);
    InitProperty<TW_PropertyInt32>(PropSYColor);
    InitBorlexClass<TWClass_IntRectangle>(PropDrawExt);
    InitBorlexClass<TWClass_BasicDrawCommandsSet>(PropFillDrawCommandsSet);
    InitBorlexClass<TWClass_BasicDrawCommandsSet>(PropEmptyDrawCommandsSet);
}

// The base class check runs first, then the sets are padded.
void TWClass_BasicSign::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    PrepareCommandSets();
}

TWClass_IntRectangle* TWClass_BasicSign::DrawExt() const
{
    return ChildAs<TWClass_IntRectangle>(PropDrawExt);
}

TWClass_BasicDrawCommandsSet* TWClass_BasicSign::FillDrawCommandsSet() const
{
    return ChildAs<TWClass_BasicDrawCommandsSet>(PropFillDrawCommandsSet);
}

TWClass_BasicDrawCommandsSet* TWClass_BasicSign::EmptyDrawCommandsSet() const
{
    return ChildAs<TWClass_BasicDrawCommandsSet>(PropEmptyDrawCommandsSet);
}

void TWClass_BasicSign::PrepareCommandSets()
{
    for (TWClass_BasicDrawCommandsSet* set : {FillDrawCommandsSet(), EmptyDrawCommandsSet()}) {
        // Padding goes at the end, so existing lists keep their part index: a set with one list
        // gets two more, a set with five is left alone.
        while (set && set->Count() < PartCount)
            set->AddCommands();
    }
}

TWClass_BasicDrawCommands* TWClass_BasicSign::GetCommands(qsizetype index, bool fill) const
{
    const TWClass_BasicDrawCommandsSet* set = fill ? FillDrawCommandsSet() : EmptyDrawCommandsSet();
    return set ? set->Commands(index) : nullptr;
}

// Stops at the first list that holds a command. Lists from index 3 on are not looked at, so
// commands found only there still give false.
bool TWClass_BasicSign::HasCommands() const
{
    for (int part = 0; part < PartCount; ++part) {
        for (bool fill : {true, false}) {
            const TWClass_BasicDrawCommands* commands = GetCommands(part, fill);
            if (commands && commands->Count() > 0)
                return true;
        }
    }
    return false;
}
