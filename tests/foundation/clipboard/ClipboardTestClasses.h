#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"

// Persistent classes for the clipboard tests, registered in a registry of their own.

// String 1 the name, Int32 2; a child of the same class may sit under ident 3 (added on demand).
// Counts AfterUserAddCollectionItem.
class TWClass_ClipItem : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ClipItem)
    void InitProperties() override;
    QString GetUserClassName() const override { return QStringLiteral("Clip item"); }
    int32_t ClassChangeMsg() const override { return 31; }
    void AfterUserAddCollectionItem() override { ++AfterUserAddCount; }
    int AfterUserAddCount = 0;
};

// A collection of TWClass_ClipItem without maximum, change code 77; may refuse additions.
class TWClass_ClipItems : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ClipItems)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    bool BeforeUserAddCollectionItem() override { return AllowAdd; }
    bool AllowAdd = true;
};

// A collection of TWClass_ClipItem with 2 to 3 items, change code 78.
class TWClass_ClipLimited : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ClipLimited)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
};

// A class that writes a stream header in front of its files: Byte 1.
class TWClass_ClipWithHeader : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ClipWithHeader)
    void InitProperties() override;
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
};

class TClipboardTestRegistry
{
public:
    static constexpr uint16_t ItemNumber = 9201;
    TClipboardTestRegistry();
    TW_ClassRegistry Registry;
    TW_ClassRegistryScope Scope;
};
