#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

// How a filter condition compares a cell.
enum TBorlexCxFilterOperator : uint8_t
{
    gcx_foEqual,
    gcx_foNotEqual,
    gcx_foLess,
    gcx_foLessEqual,
    gcx_foGreater,
    gcx_foGreaterEqual,
    gcx_foContains,
    gcx_foNotContains,
    gcx_foBeginsWith,
    gcx_foEndsWith,
    gcx_foBlanks,
    gcx_foNonBlanks,
};

// One condition of a grid filter on one field.
struct TBorlexCxFilterCondition
{
    int FieldIndex = -1;
    TBorlexCxFilterOperator Operator = gcx_foEqual;
    // The value as the cell shows it.
    QString DisplayValue;
};

// The comparable form of a cell: a number (numbers, dates and times) or a text.
struct TBorlexCxSortKey
{
    bool IsNumber = false;
    double Number = 0.0;
    QString Text;
    bool IsEmpty() const { return !IsNumber && Text.isEmpty(); }
};

// The filter of a grid view: conditions on one field are joined by OR, those on different fields
// by AND. Its stream form is the grid's own (a version byte and the conditions), kept behind "Hex:"
// in saved views.
class TBorlexCxFilterCriteria
{
public:
    std::vector<TBorlexCxFilterCondition> Conditions;

    bool IsEmpty() const { return Conditions.empty(); }
    void Clear() { Conditions.clear(); }
    // Conditions of other fields stay.
    void SetFieldConditions(int fieldIndex, const std::vector<TBorlexCxFilterCondition>& conditions);
    void RemoveField(int fieldIndex);
    bool HasField(int fieldIndex) const;

    // keyOf gives the cell of a field as a key; parseKey reads a condition's value for the field.
    bool Matches(const std::function<TBorlexCxSortKey(int fieldIndex)>& keyOf,
                 const std::function<TBorlexCxSortKey(int fieldIndex, const QString& text)>& parseKey) const;

    QByteArray SaveToBytes() const;
    // False, and the criteria unchanged, for bytes that are not such a stream.
    bool LoadFromBytes(const QByteArray& bytes);
    // "Hex:" and the bytes; and back (false for anything else).
    QString ToHex() const;
    bool FromHex(const QString& text);
    // The readable form, fields named by the function.
    QString FilterText(const std::function<QString(int fieldIndex)>& fieldCaption) const;

    bool operator==(const TBorlexCxFilterCriteria& other) const;

    // Compares two keys: numbers as numbers, texts ignoring case; an empty key comes first.
    static int CompareKeys(const TBorlexCxSortKey& left, const TBorlexCxSortKey& right);
};
