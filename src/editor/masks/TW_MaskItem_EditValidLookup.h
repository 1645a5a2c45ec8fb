/*
 * Wraps the offered values in a class whose one child is a string list.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_StringList;

// The values an input field offers.
class TWClass_MaskItem_EditValidLookup : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MaskItem_EditValidLookup)

    enum : uint8_t
    {
        PropStrings = 1,
    };

    void InitProperties() override;
    // "Values".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 64; }

    // Though the method is const, the list it returns can be modified.
    TWClass_StringList* Strings() const;
};
