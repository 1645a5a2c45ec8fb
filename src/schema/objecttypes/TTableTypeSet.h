#pragma once

#include <bitset>
#include <cstdint>
#include <initializer_list>

// A set of table types (Tab_Type values 0 to 255). A table whose type lies above 255 is in no set.
using TTableTypeSet = std::bitset<256>;

// The set of the listed types; types above 255 are left out.
inline TTableTypeSet MakeTableTypeSet(std::initializer_list<uint16_t> types)
{
    TTableTypeSet set;
    for (const uint16_t type : types) {
        if (type < set.size())
            set.set(type);
    }
    return set;
}

// Whether the type is in the set; never for a type above 255.
inline bool TableTypeInSet(const TTableTypeSet& set, uint32_t type)
{
    return type < set.size() && set.test(type);
}
