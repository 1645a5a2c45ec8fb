/*
 * Keeps a collection of mask lists that are looked up by descriptor and grown on demand.
 * GetCollectionClassInfo names the element class, which is what lets List cast its items.
 */
#include "editor/masks/TW_InputMaskLists.h"

#include "editor/masks/TW_InputMaskList.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/text/Ext_Strings.h"

BORLEX_CLASS_IMPL(TWClass_InputMaskLists, TW_Borlex)

void TWClass_InputMaskLists::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_InputMaskList::StaticClass());
}

void TWClass_InputMaskLists::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_InputMaskList::StaticClass();
}

TWClass_InputMaskList* TWClass_InputMaskLists::List(qsizetype index) const
{
    return static_cast<TWClass_InputMaskList*>(CollectionItemClass(index));
}

TWClass_InputMaskList* TWClass_InputMaskLists::FindList(const QString& descriptor, bool ignoreCase) const
{
    // A linear search in collection order, so the first of several matching lists wins.
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_InputMaskList* list = List(i);
        if (list &&
            (ignoreCase ? Ext_SameTextAZ(list->Descriptor(), descriptor) : list->Descriptor() == descriptor))
            return list;
    }
    return nullptr;
}

// Adds without looking for an existing list; a caller that wants one list per descriptor calls
// FindList first, as AddToMaskLists does.
TWClass_InputMaskList* TWClass_InputMaskLists::AddList(const QString& descriptor)
{
    auto* list = AddClassToCollection<TWClass_InputMaskList>();
    list->SetDescriptor(descriptor);
    return list;
}
