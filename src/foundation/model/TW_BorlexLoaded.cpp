/*
 * Reads an object record into a list of items, writes it back, and gives the items away one by one
 * to declared objects. Load keeps the source bytes and builds one 16-bit key per item, so lookups
 * by ident and class need not touch the items. Giving an item away leaves an empty slot and raises
 * FHandedOver; ReadAgain parses the kept bytes from the first item to refill such slots. Code that
 * walks the items must therefore refill them first, as Store and CollectItemKeys do. Records not
 * read from a stream have no bytes to go back to, so they give out clones and leave their slots
 * filled.
 */
#include "foundation/model/TW_BorlexLoaded.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TSWriter.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"

#include <algorithm>
#include <array>

BORLEX_CLASS_REFERENCE_IMPL(TW_BorlexLoaded, TW_Borlex, &TW_BorlexLoaded::NewInstance)

const std::array<const TW_MetaClass*, 256> TW_BorlexLoaded::FValueClassOfTag = [] {
    std::array<const TW_MetaClass*, 256> table{};
    // The counter is wider than a tag, since a uint8_t would wrap to 0 before reaching 256 and the
    // loop would not end.
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = TW_Property::ClassOfTag(static_cast<uint8_t>(i));
    return table;
}();

namespace TWBorlexLoadedDetail {

// Store writes this same value as the first byte of a record, which is how Load and ReadAgain tell
// a child record from a value.
constexpr uint8_t ChildTag = 1;

// Ident 0x05 with tag 0x01 gives 0x0105.
inline uint16_t KeyOf(uint8_t ident, uint8_t tag)
{
    return static_cast<uint16_t>(ident | (tag << 8));
}

inline uint8_t IdentOfKey(uint16_t key)
{
    return static_cast<uint8_t>(key & 0xFF);
}

inline uint8_t TagOfKey(uint16_t key)
{
    return static_cast<uint8_t>(key >> 8);
}

} // namespace TWBorlexLoadedDetail

TW_Object* TW_BorlexLoaded::NewInstance(const TW_MetaClass&)
{
    return new TW_BorlexLoaded();
}

const TW_MetaClass& TW_BorlexLoaded::ClassType() const
{
    return FStandInClass ? *FStandInClass : FMetaClass;
}

// The caller owns the result. The class number is set here so that Store can write it even when no
// record was loaded.
TW_Object* TW_BorlexLoaded::NewStandIn(const TW_MetaClass& cls)
{
    auto* object = new TW_BorlexLoaded();
    object->FStandInClass = &cls;
    object->FLoadedBorlexClassID = cls.StandInClassNumber();
    return object;
}

void TW_BorlexLoaded::Load(TSReader& reader)
{
    using namespace TWBorlexLoadedDetail;
    reader.EnterNested();
    FIdent = reader.ReadByte();
    FLoadedBorlexClassID = reader.ReadWord16();
    // Every item takes at least its tag and its ident.
    const int32_t count = reader.CheckedCount(reader.ReadInt32(), 2);
    // Only a record read into an empty list can find its items in the bytes again.
    CollectItemKeys();
    // CollectItemKeys has just refilled slots emptied earlier, for which it needed the previous
    // own-record entries and source bytes. Both may be replaced only after that call.
    FOwnRecords.clear();
    if (Count() == 0) {
        FSource = reader.Stream().Data();
        FSourceStringFormat = reader.StringFormat();
        // The position just after the count, where the first item's tag lies; ReadAgain starts
        // here.
        FItemsOffset = reader.Stream().Position();
    } else {
        FSource = QByteArray();
        FItemsOffset = -1;
    }
    // Records that their objects read must be found in the bytes again should they be asked for
    // once taken over.
    const bool ownRecords = reader.OwnRecords() && IsReadFromStream();
    ItemList& items = OwnItems();
    const qsizetype reserved = Count() + reader.ReservableItems(count);
    items.reserve(static_cast<size_t>(reserved));
    FItemKeys.reserve(static_cast<size_t>(reserved));
    for (int32_t i = 0; i < count; ++i) {
        const uint8_t tag = reader.ReadByte();
        std::unique_ptr<TW_Object> item;
        if (tag == ChildTag) {
            if (ownRecords) {
                if (std::unique_ptr<TW_Borlex> own = ReadOwnRecordChild(reader)) {
                    // The index is the one the item gets when pushed below, so entries stay in
                    // ascending order, as the binary search in OwnRecordPosition needs. The
                    // position is the first byte after the record.
                    FOwnRecords.emplace_back(static_cast<qsizetype>(items.size()),
                                             reader.Stream().Position());
                    item = std::move(own);
                }
            }
            // Reached with no item when own records are off or the record was declined; the reader
            // then still stands at the ident, where Load begins.
            if (!item) {
                auto child = std::make_unique<TW_BorlexLoaded>();
                child->SetParentBorlex(this);
                child->Load(reader);
                item = std::move(child);
            }
        } else {
            item = TW_Property::ReadTaggedValue(tag, reader);
        }
        AddItemKey(item->Ident(), tag);
        items.push_back(std::move(item));
    }
    // A parent's ReadAgain jumps here to pass over this record without parsing it.
    FEndOffset = reader.Stream().Position();
    reader.LeaveNested();
}

