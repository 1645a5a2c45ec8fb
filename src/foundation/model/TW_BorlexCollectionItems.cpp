// The collection operations of TW_Borlex: items that are child objects of one class, numbered by
// SortID.
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_BorlexSort.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_StringLists.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TBorlexIntegerCollection.h"

#include <QSet>

#include <climits>

using namespace Qt::StringLiterals;

namespace TWBorlexCollectionDetail {

bool SameName(const QString& a, const QString& b, bool ignoreCase)
{
    return ignoreCase ? Ext_SameTextAZ(a, b) : a == b;
}

QString NameKey(const QString& name, bool ignoreCase)
{
    return ignoreCase ? Ext_UpperCaseAZ(name) : name;
}

// A copy of source when the collection lies inside it (or is it): adding the new item would
// otherwise change the source while it is copied. Source then points at the copy.
std::unique_ptr<TW_Borlex> CopyOfEnclosingSource(const TW_Borlex& collection, const TW_Borlex*& source)
{
    if (!source || (source != &collection && !collection.HasClassAsParent(source)))
        return nullptr;
    std::unique_ptr<TW_Borlex> copy = source->CreateCopy();
    source = copy.get();
    return copy;
}

// Items of an object that holds the collection would end up owning their own owner.
void RefuseMoveFromEnclosing(const TW_Borlex& collection, const TW_Borlex* source)
{
    if (source && (source == &collection || collection.HasClassAsParent(source)))
        throw EBorlexError::CreateStr(u"An object cannot take over an object that holds it."_s);
}

} // namespace TWBorlexCollectionDetail

void TW_Borlex::SetSortIDsByOrder()
{
    int32_t position = 0;
    for (const auto& item : FItems) {
        ++position;
        if (TW_Borlex* child = item->AsBorlex())
            child->SortID = position;
    }
}

TW_Borlex* TW_Borlex::AddClassToCollection(const TW_MetaClass& cls)
{
    TW_Borlex* item = AddNewChild(cls, 0, static_cast<int32_t>(Count()) + 1);
    item->AfterAddCollectionItem();
    return item;
}

TW_Borlex* TW_Borlex::InsertClassToCollection(qsizetype index, const TW_MetaClass& cls)
{
    TW_Borlex* item = AddClassToCollection(cls);
    MoveItem(Count() - 1, qBound<qsizetype>(0, index, Count() - 1));
    SetSortIDsByOrder();
    return item;
}

TW_Borlex* TW_Borlex::AddClassCopyToCollection(const TW_Borlex* source)
{
    const std::unique_ptr<TW_Borlex> copy = TWBorlexCollectionDetail::CopyOfEnclosingSource(*this, source);
    TW_Borlex* item = AddClassToCollection(source->ClassType());
    item->AssignClass(source);
    return item;
}

TW_Borlex* TW_Borlex::InsertClassCopyToCollection(qsizetype index, const TW_Borlex* source)
{
    const std::unique_ptr<TW_Borlex> copy = TWBorlexCollectionDetail::CopyOfEnclosingSource(*this, source);
    TW_Borlex* item = InsertClassToCollection(index, source->ClassType());
    item->AssignClass(source);
    return item;
}

TW_Borlex* TW_Borlex::AddImportClassToCollection()
{
    std::unique_ptr<TW_Borlex> imported = ImportBorlexClass();
    if (!imported)
        return nullptr;
    imported->SetParentBorlex(this);
    imported->SetIdent(0);
    imported->SortID = static_cast<int32_t>(Count()) + 1;
    return static_cast<TW_Borlex*>(Insert(std::move(imported)));
}

void TW_Borlex::AddCollectionClassItems(const TW_Borlex* from)
{
    if (!from || from == this)
        return;
    for (const auto& item : from->FItems) {
        if (const TW_Borlex* child = item->AsBorlex())
            AddClassCopyToCollection(child);
    }
}

void TW_Borlex::AddCollectionClassItemsNoDuplicateByProperty(const TW_Borlex* from, uint8_t ident)
{
    if (!from || from == this)
        return;
    for (const auto& item : from->FItems) {
        const TW_Borlex* child = item->AsBorlex();
        if (child && CollectionClassItemIndexByValue(ident, child->GetPropertyValue(ident)) < 0)
            AddClassCopyToCollection(child);
    }
}

