#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

// The number → position index of a sign or symbol library: numbers are kept as the files store
// them (16 bits) and looked up as signed 16-bit numbers, so numbers above 32767 are never found.
class TW_LibraryNumberIndex
{
public:
    void Clear() { FItems.clear(); }

    // Adds the number at the position; false (and nothing added) when the number is there already.
    bool Insert(uint16_t number, int32_t position)
    {
        const auto at = LowerBound(number);
        if (at != FItems.end() && at->first == number)
            return false;
        FItems.insert(at, {number, position});
        return true;
    }

    // The position of the number; -1 when the library has no such number.
    int32_t Find(int32_t number) const
    {
        const auto key = int16_t(uint16_t(number));
        if (key < 0)
            return -1;
        const auto at = LowerBound(uint16_t(key));
        return at != FItems.end() && at->first == uint16_t(key) ? at->second : -1;
    }

private:
    using TItems = std::vector<std::pair<uint16_t, int32_t>>;

    TItems::const_iterator LowerBound(uint16_t number) const
    {
        return std::lower_bound(FItems.begin(), FItems.end(), number,
                                [](const auto& item, uint16_t key) { return item.first < key; });
    }
    TItems::iterator LowerBound(uint16_t number)
    {
        return std::lower_bound(FItems.begin(), FItems.end(), number,
                                [](const auto& item, uint16_t key) { return item.first < key; });
    }

    TItems FItems;
};
