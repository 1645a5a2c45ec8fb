/*
 * Keeps the objects of a query result in a list and finds them again through two hash indexes, one
 * by type and full ident, one for locations by the first ten characters. FIndexedCount ties the
 * indexes to the list: they count as current while it equals Count(), and a look-up rebuilds them
 * otherwise. Adding objects carries a current index along instead of making it stale, while
 * freeing one marks it stale. The remaining methods walk the list from end to end or up to the
 * first answer, and skip items that are not result objects.
 */
#include "querymodel/TW_WQResultObjects.h"

#include "foundation/model/TCollectionOptions.h"
#include "querymodel/TW_WQResultObject.h"

#include <algorithm>
#include <typeinfo>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WQResultObjects, TW_Borlex)

namespace TWWQResultObjectsDetail {

// The project id and the number in four digits (more where it has more), followed by the suffix.
QString LocationKey(const QString& projectID, int32_t locationID, QLatin1StringView suffix = {})
{
    // The quick path below writes exactly four digits, so other numbers take the general way:
    // 12345 after ABC123 gives ABC12312345.
    if (locationID < 0 || locationID > 9999)
        return projectID + QString::number(locationID).rightJustified(4, u'0') + suffix;
    // One allocation, the characters written in place: a query makes this for every object it finds.
    QString key(projectID.size() + 4 + suffix.size(), Qt::Uninitialized);
    QChar* out = key.data();
    // With ABC123 and 12 the digits are 12/1000 = 0, 12/100%10 = 0, 12/10%10 = 1 and 12%10 = 2,
    // which gives ABC1230012. The number of characters written must equal the size reserved above,
    // since the string starts uninitialized.
    out = std::copy(projectID.cbegin(), projectID.cend(), out);
    *out++ = QChar(u'0' + locationID / 1000);
    *out++ = QChar(u'0' + locationID / 100 % 10);
    *out++ = QChar(u'0' + locationID / 10 % 10);
    *out++ = QChar(u'0' + locationID % 10);
    for (const char c : suffix)
        *out++ = QLatin1Char(c);
    return key;
}

// The position under the key, unless the key has one already (an earlier object stays the one
// found); one look-up.
void IndexNew(QHash<TWClass_WQResultObjects::TIdentKey, qsizetype>& index,
              TWClass_WQResultObjects::TIdentKey key, qsizetype position)
{
    const qsizetype before = index.size();
    // The subscript inserts a missing key with position 0, so a grown size is the sign of a new
    // key. The size has to be read before this line, and a slot that was there already keeps its
    // position.
    qsizetype& slot = index[std::move(key)];
    if (index.size() != before)
        slot = position;
}

} // namespace TWWQResultObjectsDetail

using namespace TWWQResultObjectsDetail;

void TWClass_WQResultObjects::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_WQResultObject::StaticClass());
}

// The base fills the options first; the four set here then replace its values.
void TWClass_WQResultObjects::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_WQResultObject::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_onlymovedeletebuttons;
    options.PropsMsg = 0;
    options.HintRes = 0;
}

TWClass_WQResultObject* TWClass_WQResultObjects::Item(qsizetype index) const
{
    TW_Object* item = At(index);
    // An item of the result object's own class, as nearly all are, is taken without a search of
    // the class tree: a fill of the object tree takes every item of large results.
    if (item && typeid(*item) == typeid(TWClass_WQResultObject))
        return static_cast<TWClass_WQResultObject*>(item);
    // Objects of derived classes arrive here and are still returned. Other items, and an empty
    // slot, give null, which is why callers test the result of Item.
    return dynamic_cast<TWClass_WQResultObject*>(item);
}

// Unlike IndexNew, insert replaces a position already stored under the key. The last call for an
// ident therefore wins, and RebuildIndex depends on that with its backward walk.
void TWClass_WQResultObjects::IndexObject(const TWClass_WQResultObject& object, qsizetype position) const
{
    const TWQResultObjectType type = object.ObjectType();
    const QString ident = object.ObjectIdent();
    FObjectIndex.insert(TIdentKey{ident, WQOrdinal(type)}, position);
    if (type == tmofot_location)
        FLocationIndex.insert(TIdentKey{ident, WQOrdinal(tmofot_location), 10}, position);
}