void TW_BorlexLoaded::Store(TSWriter& writer)
{
    // Empty slots would be dereferenced by the loop below, so every item is put back before
    // anything is written.
    ReadAgain(-1);
    TSWriter::Batch batch(writer);
    TakeOwnSharedParts();
    BeforeTGStore();
    // The destructor makes the closing call even when a write throws, so each BeforeTGStore is
    // matched.
    struct AfterStore
    {
        TW_BorlexLoaded* Object;
        ~AfterStore() { Object->AfterTGStore(); }
    } after{this};
    writer.WriteByte(1);
    writer.WriteByte(FIdent);
    writer.WriteWord16(FLoadedBorlexClassID);
    writer.WriteInt32(static_cast<int32_t>(Count()));
    for (const auto& item : Items())
        item->Store(writer);
}

// Items with idents 3, 7, 3 leave 3 and 7 marked as seen and 3 as repeated.
inline void TW_BorlexLoaded::AddItemKey(uint8_t ident, uint8_t tag)
{
    FItemKeys.push_back(TWBorlexLoadedDetail::KeyOf(ident, tag));
    if (FSeenIdents.test(ident))
        FRepeatedIdents.set(ident);
    FSeenIdents.set(ident);
}

void TW_BorlexLoaded::CollectItemKeys()
{
    ReadAgain(-1);
    FItemKeys.clear();
    FItemKeys.reserve(Items().size());
    FSeenIdents.reset();
    FRepeatedIdents.reset();
    // The remembered position belonged to the old keys, so the search starts from the front again.
    FNextLookup = 0;
    for (const auto& item : Items()) {
        const TW_Property* value = item->AsProperty();
        AddItemKey(item->Ident(), value ? value->Tag() : TWBorlexLoadedDetail::ChildTag);
    }
}

TW_Object* TW_BorlexLoaded::FirstItemWithIdent(uint8_t ident)
{
    const qsizetype index = FirstIndexWithIdent(ident);
    return index < 0 ? nullptr : ItemAt(index);
}

qsizetype TW_BorlexLoaded::FirstIndexWithIdent(uint8_t ident)
{
    return FindIdent(ident);
}

