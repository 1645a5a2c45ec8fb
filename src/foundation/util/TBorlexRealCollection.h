#pragma once

#include <QtGlobal>

#include <vector>

// A list of doubles, optionally without duplicates (exact equality), with median and percentile.
class TBorlexRealCollection
{
public:
    using const_iterator = std::vector<double>::const_iterator;

    explicit TBorlexRealCollection(bool duplicates = true) : FDuplicates(duplicates) {}

    bool Duplicates() const { return FDuplicates; }
    qsizetype Count() const { return static_cast<qsizetype>(FItems.size()); }
    // Range-checked; a bad index raises the list-index error.
    double Items(qsizetype index) const;
    double operator[](qsizetype index) const { return Items(index); }
    const_iterator begin() const { return FItems.cbegin(); }
    const_iterator end() const { return FItems.cend(); }

    // False, and nothing added, when duplicates are not allowed and the value is present.
    bool Add(double value);
    void Clear() { FItems.clear(); }
    // Ascending; NaN values go last.
    void Sort();
    qsizetype IndexOf(double value) const;

    // Both sort the list, which stays sorted afterwards. An empty list gives 0.
    double Median();
    // Percent from 0 (the minimum) to 100 (the maximum); outside that range 0.
    double Percentile(double percent);

private:
    std::vector<double> FItems;
    bool FDuplicates;
};