// Const like the look-ups that call it, as it changes only the mutable index members.
void TWClass_WQResultObjects::RebuildIndex() const
{
    FObjectIndex.clear();
    FLocationIndex.clear();
    FObjectIndex.reserve(Count());
    // Backwards, so that the first object of an ident is the one that stays in the index.
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        if (const TWClass_WQResultObject* object = Item(i))
            IndexObject(*object, i);
    }
    // The count includes items that are no result objects and have no key, because it is compared
    // with Count() and not with the size of the index.
    FIndexedCount = Count();
}

// The caller passes one of the two index members by reference. A rebuild refills that same member,
// so the second look-up sees the new positions.
TWClass_WQResultObject*
TWClass_WQResultObjects::Indexed(const QHash<TIdentKey, qsizetype>& index, const TIdentKey& key,
                                 const std::function<bool(const TWClass_WQResultObject&)>& matches) const
{
    // Catches a changed length, and the -1 of InvalidateIndex, which no count can equal.
    if (FIndexedCount != Count())
        RebuildIndex();
    const auto lookUp = [&]() -> TWClass_WQResultObject* {
        const auto found = index.constFind(key);
        if (found == index.constEnd() || found.value() >= Count())
            return nullptr;
        TWClass_WQResultObject* object = Item(found.value());
        // The position is only a hint: the object there must still match, because a reordering
        // leaves the count as it was.
        return object && matches(*object) ? object : nullptr;
    };
    if (TWClass_WQResultObject* object = lookUp())
        return object;
    // A hit that no longer matches: the list was reordered or changed in place.
    if (index.contains(key)) {
        // After the rebuild one more look-up is enough; if it finds nothing either, no object in
        // the list fits.
        RebuildIndex();
        return lookUp();
    }
    // A key missing from the index gives none without a rebuild. Searching for an ident that was
    // changed in place therefore relies on InvalidateIndex having been called after the change.
    return nullptr;
}

TWClass_WQResultObject* TWClass_WQResultObjects::FindObject(TWQResultObjectType type,
                                                            const QString& ident) const
{
    return Indexed(FObjectIndex, TIdentKey{ident, WQOrdinal(type)},
                   [&](const TWClass_WQResultObject& object) {
                       return object.ObjectType() == type && object.ObjectIdent() == ident;
                   });
}

TWClass_WQResultObject* TWClass_WQResultObjects::FindLocationObject(const QString& projectID,
                                                                    int32_t locationID) const
{
    // The key has no suffix here: ABC123 and 12 search for ABC1230012, which is compared with
    // SVObjectID, the first ten characters of the ident.
    const QString key = LocationKey(projectID, locationID);
    return Indexed(FLocationIndex, TIdentKey{key, WQOrdinal(tmofot_location)},
                   [&](const TWClass_WQResultObject& object) {
                       return object.ObjectType() == tmofot_location && object.SVObjectID() == key;
                   });
}

TWClass_WQResultObject* TWClass_WQResultObjects::FindMesPointObject(const QString& invid) const
{
    return FindObject(tmofot_mespoint, invid);
}

TWClass_WQResultObject* TWClass_WQResultObjects::AddLocationObject(const QString& projectID,
                                                                   int32_t locationID, const QString& name)
{
    return AddLocationObject(LocationKey(projectID, locationID, "???000"_L1), name);
}

// Leaves the index alone. The two callers bring it up to date, because the keys needed depend on
// the type.
TWClass_WQResultObject* TWClass_WQResultObjects::AppendObject(TWQResultObjectType type, const QString& ident,
                                                              const QString& name)
{
    // As AddClassToCollection adds an item, the object made with its values.
    std::unique_ptr<TWClass_WQResultObject> made =
        TWClass_WQResultObject::CreateItem(type, ident, name, this);
    // Taken before the insertion, so the first object gets 1 and the next one 2.
    const auto sortId = static_cast<int32_t>(Count()) + 1;
    made->SetIdent(0);
    // The move in the next line empties the unique pointer, so the plain pointer has to be taken
    // first. The returned pointer does not own the object.
    TWClass_WQResultObject* object = made.get();
    Insert(std::move(made));
    object->AfterComplete();
    // Set before AfterAddCollectionItem, so that the sort number is in place when that call runs.
    object->SortID = sortId;
    object->AfterAddCollectionItem();
    return object;
}

