/*
 * Declares a parameter object that reaches its two option children by property number instead of
 * holding them in fields of its own.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_VEZO_BufferOptions;
class TWClass_VEZO_CompareOptions;

// The buffer and comparison options of a topology operation.
class TWClass_VEZO_TopoOperationParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_TopoOperationParams)

    enum : uint8_t
    {
        PropBufferOptions = 1,
        PropCompareOptions = 2,
    };

    void InitProperties() override;

    TWClass_VEZO_BufferOptions* BufferOptions() const;
    TWClass_VEZO_CompareOptions* CompareOptions() const;
};
