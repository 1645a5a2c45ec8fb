#include "foundation/model/TW_Borlex.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_BorlexCompare.h"
#include "foundation/model/TW_BorlexLoaded.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/util/TBorlexObjectCollection.h"
#include "foundation/util/TW_RootFolder.h"

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TW_Borlex, TW_Object)

namespace TWBorlexDetail {

std::unique_ptr<TW_Borlex> Construct(const TW_MetaClass& cls)
{
    std::unique_ptr<TW_Object> object = cls.Construct();
    if (!object->AsBorlex())
        throw EBorlexError::CreateResFmt(3208, {cls.Name()});
    return std::unique_ptr<TW_Borlex>(object.release()->AsBorlex());
}

// Resets the loaded-tree link when a declaration ends, also when it fails.
class LoadingScope
{
public:
    LoadingScope(TW_BorlexLoaded*& field, TW_BorlexLoaded* loaded) : FField(field) { FField = loaded; }
    ~LoadingScope() { FField = nullptr; }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    TW_BorlexLoaded*& FField;
};

bool SameValues(const TW_Property& a, const TW_Property& b)
{
    // Stream values all read as the byte 0; their bytes decide.
    if (a.Tag() == TW_PropertyStream::StreamTag && b.Tag() == TW_PropertyStream::StreamTag) {
        const TBorlexStream* sa = static_cast<const TW_PropertyStream&>(a).Data();
        const TBorlexStream* sb = static_cast<const TW_PropertyStream&>(b).Data();
        const QByteArray empty;
        return (sa ? sa->Data() : empty) == (sb ? sb->Data() : empty);
    }
    return a.GetVariantValue() == b.GetVariantValue();
}

} // namespace TWBorlexDetail

TW_Borlex::TW_Borlex() = default;

TW_Borlex::~TW_Borlex() = default;

// --- Creation ---------------------------------------------------------------------------------

void TW_Borlex::Declare()
{
    InitProperties();
    InitRuntimeFields();
    CheckPropertyValues();
}

std::unique_ptr<TW_Borlex> TW_Borlex::CreateRoot(const TW_MetaClass& cls)
{
    std::unique_ptr<TW_Borlex> object = TWBorlexDetail::Construct(cls);
    object->Declare();
    object->AfterComplete();
    return object;
}

std::unique_ptr<TW_Borlex> TW_Borlex::CreateRuntime(const TW_MetaClass& cls, TW_Borlex* parent)
{
    std::unique_ptr<TW_Borlex> object = CreateRoot(cls);
    object->FParentBorlex = parent;
    return object;
}

std::unique_ptr<TW_Borlex> TW_Borlex::CreateChild(const TW_MetaClass& cls, TW_Borlex* parent)
{
    std::unique_ptr<TW_Borlex> object = TWBorlexDetail::Construct(cls);
    object->FParentBorlex = parent;
    object->Declare();
    object->AfterComplete();
    return object;
}

std::unique_ptr<TW_Borlex> TW_Borlex::CreateShell(const TW_MetaClass& cls, TW_Borlex* parent)
{
    std::unique_ptr<TW_Borlex> object = TWBorlexDetail::Construct(cls);
    object->FParentBorlex = parent;
    return object;
}

std::unique_ptr<TW_Borlex> TW_Borlex::CreateFromLoaded(const TW_MetaClass& cls, TW_BorlexLoaded* loaded,
                                                       TW_Borlex* parent)
{
    std::unique_ptr<TW_Borlex> object = TWBorlexDetail::Construct(cls);
    object->FParentBorlex = parent;
    // A declaration mostly takes over every loaded item.
    if (loaded)
        object->FItems.reserve(static_cast<size_t>(loaded->Count()));
    TWBorlexDetail::LoadingScope scope(object->FLoadedBorlex, loaded);
    object->InitProperties();
    object->InitRuntimeFields();
    object->AfterTGLoad();
    object->CheckPropertyValues();
    object->AfterComplete();
    return object;
}

void TW_Borlex::ResetProperties()
{
    FreeAll();
    InitProperties();
    CheckPropertyValues();
    AfterComplete();
}

