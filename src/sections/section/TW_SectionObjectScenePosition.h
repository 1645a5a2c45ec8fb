/*
 * Declares a stored record that ties a pair of x and y offsets to a scene id.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// The offsets of one scene's element of one section object, in page units.
class TWClass_SectionObjectScenePosition : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SectionObjectScenePosition)

    enum : uint8_t
    {
        // The accessors below use the same ids and value types as InitProperties, so a changed
        // type has to be changed in both.
        PropSceneID = 1,
        PropX = 2,
        PropY = 3,
    };

    void InitProperties() override;

    uint32_t SceneID() const { return GetPVWord32(PropSceneID); }
    void SetSceneID(uint32_t id) { SetPVWord32(PropSceneID, id); }
    int32_t X() const { return GetPVInt32(PropX); }
    void SetX(int32_t value) { SetPVInt32(PropX, value); }
    int32_t Y() const { return GetPVInt32(PropY); }
    void SetY(int32_t value) { SetPVInt32(PropY, value); }
};
