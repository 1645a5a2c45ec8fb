#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_Property.h"

#include <QByteArray>

#include <array>
#include <bitset>
#include <memory>
#include <utility>
#include <vector>

// The untyped tree an object stream is first read into: every object record as found, with its
// stored class number, every value as stored. A class then takes its declared items from it.
//
// It also stands in for the classes of the class-number table that are not built yet: such an
// object keeps everything that was read and writes it back under the stored class number, so
// re-saving a file never loses data.
class TW_BorlexLoaded : public TW_Borlex
{
    BORLEX_CLASS_REFERENCE(TW_BorlexLoaded)

    const TW_MetaClass& ClassType() const override;

    uint16_t LoadedBorlexClassID() const { return FLoadedBorlexClassID; }
    void SetLoadedBorlexClassID(uint16_t number) { FLoadedBorlexClassID = number; }

    // Reads ident, class number and the items as found (the marker is consumed by the caller).
    void Load(TSReader& reader) override;
    // Writes the class number that was read.
    void Store(TSWriter& writer) override;

    // The first item with the ident.
    TW_Object* FirstItemWithIdent(uint8_t ident);
    // Its index, -1 when there is none.
    qsizetype FirstIndexWithIdent(uint8_t ident);

    // --- Taking a record over (declarations) ----------------------------------------------------
    // A record read from an object stream hands its values over instead of copying them: the value
    // moves to the declared object. Should anything ask for that item again, it is read once more
    // from the stored bytes, so every taker sees the value exactly as stored. Records made
    // otherwise (class XML, stand-ins) hand out copies. A record read from a stream is not changed
    // otherwise while it is taken over.
    //
    // The item at index (read again when it was handed over).
    TW_Object* ItemAt(qsizetype index);
    // The value class of the item at index, none for a child object.
    const TW_MetaClass* ValueClassAt(qsizetype index);
    // The value at index for a declared object; the item must be a value.
    std::unique_ptr<TW_Property> TakeValue(qsizetype index);
    // The first item with the ident when it is a value of the class; none otherwise.
    std::unique_ptr<TW_Property> TakeDeclaredValue(uint8_t ident, const TW_MetaClass& propertyClass)
    {
        // The usual case, a record read from a stream asked for its next item in stored order,
        // is answered here; every other goes the whole way.
        const size_t next = static_cast<size_t>(FNextLookup);
        if (IsReadFromStream() && next < FItemKeys.size() && FItemKeys.size() == Items().size()) {
            const uint16_t key = FItemKeys[next];
            std::unique_ptr<TW_Object>& slot = OwnItems()[next];
            if ((key & 0xFF) == ident && !FRepeatedIdents.test(ident) &&
                FValueClassOfTag[key >> 8] == &propertyClass && slot) {
                ++FNextLookup;
                ++FHandedOver;
                return std::unique_ptr<TW_Property>(static_cast<TW_Property*>(slot.release()));
            }
        }
        return TakeDeclaredValueSearched(ident, propertyClass);
    }
    // Reads every value handed over again, in this record and below, so that the tree is whole.
    void RestoreHandedOver();

    // --- Records their objects read themselves --------------------------------------------------
    // A reader with TSReader::OwnRecords hands the child records of classes that read their own
    // records (TW_MetaClass::ReadsOwnRecord) to a new object of the class, which then stands in the
    // tree in place of a loaded record; should it be asked for again once taken, the record is read
    // again as a loaded record.
    //
    // The object read at index, none when the item is something else.
    TW_Borlex* OwnRecordAt(qsizetype index) const;
    // Takes the object read at index over; none when the item is no such object.
    std::unique_ptr<TW_Borlex> TakeOwnRecord(qsizetype index);
    // The loaded record at index; an object read there gives way to the record read again.
    TW_BorlexLoaded* LoadedChildAt(qsizetype index);

    // A stand-in for an unbuilt class of the number table.
    static TW_Object* NewStandIn(const TW_MetaClass& cls);

    void InitProperties() override;
    void AssignRuntime(const TW_Borlex* source) override;

private:
    // The item list itself: the base class hands it out read-only, but it is this object's own.
    ItemList& OwnItems() { return const_cast<ItemList&>(Items()); }
    bool IsReadFromStream() const { return FItemsOffset >= 0; }
    void AddItemKey(uint8_t ident, uint8_t tag);
    void CollectItemKeys();
    qsizetype FindIdent(uint8_t ident);
    const TW_MetaClass* ValueClassOfKey(qsizetype index) const;
    // Reads the items again from the stored bytes up to index and puts back the values handed
    // over; every one of them when index is -1.
    void ReadAgain(qsizetype index);
    std::unique_ptr<TW_Property> TakeDeclaredValueSearched(uint8_t ident, const TW_MetaClass& propertyClass);
    // The child record at the reader's position read by an object of its class, when the class reads
    // its own records and the record is in the form it reads; none otherwise (nothing read then).
    std::unique_ptr<TW_Borlex> ReadOwnRecordChild(TSReader& reader);
    // The entry of FOwnRecords for the item at index; -1 when the item is none.
    qsizetype OwnRecordPosition(qsizetype index) const;
    // Where the own record at index ends in the stored bytes; -1 when the item is none.
    qint64 OwnRecordEnd(qsizetype index) const;
    void ForgetOwnRecord(qsizetype index);

    // TW_Property::ClassOfTag for every tag, for the usual case of a declaration (the other ways
    // ask TW_Property::ClassOfTag itself).
    static const std::array<const TW_MetaClass*, 256> FValueClassOfTag;

    uint16_t FLoadedBorlexClassID = 0;
    const TW_MetaClass* FStandInClass = nullptr;
    // Ident (low byte) and stream tag (1 for a child object) of every item, in order: a
    // declaration finds what it takes without touching the items.
    std::vector<uint16_t> FItemKeys;
    std::bitset<256> FSeenIdents;
    std::bitset<256> FRepeatedIdents;
    // Declarations mostly ask for the items in their stored order: the one after the last found
    // is tried first.
    qsizetype FNextLookup = 0;
    // What a record read from an object stream needs to read its values again.
    QByteArray FSource;
    qint64 FItemsOffset = -1;
    qint64 FEndOffset = -1;
    uint8_t FSourceStringFormat = 0;
    qsizetype FHandedOver = 0;
    // The items that are objects read by themselves, in order: index and end in the stored bytes.
    std::vector<std::pair<qsizetype, qint64>> FOwnRecords;
    mutable size_t FOwnRecordHint = 0;
};