TW_Borlex::ItemList TW_Borlex::MoveCollectionClassItems(TW_Borlex* from)
{
    if (from != this)
        TWBorlexCollectionDetail::RefuseMoveFromEnclosing(*this, from);
    ItemList previous = DeleteAll();
    if (from && from != this) {
        for (auto& item : from->DeleteAll()) {
            if (TW_Borlex* child = item->AsBorlex())
                child->FParentBorlex = this;
            Insert(std::move(item));
        }
    }
    return previous;
}

void TW_Borlex::MoveCollectionItems(TW_Borlex* source)
{
    if (source != this)
        TWBorlexCollectionDetail::RefuseMoveFromEnclosing(*this, source);
    // Taken before the own items are freed: the source may be one of them.
    ItemList taken = source && source != this ? source->DeleteAll() : ItemList();
    FreeAll();
    for (auto& item : taken) {
        if (TW_Borlex* child = item->AsBorlex())
            child->FParentBorlex = this;
        Insert(std::move(item));
    }
}

void TW_Borlex::MoveCollectionItemFrom(TW_Borlex* source, const TW_Object* item)
{
    if (!source || source == this)
        return;
    TWBorlexCollectionDetail::RefuseMoveFromEnclosing(*this, item ? item->AsBorlex() : nullptr);
    std::unique_ptr<TW_Object> moved = source->Delete(item);
    if (!moved)
        return;
    if (TW_Borlex* child = moved->AsBorlex())
        child->FParentBorlex = this;
    Insert(std::move(moved));
}

void TW_Borlex::MoveCollectionItemFrom(TW_Borlex* source, qsizetype index)
{
    if (source && index >= 0 && index < source->Count())
        MoveCollectionItemFrom(source, source->At(index));
}

void TW_Borlex::RemoveFromCollection()
{
    TW_Borlex* parent = FParentBorlex;
    if (!parent)
        return;
    parent->FreeI(this);
    parent->SetSortIDsByOrder();
}

void TW_Borlex::FreeCollectionItem(const TW_Object* item)
{
    FreeI(item);
    SetSortIDsByOrder();
}

const TW_MetaClass* TW_Borlex::CollectionClassType() const
{
    TCollectionOptions options;
    GetCollectionClassInfo(options);
    return options.CollectionClass;
}

bool TW_Borlex::CollectionOrderImportant() const
{
    TCollectionOptions options;
    GetCollectionClassInfo(options);
    return options.OrderImportant;
}

const TW_MetaClass* TW_Borlex::CollectionPropertyClass() const
{
    TCollectionOptions options;
    GetCollectionClassInfo(options);
    return options.PropertyClass;
}

QString TW_Borlex::CollectionClassUserClassName() const
{
    const TW_MetaClass* cls = CollectionClassType();
    if (!cls || cls->IsAbstract())
        return QString();
    std::unique_ptr<TW_Borlex> shell = CreateShell(*cls, nullptr);
    shell->InitRuntimeFields();
    return shell->GetClipboardName();
}

// --- Navigation -------------------------------------------------------------------------------------

TW_Borlex* TW_Borlex::CollectionItemClass(qsizetype index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return FItems[static_cast<size_t>(index)]->AsBorlex();
}

TW_Borlex* TW_Borlex::GetLastCollectionItem() const
{
    return FItems.empty() ? nullptr : FItems.back()->AsBorlex();
}

qsizetype TW_Borlex::CollectionIndex() const
{
    return FParentBorlex ? FParentBorlex->IndexOf(this) : -1;
}

bool TW_Borlex::IsLastCollectionItem() const
{
    return FParentBorlex && FParentBorlex->Count() > 0 && FParentBorlex->FItems.back().get() == this;
}

TW_Object* TW_Borlex::NextElement() const
{
    const qsizetype index = CollectionIndex();
    if (index < 0 || index + 1 >= FParentBorlex->Count())
        return nullptr;
    return FParentBorlex->FItems[static_cast<size_t>(index + 1)].get();
}

QString TW_Borlex::CollectionItemName(qsizetype index) const
{
    const TW_Borlex* item = CollectionItemClass(index);
    return item ? item->GetUserClassName() : QString();
}

qsizetype TW_Borlex::CountChildClasses(const TW_MetaClass& cls) const
{
    qsizetype count = 0;
    for (const auto& item : FItems) {
        if (item->AsBorlex() && item->InheritsFrom(cls))
            ++count;
    }
    return count;
}

