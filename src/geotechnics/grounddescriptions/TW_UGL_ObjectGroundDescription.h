#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_UGL_Boreholes;

// The class data of a ground-description table of a location object: its borehole descriptions.
class TWClass_UGL_ObjectGroundDescription : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_ObjectGroundDescription)

    enum : uint8_t
    {
        PropUGL_Boreholes = 1,
    };

    void InitProperties() override;
    void GUID_GenerateNew() override;

    TWClass_UGL_Boreholes* UGL_Boreholes() const;
    bool InvalidConfigFile() const;
};