void TW_Borlex::ResetBorlexClass(const TW_MetaClass& cls, uint8_t ident)
{
    std::unique_ptr<TW_Borlex> object = TWBorlexDetail::Construct(cls);
    object->Declare();
    SetObject(ident, std::move(object));
}

void TW_Borlex::DeclareFromLoaded(TW_BorlexLoaded* loaded)
{
    FreeAll();
    if (loaded)
        FItems.reserve(static_cast<size_t>(loaded->Count()));
    TWBorlexDetail::LoadingScope scope(FLoadedBorlex, loaded);
    InitProperties();
    AfterTGLoad();
    CheckPropertyValues();
    AfterComplete();
}

void TW_Borlex::FreeMySelf()
{
    if (FParentBorlex)
        FParentBorlex->FreeI(this);
}

TW_Borlex::TAttachments& TW_Borlex::Attachments()
{
    if (!FAttachments)
        FAttachments = std::make_unique<TAttachments>();
    return *FAttachments;
}

void TW_Borlex::SetTreeViewUI_Handler(TWE_CustomTreeViewHandler* handler)
{
    if (handler || FAttachments)
        Attachments().TreeViewHandler = handler;
}

void TW_Borlex::SetTreeViewUI_TreeNode(TWE_TreeNode* node)
{
    if (node || FAttachments)
        Attachments().TreeNode = node;
}

void TW_Borlex::SetListViewUI_Handler(TWE_CustomListViewHandler* handler)
{
    if (handler || FAttachments)
        Attachments().ListViewHandler = handler;
}

void TW_Borlex::SetListViewUI_ListItem(TWE_ListItem* item)
{
    if (item || FAttachments)
        Attachments().ListItem = item;
}

TW_BorlexCompare* TW_Borlex::Compare_BorlexCompareNeeded()
{
    TAttachments& attachments = Attachments();
    if (!attachments.Compare)
        attachments.Compare = std::make_unique<TW_BorlexCompare>();
    return attachments.Compare.get();
}

void TW_Borlex::Compare_BorlexCompareFree()
{
    if (FAttachments)
        FAttachments->Compare.reset();
}

uint16_t TW_Borlex::BorlexClassRegGUID() const
{
    return TW_ClassRegistry::Current().GetBorlexClassGUID(ClassType());
}

int32_t TW_Borlex::GetLanguageID() const
{
    return FParentBorlex ? FParentBorlex->GetLanguageID() : -1;
}

// --- Item list ----------------------------------------------------------------------------------

TW_Object* TW_Borlex::At(qsizetype index) const
{
    if (index < 0 || index >= Count())
        BorlexCollections::RaiseListIndexError(index);
    return FItems[static_cast<size_t>(index)].get();
}

qsizetype TW_Borlex::IndexOf(const TW_Object* item) const
{
    for (size_t i = 0; i < FItems.size(); ++i) {
        if (FItems[i].get() == item)
            return static_cast<qsizetype>(i);
    }
    return -1;
}

TW_Object* TW_Borlex::Insert(std::unique_ptr<TW_Object> item)
{
    FItems.push_back(std::move(item));
    NoteItemListChanged();
    return FItems.back().get();
}

TW_Object* TW_Borlex::AtInsert(qsizetype index, std::unique_ptr<TW_Object> item)
{
    if (index < 0 || index > Count())
        BorlexCollections::RaiseListIndexError(index);
    auto it = FItems.insert(FItems.begin() + index, std::move(item));
    NoteItemListChanged();
    return it->get();
}

std::unique_ptr<TW_Object> TW_Borlex::Delete(const TW_Object* item)
{
    const qsizetype index = IndexOf(item);
    if (index < 0)
        return nullptr;
    return AtDelete(index);
}

std::unique_ptr<TW_Object> TW_Borlex::AtDelete(qsizetype index)
{
    if (index < 0 || index >= Count())
        BorlexCollections::RaiseListIndexError(index);
    std::unique_ptr<TW_Object> item = std::move(FItems[static_cast<size_t>(index)]);
    FItems.erase(FItems.begin() + index);
    NoteItemListChanged();
    return item;
}

