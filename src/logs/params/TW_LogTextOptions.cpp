/*
 * Creates the options of the layer texts and the line object for their ticks, with depth and
 * description drawing switched on by default.
 */
#include "logs/params/TW_LogTextOptions.h"

#include "foundation/model/TW_Property.h"
#include "graphics/elements/lines/TW_Line.h"

BORLEX_CLASS_IMPL(TWClass_LogTextOptions, TW_Borlex)

void TWClass_LogTextOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropTextTRC);
    if (InitProperty<TW_PropertyByte>(PropDrawDepth))
        SetDrawDepth(true);
    InitProperty<TW_PropertyByte>(PropAbsoluteDepth);
    if (InitProperty<TW_PropertyByte>(PropDrawData))
        SetDrawData(true);
    InitProperty<TW_PropertyByte>(PropDepthRelatedComponents);
    InitProperty<TW_PropertyByte>(PropTextAlignTRC);
    InitBorlexClass<TWClass_Line>(PropTextTicks);
    InitProperty<TW_PropertyByte>(PropTextOnLayerBottomOnly);
    InitProperty<TW_PropertyByte>(PropUseObjectAngle);
    InitProperty<TW_PropertyByte>(PropSetDecimals);
    // SetDecimals(2) picks the overload that takes a number and writes PropDecimals. The
    // SetDecimals() without arguments reads the flag PropSetDecimals, which is written by
    // SetSetDecimals.
    if (InitProperty<TW_PropertyByte>(PropDecimals))
        SetDecimals(2);
}

TWClass_Line* TWClass_LogTextOptions::TextTicks() const
{
    return ChildAs<TWClass_Line>(PropTextTicks);
}