TW_Borlex* TW_Borlex::CollectionClassItemByClassType(const TW_MetaClass& cls) const
{
    for (const auto& item : FItems) {
        if (item->AsBorlex() && item->InheritsFrom(cls))
            return item->AsBorlex();
    }
    return nullptr;
}

TW_Borlex* TW_Borlex::CollectionClassItemByClassGUID(uint16_t classNumber) const
{
    const TW_MetaClass* cls = TW_ClassRegistry::Current().GetBorlexClass(classNumber);
    return cls ? CollectionClassItemByClassType(*cls) : nullptr;
}

// --- Look-ups -------------------------------------------------------------------------------------

qsizetype TW_Borlex::CollectionItemCountByName(const QString& name, bool ignoreCase) const
{
    qsizetype count = 0;
    for (const auto& item : FItems) {
        const TW_Borlex* child = item->AsBorlex();
        if (child && TWBorlexCollectionDetail::SameName(child->GetUserClassName(), name, ignoreCase))
            ++count;
    }
    return count;
}

qsizetype TW_Borlex::CollectionItemIndexByName(const QString& name, bool ignoreCase) const
{
    for (size_t i = 0; i < FItems.size(); ++i) {
        const TW_Borlex* child = FItems[i]->AsBorlex();
        if (child && TWBorlexCollectionDetail::SameName(child->GetUserClassName(), name, ignoreCase))
            return static_cast<qsizetype>(i);
    }
    return -1;
}

TW_Borlex* TW_Borlex::CollectionClassItemByName(const QString& name, bool ignoreCase) const
{
    return CollectionItemClass(CollectionItemIndexByName(name, ignoreCase));
}

qsizetype TW_Borlex::CollectionClassItemIndexByValue(uint8_t ident, const TWVariant& value) const
{
    for (size_t i = 0; i < FItems.size(); ++i) {
        const TW_Borlex* child = FItems[i]->AsBorlex();
        if (child && child->GetPropertyValue(ident) == value)
            return static_cast<qsizetype>(i);
    }
    return -1;
}

TW_Borlex* TW_Borlex::CollectionClassItemByValue(uint8_t ident, const TWVariant& value) const
{
    return CollectionItemClass(CollectionClassItemIndexByValue(ident, value));
}

void TW_Borlex::RemoveCollectionClassItemByValue(uint8_t ident, const TWVariant& value)
{
    // The matches are freed only once the list holds the remaining items alone.
    ItemList removed;
    ItemList kept;
    kept.reserve(FItems.size());
    for (auto& item : FItems) {
        const TW_Borlex* child = item->AsBorlex();
        if (child && child->GetPropertyValue(ident) == value)
            removed.push_back(std::move(item));
        else
            kept.push_back(std::move(item));
    }
    FItems.swap(kept);
    NoteItemListChanged();
}

QString TW_Borlex::CollectionClassItemUserClassnameByValue(uint8_t ident, const TWVariant& value) const
{
    const TW_Borlex* item = CollectionClassItemByValue(ident, value);
    return item ? item->GetUserClassName() : QString();
}

std::vector<TW_Borlex*> TW_Borlex::CollectionGetCollectionByValue(uint8_t ident, const TWVariant& value) const
{
    std::vector<TW_Borlex*> matches;
    for (const auto& item : FItems) {
        TW_Borlex* child = item->AsBorlex();
        if (child && child->GetPropertyValue(ident) == value)
            matches.push_back(child);
    }
    return matches;
}

void TW_Borlex::CollectionGetCollectionByValue(uint8_t ident, const TWVariant& value, TW_Borlex* target) const
{
    if (!target || target == this)
        return;
    std::vector<TW_Borlex*> matches = CollectionGetCollectionByValue(ident, value);
    // Emptying a target that holds this collection frees the matches: they are copied first.
    std::vector<std::unique_ptr<TW_Borlex>> copies;
    if (HasClassAsParent(target)) {
        for (TW_Borlex*& match : matches) {
            copies.push_back(match->CreateCopy());
            match = copies.back().get();
        }
    }
    target->FreeAll();
    for (TW_Borlex* match : matches)
        target->AddClassCopyToCollection(match);
}

