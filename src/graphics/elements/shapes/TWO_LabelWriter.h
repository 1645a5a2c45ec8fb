#pragma once

#include <QString>

#include <cstdint>

class TW_Borlex;
class TWClass_GrfExpGroup;
class TWO_DeviceContext;
class TWO_System;

// The short labels that marks write beside themselves (the "SW", "BW" and "KW" of groundwater
// marks): the text elements, which come later, install their writer here. Until then the quiet
// default writes nothing.
class TWO_LabelWriter
{
public:
    TWO_LabelWriter() = default;
    virtual ~TWO_LabelWriter() = default;
    TWO_LabelWriter(const TWO_LabelWriter&) = delete;
    TWO_LabelWriter& operator=(const TWO_LabelWriter&) = delete;

    // Writes the text left aligned at (x, y) in page units, in a font of fontSize points and the
    // colour, on the device or (given one) into the export group on the layer. owner is the object
    // the label belongs to.
    virtual void WriteLabel(TWO_DeviceContext* /*dc*/, TWClass_GrfExpGroup* /*parentClass*/,
                            const TWO_System& /*world*/, uint8_t /*layer*/, const TW_Borlex* /*owner*/,
                            int32_t /*fontSize*/, uint32_t /*fontColor*/, const QString& /*text*/,
                            int32_t /*x*/, int32_t /*y*/)
    {
    }

    static TWO_LabelWriter& Current();
    // Makes the writer current (none: the quiet default) and returns the one it replaces.
    static TWO_LabelWriter* Install(TWO_LabelWriter* writer);
};
