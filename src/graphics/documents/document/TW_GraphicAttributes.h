#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_ObjectType;
class TWClass_ObjectTypeDescription;
class TWClass_TableStructure;

// The attribute tables of the lines and polylines drawn in a graphic: the object type they belong
// to and the structures of its line table and its polyline table.
class TWClass_GraphicAttributes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GraphicAttributes)

    enum : uint8_t
    {
        PropObjectTypeDescription = 1,
        PropLineAttributes = 2,
        PropPolylineAttributes = 3,
    };

    void InitProperties() override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    TWClass_ObjectTypeDescription* ObjectTypeDescription() const;
    TWClass_TableStructure* LineAttributes() const;
    TWClass_TableStructure* PolylineAttributes() const;
    // An object type is named.
    bool Defined() const;

    // Both tables emptied, the object type taken; then of the type's tables found in the system's
    // definitions (type 65510 left out) the one with option word 2 becomes the line table, the one
    // with 1 the polyline table; a later one replaces an earlier.
    void SetFromObjectType(const TWClass_ObjectType& objectType);
    // The object type of the descriptor in the system's definitions; nothing when there is none.
    void SetNewLTPDescriptor(const QString& descriptor);
};
