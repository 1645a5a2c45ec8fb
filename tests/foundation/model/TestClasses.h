#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"

// Small persistent classes for the object-model tests, registered in a registry of their own.

// One Byte property, ident 1, default 7.
class TTestByteObject : public TW_Borlex
{
    BORLEX_CLASS(TTestByteObject)
    void InitProperties() override;
};

// Declares 1 as Byte, 2 as String and 3 as Int32 with the default 42; counts its hooks.
class TTestDeclared : public TW_Borlex
{
    BORLEX_CLASS(TTestDeclared)
    void InitProperties() override;
    void AfterComplete() override { ++AfterCompleteCount; }
    void BeforeTGStore() override { ++BeforeStoreCount; }
    void AfterTGStore() override { ++AfterStoreCount; }
    int AfterCompleteCount = 0;
    int BeforeStoreCount = 0;
    int AfterStoreCount = 0;
};

// One value of every value class, idents 1 to 11.
class TTestAllValues : public TW_Borlex
{
    BORLEX_CLASS(TTestAllValues)
    void InitProperties() override;
};

// A named item: String ident 1 is its name and sort value, Int32 ident 2 an id, Int16 ident 3.
class TTestItem : public TW_Borlex
{
    BORLEX_CLASS(TTestItem)
    void InitProperties() override;
    QString GetUserClassName() const override { return GetPVString(1); }
    QString GetUniqueCollectionItemName() const override { return GetPVString(1); }
    void SetUniqueCollectionItemName(const QString& name) override { SetPVString(1, name); }
    TWVariant GetSortValue() const override { return GetPropertyValue(1); }
};

// A collection of TTestItem.
class TTestItems : public TW_Borlex
{
    BORLEX_CLASS(TTestItems)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
};

// A collection of any registered class, with a Word32 property ident 1 and a child under ident 4.
class TTestAnyCollection : public TW_Borlex
{
    BORLEX_CLASS(TTestAnyCollection)
    void InitProperties() override;
};

// A TTestItem that, when freed, notes whether its parent's list was already consistent: without
// it and without empty places.
class TTestWatchedItem : public TTestItem
{
    BORLEX_CLASS(TTestWatchedItem)
    ~TTestWatchedItem() override;
    // One entry per watched item freed inside a collection, true when the list was consistent.
    static std::vector<bool>& FreedInConsistentList();
};

// The test classes under fixed numbers, plus the whole class table's stand-ins.
class TTestRegistry
{
public:
    TTestRegistry();
    TW_ClassRegistry Registry;
    TW_ClassRegistryScope Scope;
};
