#pragma once

#include "foundation/model/TW_Borlex.h"

// The items and subgroups of an export group, in drawing order.
class TWClass_GrfExpElements : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrfExpElements)

    void InitProperties() override;
};
