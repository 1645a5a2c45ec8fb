#pragma once

#include "foundation/model/TW_Borlex.h"

// The node of the system definitions below the application root; it holds nothing itself and
// leads object paths to the system's object types, dictionaries and measurement description.
class TWClass_SystemConfiguration : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SystemConfiguration)

    TW_Borlex* ObjectPathFindItem(uint16_t classNumber, TWClass_BorlexObjectPathItem* pathItem) override;
};
