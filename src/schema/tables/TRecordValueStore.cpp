/*
 * Stores a record's field values either as a packed byte block or as an owned list of entries,
 * which takes over when values have extensions or outgrow the block. FBits holds the pointer to
 * the current form, with ExpandedBit marking the list, and 0 stands for an empty store. Texts are
 * encoded by EncodeText and reach the block through Splice. Reads walk the block from the front
 * and return views that point into the store, so a view must not outlive the next change. Removing
 * values does not turn a list back into a block; FreeAll resets the form.
 */
#include "schema/tables/TRecordValueStore.h"

#include "foundation/text/Ext_DateChars.h"
#include "foundation/text/Ext_NumberChars.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TMEMClass_RecordValues.h"

#include <QVarLengthArray>
#include <QtEndian>

#include <malloc.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

// The compact block (TBlock): a header with the bytes used and available, then one entry per value
// in list order: the field index (7 bits a byte, low bits first), a kind byte and the kind's payload.
//   Latin1, Utf16: kind 0 / 1, the length in the upper 6 bits (63: a length follows as number),
//                  then the characters (one byte / two bytes each);
//   Decimal:       kind 2, bit 2 the sign, the upper 5 bits the digits after the point, then the
//                  digits as a number;
//   Date:          kind 3, bit 2 the sign, then the day count's magnitude as number.