// With idents 3, 7, 3, asking for 3 scans and finds item 0, asking for 7 then hits item 1
// directly. Asking for 3 again scans back to item 0 although item 2 is next, because a repeated
// ident must give its first item.
inline qsizetype TW_BorlexLoaded::FindIdent(uint8_t ident)
{
    using namespace TWBorlexLoadedDetail;
    // Clearing the keys is how other methods mark them stale: the sizes then differ and the keys
    // are built anew.
    if (FItemKeys.size() != Items().size())
        CollectItemKeys();
    const qsizetype n = static_cast<qsizetype>(FItemKeys.size());
    qsizetype index = -1;
    // The next item is the first with its ident when no other item has that ident.
    if (FNextLookup < n && IdentOfKey(FItemKeys[static_cast<size_t>(FNextLookup)]) == ident &&
        !FRepeatedIdents.test(ident)) {
        index = FNextLookup;
    } else if (FSeenIdents.test(ident)) {
        for (qsizetype i = 0; i < n; ++i) {
            if (IdentOfKey(FItemKeys[static_cast<size_t>(i)]) == ident) {
                index = i;
                break;
            }
        }
    }
    if (index < 0)
        return -1;
    // Skipped for stream records, whose slot may be empty here.
    if (!IsReadFromStream()) {
        // Other records may have been changed since the keys were collected.
        const TW_Object* item = Items()[static_cast<size_t>(index)].get();
        if (item->Ident() != ident) {
            // The retry ends because the new keys are taken from the items' present idents.
            FItemKeys.clear();
            return FindIdent(ident);
        }
    }
    FNextLookup = index + 1;
    return index;
}

TW_Object* TW_BorlexLoaded::ItemAt(qsizetype index)
{
    if (!At(index))
        ReadAgain(index);
    return Items()[static_cast<size_t>(index)].get();
}

const TW_MetaClass* TW_BorlexLoaded::ValueClassAt(qsizetype index)
{
    // Without a stream the item itself is asked, since its key may be out of date.
    if (!IsReadFromStream()) {
        const TW_Property* value = ItemAt(index)->AsProperty();
        return value ? &value->ClassType() : nullptr;
    }
    if (FItemKeys.size() != Items().size())
        CollectItemKeys();
    At(index); // checks the index
    return ValueClassOfKey(index);
}

// For a record read from a stream: the item's class as read, without touching the item.
inline const TW_MetaClass* TW_BorlexLoaded::ValueClassOfKey(qsizetype index) const
{
    using namespace TWBorlexLoadedDetail;
    return TW_Property::ClassOfTag(TagOfKey(FItemKeys[static_cast<size_t>(index)]));
}

// ItemAt refills the slot if the value was taken before, so the same index can be taken
// repeatedly.
std::unique_ptr<TW_Property> TW_BorlexLoaded::TakeValue(qsizetype index)
{
    TW_Object* item = ItemAt(index);
    if (!IsReadFromStream())
        return item->AsProperty()->Clone();
    // Handed over untouched: the item was read as a value, so it is one.
    ++FHandedOver;
    return std::unique_ptr<TW_Property>(
        static_cast<TW_Property*>(OwnItems()[static_cast<size_t>(index)].release()));
}

// Only the first item with the ident counts: if that is a child record or a value of another
// class, the result is null even when a later item with the same ident would fit.
std::unique_ptr<TW_Property> TW_BorlexLoaded::TakeDeclaredValueSearched(uint8_t ident,
                                                                        const TW_MetaClass& propertyClass)
{
    const qsizetype index = FindIdent(ident);
    if (index < 0)
        return nullptr;
    if (!IsReadFromStream()) {
        const TW_Property* value = ItemAt(index)->AsProperty();
        return value && &value->ClassType() == &propertyClass ? value->Clone() : nullptr;
    }
    if (ValueClassOfKey(index) != &propertyClass)
        return nullptr;
    std::unique_ptr<TW_Object>& slot = OwnItems()[static_cast<size_t>(index)];
    if (!slot)
        ReadAgain(index);
    // FHandedOver has to match the number of empty slots, because ReadAgain stops as soon as it
    // reaches zero.
    ++FHandedOver;
    return std::unique_ptr<TW_Property>(static_cast<TW_Property*>(slot.release()));
}

