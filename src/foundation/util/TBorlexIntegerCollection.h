#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <vector>

// A list of 32-bit integers, optionally without duplicates, with free-value search.
class TBorlexIntegerCollection
{
public:
    using const_iterator = std::vector<int32_t>::const_iterator;

    explicit TBorlexIntegerCollection(bool duplicates = true) : FDuplicates(duplicates) {}

    bool Duplicates() const { return FDuplicates; }
    qsizetype Count() const { return static_cast<qsizetype>(FItems.size()); }
    // Range-checked; a bad index raises the list-index error.
    int32_t Items(qsizetype index) const;
    int32_t operator[](qsizetype index) const { return Items(index); }
    const_iterator begin() const { return FItems.cbegin(); }
    const_iterator end() const { return FItems.cend(); }

    // False, and nothing added, when duplicates are not allowed and the value is present.
    bool Add(int32_t value);
    void Clear() { FItems.clear(); }
    void Sort();
    qsizetype IndexOf(int32_t value) const;

    // Both sort the list, which stays sorted afterwards.
    // The smallest value of 1 or more that the list does not hold.
    int32_t GetFirstFreeValue();
    // The largest value + 1, 1 for an empty list.
    int32_t GetNextFreeValue();

    // The values in their current order, separated by the delimiter.
    QString GetAsString(QChar delimiter) const;

private:
    std::vector<int32_t> FItems;
    bool FDuplicates;
};
