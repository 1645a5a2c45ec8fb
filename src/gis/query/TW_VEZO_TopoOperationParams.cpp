/*
 * Creates two option objects as children under fixed property numbers and hands them out again by
 * those same numbers, each cast to its own type.
 */
#include "gis/query/TW_VEZO_TopoOperationParams.h"

#include "gis/query/TW_VEZO_BufferOptions.h"
#include "gis/query/TW_VEZO_CompareOptions.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_TopoOperationParams, TW_Borlex)

void TWClass_VEZO_TopoOperationParams::InitProperties()
{
    // The base class sets up its own properties before the children are added.
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_VEZO_BufferOptions>(PropBufferOptions);
    InitBorlexClass<TWClass_VEZO_CompareOptions>(PropCompareOptions);
}

TWClass_VEZO_BufferOptions* TWClass_VEZO_TopoOperationParams::BufferOptions() const
{
    return ChildAs<TWClass_VEZO_BufferOptions>(PropBufferOptions);
}

TWClass_VEZO_CompareOptions* TWClass_VEZO_TopoOperationParams::CompareOptions() const
{
    return ChildAs<TWClass_VEZO_CompareOptions>(PropCompareOptions);
}