TW_Borlex::ItemList TW_Borlex::DeleteAll()
{
    ItemList items;
    items.swap(FItems);
    NoteItemListChanged();
    return items;
}

void TW_Borlex::FreeI(const TW_Object* item)
{
    // Taken out of the list first, so that its destructor never sees a half-changed list.
    std::unique_ptr<TW_Object> removed = Delete(item);
}

void TW_Borlex::AtFree(qsizetype index)
{
    std::unique_ptr<TW_Object> removed = AtDelete(index);
}

void TW_Borlex::FreeAll()
{
    ItemList items = DeleteAll();
}

void TW_Borlex::Exchange(qsizetype index1, qsizetype index2)
{
    if (index1 < 0 || index1 >= Count())
        BorlexCollections::RaiseListIndexError(index1);
    if (index2 < 0 || index2 >= Count())
        BorlexCollections::RaiseListIndexError(index2);
    std::swap(FItems[static_cast<size_t>(index1)], FItems[static_cast<size_t>(index2)]);
}

void TW_Borlex::MoveItem(qsizetype currentIndex, qsizetype newIndex)
{
    if (newIndex < 0 || newIndex >= Count())
        BorlexCollections::RaiseListIndexError(newIndex);
    std::unique_ptr<TW_Object> item = AtDelete(currentIndex);
    FItems.insert(FItems.begin() + newIndex, std::move(item));
}

bool TW_Borlex::ExchangeList(qsizetype destination, const std::vector<qsizetype>& moveList,
                             qsizetype& movedIndex)
{
    if (moveList.empty() || FItems.empty() || destination < 0)
        return false;
    for (qsizetype index : moveList) {
        if (index < 0 || index >= Count())
            return false;
    }
    bool append = false;
    if (destination > Count() - 1) {
        destination = Count() - 1;
        append = true;
    }
    auto inMoveList = [&moveList](qsizetype index) {
        return std::find(moveList.begin(), moveList.end(), index) != moveList.end();
    };
    if (inMoveList(destination))
        return false;
    std::vector<qsizetype> order;
    for (qsizetype i = 0; i < destination; ++i) {
        if (!inMoveList(i))
            order.push_back(i);
    }
    if (append)
        order.push_back(destination);
    movedIndex = static_cast<qsizetype>(order.size());
    for (qsizetype index : moveList) {
        if (std::find(order.begin(), order.end(), index) == order.end())
            order.push_back(index);
    }
    for (qsizetype i = 0; i < Count(); ++i) {
        if (std::find(order.begin(), order.end(), i) == order.end())
            order.push_back(i);
    }
    ItemList arranged;
    arranged.reserve(FItems.size());
    for (qsizetype index : order)
        arranged.push_back(std::move(FItems[static_cast<size_t>(index)]));
    FItems.swap(arranged);
    return true;
}

// --- Access by ident -----------------------------------------------------------------------------

TW_Object* TW_Borlex::GetObject(uint8_t ident) const
{
    for (const auto& item : FItems) {
        if (item->Ident() == ident)
            return item.get();
    }
    return nullptr;
}

TW_Borlex* TW_Borlex::GetChildObject(uint8_t ident) const
{
    for (const auto& item : FItems) {
        if (item->Ident() == ident) {
            if (TW_Borlex* child = item->AsBorlex())
                return child;
        }
    }
    return nullptr;
}

TW_Property* TW_Borlex::GetProperty(uint8_t ident) const
{
    TW_Object* item = GetObject(ident);
    return item ? item->AsProperty() : nullptr;
}

void TW_Borlex::FreeObject(uint8_t ident)
{
    if (TW_Object* item = GetObject(ident))
        FreeI(item);
}

std::unique_ptr<TW_Object> TW_Borlex::DeleteChildObject(uint8_t ident)
{
    TW_Borlex* child = GetChildObject(ident);
    return child ? Delete(child) : nullptr;
}

TW_Borlex* TW_Borlex::SetObject(uint8_t ident, std::unique_ptr<TW_Borlex> object)
{
    FreeObject(ident);
    object->FParentBorlex = this;
    object->SetIdent(ident);
    TW_Borlex* placed = object.get();
    Insert(std::move(object));
    placed->AfterComplete();
    return placed;
}

