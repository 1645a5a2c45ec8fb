/*
 * Holds the registered mask entries as a typed collection and finds them by descriptor. The item
 * class is declared to the base class both when the collection is loaded and when its options are
 * queried; the typed access relies on that.
 */
#include "editor/masks/TW_InputMaskRegistrationItems.h"

#include "editor/masks/TW_InputMaskRegistrationItem.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"

BORLEX_CLASS_IMPL(TWClass_InputMaskRegistrationItems, TW_Borlex)

void TWClass_InputMaskRegistrationItems::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_InputMaskRegistrationItem::StaticClass());
}

void TWClass_InputMaskRegistrationItems::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    // Set after the base call, so this item class is what the caller finds in the options.
    options.CollectionClass = &TWClass_InputMaskRegistrationItem::StaticClass();
}

QString TWClass_InputMaskRegistrationItems::GetUserClassName() const
{
    return LocalizedString(4130);
}

void TWClass_InputMaskRegistrationItems::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                                          TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

TWClass_InputMaskRegistrationItem* TWClass_InputMaskRegistrationItems::Item(qsizetype index) const
{
    // The static_cast has no check at run time and depends on the collection holding just the
    // class declared above.
    return static_cast<TWClass_InputMaskRegistrationItem*>(CollectionItemClass(index));
}

TWClass_InputMaskRegistrationItem*
TWClass_InputMaskRegistrationItems::ItemByDescriptor(const QString& descriptor) const
{
    // A linear scan from the front: with duplicate descriptors the lowest index wins, and null
    // entries are skipped.
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_InputMaskRegistrationItem* item = Item(i);
        if (item && Ext_SameTextAZ(item->Descriptor(), descriptor))
            return item;
    }
    return nullptr;
}