TWClass_WQResultObject* TWClass_WQResultObjects::AddLocationObject(const QString& ident, const QString& name)
{
    // Asked before the object is appended, since appending changes Count() and a current index
    // would then look stale. A stale index is not patched but left for the next look-up to
    // rebuild.
    const bool indexed = FIndexedCount == Count();
    TWClass_WQResultObject* object = AppendObject(tmofot_location, ident, name);
    if (indexed) {
        // An earlier object of the ident stays the one found; each key is looked up once and
        // shares the object's ident.
        const qsizetype position = Count() - 1;
        IndexNew(FObjectIndex, TIdentKey{ident, WQOrdinal(tmofot_location)}, position);
        IndexNew(FLocationIndex, TIdentKey{ident, WQOrdinal(tmofot_location), 10}, position);
        // Without this the next look-up would find a different count and rebuild everything, which
        // would make alternating searches and additions quadratic.
        FIndexedCount = Count();
    }
    return object;
}

TWClass_WQResultObject* TWClass_WQResultObjects::AddMesPointObject(const QString& invid, const QString& name)
{
    const bool indexed = FIndexedCount == Count();
    TWClass_WQResultObject* object = AppendObject(tmofot_mespoint, invid, name);
    if (indexed) {
        // Measuring points go into the object index only, as FLocationIndex holds locations alone.
        IndexNew(FObjectIndex, TIdentKey{invid, WQOrdinal(tmofot_mespoint)}, Count() - 1);
        FIndexedCount = Count();
    }
    return object;
}

void TWClass_WQResultObjects::ReserveMore(qsizetype count)
{
    if (count <= 0)
        return;
    ReserveItems(count);
    // A stale index gets no room here, as RebuildIndex clears it and reserves for itself.
    if (FIndexedCount == Count()) {
        FObjectIndex.reserve(FObjectIndex.size() + count);
        FLocationIndex.reserve(FLocationIndex.size() + count);
    }
}

bool TWClass_WQResultObjects::UseThisProject(const QString& projectID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_WQResultObject* object = Item(i); object && object->PRJID() == projectID)
            return true;
    }
    return false;
}

// True for an empty list as well, and so is OnlyMesPoints; a caller that needs at least one object
// must check Count() too.
bool TWClass_WQResultObjects::OnlyLocations() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_WQResultObject* object = Item(i); object && object->ObjectType() == tmofot_mespoint)
            return false;
    }
    return true;
}

bool TWClass_WQResultObjects::OnlyMesPoints() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_WQResultObject* object = Item(i); object && object->ObjectType() == tmofot_location)
            return false;
    }
    return true;
}

// Appends to the list and does not clear it, as the other collecting methods here do too.
void TWClass_WQResultObjects::GetObjectIDs(QStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_WQResultObject* object = Item(i))
            list.append(object->ObjectIdent());
    }
}

void TWClass_WQResultObjects::GetObjectIDs(QStringList& list, QStringList* names,
                                           const QString& invType) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_WQResultObject* object = Item(i);
        if (!object || (!invType.isEmpty() && object->INVTYPE().compare(invType, Qt::CaseInsensitive) != 0))
            continue;
        list.append(object->ObjectIdent());
        if (names)
            names->append(object->ObjectIdent() + u'\t' + object->VisName());
    }
}

void TWClass_WQResultObjects::GetObjectIDsDictionary(QStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_WQResultObject* object = Item(i))
            list.append(object->ObjectIdent() + u'\t' + object->VisName());
    }
}

void TWClass_WQResultObjects::GetObjectINVTypes(QStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_WQResultObject* object = Item(i); object && !list.contains(object->INVTYPE()))
            list.append(object->INVTYPE());
    }
}

void TWClass_WQResultObjects::RemoveUnkeepedSequenceObjects()
{
    // Backwards, because freeing an object moves the later ones down by one and a forward walk
    // would skip the next object.
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        if (const TWClass_WQResultObject* object = Item(i); object && !object->KeepSequence)
            FreeObjectAt(i);
    }
    // The marks of the objects that stay are cleared, so that the next sequence query starts with
    // none kept.
    ResetKeepSequence();
}

void TWClass_WQResultObjects::ResetKeepSequence()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_WQResultObject* object = Item(i))
            object->KeepSequence = false;
    }
}

void TWClass_WQResultObjects::FreeObjectAt(qsizetype index)
{
    AtFree(index);
    // The count alone would not do: with five objects indexed, freeing one and adding one gives
    // five again, and the old positions would pass as current.
    InvalidateIndex();
}