bool TW_Borlex::LoaderHasClass(uint8_t ident) const
{
    return FLoadedBorlex && FLoadedBorlex->FirstIndexWithIdent(ident) >= 0;
}

TW_Object* TW_Borlex::LoadedItem(uint8_t ident) const
{
    return FLoadedBorlex ? FLoadedBorlex->FirstItemWithIdent(ident) : nullptr;
}

TWVariant TW_Borlex::GetPropertyValue(uint8_t ident) const
{
    if (const TW_Property* value = GetProperty(ident))
        return value->GetVariantValue();
    return TWVariant::FromByte(0);
}

TWVariant TW_Borlex::GetPropertyValueVariant(uint8_t ident) const
{
    if (const TW_Property* value = GetProperty(ident))
        return value->GetVariantValue();
    return TWVariant::Null();
}

void TW_Borlex::SetPropertyValue(uint8_t ident, const TWVariant& value)
{
    TW_Property* property = GetProperty(ident);
    if (!property)
        return;
    if (value.Type() == TWVarType::Boolean)
        property->SetVariantValue(TWVariant::FromByte(value.ToBool() ? 1 : 0));
    else
        property->SetVariantValue(value);
}

QString TW_Borlex::GetPVPathString(uint8_t ident) const
{
    return ExpandRootFolderMacro(GetPVString(ident));
}

void TW_Borlex::SetPVPathString(uint8_t ident, const QString& value)
{
    SetPVString(ident, CollapseRootFolderMacro(value));
}

TBorlexStream* TW_Borlex::GetStreamProperty(uint8_t ident) const
{
    TW_Property* property = GetProperty(ident);
    if (!property || property->Tag() != TW_PropertyStream::StreamTag)
        return nullptr;
    return static_cast<TW_PropertyStream*>(property)->Data();
}

void TW_Borlex::SetStreamProperty(uint8_t ident, std::unique_ptr<TBorlexStream> stream)
{
    TW_Property* property = GetProperty(ident);
    if (property && property->Tag() == TW_PropertyStream::StreamTag)
        static_cast<TW_PropertyStream*>(property)->SetData(std::move(stream));
}

TBorlexStream* TW_Borlex::PrepareStreamProperty(uint8_t ident)
{
    TW_Property* property = GetProperty(ident);
    if (!property || property->Tag() != TW_PropertyStream::StreamTag)
        return nullptr;
    auto* value = static_cast<TW_PropertyStream*>(property);
    if (value->Data())
        value->Data()->Clear();
    else
        value->SetData(std::make_unique<TBorlexStream>());
    return value->Data();
}

void TW_Borlex::PropertyValue2Cyrillic(uint8_t ident)
{
    TW_Property* property = GetProperty(ident);
    if (property && property->Tag() == TW_PropertyString::StreamTag)
        static_cast<TW_PropertyString*>(property)->ReconvertAnsiValue(true);
}

// --- Declaration protocol --------------------------------------------------------------------------

bool TW_Borlex::InitProperty(const TW_MetaClass& propertyClass, uint8_t ident)
{
    if (FLoadedBorlex) {
        // The stored value moves over rather than being copied.
        if (std::unique_ptr<TW_Property> value = FLoadedBorlex->TakeDeclaredValue(ident, propertyClass)) {
            FItems.push_back(std::move(value));
            return false;
        }
    }
    std::unique_ptr<TW_Property> value = TW_Property::CreateValue(propertyClass, ident);
    if (!value)
        throw EBorlexError::CreateResFmt(3208, {propertyClass.Name()});
    Insert(std::move(value));
    return true;
}

TW_Borlex* TW_Borlex::AddNewChild(const TW_MetaClass& cls, uint8_t ident, int32_t sortId)
{
    std::unique_ptr<TW_Borlex> child = CreateChild(cls, this);
    child->SetIdent(ident);
    TW_Borlex* placed = child.get();
    Insert(std::move(child));
    placed->AfterComplete();
    if (sortId != -1)
        placed->SortID = sortId;
    return placed;
}

