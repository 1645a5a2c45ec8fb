/*
 * Ties a collection to one item class and gives typed access to its items. The item class is named
 * twice, once when the collection is loaded and once in the collection options, and the two must
 * agree.
 */
#include "gis/query/TW_VEZO_TopoOperations.h"

#include "gis/query/TW_VEZO_TopoOperation.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_TopoOperations, TW_Borlex)

void TWClass_VEZO_TopoOperations::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_VEZO_TopoOperation::StaticClass());
}

void TWClass_VEZO_TopoOperations::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_VEZO_TopoOperation::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.MinItemCount = 0;
}

QString TWClass_VEZO_TopoOperations::GetUserClassName() const
{
    return LocalizedString(8221);
}

TWClass_VEZO_TopoOperation* TWClass_VEZO_TopoOperations::Operation(qsizetype index) const
{
    // An index below 0 or from Count() on gives null instead of reaching the collection.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    // The class is tested before the static_cast, which checks nothing itself; an item of another
    // class gives null.
    return item && item->InheritsFrom(TWClass_VEZO_TopoOperation::StaticClass())
               ? static_cast<TWClass_VEZO_TopoOperation*>(item)
               : nullptr;
}

TWClass_VEZO_TopoOperation* TWClass_VEZO_TopoOperations::AddOperation()
{
    return AddClassToCollection<TWClass_VEZO_TopoOperation>();
}
