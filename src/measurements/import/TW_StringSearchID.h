/*
 * Pairs a search text with an id, both kept as numbered properties that InitProperties registers
 * before the accessors use them.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// One text key with an integer id, an entry of a search index.
class TWClass_StringSearchID : public TW_Borlex
{
    BORLEX_CLASS(TWClass_StringSearchID)

    enum : uint8_t
    {
        PropSearchString = 1,
        PropStringID = 2,
    };

    void InitProperties() override;
    // The entry sorts by its text alone; the id plays no part in the order.
    TWVariant GetSortValue() const override { return TWVariant(SearchString()); }

    QString SearchString() const { return GetPVString(PropSearchString); }
    void SetSearchString(const QString& text) { SetPVString(PropSearchString, text); }
    int32_t StringID() const { return GetPVInt32(PropStringID); }
    void SetStringID(int32_t id) { SetPVInt32(PropStringID, id); }
};