bool TW_Borlex::InitBorlexClass(const TW_MetaClass& cls, uint8_t ident, int32_t sortId)
{
    const qsizetype index = FLoadedBorlex ? FLoadedBorlex->FirstIndexWithIdent(ident) : -1;
    if (index >= 0) {
        // A record its object read already is taken as it is; one of another class is declared
        // from the record.
        if (TW_Borlex* own = FLoadedBorlex->OwnRecordAt(index); own && own->ClassType().InheritsFrom(cls)) {
            std::unique_ptr<TW_Borlex> child = FLoadedBorlex->TakeOwnRecord(index);
            child->SetParentBorlex(this);
            child->SetIdent(ident);
            if (sortId != -1)
                child->SortID = sortId;
            Insert(std::move(child));
            return false;
        }
        if (TW_BorlexLoaded* subtree = FLoadedBorlex->LoadedChildAt(index)) {
            std::unique_ptr<TW_Borlex> child = CreateFromLoaded(cls, subtree, this);
            child->SetIdent(ident);
            if (sortId != -1)
                child->SortID = sortId;
            Insert(std::move(child));
            return false;
        }
    }
    AddNewChild(cls, ident, sortId);
    return true;
}

TW_Borlex* TW_Borlex::InitVariantBorlexClass(uint8_t ident)
{
    const qsizetype index = FLoadedBorlex ? FLoadedBorlex->FirstIndexWithIdent(ident) : -1;
    if (index >= 0 && FLoadedBorlex->OwnRecordAt(index)) {
        // Read by an object of the class its stored number names.
        std::unique_ptr<TW_Borlex> child = FLoadedBorlex->TakeOwnRecord(index);
        child->SetParentBorlex(this);
        child->SetIdent(ident);
        return static_cast<TW_Borlex*>(Insert(std::move(child)));
    }
    if (auto* subtree = index >= 0 ? dynamic_cast<TW_BorlexLoaded*>(FLoadedBorlex->ItemAt(index)) : nullptr) {
        if (const TW_MetaClass* cls =
                TW_ClassRegistry::Current().GetBorlexClass(subtree->LoadedBorlexClassID())) {
            std::unique_ptr<TW_Borlex> child = CreateFromLoaded(*cls, subtree, this);
            child->SetIdent(ident);
            return static_cast<TW_Borlex*>(Insert(std::move(child)));
        }
    }
    InitBorlexClass(TW_Borlex::StaticClass(), ident);
    return GetChildObject(ident);
}

void TW_Borlex::LoadClassCollection(const TW_MetaClass& cls)
{
    if (!FLoadedBorlex)
        return;
    const TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    const bool anyClass = &cls == &TW_Borlex::StaticClass();
    int32_t sortId = 0;
    const qsizetype count = FLoadedBorlex->Count();
    for (qsizetype i = 0; i < count; ++i) {
        // A record its object read already is taken as it is.
        if (TW_Borlex* own = FLoadedBorlex->OwnRecordAt(i)) {
            if (own->Ident() != 0 || (!anyClass && !own->ClassType().InheritsFrom(cls)))
                continue;
            std::unique_ptr<TW_Borlex> child = FLoadedBorlex->TakeOwnRecord(i);
            child->SetParentBorlex(this);
            child->SortID = ++sortId;
            Insert(std::move(child));
            continue;
        }
        // Collection items carry ident 0; declared children of the same object are not items.
        // (A value already handed to the declaration has left an empty place.)
        auto* subtree = dynamic_cast<TW_BorlexLoaded*>(FLoadedBorlex->Items()[static_cast<size_t>(i)].get());
        if (!subtree || subtree->Ident() != 0)
            continue;
        const TW_MetaClass* itemClass = registry.GetBorlexClass(subtree->LoadedBorlexClassID());
        if (!itemClass)
            continue;
        // A class that is not built yet cannot say what it is; its content is kept rather than lost.
        if (!anyClass && !itemClass->InheritsFrom(cls) && !itemClass->IsStandIn())
            continue;
        std::unique_ptr<TW_Borlex> child = CreateFromLoaded(*itemClass, subtree, this);
        child->SetIdent(0);
        child->SortID = ++sortId;
        Insert(std::move(child));
    }
}

