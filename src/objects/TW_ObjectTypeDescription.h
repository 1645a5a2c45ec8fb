/*
 * Holds a descriptor, a display name and an option word as numbered properties, reached through
 * typed accessors that store values without checking them.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// Names the object type a graphic attribute belongs to.
class TWClass_ObjectTypeDescription : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ObjectTypeDescription)

    enum : uint8_t
    {
        // InitProperties creates the properties under these numbers, and the accessors read and
        // write by them, so number and value type must match in both places.
        PropDescriptor = 1,
        PropDisplayName = 2,
        PropOptions = 3,
    };

    void InitProperties() override;

    QString Descriptor() const { return GetPVString(PropDescriptor); }
    void SetDescriptor(const QString& descriptor) { SetPVString(PropDescriptor, descriptor); }
    QString DisplayName() const { return GetPVString(PropDisplayName); }
    void SetDisplayName(const QString& name) { SetPVString(PropDisplayName, name); }
    uint32_t Options() const { return GetPVWord32(PropOptions); }
    void SetOptions(uint32_t options) { SetPVWord32(PropOptions, options); }
};
