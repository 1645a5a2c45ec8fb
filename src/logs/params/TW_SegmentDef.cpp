/*
 * Holds two child definitions for dividing an angle, a simple one and a coloured one, and returns
 * each by its id.
 */
#include "logs/params/TW_SegmentDef.h"

#include "logs/params/TW_ColoredSegmentDef.h"
#include "logs/params/TW_SimpleSegmentDef.h"

BORLEX_CLASS_IMPL(TWClass_SegmentDef, TW_Borlex)

void TWClass_SegmentDef::InitProperties()
{
    TW_Borlex::InitProperties();
    // Both children are registered side by side; nothing here chooses between them, so that is
    // left to the caller.
    InitBorlexClass<TWClass_SimpleSegmentDef>(PropSimpleSegmentDef);
    InitBorlexClass<TWClass_ColoredSegmentDef>(PropColoredSegmentDef);
}

TWClass_SimpleSegmentDef* TWClass_SegmentDef::SimpleSegmentDef() const
{
    return ChildAs<TWClass_SimpleSegmentDef>(PropSimpleSegmentDef);
}

TWClass_ColoredSegmentDef* TWClass_SegmentDef::ColoredSegmentDef() const
{
    return ChildAs<TWClass_ColoredSegmentDef>(PropColoredSegmentDef);
}