void TW_Borlex::InitPropertyCollection(const TW_MetaClass& propertyClass)
{
    if (!FLoadedBorlex)
        return;
    for (qsizetype i = 0; i < FLoadedBorlex->Count(); ++i) {
        if (FLoadedBorlex->ValueClassAt(i) == &propertyClass)
            Insert(FLoadedBorlex->TakeValue(i));
    }
}

TW_Property* TW_Borlex::AddPropertyCollectionItem(const TW_MetaClass& propertyClass, qsizetype index)
{
    std::unique_ptr<TW_Property> value = TW_Property::CreateValue(propertyClass, 0);
    if (!value)
        throw EBorlexError::CreateResFmt(3208, {propertyClass.Name()});
    TW_Object* placed = index < 0 ? Insert(std::move(value)) : AtInsert(index, std::move(value));
    return placed->AsProperty();
}

// --- Copy ---------------------------------------------------------------------------------------

void TW_Borlex::CopyItemsFrom(const TW_Borlex& source)
{
    FreeAll();
    FItems.reserve(source.FItems.size());
    for (const auto& item : source.FItems) {
        if (const TW_Property* value = item->AsProperty()) {
            Insert(value->Clone());
            continue;
        }
        const TW_Borlex* sourceChild = item->AsBorlex();
        std::unique_ptr<TW_Borlex> child = CreateShell(sourceChild->ClassType(), this);
        TW_Borlex* placed = child.get();
        Insert(std::move(child));
        placed->InitRuntimeFields();
        placed->SetIdent(sourceChild->Ident());
        placed->SortID = sourceChild->SortID;
        placed->SetClassFileName(sourceChild->ClassFileName());
        placed->CopyItemsFrom(*sourceChild);
    }
    AssignRuntime(&source);
    CheckPropertyValues();
    AfterComplete();
}

void TW_Borlex::AssignClass(const TW_Borlex* source)
{
    if (!source || source == this)
        return;
    const QString classFileName = source->ClassFileName();
    // A source inside this object's subtree would be freed with the old items; this object inside
    // the source's subtree would copy itself while it grows. Such a source is copied first.
    std::unique_ptr<TW_Borlex> detached;
    if (source->HasClassAsParent(this) || HasClassAsParent(source)) {
        detached = source->CreateCopy();
        source = detached.get();
    }
    CopyItemsFrom(*source);
    SetClassFileName(classFileName);
}

void TW_Borlex::CopyValuesFrom(const TW_Borlex& source)
{
    const size_t n = std::min(FItems.size(), source.FItems.size());
    for (size_t i = 0; i < n; ++i) {
        TW_Object* target = FItems[i].get();
        const TW_Object* from = source.FItems[i].get();
        if (TW_Property* value = target->AsProperty()) {
            const TW_Property* fromValue = from->AsProperty();
            if (fromValue && &fromValue->ClassType() == &value->ClassType())
                value->Assign(*fromValue);
        } else if (TW_Borlex* child = target->AsBorlex()) {
            if (const TW_Borlex* fromChild = from->AsBorlex())
                child->CopyValuesFrom(*fromChild);
        }
    }
}

void TW_Borlex::AssignProperties(const TW_Borlex* source)
{
    if (source && source != this)
        CopyValuesFrom(*source);
}

void TW_Borlex::CheckAssignRuntimeClass(const TW_Borlex* source, std::unique_ptr<TW_Borlex>& destination)
{
    if (!source) {
        destination.reset();
        return;
    }
    if (destination) {
        destination->AssignClass(source);
        return;
    }
    destination = CreateShell(source->ClassType(), this);
    destination->InitRuntimeFields();
    destination->AssignClass(source);
}

std::unique_ptr<TW_Borlex> TW_Borlex::CreateCopy() const
{
    std::unique_ptr<TW_Borlex> copy = CreateShell(ClassType(), nullptr);
    copy->InitRuntimeFields();
    copy->SetIdent(FIdent);
    copy->AssignClass(this);
    return copy;
}

