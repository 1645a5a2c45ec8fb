#pragma once

#include "foundation/text/TRecordValueView.h"

#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <cstdint>
#include <functional>

class TMEMClass_RecordValues;

// The values of one record in the order they were added, each with its field index. Values are
// held compactly (numbers and dates in their text forms as digits, other texts as characters,
// one block for all) until someone needs the entries of the expanded list (TMEMClass_RecordValues):
// from then on the record keeps that list, whose entries callers may hold and change. Every text
// reads back exactly as it was written.
class TRecordValueStore
{
public:
    TRecordValueStore() = default;
    ~TRecordValueStore();
    TRecordValueStore(const TRecordValueStore&) = delete;
    TRecordValueStore& operator=(const TRecordValueStore&) = delete;

    bool IsExpanded() const { return (FBits & ExpandedBit) != 0; }
    // The expanded list, built from the compact values the first time.
    TMEMClass_RecordValues& Expanded() const;

    qsizetype Count() const;
    // The first value of the field; false (view None) when there is none.
    bool Find(uint16_t field, TRecordValueView& view) const;
    // Find for each of count distinct fields at once.
    void FindMany(const uint16_t* fields, qsizetype count, TRecordValueView* views) const;
    // The i-th value in list order; false outside the list.
    bool ViewAt(qsizetype i, uint16_t& field, TRecordValueView& view) const;
    // fn(uint16_t field, const TRecordValueView& view) for every value in list order; the values must
    // not change meanwhile.
    template <class Fn> void ForEach(Fn&& fn) const;

    // The first value of the field takes the text, in its place; a new field's value is appended.
    // An empty text removes the first value of the field.
    void Set(uint16_t field, const QString& text);
    // The same for a text of Latin-1 characters.
    void SetLatin1(uint16_t field, const char* chars, qsizetype size);
    // The date "dd.mm.yyyy" of an existing day.
    void SetDate(uint16_t field, int32_t day);
    // Appends without looking for a value of the field; an empty text is ignored.
    void Append(uint16_t field, const QString& text);
    void Remove(uint16_t field);
    // Removes the values whose field index the predicate accepts, keeping the order of the others.
    void RemoveIf(const std::function<bool(uint16_t field)>& remove);
    // Every field index f becomes map(f), which must lie in 0..65535.
    void RemapFields(const std::function<uint16_t(uint16_t field)>& map);
    // No values, held compactly again.
    void Clear();
    // A copy of the source's values (extensions included) replaces these.
    void AssignFrom(const TRecordValueStore& source);
    // The entries replace these values, held compactly unless an entry has an extension or no text.
    void AssignEntries(const TMEMClass_RecordValues& entries);
    // The values as entries of the list (extensions copied).
    void CopyTo(TMEMClass_RecordValues& entries) const;
    // The same text (both present or both missing).
    static bool SameText(const TRecordValueView& a, const TRecordValueView& b);

    // Fills an empty store in one step: the values are appended in list order, each as Append
    // would take it, and reach the store at Commit.
    class TAppender
    {
    public:
        explicit TAppender(TRecordValueStore& store) : FStore(store) {}
        // A non-empty text of units UTF-16 code units, little-endian at bytes (not aligned).
        void AppendUtf16LE(uint16_t field, const char* bytes, qsizetype units);
        // A non-empty text.
        void Append(uint16_t field, const QString& text);
        // A non-empty text of Latin-1 characters, or of UTF-16 code units, as Append takes it.
        void AppendLatin1(uint16_t field, const char* chars, qsizetype size);
        void AppendUtf16(uint16_t field, const char16_t* units, qsizetype size);
        void Commit();

    private:
        TRecordValueStore& FStore;
        QVarLengthArray<uint8_t, 256> FBytes;
    };

private:
    static constexpr uintptr_t ExpandedBit = 1;

    // The compact block: the bytes used and available, then the values' bytes.
    struct TBlock
    {
        uint16_t Used;
        uint16_t Capacity;

        uint8_t* Data() { return reinterpret_cast<uint8_t*>(this) + sizeof(TBlock); }
        const uint8_t* Data() const { return reinterpret_cast<const uint8_t*>(this) + sizeof(TBlock); }
    };
    TBlock* Block() const { return reinterpret_cast<TBlock*>(FBits); }
    TMEMClass_RecordValues* List() const
    {
        return reinterpret_cast<TMEMClass_RecordValues*>(FBits & ~ExpandedBit);
    }
    const uint8_t* CompactBegin() const { return FBits ? Block()->Data() : nullptr; }
    const uint8_t* CompactEnd() const { return FBits ? Block()->Data() + Block()->Used : nullptr; }
    // Reads the value at p; returns where the next one starts.
    static const uint8_t* DecodeEntry(const uint8_t* p, uint16_t& field, TRecordValueView& view);
    void FreeAll();
    void Expand();
    // Replaces bytes [from, to) of the block by the encoded value (to == from inserts); false when
    // the block would grow beyond what it can address.
    bool Splice(qsizetype from, qsizetype to, const uint8_t* bytes, qsizetype size);
    void SetEncoded(uint16_t field, const uint8_t* value, qsizetype size, const QString& text);
    // The byte range of the first value of the field; false when there is none.
    bool FindRange(uint16_t field, qsizetype& from, qsizetype& to) const;

    // A compact block, or the expanded list with ExpandedBit set; 0 for no values.
    uintptr_t FBits = 0;
};

template <class Fn> void TRecordValueStore::ForEach(Fn&& fn) const
{
    uint16_t field = 0;
    TRecordValueView view;
    if (IsExpanded()) {
        const qsizetype count = Count();
        for (qsizetype i = 0; i < count; ++i) {
            ViewAt(i, field, view);
            fn(field, view);
        }
        return;
    }
    const uint8_t* end = CompactEnd();
    for (const uint8_t* p = CompactBegin(); p < end;) {
        p = DecodeEntry(p, field, view);
        fn(field, view);
    }
}