namespace TRecordValueStoreDetail {

enum : uint8_t
{
    KindLatin1 = 0,
    KindUtf16 = 1,
    KindDecimal = 2,
    KindDate = 3,
};
// Lengths 0 to 62 fit the upper 6 bits of the kind byte, which leaves 63 free as the mark for a
// length that follows.
constexpr uint64_t LongLength = 63;
// The largest scale that the upper 5 bits of the kind byte can hold.
constexpr int MaxScale = 31;
// The block header counts its bytes in 16 bits, so a block cannot grow beyond this.
constexpr qsizetype MaxBlockBytes = std::numeric_limits<uint16_t>::max();

using TEncoded = QVarLengthArray<uint8_t, 256>;

// Every byte but the last has its top bit set: 300 becomes AC 02, while values below 128 take a
// single byte.
inline void PutNumber(TEncoded& out, uint64_t value)
{
    while (value >= 0x80) {
        out.append(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.append(static_cast<uint8_t>(value));
}

// Reverses PutNumber and returns the position after the number. p must stand at the start of a
// complete number, since the loop ends only at a byte without the top bit.
inline const uint8_t* GetNumber(const uint8_t* p, uint64_t& value)
{
    value = 0;
    int shift = 0;
    for (;;) {
        const uint8_t byte = *p++;
        value |= static_cast<uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0)
            return p;
        shift += 7;
    }
}

// "[-](0|[1-9][0-9]*)[.[0-9]+]" of at most 19 digits and 31 decimals.
template <class Char>
bool ReadCanonicalDecimal(const Char* text, qsizetype size, bool& negative, uint64_t& magnitude, int& scale)
{
    qsizetype i = 0;
    negative = false;
    magnitude = 0;
    scale = 0;
    if (i < size && text[i] == '-') {
        negative = true;
        ++i;
    }
    if (i >= size || text[i] < '0' || text[i] > '9')
        return false;
    int digits = 0;
    // A leading zero must stand alone. "007" stops after its first zero and fails at the final
    // size test, because the magnitude 7 could not give the zeros back.
    if (text[i] == '0') {
        ++i;
        digits = 1;
    } else {
        for (; i < size && text[i] >= '0' && text[i] <= '9'; ++i) {
            // Nineteen digits fit 64 bits in every case, as 9999999999999999999 is below 2^64;
            // twenty might not.
            if (++digits > 19)
                return false;
            magnitude = magnitude * 10 + static_cast<uint64_t>(text[i] - '0');
        }
    }
    if (i < size && text[i] == '.') {
        ++i;
        for (; i < size && text[i] >= '0' && text[i] <= '9'; ++i) {
            if (++digits > 19 || ++scale > MaxScale)
                return false;
            // The decimals continue the same magnitude: "-12.50" ends as negative, magnitude 1250
            // and scale 2, which preserves the trailing zero.
            magnitude = magnitude * 10 + static_cast<uint64_t>(text[i] - '0');
        }
        // "5." is refused, because scale 0 already stands for "5" and the point would be lost.
        if (scale == 0)
            return false;
    }
    // Characters left over mean that the text is not a plain number and has to be kept as
    // characters.
    return i == size;
}

// "-12.50" gives the kind byte 2 + 4 + (2 << 3) = 22, followed by 1250 as the bytes E2 09.
void EncodeDecimal(TEncoded& out, bool negative, uint64_t magnitude, int scale)
{
    out.append(static_cast<uint8_t>(KindDecimal | (negative ? 4 : 0) | (scale << 3)));
    PutNumber(out, magnitude);
}

void EncodeDate(TEncoded& out, int32_t day)
{
    out.append(static_cast<uint8_t>(KindDate | (day < 0 ? 4 : 0)));
    // The day is widened before it is negated, as the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    PutNumber(out, day < 0 ? static_cast<uint64_t>(-static_cast<int64_t>(day)) : static_cast<uint64_t>(day));
}

void EncodeLength(TEncoded& out, uint8_t kind, qsizetype size)
{
    // A Latin1 text of 5 characters gets the single byte 5 << 2 = 20; one of 63 characters gets
    // 252 and then 63 as a number.
    if (static_cast<uint64_t>(size) < LongLength) {
        out.append(static_cast<uint8_t>(kind | (size << 2)));
        return;
    }
    out.append(static_cast<uint8_t>(kind | (LongLength << 2)));
    PutNumber(out, static_cast<uint64_t>(size));
}

// The value part of a text: numbers and dates in their canonical forms as such, else the
// characters.
template <class Char> void EncodeText(TEncoded& out, const Char* text, qsizetype size)
{
    // One character from 0x100 up sends the whole text to the two-byte form. That branch can leave
    // out the number test, because numbers consist of ASCII characters only.
    bool latin1 = true;
    if constexpr (sizeof(Char) == 2) {
        for (qsizetype i = 0; i < size && latin1; ++i)
            latin1 = text[i] < 0x100;
    }
    if (!latin1) {
        EncodeLength(out, KindUtf16, size);
        const qsizetype at = out.size();
        out.resize(at + size * 2);
        std::memcpy(out.data() + at, text, static_cast<size_t>(size) * 2);
        return;
    }
    bool negative = false;
    uint64_t magnitude = 0;
    int scale = 0;
    if (ReadCanonicalDecimal(text, size, negative, magnitude, scale)) {
        EncodeDecimal(out, negative, magnitude, scale);
        return;
    }
    int32_t day = 0;
    // Only ten characters can form a date here. The number test before this does not claim such a
    // text: in "11.02.2020" it stops at the second point, with ".2020" left over.
    if (size == 10) {
        bool isDate = false;
        if constexpr (sizeof(Char) == 2)
            isDate = Ext_DayOfDMYChars(QStringView(text, size), day);
        else
            isDate = Ext_DayOfDMYChars(QLatin1StringView(text, size), day);
        if (isDate) {
            EncodeDate(out, day);
            return;
        }
    }
    EncodeLength(out, KindLatin1, size);
    const qsizetype at = out.size();
    out.resize(at + size);
    for (qsizetype i = 0; i < size; ++i)
        out[at + i] = static_cast<uint8_t>(text[i]);
}

// Where the value part at p ends.
inline const uint8_t* SkipValue(const uint8_t* p)
{
    const uint8_t kind = *p++;
    uint64_t number = 0;
    // The stored length counts characters, so Utf16 skips twice as many bytes. Decimal and Date
    // share the default branch, since the payload of both is one number.
    switch (kind & 3) {
    case KindLatin1:
    case KindUtf16: {
        uint64_t length = kind >> 2;
        if (length == LongLength)
            p = GetNumber(p, length);
        return p + length * ((kind & 3) == KindUtf16 ? 2 : 1);
    }
    default:
        return GetNumber(p, number);
    }
}

inline const uint8_t* SkipField(const uint8_t* p, uint16_t& field)
{
    uint64_t number = 0;
    p = GetNumber(p, number);
    field = static_cast<uint16_t>(number);
    return p;
}

} // namespace TRecordValueStoreDetail

// --- TRecordValueStore ------------------------------------------------------------------------

TRecordValueStore::~TRecordValueStore()
{
    FreeAll();
}

// Leaves an empty store in block form that can be filled again. The form has to be tested first,
// because a list is deleted while a block came from realloc and goes back through free, which
// accepts null.
void TRecordValueStore::FreeAll()
{
    if (IsExpanded())
        delete List();
    else
        std::free(Block());
    FBits = 0;
}

namespace TRecordValueStoreDetail {

inline const uint8_t* DecodeAt(const uint8_t* p, uint16_t& field, TRecordValueView& view)
{
    p = SkipField(p, field);
    view = TRecordValueView();
    const uint8_t kind = *p++;
    uint64_t number = 0;
    switch (kind & 3) {
    case KindLatin1:
    case KindUtf16: {
        uint64_t length = kind >> 2;
        if (length == LongLength)
            p = GetNumber(p, length);
        const bool wide = (kind & 3) == KindUtf16;
        view.Kind = wide ? TRecordValueKind::Utf16 : TRecordValueKind::Latin1;
        // The view borrows the characters inside the encoded bytes instead of copying them, so it
        // ends when those bytes move or are freed.
        view.Bytes = reinterpret_cast<const char*>(p);
        view.Size = static_cast<qsizetype>(length);
        return p + length * (wide ? 2 : 1);
    }
    case KindDecimal:
        view.Kind = TRecordValueKind::Decimal;
        view.Negative = (kind & 4) != 0;
        view.Scale = kind >> 3;
        return GetNumber(p, view.Magnitude);
    default:
        p = GetNumber(p, number);
        view.Kind = TRecordValueKind::Date;
        view.Day = (kind & 4) != 0 ? -static_cast<int32_t>(number) : static_cast<int32_t>(number);
        return p;
    }
}

} // namespace TRecordValueStoreDetail

const uint8_t* TRecordValueStore::DecodeEntry(const uint8_t* p, uint16_t& field, TRecordValueView& view)
{
    return TRecordValueStoreDetail::DecodeAt(p, field, view);
}

// Although const, this changes the form of a compact store, which frees the block and ends every
// view taken from it. Later calls return the same list until the store is reset.
TMEMClass_RecordValues& TRecordValueStore::Expanded() const
{
    if (!IsExpanded())
        const_cast<TRecordValueStore*>(this)->Expand();
    return *List();
}

void TRecordValueStore::Expand()
{
    auto list = std::make_unique<TMEMClass_RecordValues>();
    // The views point into the block, so all texts are copied into the list before the block is
    // freed. Until then the unique_ptr owns the list, and an exception leaves the store as it was.
    ForEach([&list](uint16_t field, const TRecordValueView& view) {
        TMEMClass_RecordValue* entry = list->AppendRecordValue();
        entry->FieldIndex = field;
        entry->Value = view.ToString();
    });
    std::free(Block());
    FBits = reinterpret_cast<uintptr_t>(list.release()) | ExpandedBit;
}

qsizetype TRecordValueStore::Count() const
{
    if (IsExpanded())
        return List()->Count();
    // The block stores no entry count and its entries differ in size, so counting walks all of
    // them.
    qsizetype count = 0;
    const uint8_t* end = CompactEnd();
    uint16_t field = 0;
    for (const uint8_t* p = CompactBegin(); p < end; ++count)
        p = TRecordValueStoreDetail::SkipValue(TRecordValueStoreDetail::SkipField(p, field));
    return count;
}

bool TRecordValueStore::Find(uint16_t field, TRecordValueView& view) const
{
    if (IsExpanded()) {
        view = TRecordValueView();
        const TMEMClass_RecordValue* entry = List()->GetRecordValue(field);
        if (!entry)
            return false;
        // In list form the view points at the entry's own text and extension. A caller can tell
        // the forms apart by the kind Text, which the block never yields.
        view.Kind = TRecordValueKind::Text;
        view.Text = &entry->Value;
        view.Extension = entry->MesValExt();
        return true;
    }
    const uint8_t* end = CompactEnd();
    uint16_t entryField = 0;
    for (const uint8_t* p = CompactBegin(); p < end;) {
        const uint8_t* value = TRecordValueStoreDetail::SkipField(p, entryField);
        if (entryField == field) {
            // Decoding starts again at p, not at value, because DecodeAt reads the field number
            // itself. The first entry of the field wins, as in the list form.
            TRecordValueStoreDetail::DecodeAt(p, entryField, view);
            return true;
        }
        p = TRecordValueStoreDetail::SkipValue(value);
    }
    view = TRecordValueView();
    return false;
}

// Fills the views for several fields in one pass over the block, where separate Find calls would
// each start at the front. Fields without a value keep the empty view set at the start.
void TRecordValueStore::FindMany(const uint16_t* fields, qsizetype count, TRecordValueView* views) const
{
    for (qsizetype i = 0; i < count; ++i)
        views[i] = TRecordValueView();
    if (IsExpanded()) {
        for (qsizetype i = 0; i < count; ++i)
            Find(fields[i], views[i]);
        return;
    }
    const uint8_t* end = CompactEnd();
    // Counts the requests still open, so the walk can stop before the end of the block once all
    // are filled.
    qsizetype missing = count;
    uint16_t entryField = 0;
    for (const uint8_t* p = CompactBegin(); p < end && missing > 0;) {
        const uint8_t* value = TRecordValueStoreDetail::SkipField(p, entryField);
        const uint8_t* next = nullptr;
        for (qsizetype i = 0; i < count; ++i) {
            // A view that is already filled is left alone, so a later entry of the same field does
            // not replace the first.
            if (fields[i] == entryField && views[i].Kind == TRecordValueKind::None) {
                next = TRecordValueStoreDetail::DecodeAt(p, entryField, views[i]);
                --missing;
                break;
            }
        }
        // DecodeAt already returns the next entry's start; only an entry nobody asked for has to
        // be skipped.
        p = next ? next : TRecordValueStoreDetail::SkipValue(value);
    }
}

bool TRecordValueStore::ViewAt(qsizetype i, uint16_t& field, TRecordValueView& view) const
{
    view = TRecordValueView();
    field = 0;
    if (i < 0)
        return false;
    if (IsExpanded()) {
        const TMEMClass_RecordValues* list = List();
        if (i >= list->Count())
            return false;
        const TMEMClass_RecordValue* entry = list->At(i);
        field = entry->FieldIndex;
        view.Kind = TRecordValueKind::Text;
        view.Text = &entry->Value;
        view.Extension = entry->MesValExt();
        return true;
    }
    const uint8_t* end = CompactEnd();
    uint16_t entryField = 0;
    // i counts down to the wanted entry, so the cost grows with the position. For i = 2 two
    // entries are skipped and the third is decoded.
    for (const uint8_t* p = CompactBegin(); p < end; --i) {
        if (i == 0) {
            DecodeEntry(p, field, view);
            return true;
        }
        p = TRecordValueStoreDetail::SkipValue(TRecordValueStoreDetail::SkipField(p, entryField));
    }
    return false;
}

// Works on the block form only. It covers the whole entry, field number included, and leaves from
// and to unchanged when the field is missing.
bool TRecordValueStore::FindRange(uint16_t field, qsizetype& from, qsizetype& to) const
{
    const uint8_t* begin = CompactBegin();
    const uint8_t* end = CompactEnd();
    uint16_t entryField = 0;
    for (const uint8_t* p = begin; p < end;) {
        const uint8_t* next =
            TRecordValueStoreDetail::SkipValue(TRecordValueStoreDetail::SkipField(p, entryField));
        if (entryField == field) {
            // Offsets are handed out rather than pointers, because Splice may move the block while
            // it grows.
            from = p - begin;
            to = next - begin;
            return true;
        }
        p = next;
    }
    return false;
}

// Replaces the bytes from..to of the block with size new ones; from == to inserts, size 0 removes.
// The store must be in block form, and bytes must not point into its own block, which may move
// before they are read. The answer false means the result would exceed the block limit, and then
// nothing has changed.
bool TRecordValueStore::Splice(qsizetype from, qsizetype to, const uint8_t* bytes, qsizetype size)
{
    TBlock* block = Block();
    const qsizetype used = block ? block->Used : 0;
    // With 20 bytes used, replacing 5..9 by 6 bytes gives 20 - 4 + 6 = 22.
    const qsizetype newUsed = used - (to - from) + size;
    if (newUsed > TRecordValueStoreDetail::MaxBlockBytes)
        return false;
    // An emptied store gives up its block, so FBits returns to 0 instead of pointing to a block
    // without entries.
    if (newUsed == 0) {
        std::free(block);
        FBits = 0;
        return true;
    }
    if (!block || newUsed > block->Capacity) {
        auto* grown =
            static_cast<TBlock*>(std::realloc(block, sizeof(TBlock) + static_cast<size_t>(newUsed)));
        // A failed realloc leaves the old block valid and FBits still points to it, so the store
        // keeps its values when this throws.
        if (!grown)
            throw std::bad_alloc();
        // What the allocator gave beyond the request is room for the next value.
        const size_t usable = malloc_usable_size(grown) - sizeof(TBlock);
        // Capped because Capacity has 16 bits and the allocator may report more room than that.
        grown->Capacity = static_cast<uint16_t>(
            std::min<size_t>(usable, static_cast<size_t>(TRecordValueStoreDetail::MaxBlockBytes)));
        // A block made from null has an uninitialised header, while a grown one keeps its old
        // count.
        if (!block)
            grown->Used = 0;
        block = grown;
        // Set at once, since realloc may have freed the old address.
        FBits = reinterpret_cast<uintptr_t>(block);
    }
    uint8_t* data = block->Data();
    // The tail moves before the new bytes are written, otherwise a longer entry would overwrite
    // it. The ranges can overlap, hence memmove; an equal size or an empty tail needs no move.
    if (to != used && size != to - from)
        std::memmove(data + from + size, data + to, static_cast<size_t>(used - to));
    if (size > 0)
        std::memcpy(data + from, bytes, static_cast<size_t>(size));
    block->Used = static_cast<uint16_t>(newUsed);
    return true;
}

// Stores one encoded value under the field, in place of its first entry or else at the end. value
// is the part after the field number. A null text tells the fallback below to recover the text
// from the encoded bytes.
void TRecordValueStore::SetEncoded(uint16_t field, const uint8_t* value, qsizetype size, const QString& text)
{
    TRecordValueStoreDetail::TEncoded entry;
    TRecordValueStoreDetail::PutNumber(entry, field);
    entry.append(value, size);
    qsizetype from = 0;
    qsizetype to = 0;
    if (!FindRange(field, from, to))
        from = to = Block() ? Block()->Used : 0;
    if (Splice(from, to, entry.constData(), entry.size()))
        return;
    // Beyond what one block holds: the list takes over.
    Expand();
    // The refused Splice left the old entry in the block, so Expand has carried it into the list
    // and RecordValueNeeded finds it there. entry is a local buffer and outlives the freed block.
    if (text.isNull()) {
        uint16_t decodedField = 0;
        TRecordValueView view;
        DecodeEntry(entry.constData(), decodedField, view);
        List()->RecordValueNeeded(field)->Value = view.ToString();
    } else {
        List()->RecordValueNeeded(field)->Value = text;
    }
}

void TRecordValueStore::Set(uint16_t field, const QString& text)
{
    // Setting an empty text means removal, which in list form also frees the entry's extension.
    if (text.isEmpty()) {
        Remove(field);
        return;
    }
    if (IsExpanded()) {
        // Only the text is replaced; an extension of the entry stays.
        List()->RecordValueNeeded(field)->Value = text;
        return;
    }
    TRecordValueStoreDetail::TEncoded value;
    TRecordValueStoreDetail::EncodeText(value, text.utf16(), text.size());
    SetEncoded(field, value.constData(), value.size(), text);
}

void TRecordValueStore::SetLatin1(uint16_t field, const char* chars, qsizetype size)
{
    if (size == 0) {
        Remove(field);
        return;
    }
    if (IsExpanded()) {
        List()->RecordValueNeeded(field)->Value = QString::fromLatin1(chars, size);
        return;
    }
    TRecordValueStoreDetail::TEncoded value;
    TRecordValueStoreDetail::EncodeText(value, chars, size);
    // The null text makes SetEncoded build a QString only if the store has to change to the list.
    SetEncoded(field, value.constData(), value.size(), QString());
}

void TRecordValueStore::SetDate(uint16_t field, int32_t day)
{
    if (IsExpanded()) {
        // The ten characters carry no terminator, so the length is passed on explicitly.
        char text[10];
        Ext_DMYCharsOfDay(day, text);
        List()->RecordValueNeeded(field)->Value = QString::fromLatin1(text, 10);
        return;
    }
    TRecordValueStoreDetail::TEncoded value;
    TRecordValueStoreDetail::EncodeDate(value, day);
    SetEncoded(field, value.constData(), value.size(), QString());
}

// Adds a value without looking for an existing entry of the field, so duplicates are possible and
// Find returns the earlier one. Empty texts are not stored.
void TRecordValueStore::Append(uint16_t field, const QString& text)
{
    if (text.isEmpty())
        return;
    if (!IsExpanded()) {
        TRecordValueStoreDetail::TEncoded entry;
        TRecordValueStoreDetail::PutNumber(entry, field);
        TRecordValueStoreDetail::EncodeText(entry, text.utf16(), text.size());
        // An empty range at the end of the used bytes makes Splice append.
        const qsizetype used = Block() ? Block()->Used : 0;
        if (Splice(used, used, entry.constData(), entry.size()))
            return;
        Expand();
    }
    TMEMClass_RecordValue* entry = List()->AppendRecordValue();
    entry->FieldIndex = field;
    entry->Value = text;
}

void TRecordValueStore::Remove(uint16_t field)
{
    if (IsExpanded()) {
        List()->RemoveRecordValue(field);
        return;
    }
    qsizetype from = 0;
    qsizetype to = 0;
    // Removes the first entry only; a missing field leaves the block untouched.
    if (FindRange(field, from, to))
        Splice(from, to, nullptr, 0);
}

void TRecordValueStore::RemoveIf(const std::function<bool(uint16_t field)>& remove)
{
    if (IsExpanded()) {
        // Decided in list order, then freed from the back.
        TMEMClass_RecordValues* list = List();
        std::vector<bool> removed;
        removed.reserve(static_cast<size_t>(list->Count()));
        for (const TMEMClass_RecordValue* entry : *list)
            removed.push_back(remove(entry->FieldIndex));
        // Going backwards keeps the positions in removed valid, because freeing an entry shifts
        // only those behind it.
        for (qsizetype i = list->Count() - 1; i >= 0; --i) {
            if (removed[static_cast<size_t>(i)])
                list->AtFree(i);
        }
        return;
    }
    TBlock* block = Block();
    if (!block)
        return;
    uint8_t* data = block->Data();
    const uint8_t* end = data + block->Used;
    uint8_t* kept = data;
    uint16_t field = 0;
    for (const uint8_t* p = data; p < end;) {
        const uint8_t* next =
            TRecordValueStoreDetail::SkipValue(TRecordValueStoreDetail::SkipField(p, field));
        if (!remove(field)) {
            // Kept entries slide towards the front within the same block. kept never passes p, so
            // nothing unread is overwritten, but source and target may overlap.
            std::memmove(kept, p, static_cast<size_t>(next - p));
            kept += next - p;
        }
        p = next;
    }
    block->Used = static_cast<uint16_t>(kept - data);
    if (block->Used == 0)
        FreeAll();
}

// Replaces each field number by map's answer and keeps the order of the values. Two fields mapped
// to the same number remain two entries.
void TRecordValueStore::RemapFields(const std::function<uint16_t(uint16_t field)>& map)
{
    if (IsExpanded()) {
        for (TMEMClass_RecordValue* entry : *List())
            entry->FieldIndex = map(entry->FieldIndex);
        return;
    }
    const TBlock* block = Block();
    if (!block)
        return;
    // Field numbers may change their width: the entries are written anew.
    QVarLengthArray<uint8_t, 256> rebuilt;
    const uint8_t* end = block->Data() + block->Used;
    uint16_t field = 0;
    for (const uint8_t* p = block->Data(); p < end;) {
        const uint8_t* value = TRecordValueStoreDetail::SkipField(p, field);
        const uint8_t* next = TRecordValueStoreDetail::SkipValue(value);
        TRecordValueStoreDetail::TEncoded number;
        TRecordValueStoreDetail::PutNumber(number, map(field));
        rebuilt.append(number.constData(), number.size());
        // The value bytes are copied as they are; only the number before them can change its size,
        // for example from one byte for 127 to two for 128.
        rebuilt.append(value, next - value);
        p = next;
    }
    const qsizetype used = block->Used;
    if (!Splice(0, used, rebuilt.constData(), rebuilt.size())) {
        // Wider numbers no longer fit: the list takes over, with the new indexes.
        Expand();
        // The refused Splice left the old numbers in place, so map is asked a second time for each
        // entry and must give the same answer for the same field.
        for (TMEMClass_RecordValue* entry : *List())
            entry->FieldIndex = map(entry->FieldIndex);
    }
}

void TRecordValueStore::Clear()
{
    FreeAll();
}

void TRecordValueStore::AssignFrom(const TRecordValueStore& source)
{
    if (&source == this)
        return;
    // A list may hold extensions, which the block cannot express, so AssignEntries decides which
    // form the copy takes.
    if (source.IsExpanded()) {
        AssignEntries(*source.List());
        return;
    }
    FreeAll();
    const TBlock* block = source.Block();
    if (!block)
        return;
    // The bytes hold no pointers, so copying them copies the values; they came from one block and
    // therefore fit into another.
    Splice(0, 0, block->Data(), block->Used);
}

void TRecordValueStore::AssignEntries(const TMEMClass_RecordValues& entries)
{
    // The block has no place for an extension, and Append would drop an empty text, so one such
    // entry makes the whole copy a list. This is settled before FreeAll; entries must not be the
    // store's own list, which FreeAll deletes.
    const bool compact = std::all_of(entries.begin(), entries.end(), [](const TMEMClass_RecordValue* entry) {
        return entry && !entry->Value.isEmpty() && !entry->MesValExt();
    });
    FreeAll();
    if (!compact) {
        auto list = std::make_unique<TMEMClass_RecordValues>();
        list->AssignClass(entries);
        FBits = reinterpret_cast<uintptr_t>(list.release()) | ExpandedBit;
        return;
    }
    // Append may still change to the list on the way, when the encoded values outgrow one block.
    for (const TMEMClass_RecordValue* entry : entries)
        Append(entry->FieldIndex, entry->Value);
}

void TRecordValueStore::CopyTo(TMEMClass_RecordValues& entries) const
{
    if (IsExpanded()) {
        entries.AssignClass(*List());
        return;
    }
    // The target's earlier entries are freed first, so it ends with just this store's values in
    // their order.
    entries.FreeAll();
    ForEach([&entries](uint16_t field, const TRecordValueView& view) {
        TMEMClass_RecordValue* entry = entries.AppendRecordValue();
        entry->FieldIndex = field;
        entry->Value = view.ToString();
    });
}

bool TRecordValueStore::SameText(const TRecordValueView& a, const TRecordValueView& b)
{
    // Compact means that the view carries a decoded form, neither an empty view nor a pointer to a
    // list entry's text.
    const bool compactA = a.Kind != TRecordValueKind::None && a.Kind != TRecordValueKind::Text;
    const bool compactB = b.Kind != TRecordValueKind::None && b.Kind != TRecordValueKind::Text;
    if (compactA && compactB) {
        // Each text has one compact form.
        if (a.Kind != b.Kind)
            return false;
        switch (a.Kind) {
        case TRecordValueKind::Latin1:
            return a.Size == b.Size && std::memcmp(a.Bytes, b.Bytes, static_cast<size_t>(a.Size)) == 0;
        case TRecordValueKind::Utf16:
            return a.Size == b.Size && std::memcmp(a.Bytes, b.Bytes, static_cast<size_t>(a.Size) * 2) == 0;
        case TRecordValueKind::Decimal:
            // Comparing the parts compares the texts: "1.5" is 15 with scale 1 and "1.50" is 150
            // with scale 2, so they differ.
            return a.Negative == b.Negative && a.Magnitude == b.Magnitude && a.Scale == b.Scale;
        default:
            return a.Day == b.Day;
        }
    }
    // Reached when at least one side is no compact view. A missing value equals an empty text, and
    // texts are built only if both sides have content.
    if (a.IsEmpty() || b.IsEmpty())
        return a.IsEmpty() == b.IsEmpty();
    return a.ToString() == b.ToString();
}

// --- TRecordValueStore::TAppender ---------------------------------------------------------------

void TRecordValueStore::TAppender::AppendUtf16LE(uint16_t field, const char* bytes, qsizetype units)
{
    // The units are copied into a char16_t buffer, because bytes need not be aligned for 16-bit
    // access; on big-endian machines each unit is swapped as well.
    QVarLengthArray<char16_t, 128> text(units);
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        std::memcpy(text.data(), bytes, static_cast<size_t>(units) * 2);
    } else {
        for (qsizetype i = 0; i < units; ++i)
            text[i] = qFromLittleEndian<char16_t>(bytes + i * 2);
    }
    // Same entry layout as in the block, so Commit can hand over the collected bytes without
    // encoding them again.
    TRecordValueStoreDetail::PutNumber(FBytes, field);
    TRecordValueStoreDetail::EncodeText(FBytes, text.constData(), units);
}

