#include "foundation/model/TW_BorlexLoaded.h"

#include "foundation/model/TSReader.h"
#include "foundation/model/TSWriter.h"
#include "foundation/model/TW_Property.h"

BORLEX_CLASS_REFERENCE_IMPL(TW_BorlexLoaded, TW_Borlex, &TW_BorlexLoaded::NewInstance)

TW_Object* TW_BorlexLoaded::NewInstance(const TW_MetaClass&)
{
    return new TW_BorlexLoaded();
}

const TW_MetaClass& TW_BorlexLoaded::ClassType() const
{
    return FStandInClass ? *FStandInClass : FMetaClass;
}

TW_Object* TW_BorlexLoaded::NewStandIn(const TW_MetaClass& cls)
{
    auto* object = new TW_BorlexLoaded();
    object->FStandInClass = &cls;
    object->FLoadedBorlexClassID = cls.StandInClassNumber();
    return object;
}

void TW_BorlexLoaded::Load(TSReader& reader)
{
    reader.EnterNested();
    FIdent = reader.ReadByte();
    FLoadedBorlexClassID = reader.ReadWord16();
    // Every item takes at least its tag and its ident.
    const int32_t count = reader.CheckedCount(reader.ReadInt32(), 2);
    for (int32_t i = 0; i < count; ++i) {
        const uint8_t tag = reader.ReadByte();
        if (tag == 1) {
            auto child = std::make_unique<TW_BorlexLoaded>();
            child->SetParentBorlex(this);
            child->Load(reader);
            Insert(std::move(child));
            continue;
        }
        const TW_MetaClass* valueClass = TW_Property::ClassOfTag(tag);
        if (!valueClass)
            TSReader::BadBlock();
        std::unique_ptr<TW_Property> value = TW_Property::CreateValue(*valueClass, 0);
        value->Load(reader);
        Insert(std::move(value));
    }
    FIdentIndexBuilt = false;
    reader.LeaveNested();
}

void TW_BorlexLoaded::Store(TSWriter& writer)
{
    BeforeTGStore();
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

TW_Object* TW_BorlexLoaded::FirstItemWithIdent(uint8_t ident)
{
    if (!FIdentIndexBuilt || FIndexedCount != Count()) {
        FIdentIndex.fill(-1);
        const qsizetype n = Count();
        for (qsizetype i = n - 1; i >= 0; --i)
            FIdentIndex[Items()[static_cast<size_t>(i)]->Ident()] = static_cast<int32_t>(i);
        FIdentIndexBuilt = true;
        FIndexedCount = n;
    }
    const int32_t index = FIdentIndex[ident];
    if (index < 0)
        return nullptr;
    TW_Object* item = Items()[static_cast<size_t>(index)].get();
    if (item->Ident() == ident)
        return item;
    // The list changed since the index was built.
    FIdentIndexBuilt = false;
    return FirstItemWithIdent(ident);
}

void TW_BorlexLoaded::InitProperties()
{
    TW_Borlex::InitProperties();
    // A stand-in declared against a loaded record keeps every item of it.
    if (TW_BorlexLoaded* loaded = LoadedBorlex()) {
        for (const auto& item : loaded->Items()) {
            if (const TW_Property* value = item->AsProperty()) {
                Insert(value->Clone());
            } else {
                const auto* child = static_cast<const TW_BorlexLoaded*>(item->AsBorlex());
                auto copy = std::make_unique<TW_BorlexLoaded>();
                copy->SetParentBorlex(this);
                copy->SetIdent(child->Ident());
                copy->AssignClass(child);
                Insert(std::move(copy));
            }
        }
        if (FLoadedBorlexClassID == 0)
            FLoadedBorlexClassID = loaded->FLoadedBorlexClassID;
    }
    FIdentIndexBuilt = false;
}

void TW_BorlexLoaded::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (const auto* loaded = dynamic_cast<const TW_BorlexLoaded*>(source)) {
        FLoadedBorlexClassID = loaded->FLoadedBorlexClassID;
        FStandInClass = loaded->FStandInClass;
    }
    FIdentIndexBuilt = false;
}
