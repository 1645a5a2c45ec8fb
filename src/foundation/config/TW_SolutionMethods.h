#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_IDList;

// The commands a solution design hides, by method identifier.
class TWClass_SolutionMethods : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SolutionMethods)

    enum : uint8_t
    {
        HiddenMethodsIdent = 1,
    };

    void InitProperties() override;

    TWClass_IDList* HiddenMethods() const;
};