qsizetype TW_Borlex::CollectionClassItemIndexByStringValue(uint8_t ident, const QString& text,
                                                           TStringSearchType searchType) const
{
    for (size_t i = 0; i < FItems.size(); ++i) {
        const TW_Borlex* child = FItems[i]->AsBorlex();
        if (!child)
            continue;
        const QString value = child->GetPVString(ident);
        const bool equal =
            searchType == stst_CaseSensitive ? value == text : value.compare(text, Qt::CaseInsensitive) == 0;
        if (equal)
            return static_cast<qsizetype>(i);
    }
    return -1;
}

TW_Borlex* TW_Borlex::CollectionClassItemByStringValue(uint8_t ident, const QString& text,
                                                       TStringSearchType searchType) const
{
    return CollectionItemClass(CollectionClassItemIndexByStringValue(ident, text, searchType));
}

TW_Borlex* TW_Borlex::CollectionClassItemBestMatch(const QString& searchText, bool ignoreCase) const
{
    TW_Borlex* best = nullptr;
    double bestScore = 2147483647.0;
    const QString upperSearch = searchText.toUpper();
    for (const auto& item : FItems) {
        TW_Borlex* child = item->AsBorlex();
        if (!child)
            continue;
        const QString name = child->GetUserClassName();
        if (name.contains(searchText, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive))
            return child;
        if (name.isEmpty())
            continue;
        const int distance =
            ignoreCase ? Ext_EditDistance(upperSearch, name.toUpper()) : Ext_EditDistance(searchText, name);
        const double score = static_cast<double>(distance) / static_cast<double>(name.size());
        if (score < bestScore) {
            bestScore = score;
            best = child;
        }
    }
    return best;
}

QStringList TW_Borlex::GetCollectionPropertyNames(uint8_t ident) const
{
    QStringList names;
    for (const auto& item : FItems) {
        if (const TW_Borlex* child = item->AsBorlex())
            names.append(child->GetPVString(ident));
    }
    return names;
}

QStringList TW_Borlex::GetCollectionItemIDList(uint8_t ident) const
{
    QStringList lines;
    for (const auto& item : FItems) {
        if (const TW_Borlex* child = item->AsBorlex())
            lines.append(child->GetUserClassName() + u" ["_s + QString::number(child->GetPVInt32(ident)) +
                         u']');
    }
    return lines;
}

// --- Uniqueness -------------------------------------------------------------------------------------

bool TW_Borlex::CollectionItemNameDuplicate(uint8_t ident, QString& name, bool ignoreCase) const
{
    if (!FParentBorlex)
        return false;
    const QString own = GetPVString(ident);
    for (const auto& item : FParentBorlex->FItems) {
        const TW_Borlex* other = item->AsBorlex();
        if (!other || other == this)
            continue;
        const QString text = other->GetPVString(ident);
        if (TWBorlexCollectionDetail::SameName(own, text, ignoreCase)) {
            name = text;
            return true;
        }
    }
    return false;
}

bool TW_Borlex::CollectionItemNameDuplicate(uint8_t ident, bool ignoreCase) const
{
    QString name;
    return CollectionItemNameDuplicate(ident, name, ignoreCase);
}

bool TW_Borlex::CollectionItemsHasDuplicateName(uint8_t ident, QString& name, bool ignoreCase) const
{
    QSet<QString> seen;
    for (const auto& item : FItems) {
        const TW_Borlex* child = item->AsBorlex();
        if (!child)
            continue;
        const QString text = child->GetPVString(ident);
        const QString key = TWBorlexCollectionDetail::NameKey(text, ignoreCase);
        if (seen.contains(key)) {
            name = text;
            return true;
        }
        seen.insert(key);
    }
    return false;
}

void TW_Borlex::NeedUniqueCollectionItemNames()
{
    QSet<QString> seen;
    for (const auto& item : FItems) {
        TW_Borlex* child = item->AsBorlex();
        if (!child)
            continue;
        const QString name = child->GetUniqueCollectionItemName();
        if (!seen.contains(Ext_UpperCaseAZ(name))) {
            seen.insert(Ext_UpperCaseAZ(name));
            continue;
        }
        for (int n = 1; n < INT_MAX; ++n) {
            const QString candidate = name + u" ("_s + QString::number(n) + u')';
            if (!seen.contains(Ext_UpperCaseAZ(candidate))) {
                seen.insert(Ext_UpperCaseAZ(candidate));
                child->SetUniqueCollectionItemName(candidate);
                break;
            }
        }
    }
}