// Values have no stored end, so reaching item 5 means parsing items 0 to 5. With an index given,
// other empty slots on the way stay empty and are still counted.
void TW_BorlexLoaded::ReadAgain(qsizetype index)
{
    if (FHandedOver == 0)
        return;
    TBorlexStream stream(FSource);
    stream.SetPosition(FItemsOffset);
    TSReader reader(stream, FSourceStringFormat);
    ItemList& items = OwnItems();
    const qsizetype last = index < 0 ? Count() - 1 : index;
    for (qsizetype i = 0; i <= last && FHandedOver > 0; ++i) {
        std::unique_ptr<TW_Object>& slot = items[static_cast<size_t>(i)];
        const uint8_t tag = reader.ReadByte();
        if (tag == TWBorlexLoadedDetail::ChildTag) {
            // Loaded child records are never handed over, and they know where they end; so does
            // the list of the records their objects read.
            const qint64 ownEnd = OwnRecordEnd(i);
            if (slot || (index >= 0 && i != index)) {
                // The own-record entry is asked first: such a slot may be empty or hold an object
                // of another class, and the cast is valid only for loaded records.
                stream.SetPosition(ownEnd >= 0 ? ownEnd
                                               : static_cast<const TW_BorlexLoaded*>(slot.get())->FEndOffset);
                continue;
            }
            // An object took the record over: it is read again as a loaded record.
            auto child = std::make_unique<TW_BorlexLoaded>();
            child->SetParentBorlex(this);
            child->Load(reader);
            slot = std::move(child);
            --FHandedOver;
            // The slot now holds a loaded record, which knows its own end. A remaining entry would
            // make OwnRecordAt present it as an object that read itself.
            ForgetOwnRecord(i);
            continue;
        }
        // Read even when the slot is filled, because that is what moves the reader to the next
        // item; the surplus value is dropped.
        std::unique_ptr<TW_Property> value = TW_Property::ReadTaggedValue(tag, reader);
        if (!slot && (index < 0 || i == index)) {
            slot = std::move(value);
            --FHandedOver;
        }
    }
}

// Goes down through loaded records only; objects that read their own record are left as they are.
void TW_BorlexLoaded::RestoreHandedOver()
{
    ReadAgain(-1);
    for (const auto& item : Items()) {
        if (auto* child = dynamic_cast<TW_BorlexLoaded*>(item.get()))
            child->RestoreHandedOver();
    }
}

void TW_BorlexLoaded::InitProperties()
{
    TW_Borlex::InitProperties();
    // A stand-in declared against a loaded record keeps every item of it; child records are
    // declared the same way.
    if (TW_BorlexLoaded* loaded = LoadedBorlex()) {
        for (qsizetype i = 0; i < loaded->Count(); ++i) {
            // No value class means that the item is a child object.
            if (loaded->ValueClassAt(i)) {
                Insert(loaded->TakeValue(i));
                continue;
            }
            TW_Borlex* child = loaded->ItemAt(i)->AsBorlex();
            std::unique_ptr<TW_Borlex> copy;
            if (loaded->OwnRecordAt(i)) {
                // Read by an object of its class, which writes the same bytes back.
                copy = loaded->TakeOwnRecord(i);
                copy->SetParentBorlex(this);
            } else if (auto* record = dynamic_cast<TW_BorlexLoaded*>(child)) {
                copy = CreateFromLoaded(TW_BorlexLoaded::StaticClass(), record, this);
            } else {
                copy = std::make_unique<TW_BorlexLoaded>();
                copy->SetParentBorlex(this);
                copy->AssignClass(child);
            }
            // For an own record taken above, child and copy are the same object, still alive
            // because copy owns it.
            copy->SetIdent(child->Ident());
            Insert(std::move(copy));
        }
        // A number already set, as by NewStandIn, is kept.
        if (FLoadedBorlexClassID == 0)
            FLoadedBorlexClassID = loaded->FLoadedBorlexClassID;
    }
    FItemKeys.clear();
}

void TW_BorlexLoaded::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (const auto* loaded = dynamic_cast<const TW_BorlexLoaded*>(source)) {
        FLoadedBorlexClassID = loaded->FLoadedBorlexClassID;
        FStandInClass = loaded->FStandInClass;
    }
    FItemKeys.clear();
}

// --- Records their objects read themselves ----------------------------------------------------------

