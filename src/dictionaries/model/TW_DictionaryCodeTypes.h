#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_IDList;

// The code-type ids of a code or of a type parameter: its types, transitions and attributes.
class TWClass_DictionaryCodeTypes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DictionaryCodeTypes)

    enum : uint8_t
    {
        PropTypes = 1,
        PropTransitions = 2,
        PropAttributes = 3,
    };

    void InitProperties() override;
    // "not defined".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 190; }

    TWClass_IDList* Types() const;
    TWClass_IDList* Transitions() const;
    TWClass_IDList* Attributes() const;
    // The list by number: 0 types, 1 transitions, any other the attributes.
    TWClass_IDList* ListByNumber(int32_t listNumber) const;
    // The three lists together hold an id.
    bool HasTypeInfo() const;
};