int32_t TW_Borlex::NeedUniqueCollectionItemID(uint8_t ident) const
{
    TBorlexIntegerCollection ids;
    for (const auto& item : FItems) {
        if (const TW_Borlex* child = item->AsBorlex())
            ids.Add(child->GetPVInt32(ident));
    }
    return ids.GetFirstFreeValue();
}

int32_t TW_Borlex::NeedNextFreeCollectionItemID(uint8_t ident) const
{
    TBorlexIntegerCollection ids;
    for (const auto& item : FItems) {
        if (const TW_Borlex* child = item->AsBorlex())
            ids.Add(child->GetPVInt32(ident));
    }
    return ids.GetNextFreeValue();
}

bool TW_Borlex::CheckCollectionItemIDs(uint8_t ident, const QString& ids) const
{
    QStringList parts;
    Ext_SplitByChar(ids, u',', parts, true, true);
    for (const QString& part : parts) {
        bool ok = false;
        const int32_t id = part.toInt(&ok);
        if (CollectionClassItemIndexByValue(ident, TWVariant::FromInt32(ok ? id : -1)) < 0)
            return false;
    }
    return true;
}

QString TW_Borlex::CheckUniqueStringProperty(uint8_t ident) const
{
    QString report;
    QSet<QString> seen;
    for (const auto& item : FItems) {
        const TW_Borlex* child = item->AsBorlex();
        if (!child)
            continue;
        const QString text = child->GetPVString(ident);
        const QString key = Ext_UpperCaseAZ(text);
        if (seen.contains(key))
            report += child->GetUserClassName() + u": "_s + text + u"\r\n"_s;
        else
            seen.insert(key);
    }
    return report;
}

bool TW_Borlex::CheckUniqueClassStringProperty(uint8_t ident, const QString& text) const
{
    QStringList used;
    BuildClassStringPropertyList(ident, used);
    qsizetype matches = 0;
    for (const QString& entry : used) {
        if (Ext_SameTextAZ(entry, text) && ++matches > 1)
            return false;
    }
    return true;
}

// --- Sorting ---------------------------------------------------------------------------------------

template <class Sorter> void TW_Borlex::SortWith(Sorter& sorter, bool descending)
{
    if (FItems.empty())
        return;
    // Ordering first: a key that cannot be compared raises before the list is touched.
    std::vector<TW_Borlex*> children;
    children.reserve(FItems.size());
    for (const auto& item : FItems) {
        if (TW_Borlex* child = item->AsBorlex())
            children.push_back(child);
    }
    sorter.InsertAll(children);
    // The keys are not asked for again: until its rank is set, each child's SortID holds its place
    // in the old list, so that its owning pointer is found without a search.
    for (size_t i = 0; i < FItems.size(); ++i) {
        if (TW_Borlex* child = FItems[i]->AsBorlex())
            child->SortID = static_cast<int32_t>(i);
    }
    // Property items keep their place in front; a collection has none.
    ItemList old = DeleteAll();
    FItems.reserve(old.size());
    for (auto& item : old) {
        if (!item->AsBorlex())
            FItems.push_back(std::move(item));
    }
    const qsizetype n = sorter.Count();
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype rank = descending ? n - 1 - i : i;
        TW_Borlex* child = sorter.At(rank);
        FItems.push_back(std::move(old[static_cast<size_t>(child->SortID)]));
        child->SortID = static_cast<int32_t>(rank + 1);
    }
}

void TW_Borlex::SortUp(bool ignoreCase)
{
    TW_BorlexSort sorter(ignoreCase);
    SortWith(sorter, false);
}

void TW_Borlex::SortDown(bool ignoreCase)
{
    TW_BorlexSort sorter(ignoreCase);
    SortWith(sorter, true);
}

void TW_Borlex::SortUpByValue(uint8_t ident, bool ignoreCase)
{
    TW_BorlexSortByValue sorter(ident, ignoreCase);
    SortWith(sorter, false);
}

void TW_Borlex::SortDownByValue(uint8_t ident, bool ignoreCase)
{
    TW_BorlexSortByValue sorter(ident, ignoreCase);
    SortWith(sorter, true);
}

bool TW_Borlex::Search(const TWVariant& key, qsizetype& index, bool ignoreCase) const
{
    // The items are already in ascending order: the sorted list is filled as it stands.
    TW_BorlexSort sorted(ignoreCase);
    for (const auto& item : FItems) {
        if (TW_Borlex* child = item->AsBorlex())
            sorted.AtInsert(sorted.Count(), child);
    }
    return sorted.Search(key, index);
}
