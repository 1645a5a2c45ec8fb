#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_GraphicElementar;
class TWClass_Record;
class TWClass_WorldPoints3D;

// A line or a closed polyline of a section drawing placed in 3-D space, with the attribute record
// of the element it was made from.
class TWClass_World3DObject : public TW_Borlex
{
    BORLEX_CLASS(TWClass_World3DObject)

    enum : uint8_t
    {
        PropObjectType = 1,
        PropWorldPoints3D = 2,
        PropAttributeRecord = 3,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;

    // The element type: 25 line, 26 polyline.
    uint8_t ObjectType() const { return GetPVByte(PropObjectType); }
    void SetObjectType(uint8_t type) { SetPVByte(PropObjectType, type); }
    TWClass_WorldPoints3D* WorldPoints3D() const;
    TWClass_Record* AttributeRecord() const;

    // The section element the object was made from; not owned.
    TWClass_GraphicElementar* GraphicDrawElement = nullptr;
};