// --- Comparison primitives ------------------------------------------------------------------------

bool TW_Borlex::Compare_ClassIdenticalWith(TW_Borlex* other)
{
    return other && Compare_ClassIdenticalOneWay(other) && other->Compare_ClassIdenticalOneWay(this);
}

bool TW_Borlex::Compare_ClassIdenticalOneWay(TW_Borlex* other)
{
    if (!other)
        return false;
    struct AfterCompare
    {
        TW_Borlex* A;
        TW_Borlex* B;
        ~AfterCompare()
        {
            A->AfterCompareClass();
            B->AfterCompareClass();
        }
    };
    TakeOwnSharedParts();
    other->TakeOwnSharedParts();
    BeforeCompareClass();
    other->BeforeCompareClass();
    AfterCompare after{this, other};
    if (FItems.size() != other->FItems.size())
        return false;
    for (size_t i = 0; i < FItems.size(); ++i) {
        TW_Object* a = FItems[i].get();
        TW_Object* b = other->FItems[i].get();
        const TW_Property* va = a->AsProperty();
        const TW_Property* vb = b->AsProperty();
        if (va && vb) {
            if (!TWBorlexDetail::SameValues(*va, *vb))
                return false;
            continue;
        }
        TW_Borlex* ca = a->AsBorlex();
        TW_Borlex* cb = b->AsBorlex();
        if (!ca || !cb || &ca->ClassType() != &cb->ClassType() || !ca->Compare_ClassIdenticalOneWay(cb))
            return false;
    }
    return true;
}

bool TW_Borlex::Compare_ClassPropertiesIdentical(const TW_Borlex* other) const
{
    if (!other)
        return false;
    auto covered = [](const TW_Borlex& from, const TW_Borlex& in) {
        for (const auto& item : from.FItems) {
            const TW_Property* value = item->AsProperty();
            if (!value)
                continue;
            const TW_Property* match = in.GetProperty(value->Ident());
            if (!match || &match->ClassType() != &value->ClassType() ||
                !TWBorlexDetail::SameValues(*value, *match))
                return false;
        }
        return true;
    };
    return covered(*this, *other) && covered(*other, *this);
}

bool TW_Borlex::Compare_ClassPropertiesDifferent(const TW_Borlex* other, QStringList& idents) const
{
    auto collect = [&idents](const TW_Borlex& from, const TW_Borlex* in) {
        for (const auto& item : from.FItems) {
            const TW_Property* value = item->AsProperty();
            if (!value)
                continue;
            const TW_Property* match = in ? in->GetProperty(value->Ident()) : nullptr;
            if (!match || &match->ClassType() != &value->ClassType() ||
                !TWBorlexDetail::SameValues(*value, *match))
                idents.append(QString::number(value->Ident()));
        }
    };
    collect(*this, other);
    if (other)
        collect(*other, this);
    return !idents.isEmpty();
}

void TW_Borlex::Compare_MarkCompareResult(TW_Borlex* left, TW_Borlex* right, uint8_t state)
{
    if (!left || !right)
        return;
    TW_BorlexCompare* leftInfo = left->Compare_BorlexCompareNeeded();
    TW_BorlexCompare* rightInfo = right->Compare_BorlexCompareNeeded();
    leftInfo->CompareState = static_cast<TClassCompareState>(state);
    leftInfo->CompareClass = right;
    rightInfo->CompareClass = left;
    const size_t n = std::min(left->FItems.size(), right->FItems.size());
    for (size_t i = 0; i < n; ++i) {
        TW_Borlex* a = left->FItems[i]->AsBorlex();
        TW_Borlex* b = right->FItems[i]->AsBorlex();
        if (a && b)
            Compare_MarkCompareResult(a, b, state);
    }
}

// --- Collection description --------------------------------------------------------------------

void TW_Borlex::GetCollectionClassInfo(TCollectionOptions& options) const
{
    options.CollectionFrameOption = {};
    options.CollectionClass = nullptr;
    options.PropertyClass = nullptr;
    options.PropsMsg = 0;
    options.HintRes = 0;
    options.MinItemCount = 0;
    options.MaxItemCount = 0;
}
