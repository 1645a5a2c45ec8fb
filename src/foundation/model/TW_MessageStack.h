#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_StringList;

// A list of messages collected for a caller that reads them later (the automation interface keeps
// one for its client).
class TWClass_MessageStack : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MessageStack)

    enum : uint8_t
    {
        PropMessages = 1,
    };

    void InitProperties() override;
    TWClass_StringList* Messages() const;
};