std::unique_ptr<TW_Borlex> TW_BorlexLoaded::ReadOwnRecordChild(TSReader& reader)
{
    TBorlexStream& stream = reader.Stream();
    // The ident and the class number come first.
    if (stream.Remaining() < 3)
        return nullptr;
    const qint64 start = stream.Position();
    // Peeks without moving the reader, which stands just past the tag: bytes 05 34 12 mean ident 5
    // and class number 0x1234.
    const uint16_t number = qFromLittleEndian<uint16_t>(stream.Data().constData() + start + 1);
    const TW_MetaClass* cls = TW_ClassRegistry::Current().GetBorlexClass(number);
    if (!cls || !cls->ReadsOwnRecord())
        return nullptr;
    std::unique_ptr<TW_Object> object = cls->Construct();
    TW_Borlex* record = object->AsBorlex();
    if (!record)
        return nullptr;
    record->SetParentBorlex(this);
    // On refusal the reader goes back to the ident so that Load can read the same record; the
    // half-read object is destroyed on return.
    if (!record->ReadOwnRecord(reader)) {
        stream.SetPosition(start);
        return nullptr;
    }
    // Ownership passes to the returned pointer; without the release both would delete the object.
    object.release();
    return std::unique_ptr<TW_Borlex>(record);
}

// With entries for items 2, 5 and 9, finding 5 sets the hint to entry 2, so a following request
// for 9 needs no search. A request for 4 returns -1 and leaves the hint alone.
qsizetype TW_BorlexLoaded::OwnRecordPosition(qsizetype index) const
{
    // Takers mostly walk the items in order: the entry after the last one found is tried first.
    const size_t n = FOwnRecords.size();
    if (n == 0)
        return -1;
    // The hint can lie past the end after the last entry was found or after one was erased.
    size_t at = FOwnRecordHint < n ? FOwnRecordHint : 0;
    if (FOwnRecords[at].first != index) {
        const auto found = std::lower_bound(FOwnRecords.begin(), FOwnRecords.end(), index,
                                            [](const auto& entry, qsizetype i) { return entry.first < i; });
        if (found == FOwnRecords.end() || found->first != index)
            return -1;
        at = static_cast<size_t>(found - FOwnRecords.begin());
    }
    FOwnRecordHint = at + 1;
    return static_cast<qsizetype>(at);
}

qint64 TW_BorlexLoaded::OwnRecordEnd(qsizetype index) const
{
    const qsizetype at = OwnRecordPosition(index);
    return at < 0 ? -1 : FOwnRecords[static_cast<size_t>(at)].second;
}

void TW_BorlexLoaded::ForgetOwnRecord(qsizetype index)
{
    const qsizetype at = OwnRecordPosition(index);
    if (at >= 0)
        FOwnRecords.erase(FOwnRecords.begin() + at);
}

// Also null once the object was taken: its entry remains but the slot is empty.
TW_Borlex* TW_BorlexLoaded::OwnRecordAt(qsizetype index) const
{
    if (OwnRecordPosition(index) < 0)
        return nullptr;
    const TW_Object* item = Items()[static_cast<size_t>(index)].get();
    return item ? const_cast<TW_Object*>(item)->AsBorlex() : nullptr;
}

std::unique_ptr<TW_Borlex> TW_BorlexLoaded::TakeOwnRecord(qsizetype index)
{
    TW_Borlex* record = OwnRecordAt(index);
    if (!record)
        return nullptr;
    // The entry in FOwnRecords stays, since ReadAgain needs its end position to step over the
    // empty slot.
    OwnItems()[static_cast<size_t>(index)].release();
    ++FHandedOver;
    // The taker has to set the new parent, as InitProperties does.
    record->SetParentBorlex(nullptr);
    return std::unique_ptr<TW_Borlex>(record);
}

TW_BorlexLoaded* TW_BorlexLoaded::LoadedChildAt(qsizetype index)
{
    // The returned object is dropped and so destroyed; the emptied slot makes ItemAt read the
    // record again. Pointers obtained earlier from OwnRecordAt for this index are then invalid.
    if (OwnRecordAt(index))
        TakeOwnRecord(index);
    // Null when the item is a value.
    return dynamic_cast<TW_BorlexLoaded*>(ItemAt(index));
}
