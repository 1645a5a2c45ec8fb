#pragma once

#include "foundation/text/TW_Variant.h"
#include "foundation/util/TBorlexSortedObjectCollection.h"

#include <cstdint>

class TW_Borlex;
class TW_Object;

// Three-way comparison of two sort values. The first value's kind decides: 32-bit signed, double,
// and unsigned 8/16/32-bit compare as numbers, texts ordinally (letters A to Z folded when
// ignoreCase is set); any other kind raises "TW_OBJ: Variant Sort VarType undefined".
int CompareSortValues(const TWVariant& a, const TWVariant& b, bool ignoreCase);
// The family of keys CompareSortValues orders consistently: 0 the numbers it compares (a double
// only when it is a number), 1 texts, -1 anything else.
int SortValueFamily(const TWVariant& key);

// Sorted auxiliary lists of child objects: duplicates allowed, items not owned.
class TW_BorlexSort : public TBorlexSortedObjectCollection<TW_Borlex>
{
public:
    explicit TW_BorlexSort(bool ignoreCase);
    TWVariant KeyOf(const TW_Borlex* item) const override;
    int Compare(const TWVariant& key1, const TWVariant& key2) const override;
    int KeyFamily(const TWVariant& key) const override { return SortValueFamily(key); }

    bool IgnoreCase = false;
};

class TW_BorlexSortByValue : public TBorlexSortedObjectCollection<TW_Borlex>
{
public:
    TW_BorlexSortByValue(uint8_t propertyId, bool ignoreCase);
    TWVariant KeyOf(const TW_Borlex* item) const override;
    int Compare(const TWVariant& key1, const TWVariant& key2) const override;
    int KeyFamily(const TWVariant& key) const override { return SortValueFamily(key); }

    uint8_t PropertyID = 0;
    bool IgnoreCase = false;
};

class TW_BorlexSortByID : public TBorlexSortedObjectCollection<TW_Borlex>
{
public:
    TW_BorlexSortByID();
    TWVariant KeyOf(const TW_Borlex* item) const override;
    int Compare(const TWVariant& key1, const TWVariant& key2) const override;
    int KeyFamily(const TWVariant&) const override { return 0; }
};

// Orders the items of an object by their idents (class XML writes them in this order).
class TW_ObjectSortByFIdent : public TBorlexSortedObjectCollection<TW_Object>
{
public:
    TW_ObjectSortByFIdent();
    TWVariant KeyOf(const TW_Object* item) const override;
    int Compare(const TWVariant& key1, const TWVariant& key2) const override;
    int KeyFamily(const TWVariant&) const override { return 0; }
};
