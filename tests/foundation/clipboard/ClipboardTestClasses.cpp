/*
 * Sets up the clipboard test classes: an item that can nest, an unlimited and a limited collection
 * of it, and a class with a stream header. The registry constructor binds its scope and registers
 * the four under fixed numbers.
 */
#include "ClipboardTestClasses.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ClipItem, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_ClipItems, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_ClipLimited, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_ClipWithHeader, TW_Borlex)

void TWClass_ClipItem::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(1);
    InitProperty<TW_PropertyInt32>(2);
    // The child is created only if the loader has one. Creating it unconditionally would never
    // end, since a child of the same class would create its own in turn.
    if (LoaderHasClass(3))
        InitBorlexClass<TWClass_ClipItem>(3);
}

void TWClass_ClipItems::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_ClipItem::StaticClass());
}

void TWClass_ClipItems::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_ClipItem::StaticClass();
    // The tests expect this code as ItemsChangeMsg; 78 below tells the limited collection apart.
    options.PropsMsg = 77;
}

void TWClass_ClipLimited::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_ClipItem::StaticClass());
}

void TWClass_ClipLimited::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_ClipItem::StaticClass();
    options.PropsMsg = 78;
    options.MinItemCount = 2;
    options.MaxItemCount = 3;
}

void TWClass_ClipWithHeader::InitProperties()
{
    TW_Borlex::InitProperties();
    // The default is set only when InitProperty returns true.
    if (InitProperty<TW_PropertyByte>(1))
        SetPVByte(1, 9);
}

TSTMIdf TWClass_ClipWithHeader::GetStmIdf(int16_t& oldStreamClassId) const
{
    // This identification makes SaveToBytes differ from the plain record that Store writes.
    oldStreamClassId = 0;
    return TSTMIdf::Make(u"BORLEX-CLIPTEST"_s, 1, 0);
}

TClipboardTestRegistry::TClipboardTestRegistry() : Scope(Registry)
{
    // ItemNumber is public because the tests build raw record headers with it.
    Registry.RegisterBorlexClass(TWClass_ClipItem::StaticClass(), ItemNumber);
    Registry.RegisterBorlexClass(TWClass_ClipItems::StaticClass(), 9202);
    Registry.RegisterBorlexClass(TWClass_ClipLimited::StaticClass(), 9203);
    Registry.RegisterBorlexClass(TWClass_ClipWithHeader::StaticClass(), 9204);
}
