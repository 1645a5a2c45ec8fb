#include "TestClasses.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TTestByteObject, TW_Borlex)
BORLEX_CLASS_IMPL(TTestDeclared, TW_Borlex)
BORLEX_CLASS_IMPL(TTestAllValues, TW_Borlex)
BORLEX_CLASS_IMPL(TTestItem, TW_Borlex)
BORLEX_CLASS_IMPL(TTestItems, TW_Borlex)
BORLEX_CLASS_IMPL(TTestAnyCollection, TW_Borlex)
BORLEX_CLASS_IMPL(TTestWatchedItem, TTestItem)

void TTestByteObject::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(1))
        SetPVByte(1, 7);
}

void TTestDeclared::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(1);
    InitProperty<TW_PropertyString>(2);
    if (InitProperty<TW_PropertyInt32>(3))
        SetPVInt32(3, 42);
}

void TTestAllValues::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(1);
    InitProperty<TW_PropertyByte>(2);
    InitProperty<TW_PropertyInt16>(3);
    InitProperty<TW_PropertyInt32>(4);
    InitProperty<TW_PropertyWord16>(5);
    InitProperty<TW_PropertyWord32>(6);
    InitProperty<TW_PropertyReal>(7);
    InitProperty<TW_PropertyDateTime>(8);
    InitProperty<TW_PropertyStream>(9);
    InitProperty<TW_PropertyMemo>(10);
    InitProperty<TW_PropertyTime>(11);
}

void TTestItem::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(1);
    InitProperty<TW_PropertyInt32>(2);
    InitProperty<TW_PropertyInt16>(3);
}

void TTestItems::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TTestItem::StaticClass());
}

void TTestItems::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TTestItem::StaticClass();
}

void TTestAnyCollection::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord32>(1);
    InitBorlexClass<TTestByteObject>(4);
    LoadClassCollection(TW_Borlex::StaticClass());
}

TTestWatchedItem::~TTestWatchedItem()
{
    const TW_Borlex* parent = ParentBorlex();
    if (!parent)
        return;
    bool consistent = parent->IndexOf(this) < 0;
    for (const auto& item : parent->Items())
        consistent = consistent && item != nullptr;
    FreedInConsistentList().push_back(consistent);
}

std::vector<bool>& TTestWatchedItem::FreedInConsistentList()
{
    static std::vector<bool> freed;
    return freed;
}

TTestRegistry::TTestRegistry() : Scope(Registry)
{
    Registry.RegisterBorlexClass(TTestByteObject::StaticClass(), 135);
    Registry.RegisterBorlexClass(TTestDeclared::StaticClass(), 136);
    Registry.RegisterBorlexClass(TTestAllValues::StaticClass(), 137);
    Registry.RegisterBorlexClass(TTestItem::StaticClass(), 138);
    Registry.RegisterBorlexClass(TTestItems::StaticClass(), 139);
    Registry.RegisterBorlexClass(TTestAnyCollection::StaticClass(), 140);
    Registry.RegisterBorlexClass(TTestWatchedItem::StaticClass(), 141);
    // Class 100 of the table, not built: content of it must survive.
    Registry.RegisterStandIn(u"TWClass_SingleSign"_s, 100);
}