void TRecordValueStore::TAppender::Append(uint16_t field, const QString& text)
{
    TRecordValueStoreDetail::PutNumber(FBytes, field);
    TRecordValueStoreDetail::EncodeText(FBytes, text.utf16(), text.size());
}

void TRecordValueStore::TAppender::AppendLatin1(uint16_t field, const char* chars, qsizetype size)
{
    TRecordValueStoreDetail::PutNumber(FBytes, field);
    TRecordValueStoreDetail::EncodeText(FBytes, chars, size);
}

void TRecordValueStore::TAppender::AppendUtf16(uint16_t field, const char16_t* units, qsizetype size)
{
    TRecordValueStoreDetail::PutNumber(FBytes, field);
    TRecordValueStoreDetail::EncodeText(FBytes, units, size);
}

void TRecordValueStore::TAppender::Commit()
{
    if (FBytes.isEmpty())
        return;
    // Inserts all values at once, with a single allocation at most. The range 0, 0 is the front,
    // whereas the fallback below appends at the end, so both give the same order only for an empty
    // store.
    if (FStore.Splice(0, 0, FBytes.constData(), FBytes.size()))
        return;
    // More than one block holds: the values go one by one, as Append takes them.
    uint16_t field = 0;
    TRecordValueView view;
    const uint8_t* end = FBytes.constData() + FBytes.size();
    for (const uint8_t* p = FBytes.constData(); p < end;) {
        // The views point into FBytes, not into the store, so they remain valid while Append grows
        // the block or changes it to the list.
        p = DecodeEntry(p, field, view);
        FStore.Append(field, view.ToString());
    }
}
